/*
 * Holds the command texts in one constant table and offers them alone or joined with the option
 * model's strings. Both accessors return spans over static storage, so callers may keep them but
 * do not own the entries.
 */
#include "plugins/compiler/res/command_strings.h"

#include "plugins/compiler/res/strings.h"

#include <vector>

namespace q3v::ccq3v0p {

namespace {

// The tool prefix and the include variable have no entry at id + 10000, as they are program words
// and not translated. Each other text needs both entries, and a %s in one language must be in the
// other too.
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

// A span needs one contiguous block, so the two tables are copied into a vector, the option
// model's entries first. The vector is static because the span points into it; the copy is made on
// the first call only.
std::span<const ui::StringEntry> PluginStrings() {
    static const std::vector<ui::StringEntry> all = [] {
        std::vector<ui::StringEntry> v(Strings().begin(), Strings().end());
        v.insert(v.end(), std::begin(kStrings), std::end(kStrings));
        return v;
    }();
    return all;
}

} // namespace q3v::ccq3v0p
