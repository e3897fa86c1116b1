#include "plugins/linker/plugin_values.h"

#include "plugins/framework/goal_tools.h"
#include "plugins/linker/lk_option_set.h"
#include "plugins/linker/res/strings.h"

namespace q3v::lkq3v0p {

const plugin::PluginSpec& LinkerValues() {
    static const plugin::PluginSpec values{
        "lkq3v0p",
        Strings(),
        kStrToolPrefix,
        kStrSectionBase,
        ".LK",
        kStrMenuText,
        kStrMenuStatus,
        3, // the Tool menu
        plugin::kGoalToolMenuCommand,
        1,     // a build tool
        1,     // works on the objects of all sources
        1,     // makefile group
        1,     // the goal producer
        "rel", // its inputs
        0x500,
        kMsgToolMissing,
        &LinkSchema(),
        true, // the linker beside the plug-in comes first
    };
    return values;
}

} // namespace q3v::lkq3v0p
