// The keyboard page: menu and command lists on the left, the command's keys, the capture
// field and the assignment text on the right.
#include "ide/macro/windows/user_custom_keyboard.h"

namespace q3v::ide::macro {

using ui::ControlKind;

const ui::DialogTemplate kKeyboardPageTemplate = {
    .id = kKeyboardPageId,
    .caption = "ｷｰﾎﾞｰﾄﾞ",
    .cx = 252,
    .cy = 186,
    .controls = {
        {-1, ControlKind::Static, "ﾒﾆｭｰ(&M) :", {7, 7, 110, 8}},
        {kIdcMenuCombo, ControlKind::ComboList, "", {7, 17, 110, 120}},
        {-1, ControlKind::Static, "ﾒﾆｭｰﾘｽﾄ(&L) :", {7, 35, 110, 8}},
        {kIdcCommandList, ControlKind::ListBox, "", {7, 45, 110, 134}},
        {-1, ControlKind::Static, "ｷｰ(&K) :", {125, 7, 120, 8}},
        {kIdcKeyList, ControlKind::ListBox, "", {125, 17, 120, 52}},
        {kIdcRemove, ControlKind::Button, "削除(&D)", {125, 73, 58, 14}},
        {kIdcReset, ControlKind::Button, "初期化(&E)", {187, 73, 58, 14}},
        {-1, ControlKind::Static, "新しいｼｮｰﾄｶｯﾄ･ｷｰの入力(&S) :", {125, 96, 120, 8}},
        {kIdcKeyCapture, ControlKind::Edit, "", {125, 106, 120, 12}},
        {kIdcAssign, ControlKind::Button, "割り当て(&A)", {187, 122, 58, 14}},
        {kIdcAssignment, ControlKind::Static, "", {125, 142, 120, 36}},
    }};

} // namespace q3v::ide::macro
