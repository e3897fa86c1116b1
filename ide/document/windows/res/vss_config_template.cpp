// The template of the ｿｰｽ管理 page: the client's path and the database's path, each with its
// hint and "..." button, and the check-in switch.
#include "ide/document/windows/vss_config_dlg.h"

namespace q3v::ide {

using ui::ControlKind;

const ui::DialogTemplate kVssConfigPageTemplate = {
    .id = kVssConfigPageId,
    .caption = "ｿｰｽ管理",
    .cx = 262,
    .cy = 206,
    .controls = {
        {-1, ControlKind::Static, "VSSのﾊﾟｽ(&P) :", {7, 7, 100, 8}},
        {kIdcVssPath, ControlKind::Edit, "", {7, 17, 220, 12}},
        {kIdcVssPathBrowse, ControlKind::Button, "...", {231, 16, 24, 14}},
        {-1,
         ControlKind::Static,
         "Visual  Source Safe(SS.EXE)のﾊﾟｽを指定してください。\nDevStudio\\VSS\\WIN32 "
         "の下にあります。",
         {7, 32, 248, 18}},
        {-1, ControlKind::Static, "DataBaseのﾊﾟｽ(&D) :", {7, 57, 100, 8}},
        {kIdcVssIniPath, ControlKind::Edit, "", {7, 67, 220, 12}},
        {kIdcVssIniBrowse, ControlKind::Button, "...", {231, 66, 24, 14}},
        {-1, ControlKind::Static, "Srcsafe.iniのﾊﾟｽを指定してください。", {7, 82, 248, 8}},
        {kIdcVssCheckinOnClose,
         ControlKind::Check,
         "ﾌｧｲﾙを閉じる際、ﾁｪｯｸｲﾝする(&C)",
         {7, 100, 248, 10}},
    }};

} // namespace q3v::ide
