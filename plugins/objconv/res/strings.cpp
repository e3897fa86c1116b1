/*
 * Backs the string lookups with one constant table of id and text pairs, handed out as a view. A
 * text the user reads needs two entries here, one for each language; a key, section name or help
 * topic needs one.
 */
#include "plugins/objconv/res/strings.h"

namespace q3v::ocq3v0p {

namespace {

// The plain and the list ids of O, S and E share one text on purpose: the plain key holds the
// switch, and list entries add an index to it, as in O=1 beside O0=out/.
const ui::StringEntry kStrings[] = {
    {kStrToolPrefix, "oc"},
    {kStrHelpTopic, "ra_ope_object_5.html"},
    {kStrSectionBase, "Options.OC"},
    {kKeyVersion, "Version"},
    {kKeyO, "O"},
    {kKeyOList, "O"},
    {kKeyR, "R"},
    {kKeyZF, "ZF"},
    {kKeyK, "K"},
    {kKeyS, "S"},
    {kKeySList, "S"},
    {kKeyE, "E"},
    {kKeyEList, "E"},
    {kKeyEtcetera, "Etcetera"},
    {kKeyUN, "UN"},
    {kKeyUST, "UST"},
    {kKeyUSZ, "USZ"},
    {kKeyOFILE, "OFILE"},
    {kKeyParameterfile, "Parameterfile"},
    {kKeyCommandFile, "CommandFile"},
    {kKeyUC, "UC"},
    {kStrMenuText, "オブジェクトコンバータオプションの設定(&O)..."},
    {kStrMenuText + 10000, "&Object Converter Options..."},
    {kStrMenuStatus, "ｵﾌﾞｼﾞｪｸﾄｺﾝﾊﾞｰﾀのｵﾌﾟｼｮﾝを設定します。"},
    {kStrMenuStatus + 10000, "Setup Object Converter Options."},
    {kStrCaption, "オブジェクトコンバータオプションの設定"},
    {kStrCaption + 10000, "Object Converter Options"},
    {kMsgToolMissing, "%sがPATH環境変数で示されるﾃﾞｨﾚｸﾄﾘに登録されていません"},
    {kMsgToolMissing + 10000, "Cannot find %s shown in environment variable PATH."},
    {kMsgFolderQuestion, "フォルダが存在しません。\n\n作成しますか？"},
    {kMsgFolderQuestion + 10000, "Cannot find folder.\nWill you create ?"},
    {kMsgFolderFailed, "フォルダの作成に失敗しました。"},
    {kMsgFolderFailed + 10000, "Not make folder."},
    {kMsgCannotWrite, "%s\n\nファイルに書き込めません。"},
    {kMsgCannotWrite + 10000, "%s\n\nCannot write the file."},
    {kMsgNameInFile, "%s\n\n名前に ; または # を含むファイルはパラメータ・ファイルに書けません。"},
    {kMsgNameInFile + 10000,
     "%s\n\nA name holding ; or # cannot be written into a parameter file."},
    {kMsgFileMissing, "%s\n\nファイルを読み込めません。"},
    {kMsgFileMissing + 10000, "%s\n\nCannot read the file."},
};

} // namespace

// The view refers to a static array, so it stays valid for the life of the program and no caller
// has to copy the entries.
std::span<const ui::StringEntry> Strings() {
    return kStrings;
}

} // namespace q3v::ocq3v0p
