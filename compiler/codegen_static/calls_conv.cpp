// The static model's other conventions: __mxcall (two arguments in A/AX and E/DE, the
// result in C, BC or CY, DE saved by the caller), __flash (the first argument in AX, the
// others on the stack, the result in C or BC) and the one argument of a __flashf callee.
#include "compiler/codegen_static/calls.h"

#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

#include <new>
#include <vector>

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

// The result of the __mxcall and __flash conventions by the result type: the record code,
// the register claimed before the call, and the final claim.
struct OtherResult {
    std::int32_t record;
    std::uint32_t pre;
};
OtherResult other_result(std::uint32_t ret, bool flash) {
    const std::uint32_t k = type_kind(ret);
    if (k == kTyVoid) return {kNone, 0xFF};
    if (k == kTyChar || k == kTyUchar) return {flash ? kBC : kC, kBC};
    if (word_kind(k) || aggregate_kind(k)) return {kBC, kBC};
    if (k == kTyBit) return {kCY, flash ? std::uint32_t{kA} : std::uint32_t{kAX}};
    cg_fatal("cg_call: unknown type.");
}

void pre_claim(const OtherResult& r) {
    if (r.pre == 0xFF) return;
    use_reg(r.pre, nullptr, kTagByte);
    freereg(r.pre);
}

constexpr ResultRegs kOther{kC, kBC, false};

// The first steps of both conventions: the callee, the call and return-register records,
// the registers saved. False when the call is abandoned.
bool begin(ENode* f, Callee& c, bool flash, std::uint32_t& saved) {
    if (!start_call(f, c, flash)) return false;
    call_record(c);
    const OtherResult res = other_result(c.ret, flash);
    pre_claim(res);
    out_returnreg(res.record);
    saved = save_for_call(c);
    return true;
}

// The arguments of cg_mxcall: places first to last, loads last first.
struct MxArg {
    ENode* e = nullptr;
    std::uint32_t ptype = 0;
    std::int32_t place = kNone;
};

// Returns whether a second argument waits in BC (or C) for DE.
bool mx_args(ENode* args, std::uint32_t para, const Callee& c) {
    std::vector<MxArg> list;
    bool pos[2] = {};
    for (ENode* el = args; el != nullptr; el = arg_next(el)) {
        MxArg a;
        a.e = arg_expr(el);
        a.ptype = param_type(para);
        para = param_next(para);
        const std::uint32_t atype = arg_type(a.e);
        // An argument for "..." or an unprototyped parameter is placed by its own type.
        a.place = mxargreg(converts(a.ptype) ? a.ptype : atype, pos);
        if (a.place == kNoPass) {
            cg_error(782);
            break;
        }
        if (a.place == kNone) {
            cg_error(784, callee_name(c).c_str());
            break;
        }
        const std::int32_t shown = a.place == kC ? kE : a.place == kBC ? kDE : a.place;
        out_param(0, shown, 0, record_code(a.ptype, atype));
        list.push_back(a);
    }
    std::uint32_t push_bc = 0;
    bool second = false;
    for (std::size_t i = list.size(); i-- > 0;) {
        MxArg& a = list[i];
        ENode* e = a.e;
        cg_exp(e);
        fold_offset(e, "cg_mxcall: Illegal offset");
        convert_arg(e, a.ptype);
        const std::uint32_t k = cg_tname(e);
        if (k == kTyField || k == kTyBit)
            conv2char(e);
        else if (k != kTyChar && k != kTyUchar)
            conv2int(e);
        loadarg(static_cast<std::uint32_t>(a.place), e);
        if (a.place == kBC || a.place == kC) {
            push_bc = cemitp(kPush, 1, kBC, 0, 0);
            second = true;
        }
        freereg(static_cast<std::uint32_t>(a.place));
    }
    if (second) drop_pushpop(kBC, push_bc, cemitp(kPop, 1, kBC, 0, 0));
    return second;
}

} // namespace

