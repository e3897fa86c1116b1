// The texts of ide/util: Japanese at the id, English at id + 10000.
#include "ide/util/messages.h"
#include "ui/core/ini_text.h"
#include "ui/core/string_table.h"

namespace {

const q3v::ui::StringEntry kStrings[] = {
    {kMsgFileInUse, "F0210: このﾌｧｲﾙは現在他のｱﾌﾟﾘｹｰｼｮﾝで編集中です。\r\n"
                    "使用中のｱﾌﾟﾘｹｰｼｮﾝを終了してください。"},
    {kMsgFileInUse + 10000, "F0210: This file is being edited by another application.\r\n"
                            "Close the application that uses it."},
    {kMsgFileNotFound, "E1001: %s\r\n\r\n指定したﾌｧｲﾙ名が見つかりません。\r\n"
                       "正しいﾌｧｲﾙ名を指定しているか調べてください。"},
    {kMsgFileNotFound + 10000, "E1001: %s\r\n\r\nThe file was not found.\r\n"
                               "Check that the file name is right."},
    {kMsgReadOnlySettings, "E1022: %s\r\n\r\nこのﾌｧｲﾙは読み取り専用属性のため､設定を保存できません。\r\n"
                           "読み取り専用属性を解除してください。"},
    {kMsgReadOnlySettings + 10000, "E1022: %s\r\n\r\nThe settings cannot be saved: the file is "
                                   "read-only.\r\nMake it writable."},
    {kMsgNumberRange, "%s から %s までの整数を入力してください。"},
    {kMsgNumberRange + 10000, "Enter a whole number from %s to %s."},
    {kStrSelectFolder, "ﾌｫﾙﾀﾞの選択"},
    {kStrSelectFolder + 10000, "Select Folder"},
};

} // namespace

void q3v::ide::util::RegisterStrings() {
    q3v::ui::RegisterStrings(kStrings);
}
