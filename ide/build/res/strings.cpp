// The texts of ide/build.
#include "ide/build/build_messages.h"
#include "ide/build/ex_tools.h"
#include "ide/build/make_engine.h"
#include "ide/build/other_family_tools.h"
#include "ide/build/vss_commands.h"
#include "ui/core/string_table.h"

namespace {

using namespace q3v::ide::msg;
namespace buildmsg = q3v::ide::buildmsg;

// Pairs message ids with their texts. For most ids the Japanese text stands under the id itself
// and the English one under id + 10000: kI3501 gives the Japanese I3501 text, kI3501 + 10000 the
// English one. A new id must therefore not land on another id plus 10000. kNoTools, kStatusTotals,
// kUpToDate and kCancelled have an entry under the plain id only. Both texts of a pair carry the
// same placeholders, so one set of arguments fits either language; keep that when editing one of
// them. kRefused is just "%s" in both, so its whole text comes from the argument.
const q3v::ui::StringEntry kStrings[] = {
    {kF0114, "F0114: %s\r\n"
             "\r\n"
             "ﾌｧｲﾙが見つかりません。\r\n"
             "このﾌｧｲﾙに対応したKAVｴﾚｸﾄﾛﾆｸｽ ﾂｰﾙ製品が正常にｲﾝｽﾄｰﾙされているか確認してください。"},
    {kF0131, "F0131: ﾌｧｲﾙの削除に失敗しました。\r\n"
             "ﾌｧｲﾙが読み取り専用か、他のﾌﾟﾛｾｽが使用していないかを確認してください。"},
    {kF0114 + 10000, "F0114: %s\r\n\r\nThe file was not found.\r\nCheck that the KAV "
                     "Electronics tool product for this file is installed properly."},
    {kF0131 + 10000, "F0131: The file could not be deleted.\r\n"
                     "Check that the file is not read-only and that no other process uses it."},
    {buildmsg::kI3500, "I3500: ﾋﾞﾙﾄﾞが正常に終了しました。"},
    {buildmsg::kI3500 + 10000, "I3500: The build ended successfully."},
    {buildmsg::kI3501 + 10000, "I3501: The build found errors."},
    {buildmsg::kF0400 + 10000, "F0400: The make file's syntax is wrong. Set it up correctly."},
    {buildmsg::kI3502 + 10000, "I3502: The build is stopped."},
    {buildmsg::kQ2500 + 10000, "Q2500: Stop every build?\r\n"
                               "[No] stops only the build running now."},
    {q3v::ide::vssmsg::kRefused + 10000, "%s"},
    {q3v::ide::vssmsg::kSsFailed + 10000, "SS.EXE could not be run.\r\n"
                                          "Check that the path of SS.EXE is right."},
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
    {q3v::ide::kMsgE1700,
     "E1700: %s\r\n\r\n外部ﾂｰﾙの起動に失敗しました。\r\nﾊﾟｽおよびﾌｧｲﾙ名を確認してください。"},
    {q3v::ide::kMsgE1700 + 10000, "E1700: %s\r\n\r\nThe external tool could not be "
                                  "started.\r\nCheck the path and the file name."},
    {q3v::ide::kMsgE1708, "E1708: 同名のﾒﾆｭｰ文字列がすでに設定されています。"},
    {q3v::ide::kMsgE1708 + 10000, "E1708: Another tool already has this menu text."},
    {q3v::ide::kMsgE1719, "E1719: %s\r\n\r\nﾌｫﾙﾀﾞ名が不正です。正しいﾌｫﾙﾀﾞ名を指定してください。"},
    {q3v::ide::kMsgE1719 + 10000,
     "E1719: %s\r\n\r\nThe folder name is not valid. Give a valid folder name."},
    {q3v::ide::kMsgF0604, "F0604: "
                          "%s\r\n\r\nzdumpの実行には、ﾛｰﾄﾞﾓｼﾞｭｰﾙ･ﾌｧｲﾙが必要です。\r\nﾋﾞﾙﾄﾞを実行し"
                          "、ﾛｰﾄﾞﾓｼﾞｭｰﾙ･ﾌｧｲﾙを生成してください。"},
    {q3v::ide::kMsgF0604 + 10000, "F0604: %s\r\n\r\nzdump needs the load module file.\r\nBuild the "
                                  "project to make the load module file."},
    {q3v::ide::kMsgE1718, "E1718: "
                          "%s\r\n\r\nこのﾌｧｲﾙは、最新のﾛｰﾄﾞﾓｼﾞｭｰﾙ･ﾌｧｲﾙではありません。\r\nﾋﾞﾙﾄﾞを実"
                          "行し、ﾛｰﾄﾞﾓｼﾞｭｰﾙ･ﾌｧｲﾙを更新してください。"},
    {q3v::ide::kMsgE1718 + 10000, "E1718: %s\r\n\r\nThis load module file is out of date.\r\nBuild "
                                  "the project to update the load module file."},
    {q3v::ide::kMsgF0601, "F0601: "
                          "%s\r\n\r\nﾌｧｲﾙが見つかりません。zdumpの実行には、ｵﾌﾞｼﾞｪｸﾄ･ﾌｧｲﾙが必要です"
                          "。\r\nﾋﾞﾙﾄﾞを実行し、ｵﾌﾞｼﾞｪｸﾄ･ﾌｧｲﾙを生成してください。"},
    {q3v::ide::kMsgF0601 + 10000, "F0601: %s\r\n\r\nThe file was not found. zdump needs the object "
                                  "file.\r\nBuild the project to make the object file."},
    {q3v::ide::kMsgE1714, "E1714: "
                          "%s\r\n\r\nこのﾌｧｲﾙは、最新のｵﾌﾞｼﾞｪｸﾄ･ﾌｧｲﾙではありません。\r\nﾋﾞﾙﾄﾞを実行"
                          "し、ｵﾌﾞｼﾞｪｸﾄ･ﾌｧｲﾙを更新してください。"},
    {q3v::ide::kMsgE1714 + 10000, "E1714: %s\r\n\r\nThis object file is out of date.\r\nBuild the "
                                  "project to update the object file."},
    {q3v::ide::kMsgE1713, "E1713: "
                          "%s\r\n\r\nこのﾌｧｲﾙは、最新のｱｾﾝﾌﾞﾗ･ﾌｧｲﾙではありません。\r\nｱｾﾝﾌﾞﾗ･ﾌｧｲﾙの"
                          "出力を指定してﾋﾞﾙﾄﾞを実行し、ｱｾﾝﾌﾞﾗ･ﾌｧｲﾙを更新してください。"},
    {q3v::ide::kMsgE1713 + 10000, "E1713: %s\r\n\r\nThis assembler file is out of date.\r\nBuild "
                                  "with the assembler file output on to update it."},
    {q3v::ide::kMsgF0600, "F0600: "
                          "%s\r\n\r\nﾌｧｲﾙが見つかりません。\r\nｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝでｱｾﾝﾌﾞﾗ･ﾌｧｲﾙ出力を指定"
                          "後、ﾋﾞﾙﾄﾞしてください。"},
    {q3v::ide::kMsgF0600 + 10000, "F0600: %s\r\n\r\nThe file was not found.\r\nSwitch the "
                                  "compiler's assembler file output on and build."},
    {q3v::ide::kMsgE1706,
     "E1706: %s\r\n\r\nｱﾌﾟﾘｹｰｼｮﾝの起動に失敗しました。\r\n正しいﾊﾟｽを指定したか調べてください。"},
    {q3v::ide::kMsgE1706 + 10000,
     "E1706: %s\r\n\r\nThe application could not be started.\r\nCheck that the path is right."},
};

} // namespace

// Makes the texts above known to the string table of the UI. kStrings sits in the unnamed
// namespace, so code elsewhere can reach it by name only through this function, and nothing here
// runs it on its own: a caller has to do so before it looks up one of these ids. An id added to
// the table needs no further step here. kStatusTotals takes two integers, first the errors and
// then the warnings, so its arguments must be passed in that order.
void q3v::ide::msg::RegisterBuildStrings() {
    // The array is passed without a count, and the table has no end marker, so entries can be
    // added or removed without touching this call. They are not sorted by id either: kI3501 +
    // 10000, for one, stands well before kI3501. The array has static storage, so its entries stay
    // valid until the program ends, long after this function has returned.
    q3v::ui::RegisterStrings(kStrings);
}