std::int32_t mxargreg(std::uint32_t type, bool pos[2]) {
    const std::uint32_t k = type_kind(type);
    if (aggregate_kind(k) || k == kTyEtc) return kNoPass;
    const std::uint32_t size = k == kTyArray ? 2 : typesize(type);
    if (size != 1 && size != 2) return kNone;
    for (int i = 0; i < 2; ++i) {
        if (pos[i]) continue;
        pos[i] = true;
        if (size == 1) return i == 0 ? kA : kC;
        return i == 0 ? kAX : kBC;
    }
    return kNone;
}

void cg_mxcall(ENode* f, ENode* args) {
    Callee c;
    std::uint32_t saved = 0;
    if (!begin(f, c, false, saved)) return;
    load_callee(c);
    const bool pushed = f->w[0] == kDIndirect;
    if (pushed) {
        cemit3(kPush, 1, d_reg(f));
        freereg(d_reg(f));
    }
    const bool second = mx_args(args, c.plist, c);
    if (pushed) cemitp(kPop, 1, kHL, 0, 0);
    out_paramend();
    cemit3(kPush, 1, kDE);
    if (second) {
        cemit3(kPush, 1, kBC);
        cemit3(kPop, 1, kDE);
    }
    // The target came back into HL; BC is free again once the second argument is in DE.
    std::uint32_t label = 0;
    if (pushed) {
        label = getlabel();
        cemit5(kMovw, kRpString, kBC, 0, label);
        cemit3(kPush, 1, kBC);
        cemit3(kPush, 1, kHL);
    }
    emit_call(c, label, CallForms{false, true});
    cemit3(kPop, 1, kDE);
    deferred_move();
    const bool late_bit = type_kind(c.ret) == kTyBit && (saved & 1u) != 0;
    if (aggregate_kind(type_kind(c.ret))) {
        cg_check("calls", "cg_call: unknown type.");
        f->w[0] = 0;
        d_reg(f) = 0;
    } else if (!late_bit) {
        claim_result(f, c.ret, kOther);
    }
    restore_after_call(f, saved);
    if (late_bit) claim_result(f, c.ret, kOther);
}

