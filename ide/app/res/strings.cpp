// The texts of the application shell: Japanese at the id, English at id + 10000.
#include "ide/app/child_frame_close.h"
#include "ide/build/vss_commands.h"
#include "ide/app/external_editor.h"
#include "ide/app/file_group_commands.h"
#include "ide/app/messages.h"
#include "ide/app/open_at_line.h"
#include "ui/core/string_table.h"
#include "ide/util/messages.h"
#include "ide/project/messages.h"

namespace {

using namespace q3v::ide::app;

// Each message takes two rows, as with 2238 and 12238, and a new message needs both. Where a text
// has %s, the two languages must keep the same number and order: kMsgAutoSaveOlder takes the
// file's name, the copy's path and the file's path. Adjacent literals are joined as they stand, so
// a line break appears only where \r\n is written. A few rows use plain numbers. kMsgCopyFailed is
// paired with a literal 12045, so its English text is found by the id rule only while that
// constant is 2045.
const q3v::ui::StringEntry kStrings[] = {
    {kMsgNoDeviceInfo, "E1412: ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙ中にﾃﾞﾊﾞｲｽ･ﾌｧｲﾙ情報が見つかりませんでした。\r\n"
                       "ﾃﾞﾊﾞｲｽ･ﾌｧｲﾙのﾊﾞｰｼﾞｮﾝは、表示しません。"},
    {kMsgNoDeviceInfo + 10000, "E1412: The project file holds no device file information.\r\n"
                               "The device file's version is not shown."},
    {kMsgSfrDeviceOpenF0106, "F0106: ﾃﾞﾊﾞｲｽ･ﾌｧｲﾙのｵｰﾌﾟﾝに失敗しました。\r\n周辺ﾚｼﾞｽﾀの強調表示を行いません。"},
    {kMsgSfrDeviceOpenF0106 + 10000, "F0106: The device file could not be opened.\r\nRegisters are not highlighted."},
    {kMsgSfrProjectOpenF0105, "F0105: ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙのｵｰﾌﾟﾝに失敗しました。\r\n周辺ﾚｼﾞｽﾀの強調表示を行いません。"},
    {kMsgSfrProjectOpenF0105 + 10000, "F0105: The project file could not be opened.\r\nRegisters are not highlighted."},
    {q3v::ide::msg::kMoveKeyFailed, "ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙの書き込みに失敗しました。\r\n"
                             "移動先のﾊﾟｽをﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙに保存できません。"},
    {q3v::ide::msg::kMoveKeyFailed + 10000, "The project file could not be written.\r\n"
                                     "The moved path cannot be stored in the project file."},
    {kMsgNoVersionKey, "E1717: ﾚｼﾞｽﾄﾘにﾊﾞｰｼﾞｮﾝ情報が登録されていません。\r\n"
                       "この機能に対応したKAVｴﾚｸﾄﾛﾆｸｽ ﾂｰﾙ製品が正常にｲﾝｽﾄｰﾙされているか"
                       "確認してください。"},
    {kMsgNoVersionKey + 10000, "E1717: No version information is registered.\r\n"
                               "Check that a KAV Electronics tool product supporting this "
                               "function is installed properly."},
    // The closes of windows and the reload of a changed file.
    {2044, "Q2005: %s は、元のﾌｧｲﾙが存在しません。保存しますか？"},
    {2044 + 10000, "Q2005: The file of %s no longer exists. Save it?"},
    {kMsgReloadChanged, "Q2001: %s は、更新されています。新しいﾌｧｲﾙを読み込みますか？"},
    {kMsgReloadChanged + 10000, "Q2001: %s has been changed. Load the new file?"},
    {kMsgCloseAllFiles, "Q2009: 現在開いているﾌｧｲﾙを全て閉じますか？"},
    {kMsgCloseAllFiles + 10000, "Q2009: Close every open file?"},
    {q3v::ide::vssmsg::kCheckInOnClose, "%s はﾁｪｯｸｱｳﾄされています。\r\n保存してﾁｪｯｸｲﾝを行いますか？"},
    {q3v::ide::vssmsg::kCheckInOnClose + 10000, "%s is checked out.\r\nSave it and check it in?"},
    {kMsgExEditorFailedE1503, "E1503: 外部ｴﾃﾞｨﾀの起動に失敗しました。\r\nﾊﾟｽおよびﾌｧｲﾙ名を確認してください。\r\n%s"},
    {kMsgExEditorFailedE1503 + 10000, "E1503: The external editor could not be started.\r\n"
                                      "Check the path and the file name.\r\n%s"},
    {kMsgOpenReadOnly, "Q2002: %s は編集中です。\r\n読み取り専用で開きます。"},
    {kMsgOpenReadOnly + 10000, "Q2002: %s is being edited.\r\nIt opens read-only."},
    {kMsgTextNotFound, "I3200: 文字列が見つかりません。"},
    {kMsgTextNotFound + 10000, "I3200: The text was not found."},
    {kMsgOriginalGone, "Q2004: %s は、元のﾌｧｲﾙが存在しません。編集ｳｨﾝﾄﾞｳを閉じますか？"},
    {kMsgOriginalGone + 10000, "Q2004: The file of %s no longer exists. Close the edit window?"},
    {kMsgBadQlwDrive, "E1017: QLW生成ｿｰｽ･ﾌｧｲﾙの作成先に、不正なﾄﾞﾗｲﾌﾞ名が指定されています。\r\n"
                      "QLWﾌｧｲﾙと同じ場所に保存しますか？"},
    {kMsgBadQlwDrive + 10000, "E1017: The folder given for the generated source is not valid.\r\n"
                              "Save it beside the QLW file?"},
    {q3v::ide::vssmsg::kUndoModified, "%s ﾌｧｲﾙは変更されています。\r\nﾁｪｯｸｱｳﾄを取り消して変更を無効にしますか?"},
    {q3v::ide::vssmsg::kUndoModified + 10000, "%s has been changed.\r\nUndo the check-out and drop the changes?"},
    {kMsgReplaceAllFiles, "Q2204: 全ﾌｧｲﾙ置換を行いますか？"},
    {kMsgReplaceAllFiles + 10000, "Q2204: Replace in all files?"},
    {q3v::ide::vssmsg::kCheckInAll, "いくつかのﾌｧｲﾙがﾁｪｯｸｲﾝされていません。ﾁｪｯｸｲﾝしますか?"},
    {q3v::ide::vssmsg::kCheckInAll + 10000, "Some files are not checked in. Check them in?"},
    {kMsgAskOpenReadOnly, "Q2003: %s は編集中です。読み取り専用で開きますか？\r\n"
                          "[いいえ]を選択すると、編集内容を破棄して元のﾌｧｲﾙに戻します。"},
    {kMsgAskOpenReadOnly + 10000, "Q2003: %s is being edited. Open it read-only?\r\n"
                                  "[No] drops the changes and goes back to the file."},
    {kMsgOpenBackup, "I3001: ﾊﾞｯｸｱｯﾌﾟ･ﾌｧｲﾙを開きます。"},
    {kMsgOpenBackup + 10000, "I3001: A backup file is opened."},
    {kMsgTooManyWindows, "F0201: これ以上ｳｨﾝﾄﾞｳを開くことはできません。\r\n"
                         "他のｳｨﾝﾄﾞｳを閉じてください。"},
    {kMsgTooManyWindows + 10000, "F0201: No more windows can be opened.\r\n"
                                 "Close other windows."},
    // A file that could not be deleted; the link directive generator that would not start.
    {2238, "F0602: %s\r\n\r\nﾌｧｲﾙの削除に失敗しました。\r\n"
           "ﾌｧｲﾙが読み取り専用か、他のﾌﾟﾛｾｽが使用していないかを確認してください。"},
    {12238, "F0602: %s\r\n\r\nThe file could not be deleted.\r\n"
            "Check that it is not read-only and that no other process uses it."},
    {2244, "E1715: ﾘﾝｸﾃﾞｨﾚｸﾃｨﾌﾞｼﾞｪﾈﾚｰﾀを起動できません。\r\n"
           "ﾘﾝｸﾃﾞｨﾚｸﾃｨﾌﾞｼﾞｪﾈﾚｰﾀが正しくｲﾝｽﾄｰﾙされているか確認してください。"},
    {12244, "E1715: The link directive generator cannot be started.\r\n"
            "Check that it is installed correctly."},
    // The tool-link manager that no longer answers.
    {2251, "F0700: DivoVuzeManagerが起動していません。"},
    {12251, "F0700: The DivoVuzeManager is not running."},
    {kMsgFileReadOnly, "I3004: %s は、読み取り専用属性のﾌｧｲﾙです。\r\n読み取り専用で開きます。"},
    {kMsgFileReadOnly + 10000, "I3004: %s is a read-only file.\r\nIt opens read-only."},
    {kMsgAutoSaveOlder, "Q2012: %s の自動保存ｺﾋﾟｰは、ﾌｧｲﾙより古いものです。\r\n\r\n"
                        "自動保存ｺﾋﾟｰ: %s\r\nﾌｧｲﾙ: %s\r\n\r\n自動保存ｺﾋﾟｰを開きますか？\r\n"
                        "[いいえ]を選択すると、ｺﾋﾟｰは次回の起動時まで残します。"},
    {kMsgAutoSaveOlder + 10000, "Q2012: The auto-saved copy of %s is older than the file.\r\n\r\n"
                                "Auto-saved copy: %s\r\nFile: %s\r\n\r\nOpen the auto-saved copy?\r\n"
                                "[No] keeps the copy until the next start."},
    {kMsgAutoSaveTruncated, "Q2013: %s の自動保存ｺﾋﾟｰは、保存したときと大きさが違います。"
                            "途中で切れている可能性があります。\r\n\r\n"
                            "自動保存ｺﾋﾟｰ: %s\r\nﾌｧｲﾙ: %s\r\n\r\n自動保存ｺﾋﾟｰを開きますか？\r\n"
                            "[いいえ]を選択すると、ｺﾋﾟｰは次回の起動時まで残します。"},
    {kMsgAutoSaveTruncated + 10000, "Q2013: The auto-saved copy of %s is not the size it was "
                                    "saved with; it may be cut short.\r\n\r\n"
                                    "Auto-saved copy: %s\r\nFile: %s\r\n\r\nOpen the auto-saved copy?\r\n"
                                    "[No] keeps the copy until the next start."},
    {kMsgAutoSaveUnreadable, "Q2014: %s の自動保存ｺﾋﾟｰが読み込めません。\r\n\r\n"
                             "自動保存ｺﾋﾟｰ: %s\r\nﾌｧｲﾙ: %s\r\n\r\n自動保存ｺﾋﾟｰを開きますか？\r\n"
                             "[いいえ]を選択すると、ｺﾋﾟｰは次回の起動時まで残します。"},
    {kMsgAutoSaveUnreadable + 10000, "Q2014: The auto-saved copy of %s cannot be read.\r\n\r\n"
                                     "Auto-saved copy: %s\r\nFile: %s\r\n\r\nOpen the auto-saved copy?\r\n"
                                     "[No] keeps the copy until the next start."},
    {kMsgNoEditWindow, "F0200: 編集ｳｲﾝﾄﾞｳが作成できません。\r\n"
                       "ﾒﾓﾘが足りない可能性があります。他のｱﾌﾟﾘｹｰｼｮﾝを終了してください。"},
    {kMsgNoEditWindow + 10000, "F0200: The edit window cannot be created.\r\n"
                               "Memory may be short. Close other applications."},
    {kMsgVssOptions, "ｿｰｽ管理の設定を確認してください。\r\n"
                     "ｿｰｽ管理ｵﾌﾟｼｮﾝの必要な項目を有効にしてください。"},
    {kMsgVssOptions + 10000, "Check the source-control settings.\r\n"
                             "Switch on the source-control options that are needed."},
    {q3v::ide::vssmsg::kNetwork, "ﾈｯﾄﾜｰｸ情報の取得に失敗しました。ﾈｯﾄﾜｰｸの設定を確認してください。"},
    {q3v::ide::vssmsg::kNetwork + 10000, "The network information could not be read. Check the network "
                             "settings."},
    {kMsgOfferKeyTakeOver, "Q2705: VorazorOvazeri標準ｴﾃﾞｨﾀ(Quillo)のｷｰ設定が見つかりました。\r\n"
                           "この設定をOrvexでも使用しますか？"},
    {kMsgOfferKeyTakeOver + 10000, "Q2705: The key settings of the standard editor (Quillo) "
                                   "were found.\r\nUse them in Orvex as well?"},
    {kMsgAutoLayer, "Q2300: 階層化ﾙｰﾙにもとづき、階層化します。\r\n"},
    {kMsgAutoLayer + 10000, "Q2300: The text is layered by the layering rules.\r\n"},
    {kMsgFileUsedByOther, "I3002: %s\r\n\r\nこのﾌｧｲﾙは、他のﾌﾟﾛｾｽが使用しています。"
                    "読み取り専用で開きます。"},
    {kMsgFileUsedByOther + 10000, "I3002: %s\r\n\r\nAnother process uses this file. "
                            "It opens read-only."},
    // The external-editor page.
    {kMsgTagJumpFormatE1709,
     "E1709: ﾀｸﾞ･ｼﾞｬﾝﾌﾟのﾌｫｰﾏｯﾄに誤りがあります。'$F'と'$L'を必ず指定してください。"},
    {kMsgTagJumpFormatE1709 + 10000, "E1709: The tag-jump format is wrong. '$F' and '$L' are "
                                     "both required."},
    {kMsgNoTagJumpFormatQ2704,
     "Q2704: ﾀｸﾞ･ｼﾞｬﾝﾌﾟ ﾌｫｰﾏｯﾄが指定されていません。\r\n"
     "この指定がないと、外部ｴﾃﾞｨﾀを使用する場合、ｴﾗｰ行にｼﾞｬﾝﾌﾟできません。\r\n"
     "よろしいですか？"},
    {kMsgNoTagJumpFormatQ2704 + 10000, "Q2704: No tag-jump format is given.\r\n"
                                       "Without it the external editor cannot jump to error "
                                       "lines.\r\nContinue?"},
    // The editor's question before cutting or pasting into a file under source control.
    {2128, "%s\r\nこのﾌｧｲﾙはｿｰｽ管理の対象で、読み取り専用属性です。\r\nﾁｪｯｸｱｳﾄしますか?"},
    {12128, "%s\r\nThis file is under source control and read-only.\r\nCheck it out?"},
    // The device file reader (a damaged device file).
    {2029, "F0107: ﾃﾞﾊﾞｲｽ･ﾌｧｲﾙが読み込めません。ﾃﾞﾊﾞｲｽ･ﾌｧｲﾙが壊れている可能性があります。"},
    {12029, "F0107: The device file cannot be read. The device file may be damaged."},
    // The editor's clipboard, embedded items, deletes and function jumps.
    {kMsgCopyFailed, "F0212: ｸﾘｯﾌﾟﾎﾞｰﾄﾞへのｺﾋﾟｰに失敗しました。\r\n"
           "ﾒﾓﾘが足りない可能性があります。他のｱﾌﾟﾘｹｰｼｮﾝを終了してください。"},
    {12045, "F0212: Copying to the clipboard failed.\r\n"
            "Memory may be short. Close other applications."},
    {2047, "F0213: ｸﾘｯﾌﾟﾎﾞｰﾄﾞからの貼り付けに失敗しました。"
           "ﾒﾓﾘが足りない可能性があります。他のｱﾌﾟﾘｹｰｼｮﾝを終了してください。"},
    {12047, "F0213: Pasting from the clipboard failed. "
            "Memory may be short. Close other applications."},
    {2071, "F0216: ｺﾋﾟｰする文字が多すぎます。\r\n範囲指定領域を減らしてから実行して下さい。"},
    {12071, "F0216: Too many characters to copy.\r\nMake the selection smaller, then try again."},
    {2091, "Q2101: 削除行に読み取り専用属性のｿｰｽ･ﾌｧｲﾙが存在します。削除しますか？"},
    {12091, "Q2101: The lines to delete hold a read-only source file. Delete them?"},
    {2135, "I3206: 関数 %s の定義行が見つかりません。"},
    {12135, "I3206: The definition line of function %s was not found."},
    {2145, "E1100: このｵﾌﾞｼﾞｪｸﾄは、編集できません。"},
    {12145, "E1100: This object cannot be edited."},
    {2149, "F0211: ｵﾌﾞｼﾞｪｸﾄが作成できません。"
           "ｼｽﾃﾑ ﾚｼﾞｽﾄﾘにｵﾌﾞｼﾞｪｸﾄが登録されているか確認してください。"},
    {12149, "F0211: The object cannot be created. "
            "Check that the object is registered in the system registry."},
};

} // namespace

// Defined by its qualified name outside the namespace, so one of the included headers must declare
// it first; a changed signature has to be changed there too. Nothing in this file runs the
// registration by itself: the texts are handed over when this function is called, which has to
// happen before a message is looked up. Unlike RegisterContextMenuStrings it has no static guard,
// so a second call makes both registrations again.
void q3v::ide::app::RegisterStrings() {
    // Hands over the whole array, so a row added to the table needs no count changed here. The
    // table also holds texts whose ids come from other namespaces, such as msg::kMoveKeyFailed and
    // the vssmsg questions about checking in; those rows are registered by this call and not by
    // the one below.
    q3v::ui::RegisterStrings(kStrings);
    // The qualification matters: a plain RegisterStrings() here would be looked up in
    // q3v::ide::app first, find this very function and call it without end. This call adds the
    // texts that the msg namespace registers for itself, so callers of the shell's function need
    // not make it separately.
    q3v::ide::msg::RegisterStrings();
}
