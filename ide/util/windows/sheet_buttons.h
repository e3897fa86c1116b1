// The buttons of the environment's settings sheets: no Apply, so OK and Cancel ("ｷｬﾝｾﾙ")
// close up to the right, and Help ("ﾍﾙﾌﾟ", id 9) follows them.
#pragma once

#include <functional>

namespace q3v::ui {
class PropertySheet;
}

namespace q3v::ide::util {

void ArrangeOkCancelHelp(ui::PropertySheet& sheet, std::function<void()> help);

} // namespace q3v::ide::util
