// The static model's call: the callee and its function type, the built-in and instruction
// names, the information records, the saved registers, the call forms (call, callt, callf,
// the external table, a constant address, a pair with and without arguments) and the result.
#include "compiler/codegen_static/calls.h"

#include "compiler/codegen_static/areas.h"
#include "compiler/codegen_static/intrinsics.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

constexpr std::uint8_t kDeferredMove = 237;

void check(const char* text) {
    cg_check("calls", text);
}

bool named_kind(std::uint32_t k) {
    // Absolute kinds are left out because they are called by number and not through a symbol
    // record.
    return issymbol(k) && !is_abs(k);
}

// A free pair for a moment (the return label of a register call).
std::uint32_t scratch_pair() {
    ENode tmp;
    return getreg(&tmp, kTagWord);
}

// HL of a __flashf caller: saved around the call, its reservation lifted meanwhile.
void hl_unreserve() {
    // The push comes before the table entry is cleared, and hl_reserve undoes the steps with the
    // matching pop. The two must enclose the whole call, so no path may leave between them.
    cemitf(kPush, 1, kHL, 0, 0);
    flash_hlreset();
    regtbl[kHL] = RegEntry{};
}
void hl_reserve() {
    cemitf(kPop, 1, kHL, 0, 0);
    flash_hlrsvd();
    regtbl[kHL] = RegEntry{};
    regtbl[kHL].pstat = regtbl[kHL].lstat = kStReserved;
}

// The return-register record of the model by the result type (-1 for void).
std::int32_t result_code(std::uint32_t ret) {
    const std::uint32_t k = type_kind(ret);
    if (k == kTyVoid) return kNone;
    if (k == kTyChar || k == kTyUchar) return kA;
    if (word_kind(k)) return kAX;
    // Aggregates are recorded as AX whatever their size, although claim_result takes a one-byte
    // one from A alone, the upper half of that pair.
    if (aggregate_kind(k)) return kAX;
    if (k == kTyBit) return kCY;
    cg_fatal("cg_call: unknown type.");
}

// ext_tsk: a branch to the task switcher instead of a call.
void ext_tsk(ENode* node, const Callee& c) {
    cemit3(kBr, 0, c.sym);
    sf.ext_tsk_flag = 1;
    if (sf.cur_qual & (kFnInterruptBrk | kFnInterrupt)) cg_error(778);
    // Kind 0 marks a node without a value, as for a void result.
    node->w[0] = 0;
    d_reg(node) = 0;
}

// Steps of the built-in and instruction names: true when the call was expanded.
bool builtin(ENode* node, const Callee& c, ENode* args) {
    if (!(c.attr & (kFnCompiler | kFnDiEi))) return false;
    // The expansions are chosen by name, so a callee without a symbol cannot be handled.
    if (c.sym == 0) cg_fatal("");
    std::string name = sym_name(c.sym);
    if (name.size() > 255) name.resize(255);
    // The intrinsics are tried first; ext_tsk is looked at only when they decline. A false result
    // sends the caller on to the ordinary call sequence.
    if (cg_intrinsic(name, c.attr, node, c.f, args)) return true;
    if ((c.attr & kFnCompiler) && name == "ext_tsk") {
        ext_tsk(node, c);
        return true;
    }
    return false;
}

} // namespace

void bit_result(ENode* f) {
    // The result arrives in CY, so nothing that alters the flag may be emitted between the call
    // and this rotate. claim_result has already set the node's kind, offset and bit number.
    oprmode(1);
    use_reg(kA, f, kTagByte);
    cemit4(kRolc, kByteReg, kA, 1);
    oprmode(0);
    d_reg(f) = kA;
    settype(f, kTyBit);
}

