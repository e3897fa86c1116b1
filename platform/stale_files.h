// Temporaries that a killed run of a program left behind, removed by a later run of the same
// program: only names of that program's own pattern, and only those older than any run of it
// could still be writing.
#pragma once

#include <string_view>

namespace q3v::platform {

// Removes the regular files of `folder` named `prefix`, then `digits` hexadecimal digits,
// then `suffix`, whose last change lies `min_age_seconds` or more in the past. Answers how
// many went.
int remove_stale_files(std::string_view folder, std::string_view prefix, int digits,
                       std::string_view suffix, long min_age_seconds);

} // namespace q3v::platform
