/*
 * Checks that the declarations, definitions and calls of a function agree, raising numbered
 * messages on a mismatch. Symbols, types, parameters and tree nodes are reached by index, with 0
 * for none; a record is loaded into a local, changed there and written back by its store call, so
 * a helper that stores makes its caller's local stale. A definition's parameters are settled
 * first, redeclarations are compared by one walk over the type levels and another over the
 * parameter lists, and calls are judged against the finished list. Several comparisons also
 * complete what one side left open, such as an array size or a missing prototype.
 */
#include "compiler/front/prototypes.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/softfloat.h"
#include "compiler/front/constants.h"
#include "compiler/front/front_state.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"
#include "compiler/front/types.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace q3v::front {

using namespace core;

namespace {

constexpr std::uint32_t kInterruptAttrs = kFnInterruptBrk | kFnInterrupt | kFnRtosInterrupt;
constexpr std::uint32_t kInterruptBits = 0xF000;  // with the defined mark between them
constexpr std::uint32_t kCallAttrs = 0x20CF3;     // call kinds, frame and bank attributes
// Equals kCallAttrs without bit 0x400, so two declarations may differ in that bit.
constexpr std::uint32_t kMatchedAttrs = 0x208F3;  // must agree between declarations
// Also leaves out bit 0x20000, which is then free to differ.
constexpr std::uint32_t kMatchedAttrsFin = 0x8F3; // the same when the .fin file places banks
constexpr std::uint32_t kCodePascalDefault = 0x2;

// Reports at the position the lexer has reached, which suits checks made while the construct is
// being read; raise_at uses the symbol's own recorded position instead.
void raise(int number, MsgArg arg = {}) {
    error(number, yyfilename, static_cast<int>(yylineno), arg);
}

void raise_at(int number, std::uint32_t sym, MsgArg arg = {}) {
    SymRec s = sym_load(sym);
    error(number, s.file(), static_cast<int>(s.line()), arg);
}

bool named(const SymRec& s) {
    return s.name() != 0;
}

std::uint32_t next_decl(std::uint32_t node) {
    return node != 0 ? snode_load(node).next() : 0;
}

// The symbols of a 418 chain, error nodes left out.
template <class F> void each_decl(std::uint32_t chain, F f) {
    for (std::uint32_t n = chain; n != 0; n = next_decl(n)) {
        SnodeRec r = snode_load(n);
        if (r.kind() == kSnDecl && r.a() != 0) f(n, r.a());
    }
}

// The function type under pointer and array levels, or 0.
std::uint32_t function_type(std::uint32_t type) {
    // A pointer keeps its target in ref, an array its element type in list. For an array of
    // pointers to functions the walk goes through list, then ref, and returns the function type.
    while (type != 0) {
        TypRec t = typ_load(type);
        std::uint32_t k = t.kind_code();
        if (k == kTyFunc) return type;
        if (k == kTyPointer)
            type = t.ref();
        else if (k == kTyArray)
            type = t.list();
        else
            return 0;
    }
    return 0;
}

// A list whose first record carries no type says nothing: the type has no list.
void drop_untyped_list(std::uint32_t ftype) {
    // The change is stored, so from here on the type counts as declared without a prototype and
    // same_params accepts it against any list.
    TypRec t = typ_load(ftype);
    if (t.list() != 0 && para_load(t.list()).type() == 0) {
        t.set_list(0);
        typ_store(ftype, t);
    }
}

bool both_kinds(std::uint32_t k) {
    return k == kTyArray || k == kTyPointer;
}

// The parameter lists met last during a type walk, compared at its end.
struct Lists {
    std::uint32_t a = 0, b = 0;
    // Needed beside the two indices because a function without a prototype has list 0, which would
    // otherwise look like no function met.
    bool seen = false;
};

// Level by level: kinds equal (array and pointer alike where `loose`), members shared, array
// counts equal or one unknown (which takes the other). False after nothing is said: the
// caller raises 747.
bool same_structure(std::uint32_t a, std::uint32_t b, bool loose, Lists& lists) {
    // The walk ends as a match when either side runs out of levels, so a function type whose
    // return type is still 0 does not conflict with a complete one.
    while (a != 0 && b != 0) {
        TypRec ta = typ_load(a), tb = typ_load(b);
        std::uint32_t ka = ta.kind_code(), kb = tb.kind_code();
        if (ka != kb && !(loose && both_kinds(ka) && both_kinds(kb))) return false;
        switch (ka) {
        case kTyStruct:
        case kTyUnion:
            // Structures match by sharing the same member list, not by having equal members.
            return ta.list() == tb.list();
        case kTyArray:
            if (kb == kTyArray && ta.size() != tb.size()) {
                // For int a[] against int a[10] the unknown side becomes 10 and is stored, so
                // later users of that type see the size; 10 against 12 fails.
                if (ta.size() == kArrayNoSize) {
                    ta.set_size(tb.size());
                    typ_store(a, ta);
                } else if (tb.size() == kArrayNoSize) {
                    tb.set_size(ta.size());
                    typ_store(b, tb);
                } else {
                    return false;
                }
            }
            // In loose mode the other side may be a pointer, so each side steps down through the
            // field its own kind uses: int[10] against int * compares int with int.
            a = ta.list();
            b = kb == kTyArray ? tb.list() : tb.ref();
            break;
        case kTyPointer:
            a = ta.ref();
            b = kb == kTyArray ? tb.list() : tb.ref();
            break;
        case kTyFunc:
            // Only noted here; the walk goes on with the return types, and the caller decides how
            // the lists are compared.
            lists = {ta.list(), tb.list(), true};
            a = ta.ref();
            b = tb.ref();
            break;
        default:
            return true;
        }
    }
    return true;
}

// Whether the register or short-direct-area bit may differ between two parameter storages.
bool storage_relaxed(std::uint32_t sa, std::uint32_t sb, std::uint32_t ta, std::uint32_t tb) {
    // The XOR keeps just the differing bits. Comparing it with a single flag means that flag alone
    // may differ; two differing bits at once are refused.
    std::uint32_t diff = sa ^ sb;
    if (diff == 0) return true;
    const std::uint32_t code = commdata.code_bits;
    if (diff == kStRegister)
        return (code & kCodeAutoRegister) != 0 && (code & kCodeRegParamExcluded) == 0;
    // The short-direct-area difference is tolerated only in the static model, and then only if the
    // parameter's kind is one the options place there.
    if (diff != kStSreg || commdata.mem_model != kModelStatic) return false;
    std::uint32_t ka = kindOf(ta), kb = kindOf(tb);
    if (ka != kb && !(both_kinds(ka) && both_kinds(kb))) return false;
    // Kinds without an option of their own need none.
    const bool optioned =
        kindInteger(ka) || ka == kTyArray || ka == kTyPointer || ka == kTyStruct || ka == kTyUnion;
    return !optioned || sreg_param_kind(ka, code, commdata.static_size);
}

// Declared ahead because the two functions call each other: a parameter that points to a function
// has parameter lists of its own.
bool same_params(std::uint32_t earlier, std::uint32_t a, std::uint32_t b, std::uint32_t later_type);

// Parameter types level by level; a pointer to function brings its own lists.
bool same_param_type(std::uint32_t a, std::uint32_t b) {
    Lists inner;
    if (!same_structure(a, b, true, inner)) return false;
    // Passing 0 as the earlier symbol means a list missing inside a parameter is accepted but not
    // filled in.
    return !inner.seen || same_params(0, inner.a, inner.b, 0);
}

// Two parameter lists; an earlier declaration without one takes the later prototype.
bool same_params(std::uint32_t earlier, std::uint32_t a, std::uint32_t b,
                 std::uint32_t later_type) {
    // A missing list on either side matches. When the earlier symbol is known and has none, its
    // whole type, not just the list, is replaced by a copy of the later one: after int f(); int
    // f(int); the first symbol carries the prototype too.
    if (a == 0 || b == 0) {
        if (a == 0 && b != 0 && earlier != 0) {
            SymRec s = sym_load(earlier);
            s.set_type(typeCopy(later_type));
            sym_store(earlier, s);
        }
        return true;
    }
    while (a != 0 && b != 0) {
        ParaRec pa = para_load(a), pb = para_load(b);
        if (!storage_relaxed(pa.storage(), pb.storage(), pa.type(), pb.type())) return false;
        if (!same_param_type(pa.type(), pb.type())) return false;
        a = pa.next();
        b = pb.next();
    }
    // Both lists must end together: (int) against (int, int) leaves b non-zero after one step and
    // fails.
    return a == 0 && b == 0;
}

std::uint32_t void_list() {
    // Builds the one-entry list that stands for a written (void).
    std::uint32_t p = gen_para();
    ParaRec r;
    r.set_storage(kStParam);
    r.set_type(gen_typ()); // kind 0: void
    para_store(p, r);
    return p;
}

bool is_void(std::uint32_t type) {
    return type != 0 && kindOf(type) == kTyVoid;
}

// An interrupt function declared twice; 0 after a message.
int interrupt_redeclaration(std::uint32_t fa, std::uint32_t fb) {
    TypRec ta = typ_load(fa), tb = typ_load(fb);
    std::uint32_t a = ta.attr(), b = tb.attr();
    bool ia = (a & kInterruptAttrs) != 0, ib = (b & kInterruptAttrs) != 0;
    // Reached when at least one side is an interrupt function. Call attributes on a side that is
    // not one give 772.
    if (((a & kCallAttrs) != 0 && !ia) || ((b & kCallAttrs) != 0 && !ib)) {
        raise(772);
        return 0;
    }
    // Two interrupt declarations must share at least one interrupt kind.
    if (ia && ib && (a & b & kInterruptAttrs) == 0) {
        raise(774);
        return 0;
    }
    // The order matters: a plain function cannot become an interrupt function later, but a plain
    // redeclaration after an interrupt one is let through.
    if (ib && !ia) {
        raise(747);
        return 0;
    }
    // Both sides get the union of these bits: 0x1000 earlier and 0x2000 later leave 0x3000 in
    // each.
    std::uint32_t bits = (a | b) & kInterruptBits;
    ta.set_attr(a | bits);
    tb.set_attr(b | bits);
    // A vector given on one side only is copied to the other.
    if (ta.vect() == 0) ta.set_vect(tb.vect());
    if (tb.vect() == 0) tb.set_vect(ta.vect());
    // The low attribute byte is compared as it was before the merge, which touches only 0xF000.
    // The merged records are stored even when 771 is raised.
    if (!is_void(ta.ref()) || !is_void(tb.ref()) || (a & 0xFF) != (b & 0xFF)) {
        typ_store(fa, ta);
        typ_store(fb, tb);
        raise(771);
        return 0;
    }
    // An earlier declaration without a list is recorded as taking (void), since no other list is
    // accepted for an interrupt function.
    if (ta.list() == 0) ta.set_list(void_list());
    typ_store(fa, ta);
    typ_store(fb, tb);
    if (tb.list() == 0) return 1;
    ParaRec pa = para_load(ta.list()), pb = para_load(tb.list());
    bool ok = pa.storage() == pb.storage();
    if (pa.type() == 0 && pb.type() == 0) {
        ok = false;
    } else if (pa.type() == 0) {
        pa.set_type(typeCopy(pb.type()));
        para_store(ta.list(), pa);
    } else if (pb.type() == 0) {
        pb.set_type(typeCopy(pa.type()));
        para_store(tb.list(), pb);
    }
    // Each list must be a single void entry.
    if (!is_void(pa.type()) || !is_void(pb.type()) || pa.next() != 0 || pb.next() != 0) ok = false;
    if (!ok) {
        raise(770);
        return 0;
    }
    return 1;
}

std::string name_of(std::uint32_t sym) {
    char buf[kNameMax];
    read_name(sym_load(sym).name(), buf);
    return buf;
}

} // namespace

