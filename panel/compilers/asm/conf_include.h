// The chip set-up of a design appended to the output folder's CONF.inc: port modes and
// pull-ups from the pins the panels use, analog pins, option byte, device, clock dividers,
// oscillation stabilisation, system clock, base timer and UART baud rate.
#pragma once

#include "panel/compilers/board/board_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::panel::asmroute {

enum class ClockSource { Ring = 0, External = 1, Crystal = 2 };

// What the location file's panels ask of the chip.
struct PinUse {
    uint8_t port_modes[14];  // a cleared bit makes the pin an output
    uint8_t analog = 0;      // bits 0..3: ANI0..ANI3
    PinUse();
};

// Scans the location file's lines; the digital panels' "PU1" pins go into `pull_ups`.
PinUse scan_location(std::string_view text, std::vector<std::string>& pull_ups);
// One digital panel line with "PU1": ORs its pin's bit into the port's entry, when the
// port has one.
void add_pull_up_from_line(std::string line, std::vector<std::string>& pull_ups);

std::string format_pull_ups(const std::vector<std::string>& pull_ups);
std::string format_clock_divisors(int cpu_clock, int peripheral_divisor);
std::string format_osc_stabilization(ClockSource source);
std::string format_system_freq(double system_clock);
std::string format_base_timer(const std::string& device, double peripheral_clock);
std::string format_uart_baud_rate(double peripheral_clock);
// The peripheral clock in Hz; nullopt when the divisor is not positive or no UART divisor
// brings the clock to 306,000 Hz.
std::optional<double> peripheral_clock(const board::AsmBoardValues& board);
// Why the board gives no peripheral clock ("" when it gives one), for the run's message.
std::string peripheral_clock_fault(const board::AsmBoardValues& board);

// The whole appendix for a design.
std::string conf_appendix(const board::AsmBoardValues& board, const PinUse& pins, ClockSource source);

struct ConfResult {
    bool ok = false;
    double peripheral_clock = 0;
    // When not ok: which file failed and why ("" for the board file: `why` says what of it).
    std::string file;
    std::string why;
};
// Reads the location file, appends to `conf_path` when that file exists (a missing one is
// no error) and gives the peripheral clock for the translator.
ConfResult WriteConfInclude(board::AsmBoardValues& board, const std::string& location, const std::string& conf_path,
                            ClockSource source);

} // namespace q3v::panel::asmroute
