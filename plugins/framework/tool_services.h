// The chip series of a project, the tool on the PATH and values of the device registration.
#pragma once

#include "plugins/gateway/gateway.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3v::plugin {

// 10 for "Q3V4.OX" and "Q3V4.LIB", 20 for "Q3V0S.OX" and "Q3V0S.LIB", else 0 (exact).
int SeriesIndexOf(std::string_view series_key);
// The series key up to its first '.'; nullopt for a key without one.
std::optional<std::string> SeriesWordOf(std::string_view series_key);
// A tool's program name: prefix and series word in lower case ("ra" + "Q3V0" -> "raq3v0").
std::string ToolFileName(std::string_view prefix, std::string_view series_word);

// The folder (as listed) that holds the program: `first` when given, the context's tool
// folder when set, then the folders of PATH (split at ':'); empty when none does. Relative
// folders count against the project folder.
std::string FindToolOnPath(const QvToolContext& context, std::string_view file_name,
                           std::string_view first = {});
// The folder of the module (plug-in or program) this copy of the framework is linked into.
std::string OwnModuleFolder();

// A value of the device registration "HKEY_LOCAL_MACHINE\SOFTWARE\KAV Tools\KAVDEV\<key>",
// read whole; the value name matches exactly. nullopt when the key or the value is missing.
std::optional<std::string> ReadDevRegValue(std::string_view key, std::string_view value_name);

// A help value kept up to and including its first ".chm"; a value without one is kept whole.
std::string HelpFileOf(std::string_view value);

} // namespace q3v::plugin
