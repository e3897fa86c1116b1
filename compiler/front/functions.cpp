/*
 * Builds the function node of a definition in two steps. act1 joins the declarator with its return
 * type, checks attributes, storage and parameters, and has fn_make enter or merge the symbol; act3
 * adds the body, the frame size and, in the static model, the register choice. In between, act1
 * leaves funcparamtop, funcTypeIsVoid and inFuncDef in globals, so act3 has to run before the next
 * function starts. Symbols, types and nodes are records addressed by position: a loaded record is
 * a copy, and a change counts only once it is stored.
 */
#include "compiler/front/functions.h"

#include "compiler/core/fin_file.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/declarations.h"
#include "compiler/front/frame.h"
#include "compiler/front/front_state.h"
#include "compiler/front/lexer.h"
#include "compiler/front/parser.h"
#include "compiler/front/prototypes.h"
#include "compiler/front/records.h"
#include "compiler/front/samain.h"
#include "compiler/front/statements.h"
#include "compiler/front/symtab.h"
#include "compiler/front/target_decls.h"
#include "compiler/front/types.h"
#include "compiler/front/xref.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace q3v::front {

using namespace core;

namespace {

constexpr std::uint32_t kInterruptAttrs = kFnInterruptBrk | kFnInterrupt | kFnRtosInterrupt;
constexpr std::uint32_t kNoBank = 17;
// Stands for missing specifiers. Every bit is set, so act1 has to compare with it before it tests
// single flags.
constexpr std::uint32_t kNoSpec = 0xFFFFFFFF;
constexpr std::uint8_t kPromoStructReturn = 0x2;    // static model: struct and union returns
constexpr std::uint32_t kCodeSregFill = 0x41000000; // both bits: sreg variables fill registers

bool g_rtos_declared = false, g_flash_declared = false;

// Attributes that need the common area, refused on a banked function with their texts.
struct BankRefusal {
    std::uint32_t bit;
    const char* text;
    // Always applies whenever bank_placement reaches the table, Declared only if an earlier
    // declaration was found, and ExternOrFlag if the function is not static or
    // commdata.banked_static is set.
    enum Rule { Always, Declared, ExternOrFlag } rule;
};
constexpr BankRefusal kBankRefusals[] = {
    {kFnCallt, "callt/__callt", BankRefusal::Always},
    {kFnCallf, "callf/__callf", BankRefusal::Always},
    {kFnMxcall, "__mxcall", BankRefusal::Always},
    {kFnFlash, "__flash", BankRefusal::Always},
    {kFnFlashf, "__flashf", BankRefusal::Always},
    {kFnInterrupt, "__interrupt", BankRefusal::Always},
    {kFnInterruptBrk, "__interrupt_brk", BankRefusal::Always},
    {kFnRtosInterrupt, "__rtos_interrupt", BankRefusal::Always},
    {kFnTask, "#pragma rtos_task", BankRefusal::Declared},
    {kFnNoauto, "noauto", BankRefusal::ExternOrFlag},
    {kFnNorec, "norec/__leaf", BankRefusal::ExternOrFlag},
    {kFnPascal, "__pascal", BankRefusal::ExternOrFlag},
};

void raise(int number, MsgArg arg = {}) {
    error(number, yyfilename, static_cast<int>(yylineno), arg);
}

std::string name_of(std::uint32_t sym) {
    char buf[kNameMax];
    read_name(sym_load(sym).name(), buf);
    return buf;
}

// Appends a type at the end of a chain of derived types.
void append_type(std::uint32_t chain, std::uint32_t type) {
    std::uint32_t at = chain;
    while (true) {
        TypRec t = typ_load(at);
        std::uint32_t k = t.kind_code();
        // An array links to its element type through list, a pointer or function through ref. For
        // "int *f()" the chain is function, pointer, and int goes into the pointer's empty ref.
        std::uint32_t next = k == kTyArray                       ? t.list()
                             : (k == kTyPointer || k == kTyFunc) ? t.ref()
                                                                 : 0;
        if (k != kTyArray && k != kTyPointer && k != kTyFunc) return; // not derived: complete
        if (next == 0) {
            if (k == kTyArray)
                t.set_list(type);
            else
                t.set_ref(type);
            typ_store(at, t);
            return;
        }
        at = next;
    }
}

std::uint32_t storage_class(const SymRec& s) {
    return s.storage() & kStorageClassMask;
}

void declare_reference(std::uint32_t sym, std::uint32_t file, std::uint32_t line) {
    putXref(kXrefSymbol, sym, file, line);
}

// The support functions that some function kinds call, once per unit.
void declare_support(std::uint32_t qualifiers) {
    if ((qualifiers & kFnRtosInterrupt) != 0 && !g_rtos_declared) {
        g_rtos_declared = true;
        declare_group("RTOS_INTERRUPT");
    }
    if ((qualifiers & kFnFlashf) != 0 && !g_flash_declared) {
        g_flash_declared = true;
        declare_group("HROMCALL");
    }
}

void finish(std::uint32_t node, std::uint32_t params) {
    // The record is read again here, so field a keeps the symbol that fn_make stored; c stays 0
    // until act3 puts the body there.
    SnodeRec n = snode_load(node);
    n.set_b(params);
    n.set_c(0);
    snode_store(node, n);
}

// ---- Register-variable selection ----

struct Candidate {
    std::uint32_t sym = 0, uses = 0, size = 0;
    bool ptr = false;
};

// Ranks by use count; with equal counts a pointer beats a non-pointer. An empty entry has 0 uses
// and no pointer mark, so an unused non-pointer never gets into a table.
bool better(const Candidate& c, const Candidate& than) {
    return c.uses > than.uses || (c.uses == than.uses && c.ptr && !than.ptr);
}

// Keeps the table sorted best first: the newcomer replaces the last entry and is swapped upwards.
// Equal candidates do not swap, so the one declared earlier stays ahead, and a tie with the last
// entry of a full table is turned away.
template <std::size_t N> void offer(std::array<Candidate, N>& table, const Candidate& c) {
    if (!better(c, table[N - 1])) return;
    table[N - 1] = c;
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < N; ++i)
            if (better(table[i + 1], table[i])) {
                std::swap(table[i], table[i + 1]);
                swapped = true;
            }
    }
}

