// The shared emitter entries against a model of the test's own: what each entry hands to
// the core, and the window and record operations on a real $30.
#include "compiler/codegen/record/oprec.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/core/core_test_env.h"

#include <vector>

namespace q3v::cg {
namespace {

struct Call {
    // Keeping shortok in the flags field lets one comparison check the operands and the switch
    // together.
    OpRec rec; // flags: shortok at the call
    bool operator==(const Call&) const = default;
};

class RecordingModel final : public Model {
  public:
    std::vector<Call> calls;
    void codegen(std::uint32_t node) override { codegen_node = node; }
    std::uint32_t cemit(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                        std::uint32_t op3) override {
        calls.push_back({{op, mode, op1, op2, op3, shortok}});
        // A fixed result that no entry computes itself, so the test can tell that cemit5 passes
        // the core's result through.
        return 42;
    }
    void cg_cexp(std::uint32_t, int, std::uint32_t) override {}
    int cg_st(std::uint32_t, std::uint32_t, int) override { return 0; }
    void cg_ret(std::uint32_t) override {}
    void cg_cregload(std::uint32_t, ENode*) override {}
    void cg_bload(ENode*) override {}
    std::uint32_t codegen_node = 0;
};

class Shared : public core::testing::CoreTest {
  public:
    void SetUp() override {
        // The base fixture is set up before $30 is created and torn down last, after the model and
        // oprfile have been unset.
        CoreTest::SetUp();
        bind_model(&model_);
        oprfile = core::vcreate("$30", 120);
    }
    void TearDown() override {
        bind_model(nullptr);
        oprfile = -1;
        CoreTest::TearDown();
    }
    RecordingModel model_;
};

TEST_F(Shared, EntriesHandTheirRecordToTheCore) {
    EXPECT_EQ(cemit5(1, 1, 0, 5, 6), 42u);
    cemit4(10, 2, 17, 3);
    cemit3(22, 1, 2);
    cemit2(142, 0);
    cemitc(19, 3, 9, 1, 2);
    cemitf(1, 4, 0, 9, 2);
    // Follows cemitf on purpose: the expected shortok is 1 again, which shows that the 0 does not
    // stick.
    cemit5(12, 2, 17, 1, 0);
    cg_jmp(5);
    cg_jf(6);
    cg_jt(0x8007);
    // The last number of each row is shortok, and only the cemitf row has 0. The three jumps
    // arrive as ops 70, 73 and 74 in mode 5 with the label in op1, passed on unchanged even for
    // 0x8007.
    const std::vector<Call> want = {
        {{1, 1, 0, 5, 6, 1}},       {{10, 2, 17, 3, 0, 1}}, {{22, 1, 2, 0, 0, 1}},
        {{142, 0, 0, 0, 0, 1}},     {{19, 3, 9, 1, 2, 1}},  {{1, 4, 0, 9, 2, 0}},
        {{12, 2, 17, 1, 0, 1}},     {{70, 5, 5, 0, 0, 1}},  {{73, 5, 6, 0, 0, 1}},
        {{74, 5, 0x8007, 0, 0, 1}},
    };
    EXPECT_EQ(model_.calls, want);
}

TEST_F(Shared, ModifyKeepsTheFlags) {
    std::uint32_t p = append_op(oprfile, {1, 1, 0, 5, 0, 0x0133});
    EXPECT_EQ(cmodify(p, 22, 1, 2, 0, 0), p);
    EXPECT_EQ(get_op(oprfile, p), (OpRec{22, 1, 2, 0, 0, 0x0133}));
    // Even a record cleared to op 0 keeps its flags 0x0133.
    cmodify(p, 0, 0, 0, 0, 0);
    EXPECT_EQ(get_op(oprfile, p), (OpRec{0, 0, 0, 0, 0, 0x0133}));
}

// A record the window still holds is rewritten there as well: a later write-back of the
// window must not bring a deleted push back.
TEST_F(Shared, ModifyReachesTheWindow) {
    // The window is shared state, so slots left over from another test are cleared first.
    for (int i = 0; i < 8; ++i) {
        winop[i] = {};
        winpos[i] = 0;
    }
    const std::uint32_t push = append_op(oprfile, {60, 1, 1, 0, 0, 0});
    shiftbuf();
    winop[0] = get_op(oprfile, push);
    winpos[0] = push;
    const std::uint32_t other = append_op(oprfile, {10, 2, 17, 1, 0, 0});
    // The second shift moves the push to slot 1, so cmodify has to look past the newest slot to
    // find it.
    shiftbuf();
    winop[0] = get_op(oprfile, other);
    winpos[0] = other;
    cmodify(push, 0, 0, 0, 0, 0);
    EXPECT_EQ(winop[1], (OpRec{0, 0, 0, 0, 0, 0}));
    // With a stale copy in slot 1 this write would put op 60 back into the file.
    putbuf1();
    EXPECT_EQ(get_op(oprfile, push).op, 0u);
    EXPECT_EQ(winop[0], (OpRec{10, 2, 17, 1, 0, 0}));
}

TEST_F(Shared, WindowShiftsAndWritesBack) {
    for (int i = 0; i < 8; ++i) {
        winop[i] = {};
        winpos[i] = 0;
    }
    std::uint32_t pos[4];
    for (std::uint32_t i = 0; i < 4; ++i) {
        pos[i] = append_op(oprfile, {142, 0, 0, 0, 0, 0});
        shiftbuf();
        winop[0] = {10, 2, 17, i, 0, 0};
        winpos[0] = pos[i];
    }
    // Four rounds of shift and fill leave the newest record in slot 0 and the first in slot 3;
    // slot 4 still has the cleared position.
    EXPECT_EQ(winpos[3], pos[0]);
    EXPECT_EQ(winpos[4], 0u);
    // Changes only the window copies, so the file can show the new values only through the putbuf
    // calls. Slot k holds record 3 - k: slot 3 turns op2 from 0 into 10, slot 0 from 3 into 13.
    for (int k = 0; k < 4; ++k)
        winop[k].op2 += 10;
    putbuf0();
    putbuf1();
    putbuf2();
    putbuf3();
    for (std::uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(get_op(oprfile, pos[i]), (OpRec{10, 2, 17, i + 10, 0, 0}));
}

TEST_F(Shared, QueueModeAndPeepholeSwitch) {
    pendop.assign(3, OpRec{});
    // Changing the mode alone leaves the three queued records; oprinit is what drops them, without
    // emitting.
    oprmode(1);
    EXPECT_EQ(oprbufmode, 1u);
    oprinit();
    EXPECT_EQ(oprbufmode, 0u);
    EXPECT_TRUE(pendop.empty());

    // An n in either case, anywhere in the value, turns the peephole off, so "on" gives 0 as well.
    struct Case {
        const char* value;
        std::uint32_t want;
    } cases[] = {{nullptr, 1}, {"", 1}, {"Y", 1}, {"n", 0}, {"N", 0}, {"xyNz", 0}, {"on", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(peephole_from_env(c.value), c.want) << (c.value ? c.value : "(unset)");

    ::setenv("CGQ3OPTF", "n", 1);
    // Refilled so that the check below proves that cg_setup empties the queue itself.
    pendop.assign(2, OpRec{});
    cg_setup(model_);
    EXPECT_EQ(peepholeopt, 0u);
    EXPECT_TRUE(pendop.empty());
    ::unsetenv("CGQ3OPTF");
    // A second setup gives a different result, so the variable is read at each setup and not just
    // once.
    cg_setup(model_);
    EXPECT_EQ(peepholeopt, 1u);
}

} // namespace
} // namespace q3v::cg
