// The scroll page offscreen: its controls and defaults, wheel rows outside 1 to 16 on
// loading and when typed, and the spin's range.
#include "ide/document/windows/setup_page_test_support.h"

#include "ide/util/messages.h"

#include <QSpinBox>

namespace q3v::ide {
namespace {

using testing::Shown;

// page() goes through sheet on each call, so it may be used only while the fixture has a sheet
// open.
struct ScrollPage : testing::SheetOnPage {
    CQuilloSetupScroll& page() { return sheet->scroll; }
};

// The three numbers ending each row are the default, a stored value and the value expected after
// loading. Stored 17 and 400 come down to 16, while 0 and -5 give the default 3.
TEST_F(ScrollPage, ControlsShowTheSettingsAndWheelRowsOutsideTheirRange) {
    const testing::ValueRow<CQuilloSetupScroll> rows[] = {
        {kIdcScrollFastCaret, "VFastScroll", &CQuilloSetupScroll::VFastScroll, 1, 0, 0},
        {kIdcScrollCaretAlong, "ScrolCaret", &CQuilloSetupScroll::ScrolCaret, 1, 0, 0},
        {kIdcScrollHalfPage, "HalfScroll", &CQuilloSetupScroll::HalfScroll, 0, 1, 1},
        {kIdcScrollWheel, "Wheel", &CQuilloSetupScroll::Wheel, 3, 16, 16},
        {kIdcScrollWheel, "Wheel", &CQuilloSetupScroll::Wheel, 3, 1, 1},
        {kIdcScrollWheel, "Wheel", &CQuilloSetupScroll::Wheel, 3, 17, 16},
        {kIdcScrollWheel, "Wheel", &CQuilloSetupScroll::Wheel, 3, 400, 16},
        {kIdcScrollWheel, "Wheel", &CQuilloSetupScroll::Wheel, 3, 0, 3},
        {kIdcScrollWheel, "Wheel", &CQuilloSetupScroll::Wheel, 3, -5, 3},
    };
    testing::CheckValueRows(*this, &CQuilloSetupSheet::scroll, kSetupPageScroll, rows);
}

TEST_F(ScrollPage, TypedWheelRowsMustLieFromOneToSixteen) {
    Show(kSetupPageScroll);
    auto* spin = page().ItemAs<QSpinBox>(kIdcScrollWheelSpin);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), 16);
    EXPECT_EQ(spin->value(), 3);
    // A step from 3 must also reach the edit's text, which shows that the spin and the edit are
    // tied together.
    spin->stepUp();
    EXPECT_EQ(page().ItemText(kIdcScrollWheel), "4");
    // Covers one above the range, one below it, no text at all and text that is no number.
    for (const char* typed : {"17", "0", "", "x"}) {
        page().SetItemText(kIdcScrollWheel, typed);
        // The answer is queued first, because the prompt comes up inside Leave().
        prompts.Expect(kMsgNumberRange, ui::kIdOk);
        EXPECT_FALSE(Leave()) << typed;
        EXPECT_EQ(LastPrompt(), "1 から 16 までの整数を入力してください。") << typed;
        EXPECT_EQ(sheet->focusWidget(), page().Item(kIdcScrollWheel)) << typed;
    }
    // The upper bound itself is accepted, and leaving the page carries it into the member.
    page().SetItemText(kIdcScrollWheel, "16");
    EXPECT_TRUE(Leave());
    EXPECT_EQ(page().Wheel, 16);
}

} // namespace
} // namespace q3v::ide
