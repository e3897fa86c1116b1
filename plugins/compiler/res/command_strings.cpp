#include "plugins/compiler/res/command_strings.h"

#include "plugins/compiler/res/strings.h"

#include <vector>

namespace q3v::ccq3v0p {

namespace {

const ui::StringEntry kStrings[] = {
    {kStrToolPrefix, "CC"},
    {kStrIncludeVariable, "INC"},
    {kMsgToolMissing, "%sがPATH環境変数で示されるﾃﾞｨﾚｸﾄﾘに登録されていません"},
    {kMsgToolMissing + 10000, "Cannot find %s shown in environment variable PATH."},
    {kMsgCreateFolder, "フォルダが存在しません。\n\n作成しますか？"},
    {kMsgCreateFolder + 10000, "Cannot find folder.\nWill you create ?"},
    {kMsgFolderFailed, "フォルダの作成に失敗しました。"},
    {kMsgFolderFailed + 10000, "Unable to create the folder."},
    {kStrOutputPath, "出力パス："},
    {kStrOutputPath + 10000, "Output Path : "},
    {kStrOutputFile, "出力ファイル："},
    {kStrOutputFile + 10000, "Output File : "},
    {kMsgFileMissing, "パスまたはファイルが見つかりません。\n\nパスおよびファイル名を確認してください。"},
    {kMsgFileMissing + 10000, "Cannot find path or file.\nMake sure the path or filename."},
    {kMsgReadOptionFile, "オプション情報を読み込めません。"},
    {kMsgReadOptionFile + 10000, "Can't read Option Information."},
    {kMsgIncludeTwice, "インクルード・ファイル・パスで指定したパスが重複しています。"},
    {kMsgIncludeTwice + 10000, "Multiple Include Search Path definition."},
    {kMsgIncludeTooLong, "インクルード・ファイル・パスで指定したパスの長さが不正です。"},
    {kMsgIncludeTooLong + 10000, "Too many characters for Include Search Path."},
    {kMsgIncludeTooMany, "インクルード・ファイル・パスで指定したパスの指定数が不正です。\n\nパスは64個まで指定可能です。"},
    {kMsgIncludeTooMany + 10000, "Too many Include Search Path.\nUp to 64 can be specified for Include Search Path."},
    {kMsgDefineTwice, "定義マクロで指定したマクロが重複しています。"},
    {kMsgDefineTwice + 10000, "Multiple define definition."},
    {kMsgDefineTooLong, "定義マクロで指定したマクロの長さが不正です。\n\nマクロは256文字まで指定可能です。"},
    {kMsgDefineTooLong + 10000, "Too many characters for macro Definition.\nUp to 256 characters can be described for a macro name."},
    {kMsgDefineTooMany, "定義マクロで指定したマクロの指定数が不正です。\n\n定義マクロと未定義マクロ合わせて30個まで指定可能です。"},
    {kMsgDefineTooMany + 10000, "Too many macro for macro Definition.\nmacro Definition and macro Undefinition can be specified to 30 in all."},
    {kMsgUndefineTwice, "未定義マクロで指定したマクロが重複しています。"},
    {kMsgUndefineTwice + 10000, "Multiple undefine definition."},
    {kMsgUndefineTooLong, "未定義マクロで指定したマクロの長さが不正です。\n\n未定義マクロは256文字まで指定可能です。"},
    {kMsgUndefineTooLong + 10000, "Too many characters for undefine Definition.\nUp to 256 characters can be described for a macro name."},
    {kMsgUndefineTooMany, "未定義マクロで指定したマクロの指定数が不正です。\n\n定義マクロと未定義マクロ合わせて30個まで指定可能です。"},
    {kMsgUndefineTooMany + 10000, "Too many macro for macro Undefinition.\nmacro Definition and macro Undefinition can be specified to 30 in all."},
    {kStrEditOption, "オプションの編集"},
    {kStrEditOption + 10000, "Edit Option"},
    {kStrMenuText, "コンパイラオプションの設定(&C)..."},
    {kStrMenuText + 10000, "&Compiler Options..."},
    {kStrMenuStatus, "ｺﾝﾊﾟｲﾗｵﾌﾟｼｮﾝを設定します。"},
    {kStrMenuStatus + 10000, "Compiler Options Setup."},
    {kStrRelatedFiles, "プロジェクト関連ファイル"},
    {kStrRelatedFiles + 10000, "Project Related Files"},
    {kMsgCannotWrite, "%sに書き込めません。"},
    {kMsgCannotWrite + 10000, "Cannot write %s."},
    {kMsgRuleTooLong, "%sのメイクファイル規則が長すぎます。"},
    {kMsgRuleTooLong + 10000, "The makefile rule of %s is too long."},
};

} // namespace

std::span<const ui::StringEntry> CommandStrings() {
    return kStrings;
}

std::span<const ui::StringEntry> PluginStrings() {
    static const std::vector<ui::StringEntry> all = [] {
        std::vector<ui::StringEntry> v(Strings().begin(), Strings().end());
        v.insert(v.end(), std::begin(kStrings), std::end(kStrings));
        return v;
    }();
    return all;
}

} // namespace q3v::ccq3v0p
