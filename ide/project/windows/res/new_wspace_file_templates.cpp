// Templates of the wizard's real-time OS (694), start-up file (695) and register-mode (696)
// steps: their own controls in the content area of the step page.
#include "ide/project/new_wspace.h"
#include "ide/project/windows/new_wspace_regmode_page.h"
#include "ide/project/windows/new_wspace_rtos_page.h"
#include "ide/project/windows/new_wspace_startup_page.h"
#include "ide/project/windows/new_wspace_steps.h"

namespace q3v::ide {

using ui::ControlKind;

// Returns a reference to one template that every caller shares, so a caller that wants a variant
// has to copy it first. The combo's rect runs from y 70 to 150 and crosses the button at y 92.
// That follows the Windows dialog convention, where a combo's height includes its dropped-down
// list.
const ui::DialogTemplate& NewWSpaceRtosTemplate() {
    using P = CNewWSpaceRtosPage;
    // A function-local static is built on the first call, and C++ lets one thread build it while
    // others wait. Later calls skip the construction.
    static const ui::DialogTemplate t = NewWSpaceStepTemplate(
        wizard::kRtosStep, 2,
        {
            {-1, ControlKind::Static, "RTOS一覧(&R):", {kStepContentLeft, 58, 120, 8}},
            {P::kIdcOsList,
             ControlKind::ComboList,
             "使用しない",
             {kStepContentLeft, 70, 150, 80},
             ui::kGroup},
            {P::kIdcOsSettings,
             ControlKind::Button,
             "RTOSの設定(&S)...",
             {kStepContentLeft, 92, 80, 14},
             ui::kGroup},
        });
    return t;
}

// Template order differs from screen order: the fourth radio at y 120 is listed before the browse
// button at y 62. The button's kGroup ends the radio group, so a control added between the radios
// must not carry that flag.
const ui::DialogTemplate& NewWSpaceStartupTemplate() {
    using P = CNewWSpaceStartupFilePage;
    // Fields are sized back from the right edge: the copy source edit ends at right - 54 and its
    // button starts at right - 50, leaving 4 units. The target edit ends at right - 76, again 4
    // units before its button at right - 72.
    constexpr int x = kStepContentLeft, indent = kStepContentLeft + 12, right = kStepPageWidth - 7;
    static const ui::DialogTemplate t = NewWSpaceStepTemplate(
        wizard::kStartupStep, 3,
        {
            // The four choices first, so that they form one group.
            {P::kIdcCopySample,
             ControlKind::Radio,
             "ｻﾝﾌﾟﾙをｺﾋﾟｰして使用する(&C)",
             {x, 50, 160, 10},
             ui::kGroup},
            {P::kIdcUseExisting, ControlKind::Radio, "既存のﾌｧｲﾙを使用する(&X)", {x, 64, 140, 10}},
            {P::kIdcCopyExisting,
             ControlKind::Radio,
             "既存のﾌｧｲﾙをｺﾋﾟｰして使用する(&U)",
             {x, 78, 160, 10}},
            {P::kIdcNone, ControlKind::Radio, "指定しない(&O)", {x, 120, 140, 10}},
            {P::kIdcBrowseExisting,
             ControlKind::Button,
             "参照(&R)...",
             {right - 50, 62, 50, 14},
             ui::kGroup},
            {P::kIdcCopySourceLabel,
             ControlKind::Static,
             "ｺﾋﾟｰ元ﾌｧｲﾙ名(&P) :",
             {indent, 92, 100, 8}},
            {P::kIdcCopySource,
             ControlKind::Edit,
             "",
             {indent, 103, right - 54 - indent, 12},
             ui::kGroup},
            {P::kIdcBrowseCopySource,
             ControlKind::Button,
             "参照(&R)...",
             {right - 50, 102, 50, 14},
             ui::kGroup},
            {-1, ControlKind::Static, "登録するｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙ名(&G) :", {x, 140, 160, 8}},
            {P::kIdcTarget, ControlKind::Edit, "", {x, 151, right - 76 - x, 12}, ui::kGroup},
            {P::kIdcNameTarget,
             ControlKind::Button,
             "ﾌｧｲﾙ名指定(&F)...",
             {right - 72, 150, 72, 14},
             ui::kGroup},
        });
    return t;
}

// The frame is listed first and kGroup sits on the first radio, so the three modes exclude one
// another. The radios are 15 units apart, at y 70, 85 and 100. The last one ends at 110, inside
// the frame that ends at 56 + 62 = 118.
const ui::DialogTemplate& NewWSpaceRegModeTemplate() {
    using P = CNewWSpaceRegModePage;
    constexpr int x = kStepContentLeft;
    static const ui::DialogTemplate t = NewWSpaceStepTemplate(
        wizard::kRegModeStep, 4,
        {
            {-1, ControlKind::GroupBox, "ﾚｼﾞｽﾀ・ﾓｰﾄﾞ", {x, 56, 140, 62}},
            {P::kIdcMode22,
             ControlKind::Radio,
             "22ﾚｼﾞｽﾀ・ﾓｰﾄﾞ (&2)",
             {x + 10, 70, 110, 10},
             ui::kGroup},
            {P::kIdcMode26, ControlKind::Radio, "26ﾚｼﾞｽﾀ・ﾓｰﾄﾞ (&6)", {x + 10, 85, 110, 10}},
            {P::kIdcMode32, ControlKind::Radio, "32ﾚｼﾞｽﾀ・ﾓｰﾄﾞ (&3)", {x + 10, 100, 110, 10}},
        });
    return t;
}

} // namespace q3v::ide