// Settles the parameters of a definition. The first chain holds what stood between the
// parentheses, the second the declarations that followed them; the first parameter alone decides
// whether the list is read as a prototype or as bare identifiers.
void chkpara(std::uint32_t params, std::uint32_t decls) {
    if (params == 0) {
        if (decls != 0) raise(706);
        return;
    }
    SymRec first = sym_load(snode_load(params).a());
    enum class Style { Prototype, Identifiers } style;
    if (named(first) && first.type() != 0) {
        style = Style::Prototype;
    } else if (named(first)) {
        style = Style::Identifiers;
    } else {
        // An unnamed first parameter is accepted only as a lone void with no declarations after
        // it.
        if (first.type() == 0 || kindOf(first.type()) != kTyVoid || next_decl(params) != 0 ||
            decls != 0)
            raise(706);
        return;
    }
    std::uint32_t count = 0;
    for (std::uint32_t n = params; n != 0; n = next_decl(n)) {
        std::uint32_t sym = snode_load(n).a();
        if (sym == 0) continue;
        SymRec s = sym_load(sym);
        // In a definition each parameter needs a name, the ellipsis excepted; in prototype style
        // it needs a type as well. The first failure ends the check.
        if ((!named(s) && kindOf(s.type()) != kTyEtc) ||
            (style == Style::Prototype && s.type() == 0)) {
            raise(706);
            return;
        }
        if (kindOf(s.type()) == kTyFunc) raise_at(748, sym);
        ++count;
    }
    if (style == Style::Prototype) {
        if (decls != 0) raise(706);
        return;
    }
    bool missing = false;
    std::uint32_t declared = 0;
    each_decl(decls, [&](std::uint32_t, std::uint32_t dsym) {
        ++declared;
        SymRec d = sym_load(dsym);
        d.set_refs(kRefRead | 0x10);
        sym_store(dsym, d);
        std::string name = name_of(dsym);
        bool found = false;
        // Names are matched by their text. The parameter symbol takes storage, a copy of the type
        // and the position from its declaration, so later messages point at the line that declared
        // it.
        for (std::uint32_t n = params; n != 0 && !found; n = next_decl(n)) {
            SnodeRec pn = snode_load(n);
            if (pn.a() == 0 || name_of(pn.a()) != name) continue;
            found = true;
            SymRec p = sym_load(pn.a());
            p.set_storage(d.storage());
            p.set_type(typeCopy(d.type()));
            p.set_file(d.file());
            p.set_line(d.line());
            sym_store(pn.a(), p);
            pn.set_file(d.file());
            pn.set_line(d.line());
            snode_store(n, pn);
        }
        if (!found) {
            raise(707, name.c_str());
            missing = true;
        }
        if (kindOf(d.type()) == kTyFunc) raise_at(748, dsym);
        if (d.init() != 0) raise_at(712, dsym);
    });
    if (decls != 0) {
        // For f(a, b) int a; one declaration stands against two names, so 706 is raised, and
        // control goes on to the loop below, which gives b its default type.
        if (declared != count || missing) raise(706);
        if (declared >= count && !missing) return;
    }
    // Names still without a type get one from newType(s_char_int), made anew for each.
    for (std::uint32_t n = params; n != 0; n = next_decl(n)) {
        std::uint32_t sym = snode_load(n).a();
        if (sym == 0) continue;
        SymRec s = sym_load(sym);
        if (s.type() != 0) continue;
        s.set_type(newType(s_char_int));
        sym_store(sym, s);
    }
}

