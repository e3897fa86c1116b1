// The include scan of a C source: which files its own "#include" lines name, looked up in
// the folders the compiler searches. Included files are not scanned in turn.
#pragma once

#include "plugins/framework/comment_blank.h"
#include "plugins/framework/string_list.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3v::ccq3v0p {

using plugin::BlankCommentsAndStrings;
using plugin::CommentState;

// Removes every blank (and tab) that is not between double quotes.
std::string RemoveBlanksOutsideQuotes(std::string_view line);
// The name of a compacted "#include" line: form 0 "name", form 1 <name>; nullopt when the
// line does not have that form or the name is not closed.
std::optional<std::string> GetIncludeName(std::string_view compacted, int form);

struct IncludeName {
    std::string name;
    bool angle = false;
};
// The name an "#include" line names, when it is one; `start` is the state the line begins
// in. Blanks inside the quotes or angle brackets belong to the name.
std::optional<IncludeName> IncludeDirective(std::string_view line, CommentState start, bool nest);

// The folders searched, in order: the source's own folder (as the source is named, "." when
// the name has none), the `Include` folders (relative ones against the project folder, each
// once), the folders of INCQ3V (else of `fallback_variable`), split at ':', then the
// registered folders (split at ';').
plugin::StringList IncludeSearchFolders(std::string_view source, std::string_view include_option,
                                        std::string_view project_dir,
                                        std::string_view fallback_variable,
                                        std::string_view registered);

// The full paths of the existing files the text includes, each once, in the order found.
// Relative folders count from the project folder. A text holding a NUL byte is no C source
// and includes nothing.
plugin::StringList ScanIncludeText(std::string_view text, const plugin::StringList& folders,
                                   std::string_view project_dir, bool nest);

// The list as the environment takes it: blank-separated, a path with a blank quoted.
std::string IncludeListText(const plugin::StringList& files);

} // namespace q3v::ccq3v0p
