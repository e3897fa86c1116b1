/*
 * Appends one text with its line end to a stream and reports the stream's state, also when nothing
 * is written.
 */
#include "panel/compilers/cc/write_line.h"

namespace q3v::panel::cc {

bool WriteLine(std::ostream& out, std::string_view text) {
    if (text.empty()) return static_cast<bool>(out);
    out << text;
    if (text != "\r\n") out << "\r\n";
    return static_cast<bool>(out);
}

} // namespace q3v::panel::cc
