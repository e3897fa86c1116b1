/*
 * Keeps the entered symbols in two structures at once: bucket chains threaded through the symbol
 * records, and a map from name to symbol numbers. addsym and delsym change both; lookups by name
 * read the map, and file_scope_symbols walks the chains. On entry a symbol passes through
 * entry_checks, which reads the options in commdata and the parser's function state, may change
 * the storage word and raises messages. A caller must therefore have stored the finished record
 * before it calls addsym. symtab_reset empties both structures for a new compilation.
 */
#include "compiler/front/symtab.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/front_state.h"
#include "compiler/front/parser.h"
#include "compiler/front/pending.h"
#include "compiler/front/xref.h"
#include "compiler/ppcommon/pp_common.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

namespace q3v::front {
namespace {

using namespace core;

constexpr const char* kModule = "sym";

std::uint32_t g_table[kHashSlots] = {};
// The entered symbols by name (its significant characters), newest last: a lookup reads the
// few symbols of its own name instead of a whole bucket.
std::unordered_map<std::string, std::vector<std::uint32_t>> g_by_name;

// Cuts the name at 249 characters, so names that agree that far share one list whatever follows.
std::string name_key(const char* name) {
    return std::string(name, strnlen(name, kNameSignificant));
}
bool g_339_raised = false;

// Type 0 counts as void, so the checks can ask for the kind of a symbol that has no type.
std::uint32_t kind_of(std::uint32_t type) {
    return type == 0 ? kTyVoid : typ_load(type).kind_code();
}

// The innermost type through arrays and pointers; its kind.
std::uint32_t innermost_kind(std::uint32_t type) {
    // The bound of 1000 steps ends a chain that leads back to itself, which then counts as void.
    // An array of pointers to functions takes two steps and gives kTyFunc.
    for (int guard = 0; type != 0 && guard < 1000; ++guard) {
        TypRec t = typ_load(type);
        std::uint32_t k = t.kind_code();
        if (k == kTyArray)
            type = t.list();
        else if (k == kTyPointer)
            type = t.ref();
        else
            return k;
    }
    return kTyVoid;
}

// Lets steps 2 and 4 of the entry checks accept an array as a register variable when it is a
// parameter.
bool is_array_param(const SymRec& s, std::uint32_t kind) {
    return kind == kTyArray && (s.storage() & kStorageClassMask) == kStParam;
}

// The first test is a range over the kind codes, so it depends on their numeric order from kTyChar
// to kTyLdouble.
bool register_kind(std::uint32_t k) {
    return (k >= kTyChar && k <= kTyLdouble) || k == kTyBit || k == kTyEnum || k == kTyPointer;
}

void raise_at(int number, const SymRec& s, const char* name) {
    error(number, s.file(), static_cast<int>(s.line()), name);
}

// Steps 1 to 4 change a local copy of the storage word, and their order matters: step 4 leaves
// alone what step 3 has put in the short direct area. The result goes into the caller's record in
// memory; addsym stores it afterwards.
void entry_checks(SymRec& s, const char* name) {
    const CommData& b = commdata;
    const std::uint32_t code = b.code_bits;
    const bool static_model = b.mem_model == kModelStatic;
    const bool exclusion = (code & kCodeRegParamExcluded) != 0;
    const std::uint32_t kind = kind_of(s.type());
    std::uint32_t st = s.storage();
    const std::uint32_t sclass = st & kStorageClassMask;

    // 1. The temporary area exists only in the static model with a common area.
    if ((st & kStTempArea) && !(static_model && b.static_size != 0)) {
        st &= ~kStTempArea;
        // Just the message is limited to once; the storage flag is cleared for later symbols too.
        if (!g_339_raised) {
            g_339_raised = true;
            raise_at(339, s, name);
        }
    }
    // 2. Register variables of scalar kinds only.
    if ((st & kStRegister) && !register_kind(kind) && !is_array_param(s, kind)) {
        raise_at(721, s, name);
        st &= ~kStRegister;
    }
    // 3. Static model: parameters go to the short direct area by option.
    if (static_model && (code & (kCodeSregParamChar | kCodeSregParamStruct)) &&
        sclass == kStParam && s.type() != 0 && s.level() > 0 && !(st & (kStRegister | kStSreg)) &&
        sreg_param_kind(kind, code, b.static_size))
        st |= kStSreg;
    // 4. Automatic register allocation.
    if ((code & kCodeAutoRegister) && s.type() != 0 && !(st & (kStSreg | kStTempArea)) &&
        (sclass == kStAuto || (sclass == kStParam && !exclusion)) &&
        ((kind >= kTyChar && kind <= kTyUlong) || kind == kTyEnum || kind == kTyPointer ||
         is_array_param(s, kind)))
        st |= kStRegister;
    s.set_storage(st);
    // 5. No automatic objects in noauto (with the exclusion switch) and __mxcall functions.
    if (s.cls() == kClsObject && (st & kStorageClassMask) == kStAuto && inFuncDef &&
        (((funcAttr & kFnNoauto) && exclusion) || (funcAttr & kFnMxcall)))
        raise_at(716, s, name);
    // 6. Function attributes at file scope belong to pointers to functions only.
    if (s.level() == 0 && s.cls() != kClsFunction && funcAttr != 0) {
        // Accepted are objects whose type leads through arrays and pointers to a function, with at
        // least one attribute out of kFnPointerAttrs. A typedef or an int gets 712.
        bool accepted = s.cls() == kClsObject &&
                        (kind == kTyPointer || kind == kTyArray || kind == kTyFunc) &&
                        innermost_kind(s.type()) == kTyFunc && (funcAttr & kFnPointerAttrs);
        if (!accepted) raise_at(712, s, name);
    }
    // 7. No arrays of or pointers to bits.
    if ((kind == kTyArray || kind == kTyPointer) && innermost_kind(s.type()) == kTyBit)
        raise_at(712, s, name);
}

bool names_match(const SymRec& s, const char* sym_name, const char* name) {
    // The map key covers 249 characters, so a reserved word needs this full comparison to keep a
    // longer name with the same beginning from matching it.
    if (s.cls() == kClsReserved) return std::strcmp(sym_name, name) == 0;
    return std::strncmp(sym_name, name, kNameSignificant) == 0;
}

} // namespace

// The static model's short-direct-area parameters, by the -R letters in the code word.
bool sreg_param_kind(std::uint32_t k, std::uint32_t code, std::uint32_t static_size) {
    switch (k) {
    case kTyChar:
    case kTyUchar:
        return (code & kCodeSregParamChar) != 0;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyEnum:
    case kTyArray:
    case kTyPointer:
        return (code & kCodeSregParamInt) != 0;
    case kTyLong:
    case kTyUlong:
        return (code & kCodeSregParamLong) != 0;
    case kTyStruct:
    case kTyUnion:
        return static_size != 0 && (code & kCodeSregParamStruct) != 0;
    default:
        return false;
    }
}

std::uint32_t hash(const char* name) {
    return pp::hash(name);
}

// Both structures are emptied together, as a symbol left in one would be found by some methods and
// missed by others.
void hashinit() {
    std::memset(g_table, 0, sizeof g_table);
    g_by_name.clear();
}

std::uint32_t addsym(std::uint32_t sym) {
    if (sym == 0) internal_abort(kModule, __LINE__, "Illegal symbol.");
    SymRec s = sym_load(sym);
    char name[kNameMax];
    read_name(s.name(), name);
    std::uint32_t slot = hash(name);
    // The link to the former head is set in memory here; the sym_store below writes it together
    // with the storage word that entry_checks has settled.
    s.set_next(g_table[slot]);
    g_table[slot] = sym;
    g_by_name[name_key(name)].push_back(sym);
    entry_checks(s, name);
    sym_store(sym, s);
    if (s.cls() != kClsReserved && s.cls() != kClsFunction && paradclflg == 0)
        putXref(kXrefSymbol, sym, s.file(), s.line());
    return sym;
}

void delsym(std::uint32_t sym) {
    SymRec s = sym_load(sym);
    char name[kNameMax];
    read_name(s.name(), name);
    std::uint32_t slot = hash(name);
    auto it = g_by_name.find(name_key(name));
    if (it != g_by_name.end()) {
        auto& syms = it->second;
        // The search starts at the newest end. std::next(at).base() is the forward position of the
        // same element: in {5, 7, 9} with at on 7, at.base() is on 9 and the whole expression on
        // 7.
        auto at = std::find(syms.rbegin(), syms.rend(), sym);
        if (at != syms.rend()) syms.erase(std::next(at).base());
        if (syms.empty()) g_by_name.erase(it);
    }
    if (g_table[slot] == sym) {
        g_table[slot] = s.next();
        return;
    }
    // The symbol is not the head of its bucket, so its predecessor is sought and linked past it. A
    // walk that ends without one leads to the abort.
    for (std::uint32_t at = g_table[slot]; at != 0;) {
        SymRec p = sym_load(at);
        if (p.next() == sym) {
            p.set_next(s.next());
            sym_store(at, p);
            return;
        }
        at = p.next();
    }
    internal_abort(kModule, __LINE__, "Can't delete symbol.");
}

bool in_table(std::uint32_t sym) {
    char name[kNameMax];
    read_name(sym_load(sym).name(), name);
    auto it = g_by_name.find(name_key(name));
    return it != g_by_name.end() &&
           std::find(it->second.begin(), it->second.end(), sym) != it->second.end();
}

std::uint32_t isdefined(const char* name, std::uint32_t space) {
    auto it = g_by_name.find(name_key(name));
    if (it == g_by_name.end()) return 0;
    char sym_name[kNameMax];
    for (auto at = it->second.rbegin(); at != it->second.rend(); ++at) {
        SymRec s = sym_load(*at);
        // A tag and a variable of one name share this list, so the name space has to be tested
        // too.
        if ((s.cls() & kSpaceMask) != space) continue;
        read_name(s.name(), sym_name);
        if (names_match(s, sym_name, name)) return *at;
    }
    return 0;
}

std::uint32_t typsize(std::uint32_t type) {
    if (type == 0) return 0;
    TypRec t = typ_load(type);
    if (((t.kind() >> 8) & 0xFF) == 0x06) return 0; // an enumeration constant's int
    // The low seven bits select the kind; bit 7 and the qualifier bits above it do not change the
    // size.
    std::uint32_t k = t.kind() & 0x7F;
    switch (k) {
    case kTyVoid:
    case kTyField:
    case kTyUfield:
    case kTyBit:
    case kTyInter:
    case kTyLabel:
    case kTyEtc:
        return 0;
    case kTyChar:
    case kTyUchar:
        return 1;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyEnum:
        return 2;
    case kTyLong:
    case kTyUlong:
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
        return 4;
    case kTyStruct:
    case kTyUnion:
        return t.size() & 0xFFFF;
    case kTyArray: {
        if (static_cast<std::int32_t>(t.size()) < 0) return 0;
        // Taken in 64 bits and then capped: long[0x40000000] is 0x100000000 bytes, which would
        // wrap to 0 in 32 bits and comes out as 0x7FFFFFFF.
        std::uint64_t n = static_cast<std::uint64_t>(t.size()) * typsize(t.list());
        return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<std::uint32_t>(n);
    }
    case kTyPointer:
    case kTyFunc:
        return isbankptr(type) ? 4 : 2;
    default: {
        std::printf("sym typsize: unknown type %d\n", static_cast<int>(t.kind()));
        // Flushed so that this line comes out ahead of the internal-error text.
        std::fflush(stdout);
        internal_check(kModule, __LINE__, "");
        return 0;
    }
    }
}

std::vector<std::uint32_t> file_scope_symbols() {
    std::vector<std::uint32_t> out;
    // The order of the result follows the hash slots, and within a slot the newest symbol comes
    // first, so it is not the order of the source.
    for (std::uint32_t slot = 1; slot < kHashSlots; ++slot)
        for (std::uint32_t at = g_table[slot]; at != 0;) {
            SymRec s = sym_load(at);
            if (s.cls() != kClsReserved) out.push_back(at);
            at = s.next();
        }
    return out;
}

void symtab_reset() {
    g_339_raised = false;
    hashinit();
}

} // namespace q3v::front
