// The readers of the three kinds of location line. Each checks the line's syntax, creates
// its records and fills the tables of the board model; it returns kOk, kSyntaxError or
// kLimitError. Records made before a failure stay in the model.
#pragma once

#include "panel/compilers/translator/board_model.h"

#include <string_view>

namespace q3v::panel::translator {

Result ParseInputLine(BoardModel& board, std::string_view line);
Result ParseProcessLine(BoardModel& board, std::string_view line);
Result ParseOutputLine(BoardModel& board, std::string_view line);

} // namespace q3v::panel::translator
