// The include scan of an assembler source: the files its own "$INCLUDE(name)" and
// "$IC(name)" control lines name, looked up where the assembler looks. Included files are
// not scanned in turn.
#pragma once

#include "plugins/framework/string_list.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3v::raq3v0p {

// The file an include control line names ("$", "include" or "ic" in any case, the name in
// parentheses, blanks around each part), given the line with its comments blanked; nullopt
// for any other line.
std::optional<std::string> IncludeControlName(std::string_view line);

// The folders searched, in order: the source's own folder ("." when the name has none), the
// set's include folders (split at ','), the folders of INCQ3V (else of `fallback_variable`),
// split at ':', then the project folder; each made absolute against the project folder and
// listed once.
plugin::StringList AsmIncludeFolders(std::string_view source, std::string_view include_option,
                                     std::string_view project_dir,
                                     std::string_view fallback_variable);

// The files the text includes, each once in the order found, as the makefile names them
// (the first folder holding the name as written or in another case, as the assembler looks):
// relative to the project folder, quoted when they hold a blank. Names found in no folder
// are left out. nullopt for a text holding a NUL byte (no assembler source).
std::optional<plugin::StringList> ScanAsmIncludes(std::string_view text,
                                                  const plugin::StringList& folders,
                                                  std::string_view project_dir);

} // namespace q3v::raq3v0p
