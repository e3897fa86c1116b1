// Declaring a symbol: its storage class and level from the specifiers, the target's rules for
// functions, bit variables and the short direct area with its automatic placement groups,
// and the resolution against an earlier declaration of the name; the declaration nodes.
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/declarations.h"
#include "compiler/front/front_state.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"
#include "compiler/front/target_decls.h"
#include "compiler/front/types.h"
#include "compiler/front/xref.h"

namespace q3v::front {
namespace {

using namespace core;

// Bits 4 to 10, above the storage class. object_storage can see nonzero attribute bits from this
// mask just in its typedef branch, since its later uses run with r.storage equal to -1.
constexpr std::uint32_t kAttrBits = 0x7F0;
// Largest array in bytes. The test is "greater than", so 65535 passes, while int[40000] with
// two-byte ints makes 80000 and is reported.
constexpr std::uint32_t kMaxObject = 0xFFFF;

// Once-only declarations: 0 not yet, 2 while declaring, 1 done.
int g_rtos_declared = 0;
int g_flash_declared = 0;
// The list act49 appended to last, and the node appended last.
std::uint32_t g_list_head = 0, g_list_tail = 0;

// Short-direct-area placement groups: the code-word bits of each size class.
struct PlacementGroup {
    std::uint32_t byte1, byte2, byte4, aggregate;
};
constexpr PlacementGroup kExternalGroup = {1u << 13, 1u << 14, 1u << 15, 1u << 12};
constexpr PlacementGroup kStaticGroup = {1u << 27, 1u << 28, 1u << 29, 1u << 26};
constexpr PlacementGroup kAutoGroup = {1u << 8, 1u << 30, 1u << 31, 1u << 7};

// The flag goes to 2 before declare_group runs, so a declaration in the group that leads back here
// finds it nonzero and returns instead of declaring the group again.
void declare_once(int& flag, const char* group) {
    if (flag != 0) return;
    flag = 2;
    declare_group(group);
    flag = 1;
}

// The placement bit of a type's size class in a group; 0 when the kind is never placed.
std::uint32_t placement_bit(const PlacementGroup& g, std::uint32_t type, bool all_pointers_2) {
    switch (kindOf(type)) {
    case kTyChar:
    case kTyUchar:
        return g.byte1;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyEnum:
        return g.byte2;
    case kTyPointer:
        // A bank pointer counts as a 4-byte object and other pointers as 2-byte ones, except in
        // the automatic group, where the caller passes all_pointers_2 and the byte2 bit decides
        // for both.
        return all_pointers_2 || !isbankptr(type) ? g.byte2 : g.byte4;
    case kTyLong:
    case kTyUlong:
        return g.byte4;
    case kTyStruct:
    case kTyUnion:
    case kTyArray:
        return g.aggregate;
    // Float, bit and void end here; the caller takes 0 as "leave the storage alone".
    default:
        return 0;
    }
}

// Works on the caller's copy of the symbol, which act44 stores later. Typedefs, const objects and
// objects already marked kStSreg are left as they are.
void auto_placement(SymRec& s, std::uint32_t level) {
    if (s.cls() != kClsObject || (s.storage() & kStSreg)) return;
    if (typeIs(s.type()) & kTqConst) return;
    const std::uint32_t cls = s.storage() & kStorageClassMask;
    const PlacementGroup* g = nullptr;
    bool all_pointers_2 = false;
    // The level is tested before the class, so a static object at file level belongs to the
    // external group, and the static group serves statics inside blocks.
    if (level == 0 || cls == kStExtern)
        g = &kExternalGroup;
    else if (cls == kStStatic)
        g = &kStaticGroup;
    else if (cls == kStAuto && !(s.storage() & kStRegister) && commdata.mem_model == kModelStatic) {
        g = &kAutoGroup;
        all_pointers_2 = true;
    }
    if (g == nullptr) return;
    const std::uint32_t code = commdata.code_bits;
    // A group is active when its byte1 or aggregate bit is set. With bit 14 alone a file-level int
    // is not placed; with bits 13 and 14 together it is.
    if ((code & (g->byte1 | g->aggregate)) == 0) return;
    std::uint32_t bit = placement_bit(*g, s.type(), all_pointers_2);
    if (bit != 0 && (code & bit)) s.set_storage(s.storage() | kStSreg);
}

// For int a[2][3] this returns the int. An array whose element type is not linked yet is returned
// itself.
std::uint32_t innermost_element(std::uint32_t type) {
    while (kindOf(type) == kTyArray && typ_load(type).list() != 0)
        type = typ_load(type).list();
    return type;
}

// The new symbol takes over an earlier one's fields, with a copy of its type.
void take_over(std::uint32_t sym, std::uint32_t earlier) {
    SymRec e = sym_load(earlier);
    e.set_type(typeCopy(e.type()));
    // The copied record still carries the earlier symbol's list link; clearing it keeps the new
    // symbol out of that chain.
    e.set_next(0);
    sym_store(sym, e);
}

std::uint32_t enter(std::uint32_t sym) {
    addsym(sym);
    return sym;
}

// Returns the symbol that stands for the name from now on, which may be the earlier one, so
// act44's caller must go on with the result and not with the symbol it passed in.
std::uint32_t resolve_function(std::uint32_t sym, std::uint32_t earlier, std::uint32_t level) {
    SymRec s = sym_load(sym);
    SymRec e = sym_load(earlier);
    const std::string name = sym_name(sym);
    if (e.cls() == kClsFunction) {
        TypRec et = typ_load(e.type());
        TypRec nt = typ_load(s.type());
        if (et.attr() & kFnExtPlaceholder) {
            // A placeholder gives its table number to an ordinary function and is then removed
            // from the table before the new symbol goes in. Interrupt, callt and callf functions
            // cannot take the number: they get 790 and the placeholder stays.
            if ((nt.attr() & (kFnInterruptMask | kFnCallt | kFnCallf)) == 0) {
                nt.set_attr(nt.attr() | kFnExtTable);
                nt.set_extno(et.extno());
                typ_store(s.type(), nt);
                delsym(earlier);
                return enter(sym);
            }
            decl_error(790, name.c_str());
            return earlier;
        }
        const bool new_static = (s.storage() & kStorageClassMask) == kStStatic;
        const bool old_static = (e.storage() & kStorageClassMask) == kStStatic;
        // Static after non-static is refused unless the earlier function is an interrupt function.
        // The new symbol is returned without being entered, so lookups keep finding the earlier
        // one.
        if (new_static && !old_static && (et.attr() & kFnInterruptMask) == 0) {
            decl_error(713, name.c_str());
            return sym;
        }
        chkprot(earlier, sym);
        // Read again after chkprot, so that storing e below cannot put back fields chkprot may
        // have changed.
        e = sym_load(earlier);
        e.set_level(level);
        // A static redeclaration of a non-static interrupt function, let through above, turns the
        // earlier symbol static here.
        if (!old_static && (s.storage() & kStorageClassMask) != kStExtern)
            e.set_storage(s.storage());
        sym_store(earlier, e);
        return earlier;
    }
    // The name belongs to something other than a function. At the same level that is an error and
    // the new symbol becomes a copy of the earlier one; at another level the new function hides
    // it.
    if (e.level() == level) {
        take_over(sym, earlier);
        decl_error(713, name.c_str());
    }
    return enter(sym);
}

// Inside a block the new symbol normally hides the earlier one; at file level the two declarations
// are merged into the earlier symbol, or the new one is returned unentered after an error.
std::uint32_t resolve_object(std::uint32_t sym, std::uint32_t earlier, std::uint32_t level) {
    SymRec s = sym_load(sym);
    SymRec e = sym_load(earlier);
    const std::string name = sym_name(sym);
    const std::uint32_t new_cls = s.storage() & kStorageClassMask;
    const std::uint32_t old_cls = e.storage() & kStorageClassMask;
    if (level != 0) {
        // An extern in a block refers to the file-level object, so that symbol is returned even
        // when the types disagree and 713 is reported.
        if (e.level() == 0 && new_cls == kStExtern) {
            if (!chktyps(earlier, sym)) decl_error(713, name.c_str());
            chkprot(earlier, sym);
            return earlier;
        }
        if (e.level() == level) {
            if (s.cls() == kClsTypedef && e.cls() == kClsTypedef && chktyps(earlier, sym))
                return enter(sym);
            take_over(sym, earlier);
            decl_error(713, name.c_str());
        }
        return enter(sym);
    }
    if (!chktyps(earlier, sym)) {
        decl_error(713, name.c_str());
        return sym;
    }
    // Extern after static is no conflict and keeps the object static. The kStSreg bits must agree,
    // including a bit that auto_placement has added.
    const bool conflict = (new_cls == kStStatic && old_cls != kStStatic) ||
                          (new_cls != kStStatic && new_cls != kStExtern && old_cls == kStStatic) ||
                          ((s.storage() ^ e.storage()) & kStSreg) != 0;
    if (conflict) {
        decl_error(713, name.c_str());
        return sym;
    }
    if (new_cls == kStNone || new_cls == kStStatic) {
        if (old_cls == kStExtern) {
            e.set_file(s.file());
            e.set_line(s.line());
        }
        e.set_storage(s.storage());
        sym_store(earlier, e);
    }
    chkprot(earlier, sym);
    return earlier;
}

// Settles the storage word and level of an object or typedef.
void object_storage(SymRec& s, const ClassType& r, std::uint32_t level) {
    const std::uint32_t attrs = r.storage == -1 ? 0 : r.storage & kAttrBits;
    if (r.typedef_marker) {
        s.set_cls(kClsTypedef);
        s.set_storage(attrs | (level != 0 ? kStAuto : kStNone));
        s.set_level(level);
    } else if (r.storage != -1) {
        s.set_storage(static_cast<std::uint32_t>(r.storage));
        s.set_level(level);
    } else if (level == 0) {
        s.set_storage(attrs);
        s.set_level(0);
    } else if (paradclflg) {
        // A parameter gets level 1 whatever level was passed in.
        s.set_storage(attrs | kStParam);
        s.set_level(1);
    } else {
        s.set_storage(attrs | kStAuto);
        s.set_level(level);
    }
}

// The function rules; false when the declaration is refused as it stands.
bool function_storage(std::uint32_t sym, SymRec& s, ClassType& r, std::uint32_t level) {
    // The bit is removed from the specifier record itself, because r refers to it, so another
    // declarator using the same specifiers does not report 761 again.
    if (r.storage != -1 && (r.storage & kStSreg)) {
        decl_error_at(761, sym);
        r.storage &= ~static_cast<std::int32_t>(kStSreg);
    }
    const std::uint32_t rcls = r.storage == -1 ? kStNone : r.storage & kStorageClassMask;
    // Returning false makes act44 stop before the return type is linked or the name entered; "auto
    // int f()" ends this way with its storage unchanged.
    if (r.storage > 0 && rcls != kStStatic && rcls != kStExtern) {
        decl_error(703);
        return false;
    }
    const std::uint32_t attr = typ_load(s.type()).attr();
    if ((attr & kFnRtosInterrupt) && isdefined("ret_int", kSpaceOrdinary) == 0)
        declare_once(g_rtos_declared, "RTOS_INTERRUPT");
    if ((attr & kFnFlashf) && isdefined("__hromcall", kSpaceOrdinary) == 0)
        declare_once(g_flash_declared, "HROMCALL");
    if (s.storage() > kStExtern) {
        decl_error(703);
        return false;
    }
    if (rcls == kStStatic) {
        // Static in a block is reported but still takes effect, so the declaration carries on.
        if (level != 0) decl_error(703);
        s.set_storage(kStStatic);
    } else {
        s.set_storage(kStExtern);
    }
    return true;
}

void bit_variable(std::uint32_t sym, SymRec& s, const ClassType& r, std::uint32_t level) {
    TypRec t = typ_load(s.type());
    if (t.kind() & kTqConst) {
        decl_error_at(763, sym);
        // The const bit is cleared in a copy, since other symbols declared with the same
        // specifiers may share the type record.
        std::uint32_t plain = copy_type_record(s.type());
        TypRec p = typ_load(plain);
        p.set_kind(p.kind() & ~kTqConst);
        typ_store(plain, p);
        s.set_type(plain);
    }
    s.set_level(level);
    const std::uint32_t rst = r.storage == -1 ? 0 : static_cast<std::uint32_t>(r.storage);
    const std::uint32_t rcls = rst & kStorageClassMask;
    const bool bad_register = (rst & kStRegister) && !(rst & kStSreg);
    if (bad_register || (rcls != kStNone && rcls != kStExtern && rcls != kStStatic)) {
        decl_error_at(712, sym);
        // After 712 the class is dropped completely, whereas a legal static or extern is kept
        // beside kStSreg below.
        s.set_storage(kStSreg);
    } else {
        s.set_storage(s.storage() | kStSreg);
    }
}

} // namespace

// The return-type rule of __flashf and __mxcall functions.
bool small_return(std::uint32_t fn_type) {
    std::uint32_t ret = typ_load(fn_type).ref();
    std::uint32_t k = kindOf(ret);
    // This relies on the numeric order of the kinds: those below kTyLong count as small enough to
    // return. Enumerations and pointers without a bank are admitted separately.
    if (ret != 0 && k < kTyLong) return true;
    if (ret == 0) return true; // the default int
    return k == kTyEnum || (k == kTyPointer && !isbankptr(ret));
}

// Follows arrays to their elements and functions to their return types, reporting 737 for a tag
// without a list. A pointer ends the walk, so a pointer to an incomplete structure is accepted.
// The counter bounds the walk on a chain that loops.
std::uint32_t tagCheck(std::uint32_t type) {
    for (int guard = 0; type != 0 && guard < 1000; ++guard) {
        TypRec t = typ_load(type);
        switch (t.kind_code()) {
        case kTyStruct:
        case kTyUnion:
        case kTyEnum:
            if (t.list() == 0) {
                decl_error(737);
                return 0;
            }
            return 1;
        case kTyArray:
            type = t.list();
            break;
        case kTyFunc:
            type = t.ref();
            break;
        default:
            return 1;
        }
    }
    return 1;
}

// The order matters: storage first, then the complete type, then the rules that need both, and
// last the lookup of the name. The result is the symbol to use, which can be an earlier one, or 0
// for a zero sym.
std::uint32_t act44(std::uint32_t sym, std::uint32_t spec, std::uint32_t level) {
    if (sym == 0) return 0;
    ClassType fallback;
    if (spec == 0) {
        fallback.type = newType(s_char_int);
    }
    ClassType& r = spec != 0 ? class_type_rec(spec) : fallback;
    SymRec s = sym_load(sym);
    // Set before the function test, so a typedef of a function type follows the object rules.
    if (r.typedef_marker) s.set_cls(kClsTypedef);

    if (s.cls() != kClsFunction) {
        object_storage(s, r, level);
    } else if (!function_storage(sym, s, r, level)) {
        return sym;
    }
    // The specifier type goes at the end of the declarator's chain.
    s.set_type(s.type() == 0 ? r.type : typ_lnk(s.type(), r.type));
    const bool is_function = s.cls() == kClsFunction;
    if (is_function) {
        TypRec f = typ_load(s.type());
        const std::uint32_t ret_kind = kindOf(f.ref());
        if (commdata.mem_model == kModelStatic && (ret_kind == kTyStruct || ret_kind == kTyUnion))
            decl_error(783);
        if ((f.attr() & kFnFlashf) && !small_return(s.type())) decl_error(704);
        if ((f.attr() & kFnMxcall) && !small_return(s.type())) decl_error(704);
    }
    s.set_init(0);
    const bool is_bit = s.cls() != kClsFunction && kindOf(s.type()) == kTyBit;
    if (is_bit) bit_variable(sym, s, r, level);
    if (kindOf(s.type()) == kTyArray) {
        TypRec a = typ_load(s.type());
        // The const test for kStSreg and the one in auto_placement look at the outer type, so an
        // array must carry its innermost element's qualifiers before they run.
        a.set_kind(a.kind() | (typeIs(innermost_element(s.type())) & (kTqConst | kTqVolatile)));
        typ_store(s.type(), a);
    }
    if (!is_function && (s.storage() & kStSreg) && (typeIs(s.type()) & kTqConst)) {
        decl_error_at(761, sym);
        s.set_storage(s.storage() & ~kStSreg);
    }
    if (!is_function) auto_placement(s, level);

    const bool static_model = commdata.mem_model == kModelStatic;
    std::uint32_t cls = s.storage() & kStorageClassMask;
    // Automatic objects and parameters in a block may stay in the short direct area under the
    // static model, so they keep their class. A bit variable there becomes static instead.
    if (!is_function && (s.storage() & kStSreg) && cls != kStExtern &&
        !(level != 0 && static_model && !is_bit && (cls == kStAuto || cls == kStParam))) {
        if (is_bit && level != 0 && static_model && cls != kStStatic) {
            s.set_storage((s.storage() & ~kStorageClassMask) | kStStatic);
        } else {
            // A bit variable's class was settled with it; others may only be static here.
            if (level != 0 && cls != kStStatic && !is_bit) decl_error(710);
            if (cls != kStStatic) s.set_storage(s.storage() & ~kStorageClassMask);
        }
    }
    // Read again because the branch above may have changed or cleared the class.
    cls = s.storage() & kStorageClassMask;
    if (!is_function && (s.storage() & kStDirectMap) && level != 0 && cls != kStExtern &&
        cls != kStStatic)
        decl_error(710);

    // The checks below take the symbol's number and read the stored record, so s has to be written
    // first.
    sym_store(sym, s);
    if (s.cls() != kClsTypedef) tagCheck(s.type());
    if (kindOf(s.type()) == kTyArray && typsize(s.type()) > kMaxObject)
        decl_error(level != 0 ? 108 : 111);
    isvoid(sym);
    if (!chkclass(sym)) {
        s = sym_load(sym);
        s.set_storage(0);
        sym_store(sym, s);
    }

    s = sym_load(sym);
    // A symbol without a name is finished here and never enters the table.
    if (s.name() == 0) return sym;
    const std::string name = sym_name(sym);
    std::uint32_t earlier = isdefined(name.c_str(), s.cls() & kSpaceMask);
    if (earlier == 0) return enter(sym);
    return s.cls() == kClsFunction ? resolve_function(sym, earlier, level)
                                   : resolve_object(sym, earlier, level);
}

// Appends a declaration node and returns the head of the list, which the caller must pass back in
// for the next symbol. A zero list starts a new one, and a zero sym changes nothing.
std::uint32_t act49(std::uint32_t list, std::uint32_t sym) {
    if (sym == 0) return list;
    SymRec s = sym_load(sym);
    const std::uint32_t cls = s.storage() & kStorageClassMask;
    if (s.cls() != kClsTypedef && kindOf(s.type()) == kTyArray &&
        typ_load(s.type()).size() == kArrayNoSize && cls != kStExtern && cls != kStParam)
        decl_error_at(741, sym, true);
    if (s.cls() == kClsFunction) putXref(kXrefSymbol, sym, s.file(), s.line());
    std::uint32_t node = decl_node(sym);
    if (list == 0) {
        g_list_head = node;
        g_list_tail = node;
        return node;
    }
    // Starting from the remembered tail spares a walk over the whole list for each declarator. A
    // list other than the last one used is walked from the node given.
    std::uint32_t at = list == g_list_head && g_list_tail != 0 ? g_list_tail : list;
    SnodeRec r = snode_load(at);
    while (r.next() != 0 && r.kind() != kSnError) {
        at = r.next();
        r = snode_load(at);
    }
    g_list_head = list;
    g_list_tail = node;
    if (r.kind() == kSnError) return list;
    r.set_next(node);
    snode_store(at, r);
    return list;
}

void declarators_reset();
void lists_reset();
void layout_reset();

// Clearing the flags lets the helper groups be declared again, and clearing the head and tail
// keeps act49 from resuming at a node of an earlier list.
void decls_reset() {
    g_rtos_declared = g_flash_declared = 0;
    g_list_head = g_list_tail = 0;
    specifiers_reset();
    declarators_reset();
    lists_reset();
    layout_reset();
    scopes_reset();
    tags_reset();
}

} // namespace q3v::front
