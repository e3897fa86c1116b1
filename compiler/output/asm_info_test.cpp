/*
 * Feeds hand-built record lists to put_codeinfo and compares the whole trailer text, so a change
 * in spacing, order or wrapping fails a test. Names supplies the callbacks that turn positions
 * into names and make file names absolute. The remaining tests check that malformed lists are
 * refused and that info_regname and info_typename give fixed answers for chosen codes.
 */
#include "compiler/output/asm_info.h"

#include <gtest/gtest.h>

#include <map>

namespace q3v::lo::test {
namespace {

using cg::InfoRec;
constexpr std::uint32_t kNo = 0xFFFFFFFFu;

struct Names {
    std::map<std::uint32_t, std::string> at = {{1, "t.c"}, {2, "f"}, {3, "a"},
                                               {4, "g"},   {5, "h"}, {6, "u.c"}};
    // The text callback keeps this, so the Names object must outlive the sources made from it.
    // is_lead is left empty, so put_codeinfo runs here without a lead-byte test.
    InfoSources sources() const {
        InfoSources s;
        s.text = [this](std::uint32_t p) { return at.at(p); };
        s.fullpath = [](const std::string& n) { return "/src/" + n; };
        return s;
    }
};

TEST(AsmInfo, FunctionsAndTheirCallsWithSignatures) {
    Names n;
    const std::vector<InfoRec> recs = {
        {1, 0, 0, 0, 0},   {3, 2, 1, 3, 0}, // f in t.c line 3
        {5, 0, 0, 0, 0},                    // int in ax
        {7, 3, 0, 0, 5},                    // int a in ax
        {4, 4, 1, 4, 0},                    // calls g (line 4)
        {5, kNo, 0, 0, 0}, {7, 0, 0, 0, 0},
        {6, 0, 0, 0, 0},   {4, 5, 1, 5, 0}, // then h (line 5) with a long on the stack
        {5, kNo, 0, 0, 0}, {7, 0, kNo, 4, 7},
        {6, 0, 0, 0, 0},   {6, 0, 0, 0, 0}, // end of f's parameters
        {3, 4, 6, 9, 0},   {5, kNo, 0, 0, 0},
        {6, 0, 0, 0, 0},   {2, 0, 0, 0, 0},
    };
    std::string out;
    // Figures go to functions by order: {12, 40, 2} lands under f and {3, 6, 0} under g. The calls
    // come out in reverse of the record order, h before g.
    ASSERT_TRUE(put_codeinfo(recs, {{12, 40, 2}, {3, 6, 0}}, n.sources(), out));
    EXPECT_EQ(out, "\n\n; *** Code Information ***\n"
                   ";\n; $FILE /src/t.c\n;\n; $FUNC f(3)\n;\tax=(int a:ax)\n"
                   ";\tCODE SIZE= 12 bytes, CLOCK_SIZE= 40 clocks, STACK_SIZE= 2 bytes\n"
                   ";\n; $CALL h(5)\n;\tvoid=(long:[sp+4])\n"
                   ";\n; $CALL g(4)\n;\tvoid=(void)\n"
                   ";\n; $FILE /src/u.c\n;\n; $FUNC g(9)\n;\tvoid=(void)\n"
                   ";\tCODE SIZE= 3 bytes, CLOCK_SIZE= 6 clocks, STACK_SIZE= 0 bytes\n");
}

TEST(AsmInfo, LongListsWrapAndLongNamesContinue) {
    Names n;
    n.at[2] = std::string(100, 'n');
    std::vector<InfoRec> recs = {{3, 2, 1, 7, 0}, {5, 11, 0, 0, 0}};
    for (int k = 0; k < 6; ++k)
        recs.push_back({7, 3, 10, 0, 8});
    recs.push_back({6, 0, 0, 0, 0});
    std::string out;
    // No figures are passed for the one function, and its size line then shows zeros.
    ASSERT_TRUE(put_codeinfo(recs, {}, n.sources(), out));
    const std::string p = "unsigned long a:bc,de";
    // The name text goes 71 bytes to a line; the parameters wrap before passing column 78,
    // indented under the "=(".
    EXPECT_EQ(out, "\n\n; *** Code Information ***\n;\n; $FILE /src/t.c\n;\n; $FUNC " +
                       std::string(71, 'n') + "\n;\t" + std::string(29, 'n') + "(7)\n;\tax,bc=(" +
                       p + ", " + p + ", \n;\t       " + p + ", " + p + ", \n;\t       " + p +
                       ", " + p + ")\n" +
                       ";\tCODE SIZE= 0 bytes, CLOCK_SIZE= 0 clocks, STACK_SIZE= 0 bytes\n");
}

TEST(AsmInfo, AGroupCutShortIsRefused) {
    Names n;
    std::string out;
    // The first list stops after the result record, with no record 6 to close the parameters; the
    // second holds a lone record of kind 9.
    EXPECT_FALSE(put_codeinfo({{3, 2, 1, 3, 0}, {5, 0, 0, 0, 0}}, {}, n.sources(), out));
    EXPECT_FALSE(put_codeinfo({{9, 0, 0, 0, 0}}, {}, n.sources(), out));
}

TEST(AsmInfo, LocationNames) {
    EXPECT_EQ(info_regname(15, 0), "cy");
    EXPECT_EQ(info_regname(17, 1), "a");
    EXPECT_EQ(info_regname(49, 5), "_@KREG02-03");
    // The type takes part in the answer: register 66 gives a different name for type 5 than for
    // type 7.
    EXPECT_EQ(info_regname(145, 7), "_@KREG02-05");
    EXPECT_EQ(info_regname(66, 5), "_@NRARG1");
    EXPECT_EQ(info_regname(66, 7), "_@NRARG1-1");
    EXPECT_EQ(info_regname(65, 5), "");
    EXPECT_EQ(info_regname(113, 5), "_@NRAT01-02");
    EXPECT_EQ(info_typename(13), "bitfield");
    EXPECT_EQ(info_typename(24), "...");
    EXPECT_EQ(info_typename(15), "");
}

} // namespace
} // namespace q3v::lo::test
