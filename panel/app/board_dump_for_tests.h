// Every field of a board record as text lines, for golden comparisons.
#pragma once

#include "panel/app/board_info.h"

#include <string>

namespace q3v::panel::app::testing {

inline std::string Join(const TextList& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? "|" : "") + list[i];
    return out + "]";
}

inline std::string Join(const std::vector<int>& list) {
    TextList t;
    for (int v : list) t.push_back(std::to_string(v));
    return Join(t);
}

inline std::string Join(const std::vector<TextList>& lists) {
    std::string out = "[";
    for (size_t i = 0; i < lists.size(); ++i) out += (i ? "|" : "") + Join(lists[i]);
    return out + "]";
}

inline std::string DumpUart(const char* name, const CUartInfo& u) {
    std::string out;
    for (int k = 0; k < CUartInfo::kSettings; ++k) {
        const size_t i = size_t(k);
        out += std::string(name) + "." + kUartSettingNames[k] + " default=" + u.m_defaults[i] +
               " value=" + u.m_values[i] + " choices=" + Join(u.m_choiceValues[i]) + " texts=" +
               Join(u.m_choiceTexts[i]) + "\n";
    }
    return out;
}

inline std::string DumpPorts(const CPortTable& t) {
    std::string out;
    for (int i = 0; i < t.GetCount(); ++i) {
        const std::string id = t.GetPortId(i);
        out += (i ? " " : "") + id + ":" + t.GetPortName(i) + ":pu" + t.GetPullUp(id) + ":use" +
               std::to_string(t.UseCount(id));
    }
    return out;
}

inline std::string DumpBoard(const CBoardInfo& b) {
    std::string out = DumpUart("uart0", b.m_uart0) + DumpUart("uart6", b.m_uart6);
    auto line = [&](const char* name, const std::string& value) {
        out += std::string(name) + "=" + value + "\n";
    };
    line("system_clock", std::to_string(b.m_nSystemClock));
    line("default_system_clock", std::to_string(b.m_nDefaultSystemClock));
    line("clock_names", Join(b.m_clockNames));
    line("ports", DumpPorts(b.m_ports));
    line("pwm", std::to_string(b.m_nPwmLow) + "-" + std::to_string(b.m_nPwmHigh));
    line("network", std::to_string(b.m_bNetwork));
    line("prm_device", b.m_strPrmDevice);
    // Page count, titles and the number of entries of each catalogue.
    auto pages = [](const CPaletteCatalogue& c) {
        TextList titles;
        for (int i = 0; i < c.GetPageCount(); ++i) titles.push_back(c.GetPageTitle(i));
        return std::to_string(c.GetPageCount()) + " " + Join(titles) + " entries " + std::to_string(c.AllEntries().size());
    };
    line("inout_pages", pages(b.m_inout));
    line("parts_pages", pages(b.m_parts));
    line("interface", b.m_strInterface);
    line("board_name", b.m_strBoardName);
    line("writer_command", b.m_strWriterCommand);
    line("build_commands", Join(b.m_buildCommands));
    line("panel_compiler", b.m_strPanelCompiler);
    line("library", b.m_strLibraryFile + "," + b.m_strLibraryEntry);
    line("device", b.m_strDevice);
    line("device_position", std::to_string(b.m_nDevicePosition));
    line("device_names", Join(b.m_deviceNames));
    line("device_texts", Join(b.m_deviceTexts));
    line("device_pins", Join(b.m_devicePins));
    line("device_pin_flags", Join(b.m_devicePinFlags));
    line("device_missing_ports", Join(b.m_deviceMissingPorts));
    line("analog_input", std::to_string(b.m_bAnalogInput) + " " + Join(b.m_analogInputFlags));
    line("pwm_output", std::to_string(b.m_bPwmOutput) + " " + Join(b.m_pwmOutputFlags));
    line("clock_ids", Join(b.m_clockIds));
    line("clock_frequency", b.m_strClockFrequency);
    line("clock_frequencies", Join(b.m_clockFrequencies));
    line("clock_lows", Join(b.m_clockLows));
    line("clock_highs", Join(b.m_clockHighs));
    line("clock_ports", Join(b.m_clockPorts));
    line("cpu_clock", b.m_strCpuClock);
    line("cpu_clock_values", Join(b.m_cpuClockValues));
    line("cpu_clock_names", Join(b.m_cpuClockNames));
    line("peripheral_clock", b.m_strPeripheralClock);
    line("peripheral_clocks", Join(b.m_peripheralClocks));
    line("peripheral_values", Join(b.m_peripheralValues));
    line("peripheral_names", Join(b.m_peripheralNames));
    line("parts_file", b.m_strPartsFile);
    line("inout_file", b.m_strInoutFile);
    return out;
}

} // namespace q3v::panel::app::testing
