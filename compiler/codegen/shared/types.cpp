// Type facts and messages that both generators use: the block, type kinds, the message
// helpers at the current position, and the first-use layout of structures and unions.
#include "compiler/codegen/record/symbol_file.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/record_file.h"

#include <cstdio>

namespace q3v::cg {

using namespace q3v::core;

const CommData& blk() {
    return *current_block();
}

std::uint32_t type_kind(std::uint32_t type) {
    return type == 0 ? kTyVoid : typ_load(type).kind_code();
}

bool is_enum_constant(const SymRec& s) {
    return s.type() != 0 && (typ_load(s.type()).kind() & kTqEnumConst) != 0;
}

std::uint32_t enum_value(const SymRec& s) {
    if (s.init() == 0) return s.value();
    EnodeRec v = enode_load(s.init());
    if (v.op() == kOpValue && v.left() != 0) v = enode_load(v.left());
    return v.value();
}

void cg_fatal(const char* text) {
    cg_check("cg_main", text);
    ccabort();
}

void cg_error(int number, MsgArg a1, MsgArg a2, MsgArg a3) {
    error(number, cg_fileidx, cg_lineno, a1, a2, a3);
}

// A variable at an absolute address: short-direct ones in FE20H-FF1FH, any at 80H or above.
void chkabsadr(std::uint32_t sym) {
    const SymRec s = sym_load(sym);
    if (!(s.storage() & kStDirectMap)) return;
    const std::uint32_t a = s.absaddr();
    char range[40];
    if (s.storage() & kStSreg) {
        if (a >= 0xFE20 && a <= 0xFF1F) return;
        std::snprintf(range, sizeof range, "0%xH-0%xH", 65056u, 65311u);
    } else {
        if (a >= 0x80) return;
        std::snprintf(range, sizeof range, "0%xH-0%xH", 128u, 65535u);
    }
    cg_error(799, sym_name(sym).c_str(), range);
}

// A declared function: 765 or 854 when it is never defined, and an interrupt handler's
// vectors written, their options cleared (840 when the first carried any).
void declare_function(std::uint32_t sym, std::uint32_t interrupt_attrs) {
    SymRec s = sym_load(sym);
    const std::uint32_t type = s.type();
    TypRec t = typ_load(type);
    const std::uint32_t attr = t.attr();
    const bool intr = (attr & interrupt_attrs) != 0;
    if (!(s.refs() & kRefReported) && !(attr & kFnDiEi) && !(attr & kFnDefined)) {
        const bool is_static = (s.storage() & kStorageClassMask) == kStStatic;
        if ((is_static && ((s.refs() & kRefNamed) || (intr && t.vect() != 0))) ||
            (attr & kFnTask)) {
            s.set_refs(s.refs() | kRefReported);
            sym_write(sym, s);
            error(attr & kFnTask ? 854 : 765, s.file(), static_cast<int>(s.line()),
                  sym_name(sym).c_str());
        }
    }
    if (intr && !(attr & kFnDefined)) {
        t.set_attr(attr | kFnDefined);
        typ_write(type, t);
        bool first = true;
        for (std::uint32_t p = t.vect(); p != 0; p = vect_load(p).next()) {
            VectRec v = vect_load(p);
            vectCG(sym, v.offset());
            if (v.bank() != 0 || v.stack() != 0) {
                v.set_bank(0);
                v.set_stack(0);
                vect_store(p, v);
                if (first) error(840, s.file(), static_cast<int>(s.line()), sym_name(sym).c_str());
            }
            first = false;
        }
    }
}

// Marks a tag as laid out; false when it already was.
bool mark_tag(std::uint32_t tag) {
    if (tag == 0) return true;
    SymRec s = sym_load(tag);
    if (s.done() == kDoneMark) return false;
    s.set_done(kDoneMark);
    s.set_done2(0);
    sym_write(tag, s);
    return true;
}

std::uint32_t aggregate_size(std::uint32_t type) {
    TypRec t = typ_load(type);
    const bool is_struct = t.kind_code() == kTyStruct;
    if (!mark_tag(t.tag())) return t.size();
    fixenum(t.list());
    std::int64_t size = 0;
    if (is_struct) {
        BitUnits u;
        size = layoutstruct(t.list(), 0, u);
        if (u.bits16 != 0 && u.bits8 != 0) cg_fatal("");
        if (u.bits16 != 0) size += 2;
        if (u.bits8 != 0) size += 1;
        if (word_align() && (size & 1) && memberneedsalign(t.list())) ++size;
    } else {
        size = layoutunion(t.list(), 0);
        if (word_align() && (size & 1) && memberneedsalign(t.list())) ++size;
    }
    if (size < 0 || size >= 65536) {
        const bool local = t.tag() != 0 && sym_load(t.tag()).level() != 0;
        cg_error(local ? 108 : 111);
        size = 65535;
    }
    t = typ_load(type);
    t.set_size(static_cast<std::uint32_t>(size));
    typ_write(type, t);
    return static_cast<std::uint32_t>(size);
}

std::uint32_t typesize_core(std::uint32_t type, std::uint32_t (*self)(std::uint32_t)) {
    if (type == 0) return 0;
    const TypRec t = typ_load(type);
    switch (t.kind_code()) {
    case kTyVoid:
    case kTyInter:
        return 0;
    case kTyChar:
    case kTyUchar:
        if (t.size() == 1) fixenum(t.list());
        return 1;
    case kTyUfield:
        return 2;
    case kTyField:
        return 1;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyLong:
    case kTyUlong:
    case kTyBit:
        return kind_size(t.kind_code());
    case kTyEnum:
        mark_tag(t.tag());
        fixenum(t.list());
        return t.size();
    case kTyStruct:
    case kTyUnion:
        return aggregate_size(type);
    case kTyArray: {
        if (t.size() == kArrayNoSize) return 2;
        const std::uint64_t n = std::uint64_t(self(t.list())) * t.size();
        if (n >= 65536) {
            cg_error(111);
            return 0;
        }
        return static_cast<std::uint32_t>(n);
    }
    default:
        return kModelSize;
    }
}

std::uint32_t data_walk(std::uint32_t node, const DataHooks& h) {
    while (node != 0) {
        const SnodeRec n = snode_load(node);
        if (n.kind() != kSnDecl) return node;
        cg_lineno = 0;
        putlineno(n.file(), n.line());
        const std::uint32_t sym = n.a();
        if (sym == 0) {
            node = n.next();
            continue;
        }
        // The size first: a tag's layout is marked by the same label word as a placed symbol.
        const std::uint32_t type = sym_load(sym).type();
        const std::uint32_t size = h.typesize(type);
        mark_placed(sym);
        const TypRec t = typ_load(type);
        if (t.kind_code() == kTyFunc) declare_function(sym, h.interrupt_attrs);
        const SymRec s = sym_load(sym);
        if ((s.storage() & 0xFF) < 64 && !is_enum_constant(s)) {
            if (s.init() != 0)
                h.define_with_init(sym, s.init(), size);
            else
                cemit5(206, 0, sym, 0, size);
            chkabsadr(sym);
            // The static data defined here: variables, not functions, tags or externals.
            const SymRec d = sym_load(sym);
            const bool defined = d.cls() == kClsObject && t.kind_code() != kTyFunc &&
                                 (d.storage() & kStorageClassMask) != kStExtern;
            if (defined && !(d.storage() & kStDirectMap)) {
                datasize += size;
                if (datasize > 65535) cg_error(111);
            }
        }
        node = n.next();
    }
    return 0;
}

std::uint32_t hidden_result(std::uint32_t ret_type, std::uint32_t file, std::uint32_t line) {
    // The function writes the object: a const-qualified return type must not place it in ROM.
    if (typ_load(ret_type).kind() & kTqConst) {
        TypRec t = typ_load(ret_type);
        t.set_kind(t.kind() & ~kTqConst);
        ret_type = typget();
        typ_write(ret_type, t);
    }
    const std::uint32_t pos = symget();
    SymRec s;
    s.set_cls(kClsObject);
    s.set_storage(kStStatic);
    s.set_level(1);
    s.set_type(ret_type);
    s.set_done2(getlabel());
    s.set_file(file);
    s.set_line(line);
    sym_write(pos, s);
    return pos;
}

Vectors write_vectors(std::uint32_t sym, const TypRec& ft) {
    Vectors v;
    if (ft.vect() == 0) {
        v.kind = ft.attr() & kFnInterrupt ? 8192 : ft.attr() & kFnInterruptBrk ? 4096 : 0;
        return v;
    }
    const VectRec first = vect_load(ft.vect());
    v.kind = (first.offset() & ~2u) == 0x3C ? 4096 : 8192;
    for (std::uint32_t p = ft.vect(); p != 0; p = vect_load(p).next())
        vectCG(sym, vect_load(p).offset());
    v.reset = first.offset() == 0 && first.next() == 0;
    v.stack = first.stack() != 0;
    return v;
}

void unit_walk(std::uint32_t first, std::uint32_t (*decls)(std::uint32_t),
               std::uint32_t (*func)(std::uint32_t), const char* module) {
    CommData& b = *current_block();
    numcallt = 0;
    datasize = 0;
    cg_fileidx = 0;
    cg_lineno = 0;
    initlabel();
    oprinit();
    b.tmp_flags2 |= kTmpInstrFile;
    oprfile = vcreate("$30", 120);
    publish_block(b, cg_comw);
    b.tmp_flags2 |= kTmpInfoFile;
    infofile = vcreate("$31", 20);
    publish_block(b, cg_comw);
    out_info(1);
    for (std::uint32_t node = first; node != 0;) {
        const SnodeRec n = snode_load(node);
        putlineno(n.file(), n.line());
        switch (n.kind()) {
        case kSnSection:
            node = secgen(node);
            break;
        case kSnDecl:
            node = decls(node);
            break;
        case kSnFunction:
            node = func(node);
            break;
        default:
            cg_check(module, "illegal top node id");
            node = n.next();
        }
    }
    vclose(oprfile, 1);
    oprfile = -1;
    out_info(2);
    vclose(infofile, 1);
    infofile = -1;
    publish_block(b, cg_comw);
}

} // namespace q3v::cg
