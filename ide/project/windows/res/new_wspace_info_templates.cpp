// The template of the wizard's information step (652).
#include "ide/project/new_wspace.h"
#include "ide/project/windows/new_wspace_info_page.h"
#include "ide/project/windows/new_wspace_steps.h"

namespace q3v::ide {

using ui::ControlKind;

// The browse, series, device and install controls use the same kIdcWiz ids as the project step, so
// code that finds them by id can serve both pages. Both steps also pass 1 as their number. Series
// and device have no asterisk in their labels here, while the project step marks them with one.
ui::DialogTemplate NewWSpaceInfoPageTemplate() {
    constexpr int x = kStepContentLeft;
    // Paired controls split this width: the folder edit ends at x + w - 54, 4 units before its
    // button. The series combo ends at x + 100 and the device combo starts at x + 106.
    constexpr int w = kStepContentWidth;
    return NewWSpaceStepTemplate(
        wizard::kInfoStep, 1,
        {
            {-1, ControlKind::Static, "* ﾜｰｸｽﾍﾟｰｽ・ﾌｧｲﾙ名(&W) :", {x, 50, w, 8}},
            {kIdcInfoWsName, ControlKind::Edit, "", {x, 60, w, 12}, ui::kGroup},
            {kIdcInfoEmpty,
             ControlKind::Check,
             "空のﾜｰｸｽﾍﾟｰｽを作成する(&C)",
             {x, 76, w, 10},
             ui::kGroup},
            {-1, ControlKind::Static, "* ﾌｫﾙﾀﾞ位置(&F) :", {x, 91, w, 8}},
            {kIdcInfoWsFolder, ControlKind::Edit, "", {x, 101, w - 54, 12}, ui::kGroup},
            {kIdcWizBrowse, ControlKind::Button, "参照(&R)...", {x + w - 50, 100, 50, 14}},
            {-1, ControlKind::Static, "ﾌﾟﾛｼﾞｪｸﾄ・ｸﾞﾙｰﾌﾟ名(&G) :", {x, 118, w, 8}},
            {kIdcInfoWsGroup, ControlKind::Edit, "", {x, 128, w, 12}, ui::kGroup},
            {-1, ControlKind::Static, "ｼﾘｰｽﾞ名(&S) :", {x, 146, 100, 8}},
            {kIdcWizSeries, ControlKind::ComboList, "", {x, 156, 100, 100}, ui::kSort | ui::kGroup},
            {-1, ControlKind::Static, "ﾃﾞﾊﾞｲｽ名(&D) :", {x + 106, 146, w - 106, 8}},
            {kIdcWizDevice,
             ControlKind::ComboList,
             "",
             {x + 106, 156, w - 106, 100},
             ui::kSort | ui::kGroup},
            {kIdcWizInstall, ControlKind::Button, "ﾃﾞﾊﾞｲｽ登録(&I)", {x, 176, 70, 14}, ui::kGroup},
        });
}

} // namespace q3v::ide
