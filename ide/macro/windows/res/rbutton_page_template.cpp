// The user-menu page: the menu to fill and a menu's commands on the left, the buttons in
// the middle, the menu's entries on the right.
#include "ide/macro/windows/user_custom_rbutton.h"

namespace q3v::ide::macro {

using ui::ControlKind;

const ui::DialogTemplate kRButtonPageTemplate = {
    .id = kRButtonPageId,
    .caption = "ﾕｰｻﾞｰ･ﾒﾆｭｰ",
    .cx = 252,
    .cy = 186,
    .controls = {
        {-1, ControlKind::Static, "設定するﾒﾆｭｰ(&C) :", {7, 7, 90, 8}},
        {kIdcTargetCombo,
         ControlKind::ComboList,
         "右ﾎﾞﾀﾝ･ﾒﾆｭｰ|ﾕｰｻﾞｰ･ﾒﾆｭｰ1|ﾕｰｻﾞｰ･ﾒﾆｭｰ2|ﾕｰｻﾞｰ･ﾒﾆｭｰ3|ﾕｰｻﾞｰ･ﾒﾆｭｰ4|ﾕｰｻﾞｰ･ﾒﾆｭｰ5|ﾕｰｻﾞｰ･ﾒﾆｭｰ6|"
         "ﾕｰｻﾞｰ･ﾒﾆｭｰ7|ﾕｰｻﾞｰ･ﾒﾆｭｰ8|ﾕｰｻﾞｰ･ﾒﾆｭｰ9|ﾕｰｻﾞｰ･ﾒﾆｭｰ10",
         {7, 17, 90, 120}},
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
        {-1, ControlKind::Static, "表示ﾒﾆｭｰ(&V) :", {159, 7, 86, 8}},
        {kIdcShownList, ControlKind::ListBox, "", {159, 17, 86, 162}},
    }};

} // namespace q3v::ide::macro