// Returns 1 when the declarations agree or either is not a function, 0 once a message has been
// raised. Attributes are settled before the types are compared.
int chkprot(std::uint32_t earlier, std::uint32_t later) {
    SymRec se = sym_load(earlier), sl = sym_load(later);
    std::uint32_t fa = function_type(se.type()), fb = function_type(sl.type());
    if (fa == 0 || fb == 0) return 1;
    // Must come before the two loads below, which would otherwise hold lists already dropped from
    // the stored types.
    drop_untyped_list(fa);
    drop_untyped_list(fb);
    TypRec ta = typ_load(fa), tb = typ_load(fb);
    // Functions with either of these attributes cannot be declared again; the message points at
    // the later declaration.
    if ((ta.attr() & (kFnCompiler | kFnDiEi)) != 0) {
        error(713, sl.file(), static_cast<int>(sl.line()), name_of(earlier).c_str());
        return 0;
    }
    if (((ta.attr() | tb.attr()) & kInterruptAttrs) != 0) {
        if ((commdata.code_bits & kCodePascalDefault) != 0) {
            tb.set_attr(tb.attr() & ~kFnPascal);
            // Stored before the call because interrupt_redeclaration loads its own copies.
            typ_store(fb, tb);
        }
        if (interrupt_redeclaration(fa, fb) == 0) return 0;
        // The call may have stored merged bits, vectors and lists. Without reloading, the store of
        // fb further down would undo them.
        ta = typ_load(fa);
        tb = typ_load(fb);
    }
    // These marks pass from the earlier declaration to the later one, so the later one may omit
    // them; the table number goes along with its mark.
    tb.set_attr(tb.attr() | (ta.attr() & (kFnTask | kFnExtTable)));
    if ((ta.attr() & kFnExtTable) != 0) tb.set_extno(ta.extno());
    typ_store(fb, tb);
    const std::uint32_t mask = (commdata.fin_kind & 1) != 0 ? kMatchedAttrsFin : kMatchedAttrs;
    // Bank numbers are compared only when both sides are banked and the .fin file does not place
    // the banks.
    bool banks_differ = (ta.attr() & tb.attr() & kFnBanked) != 0 && ta.bank() != tb.bank() &&
                        (commdata.fin_kind & 1) == 0;
    if ((ta.attr() & mask) != (tb.attr() & mask) || banks_differ) {
        raise(747);
        return 0;
    }
    Lists lists;
    // The outer levels are compared strictly, array and pointer being distinct, while parameters
    // are compared loosely. same_structure must run first, as it fills the lists.
    if (!same_structure(se.type(), sl.type(), false, lists) ||
        (lists.seen && !same_params(earlier, lists.a, lists.b, sl.type()))) {
        raise(747);
        return 0;
    }
    return 1;
}

