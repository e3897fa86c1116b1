/*
 * Holds the project dialogs' layouts as constant data and hands them out through small accessor
 * functions. The layouts fall into three kinds: child panels, dialogs with their own buttons, and
 * pages of the settings sheet. Control ids are unique only within one template: 1004 is the
 * current name in the rename dialog and the file list on the source page. Messages and the sheet
 * caption live in a separate string list, which has to be registered before they can be looked up
 * by id.
 */
#include "ide/project/windows/res/project_dialogs_res.h"

#include "ui/core/string_table.h"
#include "ide/util/messages.h"
#include "ide/project/messages.h"

#include <mutex>

namespace q3v::ide::prjdlg {

namespace {

using ui::ControlKind;

// The three panels have the same 280 by 18 size and child style, and each starts with the hidden 1
// by 1 static kIdcPanelPlace. They have no OK or cancel button, since the file dialog that hosts
// them supplies those.
const ui::DialogTemplate kAddSrcPanel = {
    .id = kIdAddSrcPanel,
    .cx = 280,
    .cy = 18,
    .style = ui::kDialogChild,
    .controls = {
        {kIdcPanelPlace, ControlKind::Static, "", {0, 0, 1, 1}, ui::kHidden},
        {kIdcAddFolder, ControlKind::Button, "ﾌｫﾙﾀﾞ単位で追加(&F)...", {5, 2, 100, 14}},
    }};

// The usage is a ComboList, so the user can pick an entry but not type one. The combo reaches y
// 102 in a panel 18 high because its height counts the dropped list.
const ui::DialogTemplate kAddRelatedPanel = {
    .id = kIdAddRelatedPanel,
    .cx = 280,
    .cy = 18,
    .style = ui::kDialogChild,
    .controls = {
        {kIdcPanelPlace, ControlKind::Static, "", {0, 0, 1, 1}, ui::kHidden},
        {-1, ControlKind::Static, "用途(&A) :", {5, 4, 60, 8}},
        {kIdcUsage, ControlKind::ComboList, "", {70, 2, 200, 100}},
    }};

// A ComboEdit, unlike the usage combo, accepts a typed name, so the text read from it may be empty
// or match no listed group.
const ui::DialogTemplate kInsertPrjPanel = {
    .id = kIdInsertPrjPanel,
    .cx = 280,
    .cy = 18,
    .style = ui::kDialogChild,
    .controls = {
        {kIdcPanelPlace, ControlKind::Static, "", {0, 0, 1, 1}, ui::kHidden},
        {-1, ControlKind::Static, "ﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟ名(&G) :", {5, 4, 95, 8}},
        {kIdcGroup, ControlKind::ComboEdit, "", {105, 2, 165, 100}},
    }};

// Ids 1, 2 and 9 are the standard Windows ids for OK, cancel and help, and the dialogs here keep
// them for those buttons.
const ui::DialogTemplate kSelActivePrj = {
    .id = kIdSelActivePrjDlg,
    .caption = "ｱｸﾃｨﾌﾞ･ﾌﾟﾛｼﾞｪｸﾄの選択",
    .cx = 250,
    .cy = 62,
    .controls = {
        {-1, ControlKind::Static, "選択ﾌﾟﾛｼﾞｪｸﾄ(&S):", {7, 9, 120, 8}},
        {kIdcActiveCombo, ControlKind::ComboList, "", {7, 21, 180, 100}},
        {1, ControlKind::DefButton, "OK", {194, 7, 50, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {194, 24, 50, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {194, 41, 50, 14}},
    }};

// Besides OK and cancel there is a third way out of the choice, the button that opens source
// files, so code handling the dialog must tell it from OK by its id.
const ui::DialogTemplate kSelPrj = {
    .id = kIdSelPrjDlg,
    .caption = "ﾌﾟﾛｼﾞｪｸﾄの選択",
    .cx = 280,
    .cy = 118,
    .controls = {
        {-1, ControlKind::Static, "ｿｰｽ･ﾌｧｲﾙを追加するﾌﾟﾛｼﾞｪｸﾄを選択してください。",
         {7, 7, 190, 8}},
        {kIdcProjectList, ControlKind::ListBox, "", {7, 19, 190, 92}, ui::kHScroll},
        {1, ControlKind::DefButton, "OK", {204, 19, 70, 14}},
        {kIdcOpenSources, ControlKind::Button, "ｿｰｽ･ﾌｧｲﾙを開く(&O)", {204, 36, 70, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {204, 53, 70, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {204, 70, 70, 14}},
    }};

// Both labels have real ids instead of -1, so code can find them and replace their text. The
// header holds a caption and two label texts for changing a project title, which fit this same
// layout; the group name wording is the default.
const ui::DialogTemplate kRename = {
    .id = kIdRenameDlg,
    .caption = "ﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟ名の変更",
    .cx = 260,
    .cy = 70,
    .controls = {
        {kIdcCurrentLabel, ControlKind::Static, "現在のﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟ名: ", {7, 9, 180, 8}},
        {kIdcCurrentName, ControlKind::Edit, "", {7, 19, 180, 12}, ui::kReadOnly},
        {kIdcNewLabel, ControlKind::Static, "新しいﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟ名(&N): ", {7, 37, 180, 8}},
        {kIdcNewName, ControlKind::Edit, "", {7, 47, 180, 12}},
        {1, ControlKind::DefButton, "OK", {196, 7, 56, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {196, 24, 56, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {196, 41, 56, 14}},
    }};

// The upper four values are statics with empty text, to be filled when the page is shown; the
// title, series and device can be edited. Series and device are sorted, so select entries by text
// or data, not by the order of insertion.
const ui::DialogTemplate kSettingInfoPage = {
    .id = kIdSettingInfoPage,
    .caption = "ﾌﾟﾛｼﾞｪｸﾄ情報",
    .cx = 270,
    .cy = 150,
    .controls = {
        {-1, ControlKind::Static, "ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙ名 :", {7, 9, 82, 8}},
        {kIdcInfoFile, ControlKind::Static, "", {92, 9, 170, 8}},
        {-1, ControlKind::Static, "ﾌｫﾙﾀﾞ :", {7, 22, 82, 8}},
        {kIdcInfoFolder, ControlKind::Static, "", {92, 22, 170, 8}},
        {-1, ControlKind::Static, "ﾜｰｸｽﾍﾟｰｽ･ﾌｧｲﾙ名 :", {7, 35, 82, 8}},
        {kIdcInfoWorkspace, ControlKind::Static, "", {92, 35, 170, 8}},
        {-1, ControlKind::Static, "ﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟ名 :", {7, 48, 82, 8}},
        {kIdcInfoGroup, ControlKind::Static, "", {92, 48, 170, 8}},
        {-1, ControlKind::Static, "ﾌﾟﾛｼﾞｪｸﾄ･ﾀｲﾄﾙ(&T) :", {7, 68, 82, 8}},
        {kIdcInfoTitle, ControlKind::Edit, "", {92, 66, 170, 12}},
        {-1, ControlKind::Static, "ｼﾘｰｽﾞ名(&S) :", {7, 88, 82, 8}},
        {kIdcInfoSeries, ControlKind::ComboList, "", {92, 86, 170, 100}, ui::kSort},
        {-1, ControlKind::Static, "ﾃﾞﾊﾞｲｽ名(&V) :", {7, 108, 82, 8}},
        {kIdcInfoDevice, ControlKind::ComboList, "", {92, 106, 170, 100}, ui::kSort},
        {kIdcInfoRegister, ControlKind::Button, "ﾃﾞﾊﾞｲｽ登録(&I)", {192, 126, 70, 14}},
    }};

// The list allows several selected rows, so remove and move code has to deal with a selection that
// is empty or has gaps. Id 2 is the add button here, although it means cancel in the dialogs
// above.
const ui::DialogTemplate kSettingSrcPage = {
    .id = kIdSettingSrcPage,
    .caption = "ｿｰｽ･ﾌｧｲﾙ",
    .cx = 270,
    .cy = 150,
    .controls = {
        {-1, ControlKind::Static, "ｿｰｽ・ﾌｧｲﾙ(&S) :", {7, 7, 120, 8}},
        {kIdcSrcList, ControlKind::ListBox, "", {7, 18, 198, 125}, ui::kMultiSel | ui::kHScroll},
        {kIdcSrcAdd, ControlKind::Button, "追加(&A)...", {212, 18, 52, 14}},
        {kIdcSrcRemove, ControlKind::Button, "削除(&R)", {212, 36, 52, 14}},
        {kIdcSrcRemoveAll, ControlKind::Button, "すべて削除(&L)", {212, 54, 52, 14}},
        {kIdcSrcUp, ControlKind::Button, "↑(&U)", {212, 84, 52, 14}},
        {kIdcSrcDown, ControlKind::Button, "↓(&D)", {212, 102, 52, 14}},
    }};

// Each text appears twice, in Japanese under its id and in English under id +
// kEnglishStringOffset. For E1408 that is 2180 and 2180 + the offset. A new message needs both
// entries.
const ui::StringEntry kStrings[] = {
    {kMsgSingleUsageE1408, "E1408: 指定した用途のﾌｧｲﾙは、複数指定できません。\r\n"
                           "ﾌｧｲﾙをひとつ指定してください。"},
    {kMsgSingleUsageE1408 + ui::kEnglishStringOffset,
     "E1408: Only one file can be chosen for this usage.\r\nChoose one file."},
    {kMsgNoGroupNameE1409, "E1409: ﾌﾟﾛｼﾞｪｸﾄ･ｸﾞﾙｰﾌﾟ名が入力されていません。\r\n"
                           "ﾌﾟﾛｼﾞｪｸﾄ・ｸﾞﾙｰﾌﾟ名を入力してください。"},
    {kMsgNoGroupNameE1409 + ui::kEnglishStringOffset,
     "E1409: No project group name was entered.\r\nEnter a project group name."},
    {kIdSettingSheet, kSettingsCaption},
    {kIdSettingSheet + ui::kEnglishStringOffset, "Project Settings"},
};

} // namespace

// The accessors return references to the constants above without copying, so the references stay
// valid while the program runs.
const ui::DialogTemplate& AddSrcPanel() { return kAddSrcPanel; }
const ui::DialogTemplate& AddRelatedPanel() { return kAddRelatedPanel; }
const ui::DialogTemplate& InsertPrjPanel() { return kInsertPrjPanel; }
const ui::DialogTemplate& SelActivePrjTemplate() { return kSelActivePrj; }
const ui::DialogTemplate& SelPrjTemplate() { return kSelPrj; }
const ui::DialogTemplate& RenameTemplate() { return kRename; }
const ui::DialogTemplate& SettingInfoPageTemplate() { return kSettingInfoPage; }
const ui::DialogTemplate& SettingSrcPageTemplate() { return kSettingSrcPage; }

// May be called from any number of places: the first call registers, and calls running at the same
// time wait for it to finish. If registration throws, the flag stays unset and the next call tries
// again.
void RegisterProjectDialogStrings() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::RegisterStrings(kStrings);
        // The project window's registration makes this call too, under a flag of its own, so the
        // shared messages can be registered twice in one process.
        msg::RegisterStrings();
    });
}

} // namespace q3v::ide::prjdlg
