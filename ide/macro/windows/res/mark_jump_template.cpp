// The mark-jump dialog: the name box and the list on the left, the buttons on the right,
// the file and text of the mark shown below.
#include "ide/macro/windows/mark_jump_dlg.h"

namespace q3v::ide::macro {

using ui::ControlKind;

const ui::DialogTemplate kMarkJumpTemplate = {
    .id = kIddMarkJump,
    .caption = "ﾏｰｸ･ｼﾞｬﾝﾌﾟ",
    .cx = 262,
    .cy = 176,
    .controls = {
        {-1, ControlKind::Static, "ﾏｰｸ名(&M):", {7, 7, 190, 8}},
        {kIdcMarkName, ControlKind::Edit, "", {7, 17, 190, 12}},
        {-1, ControlKind::Static, "ﾏｰｸ一覧(&L)", {7, 34, 190, 8}},
        {kIdcMarkList, ControlKind::ListBox, "", {7, 44, 190, 86}, ui::kMultiSel},
        {1, ControlKind::DefButton, "ｼﾞｬﾝﾌﾟ(&J)", {205, 7, 50, 14}},
        {kIdcAddMark, ControlKind::Button, "ﾏｰｸ追加(&A)", {205, 25, 50, 14}},
        {kIdcDeleteMark, ControlKind::Button, "削除(&R)", {205, 43, 50, 14}},
        {2, ControlKind::Button, "閉じる(&C)", {205, 61, 50, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {205, 79, 50, 14}},
        {-1, ControlKind::Static, "ﾌｧｲﾙ名:", {7, 138, 40, 8}},
        {kIdcMarkFile, ControlKind::Edit, "", {50, 136, 205, 12}, ui::kReadOnly},
        {-1, ControlKind::Static, "行内容 :", {7, 156, 40, 8}},
        {kIdcMarkText, ControlKind::Edit, "", {50, 154, 205, 12}, ui::kReadOnly},
    }};

} // namespace q3v::ide::macro