// Goes from best to worst and clears what no longer fits, but still tries the smaller ones behind
// it: with limit 2 and sizes 1, 2, 1 the first and third stay, the second goes, and the result is
// 2.
template <std::size_t N> std::uint32_t fit(std::array<Candidate, N>& table, std::uint32_t limit) {
    std::uint32_t total = 0;
    for (auto& e : table) {
        if (e.sym == 0 || total + e.size > limit)
            e = {};
        else
            total += e.size;
    }
    return total;
}

template <std::size_t N> bool kept(const std::array<Candidate, N>& table, std::uint32_t sym) {
    return std::any_of(table.begin(), table.end(),
                       [&](const Candidate& e) { return e.sym == sym; });
}

// The parameters, then the locals, of the function: every declared symbol in order.
template <class F> void each_variable(std::uint32_t params, std::uint32_t locals, F f) {
    for (std::uint32_t chain : {params, locals})
        for (std::uint32_t n = chain; n != 0;) {
            SnodeRec r = snode_load(n);
            if (r.kind() == kSnDecl && r.a() != 0) f(r.a());
            n = r.next();
        }
}

Candidate candidate(std::uint32_t sym) {
    SymRec s = sym_load(sym);
    // An array parameter is really a pointer, so it is ranked as one and counts 2 bytes instead of
    // the array's size.
    bool array_param = storage_class(s) == kStParam && kindOf(s.type()) == kTyArray;
    return {sym, s.uses(), array_param ? 2u : typsize(s.type()),
            array_param || kindOf(s.type()) == kTyPointer};
}

void set_storage(std::uint32_t sym, std::uint32_t storage) {
    SymRec s = sym_load(sym);
    s.set_storage(storage);
    sym_store(sym, s);
}

