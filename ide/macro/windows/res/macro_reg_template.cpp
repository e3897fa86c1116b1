// The macro registration dialog: the list on the left, the buttons on the right, a size grip.
#include "ide/macro/windows/macro_reg_dlg.h"

namespace q3v::ide::macro {

using ui::ControlKind;

// Lays out a resizable dialog whose list ends at x 227 and whose button column starts at 232. The
// grip belongs to the thick frame and sits in the lower right corner: 283 plus 11 meets the width
// of 294. Ids 1, 2 and 9 are OK, Cancel and Help, the same numbers the mark-jump dialog uses.
const ui::DialogTemplate kMacroRegTemplate = {
    .id = kIddMacroRegister,
    .caption = "ﾏｸﾛ登録",
    .cx = 294,
    .cy = 196,
    .style = ui::kDialogThickFrame,
    .controls = {
        {-1, ControlKind::Static, "登録ﾏｸﾛ一覧(&E) :", {7, 7, 120, 8}},
        {kIdcMacroRegList, ControlKind::ReportList, "", {7, 19, 220, 160}},
        {1, ControlKind::DefButton, "OK", {232, 7, 50, 16}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {232, 27, 50, 16}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {232, 48, 50, 16}},
        {kIdcMacroUp, ControlKind::Button, "↑(&U)", {245, 71, 22, 18}},
        {kIdcMacroDown, ControlKind::Button, "↓(&D)", {245, 93, 22, 18}},
        {kIdcMacroAdd, ControlKind::Button, "追加(&A)...", {232, 120, 50, 16}},
        {kIdcMacroChange, ControlKind::Button, "変更(&C)...", {232, 141, 50, 16}},
        {kIdcMacroDelete, ControlKind::Button, "削除(&L)", {232, 164, 50, 16}},
        {kIdcMacroRegGrip, ControlKind::SizeGrip, "", {283, 184, 11, 11}},
    }};

} // namespace q3v::ide::macro