void cg_flashcall(ENode* f, ENode* args) {
    Callee c;
    std::uint32_t saved = 0;
    if (!begin(f, c, true, saved)) return;
    std::uint32_t total = 0, ret_label = 0;
    ENode* first = nullptr;
    if (args == nullptr) {
        out_paramend();
    } else {
        struct FlashArg {
            ENode* e;
            std::uint32_t ptype, stack;
            std::int32_t place;
            std::uint32_t code;
        };
        std::vector<FlashArg> list;
        try {
            std::uint32_t para = c.plist;
            for (ENode* el = args; el != nullptr; el = arg_next(el)) {
                list.push_back({arg_expr(el), param_type(para), 0, kNone, 0});
                para = param_next(para);
            }
        } catch (const std::bad_alloc&) {
            cg_check("calls", "stack overflow");
            cg_error(106, "heap");
            cg_fatal("stack overflow");
        }
        bool refused = false;
        for (const FlashArg& a : list) {
            const std::uint32_t k = type_kind(a.ptype != 0 ? a.ptype : arg_type(a.e));
            if (aggregate_kind(k) || k == kTyEtc) {
                cg_error(aggregate_kind(k) ? 782 : 781);
                refused = true;
                break;
            }
        }
        for (std::size_t i = list.size(); !refused && i-- > 0;) {
            FlashArg& a = list[i];
            ENode* e = a.e;
            const std::uint32_t atype = arg_type(e);
            if (i == 0 && (c.load || f->w[0] == kDIndirect)) {
                // Through a pointer the return label and the target go above the stack
                // arguments before the first one is loaded: AX keeps it, the call is a ret.
                load_callee(c);
                ret_label = push_return(f);
            }
            cg_exp(e);
            fold_offset(e, "cg_flashcall: Illegal offset");
            if (converts(a.ptype)) {
                if (aggregate_kind(type_kind(a.ptype)) && !aggregate_kind(cg_tname(e)))
                    cg_error(404);
                else
                    convert_arg(e, a.ptype);
            }
            a.code = record_code(a.ptype, atype);
            const std::uint32_t k = cg_tname(e);
            const bool loadable = (k >= kTyChar && k <= kTyUint) ||
                                  (k >= kTyField && k <= kTyBit) || k == kTyEnum || k == kTyArray ||
                                  k == kTyPointer;
            if (i == 0) {
                if (loadable) {
                    conv2int(e);
                    cg_iregload(kAX, e);
                    a.place = kAX;
                    // AX stays claimed while a pointer to the callee is loaded.
                    first = e;
                }
                a.stack = 0;
                cemit2(kEmpty, 0);
                continue;
            } else {
                a.stack = (e->w[0] == kDIcon3 || k == kTyArray || k == kTyFunc)
                              ? 2
                              : (cg_tsize(e) + 1) & ~1u;
                if (k == kTyField || k == kTyUfield) cg_bfload(e);
                if (loadable) {
                    conv2int(e);
                    cg_iload(e);
                    cemit3(kPush, 1, d_reg(e));
                    freereg(d_reg(e));
                }
                total += a.stack;
            }
            freenode(e);
        }
        if (!refused) {
            std::uint32_t offset = 2;
            for (const FlashArg& a : list) {
                out_param(0, a.place, offset,
                          a.code == kTyChar || a.code == kTyUchar ? kTyInt : a.code);
                offset += a.stack;
            }
            out_paramend();
        }
    }
    load_callee(c);
    freenode(first);
    emit_call(c, ret_label, CallForms{true, false});
    const std::uint32_t rk = type_kind(c.ret);
    // The result waits in BC or C (CY for a bit) while the stack is taken back.
    if (rk != kTyBit) claim_result(f, c.ret, kOther);
    const bool pops = total < 9 || (total == 10 && !(blk().code_bits & 0x1)) || rk == kTyBit;
    if (pops) {
        for (std::uint32_t i = 0; i < total / 2; ++i)
            cemit3(kPop, 1, kAX);
    } else {
        cemit2(kMovw, 14);
        cemit4(kAddw, 1, kAX, total);
        cemit2(kMovw, 13);
        cemit5(kStack, 0, 0, 0, static_cast<std::uint32_t>(-static_cast<std::int32_t>(total)));
    }
    restore_after_call(f, saved);
    if (rk == kTyBit) claim_result(f, c.ret, kOther);
}

void flparam(ENode* args, std::uint32_t params) {
    if (args == nullptr) return;
    if (arg_next(args) != nullptr) {
        cg_error(794);
        return;
    }
    ENode* e = arg_expr(args);
    const std::uint32_t ptype = param_type(params);
    const std::uint32_t atype = arg_type(e);
    const std::uint32_t k = type_kind(converts(ptype) ? ptype : atype);
    if (k == kTyEtc || aggregate_kind(k) || k == kTyLong || k == kTyUlong) {
        cg_error(795);
        return;
    }
    cg_exp(e);
    fold_offset(e, "flparam: Illegal offset");
    if (converts(ptype)) {
        convert_arg(e, ptype);
    } else {
        const std::uint32_t vk = cg_tname(e);
        if (vk == kTyBit || vk == kTyField)
            conv2char(e);
        else if (vk == kTyUfield)
            conv2int(e);
    }
    const std::uint32_t code = record_code(ptype, atype);
    const std::uint32_t vk = cg_tname(e);
    if (vk == kTyChar || vk == kTyUchar) {
        out_param(0, kA, 0, code);
        cg_cregload(kA, e);
        freereg(kA);
    } else {
        out_param(0, kAX, 0, code);
        cg_iregload(kAX, e);
        freereg(kAX);
    }
}

} // namespace q3v::cgs
