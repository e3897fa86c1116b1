#include "plugins/structured/res/strings.h"

namespace q3v::stq3v0p {

namespace {

const ui::StringEntry kStrings[] = {
    {kStrToolPrefix, "st"},
    {kStrIncludeVariable, "INC"},
    {kStrHelpTopic, "ra_ope_structured_5.html"},
    {kStrSectionBase, "Options.ST"},
    {kKeyVersion, "Version"},
    {kKeyO, "O"},
    {kKeyWT, "WT"},
    {kKeyGS, "GS"},
    {kKeyZ, "Z"},
    {kKeyE, "E"},
    {kKeyI, "I"},
    {kKeySC, "SC"},
    {kKeyD, "D"},
    {kKeyEtcetera, "Etcetera"},
    {kKeyWTI, "WTI"},
    {kKeyWTO, "WTO"},
    {kKeyWTC, "WTC"},
    {kKeyOutasmoptall, "Outasmoptall"},
    {kKeyOutasmopt, "Outasmopt"},
    {kKeyParameterfile, "Parameterfile"},
    {kKeyRaO0, "O0"},
    {kKeyRaParameterfile0, "Parameterfile0"},
    {kKeyCommandFile, "CommandFile"},
    {kStrMenuText, "構造化アセンブラオプションの設定(&S)..."},
    {kStrMenuText + 10000, "&Structured Assembler Options..."},
    {kStrMenuStatus, "構造化アセンブラのオプションを設定します。"},
    {kStrMenuStatus + 10000, "Setup Structured Assembler Options."},
    {kStrCaption, "構造化アセンブラオプションの設定"},
    {kStrCaption + 10000, "Structured Assembler Options"},
    {kMsgToolMissing, "%sがPATH環境変数で示されるﾃﾞｨﾚｸﾄﾘに登録されていません"},
    {kMsgToolMissing + 10000, "Cannot find %s shown in environment variable PATH."},
    {kMsgCreateFolder, "フォルダが存在しません。\n\n作成しますか？"},
    {kMsgCreateFolder + 10000, "Cannot find folder.\nWill you create ?"},
    {kMsgFolderFailed, "フォルダの作成に失敗しました。"},
    {kMsgFolderFailed + 10000, "Not make folder."},
    {kMsgCannotWrite, "%sに書き込めません。"},
    {kMsgCannotWrite + 10000, "Cannot write %s."},
    {kMsgRuleTooLong, "%sのメイクファイル規則が長すぎます。"},
    {kMsgRuleTooLong + 10000, "The makefile rule of %s is too long."},
    {kMsgNameInRule, "%sはメイクファイル規則に書けない文字を含んでいます。"},
    {kMsgNameInRule + 10000, "%s holds a character a makefile rule cannot carry."},
};

} // namespace

std::span<const ui::StringEntry> Strings() {
    return kStrings;
}

} // namespace q3v::stq3v0p
