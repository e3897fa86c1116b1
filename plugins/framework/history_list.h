// The drop-down histories of the option pages as lists: the entries a combo box holds after
// its text is confirmed, and how the option set's history follows them.
#pragma once

#include "plugins/framework/option_set.h"
#include "plugins/framework/string_list.h"

#include <string_view>

namespace q3v::plugin {

// Most entries a history combo box keeps.
inline constexpr size_t kHistoryEntries = 5;

// The confirmed text goes to the top of the box: an equal entry (exact case) moves there;
// a new text drops entry 4 of a full box first, and an empty text is not put into an empty
// box. Later empty entries are dropped (entry 0 stays even when empty). The entries are
// written into the item's history, which is cut to their number.
void UpdateHistoryList(StringList& box, std::string_view text, COptionSet& set, int item);

// The parameter-file form: every entry equal to the text (exact case) and an empty first
// entry are dropped, the text goes to the top, the box keeps five; the history becomes
// the box's entries.
void UpdateFileHistoryList(StringList& box, std::string_view text, COptionSet& set, int item);

} // namespace q3v::plugin
