/*
 * Holds the texts that the plug-in looks up by number: tool and section names, project-file keys,
 * menu and dialog texts, and messages. Callers get a read-only view of one constant table. Entries
 * that a user reads come in two languages, while names that are written to files or passed to
 * tools have a single entry, so a project file reads the same under either language.
 */
#include "plugins/listconv/res/strings.h"

namespace q3v::lcnvq3v0p {

namespace {

// An English lookup adds 10000: the bad-name message 1702 is found at 11702, so a new user text
// needs both entries. The two keys reading "E" are no duplicate by mistake: a project file holds
// the error-list flag as E=1 and the error paths as E0=err and so on. Messages with %s take a path
// or name, and both languages must keep the same placeholders. The filters alternate a description
// and a pattern, split by "|" and closed by "||".
const ui::StringEntry kStrings[] = {
    {kStrToolPrefix, "lcnv"},
    {kStrHelpTopic, "ra_ope_listconverter_5.html"},
    {kStrSectionBase, "Options.LCNV"},
    {kKeyO, "O"},
    {kKeyEList, "E"},
    {kKeyE, "E"},
    {kKeyVersion, "Version"},
    {kKeyEtcetera, "Etcetera"},
    {kKeyGo, "LCNV_GO"},
    {kKeyParameterfile, "Parameterfile"},
    {kKeyCommandFile, "CommandFile"},
    {kStrMenuText, "リストコンバータオプションの設定(&N)..."},
    {kStrMenuText + 10000, "List Co&nverter Options..."},
    {kStrMenuStatus, "リストコンバータのオプションを設定します。"},
    {kStrMenuStatus + 10000, "Sets the options of the list converter."},
    {kStrCaption, "リストコンバータオプションの設定"},
    {kStrCaption + 10000, "List Converter Options"},
    {kMsgPathMissing, "パスまたはファイルが見つかりません。\n\nパスおよびファイル名を確認してください。"},
    {kMsgPathMissing + 10000, "Cannot find path or file.\nMake sure the path or filename."},
    {kMsgCreateFolder, "フォルダが存在しません。\n\n作成しますか？"},
    {kMsgCreateFolder + 10000, "Cannot find folder.\nWill you create ?"},
    {kMsgFolderFailed, "フォルダの作成に失敗しました。"},
    {kMsgFolderFailed + 10000, "Not make folder."},
    {kStrListPathTitle, "アブソリュート・アセンブル・リスト・ファイルの出力パス"},
    {kStrListPathTitle + 10000, "Absolute Assemble List File Path"},
    {kStrErrorPathTitle, "エラー・リスト・ファイルの出力パス"},
    {kStrErrorPathTitle + 10000, "Error List File Path"},
    {kStrOptionDataFilter, "オプション情報ファイル (*.olc)|*.olc|すべてのファイル|*.*||"},
    {kStrOptionDataFilter + 10000, "Option Data files (*.olc)|*.olc|All files|*.*||"},
    {kStrReadOptionData, "オプション情報の読込み"},
    {kStrReadOptionData + 10000, "Read Option Data"},
    {kStrSaveFilter, "オプション情報ファイル (*.olc)|*.olc|すべてのファイル|*.*||"},
    {kStrSaveFilter + 10000, "Option Data files (*.olc)|*.olc|All files|*.*||"},
    {kStrSaveOptionData, "オプション情報の保存"},
    {kStrSaveOptionData + 10000, "Save Option Data"},
    {kStrParameterFilter, "パラメータ・ファイル (*.plc)|*.plc|すべてのファイル|*.*||"},
    {kStrParameterFilter + 10000, "Parameter files (*.plc)|*.plc|All files|*.*||"},
    {kMsgBadFileName, "ファイル名として不適切な文字が含まれています。"},
    {kMsgBadFileName + 10000, "Illegal File Name."},
    {kMsgToolMissing, "%sがPATH環境変数で示されるﾃﾞｨﾚｸﾄﾘに登録されていません"},
    {kMsgToolMissing + 10000, "Cannot find %s shown in environment variable PATH."},
    {kMsgTooManyFiles,
     "リストコンバータにおいて、１回のビルドで処理可能なファイル数を超えました。"},
    {kMsgTooManyFiles + 10000, "Too many files for a build with List Converter."},
    {kMsgCannotWrite, "%s\n\nファイルに書き込めません。"},
    {kMsgCannotWrite + 10000, "%s\n\nCannot write the file."},
    {kMsgNameInFile, "%s\n\n名前に ; または # を含むファイルはパラメータ・ファイルに書けません。"},
    {kMsgNameInFile + 10000, "%s\n\nA name holding ; or # cannot be written into a parameter file."},
};

} // namespace

// The view stays valid for the whole run because the table has static storage; nothing is copied.
std::span<const ui::StringEntry> Strings() {
    return kStrings;
}

} // namespace q3v::lcnvq3v0p
