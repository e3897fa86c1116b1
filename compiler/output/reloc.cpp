/*
 * Turns relocation requests into list entries and later resolves them to symbol-table indexes.
 * gen_reloc stores the raw reference in target and its RefKind in kind; writereloc rewrites target
 * in place with the answers of the RelocEnv, and to_object copies the entries out in list order.
 * writereloc has to run before to_object, which drops kind and would otherwise pass raw references
 * on as indexes.
 */
#include "compiler/output/reloc.h"

namespace q3v::lo {
namespace {

constexpr const char* kModule = "reloc.cpp";

// A work-area reference names the symbol of its first byte: the word and long RTARG codes
// map onto the byte codes, an odd NRARG code onto the even one below with addend 1.
void work_area(RelEntry& e, std::uint32_t code) {
    std::uint32_t addend = 0;
    // Code 139 becomes 130 + 2 * 1 = 132, and code 67 becomes 66 with addend 1; an even code from
    // 64 to 70 stays as it is.
    if (code >= 138 && code <= 141)
        code = 130 + 2 * (code - 138);
    else if (code == 142)
        code = 130;
    else if (code >= 64 && code <= 71 && (code & 1)) {
        code -= 1;
        addend = 1;
    }
    e.kind = kRefSaddr;
    e.target = code;
    e.addend = addend;
}

} // namespace

void gen_reloc(RelocEnv& env, RelList16& list, std::uint32_t base, int action,
               std::uint32_t position, std::uint32_t c, std::uint32_t d, std::uint16_t type) {
    RelEntry e;
    e.type = type;
    e.address = position + base;
    RelEntry second;
    bool has_second = false;
    switch (action) {
    case 0:
        if (c == 0) {
            work_area(e, d);
            break;
        }
        // These four classes wait for writereloc, so the request alone asks for no index; the
        // other classes call symindex now, which may write the symbol at this point.
        switch (env.storage_class(c)) {
        case 0:
        case 1:
        case 3:
        case 5:
            e.kind = kRefSymbol;
            e.target = c;
            break;
        default:
            e.kind = kRefIndex;
            e.target = env.symindex(c);
            break;
        }
        e.addend = d;
        break;
    case 1:
    case 2:
        // kind stays kRefIndex, so c has to be a symbol-table index already.
        e.target = c;
        e.addend = d;
        break;
    case 3:
        e.kind = kRefConst;
        e.target = c;
        e.addend = d;
        break;
    case 4:
        e.kind = kRefRtlib;
        e.target = c;
        break;
    case 5:
    case 6:
        // The label is requested now, with the final address; writereloc later only fetches an
        // index for c.
        env.table_label(c, action == 5, e.address);
        e.kind = action == 5 ? kRefCallt : kRefCallf;
        e.target = c;
        has_second = true;
        second.type = action == 5 ? 0x11 : 0x12;
        second.address = e.address;
        second.addend = action == 5 ? 0xC1 : 0x0C;
        break;
    case 7:
        e.kind = kRefCodeLab;
        e.target = c;
        break;
    case 8:
        e.addend = d;
        break;
    case 9:
        e.kind = kRefRtlib;
        e.target = c;
        has_second = true;
        second.type = 0x11;
        second.address = e.address;
        second.addend = 0xC1;
        break;
    case 10:
        e.kind = kRefSaddr;
        e.target = c;
        e.addend = d;
        break;
    case 11: {
        const std::uint32_t v = env.sym_value(c);
        e.kind = kRefSaddr;
        e.target = v;
        // The entry names the symbol at v and carries the distance to d: v = 44 and d = 46 give
        // addend 2.
        e.addend = d - v;
        break;
    }
    default:
        env.internal_error(kModule, __LINE__, "gen_reloc:illegal action");
        break;
    }
    // After an illegal action the entry is still added, without a target, if internal_error
    // returns.
    list.entries.push_back(e);
    if (has_second) list.entries.push_back(second);
}

void writereloc(RelocEnv& env, RelList16& list) {
    for (RelEntry& e : list.entries) {
        if (e.target == formats::kNoSymbol) {
            e.kind = 0;
            continue;
        }
        switch (e.kind) {
        case kRefIndex:
            break;
        case kRefSymbol:
            e.target = env.symindex(e.target);
            break;
        case kRefSaddr:
            e.target = env.gen_saddrsym(e.target);
            break;
        case kRefConst:
            e.target = env.node_symbol(e.target);
            break;
        case kRefRtlib:
            e.target = env.gen_rtlib(e.target);
            break;
        case kRefCallt:
            e.target = env.callt_node_symbol(e.target);
            break;
        case kRefCallf:
            e.target = env.symbol_index_as_is(e.target);
            break;
        case kRefCodeLab:
            e.target = env.gen_calllab(e.target & 0xFFFF, e.address);
            break;
        default:
            env.internal_error(kModule, __LINE__, "writereloc: error of sym type");
            break;
        }
        // With kind back at kRefIndex, another pass over the list leaves the target alone.
        e.kind = 0;
    }
}

std::vector<formats::Relocation> to_object(const RelList16& list) {
    std::vector<formats::Relocation> out;
    out.reserve(list.entries.size());
    for (const RelEntry& e : list.entries) {
        formats::Relocation r;
        r.type = e.type;
        r.offset = e.address;
        r.symbol = e.target;
        r.addend = e.addend;
        out.push_back(r);
    }
    return out;
}

} // namespace q3v::lo
