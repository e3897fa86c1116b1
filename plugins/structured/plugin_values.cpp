#include "plugins/structured/plugin_values.h"

#include "plugins/structured/res/strings.h"
#include "plugins/structured/st_options.h"

namespace q3v::stq3v0p {

namespace {

const plugin::PluginSpec kSpec{
    "stq3v0p",
    Strings(),
    kStrToolPrefix,
    kStrSectionBase,
    ".ST",
    kStrMenuText,
    kStrMenuStatus,
    3,    // the Tool menu
    1000, // the command of the entry
    1,    // a build tool
    0,    // one rule per source
    1,    // makefile group
    0,    // not the goal producer
    "s",
    0x500,
    kMsgToolMissing,
    &StSchema(),
    false, // the tool is looked for in the tool folder and on the PATH
};

} // namespace

const plugin::PluginSpec& StValues() {
    return kSpec;
}

} // namespace q3v::stq3v0p
