#include "plugins/framework/raq3v0p/plugin_values.h"

#include "plugins/framework/raq3v0p/assembler_schema.h"
#include "plugins/framework/raq3v0p/res/strings.h"

namespace q3v::raq3v0p {

namespace {

const plugin::PluginSpec kSpec{
    "raq3v0p",
    Strings(),
    kStrToolPrefix,
    kStrSectionBase,
    ".RA",
    kStrMenuText,
    kStrMenuStatus,
    3,    // the Tool menu
    1000, // the command of the entry
    1,    // a build tool
    0,    // translates each source
    1,    // makefile group
    0,    // not the goal producer
    "asm",
    0x520,
    kMsgToolMissing,
    &AssemblerSchema(),
    false, // the tool is looked for in the tool folder and on the PATH
};

} // namespace

const plugin::PluginSpec& AssemblerValues() {
    return kSpec;
}

} // namespace q3v::raq3v0p
