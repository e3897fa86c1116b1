// The board description as the panel compilers read it: the assembler route takes the
// device, ports, pull-ups and clock choices; the C route the device with its texts and the
// pull-ups. Values the file does not supply keep what they held.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace q3v::panel::board {

// Port numbers index the lists; a board naming a port outside 0..99 does not read.
inline constexpr int kMaxPort = 99;

struct AsmBoardValues {
    std::string board_name;
    std::string device;
    std::vector<std::string> ports;     // by port number: "0", "2", "12"; gaps empty
    std::vector<std::string> pull_ups;  // by port number: decimal mask; empty = no register
    double system_clock = 0;            // Hz
    int cpu_clock = 0;
    int peripheral_divisor = 0;
};

struct CcBoardValues {
    std::string board_name;
    std::string device;
    std::string device_text;
    std::string ims, ixs, pin;
    std::vector<std::string> pull_ups;
};

// "board.xml" (Japanese) or "board_e.xml" in the board folder.
std::string board_file(const std::string& folder, bool japanese);

// False when the file is missing or malformed, its root's first child is not BOARD, a
// required attribute is missing, or a value is out of range; `why`, when given, then says
// what is wrong in one line.
bool ReadBoardXml(const std::string& folder, bool japanese, AsmBoardValues& values,
                  std::string* why = nullptr);
bool ReadBoardXml(const std::string& folder, bool japanese, CcBoardValues& values,
                  std::string* why = nullptr);

// The decimal integer that leads the text after blanks and a sign; 0 without digits.
int leading_int(std::string_view text);
// The same with a fraction.
double leading_number(std::string_view text);

} // namespace q3v::panel::board
