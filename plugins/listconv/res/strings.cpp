#include "plugins/listconv/res/strings.h"

namespace q3v::lcnvq3v0p {

namespace {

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

std::span<const ui::StringEntry> Strings() {
    return kStrings;
}

} // namespace q3v::lcnvq3v0p
