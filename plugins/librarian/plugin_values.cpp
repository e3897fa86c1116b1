#include "plugins/librarian/plugin_values.h"

#include "plugins/framework/goal_tools.h"
#include "plugins/librarian/lb_option_set.h"
#include "plugins/librarian/res/strings.h"

namespace q3v::lbq3v0p {

const plugin::PluginSpec& LibrarianValues() {
    static const plugin::PluginSpec values{
        "lbq3v0p",
        Strings(),
        kStrToolPrefix,
        kStrSectionBase,
        ".LB",
        kStrMenuText,
        kStrMenuStatus,
        3, // the Tool menu
        plugin::kGoalToolMenuCommand,
        1,     // a build tool
        1,     // works on the objects
        1,     // makefile group
        1,     // the library is a goal
        "rel", // reads the objects
        0x500,
        kMsgToolMissing,
        &LbSchema(),
        true, // the batch runner beside the plug-in comes first
        1,
        "e", // the batch runner lbq3v0e, which feeds the librarian its subcommand file
    };
    return values;
}

} // namespace q3v::lbq3v0p
