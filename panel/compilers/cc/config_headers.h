// The texts appended to the board's config.h and panel.h: memory sizes, network settings,
// clock, port modes, analog selection, pull-ups, option bytes and the "used" counts, then
// the include lines of the modules the design needs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "panel/compilers/cc/module_lists.h"
#include "panel/compilers/cc/port_scan.h"
#include "panel/compilers/cc/usage.h"

namespace q3v::panel::cc {

struct ConfigValues {
    std::string ims, ixs, pin;          // of the board's device
    uint32_t address = 0, mask = 0;     // network settings, first byte highest
    int clock = 0;                      // clock index 0 .. 2
    PortUsage ports;                    // as the location scan left them
    std::vector<std::string> pull_ups;  // by port number, decimal; empty: no register
    UsageCounters usage;
    std::vector<std::string> used_kinds; // the process section's kinds, with repeats
};

// Adds the modules of the kinds met to `modules`.
std::string ConfigAppendix(const ConfigValues& values, ModuleLists& modules);

std::string PanelHeaderAppendix(const ModuleLists& modules, const UsageCounters& usage);

} // namespace q3v::panel::cc
