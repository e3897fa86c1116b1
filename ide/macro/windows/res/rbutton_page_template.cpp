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
    .controls = CustomListControls(
        {
            {-1, ControlKind::Static, "設定するﾒﾆｭｰ(&C) :", {7, 7, 90, 8}},
            {kIdcTargetCombo,
             ControlKind::ComboList,
             "右ﾎﾞﾀﾝ･ﾒﾆｭｰ|ﾕｰｻﾞｰ･ﾒﾆｭｰ1|ﾕｰｻﾞｰ･ﾒﾆｭｰ2|ﾕｰｻﾞｰ･ﾒﾆｭｰ3|ﾕｰｻﾞｰ･ﾒﾆｭｰ4|ﾕｰｻﾞｰ･ﾒﾆｭｰ5|"
             "ﾕｰｻﾞｰ･ﾒﾆｭｰ6|ﾕｰｻﾞｰ･ﾒﾆｭｰ7|ﾕｰｻﾞｰ･ﾒﾆｭｰ8|ﾕｰｻﾞｰ･ﾒﾆｭｰ9|ﾕｰｻﾞｰ･ﾒﾆｭｰ10",
             {7, 17, 90, 120}},
        },
        33, "表示ﾒﾆｭｰ(&V) :"),
};

} // namespace q3v::ide::macro
