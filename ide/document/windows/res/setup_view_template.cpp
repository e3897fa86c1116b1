// The template of the 表示 page.
#include "ide/document/windows/setup_view_page.h"

namespace q3v::ide {

const ui::DialogTemplate kSetupViewPageTemplate = {
    .id = kSetupViewPageId, .caption = "表示", .cx = 262, .cy = 200, .controls = {}};

} // namespace q3v::ide
