/*
 * Reads a cell's time in the form its route needs. The assembler route parses the digits and
 * stores a scaled count and unit code in `value` and `code`; the other route stores text with a
 * comma in `property`. Either way the cell is written only once the text has passed its checks.
 */
#include "panel/compilers/translator/process_times.h"

#include <algorithm>
#include <string>

namespace q3v::panel::translator {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "s.ff" followed by a unit letter; 10 ms units below 300 s, 50 ms units below 1200 s, else
// seconds.
Result code_time(std::string_view text, CellRecord& cell) {
    std::size_t p = 0;
    long long s = 0;
    while (p < text.size() && is_digit(text[p])) {
        // Capped at every digit, so a long run of digits cannot overflow.
        s = std::min(s * 10 + (text[p] - '0'), 1000000LL);
        ++p;
    }
    if (p == 0 || p >= text.size() || text[p] != '.') return kSyntaxError;
    ++p;
    std::string fraction;
    while (p < text.size() && is_digit(text[p])) fraction += text[p++];
    if (p >= text.size() || (text[p] != 'M' && text[p] != 'S' && text[p] != 'Y')) return kSyntaxError;
    // Pads or cuts to hundredths: "12.5S" gives "50" and t = 1250.
    fraction.resize(2, '0');
    const long long t = s * 100 + std::stoi(fraction);
    if (s < 300) {
        cell.value = uint16_t(t);
        cell.code = 'Y';
    } else if (s < 1200) {
        // 1199.99 s gives 119999 / 5 = 23999, which fits 16 bits; the hundredths would not.
        cell.value = uint16_t(t / 5);
        cell.code = 'S';
    } else {
        cell.value = uint16_t(std::min(s, 65535LL));
        cell.code = 'M';
    }
    return kOk;
}

} // namespace

Result read_time(std::string_view text, Route route, CellRecord& cell) {
    if (route == Route::Assembler) return code_time(text, cell);
    const auto unit = text.find('S');
    if (unit == std::string_view::npos) return kSyntaxError;
    std::string time(text.substr(0, unit));
    const auto dot = time.find('.');
    if (dot == std::string::npos || time.size() > kCellPropertyChars) return kSyntaxError;
    time[dot] = ',';
    cell.property = std::move(time);
    return kOk;
}

} // namespace q3v::panel::translator
