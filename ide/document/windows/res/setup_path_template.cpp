// The template of the ﾊﾟｽ page: the hidden temporary folder row, the help files group, the
// backup and open/save folders with their switches, and the macro folder.
#include "ide/document/windows/setup_path_page.h"

namespace q3v::ide {

using ui::ControlKind;

const ui::DialogTemplate kSetupPathPageTemplate = {
    .id = kSetupPathPageId,
    .caption = "ﾊﾟｽ",
    .cx = 262,
    .cy = 206,
    .controls = {
        {-1, ControlKind::Static, "一時ﾌｧｲﾙ作成ﾌｫﾙﾀﾞ(&T):", {7, 4, 100, 8}, ui::kHidden},
        {kIdcPathTemp, ControlKind::Edit, "", {7, 13, 220, 12}, ui::kHidden},
        {kIdcPathTempBrowse, ControlKind::Button, "...", {231, 12, 24, 14}, ui::kHidden},
        {-1, ControlKind::GroupBox, "外部ﾍﾙﾌﾟ･ﾌｧｲﾙ", {7, 3, 248, 62}},
        {-1, ControlKind::Static, "(&1) [Shift] + [F1]", {13, 16, 84, 8}},
        {kIdcPathHelp1, ControlKind::Edit, "", {99, 14, 122, 12}},
        {kIdcPathHelp1Browse, ControlKind::Button, "...", {225, 13, 24, 14}},
        {-1, ControlKind::Static, "(&2) [Ctrl] + [F1]", {13, 32, 84, 8}},
        {kIdcPathHelp2, ControlKind::Edit, "", {99, 30, 122, 12}},
        {kIdcPathHelp2Browse, ControlKind::Button, "...", {225, 29, 24, 14}},
        {-1, ControlKind::Static, "(&3) [Shift] + [Ctrl] + [F1]", {13, 48, 84, 8}},
        {kIdcPathHelp3, ControlKind::Edit, "", {99, 46, 122, 12}},
        {kIdcPathHelp3Browse, ControlKind::Button, "...", {225, 45, 24, 14}},
        {kIdcPathUseBackup,
         ControlKind::Check,
         "所定のﾌｫﾙﾀﾞにﾊﾞｯｸｱｯﾌﾟを作成する(&B)",
         {7, 72, 248, 10}},
        {kIdcPathBackupLabel, ControlKind::Static, "ﾌｫﾙﾀﾞ名(&O) :", {17, 87, 60, 8}},
        {kIdcPathBackup, ControlKind::Edit, "", {79, 85, 142, 12}},
        {kIdcPathBackupBrowse, ControlKind::Button, "...", {225, 84, 24, 14}},
        {kIdcPathUseOpenSave,
         ControlKind::Check,
         "所定のﾌｫﾙﾀﾞから開く / 保存する(&F)",
         {7, 104, 248, 10}},
        {kIdcPathOpenSaveLabel, ControlKind::Static, "ﾌｫﾙﾀﾞ名 (&L) :", {17, 119, 60, 8}},
        {kIdcPathOpenSave, ControlKind::Edit, "", {79, 117, 142, 12}},
        {kIdcPathOpenSaveBrowse, ControlKind::Button, "...", {225, 116, 24, 14}},
        {-1, ControlKind::Static, "ﾏｸﾛ･ﾌｧｲﾙ用ﾌｫﾙﾀﾞ (&M) :", {7, 138, 120, 8}},
        {kIdcPathMacro, ControlKind::Edit, "", {17, 149, 204, 12}},
        {kIdcPathMacroBrowse, ControlKind::Button, "...", {225, 148, 24, 14}},
    }};

} // namespace q3v::ide
