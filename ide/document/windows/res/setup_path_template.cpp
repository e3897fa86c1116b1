// The template of the ﾊﾟｽ page.
#include "ide/document/windows/setup_path_page.h"

namespace q3v::ide {

const ui::DialogTemplate kSetupPathPageTemplate = {
    .id = kSetupPathPageId, .caption = "ﾊﾟｽ", .cx = 262, .cy = 200, .controls = {}};

} // namespace q3v::ide
