// The template of the qlw生成ｿｰｽ･ﾌｧｲﾙ page.
#include "ide/document/windows/setup_srcfile_page.h"

namespace q3v::ide {

const ui::DialogTemplate kSetupSrcfilePageTemplate = {
    .id = kSetupSrcfilePageId, .caption = "qlw生成ｿｰｽ･ﾌｧｲﾙ", .cx = 262, .cy = 200, .controls = {}};

} // namespace q3v::ide
