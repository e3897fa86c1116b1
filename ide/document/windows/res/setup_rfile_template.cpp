// The template of the 履歴 page.
#include "ide/document/windows/setup_rfile_page.h"

namespace q3v::ide {

const ui::DialogTemplate kSetupRFilePageTemplate = {
    .id = kSetupRFilePageId, .caption = "履歴", .cx = 262, .cy = 200, .controls = {}};

} // namespace q3v::ide