// The declarations of a function body's outermost block.
std::uint32_t outer_declarations(std::uint32_t body) {
    if (body == 0) return 0;
    SnodeRec b = snode_load(body);
    // A body of another kind has no declaration chain; the 0 makes each_variable visit no locals.
    return b.kind() == kSnCompound ? b.a() : 0;
}

} // namespace

// Shares out 2 bytes of register space in two rounds. Variables marked kStRegister compete first;
// if bytes are left and both kCodeSregFill bits are set, sreg variables compete for the rest.
void select_registers(std::uint32_t params, std::uint32_t locals) {
    std::array<Candidate, 24> regbuf{};
    each_variable(params, locals, [&](std::uint32_t sym) {
        if ((sym_load(sym).storage() & kStRegister) != 0) offer(regbuf, candidate(sym));
    });
    std::uint32_t used = fit(regbuf, 2);
    // fit has cleared the entries without room, so a symbol missing from regbuf, whether outranked
    // or too large, loses its register mark and becomes an ordinary variable.
    each_variable(params, locals, [&](std::uint32_t sym) {
        SymRec s = sym_load(sym);
        if ((s.storage() & kStRegister) != 0 && !kept(regbuf, sym))
            set_storage(sym, s.storage() & ~kStRegister);
    });
    if (used >= 2 || (commdata.code_bits & kCodeSregFill) != kCodeSregFill) return;
    std::array<Candidate, 2> sregs{};
    each_variable(params, locals, [&](std::uint32_t sym) {
        SymRec s = sym_load(sym);
        std::uint32_t sc = storage_class(s);
        // A variable whose address is taken or whose bits are accessed has to stay in memory, so
        // only autos and parameters with neither may compete.
        if ((s.storage() & kStSreg) != 0 && (sc == kStAuto || sc == kStParam) && s.addrof() == 0 &&
            s.bitref() == 0)
            offer(sregs, candidate(sym));
    });
    // With used at 1 a single byte is left, so a 2-byte variable is dropped here even if it ranks
    // first.
    fit(sregs, 2 - used);
    for (const auto& e : sregs)
        if (e.sym != 0) set_storage(e.sym, (sym_load(e.sym).storage() & ~kStSreg) | kStRegister);
}

// Writes the bank and exactly one of kFnBanked and kFnNonBanked into the function's type. An entry
// found for the name decides; without one the unit's own bank does. Nothing happens when bit 0 of
// fin_kind is clear or there is no type.
void bank_placement(std::uint32_t sym, std::uint32_t type, bool declared, bool is_static) {
    if ((commdata.fin_kind & 1) == 0 || type == 0) return;
    SymRec s = sym_load(sym);
    std::uint32_t word = get_func_attr_by_vmsym(s.name(), is_static ? 0x20000080 : 0x20000100);
    TypRec t = typ_load(type);
    std::uint32_t attr = t.attr() & ~(kFnBanked | kFnNonBanked);
    const bool listed = (word & kFinNoFunc) == 0;
    const bool file_banked = commdata.unit_bank != kNoBank;
    bool banked;
    if (listed) {
        t.set_bank(word & 0x1F);
        banked = (word & kFinBankingBits) == kFinBanked;
    } else {
        banked = file_banked;
        t.set_bank(file_banked ? commdata.unit_bank : kNoBank);
    }
    attr |= banked ? kFnBanked : kFnNonBanked;
    t.set_attr(attr);
    typ_store(type, t);
    // In a banked unit the refusals apply even to a function listed as not banked; with unit_bank
    // at 17 only a function listed as banked goes on.
    if (!file_banked && !(listed && banked)) return;
    const bool strict = commdata.banked_static != 0 || !is_static;
    // Each refused attribute gets its own message 341, so a function with two of them reports
    // twice, in table order.
    for (const auto& r : kBankRefusals) {
        if ((attr & r.bit) == 0) continue;
        if (r.rule == BankRefusal::Declared && !declared) continue;
        if (r.rule == BankRefusal::ExternOrFlag && !strict) continue;
        raise(341, r.text);
    }
}

