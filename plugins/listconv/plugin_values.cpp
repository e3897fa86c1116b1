#include "plugins/listconv/plugin_values.h"

#include "plugins/framework/goal_tools.h"
#include "plugins/listconv/lc_option_set.h"
#include "plugins/listconv/res/strings.h"

namespace q3v::lcnvq3v0p {

const plugin::PluginSpec& ListConverterValues() {
    static const plugin::PluginSpec values{
        "lcnvq3v0p",
        Strings(),
        kStrToolPrefix,
        kStrSectionBase,
        ".LC",
        kStrMenuText,
        kStrMenuStatus,
        3, // the Tool menu
        plugin::kGoalToolMenuCommand,
        1,  // a build tool
        1,  // runs after the link
        1,  // makefile group
        0,  // produces no goal
        "", // no input extensions
        0x500,
        kMsgToolMissing,
        &ListSchema(),
        true, // the list converter beside the plug-in comes first
        0,    // no command file until a set says so
    };
    return values;
}

} // namespace q3v::lcnvq3v0p
