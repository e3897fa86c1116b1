// The page states of the Memory Model, Data Assign and Optimize pages computed from edit
// copies, and the Optimize page's recommended combination.
#include "plugins/compiler/windows/cc_page_state.h"

#include "plugins/compiler/options/cc_test_support.h"
#include "plugins/framework/project_text.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace q3v::ccq3v0p;

namespace {

using q3v::ccq3v0p::testing::Items;

// Each test runs on a new fixture object with its own module, so the sets it makes and clicks
// through are not shared.
class CCPageStates : public ::testing::Test {
protected:
    CCOptionSet With(const Items& items) { return cc.SetWith(items); }
    q3v::ccq3v0p::testing::CCModule cc;
};

// The static model needs -zr off and enables its number, its spin control and the extension box,
// which in turn enables the two choices below it. Some options lock each other out: kFlashobj
// disables the prologue box and kUseprologue disables the flash box. When -sm and -zr are both
// set, both of their boxes are disabled.
TEST_F(CCPageStates, MemoryModelEnablesByStaticModelPascalFlashAndPrologue) {
    // enabled: 511 513 514 585 587 589 528 530 591
    struct Case {
        const char* what;
        Items items;
        // The flags follow the order of ids below, one for each of its nine controls. The loop
        // runs over ids and does not check this length.
        std::vector<bool> enabled;
    } cases[] = {
        {"defaults", {}, {1, 0, 0, 0, 0, 0, 1, 1, 1}},
        {"-sm", {{kStaticmodelchk, 1}}, {1, 1, 1, 1, 0, 0, 0, 1, 1}},
        {"-sm and the extension box", {{kStaticmodelchk, 1}, {kExtstaticchk, 1}},
         {1, 1, 1, 1, 1, 1, 0, 1, 1}},
        {"extension box without -sm", {{kExtstaticchk, 1}}, {1, 0, 0, 0, 0, 0, 1, 1, 1}},
        {"-zr", {{kAutopascal, 1}}, {0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {"both -sm and -zr", {{kStaticmodelchk, 1}, {kAutopascal, 1}, {kExtstaticchk, 1}},
         {0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"-zf", {{kFlashobj, 1}}, {1, 0, 0, 0, 0, 0, 1, 1, 0}},
        {"-zd", {{kUseprologue, 1}}, {1, 0, 0, 0, 0, 0, 1, 0, 1}},
    };
    // The position here decides which flag of each case applies, so reordering this array means
    // reordering all the case vectors.
    const int ids[] = {kIdcStaticModel, kIdcStaticModelValue, kIdcStaticModelSpin, kIdcExtendStatic,
                       kIdcZm1, kIdcZm2, kIdcPascal, kIdcFlash, kIdcPrologue};
    for (const Case& c : cases) {
        const PageState s = MemoryModelState(With(c.items), "cmd");
        for (size_t i = 0; i < std::size(ids); ++i)
            EXPECT_EQ(s.at(ids[i]).enabled, c.enabled[i]) << c.what << " control " << ids[i];
        EXPECT_EQ(s.at(kIdcCommandLine).text, "cmd");
    }
}

// Code 1116 is the kIdcZm2 button. The number 12 goes both to the field as text and to the spin
// control as its position, and the two must agree.
TEST_F(CCPageStates, MemoryModelShowsValuesAndCodes) {
    const PageState s = MemoryModelState(
        With({{kStaticmodelchk, 0}, {kStaticmodel, 12}, {kExtstaticchk, 1}, {kExtstatic, 1116}}),
        "");
    // -sm off keeps its number and the extension's choice; they are only disabled.
    EXPECT_EQ(s.at(kIdcStaticModelValue).text, "12");
    EXPECT_EQ(s.at(kIdcStaticModelSpin).selected, 12);
    EXPECT_TRUE(s.at(kIdcExtendStatic).checked);
    EXPECT_TRUE(s.at(kIdcZm2).checked);
    EXPECT_FALSE(s.at(kIdcZm1).checked);
    // A code no row knows shows the default button.
    const PageState odd = MemoryModelState(With({{kExtstatic, 4711}}), "");
    EXPECT_TRUE(odd.at(kIdcZm1).checked);
    // The fallback works in the other direction as well: a control that belongs to no row, here
    // 9999, gives the default code 1115.
    EXPECT_EQ(ControlToCode(kExtstatic, 9999), 1115);
}

// Rows come from a table, not from arithmetic on the codes: for the local combo box 1077 is row 3
// and 1083 is row 7, six codes but four rows apart. Unknown codes, also negative ones, show row 0.
// The local combo box and its label are enabled only with the static model.
TEST_F(CCPageStates, DataAssignRowsAndTheLocalCombo) {
    struct Case {
        Items items;
        int global_row, static_row, local_row;
        bool local_enabled;
    } cases[] = {
        {{}, 0, 0, 0, false},
        {{{kSaddrglobal, 1064}, {kSaddrstatic, 1076}, {kSaddrlocal, 1083}}, 3, 7, 7, false},
        {{{kStaticmodelchk, 1}, {kSaddrlocal, 1077}}, 0, 0, 3, true},
        {{{kSaddrglobal, 12345}, {kSaddrlocal, -1}}, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        const PageState s = DataAssignState(With(c.items), "");
        EXPECT_EQ(s.at(kIdcSaddrGlobal).selected, c.global_row);
        EXPECT_EQ(s.at(kIdcSaddrStatic).selected, c.static_row);
        EXPECT_EQ(s.at(kIdcSaddrLocal).selected, c.local_row);
        EXPECT_EQ(s.at(kIdcSaddrLocal).enabled, c.local_enabled);
        EXPECT_EQ(s.at(kIdcSaddrLocalLabel).enabled, c.local_enabled);
    }
}

// The check key wins over the value key. Saddrglobal=1064 would be row 3, as in the test above,
// but Saddrglobalchk=0 makes it row 0. With its check key at 1, 1069 shows as row 2.
TEST_F(CCPageStates, DataAssignCheckKeyOfZeroShowsRowZero) {
    q3v::plugin::ProjectText file;
    file.SetText("[Options.CCQ3V0 0]\nVersion=370\nSaddrglobalchk=0\nSaddrglobal=1064\n"
                 "Saddrstaticchk=1\nSaddrstatic=1069\n");
    CCOptionSet set = cc.Set();
    // If the section were not read, the checks below would only see the defaults, so the test
    // stops here.
    ASSERT_EQ(set.Read(file), 1);
    const PageState s = DataAssignState(set, "");
    EXPECT_EQ(s.at(kIdcSaddrGlobal).selected, 0);
    EXPECT_EQ(s.at(kIdcSaddrStatic).selected, 2);
}

// Items 16-28 after the recommended combination.
Items Recommended(int qx) {
    Items items = {{kCharunexpandchk, 1}, {kCharunexpand, 1110}, {kUnsignedchar, 0},
                   {kUsesaddrchk, 0},     {kUsesaddr, 1117},     {kAutoallocationchk, 1},
                   {kJumpoptimize, 1},    {kUsinghlb, 0},        {kUsinghlbit, 0},
                   {kAggressivechk, 1},   {kAggressive, 1138}};
    // Level 1 switches the library call box off and lists no kLibrarycall value, because the
    // combination leaves that item alone. Levels 2 and 3 switch it on with 1128 and 1131.
    items.push_back({kLibrarycallchk, qx == 1 ? 0 : 1});
    if (qx != 1)
        items.push_back({kLibrarycall, qx == 2 ? 1128 : 1131});
    return items;
}

// The items match the combination for level 2 while the recommended box itself is off. Matching
// values therefore do not check the box; only its own item does.
TEST_F(CCPageStates, TheDefaultsAreTheRecommendedCombinationForQx2) {
    const CCOptionSet set = cc.Set();
    EXPECT_EQ(set.GetValue(kMaxoptimizechk), 0);
    EXPECT_EQ(set.GetValue(kMaxoptimize), 1104);
    for (const auto& [item, value] : Recommended(2))
        EXPECT_EQ(set.GetValue(item), value) << item;
}

TEST_F(CCPageStates, RecommendedLevelsOnCheckAndUncheck) {
    // A set far from every recommendation: each click must rewrite all of it.
    const Items scrambled = {{kCharunexpandchk, 0}, {kCharunexpand, 1111}, {kUnsignedchar, 1},
                             {kUsesaddrchk, 1},     {kUsesaddr, 1116},     {kAutoallocationchk, 0},
                             {kJumpoptimize, 0},    {kLibrarycallchk, 0},  {kLibrarycall, 1130},
                             {kUsinghlb, 1},        {kUsinghlbit, 1},      {kAggressivechk, 0},
                             {kAggressive, 1139}};
    struct Case {
        int qx_button;
        int qx;
    } levels[] = {{kIdcQx1, 1}, {kIdcQx2, 2}, {kIdcQx3, 3}};
    for (const Case& c : levels) {
        // Clearing the box refills the items just like checking it; the two clicks differ only in
        // the final kMaxoptimizechk.
        for (bool check : {true, false}) {
            CCOptionSet set = With(scrambled);
            // The level is written to the set before the click, because a click on the recommended
            // box takes its level from there.
            set.SetValue(kMaxoptimize, ControlToCode(kMaxoptimize, c.qx_button));
            ASSERT_TRUE(OptimizeClicked(set, kIdcRecommended, check));
            EXPECT_EQ(set.GetValue(kMaxoptimizechk), check ? 1 : 0);
            Items expected = Recommended(c.qx);
            if (c.qx == 1)
                expected.push_back({kLibrarycall, 1130}); // left as it was
            for (const auto& [item, value] : expected)
                EXPECT_EQ(set.GetValue(item), value) << "qx" << c.qx << " item " << item;
        }
        // Choosing the level button refills too.
        CCOptionSet set = With(scrambled);
        // The box is on before a level button is clicked, the state in which those buttons are
        // enabled. The click must refill the items and leave the box on.
        set.SetValue(kMaxoptimizechk, 1);
        ASSERT_TRUE(OptimizeClicked(set, c.qx_button, true));
        EXPECT_EQ(CodeToControl(kMaxoptimize, set.GetValue(kMaxoptimize)), c.qx_button);
        // This item was scrambled to 1, so 0 here shows that the refill took place.
        EXPECT_EQ(set.GetValue(kUnsignedchar), 0);
        EXPECT_EQ(set.GetValue(kMaxoptimizechk), 1);
    }
}

// A recommended combination holds only as a whole. Changing one item must store the new value and
// clear kMaxoptimizechk, after which the page also disables the three level buttons.
TEST_F(CCPageStates, AnySingleChangeClearsTheRecommendedBox) {
    struct Case {
        int control;
        bool checked;
        int item;
        int value;
    } cases[] = {
        {kIdcUnsignedChar, true, kUnsignedchar, 1}, {kIdcQc2, true, kCharunexpand, 1111},
        {kIdcQl3, true, kLibrarycall, 1130},        {kIdcJumpOptimize, false, kJumpoptimize, 0},
        {kIdcUsingHlb, true, kUsinghlb, 1},         {kIdcQw2, true, kAggressive, 1139},
    };
    for (const Case& c : cases) {
        CCOptionSet set = With({{kMaxoptimizechk, 1}, {kMaxoptimize, 1106}});
        ASSERT_TRUE(OptimizeClicked(set, c.control, c.checked));
        EXPECT_EQ(set.GetValue(kMaxoptimizechk), 0) << c.control;
        EXPECT_EQ(set.GetValue(c.item), c.value) << c.control;
        const PageState s = OptimizeState(set, 0, "");
        EXPECT_FALSE(s.at(kIdcRecommended).checked);
        for (int qx : {kIdcQx1, kIdcQx2, kIdcQx3})
            EXPECT_FALSE(s.at(qx).enabled) << c.control;
    }
    // The group combo box and a frame stand for no item, so a click on them returns false.
    CCOptionSet set = cc.Set();
    EXPECT_FALSE(OptimizeClicked(set, kIdcOptimizeGroup, true));
    EXPECT_FALSE(OptimizeClicked(set, kIdcCharBox, true));
}

// Rows outside 0 to 3 show group 0. Visibility is compared with InOptimizeGroup for each control
// in the state, leaving out the group combo box and the command line, which belong to no single
// group.
TEST_F(CCPageStates, OptimizeGroupsAndEnabling) {
    // Items not listed keep their defaults. That is why kIdcQx2 and kIdcQl1 are expected to be
    // checked below, although neither kMaxoptimize nor kLibrarycall is set here.
    const CCOptionSet set = With({{kMaxoptimizechk, 1}, {kUsesaddrchk, 1}, {kLibrarycallchk, 0}});
    for (int group : {0, 1, 2, 3, -1, 7}) {
        const PageState s = OptimizeState(set, group, "");
        const int shown = group >= 1 && group <= 3 ? group : 0;
        EXPECT_EQ(s.at(kIdcOptimizeGroup).selected, shown);
        EXPECT_TRUE(s.at(kIdcCommandLine).shown);
        for (const auto& [id, control] : s) {
            if (id != kIdcOptimizeGroup && id != kIdcCommandLine) {
                EXPECT_EQ(control.shown, InOptimizeGroup(id, shown)) << group << " " << id;
            }
        }
        EXPECT_TRUE(s.at(kIdcQx2).enabled);
        EXPECT_TRUE(s.at(kIdcQx2).checked);
        EXPECT_TRUE(s.at(kIdcQr2).enabled);
        EXPECT_FALSE(s.at(kIdcQl1).enabled);
        EXPECT_TRUE(s.at(kIdcQl1).checked); // disabled, keeps its choice
    }
    EXPECT_TRUE(InOptimizeGroup(kIdcRecommendedBox, 0));
    EXPECT_TRUE(InOptimizeGroup(kIdcAggressiveBox, 3));
    // 635 only with the static model; it keeps its item either way.
    for (int sm : {0, 1}) {
        // The item is 1 in both rounds, so only the enabled flag may change with the static model.
        const PageState s = OptimizeState(With({{kStaticmodelchk, sm}, {kUsinghlb, 1}}), 3, "");
        EXPECT_EQ(s.at(kIdcUsingHlb).enabled, sm == 1);
        EXPECT_TRUE(s.at(kIdcUsingHlb).checked);
    }
}

// This state needs no option set: it is made from three history views, in the order define,
// undefine, include, and the finished command line.
TEST_F(CCPageStates, PreprocessorShowsTheSlots) {
    const PageState s = PreprocessorState({"A=1,B", {"A=1,B", "C"}}, {"", {}},
                                          {"inc", {"inc", "", "x"}}, "-dA=1,B -iinc");
    EXPECT_EQ(s.at(kIdcDefine).text, "A=1,B");
    EXPECT_EQ(s.at(kIdcDefine).items, (q3v::plugin::StringList{"A=1,B", "C"}));
    EXPECT_TRUE(s.at(kIdcUndefine).items.empty());
    // The empty string in the middle counts as an entry, so three items are expected and not two.
    EXPECT_EQ(s.at(kIdcInclude).items.size(), 3u);
    EXPECT_EQ(s.at(kIdcCommandLine).text, "-dA=1,B -iinc");
}

} // namespace
