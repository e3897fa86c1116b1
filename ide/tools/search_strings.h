// Registers the texts of the search and replace messages with the string table.
#pragma once

namespace q3v::ide {

void RegisterSearchStrings();

} // namespace q3v::ide