// Applies the interrupt rules to a single declaration: void return type and, where a list is
// given, only (void).
void chkExpPara(std::uint32_t attributes, std::uint32_t sym) {
    if ((attributes & kInterruptAttrs) == 0 || sym == 0) return;
    std::uint32_t ftype = sym_load(sym).type();
    if (kindOf(ftype) != kTyFunc) return;
    TypRec t = typ_load(ftype);
    // A declarator's function type gets its return type after this check.
    if (t.ref() != 0 && !is_void(t.ref())) raise(771);
    if (t.list() == 0) return;
    ParaRec p = para_load(t.list());
    if (!is_void(p.type()) || p.next() != 0) raise(770);
}

// Compares two symbols quietly, returning 1 or 0 for the caller to act on. Storage classes must
// match, and an unknown array size is filled in from the other side as in same_structure.
int chktyps(std::uint32_t first, std::uint32_t second) {
    SymRec a = sym_load(first), b = sym_load(second);
    if (a.cls() != b.cls()) return 0;
    std::uint32_t ta = a.type(), tb = b.type();
    while (ta != 0 && tb != 0) {
        TypRec ra = typ_load(ta), rb = typ_load(tb);
        if (ra.kind() != rb.kind()) return 0;
        std::uint32_t k = ra.kind_code();
        if (k == kTyStruct || k == kTyUnion) return ra.list() == rb.list();
        // Kinds numbered below kTyArray have no further level to compare.
        if (k < kTyArray) return 1;
        if (k == kTyArray) {
            if (ra.size() != rb.size()) {
                if (ra.size() == kArrayNoSize) {
                    ra.set_size(rb.size());
                    typ_store(ta, ra);
                } else if (rb.size() == kArrayNoSize) {
                    rb.set_size(ra.size());
                    typ_store(tb, rb);
                } else {
                    return 0;
                }
            }
            ta = ra.list();
            tb = rb.list();
        } else {
            // Other kinds from kTyArray upwards continue through ref, so for functions the return
            // type counts but the parameter lists do not.
            ta = ra.ref();
            tb = rb.ref();
        }
    }
    // One of the two is 0 here, so equality means both types ended at the same level.
    return ta == tb ? 1 : 0;
}

