// The tool-bar page: the bar and a menu's commands with pictures on the left, the buttons
// in the middle, the bar's buttons on the right.
#include "ide/macro/windows/user_custom_toolbar.h"

namespace q3v::ide::macro {

using ui::ControlKind;

const ui::DialogTemplate kToolbarPageTemplate = {
    .id = kToolbarPageId,
    .caption = "ﾂｰﾙﾊﾞｰ",
    .cx = 252,
    .cy = 186,
    .controls = CustomListControls(
        {
            {-1, ControlKind::Static, "ﾂｰﾙﾊﾞｰ(&T) :", {7, 7, 90, 8}},
            {kIdcTargetCombo, ControlKind::ComboList, "ｽﾀﾝﾀﾞｰﾄﾞ・ﾊﾞｰ|ﾋﾞﾙﾄﾞ･ﾊﾞｰ", {7, 17, 90, 60}},
        },
        33, "表示ﾎﾞﾀﾝ(&B) :"),
};

} // namespace q3v::ide::macro
