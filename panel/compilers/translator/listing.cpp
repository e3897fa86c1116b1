/*
 * Formats the first record of an input, process or output line as one tab-separated log line.
 * Modes below a given lowest character are shown as a blank, so a count such as 3 puts no control
 * character into the log.
 */
#include "panel/compilers/translator/listing.h"

#include "panel/compilers/translator/text_format.h"

namespace q3v::panel::translator {
namespace {

// Modes that are counts rather than letters list as a blank.
char mode_char(char mode, char lowest) { return uint8_t(mode) >= uint8_t(lowest) ? mode : ' '; }

} // namespace

std::string input_listing(const PanelRecord& p) {
    return format("I_%02d\t%4s\t[%c]\t\t(%s)\t\t%6d\n", p.row, p.tag.c_str(), mode_char(p.mode, ' '), p.port.c_str(),
                  p.value);
}

std::string process_listing(const CellRecord& c) {
    // A cell without a code is listed as 20, the hex value of a blank.
    return format("%02d%02d\t%4s\t%d\t\t[%c]\t\t%6d\t\t(%02x)\n", c.x, c.y, c.tag.c_str(), c.number,
                  mode_char(c.mode, ' '), c.value, c.code ? c.code : 0x20);
}

std::string output_listing(const PanelRecord& p) {
    return format("O_%02d\t%4s\t[%c]\t\t(%s)\t\t%6d\t\t%3d\n", p.row, p.tag.c_str(), mode_char(p.mode, 'A'),
                  p.port.c_str(), p.value, p.second);
}

} // namespace q3v::panel::translator
