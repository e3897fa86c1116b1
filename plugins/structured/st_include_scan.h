// The include scan of a structured-assembler source: the files its own "$INCLUDE(name)",
// "$IC(name)", "#include "name"" and "#ic "name"" lines name, outside C comments, looked up in
// the preprocessor's folders. Included files are not scanned in turn.
#pragma once

#include "plugins/framework/string_list.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3v::stq3v0p {

// The name an include line gives (the line with its comments blanked); nullopt for any other
// line.
std::optional<std::string> StIncludeName(std::string_view line);

// The folders searched, in order: the set's include folders (split at ','), those of INCQ3V
// (else of `fallback_variable`, split at ':'), the source's own folder ("." when the name has
// none) and the project folder; each made absolute against the project folder, listed once.
plugin::StringList StIncludeFolders(std::string_view source, std::string_view include_option,
                                    std::string_view project_dir,
                                    std::string_view fallback_variable);

// The files the text includes, each once in the order found: relative to the project folder,
// quoted when they hold a blank. Names found nowhere are left out; a text holding a NUL byte
// (no source) includes nothing.
plugin::StringList ScanStIncludes(std::string_view text, const plugin::StringList& folders,
                                  std::string_view project_dir);

} // namespace q3v::stq3v0p
