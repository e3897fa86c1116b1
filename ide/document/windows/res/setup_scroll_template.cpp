// The template of the ｽｸﾛｰﾙ page.
#include "ide/document/windows/setup_scroll_page.h"

namespace q3v::ide {

const ui::DialogTemplate kSetupScrollPageTemplate = {
    .id = kSetupScrollPageId, .caption = "ｽｸﾛｰﾙ", .cx = 262, .cy = 200, .controls = {}};

} // namespace q3v::ide
