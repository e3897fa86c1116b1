// Library-call substitution: short instruction sequences become one call of a run-time
// routine (smaller code). Its own scan over the window; the rows are data, the routines
// keep the contracts of the run-time library (runtime/README.md).
#include "compiler/optimize/rtlib.h"

#include "compiler/optimize/hooks.h"
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules_pat.h"

#include <array>

namespace q3v::po {
namespace {

using namespace pat;

constexpr std::uint8_t kModelNormal = 1, kModelStatic = 2;
constexpr std::uint32_t kCodeSingle = 0x100000; // the single-instruction rows as well

const core::CommData* g_b = nullptr;

bool single() {
    return (g_b->code_bits & kCodeSingle) != 0;
}
bool normal() {
    return g_b->mem_model == kModelNormal;
}
bool stat() {
    return g_b->mem_model == kModelStatic;
}
bool single_static() {
    return single() && stat();
}
bool single_normal() {
    return single() && normal();
}

// cur becomes run-time call `routine` (operands b and c kept); the slots given are deleted
// first, then cur is written and pushed.
void subst(std::uint32_t routine, std::initializer_list<int> deleted) {
    delete_slots(deleted);
    cur().op = kOpRtcall;
    cur().mode = 1;
    cur().op1 = routine;
    write_cur();
    push_cur();
}
template <std::uint32_t R> void to() {
    subst(R, {});
}
template <std::uint32_t R> void to_del1() {
    subst(R, {1});
}
template <std::uint32_t R> void to_del12() {
    subst(R, {2, 1});
}
template <std::uint32_t R> void to_del123() {
    subst(R, {3, 2, 1});
}
// M1, M2: inc or dec in p1 chooses the routine.
template <std::uint32_t Inc, std::uint32_t Dec> void to_incdec() {
    subst(p(1).op == kOpInc ? Inc : Dec, {2, 1});
}
void m4() {
    subst(kMdeax, {4, 3, 2, 1});
}
// movw AX,#w stays with the bytes of w exchanged: the routine stores X first.
void m5() {
    const std::uint32_t w = p(4).op2;
    p(4).op2 = (w & ~0xFFFFu) | ((w & 0xFF) << 8) | ((w >> 8) & 0xFF);
    write_slot(4);
    subst(kMdeax, {3, 2, 1});
}
// The exchange in p1 stays: the routine begins with one of its own, so the two cancel and
// the routine's add and addc see the operands the sequence saw.
void a2() {
    subst(kAddwbc, {2});
}
bool a1_cond() {
    return normal() && slot_filled(4);
}

constexpr Pat kXchAX = R(kOpXch, 0, kA, kX);
constexpr Pat kIncDecA = R2(kOpInc, kOpDec, 4, kA);

const Row kRows[] = {
    {"L1", {R(kOpMovw, 1, kAX, 0)}, single, to<kClrax0>},
    {"L2", {R(kOpMovw, 1, kAX, 1)}, single_static, to<kClrax1>},
    {"L3", {R(kOpMovw, 1, kBC, 0)}, single_normal, to<kClrbc0>},
    {"L4", {R(kOpMovw, 1, kBC, 1)}, single_normal, to<kClrbc1>},
    {"W1", {R(kOpCmpw, 1, kAX, 1)}, single_static, to<kCmpax1>},
    {"M1", {R(kOpMov, 9, 4), kIncDecA, R(kOpMov, 8, 4)}, normal, to_incdec<kIncde, kDecde>},
    {"M2", {R(kOpMov, 9, 5), kIncDecA, R(kOpMov, 8, 5)}, nullptr, to_incdec<kInchl, kDechl>},
    {"M3",
     {R(kOpMov, 8, 4), R(kOpIncw, 1, kDE), kXchAX, R(kOpMov, 8, 4)},
     normal,
     to_del123<kMaxde>},
    {"M4", {R(kOpMov, 9, 4), R(kOpIncw, 1, kDE), kXchAX, R(kOpMov, 9, 4), kXchAX}, normal, m4},
    {"M5",
     {R(kOpMov, 9, 4), R(kOpIncw, 1, kDE), kXchAX, R(kOpMov, 9, 4), R(kOpMovw, 1, kAX)},
     normal,
     m5},
    {"M6", {R(kOpMov, 8, 16, 1), kXchAX, R(kOpMov, 8, 5)}, nullptr, to_del12<kMaxhl>},
    {"M7", {R(kOpMov, 9, 5), kXchAX, R(kOpMov, 9, 16, 1)}, nullptr, to_del12<kMhlax>},
    {"M8", {R(kOpMov, 2, kA, 0)}, single, to<kClra0>},
    {"M9", {R(kOpMov, 2, kA, 1)}, single, to<kClra1>},
    {"M10", {R(kOpMov, 2, kX, 0)}, single, to<kClrx0>},
    {"X1", {kXchAX, R(kOpRtcall, 1, kClrx0)}, stat, to_del1<kUctoi>},
    {"A1",
     {R(kOpAddc, 0, kA, kB), kXchAX, R(kOpAdd, 0, kA, kC), kXchAX},
     a1_cond,
     to_del123<kAddwbc>},
    {"A2", {R(kOpAddc, 0, kA, kB), kXchAX, R(kOpAdd, 0, kA, kC)}, normal, a2},
    {"C1", {R(kOpCmp, 2, kA, 0)}, single, to<kCmpa0>},
    {"C2", {R(kOpCmp, 2, kA, 1)}, single, to<kCmpa1>},
    {"D1", {R(kOpDec, 4, kC), R(kOpInc, 4, kC)}, single_normal, to_del1<kCmpc0>},
};

enum class Step : std::uint8_t { Break, Nothing, Push, Family };

constexpr std::array<Step, 256> make_steps() {
    std::array<Step, 256> t{};
    for (int o : {0, 204, 208})
        t[o] = Step::Nothing;
    for (int o :
         {2,  3,  4,  12, 14, 16, 17, 18,  20,  22,  23,  30,  31,  32,  33,  40,  41,  50,  60, 61,
          70, 71, 72, 73, 74, 83, 84, 100, 101, 102, 103, 104, 105, 107, 108, 160, 161, 200, 207})
        t[o] = Step::Push;
    for (int o : {1, 5, 10, 11, 13, 19, 21})
        t[o] = Step::Family;
    return t;
}
constexpr std::array<Step, 256> kSteps = make_steps();

} // namespace

std::span<const Row> family_rtlib() {
    return kRows;
}

void optrtlib(const core::CommData& b) {
    g_b = &b;
    break_window();
    while (readop() && op.op != kOpFuncEnd) {
        if ((optflag & kOptNoWindow) != 0) {
            break_window();
            continue;
        }
        switch (kSteps[op.op]) {
        case Step::Nothing:
            break;
        case Step::Push:
            push_cur();
            break;
        case Step::Family:
            run_family(kRows);
            break;
        case Step::Break:
            break_window();
            break;
        }
    }
    g_b = nullptr;
}

} // namespace q3v::po
