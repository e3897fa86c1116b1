// The template of the ｳｨﾝﾄﾞｳ page.
#include "ide/document/windows/setup_window_page.h"

namespace q3v::ide {

const ui::DialogTemplate kSetupWindowPageTemplate = {
    .id = kSetupWindowPageId, .caption = "ｳｨﾝﾄﾞｳ", .cx = 262, .cy = 200, .controls = {}};

} // namespace q3v::ide
