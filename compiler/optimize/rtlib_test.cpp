// The rows of the library-call substitution on the records they replace, with the model and
// code-option bits that admit or refuse them, and the driver's choice of functions.
#include "compiler/core/record_file.h"
#include "compiler/optimize/hooks.h"
#include "compiler/optimize/optmain.h"
#include "compiler/optimize/po_test_env.h"
#include "compiler/optimize/rtlib.h"
#include "compiler/optimize/window.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace q3v::po {
namespace {

constexpr std::uint32_t kLib = 0x80000, kSingle = 0x100000 | 0x80000;

// op/mode(a, b), "-" for a deleted record.
std::string show(const cg::OpRec& r) {
    if (r.op == 0) return "-";
    std::ostringstream o;
    o << int(r.op) << "/" << int(r.mode) << "(" << r.op1 << ", " << r.op2 << ")";
    return o.str();
}

struct Case {
    const char* rule; // the row that fired last ("" none)
    std::uint32_t bits;
    std::uint8_t model;
    const char* body;               // the records after the entry label
    std::vector<std::string> after; // the same records afterwards
};

const Case kCases[] = {
    // with the library bit alone the single-instruction rows stay out
    {"M2",
     kLib,
     1,
     "mov/2(A, 0)\nmov/8(5, 0)\ninc/4(A)\nmov/9(5, 0)\n",
     {"10/2(17, 0)", "-", "-", "200/1(141, 0)"}},
    {"M2",
     kSingle,
     1,
     "mov/2(A, 0)\nmov/8(5, 0)\ninc/4(A)\nmov/9(5, 0)\n",
     {"200/1(148, 0)", "-", "-", "200/1(141, 0)"}},
    {"M2", kLib, 2, "mov/8(5, 0)\ndec/4(A)\nmov/9(5, 0)\n", {"-", "-", "200/1(142, 0)"}},
    // line records leave the window as it is; a break cuts it
    {"M2",
     kLib,
     1,
     "mov/8(5, 0)\nline/0(1, 3)\ninc/4(A)\nmov/9(5, 0)\n",
     {"-", "208/0(1, 3)", "-", "200/1(141, 0)"}},
    {"",
     kLib,
     1,
     "mov/8(5, 0)\nnop/0()\ninc/4(A)\nmov/9(5, 0)\n",
     {"10/8(5, 0)", "142/0(0, 0)", "20/4(17, 0)", "10/9(5, 0)"}},
    {"L1", kSingle, 1, "movw/1(AX, 0)\n", {"200/1(151, 0)"}},
    {"", kLib, 1, "movw/1(AX, 0)\n", {"1/1(0, 0)"}},
    {"L2", kSingle, 2, "movw/1(AX, 1)\n", {"200/1(168, 1)"}},
    {"", kSingle, 1, "movw/1(AX, 1)\n", {"1/1(0, 1)"}},
    {"L3", kSingle, 1, "movw/1(BC, 0)\n", {"200/1(152, 0)"}},
    {"L4", kSingle, 1, "movw/1(BC, 1)\n", {"200/1(153, 1)"}},
    {"", kSingle, 2, "movw/1(BC, 0)\nmovw/1(BC, 1)\n", {"1/1(1, 0)", "1/1(1, 1)"}},
    {"W1", kSingle, 2, "cmpw/1(AX, 1)\n", {"200/1(169, 1)"}},
    {"", kSingle, 1, "cmpw/1(AX, 1)\n", {"5/1(0, 1)"}},
    {"M1", kLib, 1, "mov/8(4, 0)\ninc/4(A)\nmov/9(4, 0)\n", {"-", "-", "200/1(139, 0)"}},
    {"M1", kLib, 1, "mov/8(4, 0)\ndec/4(A)\nmov/9(4, 0)\n", {"-", "-", "200/1(140, 0)"}},
    {"",
     kLib,
     2,
     "mov/8(4, 0)\ninc/4(A)\nmov/9(4, 0)\n",
     {"10/8(4, 0)", "20/4(17, 0)", "10/9(4, 0)"}},
    {"M3",
     kLib,
     1,
     "mov/8(4, 0)\nxch/0(A, X)\nincw/1(DE)\nmov/8(4, 0)\n",
     {"-", "-", "-", "200/1(143, 0)"}},
    {"M4",
     kLib,
     1,
     "xch/0(A, X)\nmov/9(4, 0)\nxch/0(A, X)\nincw/1(DE)\nmov/9(4, 0)\n",
     {"-", "-", "-", "-", "200/1(145, 0)"}},
    // the routine stores X first: the constant's bytes change places
    {"M5",
     kLib,
     1,
     "movw/1(AX, 1234H)\nmov/9(4, 0)\nxch/0(A, X)\nincw/1(DE)\nmov/9(4, 0)\n",
     {"1/1(0, 13330)", "-", "-", "-", "200/1(145, 0)"}},
    {"",
     kLib,
     2,
     "movw/1(AX, 1234H)\nmov/9(4, 0)\nxch/0(A, X)\nincw/1(DE)\nmov/9(4, 0)\n",
     {"1/1(0, 4660)", "10/9(4, 0)", "11/0(17, 16)", "22/1(2, 0)", "10/9(4, 0)"}},
    {"M6", kLib, 2, "mov/8(5, 0)\nxch/0(A, X)\nmov/8(16, 1)\n", {"-", "-", "200/1(144, 1)"}},
    {"M7", kLib, 2, "mov/9(16, 1)\nxch/0(A, X)\nmov/9(5, 0)\n", {"-", "-", "200/1(146, 0)"}},
    {"M8", kSingle, 1, "mov/2(A, 0)\n", {"200/1(148, 0)"}},
    {"M9", kSingle, 1, "mov/2(A, 1)\n", {"200/1(149, 1)"}},
    {"M10", kSingle, 2, "mov/2(X, 0)\n", {"200/1(150, 0)"}},
    {"", kSingle, 1, "mov/2(A, 2)\nmov/2(C, 0)\n", {"10/2(17, 2)", "10/2(18, 0)"}},
    // X1 joins what M10 made
    {"X1", kSingle, 2, "mov/2(X, 0)\nxch/0(A, X)\n", {"-", "200/1(167, 16)"}},
    {"", kSingle, 1, "mov/2(X, 0)\nxch/0(A, X)\n", {"200/1(150, 0)", "11/0(17, 16)"}},
    // A1 needs a fourth filled slot; without it A2 keeps the first exchange
    {"A1",
     kLib,
     1,
     "mov/2(A, 1)\nxch/0(A, X)\nadd/0(A, C)\nxch/0(A, X)\naddc/0(A, B)\n",
     {"10/2(17, 1)", "-", "-", "-", "200/1(147, 19)"}},
    {"A2",
     kLib,
     1,
     "xch/0(A, X)\nadd/0(A, C)\nxch/0(A, X)\naddc/0(A, B)\n",
     {"11/0(17, 16)", "-", "11/0(17, 16)", "200/1(147, 19)"}},
    {"",
     kLib,
     2,
     "add/0(A, C)\nxch/0(A, X)\naddc/0(A, B)\n",
     {"12/0(17, 18)", "11/0(17, 16)", "13/0(17, 19)"}},
    {"C1", kSingle, 2, "cmp/2(A, 0)\n", {"200/1(154, 0)"}},
    {"C2", kSingle, 1, "cmp/2(A, 1)\n", {"200/1(155, 1)"}},
    {"", kLib, 1, "cmp/2(A, 0)\n", {"19/2(17, 0)"}},
    {"D1", kSingle, 1, "inc/4(C)\ndec/4(C)\n", {"-", "200/1(156, 0)"}},
    {"", kSingle, 2, "inc/4(C)\ndec/4(C)\n", {"20/4(18, 0)", "21/4(18, 0)"}},
    {"", kLib, 1, "inc/4(C)\ndec/4(C)\n", {"20/4(18, 0)", "21/4(18, 0)"}},
};

class PoRtlib : public test::PoTest {
  protected:
    static std::string unit(const std::string& body) {
        return "sym f class=67 storage=0x0 type=int size=2\nfunc/0(f, 0, 0)\n"
               "entry/0(L0001, 0, 0)\n" +
               body + "funcend/0(L0001, 0, 0)\n";
    }
    std::vector<std::string> body_after() const {
        std::vector<std::string> out;
        for (const cg::OpRec& r : body_records())
            out.push_back(show(r));
        return out;
    }
    void run(const Case& c) {
        open(unit(c.body));
        block_.code_bits = c.bits;
        block_.mem_model = c.model;
        optcount = 3;
        core::vrewind(vmasm);
        readop(); // the function begin, as the driver leaves it
        set_read_position(pos);
        optrtlib(block_);
    }
};

TEST_F(PoRtlib, EveryRowOnItsSequenceAndItsNearMisses) {
    std::set<std::string> fired;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.rule[0] ? c.rule : "none") + ": " + c.body);
        TearDown();
        SetUp();
        run(c);
        EXPECT_EQ(last_rule != nullptr ? std::string(last_rule) : "", c.rule);
        EXPECT_EQ(body_after(), c.after);
        if (c.rule[0] != '\0') fired.insert(c.rule);
    }
    for (const Row& r : family_rtlib())
        EXPECT_TRUE(fired.count(r.name) != 0) << r.name << " has no case";
}

