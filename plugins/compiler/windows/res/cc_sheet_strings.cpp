/*
 * Keeps the option sheet's texts in one table, Japanese and English side by side in a row, and
 * finds them by id. SheetText scans the rows and returns a copy of the text in the wanted
 * language. The table is constant and nothing else is stored, so calls may come in any order.
 */
#include "plugins/compiler/windows/res/cc_sheet_strings.h"

#include <string_view>

namespace q3v::ccq3v0p {
namespace {

// The views point at string literals, which live as long as the program, so the table needs no
// allocation.
struct Text {
    int id;
    std::string_view japanese;
    std::string_view english;
};

// Row order does not matter, but ids must be unique, since the first match wins. kMsgOutOfRange
// takes a kName text and then a kRange text, in that order in both languages: "TAB character" and
// "0 to 8" give "The range of TAB character is from 0 to 8." Limits such as 64, 256 and 30 are
// written into the texts and do not follow the checks when those change. Filters are pairs of
// description and pattern split by "|" and closed by "||".
constexpr Text kTexts[] = {
    {kMsgTitle, "コンパイラオプションの設定", "Compiler Options"},
    {kMsgBadFileName, "ファイル名として不適切な文字が含まれています。", "Illegal File Name."},
    {kMsgFinOnly, "拡張子はfinのみ有効です。", "Only fin of an extension is effective."},
    {kMsgNotFound,
     "パスまたはファイルが見つかりません。\n\nパスおよびファイル名を確認してください。",
     "Cannot find path or file.\nMake sure the path or filename."},
    {kMsgIncludeTwice, "インクルード・ファイル・パスで指定したパスが重複しています。",
     "Multiple Include Search Path definition."},
    {kMsgIncludeLength, "インクルード・ファイル・パスで指定したパスの長さが不正です。",
     "Too many characters for Include Search Path."},
    {kMsgIncludeCount,
     "インクルード・ファイル・パスで指定したパスの指定数が不正です。\n\nパスは64個まで指定可能です"
     "。",
     "Too many Include Search Path.\nUp to 64 can be specified for Include Search Path."},
    {kMsgDefineTwice, "定義マクロで指定したマクロが重複しています。",
     "Multiple define definition."},
    {kMsgDefineLength,
     "定義マクロで指定したマクロの長さが不正です。\n\nマクロは256文字まで指定可能です。",
     "Too many characters for macro Definition.\nUp to 256 characters can be described for a macro "
     "name."},
    {kMsgDefineCount,
     "定義マクロで指定したマクロの指定数が不正です。\n\n定義マクロと未定義マクロ合わせて30個まで指"
     "定可能です。",
     "Too many macro for macro Definition.\nmacro Definition and macro Undefinition can be "
     "specified to 30 in all."},
    {kMsgUndefineTwice, "未定義マクロで指定したマクロが重複しています。",
     "Multiple undefine definition."},
    {kMsgUndefineLength,
     "未定義マクロで指定したマクロの長さが不正です。\n\n未定義マクロは256文字まで指定可能です。",
     "Too many characters for undefine Definition.\nUp to 256 characters can be described for a "
     "macro name."},
    {kMsgUndefineCount,
     "未定義マクロで指定したマクロの指定数が不正です。\n\n定義マクロと未定義マクロ合わせて30個まで"
     "指定可能です。",
     "Too many macro for macro Undefinition.\nmacro Definition and macro Undefinition can be "
     "specified to 30 in all."},
    {kMsgOutOfRange, "%sで指定された値が不正です。\n\n指定可能範囲は %s です。",
     "Out of range.\nThe range of %s is from %s."},
    {kMsgNotCarriedHead, "変更内容を個別オプションを設定している",
     "Can't set options correctly to"},
    {kMsgNotCarriedTail, "に反映できないオプションがありました。", " "},
    {kNameStaticModel, "ｽﾀﾃｨｯｸ･ﾓﾃﾞﾙ", "static model"},
    {kNameColumns, "１行文字数", "columns"},
    {kNameLines, "１ﾍﾟｰｼﾞ行数", "lines"},
    {kNameTab, "ﾀﾌﾞ文字長", "TAB character"},
    {kNameWarning, "ﾜｰﾆﾝｸﾞ･ﾚﾍﾞﾙ", "warning level"},
    {kRangeStaticModel, "0≦SM≦16", "0 to 16"},
    {kRangeColumns, "72≦LW≦132", "72 to 132"},
    {kRangeLines, "0, 20≦LL≦32767", "0, 20 to 32767"},
    {kRangeTab, "0≦LT≦8", "0 to 8"},
    {kRangeWarning, "0≦W≦2", "0 to 2"},
    {kTitleObjectPath, "オブジェクト・モジュール・ファイルの出力パス", "Object Module File Path"},
    {kTitleAsmPath, "アセンブラ・ソース・モジュール・ファイルの出力パス",
     "Assembler Source Module File Path"},
    {kTitleErrorListPath, "エラー・リスト・ファイルの出力パス", "Error List File Path"},
    {kTitleCrossReferencePath, "クロス・レファレンス・リスト・ファイルの出力パス",
     "Cross Reference List File Path"},
    {kTitlePreprocessPath, "プリプロセス・リスト・ファイルの出力パス", "Preprocess List File Path"},
    {kTitleTempFolder, "テンポラリ・ファイル・パス", "Temporary Directory"},
    {kTitleReadOptionFile, "オプション情報の読込み", "Read Option Data"},
    {kTitleSaveOptionFile, "オプション情報の保存", "Save Option Data"},
    {kFilterReadOptionFile, "オプション情報ファイル (*.occ)|*.occ|すべてのファイル|*.*||",
     "Option Data files (*.occ)|*.occ|All files|*.*||"},
    {kFilterSaveOptionFile, "オプション情報ファイル (*.occ)|*.occ|すべてのファイル|*.*||",
     "Option Data files (*.occ)|*.occ|All files|*.*||"},
    {kFilterParameterFile, "パラメータ・ファイル (*.pcc)|*.pcc|すべてのファイル|*.*||",
     "Parameter files (*.pcc)|*.pcc|All files|*.*||"},
    {kFilterFuncInfoFile, "関数情報ファイル(*.fin)|*.fin|すべてのファイル|*.*||",
     "Function Information file(*.fin)|*.fin|All files|*.*||"},
    {kTitleParameterFile, "ParameterFile", "ParameterFile"},
    {kTitleFuncInfoFile, "Function Infomation File", "Function Infomation File"},
};

} // namespace

// Takes the plain id for both languages and picks the column by the flag: 1055 with english set
// gives "Multiple undefine definition.", while 11055 matches no row and gives "".
std::string SheetText(int id, bool english) {
    for (const Text& t : kTexts)
        if (t.id == id)
            return std::string(english ? t.english : t.japanese);
    // Reached when no row has the id. Each id of SheetStringId has a row; a new one added without
    // a row would still compile and show up as an empty text.
    return {};
}

} // namespace q3v::ccq3v0p
