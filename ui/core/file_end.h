// The end mark of the environment's workspace and project files. Each file the environment
// writes carries "FileEnd=1" as the first key of its main section ("[System]" of a workspace,
// "[VorazorOvazeri]" of a project, the file's first section) and ends in the empty section
// "[FileEnd]". A file with the key whose last line is not that header was cut short,
// even where the cut fell exactly at a line end; a file without the key (an older one, or one
// written by some other program) is taken as it is.
#pragma once

#include "ui/core/export.h"

#include <string>
#include <string_view>

namespace q3v::ui {

// The closing section's name, also the key's: no project group may take it.
inline constexpr std::string_view kFileEndName = "FileEnd";

// The main sections that hold the key.
inline constexpr std::string_view kWorkspaceMainSection = "System";
inline constexpr std::string_view kProjectMainSection = "VorazorOvazeri";

// True when the first section named `main` has the key (its first "FileEnd=" line) with the
// value 1.
Q3V_UICORE_API bool MarksItsEnd(std::string_view text, std::string_view main);
// True when the last line of the text, line ends and 0x1A bytes after it aside, is "[FileEnd]".
Q3V_UICORE_API bool EndsInFileEnd(std::string_view text);
// The text with the key set in its first section named `main` (opened at the top, after any
// lines before the first section, when there is none) and "[FileEnd]" as its last line; any
// other closing section is taken out. Every other line stays as it was.
Q3V_UICORE_API std::string WithFileEnd(std::string_view text, std::string_view main);
// The text with one "[FileEnd]" last when the text marks its end, its other closing sections
// taken out; otherwise the text unchanged. For writers that keep a file's sections in their
// own order (the plug-ins add theirs at the end).
Q3V_UICORE_API std::string KeepFileEndLast(std::string_view text, std::string_view main);

} // namespace q3v::ui