void claim_result(ENode* f, std::uint32_t ret, const ResultRegs& regs) {
    d_type(f) = ret;
    f->w[0] = kDInReg;
    d_ofs(f) = 0;
    d_bit(f) = 0;
    const std::uint32_t k = type_kind(ret);
    const auto claim = [f](std::uint32_t reg, std::uint32_t tag) {
        use_reg(reg, f, tag);
        d_reg(f) = reg;
    };
    const bool aggregate = aggregate_kind(k);
    // The size stays 0 unless small aggregates come back by value. With that option a two-byte
    // structure is claimed as a word in the pair and a one-byte one in the byte register; larger
    // ones fall to the address case below.
    const std::uint32_t size = aggregate && regs.small_aggregates ? typesize(ret) : 0;
    if (k == kTyVoid) {
        f->w[0] = 0;
        d_reg(f) = 0;
    } else if (k == kTyChar || k == kTyUchar || size == 1) {
        claim(regs.byte, kTagByte);
    } else if ((k >= kTyShort && k <= kTyUint) || k == kTyEnum || size == 2) {
        claim(regs.pair, kTagWord);
    } else if (k == kTyPointer) {
        claim(regs.pair, kTagAddr);
    } else if (k == kTyBit) {
        bit_result(f);
    } else if (aggregate) {
        claim(regs.pair, kTagAddr);
        // The pair holds the object's address and not its contents, so the kind changes from
        // in-register to indirect.
        f->w[0] = kDIndirect;
    } else {
        check("cg_call: unknown type.");
    }
}

bool start_call(ENode* f, Callee& c, bool flash_test) {
    if (resolve_callee(f, c, flash_test)) return true;
    // On failure the callee's registers are released and the node is emptied, so the caller can
    // still hand it on as a valueless result.
    freenode(f);
    f->w[0] = 0;
    d_reg(f) = 0;
    return false;
}

bool resolve_callee(ENode* f, Callee& c, bool flash_test) {
    c.f = f;
    // A swapped address is put in normal byte order first, since the code below and the branch use
    // the pair as it stands.
    if (f->w[0] == kDSwapped || f->w[0] == 1011) cg_xchg(f);
    const std::uint32_t k = f->w[0];
    std::uint32_t type = d_type(f);
    bool in_pair_value = false;
    if (is_icon(k) || is_abs(k) || k == kDIndirect) {
    } else if (issymbol(k)) {
        c.sym = d_val(f);
        const SymRec s = sym_load(c.sym);
        const bool local = flash_test ? (s.storage() & core::kStorageClassMask) == kStStatic
                                      : (s.storage() & 1) != 0;
        // A symbol that is local by the chosen storage test and has a level other than 0 is not
        // marked as placed.
        if (!(local && s.level() != 0)) mark_placed(c.sym);
    } else if (k == kDInReg) {
        const std::uint32_t tk = type_kind(type);
        if (!(tk == kTyFunc || (tk == kTyPointer && type_kind(target_of(type)) == kTyFunc))) {
            check("cg_call: Unknown node id");
            return false;
        }
        // The pair holds the function's address itself.
        f->w[0] = kDIndirect;
        // Records that the pointer has already been read; without this the pointer branch below
        // would ask for another load.
        in_pair_value = true;
    } else {
        check("cg_call: Unknown node id");
        return false;
    }
    if (type_kind(type) == kTyPointer) {
        type = target_of(type);
        // k is still the kind from before the retagging. A pointer variable or a pointer reached
        // indirectly must be fetched to get the function's address, while an address constant, a
        // number or a value in a pair is that address already.
        c.load = !in_pair_value && k != kDAddrConst && !is_icon(k);
    }
    if (type_kind(type) != kTyFunc) {
        check("cg_call: not function.");
        return false;
    }
    c.ft = typ_load(type);
    c.attr = c.ft.attr();
    c.plist = c.ft.list();
    c.ret = c.ft.ref();
    // For a call through a pointer variable the symbol kept here is the variable, so the call
    // record carries its name.
    if (!named_kind(k)) c.sym = 0;
    return true;
}

void call_record(const Callee& c) {
    const std::uint32_t name = c.sym != 0 ? sym_load(c.sym).name() : 0;
    out_callname(name, cg_fileidx, static_cast<std::uint32_t>(cg_lineno));
}

std::string callee_name(const Callee& c) {
    return c.sym != 0 ? sym_name(c.sym) : std::string();
}

std::uint32_t save_for_call(const Callee& c) {
    const std::uint32_t k = c.f->w[0];
    if (!issymbol(k) && k != kDIndirect && !is_icon(k)) cg_fatal("Illegal function node id");
    // With an address in a pair, that pair is named to savereg; -1 says there is none. The
    // returned mask belongs to restore_after_call.
    return savereg(k == kDIndirect ? static_cast<std::int32_t>(d_reg(c.f)) : -1);
}

