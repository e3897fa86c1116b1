// Registers the texts of the search and replace messages with the string table.
#pragma once

namespace q3v::ide {

// The text of the What's New dialog: the changes of this release, one paragraph each.
inline constexpr int kStrWhatsNewText = 5047;

void RegisterSearchStrings();

} // namespace q3v::ide
