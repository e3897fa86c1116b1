// The settings of H for the short direct area (static model). The generator marks where H
// must hold 0FEH (kind 1 at the start, kind 2 after a call) and loads H itself where it
// needs it; when that costs more loads than the marks would, the marks become the loads.
#include "compiler/optimize/hooks.h"

#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rtlib.h"
#include "compiler/optimize/rules.h"
#include "compiler/optimize/window.h"

namespace q3v::po {
namespace {

constexpr std::uint8_t kOpHmark = 237, kOpRet = 140, kOpDbnz = 90, kOpBt = 107, kOpBf = 108,
                       kOpInline = 167, kOpRelease = 168, kOpAsm = 209, kOpAsm2 = 217;
constexpr std::uint32_t kHigh = 0xFE;
constexpr std::uint32_t kRoutineUsesH = 159;

bool byte_op(std::uint8_t o) {
    return o == kOpMov || (o >= kOpAdd && o <= kOpCmp);
}
bool in(std::uint8_t v, std::initializer_list<std::uint8_t> set) {
    for (std::uint8_t s : set)
        if (v == s) return true;
    return false;
}

// What a record means for the settings of H.
enum class HUse : std::uint8_t { Other, UsedElse, Load, Block, Close, Mark };

HUse classify(const cg::OpRec& r) {
    const std::uint8_t o = r.op, m = r.mode;
    if (o == kOpMovw && in(m, {1, 11, 16, 22, 23, 30, 39}) && r.op1 == kHL) return HUse::UsedElse;
    if (o == kOpXchw && m == 29 && r.op2 == kHL) return HUse::UsedElse;
    if ((o == kOpIncw || o == kOpDecw) && m == 1 && r.op1 == kHL) return HUse::UsedElse;
    if (o == kOpPop && m == 1 && r.op1 == kHL) return HUse::UsedElse;
    if (byte_op(o) && in(m, {18, 28, 29}) && r.op1 == kH) return HUse::UsedElse;
    if (o == kOpXch && m == 0 && r.op2 == kH) return HUse::UsedElse;
    if ((o == kOpInc || o == kOpDec) && m == 4 && r.op1 == kH) return HUse::UsedElse;
    // Only mov loads H; any other operation with an immediate on H changes it.
    if (byte_op(o) && m == 2 && r.op1 == kH)
        return o == kOpMov && (r.op2 & 0xFF) == kHigh ? HUse::Load : HUse::UsedElse;
    if (o == kOpRtcall && m == 1 && r.op1 == kRoutineUsesH) return HUse::UsedElse;
    if (in(o, {kOpInline, kOpRelease, kOpAsm, kOpAsm2})) return HUse::UsedElse;
    if (in(o, {kOpCall, kOpRet, kOpCallf, kOpCallt}) || (o == kOpBr && m <= 1)) return HUse::Block;
    // Every branch that can reach another point closes a run of marks: the target may rely
    // on the earlier mark once the ordinary loads are gone.
    if ((o == kOpBr && m == 5) || (o >= kOpBc && o <= kOpBnz) || o == kOpBh || o == kOpBnh ||
        o == kOpLabel || o == kOpDbnz || o == kOpBt || o == kOpBf)
        return HUse::Close;
    if (o == kOpHmark && r.op1 == kH && (r.op2 & 0xFF) == kHigh && r.op3 == 2) return HUse::Mark;
    return HUse::Other;
}

} // namespace

std::uint32_t chkhset() {
    std::uint32_t loads = 0, runs = 0, open_at = 0;
    bool blocked = false;
    while (readop() && op.op != kOpFuncEnd) {
        switch (classify(op)) {
        case HUse::UsedElse:
            read_to_function_end();
            return 0;
        case HUse::Load:
            ++loads;
            open_at = 0;
            break;
        case HUse::Block:
            blocked = true;
            break;
        case HUse::Close:
            open_at = 0;
            break;
        case HUse::Mark:
            if (open_at != 0) {
                cg::OpRec gone = op;
                gone.op = gone.mode = 0;
                cg::put_op(vmasm, open_at, gone);
            } else {
                ++runs;
            }
            open_at = pos;
            break;
        case HUse::Other:
            break;
        }
    }
    if (loads > 1 && !blocked) return 1;
    if (loads > 1 && runs < loads + 1) return 2;
    return 0;
}

void sethset(std::uint32_t decision, std::uint32_t reg) {
    while (readop() && op.op != kOpFuncEnd) {
        if (op.op == kOpHmark && op.op1 == reg && (op.op3 == 1 || (decision == 2 && op.op3 == 2))) {
            op.op = kOpMov;
            putop();
        } else if (op.op == kOpMov && op.mode == 2 && op.op1 == reg && (op.op2 & 0xFF) == kHigh) {
            clrop();
        }
    }
}

} // namespace q3v::po
