// The texts of ccq3v0p's commands (menu entry, tool name, messages), beside the option
// model's table in strings.h; Japanese at the id, English at id + 10000.
#pragma once

#include "ui/core/string_table.h"

#include <span>

namespace q3v::ccq3v0p {

enum CommandStringId : int {
    kStrToolPrefix = 747,     // "CC": the compiler's program name before the series word
    kStrIncludeVariable = 749, // "INC": the include variable's name before the series word
    kMsgToolMissing = 1038,
    kMsgCreateFolder = 1039,
    kMsgFolderFailed = 1044,
    kMsgReadOptionFile = 1046, // an option data file without the compiler's section
    kMsgFileMissing = 1047,
    kStrMenuText = 1060,
    kStrMenuStatus = 1061,
    kStrOutputPath = 1063,
    kStrOutputFile = 1064,
    kStrEditOption = 1078,    // the list editor's caption
    kStrRelatedFiles = 1109,
    kMsgCannotWrite = 1120, // a parameter file could not be written
    kMsgRuleTooLong = 1121, // a source's rule does not fit the environment's buffer
};

std::span<const ui::StringEntry> CommandStrings();
// This table and the option model's, as the plug-in's one table.
std::span<const ui::StringEntry> PluginStrings();

} // namespace q3v::ccq3v0p
