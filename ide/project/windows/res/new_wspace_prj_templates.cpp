// The templates of the wizard's project step (700) and source step (653).
#include "ide/project/new_wspace.h"
#include "ide/project/windows/new_wspace_prj_page.h"
#include "ide/project/windows/new_wspace_src_page.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/windows/res/project_dialogs_res.h"

namespace q3v::ide {

using ui::ControlKind;

// The workspace line is a static with empty text, which the page has to fill. The group is a
// ComboEdit, so a new name can be typed as well as picked. Both device combos are sorted, so an
// entry's index need not match the order in which it was added. The final true is an argument that
// the other step templates leave out.
ui::DialogTemplate NewWSpacePrjPageTemplate() {
    constexpr int x = kStepContentLeft;
    // The rows are packed tightly to fit under the step's guide: the last button starts at y 184
    // and ends at 198, so another row means moving the ones above it.
    constexpr int w = kStepContentWidth;
    return NewWSpaceStepTemplate(
        wizard::kProjectStep, 1,
        {
            {-1, ControlKind::Static, "ﾜｰｸｽﾍﾟｰｽ :", {x, 50, 44, 8}},
            {kIdcPrjWorkspace, ControlKind::Static, "", {x + 46, 50, w - 46, 8}},
            {-1, ControlKind::Static, "ﾌﾟﾛｼﾞｪｸﾄ・ｸﾞﾙｰﾌﾟ名(&G) :", {x, 62, w, 8}},
            {kIdcPrjGroup, ControlKind::ComboEdit, "", {x, 71, w, 100}, ui::kGroup},
            {-1, ControlKind::Static, "* ﾌﾟﾛｼﾞｪｸﾄ・ﾌｧｲﾙ名(&P) :", {x, 87, w, 8}},
            {kIdcPrjName, ControlKind::Edit, "", {x, 96, w, 12}, ui::kGroup},
            {-1, ControlKind::Static, "* ﾌﾟﾛｼﾞｪｸﾄ・ﾌｫﾙﾀﾞ位置(&F) :", {x, 111, w, 8}},
            {kIdcPrjFolder, ControlKind::Edit, "", {x, 120, w - 54, 12}, ui::kGroup},
            {kIdcWizBrowse, ControlKind::Button, "参照(&R)...", {x + w - 50, 119, 50, 14}},
            {-1, ControlKind::Static, "ﾌﾟﾛｼﾞｪｸﾄ・ﾀｲﾄﾙ(&T) :", {x, 135, w, 8}},
            {kIdcPrjTitle, ControlKind::Edit, "", {x, 144, w, 12}, ui::kGroup},
            {-1, ControlKind::Static, "* ｼﾘｰｽﾞ名(&S) :", {x, 159, 100, 8}},
            {kIdcWizSeries, ControlKind::ComboList, "", {x, 168, 100, 100}, ui::kSort | ui::kGroup},
            {-1, ControlKind::Static, "* ﾃﾞﾊﾞｲｽ名(&D) :", {x + 106, 159, w - 106, 8}},
            {kIdcWizDevice,
             ControlKind::ComboList,
             "",
             {x + 106, 168, w - 106, 100},
             ui::kSort | ui::kGroup},
            {kIdcWizInstall, ControlKind::Button, "ﾃﾞﾊﾞｲｽ登録(&I)", {x, 184, 70, 14}, ui::kGroup},
        },
        true);
}

// The list and button ids come from prjdlg and are the ones the settings sheet's source page uses.
// Changing one of them affects both pages. The buttons also keep that page's spacing: 18 units
// apart, with 30 between remove-all and up.
ui::DialogTemplate NewWSpaceSrcPageTemplate() {
    using namespace prjdlg;
    constexpr int x = kStepContentLeft;
    constexpr int w = kStepContentWidth;
    // The list ends at x + w - 58, 6 units before the button column at x + w - 52.
    constexpr int list = w - 58;
    return NewWSpaceStepTemplate(
        wizard::kSourceStep, 6,
        {
            {kIdcSrcPrompt, ControlKind::Static, "ｿｰｽ・ﾌｧｲﾙを設定してください。", {x, 50, w, 8}},
            {-1, ControlKind::Static, "ｿｰｽ・ﾌｧｲﾙ(&S) :", {x, 62, list, 8}},
            {kIdcSrcList,
             ControlKind::ListBox,
             "",
             {x, 72, list, 120},
             ui::kMultiSel | ui::kHScroll},
            {kIdcSrcAdd, ControlKind::Button, "追加(&A)...", {x + w - 52, 72, 52, 14}},
            {kIdcSrcRemove, ControlKind::Button, "削除(&R)", {x + w - 52, 90, 52, 14}},
            {kIdcSrcRemoveAll, ControlKind::Button, "すべて削除(&L)", {x + w - 52, 108, 52, 14}},
            {kIdcSrcUp, ControlKind::Button, "↑(&U)", {x + w - 52, 138, 52, 14}},
            {kIdcSrcDown, ControlKind::Button, "↓(&D)", {x + w - 52, 156, 52, 14}},
        });
}

} // namespace q3v::ide
