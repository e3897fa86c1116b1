// The printing's messages: Japanese at the id, English at id + 10000.
#include "ide/tools/print_engine.h"
#include "ui/core/string_table.h"

namespace {

const q3v::ui::StringEntry kStrings[] = {
    {q3v::ide::tools::kMsgPrintFontTooLarge, "F0219: 印刷ﾌｫﾝﾄが大きいため、これ以上印刷できません。"},
    {q3v::ide::tools::kMsgPrintFontTooLarge + 10000,
     "F0219: The print font is too large; nothing more can be printed."},
};

} // namespace

void q3v::ide::tools::RegisterPrintStrings() {
    static const bool once = (q3v::ui::RegisterStrings(kStrings), true);
    (void)once;
}