// Letter N: every record breaks the window, nothing changes.
TEST_F(PoRtlib, LetterNKeepsEverything) {
    const Case c{"", kSingle, 1, "mov/8(5, 0)\ninc/4(A)\nmov/9(5, 0)\nmov/2(A, 0)\n", {}};
    optflag = kOptNoWindow;
    run(c);
    EXPECT_EQ(body_after(),
              (std::vector<std::string>{"10/8(5, 0)", "20/4(17, 0)", "10/9(5, 0)", "10/2(17, 0)"}));
}

// The driver runs the step for ordinary functions with the library bit, never for an
// interrupt function; the scan stops at the function end.
TEST_F(PoRtlib, DriverLeavesInterruptFunctionsAlone) {
    const std::string seq = "mov/8(5, 0)\ninc/4(A)\nmov/9(5, 0)\n";
    open("sym f class=67 storage=0x0 type=int size=2\nsym isr class=67 storage=0x0 type=int "
         "size=2\nfunc/0(f, 0, 0)\nentry/0(L0001, 0, 0)\n" +
         seq + "ret/0()\nfuncend/0(L0001, 0, 0)\nfunc/4(isr, 0, 0)\nentry/0(L0002, 0, 0)\n" + seq +
         "reti/0()\nfuncend/0(L0002, 0, 0)\n");
    block_.code_bits = kLib;
    block_.mem_model = 1;
    optmain(block_);
    const std::vector<cg::OpRec> all = records();
    ASSERT_EQ(all.size(), 14u);
    EXPECT_EQ(show(all[4]), "200/1(141, 0)");
    EXPECT_EQ(show(all[2]), "-");
    EXPECT_EQ(show(all[9]), "10/8(5, 0)");
    EXPECT_EQ(show(all[11]), "10/9(5, 0)");
}

} // namespace
} // namespace q3v::po