void load_callee(Callee& c) {
    if (!c.load) return;
    cg_load(c.f);
    // After the load the pair holds the target address, so the call goes through the pair.
    // Clearing load makes a repeated call do nothing.
    c.f->w[0] = kDIndirect;
    c.load = false;
}

void restore_after_call(ENode* f, std::uint32_t mask) {
    const auto popped = [mask](std::uint32_t p) {
        // The mask has bit 1 for AX, 2 for BC and 8 for HL; other pairs are reported as not
        // popped.
        return (mask & (p == kAX ? 1u : p == kBC ? 2u : p == kHL ? 8u : 0u)) != 0;
    };
    const bool in_reg = f->w[0] == kDInReg || f->w[0] == kDIndirect;
    if (in_reg && is_byte(d_reg(f)) && popped(pair_of(d_reg(f)))) {
        // A byte result (a tag the tracker would not move) goes to a byte outside the pops.
        for (std::uint32_t b : {kC, kB, kL, kH, kX, kA}) {
            // Registers inside a pair about to be popped are useless as a refuge. With the result
            // in A and mask 1 the first choice is C; with mask 3 both C and B are passed over and
            // L is tried next.
            if (popped(pair_of(b)) || isreg(b) != kStFree) continue;
            const std::uint32_t from = d_reg(f);
            byte_move(b, from);
            freereg(from);
            use_reg(b, f, kTagByte);
            d_reg(f) = b;
            break;
        }
    }
    // Whatever still occupies a pair to be popped has to be dealt with before restreg, because the
    // pop overwrites the pair.
    for (std::uint32_t p : {kAX, kBC, kHL})
        if (popped(p) && isreg(p) != kStFree) use_reg(p, nullptr, kTagByte);
    restreg(mask);
}

void deferred_move() {
    const std::uint32_t level = blk().warn_opt_level;
    if ((blk().code_bits & 0x800000) && (level == 2 || level == 3))
        cemit5(kDeferredMove, 2, kH, 0xFE, 2);
}

void call_through_pair(ENode* f) {
    const std::uint32_t label = getlabel();
    const std::uint32_t rp = d_reg(f);
    // The branch record below names AX, so an address in another pair is moved there first.
    if (rp != kAX) {
        use_reg(kAX, f, kTagAddr);
        cemit4(kMovw, kAxRp, kAX, rp);
        freereg(rp);
        d_reg(f) = kAX;
    }
    // Taken only after AX is claimed, so the label cannot land on the branch address.
    const std::uint32_t r = scratch_pair();
    cemit5(kMovw, kRpString, r, 0, label);
    cemit3(kPush, 1, r);
    cemit4(kBr, 1, kAX, 1);
    // The label is pushed as a return address and the callee's ret removes it. This record takes
    // those 2 bytes off the stack count, since no pop appears here.
    cemit5(kStack, 0, 0, 0, static_cast<std::uint32_t>(-2));
    freereg(r);
    genlabel(label, 0);
    freereg(kAX);
}

std::uint32_t push_return(ENode* f) {
    const std::uint32_t r = scratch_pair();
    const std::uint32_t label = getlabel();
    // The label goes down first and the callee's address on top: the ret in ret_call takes the
    // address and jumps to it, and the callee's own ret then takes the label. Both pairs are free
    // afterwards for loading arguments.
    cemit5(kMovw, kRpString, r, 0, label);
    cemit3(kPush, 1, r);
    cemit3(kPush, 1, d_reg(f));
    freereg(r);
    freereg(d_reg(f));
    return label;
}

void ret_call(std::uint32_t label) {
    // The stack must be back at the level push_return left, or the ret would jump to something
    // other than the callee. The -2 record accounts for the label, which the callee's ret
    // consumes.
    cemit2(kRet, 0);
    cemit5(kStack, 0, 0, 0, static_cast<std::uint32_t>(-2));
    genlabel(label, 0);
}

void call_symbol(const Callee& c, bool ext_allowed, bool short_forms) {
    if (ext_allowed && (c.attr & kFnExtTable) && blk().flash_table == 0) {
        // Table entries are 3 bytes apart and start 0x60 above the base: base 0x2000 with number 5
        // gives 0x2000 + 15 + 0x60 = 0x206F. The sum wraps at 16 bits. This form takes precedence
        // over callt and callf.
        const std::uint32_t entry = (blk().vector_base + 3 * c.ft.extno() + 0x60) & 0xFFFF;
        cemit4(kCall, 9, entry, c.sym);
        return;
    }
    if (short_forms && (c.attr & kFnCallt))
        cemit3(kCallt, 0, c.sym);
    else if (short_forms && (c.attr & kFnCallf))
        cemit3(kCallf, 0, c.sym);
    else
        cemit3(kCall, 0, c.sym);
}

