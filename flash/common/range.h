// The address range of a programming sequence and the frame filler.
#pragma once

#include "flash/common/program_state.h"

#include <string>

namespace q3v::flash {

enum class RangeKind { blank, erase, program, checksum };

// Sets first, last, start, end and total (and, for program, the filler) from the command's
// range; error 3 for blocks outside the table, an empty range or hex data outside it, 1
// without an image. `cut` tells that hex data were left out; `why`, when given, receives
// the cause of an error 3.
int set_range(ProgramState& s, const PrmRecord& record, RangeKind kind, bool& cut,
              std::string* why = nullptr);

// The next frame of up to 256 bytes: lead 0xFF, image bytes, trail 0xFF.
std::vector<uint8_t> next_fill(ProgramState& s);

// The step's percentage report rule: the percent to post, or 0.
uint32_t report_percent(ProgramState& s);

} // namespace q3v::flash
