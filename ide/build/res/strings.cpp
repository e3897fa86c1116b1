// The texts of ide/build.
#include "ide/build/build_messages.h"
#include "ide/build/make_engine.h"
#include "ide/build/vss_commands.h"
#include "ui/core/string_table.h"

namespace {

using namespace q3v::ide::msg;
namespace buildmsg = q3v::ide::buildmsg;

const q3v::ui::StringEntry kStrings[] = {
    {kF0114,
     "F0114: %s\r\n"
     "\r\n"
     "ﾌｧｲﾙが見つかりません。\r\n"
     "このﾌｧｲﾙに対応したKAVｴﾚｸﾄﾛﾆｸｽ ﾂｰﾙ製品が正常にｲﾝｽﾄｰﾙされているか確認してください。"},
    {kF0131,
     "F0131: ﾌｧｲﾙの削除に失敗しました。\r\n"
     "ﾌｧｲﾙが読み取り専用か、他のﾌﾟﾛｾｽが使用していないかを確認してください。"},
    {buildmsg::kI3500, "I3500: ﾋﾞﾙﾄﾞが正常に終了しました。"},
    {buildmsg::kI3501, "I3501: ﾋﾞﾙﾄﾞｴﾗｰが見つかりました。"},
    {buildmsg::kF0400, "F0400: ﾒｲｸ･ﾌｧｲﾙの構文が間違っています。正しく設定してください。"},
    {buildmsg::kI3502, "I3502: ﾋﾞﾙﾄﾞを中止します。"},
    {buildmsg::kQ2500, "Q2500: すべてのﾋﾞﾙﾄﾞを中止しますか？\r\n"
                       "[いいえ]を選択すると、現在実行中のﾋﾞﾙﾄﾞのみ中止します。"},
    {buildmsg::kNoTools, "KAVｴﾚｸﾄﾛﾆｸｽ ﾂｰﾙ製品が起動されていません。\r\n\r\n"},
    {buildmsg::kStatusTotals,
     "ﾋﾞﾙﾄﾞ処理が終了しました。 (Build Total error(s) : %d  Total warning(s) : %d)"},
    {buildmsg::kUpToDate, buildmsg::kUpToDateText},
    {q3v::ide::vssmsg::kRefused, "%s"},
    {q3v::ide::vssmsg::kSsFailed, "SS.EXEの実行に失敗しました。\r\nSS.EXEのﾊﾟｽが正しいかを確認して下さい。"},
    {buildmsg::kCancelled, buildmsg::kCancelledText},
};

} // namespace

void q3v::ide::msg::RegisterBuildStrings() {
    q3v::ui::RegisterStrings(kStrings);
}
