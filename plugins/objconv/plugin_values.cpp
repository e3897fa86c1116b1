#include "plugins/objconv/plugin_values.h"

#include "plugins/framework/goal_tools.h"
#include "plugins/objconv/oc_option_set.h"
#include "plugins/objconv/res/strings.h"

namespace q3v::ocq3v0p {

const plugin::PluginSpec& ObjectConverterValues() {
    static const plugin::PluginSpec values{
        "ocq3v0p",
        Strings(),
        kStrToolPrefix,
        kStrSectionBase,
        ".OC",
        kStrMenuText,
        kStrMenuStatus,
        3, // the Tool menu
        plugin::kGoalToolMenuCommand,
        1,     // a build tool
        2,     // works on the load module
        1,     // makefile group
        1,     // the HEX file is the goal
        "lmf", // reads the load module
        0x500,
        kMsgToolMissing,
        &OcSchema(),
        true, // the converter beside the plug-in comes first
        1,    // options through a parameter file until a set says otherwise
    };
    return values;
}

} // namespace q3v::ocq3v0p
