/*
 * Works out which header, source and library modules the generated project lists. Header names
 * have two origins: a table of tests on the usage counters, read when HeaderModules is called, and
 * names added beforehand through AddHeaderModule or AddKindModules. Additions therefore have to be
 * made before HeaderModules is asked. The source list is fixed, and the library list depends on
 * web use alone.
 */
#include "panel/compilers/cc/module_lists.h"

#include <algorithm>

#include "panel/compilers/cc/part_kinds.h"

namespace q3v::panel::cc {

namespace {
using Used = bool (*)(const UsageCounters&);
// The tests capture nothing, which is what lets a lambda stand in a plain function pointer.
struct HeaderRow {
    std::string_view module;
    Used used;
};
// Row order is output order, so moving a row changes the generated list.
const HeaderRow kHeaderRows[] = {
    {"7seg", [](const UsageCounters& u) { return u.m_nSegUses > 0; }},
    {"ad", [](const UsageCounters& u) { return u.m_nAnalogUses > 0; }},
    {"buzzer", [](const UsageCounters& u) { return u.m_nBuzzerUses > 0; }},
    {"counter", [](const UsageCounters& u) { return u.m_nCounterUses > 0; }},
    {"key", [](const UsageCounters& u) { return u.m_nKeyUses > 0; }},
    {"logic", [](const UsageCounters& u) { return u.m_nLogicUses > 0; }},
    {"switch", [](const UsageCounters& u) { return u.m_nSwitchUses > 0; }},
    {"web", [](const UsageCounters& u) { return u.WebUsed(); }},
    {"puls", [](const UsageCounters& u) { return u.m_nPulseUses > 0; }},
    {"stepmotor", [](const UsageCounters& u) { return u.m_nStepMotorUses > 0; }},
    {"net", [](const UsageCounters& u) { return u.WebUsed(); }},
    {"lcd", [](const UsageCounters& u) { return u.m_nLcdUses > 0; }},
};
} // namespace

// The match is exact, so "serial" and "Serial" both stay. Only added names are searched: a name
// that the counter table also supplies, such as "lcd", appears twice in HeaderModules.
bool ModuleLists::AddHeaderModule(std::string_view name) {
    if (std::find(m_aHeaderModules.begin(), m_aHeaderModules.end(), name) != m_aHeaderModules.end())
        return false;
    m_aHeaderModules.emplace_back(name);
    return true;
}

void ModuleLists::AddKindModules(const std::vector<std::string>& usedKinds) {
    for (const auto& kind : usedKinds)
        if (const auto* row = FindPartKind(kind)) AddHeaderModule(row->module);
}

std::vector<std::string> ModuleLists::HeaderModules(const UsageCounters& usage) const {
    std::vector<std::string> modules;
    for (const auto& row : kHeaderRows)
        if (row.used(usage)) modules.emplace_back(row.module);
    modules.insert(modules.end(), m_aHeaderModules.begin(), m_aHeaderModules.end());
    return modules;
}

std::vector<std::string> ModuleLists::SourceModules() {
    return {"main",          "common", "timer",      "int",  "port",
            "watchdogtimer", "system", "systeminit", "panel"};
}

std::vector<std::string> ModuleLists::LibraryModules(const UsageCounters& usage) {
    std::vector<std::string> libs;
    if (usage.WebUsed()) libs.emplace_back("RT4NET");
    libs.emplace_back("LumoQ3V0RW5");
    return libs;
}

} // namespace q3v::panel::cc
