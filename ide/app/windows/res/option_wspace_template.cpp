// The template of the ﾜｰｸｽﾍﾟｰｽ page.
#include "ide/app/windows/option_wspace.h"

namespace q3v::ide {

const ui::DialogTemplate kOptionWspacePageTemplate = {
    .id = kOptionWspacePageId, .caption = "ﾜｰｸｽﾍﾟｰｽ", .cx = 262, .cy = 200, .controls = {}};

} // namespace q3v::ide
