// The page states of the Debug, Output and Extend pages computed from edit copies, and the
// Output page's number steps.
#include "plugins/compiler/windows/cc_page_state_debug_output.h"

#include "plugins/compiler/options/cc_test_support.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

using namespace q3v::ccq3v0p;

namespace {

using q3v::ccq3v0p::testing::Items;

// GoogleTest builds a new fixture object for each test, so cc starts fresh every time and an edit
// made in one test cannot reach the next.
class CCDebugOutputStates : public ::testing::Test {
protected:
    CCOptionSet With(const Items& items) { return cc.SetWith(items); }
    // OutputState takes a SheetEdit rather than a bare option set, because the path combo boxes
    // show history slots. The slots are filled from the set before the copy is returned, so a test
    // that wants its own slot text must write it afterwards, as the test of slot 3 does.
    SheetEdit EditWith(const Items& items) {
        SheetEdit edit(With(items));
        FillHistorySlots(edit);
        return edit;
    }
    q3v::ccq3v0p::testing::CCModule cc;
};

// The box and the level code are independent: kOutdebugchk alone decides whether the two level
// buttons are enabled, and kOutdebug alone decides which is checked. Code 1154 checks kIdcG1 and
// 1153 checks kIdcG2, with the box on or off. The unknown code 4711 falls back to kIdcG2.
TEST_F(CCDebugOutputStates, DebugEnablesTheLevelsAndKeepsTheirCode) {
    struct Case {
        const char* what;
        Items items;
        bool on;
        int checked; // the level button shown
    } cases[] = {
        {"debug mode's default", {}, true, kIdcG2},
        {"-g1", {{kOutdebug, 1154}}, true, kIdcG1},
        {"off keeps -g1", {{kOutdebugchk, 0}, {kOutdebug, 1154}}, false, kIdcG1},
        {"off keeps -g2", {{kOutdebugchk, 0}, {kOutdebug, 1153}}, false, kIdcG2},
        {"a code no row knows shows -g2", {{kOutdebug, 4711}}, true, kIdcG2},
    };
    for (const Case& c : cases) {
        const PageState s = DebugState(With(c.items), "cmd");
        EXPECT_EQ(s.at(kIdcOutDebug).checked, c.on) << c.what;
        // Both buttons are tested in each case, so a state with two checked buttons or none fails
        // as well. For 1154 the loop expects true for kIdcG1 and false for kIdcG2.
        for (int id : {kIdcG1, kIdcG2}) {
            EXPECT_EQ(s.at(id).enabled, c.on) << c.what << " " << id;
            EXPECT_EQ(s.at(id).checked, id == c.checked) << c.what << " " << id;
        }
        EXPECT_EQ(s.at(kIdcCommandLine).text, "cmd");
    }
    // A set made for a release mode starts without debug information.
    EXPECT_FALSE(DebugState(cc.Set(q3v::ccq3v0p::testing::kProjectKey, 0), "").at(kIdcOutDebug).checked);
}

// Each box is switched on alone and then all four together. Every list is compared in every case,
// also where it should be disabled, so a box that enabled another box's controls would fail.
TEST_F(CCDebugOutputStates, OutputEnablesEachFileByItsBox) {
    // The controls each box enables; the object path, form feed and the numbers never follow.
    const std::vector<int> asm_ids = {kIdcAsmPath, kIdcAsmPathBrowse, kIdcAsmPathLabel, kIdcAsmA,
                                      kIdcAsmSa,   kIdcAsmSaLi,       kIdcAsmOptions};
    const std::vector<int> err_ids = {kIdcErrPath, kIdcErrPathBrowse, kIdcErrPathLabel, kIdcErrE,
                                      kIdcErrSe};
    const std::vector<int> xref_ids = {kIdcXrefPath, kIdcXrefPathBrowse, kIdcXrefPathLabel};
    const std::vector<int> pre_ids = {kIdcPrePath,     kIdcPrePathBrowse, kIdcPrePathLabel,
                                      kIdcPreNoComment, kIdcPreDefine,    kIdcPreIfdef,
                                      kIdcPreInclude,  kIdcPreLine,       kIdcPreNumber};
    // The four switching boxes are in this list themselves. If one followed its own item it would
    // become disabled when cleared, and the user could not turn it on again.
    const std::vector<int> always = {kIdcObjectPath, kIdcObjectPathBrowse, kIdcObjectPathLabel,
                                     kIdcAsmSource,  kIdcErrList,          kIdcXref,
                                     kIdcPreprocess, kIdcFormFeed,         kIdcColumns,
                                     kIdcColumnsSpin, kIdcLines,           kIdcLinesSpin,
                                     kIdcTab,        kIdcTabSpin};
    struct Case {
        const char* what;
        Items items;
        bool asm_on, err_on, xref_on, pre_on;
    } cases[] = {
        {"defaults", {}, false, false, false, false},
        {"assembler source", {{kOutasmsrcchk, 1}}, true, false, false, false},
        {"error list", {{kOuterrlistchk, 1}}, false, true, false, false},
        {"cross reference", {{kXreference, 1}}, false, false, true, false},
        {"preprocess list", {{kPreprocess, 1}}, false, false, false, true},
        {"all", {{kOutasmsrcchk, 1}, {kOuterrlistchk, 1}, {kXreference, 1}, {kPreprocess, 1}},
         true, true, true, true},
    };
    for (const Case& c : cases) {
        // Group 0 is passed in all cases although the error list, cross reference and preprocess
        // controls belong to groups 1 and 2. Enabling is therefore expected to be right for hidden
        // controls too, and must not depend on the group shown.
        const PageState s = OutputState(EditWith(c.items), 0, "L", "");
        // Each list is paired with its case flag through a pointer, which avoids copying the
        // vectors. The lists are locals of the test and outlive this array.
        const std::pair<const std::vector<int>*, bool> groups[] = {
            {&asm_ids, c.asm_on}, {&err_ids, c.err_on}, {&xref_ids, c.xref_on},
            {&pre_ids, c.pre_on}, {&always, true}};
        for (const auto& [ids, on] : groups)
            for (int id : *ids)
                EXPECT_EQ(s.at(id).enabled, on) << c.what << " control " << id;
    }
}

// Values, codes and labels must come through even where the controls are disabled. 1159 selects
// kIdcAsmSaLi and 1174 selects kIdcErrSe, while the boxes for both files stay at their default,
// off.
TEST_F(CCDebugOutputStates, OutputShowsValuesCodesAndLabels) {
    SheetEdit edit = EditWith({{kOutasmsrc, 1159}, {kOuterrlist, 1174}, {kPrenocomment, 1},
                               {kPreifdef, 0}, {kColumns, 100}, {kLines, 0}, {kTablength, 4}});
    // Slot 3 is the object path's slot in kOutputPaths. Its text and its history are set
    // separately, and the checks below expect the combo box to carry both unchanged.
    SetSlotText(edit, 3, "obj/");
    edit.history_slots[3].history = {"obj/", "old/"};
    const PageState s = OutputState(edit, 0, "Output Path : ", "cmd");
    // The values stay shown while their box is off.
    EXPECT_TRUE(s.at(kIdcAsmSaLi).checked);
    EXPECT_FALSE(s.at(kIdcAsmA).checked);
    EXPECT_TRUE(s.at(kIdcErrSe).checked);
    EXPECT_TRUE(s.at(kIdcPreNoComment).checked);
    EXPECT_FALSE(s.at(kIdcPreIfdef).checked);
    EXPECT_TRUE(s.at(kIdcPreLine).checked);   // default 1
    EXPECT_TRUE(s.at(kIdcPreNumber).checked); // default 1
    EXPECT_FALSE(s.at(kIdcFormFeed).checked);
    const std::pair<int, std::pair<const char*, int>> numbers[] = {
        {kIdcColumns, {"100", 100}}, {kIdcLines, {"0", 0}}, {kIdcTab, {"4", 4}}};
    // The lookup of field + 1 relies on each spin control having the ID after its field: 702 and
    // 703, 705 and 706, 708 and 709. Renumbering one of a pair breaks this loop.
    for (const auto& [field, shown] : numbers) {
        EXPECT_EQ(s.at(field).text, shown.first) << field;
        EXPECT_EQ(s.at(field + 1).selected, shown.second) << field;
    }
    EXPECT_EQ(s.at(kIdcObjectPath).text, "obj/");
    EXPECT_EQ(s.at(kIdcObjectPath).items, (q3v::plugin::StringList{"obj/", "old/"}));
    // One label text goes to all five label edits, whichever group is shown.
    for (const OutputPath& p : kOutputPaths)
        EXPECT_EQ(s.at(p.label).text, "Output Path : ") << p.label;
    // A code no row knows shows the row's first button.
    const PageState odd = OutputState(EditWith({{kOutasmsrc, 1}, {kOuterrlist, 1}}), 0, "", "");
    EXPECT_TRUE(odd.at(kIdcAsmA).checked);
    EXPECT_TRUE(odd.at(kIdcErrE).checked);
}

// A row outside 0 to 2 shows group 0, so both 3 and -1 must give the same page as 0. The group
// combo box and the command line stay visible in each group.
TEST_F(CCDebugOutputStates, OutputGroupsShowTheirControlsOnly) {
    const SheetEdit edit = EditWith({});
    struct Case {
        int row;
        int shown_group;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
    // The array index is the group. The IDs are plain numbers, so renumbering a control in the
    // enum fails here. The groups hold 14, 13 and 22 controls; with the group combo box and the
    // command line the state must have exactly 51 entries, so a new control has to be added here
    // too.
    const std::set<int> group_ids[] = {
        {665, 668, 669, 667, 659, 657, 663, 664, 661, 651, 652, 654, 670, 656},
        {676, 679, 680, 678, 673, 674, 675, 677, 681, 684, 685, 683, 682},
        {689, 691, 692, 690, 694, 695, 696, 697, 698, 699, 693, 688, 700, 701, 702, 703, 704, 705,
         706, 707, 708, 709}};
    for (const Case& c : cases) {
        const PageState s = OutputState(edit, c.row, "", "");
        EXPECT_EQ(s.at(kIdcOutputGroup).selected, c.shown_group) << c.row;
        EXPECT_TRUE(s.at(kIdcOutputGroup).shown);
        EXPECT_TRUE(s.at(kIdcCommandLine).shown);
        for (int g = 0; g < 3; ++g)
            for (int id : group_ids[g]) {
                // A missing control ends the test here with its ID, before at() below would throw
                // without naming it.
                ASSERT_TRUE(s.count(id)) << id;
                EXPECT_EQ(s.at(id).shown, g == c.shown_group) << "row " << c.row << " control " << id;
            }
        // Nothing else is on the page.
        EXPECT_EQ(s.size(), group_ids[0].size() + group_ids[1].size() + group_ids[2].size() + 2);
    }
}

// The limit reads the item as unsigned, so -1 becomes a very large number and ends at 32767
// instead of 0. The cases 32767 and 32768 mark the boundary: the first is left alone and reports
// no change.
TEST_F(CCDebugOutputStates, LinesBeyondTheFieldAreShownAndStoredAs32767) {
    struct Case {
        int value;
        int stored;
        bool changed;
    } cases[] = {{40000, 32767, true}, {-1, 32767, true}, {32767, 32767, false},
                 {32768, 32767, true}, {0, 0, false},     {19, 19, false}};
    for (const Case& c : cases) {
        // The order below matters: both OutputState calls see the raw value, which proves that the
        // state limits what it shows by itself. LimitOutputLines runs last because it changes the
        // set.
        SheetEdit edit = EditWith({{kLines, c.value}});
        EXPECT_EQ(OutputState(edit, 2, "", "").at(kIdcLines).text, std::to_string(c.stored))
            << c.value;
        EXPECT_EQ(OutputState(edit, 2, "", "").at(kIdcLinesSpin).selected, c.stored) << c.value;
        EXPECT_EQ(LimitOutputLines(edit.edit), c.changed) << c.value;
        EXPECT_EQ(edit.edit.GetValue(kLines), c.stored) << c.value;
    }
}

// Just the sign of the delta counts: 90 by +10 gives 91. A value beyond the range is brought into
// it before the step, so 200 columns by -1 gives 131 and not 132. A delta of 0 returns the value
// untouched, even 50, which lies in the gap.
TEST_F(CCDebugOutputStates, SpinStepsSkipTheGapsBelowTheirRanges) {
    struct Case {
        int spin, value, delta, result;
    } cases[] = {
        // columns: 1 to 71 are never offered by the arrows
        {kIdcColumnsSpin, 72, -1, 72},    {kIdcColumnsSpin, 0, +1, 72},
        {kIdcColumnsSpin, 50, +1, 72},    {kIdcColumnsSpin, 50, -1, 72},
        {kIdcColumnsSpin, 0, -1, 72},     {kIdcColumnsSpin, 73, -1, 72},
        {kIdcColumnsSpin, 100, +1, 101},  {kIdcColumnsSpin, 132, +1, 132},
        {kIdcColumnsSpin, 200, -1, 131},  {kIdcColumnsSpin, 90, +10, 91},
        // lines: 1 to 19 are never offered
        {kIdcLinesSpin, 20, -1, 0},       {kIdcLinesSpin, 0, +1, 20},
        {kIdcLinesSpin, 10, -1, 0},       {kIdcLinesSpin, 10, +1, 20},
        {kIdcLinesSpin, 0, -1, 0},        {kIdcLinesSpin, 21, -1, 20},
        {kIdcLinesSpin, 66, +1, 67},      {kIdcLinesSpin, 32767, +1, 32767},
        // tab length: plain steps in 0 to 8
        {kIdcTabSpin, 8, +1, 8},          {kIdcTabSpin, 0, -1, 0},
        {kIdcTabSpin, 3, +1, 4},          {kIdcTabSpin, 3, -1, 2},
        // no step
        {kIdcColumnsSpin, 50, 0, 50},
    };
    // The message names the spin control because the same value and delta occur for several of
    // them: 0 by -1 gives 72 for the columns but 0 for the lines and the tab length.
    for (const Case& c : cases)
        EXPECT_EQ(OutputSpinStep(c.spin, c.value, c.delta), c.result)
            << c.spin << ": " << c.value << " by " << c.delta;
}

// One item is set to 1 at a time, and only its own box may be checked. This also needs the six
// items to be 0 by default; a changed default would fail here for the other boxes.
TEST_F(CCDebugOutputStates, ExtendShowsEachBoxAndTheKanjiCode) {
    const std::pair<int, int> boxes[] = {{kIdcAnsi, kAnsi},           {kIdcIntAsChar, kTreatinttochar},
                                         {kIdcLongAsInt, kTreatlongtoint}, {kIdcCppComment, kCpraspras},
                                         {kIdcNestComment, kCommentnest}, {kIdcNoIntExpand, kIntunexpand}};
    for (const auto& [box, item] : boxes) {
        const PageState s = ExtendState(With({{item, 1}}), "");
        for (const auto& [other, unused] : boxes) {
            EXPECT_EQ(s.at(other).checked, other == box) << box << " " << other;
            EXPECT_TRUE(s.at(other).enabled);
        }
    }
    // Codes 1210 to 1212 each have their button. A code outside them, such as 0 or 1300, must
    // still leave one button checked, and that is kIdcKanjiSjis.
    struct Case {
        int code;
        int button;
    } codes[] = {{1210, kIdcKanjiSjis}, {1211, kIdcKanjiEuc}, {1212, kIdcKanjiNone},
                 {0, kIdcKanjiSjis},    {1300, kIdcKanjiSjis}};
    for (const Case& c : codes) {
        const PageState s = ExtendState(With({{kKanjicode, c.code}}), "");
        for (int id : {kIdcKanjiSjis, kIdcKanjiEuc, kIdcKanjiNone})
            EXPECT_EQ(s.at(id).checked, id == c.button) << c.code << " " << id;
    }
}

} // namespace
