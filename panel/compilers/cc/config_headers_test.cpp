/*
 * Checks the port scan and the config.h and panel.h texts. Pin lines go through scan into a
 * PortUsage, config turns a ConfigValues into the whole appendix, and defines picks out the lines
 * under test. In the mode bytes a cleared bit is an output, a set bit an input.
 */
#include "panel/compilers/cc/config_headers.h"

#include "panel/compilers/cc/port_scan.h"

#include <gtest/gtest.h>

namespace q3v::panel::cc {
namespace {

// All lines go into one PortUsage, so later lines add to what earlier ones set.
PortUsage scan(const std::vector<std::string>& lines) {
    PortUsage u;
    for (const auto& l : lines) u.ScanLine(l);
    return u;
}

// The defines of config.h whose name starts with `prefix`, one per line.
std::string defines(const std::string& text, const std::string& prefix) {
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        // Expects every line, the last included, to end with "\r\n", as WriteLine leaves them.
        const auto end = text.find("\r\n", pos);
        const std::string line = text.substr(pos, end - pos);
        // 8 is the length of "#define" and its tab. An empty prefix lets every define through.
        if (line.starts_with("#define\t" + prefix)) out += line.substr(8) + "\n";
        pos = end + 2;
    }
    return out;
}

std::string config(const ConfigValues& v) {
    ModuleLists m;
    return ConfigAppendix(v, m);
}

// A scan without analog inputs leaves 8 as the first analog number; ANI3 and ANI1 together give
// the lower, 1. Text after ';' does not count. Outputs clear their bit in 0xFF: P4.2 gives 0xFB,
// P12.3 gives 0xF7, and P3.0 to P3.3 together give 0xF0.
TEST(ScanPortUsage, AnalogInputsAndOutputPins) {
    struct Case {
        std::vector<std::string> lines;
        int first_analog;
        std::vector<std::pair<int, int>> modes; // port, byte
    } cases[] = {
        {{}, 8, {{0, 0xFF}, {4, 0xFF}}},
        {{"I_01:ANI C,ANI3,100", "I_02:ANI C,ANI1,100"}, 1, {}},
        {{"  ;I_01:ANI C,ANI0,100", "I_02:KEY H,P1.2 ;ANI0", "O_01:LAMP H,P4.2 ;ANI2"}, 8, {{4, 0xFB}, {1, 0xFF}}},
        {{"O_01:LAMP H,P4.2"}, 8, {{4, 0xFB}}},
        {{"O_01:LAMP H,P12.3", "O_02:LAMP H,P14.0"}, 8, {{12, 0xF7}, {14, 0xFE}, {1, 0xFF}}},
        {{"O_01:UARO0 9600"}, 8, {{1, 0xFE}}},
        {{"O_01:UARTO6 9600"}, 8, {{1, 0xF7}}},
        // Both displays drive the segments on port 4 and the digit lines P3.0-P3.3, and no
        // switch or key pin of ports 0 and 1.
        {{"O_01:7SEG4 1"}, 8, {{3, 0xF0}, {4, 0x00}, {5, 0xFF}, {6, 0xFF}, {7, 0xFF}}},
        {{"O_01:7SEG 1"}, 8, {{3, 0xF0}, {4, 0x00}, {0, 0xFF}, {1, 0xFF}, {2, 0xFF}}},
        // The serial rule comes first: the display's pins stay inputs.
        {{"O_01:UARO0 7SEG"}, 8, {{1, 0xFE}, {3, 0xFF}, {4, 0xFF}}},
        // Both LCD panels drive the display's data and clock pins P12.0 and P12.1.
        {{"O_01:LCD 2,\"HELLO\"", "O_02:LCD2 L1,1,1,1,0,\"A\""}, 8, {{12, 0xFC}, {1, 0xFF}}},
        // The older stepping motor's phases on P6.0-P6.3; the designer's form only on its pins.
        {{"O_01:SMOTO 1,200"}, 8, {{6, 0xF0}, {2, 0xFF}}},
        {{"O_01:SMOTOR P2.0,P2.1,P2.2,P2.3,3,20"}, 8, {{2, 0xF0}, {6, 0xFF}}},
        // An input line's pins are no outputs.
        {{"I_01:KEY H,P4.2"}, 8, {{4, 0xFF}}},
    };
    for (const auto& c : cases) {
        const PortUsage u = scan(c.lines);
        const std::string name = c.lines.empty() ? "none" : c.lines[0];
        EXPECT_EQ(u.m_nFirstAnalog, c.first_analog) << name;
        for (auto [port, byte] : c.modes) {
            PortUsage copy = u;
            EXPECT_EQ(copy.Mode(port), byte) << name << " P" << port;
        }
    }
}

// The lamp on P4.2 gives 0xFB before the adjustments; the web part's mask 0xF0 makes it 0xF0, the
// 38-pin mask 0xFC makes it 0xF8. The web part also replaces the 0x00 set for port 7 with 0xFF. Of
// the three devices only the 64-pin one gets INIT_PM14.
TEST(ConfigAppendix, PortModesByPinCountAndWebParts) {
    struct Case {
        const char* pin;
        bool web;
        const char* modes;
    } cases[] = {
        {"64", false, "INIT_PM0\t\t0xff\nINIT_PM1\t\t0xff\nINIT_PM2\t\t0xff\nINIT_PM3\t\t0xff\nINIT_PM4\t\t0xfb\n"
                      "INIT_PM5\t\t0xff\nINIT_PM6\t\t0xff\nINIT_PM7\t\t0x00\nINIT_PM12\t\t0xff\nINIT_PM14\t\t0xff\n"},
        {"44", true, "INIT_PM0\t\t0xff\nINIT_PM1\t\t0xff\nINIT_PM2\t\t0xff\nINIT_PM3\t\t0xff\nINIT_PM4\t\t0xf0\n"
                     "INIT_PM5\t\t0xf8\nINIT_PM6\t\t0xff\nINIT_PM7\t\t0xff\nINIT_PM12\t\t0xe0\n"},
        {"38", false, "INIT_PM0\t\t0xff\nINIT_PM1\t\t0xff\nINIT_PM2\t\t0xff\nINIT_PM3\t\t0xff\nINIT_PM4\t\t0xf8\n"
                      "INIT_PM5\t\t0xff\nINIT_PM6\t\t0xff\nINIT_PM7\t\t0x00\nINIT_PM12\t\t0xff\n"},
    };
    for (const auto& c : cases) {
        ConfigValues v;
        v.pin = c.pin;
        v.ports = scan({"O_01:LAMP H,P4.2"});
        v.ports.Mode(5) = 0xFF;
        v.ports.Mode(6) = 0xFF;
        v.ports.Mode(7) = 0x00;
        if (c.web) v.usage.m_nWebInUses = 1;
        EXPECT_EQ(defines(config(v), "INIT_PM"), c.modes) << c.pin;
    }
}

// Entries are decimal and the defines hexadecimal, so "255" comes out as 0xff. That entry has
// index 14 and is the one missing for 44 pins; "0" still gives a define.
TEST(ConfigAppendix, PullUpsStopBeforePort14OnSmallDevices) {
    ConfigValues v;
    v.pull_ups = {"0", "", "", "5", "", "", "", "", "", "", "", "", "", "", "255"};
    v.pin = "64";
    EXPECT_EQ(defines(config(v), "INIT_PU"), "INIT_PU0\t\t0x00\nINIT_PU3\t\t0x05\nINIT_PU14\t\t0xff\n");
    v.pin = "44";
    EXPECT_EQ(defines(config(v), "INIT_PU"), "INIT_PU0\t\t0x00\nINIT_PU3\t\t0x05\n");
}

// Bytes come out highest first, so 0xC0 is 192 under the 0. ANI3 as the only analog input gives
// 0x03.
TEST(ConfigAppendix, AddressMaskClockAndAnalogSelection) {
    ConfigValues v;
    v.address = 0xC0A8000A;
    v.mask = 0xFFFFFF00;
    v.clock = 2;
    v.ports = scan({"I_01:ANI C,ANI3,1"});
    const std::string text = config(v);
    EXPECT_EQ(defines(text, "UIP_APP_"), "UIP_APP_IPADDR0\t\t192\nUIP_APP_IPADDR1\t\t168\nUIP_APP_IPADDR2\t\t0\n"
                                         "UIP_APP_IPADDR3\t\t10\nUIP_APP_NETMASK0\t\t255\nUIP_APP_NETMASK1\t\t255\n"
                                         "UIP_APP_NETMASK2\t\t255\nUIP_APP_NETMASK3\t\t0\n");
    EXPECT_EQ(defines(text, "CLOCK_MODE"), "CLOCK_MODE\t\t2\n");
    EXPECT_EQ(defines(text, "INIT_ADPC"), "INIT_ADPC\t\t0x03\n");
}

// Counter defines come first, in the order of their table and not of the assignments, then the
// kinds in the order met. TIM_USED appears twice, with 2 from the counter and 1 from the kinds.
TEST(ConfigAppendix, CountersThenKindCountsAndTheirModules) {
    ConfigValues v;
    v.usage.m_nTimerUses = 2;
    v.usage.m_nWebOutUses = 200; // more than a signed byte holds
    v.used_kinds = {"DGIN", "DGIN", "TIM", "DGIN", "XYZ"};
    ModuleLists m;
    const std::string text = ConfigAppendix(v, m);
    EXPECT_EQ(defines(text, ""), defines(text, "MEMORY") + defines(text, "UIP") + defines(text, "CLOCK") +
                                     defines(text, "INIT_PM") + defines(text, "INIT_ADPC") + defines(text, "INIT_PU") +
                                     defines(text, "OPTBYTE") +
                                     "WEBOUT_USED\t\t(200)\nTIM_USED\t\t(2)\nDGIN_USED\t\t(3)\nTIM_USED\t\t(1)\nXYZ_USED\t\t(1)\n");
    // XYZ is counted but brings no module, and the three DGIN lines bring digitalio once.
    EXPECT_EQ(m.AddedModules(), (std::vector<std::string>{"digitalio", "timerpanel"}));
    EXPECT_TRUE(text.ends_with("\r\n#endif /*_CONFIG_H_*/\r\n"));
    // web and net are not among the added modules, so they come from the usage counts, and they
    // stand first.
    EXPECT_EQ(PanelHeaderAppendix(m, v.usage), "#include \"web.h\"\r\n#include \"net.h\"\r\n"
                                               "#include \"digitalio.h\"\r\n#include \"timerpanel.h\"\r\n#endif /*_PANEL_H_*/\r\n");
}

} // namespace
} // namespace q3v::panel::cc
