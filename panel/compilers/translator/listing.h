// The log's listing line of a location line that was read: the values of its first record.
#pragma once

#include "panel/compilers/translator/board_model.h"

#include <string>

namespace q3v::panel::translator {

std::string input_listing(const PanelRecord& p);
std::string process_listing(const CellRecord& c);
std::string output_listing(const PanelRecord& p);

} // namespace q3v::panel::translator
