/*
 * Calls the chip set-up functions directly on in-memory location text and board values, and
 * compares what they return with exact expected text. Tabs, CRLF line ends and the leading zero of
 * hexadecimal numbers are part of that text, so a change of layout fails here as surely as a wrong
 * value. Pin scanning and pull-ups come first, then the clock constants, the checks on the
 * peripheral clock, and last the appendix that joins the pieces. WriteConfInclude is not called,
 * so no file is read or written.
 */
#include "panel/compilers/asm/conf_include.h"

#include <gtest/gtest.h>

namespace q3v::panel::asmroute {
namespace {

// Every port gives two hex digits and a blank, so the expected strings end in a blank too. One
// entry needs four bytes of `b` with its terminator.
std::string modes(const PinUse& u) {
    std::string r;
    char b[8];
    for (uint8_t m : u.port_modes) {
        std::snprintf(b, sizeof b, "%02X ", m);
        r += b;
    }
    return r;
}

// A used output pin clears its bit: P4.2 and P4.0 turn 0FFH into 0FAH, and naming P4.2 twice
// changes nothing more. The last row expects 0BH, bits 0, 1 and 3: its first line names ANI2
// before ANI0, yet only ANI0 counts, and the line indented by a tab is still read.
TEST(ConfInclude, PinsThePanelsUse) {
    const struct {
        const char* text;
        const char* modes;  // ports 0..13
        unsigned analog;
    } cases[] = {
        {"OUTPUT\nO_01:LAMP H,P4.2\nO_02:LAMP H,P4.2\nO_03:LAMP L,P4.0", "FF FF FF FF FA FF FF FF FF FF FF FF FF FF ", 0},
        // A found pin ends the search before the tags are tried; P13.0 is no output.
        {"O_01:PWM P13.0,1000Hz,50", "FF FF FF FF FF FF FF FF FF FF FF FF FF FF ", 0},
        {"O_01:PWM 1000Hz,50\nO_02:UARO\nO_03:7SEG", "FF FF FF F0 00 FF FF FF FF FF FF FF FF FF ", 0},
        // A stepping motor's four phase pins are all outputs.
        {"O_01:SMOTOR P2.0,P2.1,P2.2,P3.4,3,20", "FF FF F8 EF FF FF FF FF FF FF FF FF FF FF ", 0},
        // The older stepping motor drives P6.0-P6.3, which its line does not name; the designer's
        // form on port 6 drives the pins it names.
        {"O_01:SMOTO 1,200", "FF FF FF FF FF FF F0 FF FF FF FF FF FF FF ", 0},
        {"O_01:SMOTOR P6.0,P6.1,P6.2,P6.3,3,20", "FF FF FF FF FF FF F0 FF FF FF FF FF FF FF ", 0},
        // "P2.0" is not read inside "P12.0".
        {"O_01:LAMP H,P12.0", "FF FF FF FF FF FF FF FF FF FF FF FF FE FF ", 0},
        // The LCD panels drive the display's data and clock pins.
        {"O_01:LCD 1,\"A\"\nO_02:LCD2 L1,1,1,1,0,\"B\"", "FF FF FF FF FF FF FF FF FF FF FF FF FC FF ", 0},
        {"O_01:LAMP H,P3.4 ; P0.0", "FF FF FF EF FF FF FF FF FF FF FF FF FF FF ", 0},
        {"  ; O_01:LAMP H,P3.4\n0101:LAMP P3.3", "FF FF FF FF FF FF FF FF FF FF FF FF FF FF ", 0},
        {"I_01:ANI C,ANI2,100 ANI0\nI_02:ANI B,ANI3,2\n\tI_03:ANI C,ANI1,1", "FF FF FF FF FF FF FF FF FF FF FF FF FF FF ",
         0x0B},
    };
    for (const auto& c : cases) {
        // Both results start afresh for each row, so no row depends on the one before it.
        std::vector<std::string> pu;
        const PinUse u = scan_location(c.text, pu);
        EXPECT_EQ(modes(u), c.modes) << c.text;
        EXPECT_EQ(unsigned(u.analog), c.analog) << c.text;
    }
}

TEST(ConfInclude, PullUps) {
    // The index is the port number. "0" marks a port that has a pull-up register with no bit set
    // yet, and "" a port without one, so only ports 2 and 4 get a line.
    std::vector<std::string> pu = {"", "", "0", "", "0"};
    scan_location("INPUT\nI_01:DGIN H,P2.3,30,PU1\n", pu);
    EXPECT_EQ(format_pull_ups(pu), "INIT_PU2\tEQU\t08H\r\nINIT_PU4\tEQU\t00H\r\n");
    // The same list is scanned into again, so bits add up: P2.3 gave 8 and P2.0 makes it 9. P4.7
    // gives 80H, written 080H. P2.1 has no "PU1" and adds nothing.
    scan_location("I_02:DGIN L,P2.0,30,PU1\nO_01:DGO H,P4.7,PU1\nI_03:DGIN H,P2.1,30\n", pu);
    EXPECT_EQ(format_pull_ups(pu), "INIT_PU2\tEQU\t09H\r\nINIT_PU4\tEQU\t080H\r\n");
    // Ports without a pull-up register entry change nothing.
    scan_location("I_04:DGIN H,P3.1,30,PU1\nI_05:DGIN H,P9.1,30,PU1\nI_06:DGIN H,P2.9,30,PU1\n", pu);
    // Entries hold decimal text (128, not 80) and turn hexadecimal only in format_pull_ups. Port 3
    // has an empty entry, port 9 lies past the end of the list and P2.9 is no bit of an 8-bit
    // port.
    EXPECT_EQ(pu, (std::vector<std::string>{"", "", "9", "", "128"}));
}

TEST(ConfInclude, ClockConstants) {
    // The constant is 20 for each MHz: 8 MHz gives 160, which is 0A0H. For 500 kHz and 12 MHz the
    // whole line is left out.
    EXPECT_EQ(format_system_freq(8'000'000), "SYSTEM_FREQ\tEQU\t0A0H\r\n");
    EXPECT_EQ(format_system_freq(1'000'000), "SYSTEM_FREQ\tEQU\t014H\r\n");
    EXPECT_EQ(format_system_freq(10'000'000), "SYSTEM_FREQ\tEQU\t0C8H\r\n");
    EXPECT_EQ(format_system_freq(500'000), "");
    EXPECT_EQ(format_system_freq(12'000'000), "");
    // For these three devices the compare value stays at 124 while the selector falls 2, 1, 0 as
    // the clock drops to a quarter each time. The Q3V0E60 keeps its selector, and its compare
    // value follows the clock instead.
    EXPECT_EQ(format_base_timer("ZDG4633", 8'000'000), "TMHMD1_VAL      EQU\t2\r\nCMP01_VAL      EQU\t124\r\n");
    EXPECT_EQ(format_base_timer("ZDG4637", 2'000'000), "TMHMD1_VAL      EQU\t1\r\nCMP01_VAL      EQU\t124\r\n");
    EXPECT_EQ(format_base_timer("ZDG4638", 500'000), "TMHMD1_VAL      EQU\t0\r\nCMP01_VAL      EQU\t124\r\n");
    EXPECT_EQ(format_base_timer("Q3V0E60", 8'000'000), "PRM_VAL\t\tEQU\t1\r\nCR010_VAL\tEQU\t499\r\n");
    EXPECT_EQ(format_base_timer("Q3V0E60", 3'686'400), "PRM_VAL\t\tEQU\t1\r\nCR010_VAL\tEQU\t229\r\n");
    EXPECT_EQ(format_uart_baud_rate(8'000'000), "CKSR6_VAL\tEQU\t4\r\nBRGC6_VAL\tEQU\t208\r\n");
    EXPECT_EQ(format_uart_baud_rate(300'000), "CKSR6_VAL\tEQU\t0\r\nBRGC6_VAL\tEQU\t250\r\n");
    // 612,000 Hz is exactly twice the 306,000 Hz limit, so this row holds the edge: a clock that
    // lands on the limit is still accepted.
    EXPECT_EQ(format_uart_baud_rate(612'000), "CKSR6_VAL\tEQU\t0\r\nBRGC6_VAL\tEQU\t255\r\n");
    EXPECT_EQ(format_clock_divisors(8, 2), "PCC_VAL\t\tEQU\t00000010B\r\nPPCC_VAL\tEQU\t00000001B\r\n");
    EXPECT_EQ(format_clock_divisors(8, 4), "PCC_VAL\t\tEQU\t\r\nPPCC_VAL\tEQU\t\r\n");
    EXPECT_EQ(format_osc_stabilization(ClockSource::Ring), "OSTS_VAL\tEQU\t00000011B\r\n");
    EXPECT_EQ(format_osc_stabilization(ClockSource::Crystal), "OSTS_VAL\tEQU\t00000000B\r\n");
}

TEST(ConfInclude, PeripheralClockMustBeUsable) {
    board::AsmBoardValues b;
    b.system_clock = 8'000'000;
    b.peripheral_divisor = 2;
    // The CPU clock takes no part in the division, 8,000,000 / 2; it is set because the fault
    // message below names it.
    b.cpu_clock = 3;
    EXPECT_EQ(peripheral_clock(b), 4'000'000);
    EXPECT_EQ(peripheral_clock_fault(b), "");
    // Each unusable board says why, for the run's message.
    b.peripheral_divisor = 0;
    EXPECT_EQ(peripheral_clock(b), std::nullopt);
    EXPECT_EQ(peripheral_clock_fault(b), "the peripheral clock divisor of CPU clock 3 is 0");
    b.peripheral_divisor = 1;
    // 700 MHz would have to be divided by about 2,288 to come down to 306,000 Hz. The divisor is 1
    // here, so only the system clock can be at fault.
    b.system_clock = 700'000'000;
    EXPECT_EQ(peripheral_clock(b), std::nullopt);
    EXPECT_EQ(peripheral_clock_fault(b), "the peripheral clock 700000000 Hz is too fast for the UART divisors");
    b.system_clock = 0;
    EXPECT_EQ(peripheral_clock(b), std::nullopt);
    EXPECT_EQ(peripheral_clock_fault(b), "the system clock is 0 Hz");
}

TEST(ConfInclude, PortModeLines) {
    board::AsmBoardValues b;
    b.board_name = "Q3V0S/RM3+";
    b.device = "ZDG4633";
    // Empty entries give no INIT_PM line, and neither do ports 13 and 14 although they are listed:
    // the expected text goes from INIT_PM12 straight to the pull-up heading.
    b.ports = {"0", "", "2", "", "4", "", "", "", "", "", "", "", "12", "13", "14"};
    b.system_clock = 8'000'000;
    b.cpu_clock = 1;
    b.peripheral_divisor = 1;
    PinUse pins;
    pins.port_modes[2] = 0xF3;
    // Port 4 is left at 0FFH on purpose: the 09H expected below comes from the board name, not
    // from the pins. With the other name at the end of the test, the same pins give 0FFH.
    pins.port_modes[4] = 0xFF;
    const std::string a = conf_appendix(b, pins, ClockSource::Crystal);
    EXPECT_TRUE(a.starts_with("INIT_PM0\tEQU\t0FFH\r\nINIT_PM2\tEQU\t0F3H\r\nINIT_PM4\tEQU\t09H\r\n"
                              "INIT_PM12\tEQU\t0FFH\r\n\r\n;Pull-up Resistor Option\r\n"))
        << a;
    EXPECT_NE(a.find("OPTBYTE\t\tEQU\t11111001B\t;Crystal \r\n"), std::string::npos);
    EXPECT_NE(a.find(";Used Chip\r\n$SET (VQMZDG4633)\r\n"), std::string::npos);
    b.board_name = "Q3V0EVAL";
    EXPECT_NE(conf_appendix(b, pins, ClockSource::Ring).find("INIT_PM4\tEQU\t0FFH\r\n"), std::string::npos);
}

} // namespace
} // namespace q3v::panel::asmroute
