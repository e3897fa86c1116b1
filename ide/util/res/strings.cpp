// The texts of ide/util: Japanese at the id, English at id + 10000.
#include "ide/util/messages.h"
#include "ui/core/ini_text.h"
#include "ui/core/string_table.h"

namespace {

// Each text takes two rows, and both rows of a pair must hold the same %s placeholders in the same
// number and order, because the caller fills either language with the same arguments:
// kMsgNumberRange takes two in both, kMsgSaveChanges one. Where a text begins with a code such as
// E1001, both languages carry the same code. An id must be unique and must not equal another id +
// 10000, since the lookup below stops at the first match. The table has static storage, so
// references to its entries stay valid for the whole run.
const q3v::ui::StringEntry kStrings[] = {
    {kMsgFileInUse, "F0210: このﾌｧｲﾙは現在他のｱﾌﾟﾘｹｰｼｮﾝで編集中です。\r\n"
                    "使用中のｱﾌﾟﾘｹｰｼｮﾝを終了してください。"},
    {kMsgFileInUse + 10000, "F0210: This file is being edited by another application.\r\n"
                            "Close the application that uses it."},
    {kMsgFileNotFound, "E1001: %s\r\n\r\n指定したﾌｧｲﾙ名が見つかりません。\r\n"
                       "正しいﾌｧｲﾙ名を指定しているか調べてください。"},
    {kMsgFileNotFound + 10000, "E1001: %s\r\n\r\nThe file was not found.\r\n"
                               "Check that the file name is right."},
    {kMsgReadOnlySettings, "E1022: %s\r\n\r\nこのﾌｧｲﾙは読み取り専用属性のため､設定を保存できません。\r\n"
                           "読み取り専用属性を解除してください。"},
    {kMsgReadOnlySettings + 10000, "E1022: %s\r\n\r\nThe settings cannot be saved: the file is "
                                   "read-only.\r\nMake it writable."},
    {kStrNoDebuggerInstalled, "ﾃﾞｨﾊﾞｯｶﾞがｲﾝｽﾄｰﾙされていません"},
    {kStrNoDebuggerInstalled + 10000, "No debugger is installed"},
    {kStrUserDebugger, "ﾕｰｻﾞ選択ﾃﾞｨﾊﾞｯｶﾞ"},
    {kStrUserDebugger + 10000, "User-chosen debugger"},
    {kMsgOutOfMemory, "F0001: ﾒﾓﾘが足りません。他のｱﾌﾟﾘｹｰｼｮﾝを終了してください。"},
    {kMsgOutOfMemory + 10000, "F0001: Out of memory. Close other applications."},
    {kMsgDiskWriteFailed, "F0101: ﾃﾞｨｽｸに書き込みできません。\r\n"
                         "このﾌｧｲﾙは他のﾌﾟﾛｾｽが使用しているか、ﾃﾞｨｽｸがいっぱいか、不正なﾌｧｲﾙ名を指定した可能性"
                         "があります。"},
    {kMsgDiskWriteFailed + 10000, "F0101: The disk cannot be written.\r\nAnother process may use this file, "
                                 "the disk may be full, or the file name may not be valid."},
    {kMsgSaveChanges, "Q2000: %s への変更を保存しますか？"},
    {kMsgSaveChanges + 10000, "Q2000: Save the changes to %s?"},
    {kMsgSrcFileExists, "Q2006: QLW生成ｿｰｽ･ﾌｧｲﾙ %s と同名のﾌｧｲﾙが存在します。\r\nこの名前に変更しますか？"},
    {kMsgSrcFileExists + 10000, "Q2006: A file named like the generated source file %s exists.\r\nRename to this name?"},
    {kMsgSrcSameName, "E1009: 同じｿｰｽ･ﾌｧｲﾙ名に変更しようとしました。\r\n別のﾌｧｲﾙ名を指定してください。"},
    {kMsgSrcSameName + 10000, "E1009: The source file was given its own name.\r\nGive another file name."},
    {kMsgWrapToTop, "Q2200: 最終行まで検索しました。先頭から検索を続けますか？\r\n"
                   "%s ｷｰを押すと先頭から検索を続けます。"},
    {kMsgWrapToTop + 10000, "Q2200: The search reached the last line. Go on from the top?\r\n%s goes on from the top."},
    {kMsgWrapToBottom, "Q2201: 先頭行まで検索しました。文末から検索を続けますか？\r\n"
                      "%s ｷｰを押すと文末から検索を続けます。"},
    {kMsgWrapToBottom + 10000, "Q2201: The search reached the first line. Go on from the end?\r\n%s goes on from the end."},
    {kMsgNoFileName, "E1010: ﾌｧｲﾙ名が設定されていません。"},
    {kMsgNoFileName + 10000, "E1010: No file name is set."},
    {kMsgSrcReadOnlyExists, "Q2007: QLW生成ｿｰｽ･ﾌｧｲﾙ %s と同名の読み取り専用属性のﾌｧｲﾙが存在します。\r\n"
                           "この名前に変更しますか？"},
    {kMsgSrcReadOnlyExists + 10000, "Q2007: A read-only file named like the generated source file %s exists.\r\nRename to this name?"},
    {kMsgPathNotFound, "E1000: %s\r\n\r\n指定したﾊﾟｽが見つかりません。\r\n"
                      "正しいﾊﾟｽを指定しているか調べてください。"},
    {kMsgPathNotFound + 10000, "E1000: %s\r\n\r\nThe folder was not found.\r\n"
                              "Check that the folder is right."},
    {kMsgNameTooLong, "E1006: ﾌｧｲﾙ名が長すぎます。"},
    {kMsgNameTooLong + 10000, "E1006: The file name is too long."},
    {kMsgBadExtension, "E1021: 不適切な拡張子を指定しました。\r\n拡張子を変更してください。"},
    {kMsgBadExtension + 10000, "E1021: The extension is not suitable.\r\nChange the extension."},
    {kMsgBadCharacters, "E1008: ﾌｧｲﾙ名には次の文字は、使えません。\r\n            %s"},
    {kMsgBadCharacters + 10000, "E1008: A file name cannot hold these characters:\r\n            %s"},
    {kMsgSeveralWorkspaces, "E1035: 複数のﾜｰｸｽﾍﾟｰｽまたはﾌﾟﾛｼﾞｪｸﾄをﾄﾞﾛｯﾌﾟできません。"},
    {kMsgSeveralWorkspaces + 10000, "E1035: Several workspaces or projects cannot be dropped."},
    {kMsgNumberRange, "%s から %s までの整数を入力してください。"},
    {kMsgNumberRange + 10000, "Enter a whole number from %s to %s."},
    {kMsgFileBroken, "F0100: ﾌｧｲﾙが読み込めません。ﾌｧｲﾙが壊れている可能性があります。"},
    {kMsgFileBroken + 10000, "F0100: The file cannot be read. It may be damaged."},
    {kMsgNameInUse, "E1002: 編集中のﾌｧｲﾙ名に変更できません。\r\n別のﾌｧｲﾙ名を指定してください。"},
    {kMsgNameInUse + 10000, "E1002: A file being edited cannot be used.\r\nGive another file name."},
    {kStrSelectFolder, "ﾌｫﾙﾀﾞの選択"},
    {kStrSelectFolder + 10000, "Select Folder"},
};

} // namespace

// Passes the whole table on to the user interface's string table. StringText does not depend on
// this call, as it searches kStrings itself.
void q3v::ide::util::RegisterStrings() {
    q3v::ui::RegisterStrings(kStrings);
}

// Finds a text by its exact id, in a linear search. The language is the caller's choice:
// kStrSelectFolder gives the Japanese text and kStrSelectFolder + 10000 gives "Select Folder".
// Placeholders come back as they stand, so a text with %s must still be formatted. The view refers
// to the table's text and copies nothing.
std::string_view q3v::ide::util::StringText(int id) {
    for (const q3v::ui::StringEntry& e : kStrings)
        if (e.id == id) return e.text;
    // An unknown id, or an English id whose row was not added, gives an empty view. Its data() is
    // null, so a caller should test empty() before it hands the pointer to a function that expects
    // a C string.
    return {};
}
