/*
 * Describes five dialogs as constant data: an id, a caption, a size and a list of controls with
 * their rectangles as x, y, width and height. Ids such as kIdcSearchText recur in several
 * templates, so dialog code can treat the same field alike in each. kGroup starts a run of
 * controls that lasts until the next kGroup. The global search template holds both of its forms:
 * whole-word ends at 98 + 10 = 108, above the border at 112, while the width option at 116 already
 * belongs to the details part, so moving a control across 112 changes the form it belongs to.
 */
#include "ide/tools/windows/res/global_templates.h"

#include "ide/tools/windows/find_templates.h"

namespace q3v::ide::tools {

using ui::ControlKind;

// The short form ends at y 112; the details part below it is 113 units high.
const ui::DialogTemplate kGlobalSearchTemplate = {
    .id = kIddGlobalSearch,
    .caption = "ｸﾞﾛｰﾊﾞﾙ検索",
    .cx = 330,
    .cy = 112 + kGlobalDetailsHeight,
    .controls = {
        {-1, ControlKind::Static, "検索文字列(&N) :", {7, 9, 62, 8}},
        {kIdcSearchText, ControlKind::ComboEdit, "", {72, 7, 180, 80}},
        {kIdcGlobalPatternsLabel, ControlKind::Static, "ﾌｧｲﾙの種類(&T) :", {7, 27, 62, 8}},
        {kIdcGlobalPatterns, ControlKind::ComboEdit, "", {72, 25, 180, 80}},
        {kIdcGlobalFolderLabel, ControlKind::Static, "ﾌｫﾙﾀﾞ(&O) :", {7, 45, 62, 8}},
        {kIdcGlobalFolder, ControlKind::ComboEdit, "", {72, 43, 162, 80}},
        {kIdcGlobalBrowse, ControlKind::Button, "...", {237, 43, 15, 13}},
        {kIdcGlobalInEdit, ControlKind::Check, "編集中のｳｨﾝﾄﾞｳ内を探す(&E)", {7, 62, 180, 10}, ui::kGroup},
        {kIdcGlobalSubFolder, ControlKind::Check, "ｻﾌﾞ･ﾌｫﾙﾀﾞも探す(&U)", {7, 74, 180, 10}},
        {kIdcMatchCase, ControlKind::Check, "大文字/小文字を区別する(&C)", {7, 86, 180, 10}},
        {kIdcWholeWord, ControlKind::Check, "単語単位で探す(&W)", {7, 98, 180, 10}},
        {kIdcDistinguishWidth, ControlKind::Check, "全角/半角を区別する(&B)", {7, 116, 180, 10}},
        {kIdcRegex, ControlKind::Check, "正規表現(&S)", {7, 128, 180, 10}},
        {kIdcGlobalDispSrc, ControlKind::Check, "QLWﾌｧｲﾙの場合、ｿｰｽ･ﾌｧｲﾙ名も表示する(&R)", {7, 140, 245, 10}},
        {kIdcGlobalDisplayGroup, ControlKind::GroupBox, "検索ﾌｧｲﾙ名の階層表示", {7, 154, 245, 50}},
        {kIdcGlobalDispAll, ControlKind::Radio, "検索したﾌｧｲﾙをすべて階層化して表示する(&A)", {13, 166, 235, 10}, ui::kGroup},
        {kIdcGlobalDispFound, ControlKind::Radio, "文字列を発見したﾌｧｲﾙを階層化して表示する(&Y)", {13, 178, 235, 10}},
        {kIdcGlobalDispFlat, ControlKind::Radio, "文字列を発見したﾌｧｲﾙを階層化しないで表示する(&I)", {13, 190, 235, 10}},
        {kIdcGlobalEncodingLabel, ControlKind::Static, "漢字ｺｰﾄﾞ(&K) :", {7, 211, 62, 8}, ui::kGroup},
        {kIdcGlobalEncoding, ControlKind::ComboList, "", {72, 209, 90, 80}},
        {1, ControlKind::DefButton, "検索(&F)", {262, 7, 62, 14}, ui::kGroup},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {262, 25, 62, 14}},
        {kIdcGlobalDetails, ControlKind::Button, "詳細設定(&D) >>", {262, 43, 62, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {262, 61, 62, 14}},
    }};

// The only button has id 2, the cancel id of the other templates, and is also the default, so
// Enter stops the search as well. It is centred: (260 - 50) / 2 = 105. The text above it starts
// empty and, at 18 units against the 8 of a one-line label, has room for two lines of progress.
const ui::DialogTemplate kSearchingTemplate = {
    .id = kIddSearching,
    .caption = "検索中",
    .cx = 260,
    .cy = 52,
    .controls = {
        {kIdcGlobalProgress, ControlKind::Static, "", {7, 7, 246, 18}},
        {2, ControlKind::DefButton, "中止(&C)", {105, 31, 50, 14}, ui::kGroup},
    }};

// Progress is shown in the dialog itself, on the line at y 155 that ends at 164 of 170, so a
// control added below the last check box needs a larger cy. The default button with id 1 only
// looks for the next match; each way of replacing has its own id and is not what Enter triggers.
// Each access letter is used once in this template, so a new control needs a free one. A label
// stands directly before its field, because its access key leads to the control that follows.
const ui::DialogTemplate kGlobalReplaceTemplate = {
    .id = kIddGlobalReplace,
    .caption = "ｸﾞﾛｰﾊﾞﾙ置換",
    .cx = 340,
    .cy = 170,
    .controls = {
        {-1, ControlKind::Static, "置換前の文字列(&N) :", {7, 9, 66, 8}},
        {kIdcSearchText, ControlKind::ComboEdit, "", {76, 7, 180, 80}},
        {-1, ControlKind::Static, "置換後の文字列(&P) :", {7, 27, 66, 8}},
        {kIdcReplaceText, ControlKind::ComboEdit, "", {76, 25, 180, 80}},
        {-1, ControlKind::Static, "ﾌｧｲﾙの種類(&T) :", {7, 45, 66, 8}},
        {kIdcGlobalPatterns, ControlKind::ComboEdit, "", {76, 43, 180, 80}},
        {-1, ControlKind::Static, "ﾌｫﾙﾀﾞ(&O) :", {7, 63, 66, 8}},
        {kIdcGlobalFolder, ControlKind::ComboEdit, "", {76, 61, 162, 80}},
        {kIdcGlobalBrowse, ControlKind::Button, "...", {241, 61, 15, 13}},
        {kIdcGlobalSubFolder, ControlKind::Check, "ｻﾌﾞ･ﾌｫﾙﾀﾞも探す(&U)", {7, 80, 180, 10}, ui::kGroup},
        {kIdcMatchCase, ControlKind::Check, "大文字/小文字を区別する(&C)", {7, 92, 180, 10}},
        {kIdcWholeWord, ControlKind::Check, "単語単位で検索する(&W)", {7, 104, 180, 10}},
        {kIdcDistinguishWidth, ControlKind::Check, "全角/半角を区別する(&B)", {7, 116, 180, 10}},
        {kIdcRegex, ControlKind::Check, "正規表現(&S)", {7, 128, 180, 10}},
        {kIdcGlobalPromptSrc, ControlKind::Check,
         "QLWﾌｧｲﾙの場合、ｿｰｽ･ﾌｧｲﾙごとに確認ﾒｯｾｰｼﾞを表示する(&Y)", {7, 140, 250, 10}},
        {kIdcGlobalProgress, ControlKind::Static, "", {7, 155, 326, 9}},
        {1, ControlKind::DefButton, "次を検索(&F)", {264, 7, 70, 14}, ui::kGroup},
        {kIdcReplaceNext, ControlKind::Button, "置換して次に(&R)", {264, 25, 70, 14}},
        {kIdcGlobalReplaceFile, ControlKind::Button, "現在ﾌｧｲﾙ全置換(&I)", {264, 43, 70, 14}},
        {kIdcReplaceAll, ControlKind::Button, "全ﾌｧｲﾙ置換(&A)", {264, 61, 70, 14}},
        {2, ControlKind::Button, "閉じる(&L)", {264, 79, 70, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {264, 97, 70, 14}},
    }};

// Ids have to be unique only within one template: kIdcCompareTarget has the same number, 1027, as
// kIdcGlobalPatterns. The kGroup on the first radio separates the two start positions from the
// check boxes above, and the one on the previous-line button ends their group. The next-line
// button is the default with id 1, although the previous-line button is listed before it. The
// drop-down fields are given a height of 80 to make room for the open list, not for the field
// itself.
const ui::DialogTemplate kFileCompareSetTemplate = {
    .id = kIddFileCompareSet,
    .caption = "ﾌｧｲﾙ比較",
    .cx = 310,
    .cy = 130,
    .controls = {
        {-1, ControlKind::Static, "参照元ﾌｧｲﾙ(&O) :", {7, 9, 60, 8}},
        {kIdcCompareSource, ControlKind::ComboEdit, "", {70, 7, 158, 80}},
        {kIdcCompareSourceBrowse, ControlKind::Button, "...", {231, 7, 15, 13}},
        {-1, ControlKind::Static, "参照先ﾌｧｲﾙ(&A) :", {7, 27, 60, 8}},
        {kIdcCompareTarget, ControlKind::ComboEdit, "", {70, 25, 158, 80}},
        {kIdcCompareTargetBrowse, ControlKind::Button, "...", {231, 25, 15, 13}},
        {kIdcCompareInclude, ControlKind::Check, "たたんでいる階層も比較する(&C)", {7, 45, 239, 10}, ui::kGroup},
        {kIdcCompareLevels, ControlKind::Check, "階層数の比較も含める(&L)", {7, 57, 239, 10}},
        {kIdcCompareSide, ControlKind::Check, "比較ﾌｧｲﾙ同士並べて表示(&S)", {7, 69, 239, 10}},
        {-1, ControlKind::GroupBox, "比較開始位置", {7, 84, 239, 38}},
        {kIdcCompareFromFirst, ControlKind::Radio, "先頭行からﾌｧｲﾙ同士の比較を始める(&T)", {13, 96, 228, 10}, ui::kGroup},
        {kIdcCompareFromCaret, ControlKind::Radio, "ｷｬﾚｯﾄ位置からﾌｧｲﾙ同士の比較を始める(&P)", {13, 108, 228, 10}},
        {kIdcComparePrevSetup, ControlKind::Button, "前の行比較(&U)", {252, 7, 52, 14}, ui::kGroup},
        {1, ControlKind::DefButton, "次の行比較(&D)", {252, 25, 52, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {252, 43, 52, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {252, 61, 52, 14}},
    }};

// The small form for stepping through a comparison. Next has id 1 as in the setup dialog, but
// previous has an id of its own, kIdcComparePrevNav instead of kIdcComparePrevSetup, so a handler
// for one does not serve the other. The buttons are 14 high and 18 apart, from y 5 to 77; the last
// ends at 91 and leaves the same margin of 5 as at the top, so one more button means adding 18 to
// cy.
const ui::DialogTemplate kFileCompareTemplate = {
    .id = kIddFileCompare,
    .caption = "ﾌｧｲﾙ比較",
    .cx = 64,
    .cy = 96,
    .controls = {
        {1, ControlKind::DefButton, "次の行比較(&D)", {5, 5, 54, 14}, ui::kGroup},
        {kIdcComparePrevNav, ControlKind::Button, "前の行比較(&U)", {5, 23, 54, 14}},
        {kIdcCompareDetails, ControlKind::Button, "詳細(&E)", {5, 41, 54, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {5, 59, 54, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {5, 77, 54, 14}},
    }};

} // namespace q3v::ide::tools
