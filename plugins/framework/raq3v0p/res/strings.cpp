/*
 * Pairs the plug-in's string ids with their texts and hands them out as one view, which
 * plugin_values.cpp places in the plug-in's spec. Texts that differ by language have two rows,
 * while keys and names have one.
 */
#include "plugins/framework/raq3v0p/res/strings.h"

namespace q3v::raq3v0p {

namespace {

// A text shown to the user needs both rows, as with 300 and 10300 for the menu entry. The two rows
// of a message must take the same arguments, so a %s in one needs a %s in the other. Two ids may
// share a text: kKeyE and kKeyEList both read "E".
const ui::StringEntry kStrings[] = {
    {kStrToolPrefix, "ra"},
    {kStrHelpTopic, "ra_ope_assembler_5.html"},
    {kStrSectionBase, "Options.RA"},
    {kKeyO, "O"},
    {kKeyG, "G"},
    {kKeyGA, "GA"},
    {kKeyE, "E"},
    {kKeyEList, "E"},
    {kKeyP, "P"},
    {kKeyPList, "P"},
    {kKeyKA, "KA"},
    {kKeyKS, "KS"},
    {kKeyKX, "KX"},
    {kKeyLF, "LF"},
    {kKeyLW, "LW"},
    {kKeyLL, "LL"},
    {kKeyLT, "LT"},
    {kKeyLH, "LH"},
    {kKeyRaOpt, "RA_OPT"},
    {kKeyRelFile, "RELFILE"},
    {kKeyEtcetera, "Etcetera"},
    {kKeyI, "I"},
    {kKeyT, "T"},
    {kKeyZ, "Z"},
    {kKeyVersion, "Version"},
    {kKeyCS, "CS"},
    {kKeyParameterFile, "Parameterfile"},
    {kKeyCommandFile, "CommandFile"},
    {kKeyCommon, "COMMON"},
    {kKeyD, "D"},
    {kKeySelf, "SELF"},
    {kStrMenuText, "アセンブラオプションの設定(&A)..."},
    {kStrMenuText + 10000, "&Assembler Options..."},
    {kStrMenuStatus, "アセンブラのオプションを設定します。"},
    {kStrMenuStatus + 10000, "Setup Assembler Options."},
    {kStrCaption, "アセンブラオプションの設定"},
    {kStrCaption + 10000, "Assembler Options"},
    {kStrOutputFile, "出力ファイル名："},
    {kStrOutputFile + 10000, "Output File Name : "},
    {kStrOutputPath, "出力パス名："},
    {kStrOutputPath + 10000, "Output Path Name : "},
    {kMsgToolMissing, "%sがPATH環境変数で示されるﾃﾞｨﾚｸﾄﾘに登録されていません"},
    {kMsgToolMissing + 10000, "Cannot find %s shown in environment variable PATH."},
    {kMsgCreateFolder, "フォルダが存在しません。\n\n作成しますか？"},
    {kMsgCreateFolder + 10000, "Cannot find folder.\nWill you create ?"},
    {kMsgFolderFailed, "フォルダの作成に失敗しました。"},
    {kMsgFolderFailed + 10000, "Not make folder."},
    {kStrIncludeVariable, "INC"},
    {kMsgCannotWrite, "%sに書き込めません。"},
    {kMsgCannotWrite + 10000, "Cannot write %s."},
    {kMsgRuleTooLong, "%sのメイクファイル規則が長すぎます。"},
    {kMsgRuleTooLong + 10000, "The makefile rule of %s is too long."},
    {kMsgNameInRule, "%sはメイクファイル規則に書けない文字を含んでいます。"},
    {kMsgNameInRule + 10000, "%s holds a character a makefile rule cannot carry."},
};

} // namespace

// The view points into static storage, so it stays valid while the plug-in is loaded. Making it
// takes just the array's address and length, so kSpec can call this during its own static
// initialization, whichever file is initialized first.
std::span<const ui::StringEntry> Strings() {
    return kStrings;
}

} // namespace q3v::raq3v0p
