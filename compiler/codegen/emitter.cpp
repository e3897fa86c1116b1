// The emitter core: normalisations of the record as the generator hands it over, the
// liveness flags, and the queue of held-back records.
#include "compiler/codegen/emitter.h"

#include "compiler/codegen/record/names.h"
#include "compiler/codegen/record/optable.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/messages.h"

namespace q3v::cg {
namespace {

constexpr std::uint8_t kMovw = 1, kMov = 10, kXch = 11;

bool in_short_word(std::uint32_t a) {
    return a >= 0xFE20 && a <= 0xFF1E;
}
bool in_short_byte(std::uint32_t a) {
    return a >= 0xFE20 && a <= 0xFF1F;
}

// A word between AX and an odd absolute address, as two byte moves through A and X.
std::uint32_t split_absolute(bool load, bool in_area, std::uint32_t addr) {
    if (load) {
        std::uint8_t m = in_area ? 21 : 19;
        cemit(kMov, m, A, addr, 0);
        cemit(kXch, 0, A, X, 0);
        return cemit(kMov, m, A, addr + 1, 0);
    }
    std::uint8_t m = in_area ? 22 : 20;
    cemit(kMov, m, A, addr + 1, 0);
    cemit(kXch, 0, A, X, 0);
    cemit(kMov, m, A, addr, 0);
    return cemit(kXch, 0, A, X, 0);
}

} // namespace

std::uint32_t cemit(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                    std::uint32_t op3) {
    const std::uint32_t entry_shortok = shortok;
    // Bad input from the generator stops here, before any table is indexed by it.
    if (op != 0 && !has_mode(op, mode)) {
        cg_check("cg_emit",
                 op_info(op) == nullptr ? "cemit: unknown opcode" : "cemit: unknown mode");
        return 0;
    }

    // Word moves that may be odd-aligned go as byte moves.
    if (op == kMovw && op2 != 0 && (mode == 4 || mode == 11 || mode == 12 || mode == 9) &&
        isoddword(op2, op3) == 1) {
        if (mode == 4 || mode == 11) {
            std::uint8_t m = mode == 4 ? 5 : 16;
            cemit(kMov, m, A, op2, op3);
            cemit(kXch, 0, A, X, 0);
            return cemit(kMov, m, A, op2, op3 + 1);
        }
        std::uint8_t m = mode == 12 ? 17 : 12;
        cemit(kMov, m, A, op2, op3 + 1);
        cemit(kXch, 0, A, X, 0);
        cemit(kMov, m, A, op2, op3);
        return cemit(kXch, 0, A, X, 0);
    }
    if (op == kMovw && mode == 2 && op1 != 0 && isoddword(op1, op2) == 1) {
        cemit(kMov, 3, op1, op2, op3 & 0xFF);
        return cemit(kMov, 3, op1, op2 + 1, (op3 >> 8) & 0xFF);
    }

    // Chips without the fixed callt area reach these two routines by call.
    if (op == 200 && mode == 1 && (op1 == 157 || op1 == 158) &&
        core::current_block()->flash_table == 1) {
        mode = 0;
        op1 = op1 == 157 ? 171 : 172;
    }

    // Absolute addresses (no symbol): the address moves from op3 to op2.
    auto absolute = [&](std::uint8_t far, std::uint8_t near, bool area) {
        mode = area ? near : far;
        op2 = op3;
        op3 = 0;
        if (op2 >= 0xFF00) shortok = 0;
    };
    if ((op == kMovw || op == 3 || op == 4 || op == 5) && op2 == 0) {
        if (mode == 11 || mode == 12) {
            const bool load = mode == 11, area = in_short_word(op3);
            absolute(load ? 34 : 35, load ? 36 : 37, area);
            if (op == kMovw && (op2 & 1)) {
                std::uint32_t r = split_absolute(load, area, op2);
                shortok = entry_shortok;
                return r;
            }
        } else if (mode == 16) {
            mode = 1;
            op2 = op3;
            op3 = 0;
        }
    } else if (op >= kMov && op <= 19 && op2 == 0 && (mode == 16 || mode == 17)) {
        const bool load = mode == 16;
        absolute(load ? 19 : 20, load ? 21 : 22, in_short_byte(op3));
    }

    OpRec rec{op, mode, op1, op2, op3, regflags() | (shortok == 0 ? 0x0800u : 0u)};
    return emit_or_queue(rec, entry_shortok, putrec);
}

} // namespace q3v::cg
