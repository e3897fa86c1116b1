/*
 * Turns the pins named in a location listing and the board's clock values into assembler EQU lines
 * and appends them to a configuration include file. WriteConfInclude drives it: scan_location
 * collects port modes and analog channels in a PinUse and records pull-ups in the board values
 * themselves, peripheral_clock checks the clocks, and conf_appendix joins the text of the format
 * functions. The scan has to come before the appendix, which prints the pull-ups it gathered.
 * conf_appendix divides by the peripheral divisor unchecked, so peripheral_clock must have
 * accepted the values first.
 */
#include "panel/compilers/asm/conf_include.h"

#include "panel/compilers/translator/location_lines.h"
#include "panel/compilers/translator/text_format.h"
#include "platform/nofollow_folder.h"

#include <cerrno>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace q3v::panel::asmroute {
namespace {

using translator::format;

struct Pin {
    const char* name;
    int port, bit;
};
// The order counts: for a line that drives one pin, scan_location takes the first entry here that
// the line holds, wherever it stands in the line. P13.0 counts as found, which keeps the fixed-pin
// defaults away, although clear_pin then ignores it.
constexpr Pin kOutputPins[] = {
    {"P0.0", 0, 0},   {"P0.1", 0, 1},   {"P0.2", 0, 2},   {"P0.3", 0, 3},   {"P2.0", 2, 0},   {"P2.1", 2, 1},
    {"P2.2", 2, 2},   {"P2.3", 2, 3},   {"P3.0", 3, 0},   {"P3.1", 3, 1},   {"P3.2", 3, 2},   {"P3.3", 3, 3},
    {"P3.4", 3, 4},   {"P6.0", 6, 0},   {"P6.1", 6, 1},   {"P6.2", 6, 2},   {"P6.3", 6, 3},   {"P4.0", 4, 0},   {"P4.1", 4, 1},   {"P4.2", 4, 2},   {"P4.3", 4, 3},   {"P4.4", 4, 4},
    {"P4.5", 4, 5},   {"P4.6", 4, 6},   {"P4.7", 4, 7},   {"P12.0", 12, 0}, {"P12.1", 12, 1}, {"P12.2", 12, 2},
    {"P12.3", 12, 3}, {"P13.0", 13, 0},
};
constexpr int kPortModePorts = 14;
// 306000 / 1200 is 255, so a clock at or below this limit gives a 1200 baud divisor that fits in a
// byte.
constexpr double kUartClockLimit = 306'000;

bool is_alnum(char c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }

// A pin name standing on its own: "P2.0" is not found inside "P12.0".
bool holds_pin(std::string_view line, std::string_view pin) {
    for (auto p = line.find(pin); p != std::string_view::npos; p = line.find(pin, p + 1)) {
        const bool before = p > 0 && is_alnum(line[p - 1]);
        const std::size_t end = p + pin.size();
        // A digit behind the name means a longer number: "P2.0" is refused in "P2.01", and the
        // search goes on one character later.
        const bool after = end < line.size() && line[end] >= '0' && line[end] <= '9';
        if (!before && !after) return true;
    }
    return false;
}

bool holds(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

// A mode bit of 0 makes the pin an output. Bits are only ever cleared here, so a pin named by
// several lines does no harm.
void clear_pin(PinUse& u, int port, int bit) {
    // The last pin of the table is used by no output.
    if (port == 13) return;
    u.port_modes[port] = uint8_t(u.port_modes[port] & ~(1u << bit));
}

// what must not be empty, or the loop would not end.
void erase_all(std::string& s, std::string_view what) {
    for (auto p = s.find(what); p != std::string::npos; p = s.find(what, p)) s.erase(p, what.size());
}

// A line of blanks becomes empty, since erasing up to npos removes everything.
void trim_front(std::string& s) { s.erase(0, s.find_first_not_of(" \t")); }

int64_t whole(double v) { return int64_t(v); }

} // namespace

// Every port bit starts at 1, an input, until an output line claims it.
PinUse::PinUse() { std::memset(port_modes, 0xFF, sizeof port_modes); }

PinUse scan_location(std::string_view text, std::vector<std::string>& pull_ups) {
    PinUse u;
    for (std::string line : translator::split_location_lines(text)) {
        trim_front(line);
        if (line.empty() || line[0] == ';') continue;
        // Pin names and keywords in a trailing comment must not count as used.
        if (const auto semi = line.find(';'); semi != std::string::npos) line.resize(semi);
        if (line.starts_with("I_")) {
            for (int ch = 0; ch < 4; ++ch)
                if (holds(line, "ANI" + std::to_string(ch))) {
                    u.analog = uint8_t(u.analog | (1u << ch));
                    break;
                }
        } else if (line.starts_with("O_")) {
            bool found = false;
            // A stepping motor drives all four pins it names; other outputs one.
            const bool all_pins = holds(line, "SMOTOR");
            // Without the break a second pin name in an ordinary output line would also become an
            // output.
            for (const Pin& p : kOutputPins)
                if (holds_pin(line, p.name)) {
                    clear_pin(u, p.port, p.bit);
                    found = true;
                    if (!all_pins) break;
                }
            // These fixed pins apply to a line that names no pin of the table. A SMOTOR line
            // without pins also holds "SMOTO" and so gets P6.0-P6.3.
            if (!found) {
                if (holds(line, "SMOTO")) {
                    // The older stepping motor's fixed phase pins.
                    for (int b = 0; b < 4; ++b) clear_pin(u, 6, b);
                } else if (holds(line, "PWM")) clear_pin(u, 4, 2);
                else if (holds(line, "UARO")) clear_pin(u, 4, 3);
                else if (holds(line, ":LCD")) {
                    // The character display's data and clock pins.
                    clear_pin(u, 12, 0);
                    clear_pin(u, 12, 1);
                }
                else if (holds(line, "7SEG")) {
                    // The display's segments and point (P4.0-P4.7) and digit lines (P3.0-P3.3).
                    for (int b = 0; b < 8; ++b) clear_pin(u, 4, b);
                    for (int b = 0; b < 4; ++b) clear_pin(u, 3, b);
                }
            }
        }
        if ((holds(line, "DGIN") || holds(line, "DGO")) && holds(line, "PU1")) add_pull_up_from_line(line, pull_ups);
    }
    return u;
}

// Drops the first two blank-separated words, then reads the pin from the next P up to the comma.
// From "P2.3,PU1" it takes "2.3", port 2 and bit 3, and an entry "1" becomes "9". The line is a
// copy, so the caller's text stays whole.
void add_pull_up_from_line(std::string line, std::vector<std::string>& pull_ups) {
    erase_all(line, "DGIN");
    erase_all(line, "DGOUT");
    trim_front(line);
    for (int i = 0; i < 2; ++i)
        if (const auto blank = line.find(' '); blank != std::string::npos) line.erase(0, blank + 1);
    const auto p = line.find('P');
    line.erase(0, p == std::string::npos ? line.size() : p);
    std::string pin = line.substr(0, line.find(','));
    if (!pin.empty()) pin.erase(0, 1);
    const auto dot = pin.find('.');
    // A pin without a point is taken as bit 0.
    const int bit = dot == std::string::npos ? 0 : board::leading_int(pin.substr(dot + 1));
    const int port = board::leading_int(pin);
    // Only ports the board gives a pull-up register have an entry to change.
    if (port < 0 || std::size_t(port) >= pull_ups.size() || pull_ups[std::size_t(port)].empty() || bit < 0 || bit > 7)
        return;
    std::string& entry = pull_ups[std::size_t(port)];
    // The entry stays decimal text; the OR keeps bits set before and makes a repeated pin
    // harmless.
    entry = std::to_string(board::leading_int(entry) | (1 << bit));
}

// The 0 before %X lets a value such as FF start with a digit, as the assembler needs to tell a
// number from a name: 255 gives 0FFH.
std::string format_pull_ups(const std::vector<std::string>& pull_ups) {
    std::string r;
    for (std::size_t i = 0; i < pull_ups.size(); ++i)
        if (!pull_ups[i].empty()) r += format("INIT_PU%d\tEQU\t0%XH\r\n", int(i), unsigned(board::leading_int(pull_ups[i])));
    return r;
}

std::string format_clock_divisors(int cpu_clock, int peripheral_divisor) {
    struct Divisors {
        int cpu, peripheral;
        const char *pcc, *ppcc;
    };
    // The CPU divisor is the peripheral one times 1 (pcc 00B) or 4 (pcc 10B): 8 is 2 times 4. CPU
    // divisor 4 occurs twice, so both numbers must match; a pair outside the table leaves the
    // values blank.
    static constexpr Divisors kTable[] = {
        {1, 1, "00000000B", "00000000B"}, {2, 2, "00000000B", "00000001B"}, {4, 1, "00000010B", "00000000B"},
        {4, 4, "00000000B", "00000010B"}, {8, 2, "00000010B", "00000001B"}, {16, 4, "00000010B", "00000010B"},
    };
    const char *pcc = "", *ppcc = "";
    for (const Divisors& d : kTable)
        if (d.cpu == cpu_clock && d.peripheral == peripheral_divisor) {
            pcc = d.pcc;
            ppcc = d.ppcc;
        }
    return format("PCC_VAL\t\tEQU\t%s\r\nPPCC_VAL\tEQU\t%s\r\n", pcc, ppcc);
}

std::string format_osc_stabilization(ClockSource source) {
    return format("OSTS_VAL\tEQU\t%s\r\n", source == ClockSource::Ring ? "00000011B" : "00000000B");
}

// The frequency in steps of 50 kHz: 8 MHz is 160, written 0A0H. Outside 1 to 10 MHz no line is
// produced.
std::string format_system_freq(double clock) {
    if (clock < 1'000'000 || clock > 10'000'000) return {};
    return format("SYSTEM_FREQ\tEQU\t0%XH\r\n", unsigned(whole(clock) / 50'000));
}

// The mode picks a prescaled count k, and the compare value is k - 1 with the fraction dropped.
// For the three devices named here 4 MHz gives mode 2, k = 62.5 and the value 61; for the others 5
// MHz gives mode 1, k = 312.5 and the value 311.
std::string format_base_timer(const std::string& device, double f) {
    int mode;
    double k;
    if (device == "ZDG4633" || device == "ZDG4637" || device == "ZDG4638") {
        if (f >= 4'000'000) mode = 2, k = f * 0.000015625;
        else if (f >= 1'000'000) mode = 1, k = f * 0.0000625;
        else mode = 0, k = f * 0.00025;
        return format("TMHMD1_VAL      EQU\t%d\r\nCMP01_VAL      EQU\t%d\r\n", mode, int(k - 1));
    }
    if (f >= 1'000'000) mode = 1, k = f * 0.0000625;
    else mode = 0, k = f * 0.00025;
    return format("PRM_VAL\t\tEQU\t%d\r\nCR010_VAL\tEQU\t%d\r\n", mode, int(k - 1));
}

// Halves the clock i times until it is within the limit, then divides by 1200. At 8 MHz i is 5:
// 250000 / 1200 gives BRGC6_VAL 208, and CKSR6_VAL is i - 1 = 4. With i = 0 the selector stays 0
// instead of becoming -1.
std::string format_uart_baud_rate(double f) {
    int i = 0;
    while (i < 11 && f / std::ldexp(1.0, i) > kUartClockLimit) ++i;
    return format("CKSR6_VAL\tEQU\t%d\r\nBRGC6_VAL\tEQU\t%d\r\n", i == 0 ? 0 : i - 1,
                  int(whole(f) / (int64_t(1) << i) / 1200));
}

std::optional<double> peripheral_clock(const board::AsmBoardValues& b) {
    if (b.peripheral_divisor <= 0 || b.system_clock <= 0) return std::nullopt;
    const double f = b.system_clock / b.peripheral_divisor;
    // 2048 is 2 to the 11th, the last halving format_uart_baud_rate tries; the two bounds must
    // change together.
    if (f / 2048 > kUartClockLimit) return std::nullopt;
    return f;
}

// Tests the same conditions as peripheral_clock, so the text is empty exactly when that returns a
// clock. The divisor is tested before the division in the last message.
std::string peripheral_clock_fault(const board::AsmBoardValues& b) {
    if (b.system_clock <= 0) return "the system clock is 0 Hz";
    if (b.peripheral_divisor <= 0)
        return format("the peripheral clock divisor of CPU clock %d is %d", b.cpu_clock, b.peripheral_divisor);
    if (!peripheral_clock(b))
        return format("the peripheral clock %.0f Hz is too fast for the UART divisors", b.system_clock / b.peripheral_divisor);
    return {};
}

std::string conf_appendix(const board::AsmBoardValues& b, const PinUse& pins, ClockSource source) {
    std::string r;
    for (const std::string& entry : b.ports) {
        if (entry.empty() || entry == "13") continue;
        const int port = board::leading_int(entry);
        // Ports beyond the mode table have no mode register.
        if (port < 0 || port >= kPortModePorts) continue;
        unsigned mode = pins.port_modes[port];
        // On this board only P4.0 and P4.3 can stay inputs; the other bits of port 4 become
        // outputs even when no line names them.
        if (entry == "4" && b.board_name == "Q3V0S/RM3+") mode &= 0x09;
        r += format("INIT_PM%s\tEQU\t0%XH\r\n", entry.c_str(), mode);
    }
    r += "\r\n;Pull-up Resistor Option\r\n" + format_pull_ups(b.pull_ups);
    // One bit per analog channel: ANI0 and ANI2 in use give 05H.
    r += "\r\n;PORT MODE CONTROL\r\n" + format("INIT_PMC2\t\tEQU\t0%XH\r\n", unsigned(pins.analog));
    r += "\r\n;OPTION\r\n";
    r += source == ClockSource::Ring      ? "OPTBYTE\t\tEQU\t11111101B\t;Ring-OSC \r\n"
         : source == ClockSource::Crystal ? "OPTBYTE\t\tEQU\t11111001B\t;Crystal \r\n"
                                          : "OPTBYTE\t\tEQU\t11111011B\t;External \r\n";
    r += "\r\n;Used Chip\r\n" + format("$SET (VQM%s)\r\n", b.device.c_str());
    r += "\r\n;CPU Clock/Peripheral Clock\r\n" + format_clock_divisors(b.cpu_clock, b.peripheral_divisor);
    r += "\r\n;While it stabilizes of oscillation\r\n" + format_osc_stabilization(source);
    r += "\r\n;System Clock Frequency\r\n" + format_system_freq(b.system_clock);
    const double f = b.system_clock / b.peripheral_divisor;
    r += "\r\n;Base Timer relation\r\n" + format_base_timer(b.device, f);
    r += "\r\n;UART setting relation\r\n" + format_uart_baud_rate(f);
    return r;
}

// Appends to what conf_path already holds, so a second call on the same file adds a second set of
// the same symbols. A conf_path that does not exist is not created and still counts as success. On
// success the result carries the peripheral clock.
ConfResult WriteConfInclude(board::AsmBoardValues& b, const std::string& location, const std::string& conf_path,
                            ClockSource source) {
    const auto failed = [](const std::string& file, const std::string& why) {
        ConfResult r;
        r.file = file;
        r.why = why;
        return r;
    };
    std::ifstream in(location, std::ios::binary);
    if (!in) return failed(location, std::strerror(errno));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return failed(location, std::strerror(errno));
    // b.pull_ups changes here and keeps the change even if a later step fails.
    const PinUse pins = scan_location(text, b.pull_ups);
    // Without a usable peripheral clock every derived constant would be undefined.
    const auto f = peripheral_clock(b);
    // The empty file name shows that the board values are at fault and not a file.
    if (!f) return failed("", peripheral_clock_fault(b));
    // The whole file is written anew under a temporary name; a symbolic link in its place is
    // neither read nor written through.
    if (const auto old = platform::read_file_nofollow(conf_path)) {
        if (!platform::write_file_nofollow(conf_path, *old + conf_appendix(b, pins, source)))
            return failed(conf_path, std::strerror(errno));
    } else if (errno != ENOENT) {
        return failed(conf_path, std::strerror(errno));
    }
    return {true, *f, {}, {}};
}

} // namespace q3v::panel::asmroute
