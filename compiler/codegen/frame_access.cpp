// Byte and word accesses to locals and parameters whose frame displacement may not fit
// the one-byte [hl+n] form.
#include "compiler/codegen/emitter.h"

#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/messages.h"

namespace q3v::cg {
namespace {

constexpr std::uint8_t kXchw = 2, kAddw = 3, kMov = 10, kXch = 11, kPush = 60, kPop = 61;
constexpr std::uint32_t kHlN = 16, kAtHl = 5;

bool is_param(std::uint32_t sym) {
    const SymbolDecl* s = symbol_at(sym);
    return s != nullptr && (s->storage & kStorageClassMask) == kStorageParam;
}

// The displacement from HL of offset + displacement inside the variable.
std::uint32_t frame_disp(std::uint32_t sym, std::uint32_t offset, std::uint32_t disp) {
    std::uint32_t d = FLocal + offset + disp;
    if (is_param(sym)) {
        d += ParamSize;
        if (core::current_block()->code_bits & 0x10) d += 12;
    }
    return d & 0xFFFF;
}

// HL = the variable's address, the old HL on the stack.
void hl_to_address(std::uint32_t sym, std::uint32_t o) {
    cemit3(kPush, 1, HL);
    cemit4(kXchw, 29, AX, HL);
    cemit5(kAddw, 22, AX, o, sym);
    cemit4(kXchw, 29, AX, HL);
}

} // namespace

std::uint32_t cemitloc(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t sym,
                       std::uint32_t offset, std::uint32_t disp) {
    atvaraccessf = 1;
    const std::uint32_t o = offset + disp, d = frame_disp(sym, offset, disp);
    const std::uint8_t mem_mode = mode == 10 ? 8 : 9;
    if (d <= 255) {
        cemit5(op, mode, op1, sym, o);
        return 0;
    }
    // Past [hl+255] the address is formed from the variable's symbol, which is placed in the
    // frame the function ends with: a displacement counted here from the front end's frame
    // size can be off by the register-variable bytes that size holds. It is formed in HL,
    // saved around the access: DE may hold a value the tracker does not yet know of (the
    // high word of a long loaded into BC:DE before its low word).
    hl_to_address(sym, o);
    cemit4(op, mem_mode, kAtHl, 0);
    cemit3(kPop, 1, HL);
    return 0;
}

std::uint32_t cemitlocw(std::uint8_t, std::uint8_t mode, std::uint32_t, std::uint32_t sym,
                        std::uint32_t offset, std::uint32_t disp) {
    atvaraccessf = 1;
    const std::uint32_t o = offset + disp, d = frame_disp(sym, offset, disp);
    const bool load = mode == 32;
    // The word in A and X: a load takes the low byte first, a store the high byte.
    auto bytes = [&](std::uint32_t form, std::uint32_t n) {
        if (load) {
            cemit4(kMov, 8, form, n);
            cemit4(kXch, 0, A, X);
            cemit4(kMov, 8, form == kAtHl ? kHlN : form, form == kAtHl ? 1 : n + 1);
        } else {
            cemit4(kMov, 9, form == kAtHl ? kHlN : form, form == kAtHl ? 1 : n + 1);
            cemit4(kXch, 0, A, X);
            cemit4(kMov, 9, form, n);
        }
    };
    if (d <= 253) {
        const SymbolDecl* s = symbol_at(sym);
        bool vol = s != nullptr && (s->quals & kQualVolatile);
        auto emit = [&](std::uint8_t m, std::uint32_t off) {
            if (vol)
                cemitf(kMov, m, A, sym, off);
            else
                cemit5(kMov, m, A, sym, off);
        };
        if (load) {
            emit(10, o);
            if (vol)
                cemitf(kXch, 0, A, X, 0);
            else
                cemit4(kXch, 0, A, X);
            emit(10, o + 1);
        } else {
            emit(11, o + 1);
            if (vol)
                cemitf(kXch, 0, A, X, 0);
            else
                cemit4(kXch, 0, A, X);
            emit(11, o);
        }
        return 0;
    }
    hl_to_address(sym, o);
    bytes(kAtHl, 0);
    cemit3(kPop, 1, HL);
    return 0;
}

} // namespace q3v::cg
