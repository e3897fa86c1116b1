// The declaration file "var.inc": work words, one-byte work areas, flip-flop bits and the
// panel flags, sized by the totals counted while reading.
#pragma once

#include "panel/compilers/translator/board_model.h"

#include <string>

namespace q3v::panel::translator {

std::string flag_declarations(const BoardModel& board);

} // namespace q3v::panel::translator
