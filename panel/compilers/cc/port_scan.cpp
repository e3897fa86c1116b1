#include "panel/compilers/cc/port_scan.h"

#include "panel/compilers/translator/text_format.h"

#include <fstream>
#include <iterator>

namespace q3v::panel::cc {
namespace {

bool has(std::string_view line, std::string_view what) { return line.find(what) != std::string_view::npos; }

void clear_pins(PortUsage& u, int port, std::initializer_list<int> bits) {
    for (int b : bits) u.Mode(port) &= uint8_t(~(1u << b));
}

// The serial, 7-segment, LCD and older stepping-motor outputs drive pins the line does not
// name; the first that matches decides. Every display of this board has its segments and point on P4.0-P4.7
// and its digit lines on P3.0-P3.3 (the display code drives all four).
void clear_implied_pins(PortUsage& u, std::string_view line) {
    if (has(line, "UARO0") || has(line, "UARTO0")) {
        clear_pins(u, 1, {0});
    } else if (has(line, "UARO") || has(line, "UARTO6")) {
        clear_pins(u, 1, {3});
    } else if (has(line, "7SEG")) {
        clear_pins(u, 3, {0, 1, 2, 3});
        u.Mode(4) = 0x00;
    } else if (has(line, ":LCD")) {
        // The character display's data and clock pins.
        clear_pins(u, 12, {0, 1});
    } else if (has(line, ":SMOTO") && !has(line, ":SMOTOR")) {
        // The older stepping motor's fixed phase pins.
        clear_pins(u, 6, {0, 1, 2, 3});
    }
}

} // namespace

uint8_t& PortUsage::Mode(int port) {
    for (std::size_t i = 0; i < kModePorts.size(); ++i)
        if (kModePorts[i] == port) return m_aPortMode[i];
    return m_aPortMode[0]; // callers pass only the ports above
}

void PortUsage::ScanLine(std::string_view line) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return;
    line.remove_prefix(start);
    if (line.empty() || line[0] == ';') return;
    line = line.substr(0, line.find(';'));
    if (line.starts_with("I_")) {
        for (int c = 7; c >= 0; --c)
            if (has(line, translator::format("ANI%d", c)) && c < m_nFirstAnalog) m_nFirstAnalog = uint8_t(c);
    } else if (line.starts_with("O_")) {
        for (int port : kModePorts)
            for (int b = 0; b < 8; ++b)
                if (has(line, translator::format("P%d.%d", port, b))) clear_pins(*this, port, {b});
        clear_implied_pins(*this, line);
    }
}

bool ScanPortUsage(const std::string& location, PortUsage& usage) {
    std::ifstream in(location, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto end = text.find_first_of("\r\n", pos);
        usage.ScanLine(std::string_view(text).substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        if (end == std::string::npos) break;
        pos = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
    }
    return true;
}

} // namespace q3v::panel::cc
