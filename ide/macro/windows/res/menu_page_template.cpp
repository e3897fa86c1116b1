// The menu-bar page: the menu and its catalogue commands on the left, the buttons
// in the middle, the menu as laid out on the right.
#include "ide/macro/windows/user_custom_menu.h"

namespace q3v::ide::macro {

using ui::ControlKind;

const ui::DialogTemplate kMenuPageTemplate = {
    .id = kMenuPageId,
    .caption = "ﾒﾆｭｰ",
    .cx = 252,
    .cy = 186,
    .controls = CustomListControls({}, 7, "表示ﾒﾆｭｰ(&V) :"),
};

} // namespace q3v::ide::macro
