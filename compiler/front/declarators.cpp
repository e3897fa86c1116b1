// Declarators: the symbol a declarator names and the chain of pointer, array and function
// types it builds from the name outward; parameters of prototypes and identifier lists; the
// abstract declarators of type names; array sizes.
#include "compiler/core/fin_file.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/declarations.h"
#include "compiler/front/fold.h"
#include "compiler/front/front_state.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"

#include <vector>

namespace q3v::front {
namespace {

using namespace core;

std::vector<DeclWords> g_dws;
std::vector<std::uint32_t> g_free_dws;

constexpr int kMaxPointers = 12;
constexpr int kMaxDimensions = 12;

bool derived(std::uint32_t kind) {
    return kind == kTyArray || kind == kTyPointer || kind == kTyFunc;
}

std::uint32_t link_of(const TypRec& t) {
    return t.kind_code() == kTyArray ? t.list() : t.ref();
}

// Appends a type to the symbol's own chain (or makes it the chain).
void append_to_symbol(std::uint32_t sym, std::uint32_t type) {
    SymRec s = sym_load(sym);
    s.set_type(s.type() == 0 ? type : typ_lnk(s.type(), type));
    sym_store(sym, s);
}

std::uint32_t new_param(std::uint32_t name, std::uint32_t file, std::uint32_t line) {
    std::uint32_t sym = gen_sym();
    SymRec s;
    s.set_name(name);
    s.set_cls(kClsObject);
    s.set_storage(kStParam);
    s.set_level(1);
    s.set_refs(kRefAssigned);
    s.set_file(file);
    s.set_line(line);
    sym_store(sym, s);
    return sym;
}

// The storage word of a parameter from its specifiers: the class replaced by "parameter".
std::uint32_t param_storage(const ClassType& r) {
    if (r.storage == -1) return kStParam;
    return (static_cast<std::uint32_t>(r.storage) & ~kStorageClassMask) | kStParam;
}

void param_class_check(const ClassType& r) {
    if (r.storage == -1) return;
    std::uint32_t c = static_cast<std::uint32_t>(r.storage) & kStorageClassMask;
    if (c == kStStatic || c == kStExtern || c == kStAuto) decl_error(710);
}

// A function parameter is a pointer to the function.
void function_to_pointer(std::uint32_t sym) {
    SymRec s = sym_load(sym);
    if (s.type() == 0 || typ_load(s.type()).kind_code() != kTyFunc) return;
    std::uint32_t p = newType(kTyPointer);
    TypRec t = typ_load(p);
    t.set_ref(s.type());
    typ_store(p, t);
    s.set_type(p);
    sym_store(sym, s);
}

// The parameter part common to the three forms.
std::uint32_t finish_param(std::uint32_t sym, std::uint32_t spec) {
    const ClassType& r = class_type_rec(spec);
    SymRec s = sym_load(sym);
    s.set_cls(kClsObject);
    s.set_storage(param_storage(r));
    s.set_level(1);
    s.set_refs(s.refs() | kRefAssigned);
    sym_store(sym, s);
    append_to_symbol(sym, r.type);
    function_to_pointer(sym);
    tagCheck(sym_load(sym).type());
    return sym;
}

std::uint32_t new_array(std::uint32_t size, std::uint32_t sym) {
    std::uint32_t a = newType(kTyArray);
    arraySize(a, size, sym);
    return a;
}

// The function type of a declarator or an abstract declarator with its parameters.
std::uint32_t new_function(std::uint32_t params, std::uint32_t attr, std::uint32_t* decls) {
    std::uint32_t f = newType(kTyFunc);
    TypRec t = typ_load(f);
    if (params != 0) {
        std::uint32_t d = dcl_make(params);
        if (decls != nullptr) *decls = d;
        t.set_list(typ_lst(d, attr));
    }
    t.set_attr(attr);
    typ_store(f, t);
    return f;
}

bool pascal_default_applies(std::uint32_t attr) {
    return (commdata.code_bits & 0x2) != 0 && (attr & kFnNoPascalDefault) == 0;
}

// The bank word of a function the function-information file describes.
void fin_bank(std::uint32_t sym, TypRec& f) {
    if ((commdata.fin_kind & 1) == 0 || vmfunc < 0) return;
    SymRec s = sym_load(sym);
    if (s.type() != 0 || (f.attr() & (kFnBanked | kFnNonBanked))) return;
    // A declaration asks without request bits: it does not mark the function as defined.
    std::uint32_t answer = get_func_attr_by_vmsym(s.name(), 0);
    f.set_bank(answer & 0x1F);
    if (answer == kFinNoFunc) f.set_bank(0);
    if ((answer & 0x80000000) == 0)
        f.set_attr(f.attr() | ((answer & 0x60) == 0x40 ? kFnBanked : kFnNonBanked));
}

} // namespace

std::uint32_t gen_dw() {
    if (!g_free_dws.empty()) {
        std::uint32_t h = g_free_dws.back();
        g_free_dws.pop_back();
        g_dws[h - 1] = DeclWords{};
        return h;
    }
    g_dws.emplace_back();
    return static_cast<std::uint32_t>(g_dws.size());
}

DeclWords& dw_rec(std::uint32_t dw) {
    return g_dws.at(dw - 1);
}

std::uint32_t dw_params(std::uint32_t dw) {
    return dw == 0 || dw > g_dws.size() ? 0 : g_dws[dw - 1].params;
}

std::uint32_t dw_symbol(std::uint32_t dw) {
    return dw == 0 || dw > g_dws.size() ? 0 : g_dws[dw - 1].symbol;
}

void free_dw(std::uint32_t dw) {
    if (dw == 0 || dw > g_dws.size()) return;
    g_free_dws.push_back(dw);
}

std::uint32_t lastDerived(std::uint32_t type) {
    std::uint32_t at = type;
    while (at != 0) {
        TypRec t = typ_load(at);
        if (!derived(t.kind_code())) return at;
        std::uint32_t next = link_of(t);
        if (next == 0) return at;
        at = next;
    }
    return at;
}

void arraySize(std::uint32_t array, std::uint32_t size, std::uint32_t sym) {
    TypRec a = typ_load(array);
    if (size == 0) {
        a.set_size(kArrayNoSize);
        typ_store(array, a);
        return;
    }
    constExpCalc(size);
    EnodeRec n = enode_load(size);
    while (n.op() == kOpCast && n.right() != 0)
        n = enode_load(n.right());
    std::uint32_t count = 0;
    // 740 and 744 name the array, a blank in a type name.
    char name[kNameMax] = " ";
    if (sym != 0) read_name(sym_load(sym).name(), name);
    if (n.op() != kOpInt) {
        decl_error(n.op() == kOpFloat || n.op() == kOpString ? 539 : 739);
    } else if (static_cast<std::int32_t>(n.value()) < 0) {
        decl_error(740, name);
    } else if (n.value() == 0) {
        decl_error(744, name);
    } else {
        count = n.value();
    }
    a.set_size(count);
    typ_store(array, a);
}

std::uint32_t act22(const char* name, std::uint32_t level, Pos pos) {
    std::uint32_t dw = gen_dw();
    dw_rec(dw).symbol = new_object(name, level, pos->w, pos->v);
    return dw;
}

std::uint32_t act21(std::uint32_t ptr, std::uint32_t dw) {
    std::uint32_t sym = dw_symbol(dw);
    if (sym != 0 && ptr != 0) append_to_symbol(sym, ptr);
    return dw;
}

std::uint32_t act23(std::uint32_t ptr, std::uint32_t dw) {
    return act21(ptr, dw);
}

std::uint32_t act24(std::uint32_t dw, std::uint32_t size) {
    std::uint32_t sym = dw_symbol(dw);
    if (sym == 0) return dw;
    std::uint32_t a = new_array(size, sym);
    std::uint32_t noted = lastDerived(sym_load(sym).type());
    append_to_symbol(sym, a);
    if (noted != 0) {
        TypRec n = typ_load(noted);
        if (n.kind_code() == kTyFunc && n.ref() == a) decl_error(704);
    }
    int dims = 0;
    for (std::uint32_t at = sym_load(sym).type(); at != 0;) {
        TypRec t = typ_load(at);
        if (t.kind_code() != kTyArray) break;
        ++dims;
        at = t.list();
    }
    if (dims >= kMaxDimensions) decl_error(742);
    return dw;
}

std::uint32_t act25(std::uint32_t dw, std::uint32_t params, std::uint32_t fq) {
    std::uint32_t sym = dw_symbol(dw);
    if (sym == 0) return dw;
    std::uint32_t q = fq;
    std::uint32_t bank = 0;
    if (!commdata.old_bank_spec) {
        for (std::uint32_t bit : {kFnBanked, kFnNonBanked})
            if (q & bit) {
                decl_error(342, qualifier_name(bit));
                std::uint32_t drop = bit == kFnBanked ? bit | kFnBankNumber : bit;
                q &= ~drop;
                fqwork &= ~drop;
            }
    } else if (q & kFnBanked) {
        bank = q & kFnBankNumber;
        q &= ~kFnBankNumber;
        fqwork &= ~kFnBankNumber;
    }
    if (commdata.mem_model == kModelStatic) {
        std::uint32_t dropped = kFnNoauto | kFnNorec | kFnRtosInterrupt | kFnPascal;
        if (commdata.old_bank_spec) dropped |= kFnBanked | kFnBankNumber;
        static_model_qualifiers(q);
        q &= ~dropped;
        fqwork &= ~dropped;
        if (commdata.old_bank_spec) bank = 0;
    }
    std::uint32_t decls = 0;
    std::uint32_t f = new_function(params, q, &decls);
    TypRec ft = typ_load(f);
    if (commdata.old_bank_spec && (ft.attr() & kFnBanked)) ft.set_bank(bank);
    fin_bank(sym, ft);
    if (params == 0 && pascal_default_applies(ft.attr())) ft.set_attr(ft.attr() | kFnPascal);
    typ_store(f, ft);
    if (params != 0 && sym_load(sym).type() == 0) dw_rec(dw).params = decls;

    std::uint32_t noted = lastDerived(sym_load(sym).type());
    append_to_symbol(sym, f);
    SymRec s = sym_load(sym);
    std::uint32_t top = typ_load(s.type()).kind_code();
    if (top != kTyPointer && top != kTyArray) s.set_cls(kClsFunction);
    if (s.cls() == kClsObject && s.level() != 0) {
        ft = typ_load(f);
        std::uint32_t attr = ft.attr() & ~q;
        if (pascal_default_applies(attr)) attr |= kFnPascal;
        ft.set_attr(attr);
        typ_store(f, ft);
    }
    s.set_refs(kRefOldParam);
    sym_store(sym, s);
    if (noted != 0) {
        TypRec n = typ_load(noted);
        if (n.kind_code() == kTyFunc && n.ref() == f) {
            decl_error(704);
            return dw;
        }
        if (n.kind_code() == kTyArray && n.list() == f) {
            error(743, s.file(), static_cast<int>(s.line()));
            return dw;
        }
    }
    std::uint32_t attr = typ_load(f).attr();
    char name[kNameMax];
    read_name(s.name(), name);
    if (!((attr & kFnInterruptMask) && isdefined(name, kSpaceOrdinary) != 0)) chkExpPara(attr, sym);
    return dw;
}

std::uint32_t act29(std::uint32_t quals, std::uint32_t ptr) {
    std::uint32_t p = newType(kTyPointer);
    if (quals != 0) {
        TypRec t = typ_load(p);
        t.set_kind(t.kind() | (typ_load(class_type_type(quals)).kind() & (kTqConst | kTqVolatile)));
        typ_store(p, t);
    }
    if (ptr == 0) return p;
    std::uint32_t at = ptr;
    int count = 1;
    for (;;) {
        TypRec t = typ_load(at);
        if (t.kind_code() != kTyPointer || t.ref() == 0) break;
        at = t.ref();
        ++count;
    }
    if (count >= kMaxPointers) decl_error(738);
    TypRec last = typ_load(at);
    if (last.kind_code() != kTyPointer) {
        internal_check("action1", __LINE__, "");
        return ptr;
    }
    last.set_ref(p);
    typ_store(at, last);
    return ptr;
}

std::uint32_t act30(std::uint32_t list, Pos pos) {
    if (commdata.mem_model == kModelStatic) {
        decl_error(781);
        return list;
    }
    std::uint32_t etc = new_param(0, pos->w, pos->v);
    SymRec s = sym_load(etc);
    s.set_refs(0);
    s.set_type(newType(kTyEtc));
    sym_store(etc, s);
    return sym_lnk(list, etc);
}

std::uint32_t act31(std::uint32_t spec) {
    const ClassType& r = class_type_rec(spec);
    param_class_check(r);
    std::uint32_t sym = new_param(0, yyfilename, yylineno);
    SymRec s = sym_load(sym);
    s.set_storage(param_storage(r));
    s.set_type(r.type);
    sym_store(sym, s);
    if (typ_load(r.type).kind_code() == kTyBit) decl_error(706);
    if ((s.storage() & kStSreg) && commdata.mem_model != kModelStatic) decl_error(706);
    function_to_pointer(sym);
    tagCheck(sym_load(sym).type());
    return sym;
}

std::uint32_t act32(std::uint32_t spec, std::uint32_t dw) {
    param_class_check(class_type_rec(spec));
    std::uint32_t sym = dw_symbol(dw);
    if (sym == 0) return 0;
    return finish_param(sym, spec);
}

std::uint32_t act33(std::uint32_t spec, std::uint32_t abs) {
    param_class_check(class_type_rec(spec));
    std::uint32_t sym = new_param(0, yyfilename, yylineno);
    SymRec s = sym_load(sym);
    s.set_type(abs);
    sym_store(sym, s);
    return finish_param(sym, spec);
}

std::uint32_t act34(std::uint32_t ptr, std::uint32_t chain) {
    return chain == 0 ? ptr : typ_lnk(chain, ptr);
}

std::uint32_t act35(std::uint32_t size) {
    return new_array(size, 0);
}

std::uint32_t act36(std::uint32_t chain, std::uint32_t size) {
    std::uint32_t a = new_array(size, 0);
    return chain == 0 ? a : typ_lnk(chain, a);
}

std::uint32_t act40(std::uint32_t chain, std::uint32_t params) {
    std::uint32_t f = new_function(params, 0, nullptr);
    return chain == 0 ? f : typ_lnk(chain, f);
}

std::uint32_t act41(const char* name, Pos pos) {
    std::uint32_t tdef = isdefined(name, kSpaceOrdinary);
    if (tdef != 0 && sym_load(tdef).cls() == kClsTypedef) {
        std::uint32_t sym = new_param(0, pos->w, pos->v);
        SymRec s = sym_load(sym);
        s.set_type(sym_load(tdef).type());
        sym_store(sym, s);
        return sym;
    }
    return new_param(vmstrdup(name), pos->w, pos->v);
}

void declarators_reset() {
    g_dws.clear();
    g_free_dws.clear();
}

} // namespace q3v::front
