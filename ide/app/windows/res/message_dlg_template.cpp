// The common message dialog. Its layout is computed from the text when it opens; the
// template gives the controls, the icon's place and the list's height.
#include "ide/app/windows/res/shell_templates.h"

namespace q3v::ide::app {

using ui::ControlKind;

const ui::DialogTemplate kMessageDlgTemplate = {
    .id = kMessageDlgId,
    .caption = "Orvex",
    .cx = 240,
    .cy = 120,
    .controls = {
        {kIdcMessageIcon, ControlKind::Static, "", {7, 7, 21, 20}},
        {kIdcMessageText, ControlKind::Static, "", {40, 10, 190, 8}, ui::kNoTabStop},
        {kIdcCheck, ControlKind::Check, "", {40, 30, 190, 10}},
        {kIdcListLabel, ControlKind::Static, "", {20, 45, 200, 8}},
        {kIdcFileList, ControlKind::OwnerListBox, "", {20, 55, 210, 40}},
        {kIdcButton1, ControlKind::DefButton, "", {25, 100, 50, 14}},
        {kIdcButton2, ControlKind::Button, "", {95, 100, 50, 14}},
        {kIdcButton3, ControlKind::Button, "", {165, 100, 50, 14}},
        {kIdcHiddenCancel, ControlKind::Button, "", {0, 0, 0, 0}, ui::kHidden},
    }};

} // namespace q3v::ide::app
