// The template of the 編集 page.
#include "ide/document/windows/setup_edit_page.h"

namespace q3v::ide {

const ui::DialogTemplate kSetupEditPageTemplate = {
    .id = kSetupEditPageId, .caption = "編集", .cx = 262, .cy = 200, .controls = {}};

} // namespace q3v::ide
