/*
 * Checks that the macro table, its numbers and the stored records stay in step. The tests fill the
 * table through initmac, instal and chipInstal, change it with dissolve and uprsrv, then compare
 * the numbers from find_macro with g_macros, mactbl and the record file. The table is global, so
 * the fixture resets the preprocessor before each test. Messages are checked by capturing standard
 * output around the call expected to print them.
 */
#include "compiler/front/front_test_env.h"
#include "compiler/front/macros.h"
#include "compiler/front/pending.h"
#include "compiler/front/preprocessor.h"

#include <string>
#include <vector>

namespace q3v::front::testing {
namespace {

using namespace core;

class MacroTableTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        // Also puts macrsrv back to -1, so a test that skips initmac gets its first macro at
        // number 0 and unprotected.
        pp_reset();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Macro& m : g_macros)
            out.push_back(m.name);
        return out;
    }
    std::string run(const std::function<void()>& f) {
        ::testing::internal::CaptureStdout();
        f();
        return ::testing::internal::GetCapturedStdout();
    }
    // The record of macro n as "$13" holds it: name and body.
    std::pair<std::string, std::string> record(std::uint32_t n) {
        // Goes through mactbl and the record file instead of g_macros, so a table entry that was
        // not shifted along with its macro shows up.
        MacRec r = slot_load<MacRec>(vmmac, mactbl[n]);
        auto text = [&](std::uint32_t pos, std::uint32_t len) {
            std::string s(len, '\0');
            // An empty text has no stored bytes, so there is nothing to fetch.
            if (len != 0) vget(vmmac, pos, s.data(), len);
            return s;
        };
        return {text(r.name(), r.name_len()), text(r.body(), r.body_len())};
    }
};

TEST_F(MacroTableTest, PredefinedThenCommandLine) {
    commdata.portability = 1;
    commdata.code_bits = kCodeCharUnsigned;
    commdata.chip_known = 3;
    ASSERT_TRUE(set_field(commdata.chip_macro, "__Q3V0A12_"));
    ASSERT_TRUE(set_field(commdata.macros[0], "A=1"));
    ASSERT_TRUE(set_field(commdata.macros[1], "B"));
    ASSERT_TRUE(set_field(commdata.macros[2], "B=2"));
    ASSERT_TRUE(set_field(commdata.macros[3], "__LINE__=9"));
    commdata.macro_count = 4;
    std::string m = run([] { initmac(); });
    EXPECT_EQ(names(), (std::vector<std::string>{"__LINE__", "__FILE__", "__DATE__", "__TIME__",
                                                 "__STDC__", "__V0__", "__DOUBLE_IS_32BITS__",
                                                 "__CHAR_UNSIGNED__", "__Q3V0A12_", "A"}));
    // The nine predefined macros take numbers 0 to 8, so A from the command line becomes number 9.
    EXPECT_EQ(macrsrv, 8);
    // The message comes from the option "__LINE__=9", which tries to redefine a protected macro.
    EXPECT_NE(m.find("E0817"), std::string::npos) << m;
    EXPECT_EQ(record(1), (std::pair<std::string, std::string>{"__FILE__", "\"t.c\""}));
    EXPECT_EQ(record(9), (std::pair<std::string, std::string>{"A", "1"}));
}

TEST_F(MacroTableTest, RedefineRemoveAndProtectedEntries) {
    initmac();
    const int last = macrsrv;
    instal("X", nullptr, "1");
    instal("Y", "a, b", "a b");
    std::string m = run([] { instal("X", nullptr, "2"); });
    EXPECT_NE(m.find("W0816"), std::string::npos) << m;
    // A redefinition keeps its place: X stays at last + 1 and Y, behind it, at last + 2.
    EXPECT_EQ(find_macro("X"), last + 1);
    EXPECT_EQ(g_macros[static_cast<std::size_t>(last + 1)].body, "2");
    EXPECT_EQ(g_macros[static_cast<std::size_t>(last + 2)].params,
              (std::vector<std::string>{"a", "b"}));
    dissolve("X");
    EXPECT_EQ(find_macro("X"), -1);
    // Removing X moves Y down by one; the mactbl check below makes sure its record position moved
    // too.
    EXPECT_EQ(find_macro("Y"), last + 1);
    EXPECT_EQ(mactbl[static_cast<std::size_t>(last + 1)], g_macros.back().rec);
    m = run([] { dissolve("__LINE__"); });
    EXPECT_NE(m.find("E0828"), std::string::npos) << m;
    EXPECT_EQ(find_macro("__LINE__"), 0);
}

TEST_F(MacroTableTest, ChipMacroJoinsThePredefinedOnes) {
    initmac();
    const int last = macrsrv;
    instal("U1", nullptr, "1");
    instal("U2", nullptr, "2");
    chipInstal("__CHIP_", nullptr, "1");
    // The chip macro takes the place of U1, and both user macros move up by one while keeping
    // their own records.
    EXPECT_EQ(macrsrv, last + 1);
    EXPECT_EQ(find_macro("__CHIP_"), last + 1);
    EXPECT_EQ(find_macro("U1"), last + 2);
    EXPECT_EQ(find_macro("U2"), last + 3);
    EXPECT_EQ(record(static_cast<std::uint32_t>(last + 1)).first, "__CHIP_");
    EXPECT_EQ(record(static_cast<std::uint32_t>(last + 3)).first, "U2");
    // A refused installation leaves the protected range alone.
    std::string m = run([] { chipInstal("__LINE__", nullptr, "1"); });
    EXPECT_NE(m.find("E0817"), std::string::npos);
    EXPECT_EQ(macrsrv, last + 1);
}

TEST_F(MacroTableTest, LineBodyFollowsTheCount) {
    initmac();
    uprsrv("__LINE__", "42");
    EXPECT_EQ(record(0).second, "42");
    uprsrv("U", "1"); // not a predefined macro: nothing
    EXPECT_EQ(find_macro("U"), -1);
}

TEST_F(MacroTableTest, ManyNamesInOneSlotFindTheNewest) {
    // Names of one hash slot: the index keeps them in definition order.
    std::vector<std::string> same;
    // The first name fixes the hash and later ones are kept only if they share it; the bound ends
    // the search should too few turn up.
    for (int i = 0; same.size() < 5 && i < 100000; ++i) {
        std::string n = "n" + std::to_string(i);
        if (same.empty() || pp::hash(n.c_str()) == pp::hash(same[0].c_str())) same.push_back(n);
    }
    ASSERT_EQ(same.size(), 5u);
    for (const std::string& n : same)
        instal(n.c_str(), nullptr, n.c_str());
    for (std::size_t i = 0; i < same.size(); ++i)
        EXPECT_EQ(find_macro(same[i].c_str()), static_cast<int>(i));
    dissolve(same[1].c_str());
    // With number 1 gone, the fifth name drops from 4 to 3, which find_macro can only return if
    // the index was rebuilt.
    EXPECT_EQ(find_macro(same[4].c_str()), 3);
    EXPECT_EQ(find_macro(same[1].c_str()), -1);
}

} // namespace
} // namespace q3v::front::testing
