// The templates of the wizard's link-directive (697), debugger (698) and summary (699) steps.
#include "ide/project/new_wspace.h"
#include "ide/project/windows/new_wspace_dbg_page.h"
#include "ide/project/windows/new_wspace_linkd_page.h"
#include "ide/project/windows/new_wspace_list_page.h"
#include "ide/project/windows/new_wspace_steps.h"

namespace q3v::ide {

using ui::ControlKind;

// Builds a new template on each call and returns it by value, so the caller may change its copy.
// The memory frame spans y 61 to 86, between the first choice at 50 and the second at 90, and is
// indented to read as a detail of the first choice.
ui::DialogTemplate NewWSpaceLinkdPageTemplate() {
    constexpr int x = kStepContentLeft;
    // Widths are taken from w so that edits stop 4 units before their buttons. The copy source
    // edit starts at x + 12 with width w - 66 and ends at x + w - 54; its button starts at x + w -
    // 50.
    constexpr int w = kStepContentWidth;
    // The four choices come first in template order so that they form one radio group;
    // the memory usage is a group of its own.
    return NewWSpaceStepTemplate(
        wizard::kLinkStep, 5,
        {
            {kIdcLinkSample,
             ControlKind::Radio,
             "ｻﾝﾌﾟﾙを作成して使用する(&C)",
             {x, 50, w, 10},
             ui::kGroup},
            {kIdcLinkExisting, ControlKind::Radio, "既存のﾌｧｲﾙを使用する(&X)", {x, 90, w - 56, 10}},
            {kIdcLinkCopy, ControlKind::Radio, "既存のﾌｧｲﾙをｺﾋﾟｰして使用する(&U)", {x, 104, w, 10}},
            {kIdcLinkNone, ControlKind::Radio, "指定しない(&O)", {x, 144, w, 10}},
            {kIdcLinkMemoryGroup, ControlKind::GroupBox, "ﾒﾓﾘの使用方法", {x + 12, 61, w - 12, 25}},
            {kIdcLinkInternal,
             ControlKind::Radio,
             "内蔵ﾒﾓﾘのみ(&I)",
             {x + 18, 72, 88, 10},
             ui::kGroup},
            {kIdcLinkExternal, ControlKind::Radio, "外部ﾒﾓﾘあり(&E)", {x + 110, 72, 88, 10}},
            {kIdcLinkBrowseExisting,
             ControlKind::Button,
             "参照(&R)...",
             {x + w - 50, 88, 50, 14},
             ui::kGroup},
            {kIdcLinkCopyLabel, ControlKind::Static, "ｺﾋﾟｰ元ﾌｧｲﾙ名(&P) :", {x + 12, 117, 100, 8}},
            {kIdcLinkCopySource, ControlKind::Edit, "", {x + 12, 127, w - 66, 12}, ui::kGroup},
            {kIdcLinkBrowseCopy, ControlKind::Button, "参照(&R)...", {x + w - 50, 126, 50, 14}},
            {-1, ControlKind::Static, "登録するﾘﾝｸ･ﾃﾞｨﾚｸﾃｨﾌﾞ･ﾌｧｲﾙ名(&G) :", {x, 158, w, 8}},
            {kIdcLinkTarget, ControlKind::Edit, "", {x, 168, w - 78, 12}, ui::kGroup},
            {kIdcLinkNameTarget,
             ControlKind::Button,
             "ﾌｧｲﾙ名指定(&F)...",
             {x + w - 74, 167, 74, 14}},
        });
}

// The option label and its edit are created hidden, so code that needs the row has to show both.
// The file name edit is read-only: the user can't type there and the page has to fill it.
ui::DialogTemplate NewWSpaceDbgPageTemplate() {
    constexpr int x = kStepContentLeft;
    constexpr int w = kStepContentWidth;
    // Width of the label column. Labels are field - 4 = 60 units wide and the inputs start at x +
    // 64, which leaves a gap of 4.
    constexpr int field = 64;
    return NewWSpaceStepTemplate(
        wizard::kDebuggerStep, 7,
        {
            {-1, ControlKind::Static, "* 選択ﾃﾞｨﾊﾞｯｶﾞ(&D):", {x, 54, field - 4, 8}},
            {kIdcDbgList, ControlKind::ComboList, "", {x + field, 52, w - field, 100}, ui::kGroup},
            {-1, ControlKind::Static, "ﾌｧｲﾙ名(&F):", {x, 74, field - 4, 8}},
            {kIdcDbgFile,
             ControlKind::Edit,
             "",
             {x + field, 72, w - field, 12},
             ui::kReadOnly | ui::kGroup},
            {kIdcDbgOptionLabel,
             ControlKind::Static,
             "ｵﾌﾟｼｮﾝ(&O):",
             {x, 92, field - 4, 8},
             ui::kHidden},
            {kIdcDbgOptions,
             ControlKind::Edit,
             "",
             {x + field, 90, w - field, 12},
             ui::kHidden | ui::kGroup},
        });
}

// Adds no controls of its own and reuses the guide edit that the shared step template supplies,
// enlarged from y 7 to 193.
ui::DialogTemplate NewWSpaceListPageTemplate() {
    // This has to be a local copy, because the loop below changes a rect in it. If no control has
    // the guide's id, the template is returned unchanged.
    ui::DialogTemplate t = NewWSpaceStepTemplate(wizard::kSummaryStep, 8, {});
    // The guide edit shows the whole summary.
    for (ui::ControlTemplate& c : t.controls)
        if (c.id == kIdcStepGuide) c.rect = {kStepContentLeft, 7, kStepContentWidth, 186};
    return t;
}

} // namespace q3v::ide
