/*
 * Builds the closing text of config.h and panel.h from the design's settings and counts.
 * ConfigAppendix has to run first: it adds the modules of the used kinds to the ModuleLists from
 * which PanelHeaderAppendix writes its include lines. Both texts end with an #endif that has no
 * #if of its own, so the board's files must leave their include guards open.
 */
#include "panel/compilers/cc/config_headers.h"

#include "panel/compilers/board/board_reader.h"
#include "panel/compilers/cc/write_line.h"
#include "panel/compilers/translator/text_format.h"

#include <sstream>

namespace q3v::panel::cc {
namespace {

using translator::format;

// Bits 31-24 first.
void write_bytes(std::ostream& out, const char* name, uint32_t value) {
    // The shift runs 24, 16, 8, 0, so 0x01020304 gives 1, 2, 3, 4 under name0 to name3.
    for (int i = 0; i < 4; ++i)
        WriteLine(out, format("#define\t%s%d\t\t%d", name, i, int((value >> (24 - 8 * i)) & 0xFF)));
}

// The network chip takes pins of P4, P5, P12 and P14 and all of P7; a 38-pin device has no
// P4.0, P4.1, P7.2 and P7.3.
void adjust_modes(const ConfigValues& v, PortUsage& p) {
    // In a mode byte a cleared bit is an output and a set bit an input.
    if (v.usage.WebUsed()) {
        p.Mode(4) &= 0xF0;
        p.Mode(5) &= 0xF8;
        p.Mode(12) &= 0xE0;
        p.Mode(14) &= 0xFC;
        p.Mode(7) = 0xFF;
    }
    // Comes after the network step: with both, port 7 goes from 0xFF to 0xF3.
    if (v.pin == "38") {
        p.Mode(4) &= 0xFC;
        p.Mode(7) &= 0xF3;
    }
}

void write_port_modes(std::ostream& out, const ConfigValues& v) {
    // A copy, because the masks change it and the caller's values are const.
    PortUsage p = v.ports;
    adjust_modes(v, p);
    WriteLine(out, "/* PORT IN/OUT MODE */");
    for (int port : {0, 1, 2, 3, 4, 5, 6, 7, 12})
        WriteLine(out, format("#define\tINIT_PM%d\t\t0x%02x", port, p.Mode(port)));
    const bool small = v.pin == "38" || v.pin == "44";
    if (!small) WriteLine(out, format("#define\tINIT_PM14\t\t0x%02x", p.Mode(14)));
    WriteLine(out, "\r\n");
}

void write_pull_ups(std::ostream& out, const ConfigValues& v) {
    WriteLine(out, "/* PORT Pull-up resistor */");
    const bool small = v.pin == "38" || v.pin == "44";
    for (std::size_t i = 0; i < v.pull_ups.size(); ++i) {
        // An entry "0" is still written, as 0x00; only empty ones, ports without a register, are
        // left out.
        if (v.pull_ups[i].empty()) continue;
        if (i == 14 && small) break;
        WriteLine(out, format("#define\tINIT_PU%d\t\t0x%02x", int(i), board::leading_int(v.pull_ups[i])));
    }
    WriteLine(out, "\r\n");
}

// Each kind once, in the order it first occurs, with the number of its lines.
void write_kind_counts(std::ostream& out, std::vector<std::string>& kinds) {
    std::vector<std::string> reduced;
    std::vector<int> counts;
    for (const auto& kind : kinds) {
        std::size_t i = 0;
        while (i < reduced.size() && reduced[i] != kind) ++i;
        // reduced and counts grow together, so i fits both. DGIN, TIM, DGIN gives DGIN 2 and TIM
        // 1.
        if (i == reduced.size()) {
            reduced.push_back(kind);
            counts.push_back(0);
        }
        ++counts[i];
    }
    for (std::size_t i = 0; i < reduced.size(); ++i)
        WriteLine(out, "#define\t" + reduced[i] + format("_USED\t\t(%d)", counts[i]));
    kinds = std::move(reduced);
}

} // namespace

std::string ConfigAppendix(const ConfigValues& v, ModuleLists& modules) {
    std::ostringstream out;
    WriteLine(out, "#define\tMEMORY_IMS_SET\t\t" + v.ims);
    WriteLine(out, "#define\tMEMORY_IXS_SET\t\t" + v.ixs);
    WriteLine(out, "\r\n");
    write_bytes(out, "UIP_APP_IPADDR", v.address);
    WriteLine(out, "\r\n");
    write_bytes(out, "UIP_APP_NETMASK", v.mask);
    WriteLine(out, "\r\n");
    WriteLine(out, "/* Clock Mode (0-2) */");
    WriteLine(out, format("#define\tCLOCK_MODE\t\t%d", v.clock));
    WriteLine(out, "\r\n");
    write_port_modes(out, v);
    WriteLine(out, "/* A/D PORT conf */");
    WriteLine(out, format("#define\tINIT_ADPC\t\t0x%02x", v.ports.m_nFirstAnalog));
    WriteLine(out, "\r\n");
    write_pull_ups(out, v);
    for (const char* line : {"/* OPTION */", "#define\tOPTBYTE80\t\t0b00000000", "#define\tOPTBYTE81\t\t0b00000000",
                             "#define\tOPTBYTE84\t\t0b00000010", "\r\n"})
        WriteLine(out, line);
    // Each row names a counter by member pointer, and its define text is the format for the count;
    // a zero counter leaves no define.
    for (const auto& row : kCounterRows)
        if (v.usage.*row.counter > 0) WriteLine(out, format(row.define, v.usage.*row.counter));
    // A copy, since the count below reduces the list in place and AddKindModules takes the reduced
    // one.
    std::vector<std::string> kinds = v.used_kinds;
    write_kind_counts(out, kinds);
    modules.AddKindModules(kinds);
    WriteLine(out, "\r\n");
    WriteLine(out, "#endif /*_CONFIG_H_*/");
    return out.str();
}

std::string PanelHeaderAppendix(const ModuleLists& modules, const UsageCounters& usage) {
    std::ostringstream out;
    for (const auto& name : modules.HeaderModules(usage)) WriteLine(out, "#include \"" + name + ".h\"");
    WriteLine(out, "#endif /*_PANEL_H_*/");
    return out.str();
}

} // namespace q3v::panel::cc