void argument_text(std::uint32_t arg, char (&buf)[32]) {
    // The blank stays for a missing argument and for node kinds without a case below, so the
    // message has some text to insert.
    std::strcpy(buf, " ");
    if (arg == 0) return;
    EnodeRec n = enode_load(arg);
    switch (n.op()) {
    case kOpIdent: {
        char name[kNameMax];
        read_name(sym_load(n.value()).name(), name);
        std::snprintf(buf, sizeof buf, "%.31s", name);
        break;
    }
    case kOpInt:
    case kOpChar:
        // The same word 0xFFFFFFFF reads as 4294967295 for an unsigned type and as -1 otherwise.
        if (kindUnsigned(kindOf(n.type())))
            std::snprintf(buf, sizeof buf, "%u", n.value());
        else
            std::snprintf(buf, sizeof buf, "%d", static_cast<std::int32_t>(n.value()));
        break;
    case kOpFloat: {
        fp::FpDouble d = load_double(n.value());
        char digits[32];
        int decpt = 0, sign = 0;
        fp::fpecvt(&d, 7, &decpt, &sign, digits);
        std::string text = sign ? "-" : "";
        std::string ds = digits;
        // decpt is the place of the decimal point within the digits: 1234567 with 3 gives
        // 123.4567, and with -2 gives 0.001234567, which the final eight-character limit cuts to
        // 0.001234.
        if (decpt <= 0)
            text += "0." + std::string(static_cast<std::size_t>(-decpt), '0') + ds;
        else if (static_cast<std::size_t>(decpt) >= ds.size())
            text += ds + std::string(static_cast<std::size_t>(decpt) - ds.size(), '0') + ".";
        else
            text += ds.substr(0, static_cast<std::size_t>(decpt)) + "." +
                    ds.substr(static_cast<std::size_t>(decpt));
        std::snprintf(buf, sizeof buf, "%.8s", text.c_str());
        break;
    }
    default:
        break;
    }
}

