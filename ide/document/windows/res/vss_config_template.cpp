// The template of the ｿｰｽ管理 page.
#include "ide/document/windows/vss_config_dlg.h"

namespace q3v::ide {

const ui::DialogTemplate kVssConfigPageTemplate = {
    .id = kVssConfigPageId, .caption = "ｿｰｽ管理", .cx = 262, .cy = 200, .controls = {}};

} // namespace q3v::ide
