// The line rules of a programmer parameter file, shared by the parser and the checksum: LF
// and CR LF end a line, a last line without an end is read, and a physical line longer than
// 255 characters goes on as the next line.
#pragma once

#include <functional>
#include <string_view>

namespace q3v::flash {

inline constexpr size_t kPrmLineMax = 255;

// Calls `line` for each line (without its end) until it returns false.
void for_each_prm_line(std::string_view text, const std::function<bool(std::string_view)>& line);

inline bool prm_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
// Comment lines (";" first) and lines of blanks only are skipped by both readers.
bool prm_skipped_line(std::string_view line);
// The line without its leading blanks, tabs, CR and LF.
std::string_view prm_trim_front(std::string_view line);

} // namespace q3v::flash
