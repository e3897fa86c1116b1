// The settings of H: which functions chkhset classifies how, the thinning of repeated marks
// and what sethset makes of each decision.
#include "compiler/core/record_file.h"
#include "compiler/optimize/hooks.h"
#include "compiler/optimize/optmain.h"
#include "compiler/optimize/po_test_env.h"
#include "compiler/optimize/window.h"

#include <gtest/gtest.h>

#include <sstream>

namespace q3v::po {
namespace {

std::string show(const cg::OpRec& r) {
    if (r.op == 0) return "-";
    if (r.op == 50) return "call";
    std::ostringstream o;
    o << int(r.op) << "/" << int(r.mode) << "(" << r.op1 << ", " << r.op2 << ", " << r.op3 << ")";
    return o.str();
}

constexpr const char* kMark1 = "hmark/2(H, 0FEH, 1)\n";
constexpr const char* kMark2 = "hmark/2(H, 0FEH, 2)\n";
constexpr const char* kLoad = "mov/2(H, 0FEH)\n";
const std::string kMark1Rec = "237/2(23, 254, 1)", kMark2Rec = "237/2(23, 254, 2)",
                  kLoadRec = "10/2(23, 254, 0)", kMovMark1 = "10/2(23, 254, 1)",
                  kMovMark2 = "10/2(23, 254, 2)", kCallRec = "call";

class PoHset : public test::PoTest {
  protected:
    void open_body(const std::string& body) {
        open("sym f class=67 storage=0x0 type=int size=2\nsym g class=67 storage=0x0 type=int "
             "size=2\nfunc/0(f, 0, 0)\nentry/0(L0001, 0, 0)\n" +
             body + "funcend/0(L0001, 0, 0)\n");
        core::vrewind(vmasm);
        readop();
        begin_ = pos;
        set_read_position(begin_);
    }
    std::uint32_t check(const std::string& body) {
        open_body(body);
        return chkhset();
    }
    void apply(std::uint32_t r) {
        set_read_position(begin_);
        sethset(r, 23);
    }
    std::vector<std::string> body_after() const {
        std::vector<std::string> out;
        for (const cg::OpRec& r : body_records())
            out.push_back(show(r));
        return out;
    }
    std::uint32_t begin_ = 0;
};

TEST_F(PoHset, Classification) {
    const std::string call = "call/0(g)\n";
    const struct {
        std::string body;
        std::uint32_t result;
    } cases[] = {
        {std::string(kMark1) + kLoad, 0},                 // one load
        {std::string(kMark1) + kLoad + kLoad + kLoad, 1}, // no call
        {std::string(kMark1) + kLoad + call + kMark2 + kLoad, 2},
        // the marks start as many runs as there are loads and one more: keep the loads
        {std::string(kMark1) + kLoad + call + kMark2 + "label/5(L0005)\n" + call + kMark2 +
             "label/5(L0006)\n" + call + kMark2 + kLoad,
         0},
        {std::string(kMark1) + kLoad + "ret/0()\n" + kLoad, 2},
        {std::string(kMark1) + kLoad + "br/0(g)\n" + kLoad, 2},
        {std::string(kMark1) + kLoad + "br/1(AX)\n" + kLoad, 2},
        {std::string(kMark1) + kLoad + "br/5(L0005)\n" + kLoad, 1},
        // H or HL used for something else
        {std::string(kMark1) + kLoad + kLoad + "movw/1(HL, 100H)\n", 0},
        {std::string(kMark1) + kLoad + kLoad + "mov/2(H, 12H)\n", 0},
        {std::string(kMark1) + kLoad + kLoad + "add/2(H, 0FEH)\n", 0},
        {std::string(kMark1) + kLoad + kLoad + "inc/4(H)\n", 0},
        {std::string(kMark1) + kLoad + kLoad + "pop/1(HL)\n", 0},
        {std::string(kMark1) + kLoad + kLoad + "incw/1(HL)\n", 0},
        {std::string(kMark1) + kLoad + kLoad + "rtcall/1(159)\n", 0},
        {std::string(kMark1) + kLoad + kLoad + "release/0(4)\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        TearDown();
        SetUp();
        EXPECT_EQ(check(c.body), c.result);
        EXPECT_EQ(pos != 0 ? 203 : 0, pos != 0 ? int(op.op) : 0) << "reads to the function end";
    }
}

// Two kind-2 marks with nothing between that closes the run: the first goes, even when the
// result is 0; a label or a conditional branch between them keeps both.
TEST_F(PoHset, RepeatedMarksThinned) {
    const std::string call = "call/0(g)\n";
    EXPECT_EQ(check(call + kMark2 + call + kMark2 + "movw/1(HL, 1)\n"), 0u);
    EXPECT_EQ(body_after(),
              (std::vector<std::string>{kCallRec, "-", kCallRec, kMark2Rec, "1/1(3, 1, 0)"}));
    for (const char* closer : {"label/5(L0005)\n", "bz/5(L0005)\n", "bt/0(g, 1, L0005)\n"}) {
        SCOPED_TRACE(closer);
        TearDown();
        SetUp();
        check(call + kMark2 + closer + call + kMark2);
        const std::vector<std::string> after = body_after();
        ASSERT_EQ(after.size(), 5u);
        EXPECT_EQ(after[1], kMark2Rec);
        EXPECT_EQ(after[4], kMark2Rec);
    }
}

TEST_F(PoHset, DecisionsApplied) {
    // 1: the start mark loads H, the loads go, the kind-2 marks stay marks
    EXPECT_EQ(check(std::string(kMark1) + kLoad + kLoad + kLoad), 1u);
    apply(1);
    EXPECT_EQ(body_after(), (std::vector<std::string>{kMovMark1, "-", "-", "-"}));
    TearDown();
    SetUp();
    const std::string call = "call/0(g)\n";
    EXPECT_EQ(check(std::string(kMark1) + kLoad + call + kMark2 + kLoad), 2u);
    apply(2);
    EXPECT_EQ(body_after(), (std::vector<std::string>{kMovMark1, "-", kCallRec, kMovMark2, "-"}));
}

// The driver runs the step in the static model with bit 0x800000 and byte 579 above 1 only.
TEST_F(PoHset, DriverConditions) {
    const std::string body = std::string(kMark1) + kLoad + kLoad + kLoad + "ret/0()\n";
    const struct {
        std::uint8_t model;
        std::uint32_t bits;
        std::uint8_t level;
        bool changed;
    } cases[] = {
        {2, 0x800000, 2, true}, {1, 0x800000, 2, false}, {2, 0, 2, false}, {2, 0x800000, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.model) * 1000 + c.level);
        TearDown();
        SetUp();
        open_body(body);
        block_.mem_model = c.model;
        block_.code_bits = c.bits;
        block_.warn_opt_level = c.level;
        optflag = kOptNoTrack; // the value tracking would delete the repeated loads first
        optmain(block_);
        const std::vector<std::string> after = body_after();
        ASSERT_EQ(after.size(), 5u);
        EXPECT_EQ(after[1] == "-", c.changed);
    }
}

} // namespace
} // namespace q3v::po
