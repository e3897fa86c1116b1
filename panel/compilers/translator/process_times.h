// Times of timer, delay and clock cells: kept as text ("1,50") on the C route, coded as a
// value and a unit on the assembler route.
#pragma once

#include "panel/compilers/translator/board_model.h"

#include <string_view>

namespace q3v::panel::translator {

// `text` runs from the time to the end of the line. kSyntaxError for a malformed time.
Result read_time(std::string_view text, Route route, CellRecord& cell);

} // namespace q3v::panel::translator
