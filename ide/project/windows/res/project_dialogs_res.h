// The project dialogs' resources as data: the panels of the add-source (705), add-related
// (662) and insert-project (693) file dialogs, the project choosers (673, 709), the rename
// dialog (704), the two pages of the project settings sheet (711, 712) and the messages
// and captions they show.
#pragma once

#include "ui/qt/dialog_template.h"
#include "ui/core/ini_text.h"
#include "ide/project/messages.h"
#include "ide/util/messages.h"

namespace q3v::ide::prjdlg {

// Templates.
inline constexpr int kIdAddSrcPanel = 705;
inline constexpr int kIdAddRelatedPanel = 662;
inline constexpr int kIdInsertPrjPanel = 693;
inline constexpr int kIdSelActivePrjDlg = 673;
inline constexpr int kIdSelPrjDlg = 709;
inline constexpr int kIdRenameDlg = 704;
inline constexpr int kIdSettingInfoPage = 711;
inline constexpr int kIdSettingSrcPage = 712;
// The settings sheet's own id (its caption string).
inline constexpr int kIdSettingSheet = 113;

// Controls.
inline constexpr int kIdcPanelPlace = 1119;
inline constexpr int kIdcAddFolder = 1389;
inline constexpr int kIdcUsage = 1380;
inline constexpr int kIdcGroup = 1385;
inline constexpr int kIdcActiveCombo = 1006;
inline constexpr int kIdcProjectList = 1393;
inline constexpr int kIdcOpenSources = 1392;
inline constexpr int kIdcCurrentLabel = 1391;
inline constexpr int kIdcCurrentName = 1004;
inline constexpr int kIdcNewLabel = 1390;
inline constexpr int kIdcNewName = 1386;
inline constexpr int kIdcInfoFile = 1396;
inline constexpr int kIdcInfoFolder = 1397;
inline constexpr int kIdcInfoWorkspace = 1398;
inline constexpr int kIdcInfoGroup = 1399;
inline constexpr int kIdcInfoTitle = 1380;
inline constexpr int kIdcInfoSeries = 1027;
inline constexpr int kIdcInfoDevice = 1028;
inline constexpr int kIdcInfoRegister = 1023;
inline constexpr int kIdcSrcList = 1004;
inline constexpr int kIdcSrcAdd = 2;
inline constexpr int kIdcSrcRemove = 3;
inline constexpr int kIdcSrcRemoveAll = 1014;
inline constexpr int kIdcSrcUp = 1417;
inline constexpr int kIdcSrcDown = 6;

// Help topics.
inline constexpr unsigned kHelpAddSrc = 5300;
inline constexpr unsigned kHelpAddRelated = 5330;
inline constexpr unsigned kHelpInsertPrj = 5290;
inline constexpr unsigned kHelpSelActive = 5270;
inline constexpr unsigned kHelpSelPrj = 5670;
inline constexpr unsigned kHelpGroupRename = 5310;
inline constexpr unsigned kHelpTitleChange = 5320;
inline constexpr unsigned kHelpSettings = 5280;
inline constexpr unsigned kHelpWizInfo = 6410;
inline constexpr unsigned kHelpWizSrc = 6420;

// Messages (string ids).
inline constexpr int kMsgSingleUsageE1408 = 2180;
inline constexpr int kMsgNoGroupNameE1409 = 2208;

// Captions and texts.
inline constexpr char kAddSrcCaption[] = "ｿｰｽﾌｧｲﾙをﾌﾟﾛｼﾞｪｸﾄに追加";
inline constexpr char kAddRelatedCaption[] = "ﾌﾟﾛｼﾞｪｸﾄ関連ﾌｧｲﾙの追加";
inline constexpr char kInsertPrjCaption[] = "ﾌﾟﾛｼﾞｪｸﾄの挿入";
inline constexpr char kTitleChangeCaption[] = "ﾌﾟﾛｼﾞｪｸﾄ･ﾀｲﾄﾙの変更";
inline constexpr char kTitleCurrentLabel[] = "現在のﾌﾟﾛｼﾞｪｸﾄ･ﾀｲﾄﾙ:";
inline constexpr char kTitleNewLabel[] = "新しいﾌﾟﾛｼﾞｪｸﾄ･ﾀｲﾄﾙ(&N):";
inline constexpr char kListFileFilter[] = "ﾘｽﾄ ﾌｧｲﾙ(*.lst;*.csv)|*.lst;*.csv||";
inline constexpr char kFolderLabel[] = "ﾌｫﾙﾀﾞ(&F):";
inline constexpr char kSettingsCaption[] = "ﾌﾟﾛｼﾞｪｸﾄの設定";

const ui::DialogTemplate& AddSrcPanel();
const ui::DialogTemplate& AddRelatedPanel();
const ui::DialogTemplate& InsertPrjPanel();
const ui::DialogTemplate& SelActivePrjTemplate();
const ui::DialogTemplate& SelPrjTemplate();
const ui::DialogTemplate& RenameTemplate();
const ui::DialogTemplate& SettingInfoPageTemplate();
const ui::DialogTemplate& SettingSrcPageTemplate();

// The dialogs' texts in the string table, once per process.
void RegisterProjectDialogStrings();

} // namespace q3v::ide::prjdlg
