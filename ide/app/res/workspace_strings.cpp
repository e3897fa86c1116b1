// The texts of the application's workspace commands.
#include "ide/app/workspace_host.h"
#include "ide/build/debugger_link.h"
#include "ui/core/string_table.h"

namespace {

const q3v::ui::StringEntry kStrings[] = {
    {q3v::ide::app::kStrWorkspaceFilter,
     "ﾜｰｸｽﾍﾟｰｽ･ﾌｧｲﾙ(*.prw)|*.prw|ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙ(*.prj)|*.prj|すべて表示(*.*)| *.*||"},
};

} // namespace

// Also registers the debugger link's texts, so whoever calls this needs no second call for them.
void q3v::ide::app::RegisterWorkspaceStrings() {
    q3v::ui::RegisterStrings(kStrings);
    q3v::ide::RegisterDebuggerLinkStrings();
}
