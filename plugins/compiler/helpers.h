// The compiler plug-in's small helpers on names, the project's C sources, the output label
// and the output folders of the option pages.
#pragma once

#include "plugins/framework/option_text.h"
#include "plugins/framework/plugin_text.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/string_list.h"
#include "plugins/gateway/gateway.h"

#include <string>
#include <string_view>

namespace q3v::ccq3v0p {

// The extension is exactly ".c" or ".C".
bool IsCSourceFile(std::string_view path);
// A name that is not empty and names an existing file that is no folder.
bool IsExistingFile(std::string_view path);
// An empty name or an existing folder.
bool IsFolderOrEmpty(std::string_view path);

// The position of the last word of the text (before its first ';' or '#') that begins with
// the option word, case ignored, or -1; `argument` gets the rest of that word, quotes removed.
inline int FindOptionWord(std::string_view text, std::string_view word, std::string& argument) {
    return plugin::FindOptionInLine(text, word, argument);
}

// The C sources the project file lists ("SrcFile", "Source1" on up to the first missing key).
plugin::StringList ReadProjectCSources(const plugin::ProjectText& file);

// The label of the output field: "output file" while the options of one C source are set,
// else "output path".
std::string OutputLabelText(const plugin::PluginText& text, const QvToolContext& ctx);

// Creates the missing folders of an output path typed on a page (relative to the project
// folder), asking once; while one C source's options are set, a last part without a final
// separator names the output file. 1 usable, 0 cancelled or a folder could not be made.
int EnsureOutputFolder(const plugin::PluginText& text, const QvToolContext& ctx,
                       std::string_view path, bool must_be_folder);

} // namespace q3v::ccq3v0p
