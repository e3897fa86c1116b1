#include "plugins/compiler/plugin_values.h"

#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/compiler/res/command_strings.h"
#include "plugins/compiler/res/strings.h"

namespace q3v::ccq3v0p {

const plugin::PluginSpec& CompilerValues() {
    static const plugin::PluginSpec values{
        "ccq3v0p",
        PluginStrings(),
        kStrToolPrefix,
        kStrSectionBase,
        ".CC",
        kStrMenuText,
        kStrMenuStatus,
        3,   // the Tool menu
        0,   // the command of the entry
        1,   // a build tool
        0,   // translates each source
        1,   // makefile group
        0,   // not the goal producer
        "c", // its sources
        0x520,
        kMsgToolMissing,
        &CCSchema(),
        true, // the compiler beside the plug-in comes first
    };
    return values;
}

} // namespace q3v::ccq3v0p
