// The About dialog. The OK button sits at the bottom right: at the top right it would cover
// the end of the product line, which the Japanese UI font draws wider than the line's room.
// The version line (the second control) gets the program's own version
// record when the dialog is made.
#include "ide/app/windows/res/shell_templates.h"

namespace q3v::ide::app {

using ui::ControlKind;

const ui::DialogTemplate kAboutDlgTemplate = {
    .id = kAboutDlgId,
    .caption = "Orvexのﾊﾞｰｼﾞｮﾝ情報",
    .cx = 219,
    .cy = 221,
    .controls = {
        {-1, ControlKind::Icon, "128", {11, 9, 21, 20}},
        {-1, ControlKind::Static, "Orvex", {37, 27, 115, 8}},
        {1, ControlKind::DefButton, "OK", {179, 203, 32, 14}},
        {-1, ControlKind::Static, "ﾂｰﾙ情報：", {10, 64, 80, 8}},
        {-1, ControlKind::Static, "ﾃﾞﾊﾞｲｽ･ﾌｧｲﾙ：", {9, 169, 80, 8}},
        {kIdcDeviceTree, ControlKind::Tree, "", {15, 177, 182, 23}},
        {kIdcToolTree, ControlKind::Tree, "", {14, 72, 182, 88}},
        {-1, ControlKind::Static, "Integrated Development Environment Platform", {37, 17, 175, 8}},
        {-1, ControlKind::Static, "Copyright (C) 2026 The Q3V0 tool chain developers.",
         {37, 37, 175, 8}},
        {-1, ControlKind::Static, "Distributed with its source code, without warranty.",
         {37, 49, 175, 8}},
    }};

} // namespace q3v::ide::app
