#include "compiler/codegen/record/text_form.h"
#include "compiler/optimize/hooks.h"
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/optmain.h"
#include "compiler/optimize/po_test_env.h"
#include "compiler/optimize/window.h"

namespace q3v::po {
namespace {

using cg::OpRec;

class PoDriver : public test::PoTest {
  protected:
    // Runs the driver with the output captured.
    std::string run() {
        ::testing::internal::CaptureStdout();
        optmain(block_);
        return ::testing::internal::GetCapturedStdout();
    }
    // The index of the function-begin record of the function named.
    std::size_t begin_of(const std::vector<OpRec>& recs, std::uint8_t mode) const {
        for (std::size_t i = 0; i < recs.size(); ++i)
            if (is_func_begin(recs[i].op) && recs[i].mode == mode) return i;
        return recs.size();
    }
};

// An interrupt function of either kind gets the mask of the registers it uses (inc A: pair
// AX; nothing: 0), whatever the options and models; nothing else in $30 changes.
TEST_F(PoDriver, OnlyTheInterruptFunctionsGetTheirSaveMask) {
    const struct {
        const char* what;
        std::uint32_t code_bits;
        std::uint8_t model;
        std::uint16_t mem_mode;
        std::uint32_t options;
    } cases[] = {
        {"normal model", 0, 1, 0, 0},
        {"code-option bit 0x200", 0x200, 1, 0, 0},
        {"every option letter", 0, 1, 0, 0x7F},
        {"library-call substitution asked for", 0x80000, 1, 0, 0},
        {"static model with a common-area mode", 0x200, 2, 1, 0},
        {"static model, settings of H checked", 0x800000, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        open(two_kinds());
        block_.code_bits = c.code_bits;
        block_.mem_model = c.model;
        block_.mem_mode = c.mem_mode;
        block_.warn_opt_level = 2;
        optflag = c.options;
        std::vector<OpRec> want = records();
        want[begin_of(want, 4)].op3 = 0x001;
        want[begin_of(want, 8)].op3 = 0;
        EXPECT_EQ(run(), "");
        EXPECT_EQ(records(), want);
        EXPECT_EQ(pos, 0u);
        EXPECT_EQ(+block_.error_count, 0u);
    }
}

// Every kind of function-begin record starts a function; its name is printed with verbose
// byte 1 only, and the search goes on after each function's end record.
TEST_F(PoDriver, FindfuncStopsAtEveryFunctionBegin) {
    open("sym a class=67 storage=0x0 type=int size=2\nsym b class=67 storage=0x0 type=int size=2\n"
         "sym c class=67 storage=0x0 type=int size=2\nsym d class=67 storage=0x0 type=int size=2\n"
         "sym e class=67 storage=0x0 type=int size=2\nsym t class=67 storage=0x0 type=int size=2\n"
         "ftable/0(t, 1)\nvector/0(a, 0x10)\nfunc/0(a, 0, 0)\nfuncend/0(L0001, 0, 0)\n"
         "funcf/0(b, 0, 0)\nfuncend/0(L0002, 0, 0)\nfunc1/0(c, 0, 0)\nfuncend/0(L0003, 0, 0)\n"
         "func15/0(d, 0, 0)\nfuncend/0(L0004, 0, 0)\nfuncbank/0(e, 0, 0)\n");
    block_.verbose = 1;
    EXPECT_EQ(run(), "a():\nb():\nc():\nd():\ne():\n");
    block_.verbose = 2;
    EXPECT_EQ(run(), "");
    core::vrewind(vmasm);
    ASSERT_TRUE(findfunc(block_));
    EXPECT_EQ(pos, 11u);
    EXPECT_STREQ(nowFuncName, "a");
    set_read_position(pos + 5);
    ASSERT_TRUE(findfunc(block_));
    EXPECT_EQ(op.op, 202);
}

// Bad input is read to its end and left as it is: no function at all, records of opcodes no
// pass uses, a function without its end record (it ends at the end of $30).
TEST_F(PoDriver, BadInputIsLeftAsItIs) {
    const struct {
        const char* what;
        std::string text;
        int patch; // index of a record that gets opcode 150, or -1
    } cases[] = {
        {"no function", "nop/0()\ndeleted\nret/0()\n", -1},
        {"an empty $30", "", -1},
        {"an unused opcode",
         "sym f class=67 storage=0x0 type=int size=2\n"
         "func/0(f, 0, 0)\nentry/0(L0001, 0, 0)\nnop/0(7, 8, 9)\n"
         "funcend/0(L0001, 0, 0)\n",
         2},
        {"no end record",
         "sym f class=67 storage=0x0 type=int size=2\n"
         "func/0(f, 0, 0)\nentry/0(L0001, 0, 0)\nret/0()\ndeleted\n",
         -1},
        {"a function symbol outside $11", "func/0(0, 0, 0)\nentry/0(L0001, 0, 0)\n", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        open(c.text);
        if (c.patch >= 0) {
            OpRec r = cg::get_op(vmasm, cg::position_of(c.patch));
            r.op = 150;
            cg::put_op(vmasm, cg::position_of(c.patch), r);
        }
        const std::vector<OpRec> want = records();
        block_.verbose = 1;
        run();
        EXPECT_EQ(records(), want);
        EXPECT_EQ(pos, 0u);
        EXPECT_EQ(+block_.error_count, 0u);
    }
}

// The entry label takes 0x08 when a rule brought in HL in the normal model, 0x04 for DE in
// the static model, and the no-epilogue flag when the code ends with a branch.
TEST_F(PoDriver, EntryLabelBitsFollowTheFunctionFlags) {
    const struct {
        std::uint8_t model;
        std::uint32_t hl, de, lastbr;
        std::uint32_t op2, flags;
    } cases[] = {
        {1, 0, 0, 0, 0x10, 0x2000},  {1, 1, 0, 0, 0x18, 0x2000},  {2, 1, 0, 0, 0x10, 0x2000},
        {2, 0, 1, 0, 0x14, 0x2000},  {1, 0, 1, 0, 0x10, 0x2000},  {1, 0, 0, 1, 0x10, 0x22000},
        {2, 1, 1, 1, 0x14, 0x22000}, {1, 1, 1, 1, 0x18, 0x22000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.model) << c.hl << c.de << c.lastbr);
        TearDown();
        SetUp();
        open("sym f class=67 storage=0x0 type=int size=2\n"
             "func/0(f, 0, 0)\nentry/0(L0001, 0x10, 0) 0x2000\nret/0()\n"
             "funcend/0(L0001, 0x10, 0) 0x2000\n");
        block_.mem_model = c.model;
        hluseflag = c.hl;
        deuseflag = c.de;
        lastbrflag = c.lastbr;
        std::vector<OpRec> want = records();
        want[1].op2 = c.op2;
        want[1].flags = c.flags;
        entry_label_bits(block_, 1);
        EXPECT_EQ(records(), want);
    }
    // A begin record followed by something else than its entry label: nothing is written.
    TearDown();
    SetUp();
    open("sym f class=67 storage=0x0 type=int size=2\nfunc/0(f, 0, 0)\nret/0()\n");
    lastbrflag = 1;
    const std::vector<OpRec> want = records();
    entry_label_bits(block_, 1);
    EXPECT_EQ(records(), want);
}

// The driver's per-function state: the frame size from the begin record, the function's
// symbol and type, flags of the function before reset.
TEST_F(PoDriver, EachFunctionStartsWithItsOwnState) {
    open(two_kinds());
    hluseflag = deuseflag = lastbrflag = 1;
    candtbl[1].sym = 9;
    block_.mem_model = 1;
    run();
    EXPECT_EQ(procb, 0u); // the last function's frame
    EXPECT_STREQ(nowFuncName, "isr2");
    EXPECT_EQ(funcsym.cls(), 67u);
    EXPECT_EQ(functype.kind_code(), 5u);
    EXPECT_EQ(hluseflag + deuseflag + lastbrflag + candtbl[1].sym, 0u);
    // The entry labels kept their bits: the flags set before the run were reset.
    const std::vector<OpRec> recs = records();
    EXPECT_EQ(recs[1].op2, 8u);
    EXPECT_EQ(recs[1].flags, 0u);
}

TEST(PoSaveMask, FullMaskByModelAndOptionBits) {
    core::CommData b{};
    const struct {
        std::uint32_t code_bits;
        std::uint8_t model;
        std::uint16_t mem_mode;
        std::uint32_t mask;
    } cases[] = {
        {0, 1, 0, 0x1FF}, {0x200, 1, 0, 0xFF}, {0x200, 1, 2, 0xFF},
        {0, 2, 0, 0x1FF}, {0, 2, 2, 0x3FF},    {0x200, 2, 1, 0x3FF},
    };
    for (const auto& c : cases) {
        b.code_bits = c.code_bits;
        b.mem_model = c.model;
        b.mem_mode = c.mem_mode;
        EXPECT_EQ(full_save_mask(b), c.mask) << c.code_bits << " " << int(c.model);
    }
}

} // namespace
} // namespace q3v::po
