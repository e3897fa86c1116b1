/*
 * Lays out the file dialogs as constant data, each control with its id, kind, caption, position
 * and size, and sometimes a style flag. The dialog classes reach the controls by id, so an id
 * changed here must change there too. Controls that no code needs to address carry -1. The Open
 * and Save As templates are child panels; the other two are dialogs of their own.
 */
#include "ide/util/windows/editor_file_templates.h"

namespace q3v::ide::util {

using ui::ControlKind;

// The encoding list's entries are split at the bars, and CFileOpenDlg stores the chosen position
// as its encoding, so reordering them changes what a stored number means. The list shares id 1322
// with the Save As panel's encoding group, so the two panels cannot be combined in one dialog.
const ui::DialogTemplate kFileOpenPanel = {
    .id = kFileOpenPanelId,
    .cx = 280,
    .cy = 52,
    .style = ui::kDialogChild,
    .controls = {
        {kIdcReadLayer, ControlKind::Check, "階層をつけて読み込む(&L)", {5, 4, 150, 10}},
        {kIdcLayerRule, ControlKind::Button, "階層化ﾙｰﾙ(&U)...", {170, 2, 80, 14}},
        {kIdcMultiFile, ControlKind::Check, "複数のﾌｧｲﾙを1つの編集ｳｨﾝﾄﾞｳに読み込む(&G)",
         {5, 18, 240, 10}},
        {kIdcEncodingLabel, ControlKind::Static, "漢字ｺｰﾄﾞ(&K) :", {5, 34, 60, 8}},
        {kIdcEncodingList, ControlKind::ComboList, "Auto Select|Shift-JIS|EUC|JIS|UNICODE|UTF-8",
         {70, 32, 90, 14}},
    }};

// The group flag on the first radio of each set keeps line end and encoding independent, so a new
// radio belongs after the first one of its set. It also needs a pair in the Save As dialog's radio
// tables, or its choice is never read. CFileSaveAsDlg takes its window title from the caption
// here.
const ui::DialogTemplate kFileSaveAsPanel = {
    .id = kFileSaveAsPanelId,
    .caption = "名前を付けて保存",
    .cx = 300,
    .cy = 74,
    .style = ui::kDialogChild,
    .controls = {
        {kIdcCreateSource, ControlKind::Check, "ｿｰｽ･ﾌｧｲﾙを作成する(&A)", {5, 4, 110, 10}},
        {kIdcRenameSource, ControlKind::Button, "ｿｰｽ･ﾌｧｲﾙ名の変更(&C)...", {120, 2, 85, 14}},
        {kIdcSaveOptions, ControlKind::Button, "ｿｰｽ･ﾌｧｲﾙ保存ｵﾌﾟｼｮﾝ(&P)...", {210, 2, 88, 14}},
        {kIdcLineEndGroup, ControlKind::GroupBox, "改行ｺｰﾄﾞ", {5, 20, 125, 50}},
        {kIdcCrLf, ControlKind::Radio, "MS-Windows [CR+LF] (&W)", {10, 30, 115, 10}, ui::kGroup},
        {kIdcLf, ControlKind::Radio, "UNIX系 OS [LF] (&U)", {10, 43, 115, 10}},
        {kIdcCr, ControlKind::Radio, "Mac OS [CR] (&M)", {10, 56, 115, 10}},
        {kIdcEncodingGroup, ControlKind::GroupBox, "漢字ｺｰﾄﾞ", {135, 20, 160, 50}},
        {kIdcShiftJis, ControlKind::Radio, "Shift-JIS (&F)", {140, 30, 70, 10}, ui::kGroup},
        {kIdcEuc, ControlKind::Radio, "EUC (&E)", {140, 43, 70, 10}},
        {kIdcJis, ControlKind::Radio, "JIS (&J)", {140, 56, 70, 10}},
        {kIdcUnicode, ControlKind::Radio, "UNICODE(&O)", {215, 30, 75, 10}},
        {kIdcUtf8, ControlKind::Radio, "UTF-8 (&8)", {215, 43, 75, 10}},
    }};

// The number field ends at x 60 and its label starts at 64, so the two read as one phrase. Ids 1
// and 2 are the usual OK and Cancel results, and the caller keeps the options only on OK.
const ui::DialogTemplate kSourceSaveOptionsTemplate = {
    .id = kSourceSaveOptionsId,
    .caption = "ｿｰｽ･ﾌｧｲﾙ保存ｵﾌﾟｼｮﾝ",
    .cx = 280,
    .cy = 124,
    .controls = {
        {-1, ControlKind::GroupBox, "階層の字下げ", {7, 7, 266, 70}},
        {kIdcReplaceTabs, ControlKind::Radio, "Tabに置き換えてｿｰｽ･ﾌｧｲﾙに保存する(&B)",
         {14, 19, 250, 10}, ui::kGroup},
        {kIdcReplaceSpaces, ControlKind::Radio, "半角ｽﾍﾟｰｽに置き換えてｿｰｽ･ﾌｧｲﾙに保存する(&S)",
         {14, 32, 250, 10}},
        {kIdcReplaceNone, ControlKind::Radio, "置き換えない(&R)", {14, 45, 250, 10}},
        {kIdcLevels, ControlKind::Spin, "", {24, 59, 36, 12}, ui::kNumber},
        {kIdcLevelLabel, ControlKind::Static, "階層までは置き換えない(&L)", {64, 61, 150, 8}},
        {kIdcConvert, ControlKind::Check,
         "ｿｰｽ･ﾌｧｲﾙ保存時に、Tab文字と全角ｽﾍﾟｰｽを半角ｽﾍﾟｰｽに変換する(&C)", {7, 84, 266, 10}},
        {1, ControlKind::DefButton, "OK", {160, 103, 50, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {216, 103, 50, 14}},
    }};

// The empty texts are filled in by CFilePropertiesDlg. The attribute row starts hidden and is
// shown only for a read-only file. Rows are 13 units apart (9, 22, 35, 48, 61), and the values run
// from x 70 to 253, leaving a margin of 7.
const ui::DialogTemplate kFilePropertiesTemplate = {
    .id = kFilePropertiesId,
    .caption = "ﾌﾟﾛﾊﾟﾃｨ",
    .cx = 260,
    .cy = 100,
    .controls = {
        {-1, ControlKind::Static, "ﾌｧｲﾙ名 :", {7, 9, 60, 8}},
        {kIdcPropName, ControlKind::Static, "", {70, 9, 183, 8}},
        {-1, ControlKind::Static, "ﾊﾟｽ名 :", {7, 22, 60, 8}},
        {kIdcPropFolder, ControlKind::Static, "", {70, 22, 183, 8}},
        {-1, ControlKind::Static, "最終更新日時 :", {7, 35, 60, 8}},
        {kIdcPropTime, ControlKind::Static, "", {70, 35, 183, 8}},
        {-1, ControlKind::Static, "QLWﾌｧｲﾙ :", {7, 48, 60, 8}},
        {kIdcPropQlw, ControlKind::Static, "", {70, 48, 183, 8}},
        {kIdcPropAttrLabel, ControlKind::Static, "属性 :", {7, 61, 60, 8}, ui::kHidden},
        {kIdcPropReadOnly, ControlKind::Static, "読み取り専用", {70, 61, 100, 8}, ui::kHidden},
        {1, ControlKind::DefButton, "閉じる(&C)", {203, 79, 50, 14}},
    }};

} // namespace q3v::ide::util
