// Register value tracking on one function: the records before and as the walk leaves them.
#include "compiler/core/messages.h"
#include "compiler/optimize/hooks.h"
#include "compiler/optimize/regval.h"
#include "compiler/optimize/rules_test_env.h"

namespace q3v::po {
namespace {

using namespace test;

struct TrackCase {
    const char* what;
    const char* before;
    const char* after; // null: unchanged
};

const TrackCase kTrack[] = {
    // pairs: a step of one is an incw, the same value again goes
    {"HL stepped", "movw/1(HL, 1234H)\nmovw/1(HL, 1235H)\nmovw/1(HL, 1235H)\n",
     "movw/1(HL, 1234H)\nincw/1(HL)\ndeleted\n"},
    {"steps of two and back", "movw/1(DE, 10)\nmovw/1(DE, 12)\nmovw/1(DE, 11)\nmovw/1(DE, 9)\n",
     "movw/1(DE, 10)\nincw/9(DE, 2)\ndecw/1(DE)\ndecw/9(DE, 2)\n"},
    {"incw by two followed", "movw/1(HL, 10)\nincw/9(HL, 2)\nmovw/1(HL, 12)\n",
     "movw/1(HL, 10)\nincw/9(HL, 2)\ndeleted\n"},
    // AX 0201H by its bytes: the load of 0102H is an exchange, after which A holds 1
    {"AX by xch", "mov/2(X, 1)\nmov/2(A, 2)\nmovw/1(AX, 0102H)\nmov/2(A, 1)\n",
     "mov/2(X, 1)\nmov/2(A, 2)\nxch/0(A, X)\ndeleted\n"},
    {"one byte known", "mov/2(C, 34H)\nmovw/1(BC, 1234H)\nmov/2(B, 12H)\nmovw/1(BC, 1299H)\n",
     "mov/2(C, 34H)\nmov/2(B, 12H)\ndeleted\nmov/2(C, 99H)\n"},
    {"AX from BC, DE from AX", "movw/1(BC, 1234H)\nmovw/1(AX, 1234H)\nmovw/1(DE, 1234H)\n",
     "movw/1(BC, 1234H)\nmovw/29(AX, BC)\nmovw/30(DE, AX)\n"},
    {"bytes through A", "mov/2(C, 9)\nmov/2(A, 9)\nmov/2(E, 9)\n",
     "mov/2(C, 9)\nmov/0(A, C)\nmov/18(E, A)\n"},
    {"stores of a known AX and A", "movw/1(AX, 5)\nmovw/2(s, 0, 5)\nmov/3(u, 0, 0)\n",
     "movw/1(AX, 5)\nmovw/9(AX, s, 0)\nmov/12(A, u, 0)\n"},
    // symbol addresses
    {"through HL", "movw/16(HL, s, 0)\nmov/16(A, s, 3)\nmov/17(A, s, 1)\n",
     "movw/16(HL, s, 0)\nmov/8(16, 3)\nmov/9(16, 1)\n"},
    {"through DE", "movw/16(DE, s, 2)\nmov/17(A, s, 2)\nmovw/16(DE, s, 4)\nmovw/16(DE, s, 3)\n",
     "movw/16(DE, s, 2)\nmov/9(4, 0)\nincw/9(DE, 2)\ndecw/1(DE)\n"},
    {"absolute through HL", "movw/1(HL, 0FE20H)\nmov/19(A, 0FE25H, 0)\nmov/20(A, 0FF30H, 0)\n",
     "movw/1(HL, 0FE20H)\nmov/8(16, 5)\nmov/20(A, 0FF30H, 0)\n"},
    {"a symbol pair copied", "movw/16(AX, s, 0)\nmovw/30(HL, AX)\nmovw/16(AX, s, 0)\n",
     "movw/16(AX, s, 0)\nmovw/30(HL, AX)\ndeleted\n"},
    // what is forgotten
    {"add A,!abs forgets A", "mov/2(A, 5)\nadd/19(A, 0FE30H, 0)\nmov/2(A, 5)\n", nullptr},
    {"a label between", "mov/2(A, 5)\nlabel/5(L0002)\nmov/2(A, 5)\n", nullptr},
    {"a call between", "movw/1(HL, 5)\ncall/0(f)\nmovw/1(HL, 5)\n", nullptr},
    {"a run-time call keeps DE",
     "movw/1(DE, 5)\nmovw/1(BC, 5)\nrtcall/0(139)\nmovw/1(DE, 5)\n"
     "movw/1(BC, 5)\n",
     "movw/1(DE, 5)\nmovw/1(BC, 5)\nrtcall/0(139)\ndeleted\nmovw/1(BC, 5)\n"},
    {"not1 A.bit", "mov/2(A, 5)\nnot1/2(0, 1)\nmov/2(A, 5)\n", nullptr},
    {"a stack release", "movw/1(AX, 5)\nrelease/0(4)\nmovw/1(AX, 5)\n", nullptr},
    {"kept as written", "mov/2(A, 5)\nmov/2(A, 5) 0x800\n", nullptr},
    // inc and dec set Z and AC: only where they are set again before anything reads them
    {"a branch right after", "mov/2(A, 5)\nmov/2(A, 6)\nbz/5(L0002)\n", nullptr},
    {"between a compare and bz",
     "mov/2(X, 5)\ncmp/2(A, 3)\nmov/2(X, 6)\nmov/2(C, 1)\nbz/5(L0002)\n", nullptr},
    {"flags set again", "mov/2(X, 5)\nmov/2(X, 6)\nmov/2(C, 1)\nadd/2(A, 1)\nbz/5(L0002)\n",
     "mov/2(X, 5)\ninc/4(X)\nmov/2(C, 1)\nadd/2(A, 1)\nbz/5(L0002)\n"},
    {"down by one", "mov/2(X, 5)\nmov/2(X, 4)\ncmp/2(A, 1)\n",
     "mov/2(X, 5)\ndec/4(X)\ncmp/2(A, 1)\n"},
    {"a label first", "mov/2(X, 5)\nmov/2(X, 6)\nlabel/5(L0002)\nadd/2(A, 1)\n", nullptr},
    {"a return first", "mov/2(X, 5)\nmov/2(X, 6)\nret/0()\n", nullptr},
    {"adjba reads AC", "mov/2(X, 5)\nmov/2(X, 6)\nadjba/0()\n", nullptr},
    {"the function's end", "mov/2(X, 5)\nmov/2(X, 6)\n", nullptr},
};

class PoTrack : public PoRules {
  protected:
    void track(const TrackCase& c) {
        SCOPED_TRACE(c.what);
        open(unit(c.before));
        core::vrewind(vmasm);
        readop();
        set_read_position(pos);
        optregval();
        ASSERT_TRUE(build(unit(c.after != nullptr ? c.after : c.before), "EXPECT"));
        const std::vector<OpRec> want = file_records("EXPECT");
        const std::vector<OpRec> got = records();
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(show(norm(got[i])), show(norm(want[i]))) << "record " << i - 2;
    }
};

TEST_F(PoTrack, KnownValuesAndWhatForgetsThem) {
    for (const TrackCase& c : kTrack) {
        TearDown();
        SetUp();
        track(c);
    }
}

TEST_F(PoTrack, AnUnknownRegisterAbortsThePass) {
    EXPECT_THROW(clrregval(4), core::PassAbort);
    EXPECT_THROW(clrregval(24), core::PassAbort);
    EXPECT_NO_THROW(clrregval(kH));
    EXPECT_NO_THROW(clrregval(kHL));
}

} // namespace
} // namespace q3v::po
