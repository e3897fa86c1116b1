// The shortcut-key list and the add-command dialog.
#include "ide/app/windows/shortcut_dialogs.h"

namespace q3v::ide::app {

using ui::ControlKind;

// The closing button has id 1 and is the default, so Enter closes the list too. The list ends at x
// 191, five units before the button column at 196.
const ui::DialogTemplate kShortcutListTemplate = {
    .id = kShortcutListDlgId,
    .caption = "ｼｮｰﾄｶｯﾄ･ｷｰ一覧",
    .cx = 237,
    .cy = 213,
    .controls = {
        {-1, ControlKind::Static, "ｼｮｰﾄｶｯﾄ(&S) :", {7, 7, 43, 9}},
        {kIdcShortcutList, ControlKind::ReportList, "", {7, 18, 184, 188}},
        {1, ControlKind::DefButton, "閉じる(&C)", {196, 7, 34, 14}},
        {ui::kIdHelp, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {196, 28, 34, 14}},
    }};

// Shares its size, positions and control ids with the edit dialog below, so the command line is
// kIdcCommandLine in both. A control moved here has to be moved there as well to keep the two
// alike.
const ui::DialogTemplate kAddCommandTemplate = {
    .id = kAddCommandDlgId,
    .caption = "ｺﾏﾝﾄﾞの追加",
    .cx = 255,
    .cy = 77,
    .controls = {
        {-1, ControlKind::Static, "実行するｺﾏﾝﾄﾞ(&C):", {7, 7, 58, 10}},
        {kIdcCommandLine, ControlKind::Edit, "", {13, 20, 184, 12}},
        {1, ControlKind::DefButton, "OK", {207, 7, 41, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {207, 24, 41, 14}},
        {ui::kIdHelp, ControlKind::Button, "ﾍﾙﾌﾟ'(&H)", {207, 51, 41, 14}},
    }};

// The field starts out empty, so the command to be edited has to be filled in after the dialog is
// made.
const ui::DialogTemplate kEditCommandTemplate = {
    .id = kEditCommandDlgId,
    .caption = "ｺﾏﾝﾄﾞの編集",
    .cx = 255,
    .cy = 77,
    .controls = {
        {-1, ControlKind::Static, "実行するｺﾏﾝﾄﾞ(&C):", {7, 7, 58, 10}},
        {kIdcCommandLine, ControlKind::Edit, "", {13, 20, 184, 12}},
        {1, ControlKind::DefButton, "OK", {207, 7, 41, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {207, 24, 41, 14}},
        {ui::kIdHelp, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {207, 51, 41, 14}},
    }};

} // namespace q3v::ide::app
