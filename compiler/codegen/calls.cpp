// Function calls: the callee's type and interface, the stack-interface arguments, the call
// forms (call, callt, callf, the extension table, the bank-call routines, calls through
// pointers), the stack release, the result registers and the call's information records.
#include "compiler/codegen/calls.h"

#include "compiler/codegen/conversions.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/bit_values.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"

#include <iterator>
#include <vector>

namespace q3v::cg {

using namespace core;
using namespace op;

namespace {

// Run-time routines of the bank calls.
constexpr std::uint32_t kRtFcall = 123, kRtFcalle = 173, kRtBcall = 251, kRtBcals = 252,
                        kRtBcalle = 253, kRtBcalse = 254;
// A constant made by the bank-address built-ins: bit 24 set, the bank in bits 16-23.
constexpr std::uint32_t kBankConst = 0x1000000;

// In these states n_sym names a symbol. callee_type reads it to find the function's record, and
// cg_call accepts the same set as valid targets.
bool symbol_state(std::uint32_t s) {
    return s == kSregVar || s == kRegVarOp || s == kShortDirect || s == kSfr || s == kFrame ||
           s == kAddrConst || s == kStatic;
}

// The function's address sits in a pair (a loaded pointer value or a register variable).
bool in_pair(const ENode* f) {
    return f->w[0] == kInReg || f->w[0] == kRegVarOp;
}

// The pair is claimed and released at once, so it is free only at this moment. Whoever calls this
// must fill and use it before anything else allocates; both users load a label and push it
// straight away.
std::uint32_t free_pair() {
    ENode tmp;
    const std::uint32_t r = getreg(&tmp, kWord);
    freereg(r);
    return r;
}

// The return register by the return type: the register claimed and the code recorded.
struct Result {
    // A value of ~0u stands for a void result: nothing is claimed before or after the call.
    std::uint32_t reg;
    std::int32_t code;
};
// The claimed register and the recorded code differ in two cases: a char, and a bit returned in
// CY. For other types both are what return_register gives.
Result result_of(std::uint32_t type) {
    const std::uint32_t k = type_kind(type);
    if (k == kTyVoid) return {~0u, -1};
    const std::int32_t code = return_register(type);
    if (code < 0) cg_fatal("cg_call: unknown type.");
    // A char result is claimed as C whatever the record says; CY is read through A.
    if (k == kTyChar || k == kTyUchar) return {C, code};
    if (code == CY) return {A, code};
    return {static_cast<std::uint32_t>(code), code};
}

// The width is read off the register number: from X upwards a byte register, below it a word pair.
// BCDE is tested first because neither of those two claims fits it.
void claim(std::uint32_t reg, ENode* owner) {
    if (reg == BCDE)
        use_pair(BCDE, owner, kHalf);
    else if (reg >= X)
        use_reg(reg, owner, kByte);
    else
        use_reg(reg, owner, kWord);
}

// The state one call carries from step to step. callee_type fills the type fields, the argument
// steps set how the target was prepared, and emit_call and release_stack act on what they find
// here.
struct Call {
    ENode* node = nullptr;
    ENode* func = nullptr;
    std::uint32_t ftype = 0, sym = 0, attr = 0, plist = 0;
    TypRec ft;
    // through_ptr means the target is known only at run time; a pointer whose value is a constant
    // leaves it false and takes a direct form.
    bool through_ptr = false, flash = false, callee_pops = false, reg_iface = false;
    // Each of these says the target has already been dealt with, ret_pushed by push_return and
    // bank_path by bankptrcall. They keep a later step from preparing it twice.
    bool ret_pushed = false, bank_path = false;
    std::uint32_t lret = 0;
    // The first argument's operand, kept for the bank-call path.
    ENode arg1;
    bool arg1_kept = false;
    // Argument bytes on the stack. It must match the pushes exactly, since release_stack takes off
    // this amount and nothing else checks it.
    std::uint32_t pushed = 0;
    bool noauto_fail = false;
    std::uint32_t noauto_bytes = 0;
};

// Pushes the return label and the function's pair: the call itself becomes ret.
void push_return(Call& c) {
    // The label goes down first and the function's address on top of it. The ret in emit_call then
    // takes the address and enters the function, whose own return finds the label.
    const std::uint32_t fp = n_reg(c.func);
    c.lret = getlabel();
    const std::uint32_t rp = free_pair();
    cemit5(kMovw, 23, rp, 0, c.lret);
    cemit3(kPush, 1, rp);
    cemit3(kPush, 1, fp);
    freereg(fp);
    c.ret_pushed = true;
}

// A register variable already counts as a pair and is not copied, and a second call for a loaded
// pointer changes nothing.
void func_to_pair(Call& c) {
    if (in_pair(c.func)) return;
    cg_iload(c.func);
}

// 1. The callee's type; false when the call is abandoned.
bool callee_type(Call& c) {
    ENode* f = c.func;
    // The swapped value is put right first, because the state read on the next line decides
    // everything that follows.
    if (f->w[0] == kRegSwapped) cg_xchg(f);
    const std::uint32_t s = f->w[0];
    // These targets have no symbol, so c.sym stays 0: cg_call records no name for them and
    // emit_call cannot choose call_symbol.
    if (is_icon(s) || s == kAbsolute || s == kRtArea || s == kIndirect) {
        c.ftype = n_type(f);
    } else if (symbol_state(s)) {
        c.sym = n_sym(f);
        SymRec r = sym_load(c.sym);
        // A static function declared inside a block (level not 0) is the one case that is not
        // marked as placed here.
        const bool block_static = (r.storage() & kStorageClassMask) == kStStatic && r.level() != 0;
        if (!block_static) mark_placed(c.sym);
        c.ftype = n_type(f);
    } else if (s == kInReg) {
        c.ftype = n_type(f);
        const std::uint32_t k = type_kind(c.ftype);
        if (unit_has_banks()) {
            // With banks the pointer goes to RTL1, the half that leaves RTW0 for a waiting first
            // argument; first_in_registers picks its word by this.
            set2larg(RTL1, f);
        } else if (!(k == kTyFunc ||
                     (k == kTyPointer && type_kind(typ_load(c.ftype).ref()) == kTyFunc))) {
            cg_check("cg_call", "cg_call: Unknown node id");
            return false;
        }
    } else {
        cg_check("cg_call", "cg_call: Unknown node id");
        return false;
    }
    // A pointer is replaced by the type it points to. A constant such as ((void (*)(void))0x1234)
    // is an icon, so through_ptr stays false and emit_call writes a plain call to 0x1234.
    if (type_kind(c.ftype) == kTyPointer) {
        c.ftype = typ_load(c.ftype).ref();
        if (f->w[0] != kAddrConst && !is_icon(f->w[0])) c.through_ptr = true;
    }
    if (type_kind(c.ftype) != kTyFunc) {
        cg_check("cg_call", "cg_call: not function.");
        return false;
    }
    c.ft = typ_load(c.ftype);
    c.attr = c.ft.attr();
    c.plist = c.ft.list();
    return true;
}

// 5. The stack interface: arguments from the last to the first, the first in registers.
struct Arg {
    ENode* expr = nullptr;
    // ptype is the declared parameter type, 0 when the prototype has none at this position. stack
    // is the number of bytes pushed, 0 for an argument in registers.
    std::uint32_t ptype = 0, kind = 0, type = 0, stack = 0;
    // The register code for the parameter record; -1 marks an argument passed on the stack.
    std::int32_t reg = -1;
    bool prototyped = false;
};

// Decides whether the first argument may travel in registers. A structure qualifies up to four
// bytes: one of 3 bytes is loaded as a long, one of 6 is pushed.
bool register_kind(const ENode* arg) {
    const std::uint32_t k = type_kind(n_type(const_cast<ENode*>(arg)));
    if ((k >= kTyChar && k <= kTyBit) || k == kTyEnum || k == kTyArray || k == kTyPointer ||
        k == kTyFunc)
        return true;
    return (k == kTyStruct || k == kTyUnion) && typesize(n_type(const_cast<ENode*>(arg))) <= 4;
}

// A function pointer, or a function designator taken as its address, of four bytes.
bool banked_code_address(const ENode* arg) {
    ENode* a = const_cast<ENode*>(arg);
    const std::uint32_t k = type_kind(n_type(a));
    return (k == kTyPointer || k == kTyFunc) && is_bank_ptr(n_type(a));
}

// True for what needs more than one pair. The upper limit of four bytes for structures has already
// been applied by register_kind when this is asked.
bool wide_first(const ENode* arg) {
    ENode* a = const_cast<ENode*>(arg);
    const std::uint32_t k = type_kind(n_type(a));
    if (k == kTyLong || k == kTyUlong || (k >= kTyFloat && k <= kTyLdouble)) return true;
    if (banked_code_address(arg)) return true;
    return (k == kTyStruct || k == kTyUnion) && typesize(n_type(a)) > 2;
}

// The bytes an argument counts towards the limit cg_call applies: a long and an int make 6 and
// pass, one more char makes 7 and gives error 705. A structure fails whatever its size.
std::uint32_t noauto_size(ENode* arg, bool& fail) {
    const std::uint32_t k = type_kind(n_type(arg));
    if (k == kTyStruct || k == kTyUnion) {
        fail = true;
        return 0;
    }
    if (k == kTyChar || k == kTyUchar) return 1;
    if (k == kTyLong || k == kTyUlong || (k >= kTyFloat && k <= kTyLdouble) ||
        banked_code_address(arg))
        return 4;
    return 2;
}

// The type code of a parameter record.
std::uint32_t record_kind(const Arg& a) {
    // Without a prototype the class of the argument's own type is recorded, otherwise the kind
    // left after conversion, where a char widened to a word shows as int.
    if (!a.prototyped) return typeclass(a.type);
    if ((a.kind == kTyChar || a.kind == kTyUchar) && char_as_word()) return kTyInt;
    return a.kind;
}

// Secures a run-time target before the argument is loaded, since both would compete for AX. It
// runs last of the arguments, so the others already lie on the stack beneath anything pushed here.
void first_in_registers(Call& c, Arg& a) {
    ENode* e = a.expr;
    const bool byte_arg = !char_as_word() && a.prototyped;
    if (c.through_ptr) {
        // A wide argument is put in the run-time area at RTL0, so that loading the pointer does
        // not have to work around four bytes held in registers.
        if (wide_first(e)) set2larg(RTL0, e);
        if (!unit_has_banks()) {
            func_to_pair(c);
        } else {
            // An argument in one of these four states is written to the run-time area before
            // bankptrcall; in other states it stays where it is.
            const std::uint32_t s = e->w[0];
            if (s == kInReg || s == kIndirect || s == kRegSwapped || s == kLongSwapBoth) {
                // The argument waits in the run-time area's half that the pointer does not
                // hold (a pointer that came back from a call sits in its first half).
                const bool upper = c.func->w[0] == kRtArea && n_reg(c.func) == RTL0;
                const std::uint32_t word = upper ? RTW2 : RTW0;
                const std::uint32_t k = cg_basename(e);
                if (byte_arg && (k == kTyChar || k == kTyUchar)) {
                    cg_cregload(A, e);
                    cemit5(kMov, 12, A, 0, upper ? RTARG0 + 4 : RTARG0);
                    freereg(A);
                } else {
                    // Only one- and two-byte structures matter here, wide ones having gone through
                    // set2larg. They are retyped as scalars so that conv2int and the word load
                    // apply.
                    if (k == kTyStruct || k == kTyUnion)
                        settype(e, typesize(n_type(e)) == 1 ? kTyUchar : kTyInt);
                    conv2int(e);
                    load_into_pair(e, AX);
                    cemit5(kMovw, 9, AX, 0, word);
                    freereg(AX);
                }
                // The node now describes the parked word, so cg_arg1_load below fetches the
                // argument from there.
                e->w[0] = kRtArea;
                n_reg(e) = word;
                n_ofs(e) = 0;
            }
            bankptrcall(c.func, 1);
            c.bank_path = true;
            // The copy is taken before cg_arg1_load rewrites the node, so bankptr_complete still
            // sees where the operand was.
            c.arg1 = *e;
            c.arg1_kept = true;
        }
    }
    if (!unit_has_banks() && c.through_ptr && in_pair(c.func)) {
        if (wide_first(e) && e->w[0] == kInReg) set2larg(RTL0, e);
        // From here the stack holds the label and the target, and the function's pair is free for
        // the argument.
        push_return(c);
    }
    cg_arg1_load(e, a.reg, byte_arg);
}

bool struct_cond(const ENode* e) {
    const std::uint32_t k = type_kind(n_type(const_cast<ENode*>(e)));
    return e->w[0] == kOpCond && (k == kTyStruct || k == kTyUnion);
}

// A structure ?: as an argument: each arm passes its own structure, pushed or loaded into the
// first argument's registers as any structure argument, so that no structure value has to
// live in registers across the branch. Both arms leave the same bytes on the stack, or the
// same registers loaded; the node of the second arm stands for the argument afterwards.
void struct_cond_arg(Call& c, Arg& a, ENode* e, bool in_registers) {
    // The flag is restored at the end because this ?: may itself stand inside another one.
    const std::uint32_t outer = t_questflag;
    t_questflag = 1;
    ENode* cond = expr_node(e->w[3]);
    const EnodeRec arms = enode_load(e->w[4]);
    ENode* arm[2] = {expr_node(arms.left()), expr_node(arms.right())};
    const std::uint32_t f = getlabel(), end = getlabel();
    cg_cexp(cond, 0, f);
    for (int i = 0; i < 2; ++i) {
        ENode* x = arm[i];
        if (i == 1) genlabel(f, 0);
        cg_exp(x);
        fold_offset(x, "cg_call: Illegal offset");
        a.prototyped = convert_arg(x, a.ptype, c.flash);
        if (in_registers) {
            // Both arms have the same structure type, so they load the same registers and a.reg
            // gets the same code twice.
            cg_arg1_load(x, a.reg, !char_as_word() && a.prototyped);
        } else {
            cg_push(x, a.prototyped ? 1 : 0);
            freenode(x);
        }
        if (i == 0) {
            cg_jmp(end);
            // The first arm's registers are released so that the second can claim them. The second
            // arm's stay owned until stack_args frees its node.
            if (in_registers) freenode(x);
        }
    }
    genlabel(end, 0);
    t_questflag = outer;
    a.expr = arm[1];
}

// The linked list can be walked only forwards, so it is collected first and then generated from
// its end. The parameter records are written afterwards in declaration order.
void stack_args(Call& c, ENode* args) {
    std::vector<Arg> list;
    for (ENode* el = args; el != nullptr; el = arg_next(el)) {
        Arg a;
        a.expr = arg_expr(el);
        a.ptype = param_type(c.plist, static_cast<std::uint32_t>(list.size()));
        list.push_back(a);
    }
    std::uint32_t offset = 2;
    // The offset of the first stack argument: 2 for the return address of a near call, 8 for the
    // bank-call forms.
    if ((c.attr & kFnBanked && !c.through_ptr) || (unit_has_banks() && c.through_ptr)) offset = 8;
    for (std::size_t i = list.size(); i-- > 0;) {
        Arg& a = list[i];
        ENode* e = a.expr;
        // Calls through a pointer and noauto calls do not take this path: their ?: structures go
        // through cg_exp below, where the target and the byte count are handled.
        if (struct_cond(e) && !c.through_ptr && !(c.attr & kFnNoauto)) {
            const bool in_registers = i == 0 && register_kind(e);
            a.type = n_type(e);
            a.kind = cg_basename(e);
            a.stack = in_registers ? 0 : (typesize(a.type) + 1) & ~1u;
            c.pushed += a.stack;
            struct_cond_arg(c, a, e, in_registers);
            // Loading may have retyped a small structure as a scalar, and the record must carry
            // the kind that was really passed.
            if (in_registers) a.kind = cg_basename(a.expr);
            continue;
        }
        cg_exp(e);
        fold_offset(e, "cg_call: Illegal offset");
        a.prototyped = convert_arg(e, a.ptype, c.flash);
        if (c.attr & kFnNoauto) c.noauto_bytes += noauto_size(e, c.noauto_fail);
        a.type = n_type(e);
        a.kind = cg_basename(e);
        if (i == 0 && register_kind(e)) {
            first_in_registers(c, a);
            a.kind = cg_basename(e);
            a.stack = 0;
            continue;
        }
        a.reg = -1;
        // The banked address comes first because a function designator would otherwise match the
        // next test and count 2 bytes instead of 4. Other sizes are rounded up to even: a 5-byte
        // structure takes 6.
        a.stack = banked_code_address(e) ? 4
                  : (e->w[0] == kOpStr || a.kind == kTyArray || a.kind == kTyFunc)
                      ? 2
                      : (typesize(n_type(e)) + 1) & ~1u;
        c.pushed += a.stack;
        cg_push(e, a.prototyped ? 1 : 0);
        freenode(e);
    }
    // The first argument's registers are the callee's from here on.
    if (!list.empty() && list[0].reg >= 0) freenode(list[0].expr);
    // For f(int a, int b, long c) in a near call, a is in AX and adds nothing, b is recorded at
    // offset 2 and c at 4.
    for (const Arg& a : list) {
        out_param(0, a.reg, offset, record_kind(a));
        offset += a.stack;
    }
    out_paramend();
    // Reached when no first argument went into registers, for example an empty list or a large
    // structure. The target is loaded only now, after the argument expressions have been
    // generated.
    if (c.through_ptr && !c.ret_pushed && !c.bank_path) {
        if (unit_has_banks()) {
            bankptrcall(c.func, 0);
            c.bank_path = true;
        } else {
            func_to_pair(c);
        }
    }
}

// 6. The call instruction for a symbol.
void call_symbol(const Call& c) {
    const SymRec s = sym_load(c.sym);
    const CommData& b = blk();
    const bool banks = unit_has_banks();
    bool banked = (c.attr & kFnBanked) != 0;
    const bool is_static = (s.storage() & kStorageClassMask) == kStStatic;
    // A banked static function is called like an ordinary one when both bank options are 0 and the
    // register interface is off.
    if (!c.reg_iface && b.old_bank_spec == 0 && is_static && b.banked_static == 0) banked = false;
    if ((c.attr & kFnExtTable) && b.flash_table == 0) {
        const std::uint32_t step = banks && !c.reg_iface ? 8 : 3;
        // With extno 2, a step of 3 and a vector base of 0x2000 the entry is 0x2000 + 96 + 6 =
        // 0x2066.
        const std::uint32_t entry = c.ft.extno() * step + b.vector_base + 96;
        const bool hl = banked && banks;
        if (hl) cemit3(kPush, 1, HL);
        cemit3(kCall, 9, entry & 0xFFFF);
        if (hl) cemit3(kPop, 1, HL);
        return;
    }
    if (!banked) {
        if (c.attr & kFnCallt)
            cemit3(kCallt, 0, c.sym);
        else if (c.attr & kFnCallf)
            cemit3(kCallf, 0, c.sym);
        else
            cemit3(kCall, 0, c.sym);
        return;
    }
    const bool ext = b.flash_table != 0;
    // HL carries the function's address to the run-time routine, so its old value is kept on the
    // stack until the routine has returned.
    cemit3(kPush, 1, HL);
    cemit5(kMovw, 16, HL, c.sym, 0);
    const std::uint32_t bank = c.ft.bank();
    if (b.old_bank_spec == 1 || c.reg_iface) {
        cemit4(kMov, 2, E, bank);
        cemit3(kRtcall, ext ? 0 : 1, ext ? kRtFcalle : kRtFcall);
    } else {
        const std::uint32_t own = typ_load(fs.func_typ).bank();
        // When this holds, the routine is called without a bank in E. Caller and callee both in
        // bank 3 qualify; both in 16 do not by that test, and E is then filled from the symbol.
        const bool same = (b.banked_static == 0 && (s.storage() & kStorageClassMask) == kStNone) ||
                          bank == 17 || (bank == own && bank != 16);
        if (same) {
            cemit3(kRtcall, ext ? 0 : 1, ext ? kRtBcalse : kRtBcals);
        } else {
            cemit4(kMov, 14, E, c.sym);
            cemit3(kRtcall, ext ? 0 : 1, ext ? kRtBcalle : kRtBcall);
        }
    }
    cemit3(kPop, 1, HL);
}

// The jump is made through AX, so an address in another pair is moved there first. A pushed label
// followed by br acts as the call.
void call_through_pair(const Call& c) {
    const std::uint32_t fp = n_reg(c.func);
    if (fp != AX) {
        ENode* f = c.func;
        use_reg(AX, nullptr, kWord);
        emit_pair_move(AX, n_reg(f));
        freereg(n_reg(f));
    }
    const std::uint32_t lret = getlabel();
    const std::uint32_t rq = free_pair();
    cemit5(kMovw, 23, rq, 0, lret);
    cemit3(kPush, 1, rq);
    cemit3(kBr, 1, AX);
    freereg(AX);
    // The callee's return takes the label off the stack and no pop appears here, so the two bytes
    // are recorded by hand.
    stack_record(-2);
    genlabel(lret, 0);
}

// The order of the tests matters. After push_return the node still reads as a pair although that
// pair has been freed, so ret_pushed must be asked before in_pair.
void emit_call(Call& c) {
    ENode* f = c.func;
    const std::uint32_t s = f->w[0];
    if (c.ret_pushed) {
        cemit2(kRet, 0);
        stack_record(-2);
        genlabel(c.lret, 0);
    } else if (c.bank_path && !c.reg_iface) {
        bankptr_complete(f, c.arg1_kept ? &c.arg1 : nullptr);
    } else if (is_icon(s) && !c.reg_iface && (n_sym(f) & kBankConst)) {
        // A value of 0x1034000 gives address 0x4000 in HL and bank 3 in E.
        const std::uint32_t v = n_sym(f);
        cemit3(kPush, 1, HL);
        cemit4(kMovw, 1, HL, v & 0xFFFF);
        cemit4(kMov, 2, E, (v >> 16) & 0xFF);
        cemit3(kRtcall, 1, kRtBcall);
        cemit3(kPop, 1, HL);
    } else if (is_icon(s) && !c.reg_iface) {
        cemit3(kCall, 9, n_sym(f) & 0xFFFF);
    } else if (s == kAbsolute) {
        // A function at a constant address reached through a pointer expression.
        cemit3(kCall, 9, n_ofs(f) & 0xFFFF);
    } else if (in_pair(f)) {
        call_through_pair(c);
    } else if (s == kAddrConst && c.sym != 0) {
        call_symbol(c);
    } else {
        cg_check("cg_call", "cg_call: unknown id.");
    }
}

// 7.5 The pushed bytes released (a pascal callee releases them itself).
void release_stack(const Call& c, std::uint32_t ret_kind) {
    // Both ways of releasing overwrite AX, so a result must not be waiting there.
    const std::uint32_t n = c.pushed;
    if (n == 0) return;
    if (c.callee_pops) {
        stack_record(-static_cast<std::int32_t>(n));
        return;
    }
    const bool bit1 = (blk().code_bits & 0x1) != 0;
    // Twelve bytes are released by adding to the stack pointer, six by three pops. A bit result
    // forces pops at any size, since the addition would destroy CY.
    if (n > 8 && !(n == 10 && !bit1) && ret_kind != kTyBit) {
        cemit2(kMovw, 14);
        cemit4(kAddw, 1, AX, n);
        cemit2(kMovw, 13);
        stack_record(-static_cast<std::int32_t>(n));
        return;
    }
    for (std::uint32_t i = 0; i < n / 2; ++i)
        cemit3(kPop, 1, AX);
}

} // namespace

// A negative change means bytes released. It travels as its unsigned bit pattern, so -2 is stored
// as 0xFFFFFFFE.
void stack_record(std::int32_t change) {
    cemit5(kStack, 0, 0, 0, static_cast<std::uint32_t>(change));
}

ENode* arg_expr(ENode* elem) {
    return expr_node(elem->w[3]);
}
// stack_args relies on a null result here to end its walk.
ENode* arg_next(ENode* elem) {
    return expr_node(elem->w[4]);
}

// Positions count from 0. Past the end of the list the result is 0, which convert_arg takes as no
// prototype.
std::uint32_t param_type(std::uint32_t plist, std::uint32_t n) {
    std::uint32_t p = plist;
    for (std::uint32_t i = 0; p != 0 && i < n; ++i)
        p = para_load(p).next();
    return p == 0 ? 0 : para_load(p).type();
}

// Pointers, arrays and functions count as one shape if both sides are banked or both are not. A
// bit-field matches nothing, so it goes through cg_cast.
bool same_shape(std::uint32_t ptype, ENode* arg) {
    const std::uint32_t pk = type_kind(ptype), ak = type_kind(n_type(arg));
    const auto pointer = [](std::uint32_t k) {
        return k == kTyPointer || k == kTyArray || k == kTyFunc;
    };
    if (pointer(pk) && pointer(ak)) return is_bank_ptr(ptype) == is_bank_ptr(n_type(arg));
    return pk == ak && pk != kTyField && pk != kTyUfield;
}

// Converts the argument to its parameter type and tells whether it is then passed as prototyped.
// Missing, variable and void parameters leave it untouched and give false.
bool convert_arg(ENode* arg, std::uint32_t ptype, bool flash) {
    if (ptype == 0) return false;
    const std::uint32_t pk = type_kind(ptype);
    if (pk == kTyEtc || pk == kTyVoid) return false;
    const std::uint32_t ak = type_kind(n_type(arg));
    const bool pstruct = pk == kTyStruct || pk == kTyUnion;
    // A structure of one or two bytes that an assignment stored as a byte or a word comes
    // back as that scalar (h(s = t)): it travels as such a structure does.
    const bool small_struct_value =
        pstruct && typesize(ptype) <= 2 && typesize(n_type(arg)) == typesize(ptype) &&
        (ak == kTyChar || ak == kTyUchar || ak == kTyInt || ak == kTyUint);
    if (pstruct && !(ak == kTyStruct || ak == kTyUnion) && !small_struct_value) {
        cg_error(404);
    } else if (!(pk == kTyArray && ak == kTyPointer) && !pstruct && !same_shape(ptype, arg)) {
        cg_cast(arg, ptype, 0);
    }
    // An argument of a flash function has been converted as well, but is still passed in the
    // unprototyped form.
    return !flash;
}

// Afterwards the node is an ordinary value in the given pair with offset 0. A register variable is
// copied and its own pair stays claimed, because the variable still lives there.
void load_into_pair(ENode* node, std::uint32_t pair) {
    if (node->w[0] != kRegVarOp) cg_iload(node);
    const std::uint32_t from = n_reg(node);
    if (from == pair && node->w[0] == kInReg) return;
    // The target is claimed before the source is released, so the value keeps an owner throughout
    // the move.
    use_reg(pair, node, kWord);
    emit_pair_move(pair, from);
    if (node->w[0] != kRegVarOp) freereg(from);
    node->w[0] = kInReg;
    n_reg(node) = pair;
    n_ofs(node) = 0;
}

namespace {

// How the first argument reaches its register, by type kind.
enum class Arg1 : std::uint8_t { Bad, Char, Widen, Word, Pointer, Long, Aggregate };
// The index is the numeric type kind, so the entries must stay in step with the kTy constants.
constexpr Arg1 kArg1[] = {
    Arg1::Bad,   Arg1::Char,  Arg1::Char,  Arg1::Word,    Arg1::Word,      Arg1::Word,
    Arg1::Word,  Arg1::Long,  Arg1::Long,  Arg1::Long,    Arg1::Long,      Arg1::Long,
    Arg1::Widen, Arg1::Widen, Arg1::Widen, Arg1::Bad,     Arg1::Aggregate, Arg1::Aggregate,
    Arg1::Word,  Arg1::Bad,   Arg1::Word,  Arg1::Pointer, Arg1::Word,
};

// Kinds beyond the end of the table give Bad, which cg_arg1_load reports.
Arg1 arg1_class(ENode* arg) {
    const std::uint32_t k = cg_basename(arg);
    return k < std::size(kArg1) ? kArg1[k] : Arg1::Bad;
}

} // namespace

// Loads the argument into X, AX or AXBC and returns the choice in code. When the kind cannot be
// passed, code keeps the value it came with.
void cg_arg1_load(ENode* arg, std::int32_t& code, bool byte_arg) {
    Arg1 cls = arg1_class(arg);
    if (cls == Arg1::Aggregate) {
        // A small structure travels as the scalar of its size.
        const std::uint32_t size = typesize(n_type(arg));
        // A 3-byte structure is rounded up to a long and so fills all of AXBC.
        const std::uint32_t as = size == 1 ? kTyUchar : size == 2 ? kTyInt : kTyLong;
        if (size >= 1 && size <= 4) {
            settype(arg, as);
            cls = size == 1 ? Arg1::Widen : size == 2 ? Arg1::Word : Arg1::Long;
        } else {
            cls = Arg1::Bad;
        }
    }
    if (cls == Arg1::Char && byte_arg) {
        cg_cregload(X, arg);
        code = X;
    } else if (cls == Arg1::Long || banked_code_address(arg)) {
        cg_lregload(AXBC, arg);
        code = AXBC;
    } else if (cls != Arg1::Bad) {
        // A char that may not travel as a byte is widened here and goes in AX, not X.
        if (cls == Arg1::Char || cls == Arg1::Widen) conv2int(arg);
        load_into_pair(arg, AX);
        code = AX;
    } else {
        cg_check("cg_call", "cg_arg1_load: illegal struct/union size");
    }
    cemit2(kEmpty, 0);
}

void cg_call(ENode* node, ENode* func, ENode* args) {
    Call c;
    c.node = node;
    c.func = func;
    if (!callee_type(c)) {
        freenode(func);
        node->w[0] = kInReg;
        return;
    }
    const std::uint32_t ret_type = c.ft.ref();
    // Built-in functions are recognised by name, so a symbol is required. When cg_intrinsic
    // returns true, no call is generated.
    if (c.attr & (kFnCompiler | kFnDiEi)) {
        if (c.sym == 0) cg_fatal("");
        if (cg_intrinsic(sym_name(c.sym), c.attr, node, func, args)) return;
    }
    const std::uint32_t code_bits = blk().code_bits;
    c.callee_pops = (c.attr & kFnPascal) && !(code_bits & kRegParamIface);
    c.flash = (c.attr & kFnFlash) != 0;
    // A flash function keeps the stack interface even when the register interface is switched on.
    c.reg_iface = (code_bits & kRegParamIface) && !c.flash;
    const std::uint32_t fs0 = func->w[0];
    const bool named = c.sym != 0 && !c.through_ptr && fs0 != kAbsolute && fs0 != kRtArea;
    out_callname(named ? sym_load(c.sym).name() : 0, cg_fileidx,
                 static_cast<std::uint32_t>(cg_lineno));
    const Result res = result_of(ret_type);
    // The result register is claimed without an owner and let go again before savereg runs. The
    // lasting claim, for the node, follows the call.
    if (res.reg != ~0u) {
        claim(res.reg, nullptr);
        freereg(res.reg);
    }
    out_returnreg(res.code);
    if (!(in_pair(func) || func->w[0] == kRtArea || is_icon(func->w[0]) ||
          symbol_state(func->w[0]) || func->w[0] == kAbsolute || func->w[0] == kIndirect))
        cg_fatal("Illegal function node id");
    // The pair that holds the function's address, or the address of its pointer, stays.
    const bool holds = in_pair(func) || func->w[0] == kIndirect;
    // The saves come before any argument is pushed, so the arguments must be released before
    // restrtarg and restreg, which run in the reverse order of the saves.
    const std::uint32_t saved = savereg(holds ? n_reg(func) : ~0u);
    const std::uint32_t rtsaved = rtargsave(func->w[0] == kRtArea ? n_reg(func) : ~0u);
    const bool norec_like = (c.attr & (kFnNorec | kFnMxcall | kFnFlashf)) != 0;
    // Register arguments: the target is pushed with the return label before them (AX takes
    // the first one), and the call is a ret.
    if ((c.attr & (kFnNorec | kFnMxcall | kFnFlashf)) && c.through_ptr) {
        if (unit_has_banks()) {
            if (c.reg_iface) cg_error(723);
            bankptrcall(func, 1);
            c.bank_path = true;
        } else {
            func_to_pair(c);
            push_return(c);
        }
    }
    RegArgState st;
    st.flash = c.flash;
    KregSave ks;
    if (norec_like) {
        if (c.attr & kFnNorec)
            nrparam(args, c.plist, 1);
        else if (c.attr & kFnMxcall)
            nrparam(args, c.plist, 4);
        else
            flparam(args, c.plist);
        if (!c.reg_iface) out_paramend();
    } else if (c.reg_iface) {
        kreg_presave(ks, st, (c.attr & kFnNoauto) != 0, args, c.plist);
        if (c.attr & kFnNoauto)
            naparam(args, c.plist, st);
        else
            param(args, c.plist, st);
        c.pushed = st.pushed;
        kreg_before_call(ks, st);
    } else {
        stack_args(c, args);
    }
    // Covers the argument paths that did not prepare the target, such as the register interface.
    // It must precede emit_call, which knows no call form for a pointer still in memory.
    if (c.through_ptr && !c.ret_pushed && !c.bank_path && !in_pair(func)) func_to_pair(c);
    emit_call(c);
    if ((c.attr & kFnNoauto) && !c.reg_iface) {
        const bool bit200 = (code_bits & 0x200) != 0;
        if (c.noauto_fail || c.noauto_bytes >= 7 || (bit200 && c.noauto_bytes >= 3)) cg_error(705);
    }
    const bool bit = type_kind(ret_type) == kTyBit;
    // The result is claimed before the stack is released and the saved registers return, so
    // neither step can treat its register as free.
    if (res.reg != ~0u && !bit) claim(res.reg, node);
    if (c.reg_iface) kreg_after_call(ks, st);
    release_stack(c, type_kind(ret_type));
    restrtarg(rtsaved);
    restreg(saved);
    n_type(node) = ret_type;
    n_ofs(node) = 0;
    n_sym(node) = 0;
    const std::uint32_t rk = type_kind(ret_type);
    if (rk == kTyVoid) {
        node->w[0] = 0;
        return;
    }
    if (bit) {
        // The bit waits in CY while the stack is released and the saved pairs come back
        // (pops leave the flags); then it goes into A, whose owner may just have come back.
        node->w[0] = kInCarry;
        bit_to_a(node);
        return;
    }
    // A structure result comes back as an address in the result register, so the node refers to
    // memory through it.
    node->w[0] = (rk == kTyStruct || rk == kTyUnion) ? kIndirect : kInReg;
    n_reg(node) = res.reg;
}

} // namespace q3v::cg
