// The carry rules on small functions: what the file holds after optcy.
#include "compiler/core/record_file.h"
#include "compiler/optimize/carry.h"
#include "compiler/optimize/hooks.h"
#include "compiler/optimize/po_test_env.h"
#include "compiler/optimize/window.h"

#include <gtest/gtest.h>

namespace q3v::po {
namespace {

class PoCarry : public test::PoTest {
  protected:
    // The records of the body after the carry step ran over the function.
    std::vector<cg::OpRec> run(const std::string& body) {
        open("sym f class=67 storage=0x0 type=int size=2\nfunc/0(f, 0, 0)\n"
             "entry/0(L0001, 0, 0)\n" +
             body + "funcend/0(L0001, 0, 0)\n");
        set_read_position(1);
        optcy();
        std::vector<cg::OpRec> r = records();
        return {r.begin() + 2, r.end() - 1};
    }
};

constexpr std::uint8_t kClr1 = 105, kSet1 = 104, kAddOp = 12, kRolc = 33;

TEST_F(PoCarry, CarryRules) {
    const struct {
        const char* what;
        const char* body;
        int index;            // the record looked at
        std::uint8_t want_op; // its opcode afterwards (0 deleted)
    } cases[] = {
        {"clr1 CY twice: the second goes", "clr1/4()\nclr1/4()\n", 1, 0},
        {"set1 CY twice", "set1/4()\nmov/2(A, 1)\nset1/4()\n", 2, 0},
        {"set1 CY after clr1 CY stays", "clr1/4()\nset1/4()\n", 1, kSet1},
        {"cmp A, #0 leaves the carry clear", "cmp/2(A, 0)\nadd/0(A, A)\nret/0()\n", 1, kRolc},
        {"sub A, A", "sub/0(A, A)\nadd/0(A, A)\nret/0()\n", 1, kRolc},
        {"cmpw AX, #0", "cmpw/1(AX, 0)\nadd/0(A, A)\nret/0()\n", 1, kRolc},
        {"falling through bc", "bc/5(L0002)\nadd/0(A, A)\nret/0()\n", 1, kRolc},
        {"bnz right after cmp", "cmp/2(A, 5)\nbnz/5(L0002)\nadd/0(A, A)\nret/0()\n", 2, kRolc},
        {"bnz after something else", "inc/4(A)\nbnz/5(L0002)\nadd/0(A, A)\nret/0()\n", 2, kAddOp},
        {"cmp A, #1 tells nothing", "cmp/2(A, 1)\nadd/0(A, A)\nret/0()\n", 1, kAddOp},
        {"moves are looked through", "clr1/4()\nmov/2(A, 3)\nmovw/1(BC, 4)\nadd/0(A, A)\nret/0()\n",
         3, kRolc},
        {"line and block records are skipped",
         "clr1/4()\nline/0(1, 2)\nblockend/0(2)\nadd/0(A, A)\nret/0()\n", 3, kRolc},
        {"a label in between: unknown", "clr1/4()\nlabel/5(L0002)\nadd/0(A, A)\nret/0()\n", 2,
         kAddOp},
        {"pop PSW: unknown", "clr1/4()\npop/13()\nclr1/4()\n", 2, kClr1},
        {"a record kept as written is not changed", "clr1/4()\nclr1/4() 0x800\n", 1, kClr1},
        {"but it informs the next", "clr1/4() 0x800\nclr1/4()\n", 1, 0},
        // rolc leaves Z and AC as they were: a reader of either keeps the add
        {"bz reads Z", "clr1/4()\nadd/0(A, A)\nbz/5(L0002)\n", 1, kAddOp},
        {"bnz reads Z", "clr1/4()\nadd/0(A, A)\nline/0(1, 2)\nbnz/5(L0002)\n", 1, kAddOp},
        {"bh reads Z", "clr1/4()\nadd/0(A, A)\nbh/5(L0002)\n", 1, kAddOp},
        {"bnh reads Z", "clr1/4()\nadd/0(A, A)\nbnh/5(L0002)\n", 1, kAddOp},
        {"adjba reads AC", "clr1/4()\nadd/0(A, A)\nadjba/0()\n", 1, kAddOp},
        {"adjbs reads AC", "clr1/4()\nadd/0(A, A)\nadjbs/0()\n", 1, kAddOp},
        {"bc reads only the carry", "clr1/4()\nadd/0(A, A)\nbc/5(L0002)\n", 1, kRolc},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const std::vector<cg::OpRec> r = run(c.body);
        EXPECT_EQ(r[c.index].op, c.want_op);
        if (c.want_op == kRolc) {
            EXPECT_EQ(r[c.index].mode, 4);
            EXPECT_EQ(r[c.index].op1, 17u);
            EXPECT_EQ(r[c.index].op2, 1u);
        }
    }
}

// The window holds the records as they were read, the deleted clr1 included: a third clr1
// after two is deleted too.
TEST_F(PoCarry, TheWindowKeepsWhatWasRead) {
    const std::vector<cg::OpRec> r = run("clr1/4()\nclr1/4()\nclr1/4()\nadd/0(A, A)\nret/0()\n");
    EXPECT_EQ(r[1].op, 0);
    EXPECT_EQ(r[2].op, 0);
    EXPECT_EQ(r[3].op, kRolc);
    EXPECT_EQ(mvo[1].op, kAddOp);
}

} // namespace
} // namespace q3v::po
