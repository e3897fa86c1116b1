// The texts of the application shell: Japanese at the id, English at id + 10000.
#include "ide/app/messages.h"
#include "ui/core/string_table.h"

namespace {

using namespace q3v::ide::app;

const q3v::ui::StringEntry kStrings[] = {
    {kMsgOutOfMemory, "F0001: ﾒﾓﾘが足りません。他のｱﾌﾟﾘｹｰｼｮﾝを終了してください。"},
    {kMsgOutOfMemory + 10000, "F0001: Out of memory. Close other applications."},
    {kMsgNoDeviceInfo, "E1412: ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙ中にﾃﾞﾊﾞｲｽ･ﾌｧｲﾙ情報が見つかりませんでした。\r\n"
                       "ﾃﾞﾊﾞｲｽ･ﾌｧｲﾙのﾊﾞｰｼﾞｮﾝは、表示しません。"},
    {kMsgNoDeviceInfo + 10000, "E1412: The project file holds no device file information.\r\n"
                               "The device file's version is not shown."},
    {kMsgMovedPathNotStored, "ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙの書き込みに失敗しました。\r\n"
                             "移動先のﾊﾟｽをﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙに保存できません。"},
    {kMsgMovedPathNotStored + 10000, "The project file could not be written.\r\n"
                                     "The moved path cannot be stored in the project file."},
    {kMsgNoVersionKey, "E1717: ﾚｼﾞｽﾄﾘにﾊﾞｰｼﾞｮﾝ情報が登録されていません。\r\n"
                       "この機能に対応したKAVｴﾚｸﾄﾛﾆｸｽ ﾂｰﾙ製品が正常にｲﾝｽﾄｰﾙされているか"
                       "確認してください。"},
    {kMsgNoVersionKey + 10000, "E1717: No version information is registered.\r\n"
                               "Check that a KAV Electronics tool product supporting this "
                               "function is installed properly."},
};

} // namespace

void q3v::ide::app::RegisterStrings() {
    q3v::ui::RegisterStrings(kStrings);
}