void emit_call(const Callee& c, std::uint32_t ret_label, const CallForms& forms) {
    ENode* f = c.f;
    const std::uint32_t k = f->w[0];
    // This must be tested before the kind: push_return has released the pair but the node still
    // says indirect, so the later branch would use a register that may now hold an argument.
    if (ret_label != 0) {
        ret_call(ret_label);
    } else if (is_icon(k)) {
        cemit3(kCall, 9, d_val(f) & 0xFFFF);
    } else if (is_abs(k)) {
        cemit3(kCall, 9, d_ofs(f) & 0xFFFF);
    } else if (named_kind(k)) {
        call_symbol(c, forms.ext_table, forms.short_forms);
    } else if (k == kDIndirect) {
        call_through_pair(f);
    } else {
        check("cg_call: unknown id.");
    }
}

void cg_call(ENode* node, ENode* f, ENode* args) {
    Callee c;
    if (!start_call(f, c, false)) {
        movnode(node, f);
        return;
    }
    // Built-ins leave here, before HL is pushed and any call record is written, so they need no
    // matching hl_reserve.
    if (builtin(node, c, args)) return;
    const bool flashf_caller = (sf.cur_qual & kFnFlashf) != 0;
    if (flashf_caller) hl_unreserve();
    call_record(c);
    const std::int32_t code = result_code(c.ret);
    if (code != kNone) {
        // Claiming AX without an owner and freeing it at once clears the pair of earlier values
        // before the result arrives there. A void call skips this.
        use_reg(kAX, nullptr, kTagByte);
        freereg(kAX);
    }
    out_returnreg(code);
    // Saving comes before load_callee, so a pointer variable is still a named operand here and is
    // fetched into a pair only after the saves.
    const std::uint32_t saved = save_for_call(c);
    load_callee(c);
    // A call through a pair with arguments returns to a pushed label: the call is a ret.
    const std::uint32_t ret_label = f->w[0] == kDIndirect && args != nullptr ? push_return(f) : 0;
    if (c.attr & kFnFlashf) {
        flparam(args, c.plist);
    } else {
        call_args(c, args);
    }
    out_paramend();
    emit_call(c, ret_label, CallForms{true, true});
    deferred_move();
    // A bit stays in CY while AX comes back from the stack.
    const bool late_bit = type_kind(c.ret) == kTyBit && (saved & 1u) != 0;
    constexpr ResultRegs kModel{kA, kAX, true};
    // Normally the result is claimed before the restore, so that restore_after_call can see its
    // register and move it out of a pair being popped.
    if (!late_bit) claim_result(f, c.ret, kModel);
    restore_after_call(f, saved);
    if (late_bit) claim_result(f, c.ret, kModel);
    // HL was pushed before savereg's registers, so its pop must come after theirs.
    if (flashf_caller) hl_reserve();
    movnode(node, f);
}

void cg_callnode(ENode* n) {
    ENode* f = expr_node(n->w[3]);
    if (f == nullptr) cg_fatal("Illegal function node id");
    const std::uint32_t saved = p_funcsw;
    // The switch is on just while the callee expression is evaluated; restoring the saved value
    // keeps nested calls correct and leaves the arguments unaffected.
    p_funcsw = 1;
    cg_exp(f);
    p_funcsw = saved;
    ENode* args = expr_node(n->w[4]);
    std::uint32_t type = d_type(f);
    // The attributes sit on the function type, so a callee given as a pointer is looked at through
    // its target.
    if (type_kind(type) == kTyPointer) type = target_of(type);
    const std::uint32_t attr = type_kind(type) == kTyFunc ? typ_load(type).attr() : 0;
    // kFnMxcall wins when both attributes are set. These two forms leave their result in f, which
    // is then moved to n, whereas cg_call fills n itself.
    if (attr & kFnMxcall) {
        cg_mxcall(f, args);
        movnode(n, f);
    } else if (attr & kFnFlash) {
        cg_flashcall(f, args);
        movnode(n, f);
    } else {
        cg_call(n, f, args);
    }
}

} // namespace q3v::cgs
