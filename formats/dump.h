// Stable text dumps of the binary formats, for golden files and for users (q3vdump).
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

namespace q3v::formats {

// Each prints the whole file as text and returns true; on a file it cannot read it
// prints nothing, sets err to the reason and returns false.
bool dump_object(std::span<const uint8_t> file, std::ostream& out, std::string& err);
bool dump_library(std::span<const uint8_t> file, std::ostream& out, std::string& err);
bool dump_device(std::span<const uint8_t> file, std::ostream& out, std::string& err);

} // namespace q3v::formats
