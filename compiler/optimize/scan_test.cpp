// The window scan's own handling: the dispatch table, candidate collection, prologue
// collection with its window substitutes, and a prologue record past the table.
#include "compiler/core/record_file.h"
#include "compiler/optimize/hooks.h"
#include "compiler/optimize/optmain.h"
#include "compiler/optimize/po_test_env.h"
#include "compiler/optimize/predicates.h"
#include "compiler/optimize/scan.h"
#include "compiler/optimize/window.h"

#include <gtest/gtest.h>

namespace q3v::po {
namespace {

using cg::OpRec;

class PoScan : public test::PoTest {
  protected:
    void scan(const std::string& body, const std::string& syms = "", std::uint32_t entry_c = 0) {
        open("sym f class=67 storage=0x0 type=int size=2\n" + syms + "func/0(f, 0, 0)\n" +
             "entry/0(L0001, 0, " + std::to_string(entry_c) + ")\n" + body +
             "funcend/0(L0001, 0, 0)\n");
        optcount = 1;
        set_read_position(1);
        readop();
        set_read_position(1);
        optscan(block_);
    }
};

TEST(PoDispatch, OneEntryPerOpcode) {
    EXPECT_EQ(dispatch(0).action, Action::Nothing);
    EXPECT_EQ(dispatch(208).action, Action::Nothing);
    EXPECT_EQ(dispatch(15).action, Action::Break);  // subc
    EXPECT_EQ(dispatch(106).action, Action::Break); // not1
    EXPECT_EQ(dispatch(205).action, Action::Break);
    EXPECT_EQ(dispatch(99).action, Action::Break);
    EXPECT_EQ(dispatch(255).action, Action::Break);
    EXPECT_EQ(dispatch(207).action, Action::Push);
    EXPECT_EQ(dispatch(12).action, Action::ArrayFirst);
    EXPECT_EQ(dispatch(2).rows, family_xw);
    EXPECT_EQ(dispatch(23).rows, family_iw);
}

// Register variables in DE, HL and their bytes are candidates (two at most); a parameter is
// kind 4; run 2 collects nothing.
TEST_F(PoScan, CandidateCollection) {
    scan("var/0(a, 0, 2)\nvar/0(b, 0, 2)\nvar/0(c, 0, 1)\nvar/0(d, 0, 1)\n",
         "sym a class=65 storage=0x12 type=int size=2 offset=17\n"  // A: not a candidate
         "sym b class=65 storage=0x14 type=int size=2 offset=3\n"   // HL parameter
         "sym c class=65 storage=0x32 type=char size=1 offset=20\n" // sreg bit: no
         "sym d class=65 storage=0x12 type=char size=1 offset=22\n" // L
    );
    EXPECT_EQ(candcount, 2);
    EXPECT_EQ(candtbl[0].reg, 3);
    EXPECT_EQ(candtbl[0].kind, 4);
    EXPECT_EQ(candtbl[1].reg, 22);
    EXPECT_EQ(candtbl[1].kind, 2);
}

// The general substitutes of prologue records: the store each stands for is in the window,
// the file keeps the prologue record.
TEST_F(PoScan, PrologueSubstitutes) {
    const struct {
        const char* rec;
        std::uint32_t entry_c;
        bool made;
        OpRec want; // op, mode, a, b, c, flags
    } cases[] = {
        {"prologue/3(8, 0, 0)", 0, true, {1, 30, 2, 0, 0, 0x100}},
        {"prologue/3(9, 0, 0)", 0, true, {10, 18, 20, 17, 0, 0x100}},
        {"prologue/3(10, 0, 0)", 0, true, {1, 9, 0, 0, 141, 0x400}},
        {"prologue/3(11, 0, 0)", 0, true, {10, 12, 17, 0, 136, 0x400}},
        {"prologue/3(12, 0, 0)", 0, false, {}},
        {"prologue/1(7, 1, 0)", 0, true, {1, 30, 3, 0, 0, 0x200}},
        {"prologue/1(7, 1, 0)", 1, false, {}}, // an entry label with a mask: noentry is 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rec);
        TearDown();
        SetUp();
        scan(std::string(c.rec) + "\n", "", c.entry_c);
        EXPECT_EQ(slot_filled(1), c.made);
        if (c.made) {
            EXPECT_EQ(mvo[0], c.want);
        }
        EXPECT_EQ(cg::get_op(vmasm, 11).op, 219); // the file is unchanged
        EXPECT_EQ(procount, 1);
    }
}

// Static model: the stores of the modes before a mode-40 record carry flag 0x200000.
TEST_F(PoScan, StaticModelSubstitutes) {
    block_.mem_model = 2;
    scan("prologue/12(0, 5, 6)\nprologue/40(0, 0, 0)\n");
    ASSERT_TRUE(slot_filled(1));
    EXPECT_EQ(mvo[0], (OpRec{10, 17, 17, 5, 6, 0x200000}));
    TearDown();
    SetUp();
    block_.mem_model = 2;
    scan("prologue/22(0, 0, 0)\nprologue/40(0, 0, 0)\n");
    EXPECT_EQ(mvo[0], (OpRec{10, 18, 21, 17, 0, 0x100}));
}

// A twelfth prologue record is an internal error and is not stored.
TEST_F(PoScan, TwelfthPrologueRecordIsReported) {
    std::string body;
    for (int i = 0; i < 12; ++i)
        body += "prologue/0(0, 0, 0)\n";
    ::testing::internal::CaptureStdout();
    scan(body);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(procount, kPrologueRecords);
    EXPECT_NE(out.find("C0101"), std::string::npos) << out;
    EXPECT_EQ(pos, 0u + 1 + 5 * 14); // the scan went on to the function end
}

} // namespace
} // namespace q3v::po

namespace q3v::po {
namespace {

// A function whose code ends with br !f, block end and line record: the driver marks its
// entry label as one without prologue and epilogue.
TEST_F(PoScan, EndingBranchMarksTheEntryLabel) {
    for (bool ends_with_br : {true, false}) {
        SCOPED_TRACE(ends_with_br);
        TearDown();
        SetUp();
        open(std::string("sym f class=67 storage=0x0 type=int size=2\nfunc/0(f, 0, 0)\n"
                         "entry/0(L0001, 0, 0)\n") +
             (ends_with_br ? "br/0(f)\n" : "br/5(L0001)\n") +
             "blockend/0(3)\nline/0(1, 3)\nfuncend/0(L0001, 0, 0)\n");
        optmain(block_);
        EXPECT_EQ(cg::get_op(vmasm, 6).flags & 0x20000, ends_with_br ? 0x20000u : 0u);
    }
}

} // namespace
} // namespace q3v::po
