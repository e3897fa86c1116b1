#include "plugins/librarian/res/strings.h"

namespace q3v::lbq3v0p {

namespace {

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
};

} // namespace

std::span<const ui::StringEntry> Strings() {
    return kStrings;
}

} // namespace q3v::lbq3v0p
