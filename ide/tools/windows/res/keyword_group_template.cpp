// The keyword grouping dialog: the search text, the three choices in their groups, the
// options and the start buttons on the right.
#include "ide/tools/windows/keyword_group_dlg.h"

namespace q3v::ide::tools {

using ui::ControlKind;

// A radio group runs from a control with ui::kGroup up to the next control that has it, so the
// order of the rows matters: AND and OR form one choice, する and しない the second, the three
// after-grouping radios the third. The frames do not separate them. The first check box carries
// the flag to close the third group, and the start button carries it to close the check boxes. The
// search box, the right-hand frames and the check boxes end at x 220 (70 + 150, 116 + 104, 7 +
// 213); the buttons run from 228 to 286 of the 292.
const ui::DialogTemplate kKeywordGroupTemplate = {
    .id = kIddKeywordGroup,
    .caption = "ｷｰﾜｰﾄﾞによるｸﾞﾙｰﾌﾟ化",
    .cx = 292,
    .cy = 196,
    .controls = {
        {-1, ControlKind::Static, "検索文字列(&N) :", {7, 9, 62, 8}},
        {kIdcGroupText, ControlKind::ComboEdit, "", {70, 7, 150, 80}},
        {-1, ControlKind::GroupBox, "検索条件", {7, 26, 104, 40}},
        {kIdcGroupAnd, ControlKind::Radio, "AND検索(&A)", {14, 37, 90, 10}, ui::kGroup},
        {kIdcGroupOr, ControlKind::Radio, "OR検索(&R)", {14, 50, 90, 10}},
        {kIdcParagraphGroup, ControlKind::GroupBox, "段落指定", {116, 26, 104, 40}},
        {kIdcParagraphOn, ControlKind::Radio, "する(&Y)", {123, 37, 90, 10}, ui::kGroup},
        {kIdcParagraphOff, ControlKind::Radio, "しない(&O)", {123, 50, 90, 10}},
        {kIdcAfterGroup, ControlKind::GroupBox, "ｸﾞﾙｰﾌﾟ化後の処理", {7, 70, 213, 52}},
        {kIdcAfterColor, ControlKind::Radio, "色を変える(&G)", {14, 81, 90, 10}, ui::kGroup},
        {kIdcAfterDelete, ControlKind::Radio, "削除する(&T)", {14, 94, 90, 10}},
        {kIdcAfterNothing, ControlKind::Radio, "何もしない(&I)", {14, 107, 90, 10}},
        {kIdcGroupMatchCase, ControlKind::Check, "大文字/小文字を区別する(&C)", {7, 128, 213, 10}, ui::kGroup},
        {kIdcGroupWidth, ControlKind::Check, "全角/半角文字を区別する(&B)", {7, 141, 213, 10}},
        {kIdcRestoreFirst, ControlKind::Check, "既にｸﾞﾙｰﾌﾟ化した行の色を戻す(&D)", {7, 154, 213, 10}},
        {kIdcGroupRegex, ControlKind::Check, "正規表現(&S)", {7, 167, 213, 10}},
        {kIdcColorOnly, ControlKind::Check, "色を変える処理のみ行う(&L)", {7, 180, 213, 10}},
        {1, ControlKind::DefButton, "ｸﾞﾙｰﾌﾟ化(&P)", {228, 7, 58, 14}, ui::kGroup},
        {kIdcToWindow, ControlKind::Button, "別ｳｨﾝﾄﾞｳへ(&H)", {228, 25, 58, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {228, 43, 58, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {228, 61, 58, 14}},
    }};

} // namespace q3v::ide::tools
