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
    .controls = {
        {-1, ControlKind::Static, "ﾂｰﾙﾊﾞｰ(&T) :", {7, 7, 90, 8}},
        {kIdcTargetCombo, ControlKind::ComboList, "ｽﾀﾝﾀﾞｰﾄﾞ・ﾊﾞｰ|ﾋﾞﾙﾄﾞ･ﾊﾞｰ", {7, 17, 90, 60}},
        {-1, ControlKind::Static, "ﾒﾆｭｰ(&M) :", {7, 33, 90, 8}},
        {kIdcMenuChoice, ControlKind::ComboList, "", {7, 43, 90, 120}},
        {-1, ControlKind::Static, "ﾒﾆｭｰﾘｽﾄ(&L) :", {7, 59, 90, 8}},
        {kIdcCommandRows, ControlKind::ListBox, "", {7, 69, 90, 110}},
        {kIdcAddRow, ControlKind::Button, "追加(&A) >> ", {102, 69, 52, 14}},
        {kIdcAddSeparator, ControlKind::Button, "仕切線追加(&S)", {102, 87, 52, 14}},
        {kIdcRemoveRow, ControlKind::Button, "削 除(&R)", {102, 105, 52, 14}},
        {kIdcRowUp, ControlKind::Button, "↑(&U)", {102, 123, 52, 14}},
        {kIdcRowDown, ControlKind::Button, "↓(&D)", {102, 141, 52, 14}},
        {kIdcResetRows, ControlKind::Button, "初期化(&E)", {102, 165, 52, 14}},
        {-1, ControlKind::Static, "表示ﾎﾞﾀﾝ(&B) :", {159, 7, 86, 8}},
        {kIdcShownList, ControlKind::ListBox, "", {159, 17, 86, 162}},
    }};

} // namespace q3v::ide::macro
