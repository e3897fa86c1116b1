// The keyword page: one row per kind of highlighted words (its check box, its colour and
// the colour button), with the edit buttons of the two word lists the user owns.
#include "ide/macro/windows/user_custom_keyword.h"

namespace q3v::ide::macro {

using ui::ControlKind;

// Lays out five rows of check box, label, colour field and colour button. The rows start 22 units
// apart, except that the first is followed by a gap of 36: its word-list button fills y 22 to 36,
// so the second row begins at 44. The colour fields are read-only and left out of the tab order,
// so a colour changes only through the button beside it. The controls carry bare numbers as ids,
// so code that looks one up must use the same number. The twelve access letters are all different,
// and an added control needs a free one.
const ui::DialogTemplate kKeywordPageTemplate = {
    .id = kKeywordPageId,
    .caption = "ｷｰﾜｰﾄﾞ",
    .cx = 252,
    .cy = 186,
    .controls = {
        {1118, ControlKind::Check, "C言語予約語を強調表示する(&S)", {7, 8, 130, 10}},
        {1416, ControlKind::Static, "表示色 :", {140, 9, 28, 8}},
        {1194, ControlKind::Edit, "", {170, 8, 22, 12}, ui::kReadOnly | ui::kNoTabStop},
        {1195, ControlKind::Button, "色設定(&R)...", {196, 7, 50, 14}},
        {1121, ControlKind::Button, "予約語編集(&W)...", {19, 22, 70, 14}},
        {1008, ControlKind::Check, "ｺﾒﾝﾄを強調表示する(&M)", {7, 44, 130, 10}},
        {1417, ControlKind::Static, "表示色 :", {140, 45, 28, 8}},
        {1191, ControlKind::Edit, "", {170, 44, 22, 12}, ui::kReadOnly | ui::kNoTabStop},
        {1190, ControlKind::Button, "色設定(&O)...", {196, 43, 50, 14}},
        {1003, ControlKind::Check, "RTOSｼｽﾃﾑｺｰﾙを強調表示する(&T)", {7, 66, 130, 10}},
        {1415, ControlKind::Static, "表示色 :", {140, 67, 28, 8}},
        {1198, ControlKind::Edit, "", {170, 66, 22, 12}, ui::kReadOnly | ui::kNoTabStop},
        {1199, ControlKind::Button, "色設定(&E)...", {196, 65, 50, 14}},
        {1002, ControlKind::Check, "周辺ﾚｼﾞｽﾀを強調表示する(&P)", {7, 88, 130, 10}},
        {1414, ControlKind::Static, "表示色 :", {140, 89, 28, 8}},
        {1196, ControlKind::Edit, "", {170, 88, 22, 12}, ui::kReadOnly | ui::kNoTabStop},
        {1197, ControlKind::Button, "色設定(&L)...", {196, 87, 50, 14}},
        {1004, ControlKind::Check, "ﾕｰｻﾞｰ定義ｷｰを強調表示する(&U)", {7, 110, 130, 10}},
        {1413, ControlKind::Static, "表示色 :", {140, 111, 28, 8}},
        {1192, ControlKind::Edit, "", {170, 110, 22, 12}, ui::kReadOnly | ui::kNoTabStop},
        {1193, ControlKind::Button, "色設定(&C)...", {196, 109, 50, 14}},
        {1120, ControlKind::Button, "ﾕｰｻﾞｰ編集(&K)...", {19, 124, 70, 14}},
    }};

} // namespace q3v::ide::macro
