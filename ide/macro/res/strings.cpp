// The texts of ide/macro: Japanese at the id, English at id + 10000.
#include "ide/macro/messages.h"
#include "ui/core/string_table.h"

namespace {

const q3v::ui::StringEntry kStrings[] = {
    {q3v::ide::macro::kMsgKeyFileRefused,
     "ｷｰ定義ﾌｧｲﾙ %s の形式には対応していません。\r\nこのﾌｧｲﾙは読み込まずに続けます。"},
    {q3v::ide::macro::kMsgKeyFileRefused + 10000,
     "The key file %s has a form that cannot be read.\r\nIt is left unread."},
};

} // namespace

namespace q3v::ide::macro {
void RegisterStrings() {
    q3v::ui::RegisterStrings(kStrings);
}
} // namespace q3v::ide::macro
