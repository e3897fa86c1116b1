// The texts of ide/build.
#include "ide/build/build_messages.h"
#include "ui/core/string_table.h"

namespace {

using namespace q3v::ide::msg;

const q3v::ui::StringEntry kStrings[] = {
    {kF0114,
     "F0114: %s\r\n"
     "\r\n"
     "ﾌｧｲﾙが見つかりません。\r\n"
     "このﾌｧｲﾙに対応したKAVｴﾚｸﾄﾛﾆｸｽ ﾂｰﾙ製品が正常にｲﾝｽﾄｰﾙされているか確認してください。"},
    {kF0131,
     "F0131: ﾌｧｲﾙの削除に失敗しました。\r\n"
     "ﾌｧｲﾙが読み取り専用か、他のﾌﾟﾛｾｽが使用していないかを確認してください。"},
};

} // namespace

void q3v::ide::msg::RegisterBuildStrings() {
    q3v::ui::RegisterStrings(kStrings);
}