// Turns a chain of symbols into a chain of declaration nodes in the same order and returns its
// head, or 0 for an empty chain.
std::uint32_t dcl_make(std::uint32_t first) {
    std::uint32_t head = 0, tail = 0;
    for (std::uint32_t sym = first; sym != 0;) {
        SymRec s = sym_load(sym);
        // The link is saved and then cleared, because the symbol table uses the same field for its
        // hash chain.
        std::uint32_t next = s.next();
        s.set_next(0);
        sym_store(sym, s);
        std::uint32_t node = decl_node(sym);
        isvoid(sym);
        chkclass(sym);
        if (tail != 0) {
            SnodeRec t = snode_load(tail);
            t.set_next(node);
            snode_store(tail, t);
        } else {
            head = node;
        }
        tail = node;
        sym = next;
    }
    return head;
}

// Creates the function node and enters the symbol: an earlier function of that name takes over the
// definition, while a placeholder is replaced by the new symbol. Errors found once the node exists
// still return it, so act3 can attach the body; only a null symbol or one that chkclass refuses
// gives 0.
std::uint32_t fn_make(std::uint32_t sym, std::uint32_t params, std::uint32_t) {
    if (sym == 0 || chkclass(sym) == 0) return 0;
    std::uint32_t node = gen_snode();
    SnodeRec n = snode_load(node);
    n.set_kind(kSnFunction);
    n.set_a(sym);
    snode_store(node, n);
    SymRec s = sym_load(sym);
    const std::string name = name_of(sym);
    const bool is_static = storage_class(s) == kStStatic;
    std::uint32_t earlier = isdefined(name.c_str(), kSpaceOrdinary);
    if (earlier != 0 && earlier != sym) {
        SymRec e = sym_load(earlier);
        std::uint32_t es = e.storage();
        if (e.cls() == kClsFunction && (es == kStStatic || es == kStExtern)) {
            TypRec et = typ_load(e.type()), nt = typ_load(s.type());
            // Message 789 does not stop the merge, unlike the three checks after it.
            if ((et.attr() & (kFnExtTable | kFnExtPlaceholder)) != 0 && commdata.flash_table != 1)
                raise(789, name.c_str());
            // An earlier type already marked kFnDefined means a second body, unless kFnDiEi is set
            // on it.
            if ((et.attr() & kFnDefined) != 0 && (et.attr() & kFnDiEi) == 0) {
                raise(713, name.c_str());
                finish(node, params);
                return node;
            }
            // A static definition clashes with an earlier extern declaration, except when that one
            // carries an interrupt attribute.
            if (is_static && es != kStStatic && (et.attr() & kInterruptAttrs) == 0) {
                raise(713, name.c_str());
                finish(node, params);
                return node;
            }
            if ((et.attr() & kFnExtPlaceholder) != 0 &&
                (nt.attr() & (kFnCallt | kFnCallf | kInterruptAttrs)) != 0) {
                raise(790, name.c_str());
                finish(node, params);
                return node;
            }
            bank_placement(sym, s.type(), true, is_static || es == kStStatic);
            if ((et.attr() & kFnExtPlaceholder) != 0) {
                // Read again because bank_placement has just changed the stored type. The
                // placeholder's extno moves over before its symbol is deleted.
                nt = typ_load(s.type());
                nt.set_attr(nt.attr() | kFnExtTable);
                nt.set_extno(et.extno());
                typ_store(s.type(), nt);
                delsym(earlier);
                addsym(sym);
                declare_reference(sym, s.file(), s.line());
            } else {
                chkprot(earlier, sym);
                // Both records are read again to pick up anything chkprot stored; writing back the
                // old copies would undo it.
                e = sym_load(earlier);
                s = sym_load(sym);
                // The definition is copied into the earlier symbol, so positions already held
                // elsewhere still name this function.
                std::uint32_t next = e.next();
                e.set_name(s.name());
                e.set_cls(s.cls());
                e.set_level(s.level());
                e.set_refs(s.refs());
                e.set_file(s.file());
                e.set_line(s.line());
                // A function first declared static stays static when its definition leaves the
                // word out.
                if (e.storage() != kStStatic) e.set_storage(s.storage());
                e.set_type(typeCopy(s.type()));
                e.set_next(next); // the hash chain stays
                sym_store(earlier, e);
                n = snode_load(node);
                // The node was made with sym and now has to name the symbol that is in the table.
                n.set_a(earlier);
                snode_store(node, n);
                declare_reference(earlier, s.file(), s.line());
            }
        } else if (e.level() == 0) {
            // The name already stands for something else at file scope, so sym is not entered.
            raise(713, name.c_str());
        } else {
            addsym(sym);
            declare_reference(sym, s.file(), s.line());
        }
    } else {
        // Reached when the name is new or its entry is sym itself.
        if (s.cls() == kClsFunction) declare_support(fqwork);
        bank_placement(sym, s.type(), false, is_static);
        addsym(sym);
        declare_reference(sym, s.file(), s.line());
    }
    finish(node, params);
    return node;
}

