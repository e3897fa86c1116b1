/*
 * Holds the texts the plug-in shows and the fixed words it writes into project files, as one table
 * that Strings hands out. The fixed words have a single row, while menu, message and title texts
 * have one row for each language. Code finds a text by its id, so the order of the rows carries no
 * meaning here.
 */
#include "plugins/librarian/res/strings.h"

namespace q3v::lbq3v0p {

namespace {

// The keys are part of the saved format: a changed word would no longer match the options already
// stored. History keys get the entry's number behind them, so LIBNAME is saved as LIBNAME0,
// LIBNAME1 and so on. Both languages must take their %s in the same order, as the caller passes
// one list of values. The range texts repeat limits that the option page checks as numbers, 72 to
// 260 for the width, and have to change together with them.
const ui::StringEntry kStrings[] = {
    {kStrToolPrefix, "lb"},
    {kStrHelpTopic, "ra_ope_librarian_6.html"},
    {kStrSectionBase, "Options.LB"},
    {kKeyVersion, "Version"},
    {kKeyLibName, "LIBNAME"},
    {kKeyList, "LIST"},
    {kKeyListName, "LISTNAME"},
    {kKeyPub, "PUB"},
    {kKeyLF, "LF"},
    {kKeyLW, "LW"},
    {kKeyLL, "LL"},
    {kKeyT, "T"},
    {kKeyEtcetera, "Etcetera"},
    {kStrMenuText, "ライブラリアンオプションの設定(&B)..."},
    {kStrMenuText + 10000, "Li&brarian Options..."},
    {kStrMenuStatus, "ライブラリアンのオプションを設定します。"},
    {kStrMenuStatus + 10000, "Setup Librarian Options."},
    {kStrCaption, "ライブラリアンオプションの設定"},
    {kStrCaption + 10000, "Librarian Options"},
    {kMsgToolMissing, "%sがPATH環境変数で示されるﾃﾞｨﾚｸﾄﾘに登録されていません"},
    {kMsgToolMissing + 10000, "Cannot find %s shown in environment variable PATH."},
    {kMsgFolderQuestion, "フォルダが存在しません。\n\n作成しますか？"},
    {kMsgFolderQuestion + 10000, "Cannot find folder.\nWill you create ?"},
    {kMsgFolderFailed, "フォルダの作成に失敗しました。"},
    {kMsgFolderFailed + 10000, "Not make folder."},
    {kMsgCannotWrite, "%s\n\nファイルに書き込めません。"},
    {kMsgCannotWrite + 10000, "%s\n\nCannot write the file."},
    {kMsgNameInFile,
     "%s\n\n名前に ; または # を含むファイルはサブコマンド・ファイルに書けません。"},
    {kMsgNameInFile + 10000,
     "%s\n\nA name holding ; or # cannot be written into a subcommand file."},
    // The option sheet.
    {kMsgOutOfRange, "%sで指定された値が不正です。\n\n指定可能範囲は %s です。"},
    {kMsgOutOfRange + 10000, "Out of range.\nThe range of %s is from %s."},
    {kStrLibraryPathTitle, "ライブラリ・ファイルの出力パス"},
    {kStrLibraryPathTitle + 10000, "Library File Path"},
    {kStrListPathTitle, "LISTファイルの出力パス"},
    {kStrListPathTitle + 10000, "List File Path"},
    {kMsgNoLibraryName, "ライブラリファイル名が指定されていません。"},
    {kMsgNoLibraryName + 10000, "Do not be specified library file name."},
    {kStrTempPathTitle, "テンポラリ・ファイル・パス"},
    {kStrTempPathTitle + 10000, "Temporary Directory"},
    {kStrOptionDataFilter, "オプション情報ファイル (*.olb)|*.olb|すべてのファイル|*.*||"},
    {kStrOptionDataFilter + 10000, "Option Data files (*.olb)|*.olb|All files|*.*||"},
    {kStrReadOptionData, "オプション情報の読込み"},
    {kStrReadOptionData + 10000, "Read Option Data"},
    {kStrSaveFilter, "オプション情報ファイル (*.olb)|*.olb|すべてのファイル|*.*||"},
    {kStrSaveFilter + 10000, "Option Data files (*.olb)|*.olb|All files|*.*||"},
    {kStrSaveOptionData, "オプション情報の保存"},
    {kStrSaveOptionData + 10000, "Save Option Data"},
    {kMsgNoListName, "LISTサブコマンドの出力ファイル名が指定されていません。"},
    {kMsgNoListName + 10000, "No output file name for LIST sub command."},
    {kStrWidthRange, "72≦LW≦260"},
    {kStrWidthRange + 10000, "72 to 260"},
    {kStrLengthRange, "0, 20≦LL≦32767"},
    {kStrLengthRange + 10000, "0, 20 to 32767"},
    {kStrWidthName, "１行文字数"},
    {kStrWidthName + 10000, "Colums per Line"},
    {kStrLengthName, "１ﾍﾟｰｼﾞ行数"},
    {kStrLengthName + 10000, "Lines per Page"},
};

} // namespace

// The span looks into the static table and stays valid while the program runs; its length follows
// the table.
std::span<const ui::StringEntry> Strings() {
    return kStrings;
}

} // namespace q3v::lbq3v0p