// Checks a call's arguments against the parameter list, walking both in step. Each argument node
// holds its expression in left and the following argument in right.
void chkparanum(std::uint32_t params, std::uint32_t args, const char* name,
                std::uint32_t attributes) {
    const char* shown = name != nullptr && name[0] != '\0' ? name : " ";
    // Without a prototype there is nothing to count the arguments against.
    if (params == 0) return;
    ParaRec first = para_load(params);
    if (first.type() != 0 && kindOf(first.type()) == kTyVoid) {
        if (args != 0) raise(508);
        return;
    }
    auto show_arg = [](int number, std::uint32_t arg) {
        char text[32];
        argument_text(arg, text);
        raise(number, text);
    };
    std::uint32_t p = params, a = args;
    bool ellipsis = false;
    while (p != 0 && a != 0) {
        ParaRec pr = para_load(p);
        EnodeRec ar = enode_load(a);
        std::uint32_t pt = pr.type();
        // From the ellipsis on, arguments are neither typed nor counted.
        if (pt != 0 && kindOf(pt) == kTyEtc) {
            ellipsis = true;
            break;
        }
        std::uint32_t arg = ar.left();
        // An untyped parameter or an argument already in error is not judged but still takes its
        // place in the count.
        if (pt != 0 && arg != 0 && enode_load(arg).op() != kOpError) {
            std::uint32_t at = enode_load(arg).type();
            std::uint32_t pk = kindOf(pt), ak = kindOf(at);
            // Arithmetic kinds convert into each other, so only signedness is looked at.
            if (kindArithmetic(pk) && kindArithmetic(ak)) {
                signCheck(pt, arg);
            } else if (pk == kTyStruct || pk == kTyUnion) {
                if (!isMatch(pt, at)) {
                    if (ak == kTyInter)
                        show_arg(547, arg);
                    else
                        raise(511, shown);
                }
            } else if (pk == kTyPointer && ak == kTyPointer) {
                // The check receives the argument itself rather than just its type.
                if (!isMatchValue(pt, arg)) raise(510, shown);
            } else if (pk == kTyPointer) {
                // A pointer parameter also takes a null constant or an array. Otherwise kTyInter
                // on the argument's side selects 547 and on the parameter's side 548, both showing
                // the argument; other mismatches give 511 with the function's name.
                if (!isNull(arg) && ak != kTyArray) {
                    if (ak == kTyInter)
                        show_arg(547, arg);
                    else
                        raise(511, shown);
                }
            } else if (ak == kTyPointer) {
                if (pk != kTyArray) {
                    if (pk == kTyInter)
                        show_arg(548, arg);
                    else
                        raise(511, shown);
                }
            } else if (!isMatch(pt, at)) {
                if (pk == kTyInter)
                    show_arg(548, arg);
                else if (ak == kTyInter)
                    show_arg(547, arg);
                else
                    raise(511, shown);
            }
        }
        p = pr.next();
        a = ar.right();
    }
    // The arguments may run out just before the ellipsis: for (char *, ...) called with one
    // argument p rests on the ellipsis, and without this test 509 would be raised.
    if (!ellipsis && p != 0) {
        ParaRec pr = para_load(p);
        ellipsis = pr.type() != 0 && kindOf(pr.type()) == kTyEtc;
    }
    if (!ellipsis) {
        // Leftover arguments give 508; leftover parameters give 509, or 546 with the name for a
        // compiler function.
        if (a != 0) {
            raise(508);
        } else if (p != 0) {
            if ((attributes & kFnCompiler) != 0)
                raise(546, shown);
            else
                raise(509);
        }
    }
    // Raised at the call, whatever the number of arguments, when such a function has an ellipsis.
    if (ellipsis && (attributes & (kFnNoauto | kFnNorec)) != 0) raise(544);
}

void chkVoid(std::uint32_t args, const char* name) {
    (void)name;
    for (std::uint32_t a = args; a != 0;) {
        EnodeRec ar = enode_load(a);
        if (ar.left() != 0) {
            EnodeRec e = enode_load(ar.left());
            // Raised once for each void argument; erroneous and untyped expressions are passed
            // over.
            if (e.op() != kOpError && e.type() != 0 && kindOf(e.type()) == kTyVoid) raise(541);
        }
        a = ar.right();
    }
}

} // namespace q3v::front