// Makes the declared symbols parameters at level 1. Static, extern or auto raises 710 at the
// symbol's own line, yet the symbol still becomes a parameter; a function symbol only gets the
// level.
void act4(std::uint32_t decls) {
    for (std::uint32_t d = decls; d != 0;) {
        SnodeRec r = snode_load(d);
        if (r.kind() == kSnDecl && r.a() != 0) {
            SymRec s = sym_load(r.a());
            s.set_level(1);
            if (s.cls() != kClsFunction) {
                std::uint32_t sc = storage_class(s);
                if (sc == kStStatic || sc == kStExtern || sc == kStAuto)
                    error(710, s.file(), static_cast<int>(s.line()));
                s.set_storage((s.storage() & 0x7F0) | kStParam);
            }
            sym_store(r.a(), s);
        }
        d = r.next();
    }
}

// Takes the declarator, the specifiers and any separate parameter declarations to the function
// node. Returns 0 when there is no symbol or its type is not a function, and act3 accepts that 0.
std::uint32_t act1(std::uint32_t dw, std::uint32_t spec, std::uint32_t decls) {
    std::uint32_t sym = dw_symbol(dw);
    if (sym == 0) return 0;
    std::uint32_t ret;
    if (spec == 0 || class_type_rec(spec).specifier == -1)
        ret = newType(s_char_int);
    else
        ret = class_type_type(spec);
    fnameDisp(sym);
    SymRec s = sym_load(sym);
    if (s.cls() != kClsFunction) {
        // A declarator without parentheses passes only if the specifiers themselves give a
        // function type, as a typedef can; "int f {" gets 712.
        if (kindOf(ret) != kTyFunc) {
            raise(712);
            return 0;
        }
        s.set_cls(kClsFunction);
    }
    // A typedef's function type is copied, so the definition's marks stay its own.
    if (s.type() == 0)
        s.set_type(typeCopy(ret));
    else
        append_type(s.type(), ret);
    sym_store(sym, s);
    tagCheck(s.type());
    funcTypeIsVoid = 0;
    const std::uint32_t ftype = s.type();
    TypRec ft = typ_load(ftype);
    const std::uint32_t rtype = ft.ref();
    const std::uint32_t rk = kindOf(rtype);
    const std::string name = name_of(sym);
    // The static model forces the promotion switch that would allow them on, so structure
    // returns are refused there whatever the block says.
    if (commdata.mem_model == kModelStatic && (rk == kTyStruct || rk == kTyUnion)) raise(783);
    if ((ft.attr() & kFnFlashf) != 0 && !small_return(ftype)) raise(704);
    if ((ft.attr() & kFnMxcall) != 0 && !small_return(ftype)) raise(704);
    if ((ft.attr() & kFnFlash) != 0) raise(788, name.c_str());
    if (commdata.flash_table == 1 && (ft.attr() & (kFnCallt | kFnCallf)) != 0)
        raise(791, name.c_str());
    // act3 reads this flag to skip message 622, since a void function needs no return.
    if (rtype != 0 && rk == kTyVoid) funcTypeIsVoid = 1;
    std::uint32_t storage =
        spec != 0 ? static_cast<std::uint32_t>(class_type_rec(spec).storage) : kNoSpec;
    s = sym_load(sym);
    if (storage != kNoSpec) {
        if ((storage & kStSreg) != 0) {
            error(761, s.file(), static_cast<int>(s.line()));
            storage &= ~kStSreg;
        }
        // On a definition extern adds nothing, so it is dropped before the test. A register class,
        // for example, does reach 703 and leaves the symbol's storage as it was.
        if ((storage & kStorageClassMask) == kStExtern) storage &= ~kStorageClassMask;
        if (storage != kStNone && storage != kStStatic)
            raise(703);
        else
            s.set_storage(storage);
    } else {
        s.set_storage(kStNone);
    }
    sym_store(sym, s);
    const std::uint32_t params = dw_rec(dw).params;
    chkpara(params, decls);
    ft = typ_load(ftype);
    // Set before fn_make, which copies the type into an earlier symbol; set later, that symbol
    // would miss the mark and a second body would go unnoticed.
    ft.set_attr(ft.attr() | kFnDefined);
    typ_store(ftype, ft);
    // Looked up before fn_make enters the name, because afterwards the function would find itself.
    const bool declared = isdefined(name.c_str(), kSpaceOrdinary) != 0;
    inFuncDef = 1;
    funcAttr = ft.attr();
    // Renews the type's parameter list from the parameter chain, for when the types came from
    // separate declarations or the first list entry has no type yet.
    auto rebuild = [&] {
        TypRec t = typ_load(ftype);
        std::uint32_t attr = t.attr();
        t.set_list(typ_lst(params, attr));
        t.set_attr(attr);
        typ_store(ftype, t);
    };
    if (decls != 0) {
        dcl_del(decls);
        rebuild();
    } else if (ft.list() != 0 && para_load(ft.list()).type() == 0) {
        rebuild();
    }
    std::uint32_t node = fn_make(sym, params, 0);
    dcl_hash(params);
    // Kept for act3, which hands this chain to select_registers.
    funcparamtop = params;
    // chkExpPara runs in two cases: with separate parameter declarations, or for an interrupt
    // function that had no earlier declaration. setParamOffset runs on both paths.
    if (decls == 0 && !((ft.attr() & kInterruptAttrs) != 0 && !declared)) {
        setParamOffset(params);
        return node;
    }
    chkExpPara(typ_load(ftype).attr(), sym);
    setParamOffset(params);
    return node;
}

