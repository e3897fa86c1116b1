// The workspace page: three switches.
#include "ide/app/windows/option_wspace.h"

namespace q3v::ide {

using ui::ControlKind;

// The switches follow each other at a step of 15 units (7, 22, 37). A width of 248 from x 7 ends
// at 255 and leaves the same margin of 7 on the right of the 262-wide page.
const ui::DialogTemplate kOptionWspacePageTemplate = {
    .id = kOptionWspacePageId,
    .caption = "ﾜｰｸｽﾍﾟｰｽ",
    .cx = 262,
    .cy = 120,
    .controls = {
        {kIdcOpenLastWorkSpace,
         ControlKind::Check,
         "起動時に前回のﾜｰｸｽﾍﾟｰｽを開く(&O)",
         {7, 7, 248, 10}},
        {kIdcCheckIncFileExist,
         ControlKind::Check,
         "ﾜｰｸｽﾍﾟｰｽを開いた時、ﾌｧｲﾙが既存かを調べる(&I)",
         {7, 22, 248, 10}},
        {kIdcRestoreEachWorkspace,
         ControlKind::Check,
         "ﾜｰｸｽﾍﾟｰｽ毎にｳｨﾝﾄﾞｳ位置を復元する(&R)",
         {7, 37, 248, 10}},
    }};

} // namespace q3v::ide
