// The template of the ﾌｧｲﾙ page.
#include "ide/document/windows/setup_file_page.h"

namespace q3v::ide {

const ui::DialogTemplate kSetupFilePageTemplate = {
    .id = kSetupFilePageId, .caption = "ﾌｧｲﾙ", .cx = 262, .cy = 200, .controls = {}};

} // namespace q3v::ide