// Closes what act1 opened. The per-function counters and flags are cleared even when node is 0, so
// the next function starts afresh.
std::uint32_t act3(std::uint32_t node, std::uint32_t body) {
    if (node != 0) {
        SnodeRec n = snode_load(node);
        std::uint32_t sym = n.a();
        std::uint32_t attr = sym != 0 ? typ_load(sym_load(sym).type()).attr() : 0;
        funclocaltop = outer_declarations(body);
        // Functions with noauto, norec or __mxcall are left out. The selection has to come before
        // the resets below, which clear the heads of the two chains it walks.
        if (commdata.mem_model == kModelStatic && (attr & (kFnNoauto | kFnNorec | kFnMxcall)) == 0)
            select_registers(funcparamtop, funclocaltop);
        n = snode_load(node);
        n.set_c(body);
        // Rounds the frame size up to an even number: 5 gives 6, 4 stays 4. In the static model
        // the field holds leaffuncf instead.
        n.set_d(commdata.mem_model == kModelStatic ? leaffuncf : (frame.max_local + 1) & ~1u);
        snode_store(node, n);
        frame.local = frame.max_local = 0;
        if (funcTypeIsVoid == 0 && retCount == 0) raise(622);
        dcl_del(n.b());
        label_del();
    } else {
        // The body is dropped, its labels are still checked and leave the table.
        label_del();
    }
    retCount = 0;
    leaffuncf = 1;
    funcparamtop = funclocaltop = 0;
    funcTypeIsVoid = 0;
    inFuncDef = funcAttr = 0;
    fndef = 0;
    // Counters that error recovery left open do not reach the next function.
    loopStk = ifCount = 0;
    statements_reset();
    return node;
}

void functions_reset() {
    // Each flag limits its group to one declaration per unit; left set, they would keep a later
    // pass from declaring the groups again.
    g_rtos_declared = g_flash_declared = false;
}

} // namespace q3v::front
