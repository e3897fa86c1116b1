// The function-level register decisions on small functions: the interrupt save mask, the
// prologue steps that give up a register used once, the re-homing of register variables
// and the register replacer.
#include "compiler/core/record_file.h"
#include "compiler/optimize/hooks.h"
#include "compiler/optimize/po_test_env.h"
#include "compiler/optimize/regdecide.h"
#include "compiler/optimize/scan.h"
#include "compiler/optimize/window.h"

#include <gtest/gtest.h>

namespace q3v::po {
namespace {

using cg::OpRec;

class PoRegs : public test::PoTest {
  protected:
    // The function: begin, entry label (operands b and c given), BODY, end.
    void func(const std::string& body, std::uint32_t entry_b = 0, std::uint32_t entry_c = 0,
              const std::string& syms = "") {
        open("sym f class=67 storage=0x0 type=int size=2\n" + syms + "func/0(f, 0, 0)\n" +
             "entry/0(L0001, " + std::to_string(entry_b) + ", " + std::to_string(entry_c) + ")\n" +
             body + "funcend/0(L0001, 0, 0)\n");
    }
    OpRec at(int i) const {
        return cg::get_op(vmasm, 1 + cg::kRecWords * static_cast<std::uint32_t>(i));
    }
    void put(int i, const OpRec& r) {
        cg::put_op(vmasm, 1 + cg::kRecWords * static_cast<std::uint32_t>(i), r);
    }
    // Prologue record k (at index) names the symbol of the variable record at var_index.
    void name_symbol(int index, int var_index) {
        OpRec r = at(index);
        r.op2 = at(var_index).op1;
        put(index, r);
    }
    // Run 1 of the scan fills the prologue and candidate tables; then the decisions.
    void decide() {
        set_read_position(1);
        readop();
        begin_tables();
        optcount = 1;
        set_read_position(1);
        optscan(block_);
        optprologue(block_, 1);
    }
    void begin_tables() {
        candtbl[0] = candtbl[1] = {};
        core::SymRec s;
        symbol_at(op.op1, s);
    }
    std::uint32_t sym_value(int var_index) const {
        core::SymRec s;
        symbol_at(at(var_index).op1, s);
        return s.value();
    }
    static std::string prologue_rest(int from) {
        std::string s;
        for (int i = from; i < kPrologueRecords; ++i)
            s += "prologue/0(0, 0, 0)\n";
        return s;
    }
};

// The save mask from the registers and run-time argument words an interrupt function uses.
TEST_F(PoRegs, InterruptSaveMask) {
    const struct {
        const char* what;
        const char* body;
        std::uint32_t entry_c, code_bits;
        std::uint8_t model;
        std::uint16_t mem_mode;
        std::uint32_t want;
        const char* syms = "";
    } cases[] = {
        {"only AX", "inc/4(A)\nmov/0(A, X)\nreti/0()\n", 0, 0, 1, 0, 0x001},
        {"BC and HL through [hl+c]", "mov/27(A)\nreti/0()\n", 0, 0, 1, 0, 0x00B},
        {"a call", "call/0(f)\nreti/0()\n", 0, 0, 1, 0, 0x1FF},
        {"a call, HL not saved", "call/0(f)\nreti/0()\n", 0, 0x200, 1, 0, 0xFF},
        {"a call, static model with a common area", "call/0(f)\nreti/0()\n", 0, 0, 2, 1, 0x3FF},
        {"a call, static model without", "call/0(f)\nreti/0()\n", 0, 0, 2, 0, 0x1FF},
        {"four argument words and four register-variable words: 16 is above 12",
         "movw/4(AX, 0, 138)\nmovw/4(AX, 0, 139)\nmovw/4(AX, 0, 140)\nmov/5(A, 0, 137)\n"
         "reti/0()\n",
         0x0F, 0, 1, 0, 0x1FF},
        {"the same under code-option bit 0x01",
         "movw/4(AX, 0, 138)\nmovw/4(AX, 0, 139)\nmovw/4(AX, 0, 140)\nmov/5(A, 0, 137)\n"
         "reti/0()\n",
         0x0F, 0x01, 1, 0, 0x0F1},
        {"a run-time routine marks its registers", "rtcall/0(139)\nreti/0()\n", 0, 0, 1, 0, 0x005},
        {"an assembler block is looked through", "asm/0(0)\ninc/4(A)\nreti/0()\n", 0, 0, 1, 0,
         0x001},
        // The static model's work area named by the handler itself: 0x200 and 0x400 (its own
        // use, saved under SAVE_R too), in every form that can carry a work-area code.
        {"static model, a work-area variable of its own (word store)",
         "movw/9(AX, 0, 80)\nreti/0()\n", 0, 0, 2, 1, 0x601},
        {"static model, a work-area byte read", "mov/5(A, 0, 87)\nreti/0()\n", 0, 0, 2, 1, 0x601},
        {"static model, a work-area byte above the count limit",
         "movw/4(AX, 0, 138)\nmovw/4(AX, 0, 139)\nmovw/4(AX, 0, 140)\nmov/5(A, 0, 86)\n"
         "reti/0()\n",
         0x0F, 0, 2, 1, 0x7FF},
        {"static model, a call after an argument stored in the work area",
         "movw/9(AX, 0, 82)\ncall/0(f)\nreti/0()\n", 0, 0, 2, 1, 0x7FF},
        {"static model, a work-area byte stored after a call",
         "call/0(f)\nmov/12(A, 0, 84)\nreti/0()\n", 0, 0, 2, 1, 0x7FF},
        {"static model, a call and no work area of its own",
         "call/0(f)\nmovw/9(AX, f, 82)\nreti/0()\n", 0, 0, 2, 1, 0x3FF},
        {"static model, a work-area word set to a constant", "movw/2(0, 84, 5)\nreti/0()\n", 0, 0,
         2, 1, 0x600},
        {"static model, an address stored in a work-area word", "movw/17(0, f, 0x5200)\nreti/0()\n",
         0, 0, 2, 1, 0x600},
        {"static model, a symbol's address stored by work-area code",
         "movw/28(86, f, 0)\nreti/0()\n", 0, 0, 2, 1, 0x600},
        {"static model, a constant beside a symbol stored in the work area",
         "movw/40(0, 0, 0x500007)\nreti/0()\n", 0, 0, 2, 1, 0x600},
        {"static model, a work-area byte incremented", "inc/3(0, 81)\nreti/0()\n", 0, 0, 2, 1,
         0x601},
        {"static model, a bit of a work-area byte set", "set1/0(0, 0x5530)\nreti/0()\n", 0, 0, 2, 1,
         0x600},
        {"static model, a __temp variable named with its work-area code",
         "movw/9(AX, t, 80)\nmov/5(A, u, 82)\nreti/0()\n", 0, 0, 2, 1, 0x601,
         "sym t class=65 storage=0x30 type=int size=2 offset=80\n"
         "sym u class=65 storage=0x30 type=uchar size=1 offset=82\n"},
        {"static model, a symbol at offset 80 is no work area", "movw/4(AX, f, 80)\nreti/0()\n", 0,
         0, 2, 1, 0x001},
        {"normal model, the same code is no work area", "mov/5(A, 0, 87)\nreti/0()\n", 0, 0, 1, 0,
         0x001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        func(c.body, 0, c.entry_c, c.syms);
        OpRec r1 = at(0);
        r1.mode = 4;
        put(0, r1);
        block_.code_bits = c.code_bits;
        block_.mem_model = c.model;
        block_.mem_mode = c.mem_mode;
        EXPECT_EQ(intsavemask(block_, 1), c.want);
    }
}

// Step A: a norec function whose DE parameter is read once, before anything else, keeps it
// in AX; used twice, or after another record, it stays.
TEST_F(PoRegs, StepAGivesUpDEUsedOnce) {
    const struct {
        const char* what;
        const char* body;
        bool fires;
    } cases[] = {
        {"one use first", "movw/29(AX, DE)\naddw/1(AX, 1)\nret/0()\n", true},
        {"two uses", "movw/29(AX, DE)\nmovw/29(AX, DE)\nret/0()\n", false},
        {"a use after something seen", "movw/1(AX, 3)\nmovw/29(AX, DE)\nret/0()\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        func("var/0(p, 0, 2)\nprologue/3(8, 0, 0)\n" + prologue_rest(1) + c.body, 0, 0,
             "sym p class=65 storage=0x14 type=int size=2 offset=2\n");
        name_symbol(3, 2);
        block_.mem_model = 1;
        functype.set_attr(0x20);
        decide();
        EXPECT_EQ(at(3).mode, c.fires ? 0 : 3);
        EXPECT_EQ(at(3).op1, c.fires ? 1u : 8u);
        EXPECT_EQ(at(14).op, c.fires ? 0 : 1); // the use
        EXPECT_EQ(sym_value(2), c.fires ? 0u : 2u);
    }
    // without the norec flag nothing is tried
    TearDown();
    SetUp();
    func("var/0(p, 0, 2)\nprologue/3(8, 0, 0)\n" + prologue_rest(1) + "movw/29(AX, DE)\nret/0()\n",
         0, 0, "sym p class=65 storage=0x14 type=int size=2 offset=2\n");
    name_symbol(3, 2);
    block_.mem_model = 1;
    decide();
    EXPECT_EQ(at(3).mode, 3);
}

// Step B: an HL parameter read once keeps its value in AX; the frame-use bit 0x08 goes. A
// function that saves register-variable words is left alone.
TEST_F(PoRegs, StepBGivesUpHLUsedOnce) {
    for (std::uint32_t saved : {0u, 1u}) {
        SCOPED_TRACE(saved);
        TearDown();
        SetUp();
        func("var/0(p, 0, 2)\nprologue/1(7, 1, 0)\n" + prologue_rest(1) +
                 "movw/29(AX, HL)\nret/0()\n",
             8, saved, "sym p class=65 storage=0x14 type=int size=2 offset=3\n");
        block_.mem_model = 1;
        decide();
        EXPECT_EQ(at(3).mode, saved == 0 ? 0 : 1);
        EXPECT_EQ(at(14).op, saved == 0 ? 0 : 1);
        EXPECT_EQ(at(1).op2, saved == 0 ? 0u : 8u);
        EXPECT_EQ(sym_value(2), saved == 0 ? 0u : 3u);
    }
}

// Step C (static model): a DE register variable read once; the bit 0x04 goes and the
// candidate leaves the table. Without the mode-40 record after it nothing happens.
TEST_F(PoRegs, StepCGivesUpDEUsedOnce) {
    for (int second : {40, 0}) {
        SCOPED_TRACE(second);
        TearDown();
        SetUp();
        func("var/0(p, 0, 2)\nprologue/21(0, 0, 0)\nprologue/" + std::to_string(second) +
                 "(0, 0, 0)\n" + prologue_rest(2) + "movw/29(AX, DE)\nret/0()\n",
             4, 0, "sym p class=65 storage=0x12 type=int size=2 offset=2\n");
        name_symbol(3, 2);
        block_.mem_model = 2;
        decide();
        EXPECT_EQ(at(3).mode, second == 40 ? 0 : 21);
        EXPECT_EQ(at(14).op, second == 40 ? 0 : 1);
        EXPECT_EQ(sym_value(2), second == 40 ? 0u : 2u);
        EXPECT_EQ(at(1).op2 & 0x04, second == 40 ? 0u : 0x04u);
    }
}

// Re-homing (static model): a DE variable moves to BC, or to HL when it indexes memory
// ([DE] becomes [HL], incde becomes inchl); a byte variable moves to the first free of C,
// B, L and H. (A return record, which the output pass writes, would make the use unknown.)
TEST_F(PoRegs, RehomingRegisterVariables) {
    const struct {
        const char* what;
        std::uint32_t reg;
        const char* body;
        std::uint32_t newreg;
        int changed; // index of a record that names the new register
        OpRec want;  // that record afterwards
    } cases[] = {
        {"DE to BC", 2, "movw/30(DE, AX)\nnop/0()\nmovw/29(AX, DE)\n", 1, 5, {1, 29, 0, 1, 0, 0}},
        {"DE to HL through [DE]",
         2,
         "movw/30(DE, AX)\nmov/8(4, 0)\nrtcall/0(139)\n",
         3,
         4,
         {10, 8, 5, 0, 0, 0}},
        {"DE to HL: incde becomes inchl",
         2,
         "movw/30(DE, AX)\nmov/8(4, 0)\nrtcall/0(139)\n",
         3,
         5,
         {200, 0, 141, 0, 0, 0}},
        // (the nop keeps the byte-move rows off the store and the load back)
        {"E to C", 20, "mov/18(E, A)\nnop/0()\nmov/0(A, E)\n", 18, 3, {10, 18, 18, 17, 0, 0}},
        {"E to B", 20, "mov/18(E, A)\nmov/0(A, C)\n", 19, 3, {10, 18, 19, 17, 0, 0}},
        {"E to L", 20, "mov/18(E, A)\nmov/0(A, C)\nmov/0(A, B)\n", 22, 3, {10, 18, 22, 17, 0, 0}},
        {"E to H",
         20,
         "mov/18(E, A)\nmovw/29(AX, BC)\nmov/0(A, L)\n",
         23,
         3,
         {10, 18, 23, 17, 0, 0}},
        {"E stays: everything in use",
         20,
         "mov/18(E, A)\nmovw/29(AX, BC)\nmovw/29(AX, HL)\n",
         20,
         3,
         {10, 18, 20, 17, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        func(std::string("var/0(p, 0, 2)\n") + c.body, 4, 0,
             "sym p class=65 storage=0x12 type=int size=2 offset=" + std::to_string(c.reg) + "\n");
        block_.mem_model = 2;
        decide();
        EXPECT_EQ(sym_value(2), c.newreg);
        OpRec got = at(c.changed);
        got.flags = 0;
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(at(1).op2 & 0x04, c.newreg == c.reg ? 0x04u : 0u);
    }
}

// chgreg(DE, HL): [DE] becomes [HL], incde and decde become inchl and dechl, pairs and
// bytes are renamed; chgreg(HL, DE) turns inchl back.
TEST_F(PoRegs, Chgreg) {
    func("mov/8(4, 0)\nmov/9(4, 0)\nrtcall/0(139)\nrtcall/0(140)\nmovw/30(DE, AX)\n"
         "mov/0(A, D)\ninc/4(E)\npush/1(DE)\nmov/0(A, B)\nret/0()\n");
    set_read_position(1);
    chgreg(2, 3);
    EXPECT_EQ(at(2).op1, 5u);
    EXPECT_EQ(at(3).op1, 5u);
    EXPECT_EQ(at(4).op1, 141u);
    EXPECT_EQ(at(5).op1, 142u);
    EXPECT_EQ(at(6).op1, 3u);
    EXPECT_EQ(at(7).op2, 23u);
    EXPECT_EQ(at(8).op1, 22u);
    EXPECT_EQ(at(9).op1, 3u);
    EXPECT_EQ(at(10).op2, 19u);
    set_read_position(1);
    chgreg(3, 2);
    EXPECT_EQ(at(4).op1, 139u);
    EXPECT_EQ(at(6).op1, 2u);
    EXPECT_EQ(at(7).op2, 23u); // only the pair itself is replaced for HL
}

// cntreguse: L used once by a move as the first record becomes mov A, X under step B's
// call (3: HL not otherwise touched).
TEST_F(PoRegs, CntreguseOfLRewritesTheDefinition) {
    func("mov/0(A, L)\nret/0()\n");
    set_read_position(1);
    EXPECT_EQ(cntreguse(22, 1), 3);
    EXPECT_EQ(at(2).op, 10);
    EXPECT_EQ(at(2).op2, 16u);
    TearDown();
    SetUp();
    func("mov/0(A, L)\nmov/0(A, H)\nret/0()\n");
    set_read_position(1);
    EXPECT_EQ(cntreguse(22, 1), 1); // H touched, L still used once
    TearDown();
    SetUp();
    func("mov/0(A, L)\nrtcall/0(141)\nret/0()\n");
    set_read_position(1);
    EXPECT_EQ(cntreguse(22, 1), 0); // a routine that works through HL
}

} // namespace
} // namespace q3v::po
