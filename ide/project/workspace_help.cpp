// The help entries of the device registration: "Help", "Help1" ... values of the current
// project's series key point at descriptions (help file, menu text, status text, command,
// data or keyword); they go to the top of the Help menu with identifiers from 35500.
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

#include <cstdlib>

namespace q3v::ide {

namespace {

// The name and data buffers of the registry enumeration hold 200 bytes with their zero.
constexpr size_t kValueBuffer = 200;
constexpr uint32_t kHelpKey = 257;
constexpr uint32_t kHelpPartialKey = 261;

std::string Cut(std::string_view s, size_t size) {
    return std::string(s.substr(0, std::min(s.size(), size - 1)));
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// The fields between '|' separators; empty fields are skipped.
std::vector<std::string_view> Fields(std::string_view s) {
    std::vector<std::string_view> out;
    while (!s.empty()) {
        size_t bar = s.find('|');
        std::string_view f = s.substr(0, bar);
        if (!f.empty())
            out.push_back(f);
        if (bar == std::string_view::npos)
            break;
        s.remove_prefix(bar + 1);
    }
    return out;
}

uint32_t Decimal(std::string_view s) {
    return static_cast<uint32_t>(std::strtoul(std::string(s).c_str(), nullptr, 10));
}

} // namespace

bool CWorkSpace::IsHelpValueName(std::string_view name) {
    if (name.substr(0, 4) != "Help")
        return false;
    for (char c : name.substr(4))
        if (c < '0' || c > '9')
            return false;
    return true;
}

void CWorkSpace::ParseHelpInfo(HelpInfoEntry& entry, std::string_view description) {
    if (description.empty() || description.front() == '|')
        return;
    std::vector<std::string_view> f = Fields(description);
    if (f.empty() || f[0].size() >= 259)
        return;
    entry.helpFile = f[0];
    if (f.size() < 2)
        return;
    if (f[1].size() < 65)
        entry.menuText = f[1];
    if (f.size() >= 3 && f[2].size() < 129)
        entry.statusText = f[2];
    if (f.size() < 4)
        return;
    uint32_t command = Decimal(f[3]);
    if (command == 513 || command == 515)
        return;
    entry.command = command;
    if (f.size() < 5)
        return;
    if (command == kHelpKey || command == kHelpPartialKey) {
        if (f[4].size() < 66)
            entry.keyword = f[4].substr(0, std::min<size_t>(f[4].size(), 64));
    } else if (uint32_t data = Decimal(f[4]); data != 0) {
        entry.data = data;
    }
}

bool CWorkSpace::IsDuplicateHelpEntry(const CPrjEntry* entry,
                                      const HelpInfoEntry& candidate) const {
    if (!entry)
        return false;
    for (const HelpInfoEntry& e : entry->helpEntries)
        if (e == candidate)
            return true;
    return false;
}

void CWorkSpace::GetHelpInfoFromReg(CPrjEntry* entry) {
    if (!entry || !current_)
        return;
    const std::string& series = current_->data.GetSeries();
    if (series.empty())
        return;
    for (const DeviceRegistry::Value& v : host_.GetValues(series)) {
        std::string name = Cut(v.name, kValueBuffer);
        std::string data = Cut(v.text, kValueBuffer);
        if (!IsHelpValueName(name))
            continue;
        size_t bar = data.find('|');
        if (bar == std::string::npos || bar == 0)
            continue;
        std::string key(Trim(std::string_view(data).substr(0, bar)));
        std::string value(Trim(std::string_view(data).substr(bar + 1)));
        std::string description = host_.GetValue(key, value);
        if (description.empty())
            continue;
        HelpInfoEntry help;
        ParseHelpInfo(help, description);
        // A description whose help file is refused names nothing to open.
        if (help.helpFile.empty())
            continue;
        if (!IsDuplicateHelpEntry(entry, help))
            entry->helpEntries.push_back(help);
    }
}

int CWorkSpace::RunHelpInfoCmd(int n) {
    if (!current_ || n < 0 || static_cast<size_t>(n) >= current_->helpEntries.size())
        return 0;
    const HelpInfoEntry& e = current_->helpEntries[static_cast<size_t>(n)];
    if (e.command == kHelpKey || e.command == kHelpPartialKey) {
        host_.ShowHelpNotAvailable(); // keyword searches have no index here
        return 0;
    }
    std::string_view file = std::string_view(e.helpFile).substr(0, 257);
    file = file.substr(0, file.find('>'));
    if (HasExtension(file, ".chm"))
        host_.ShowHelpFile(file);
    else
        host_.ShowHelpNotAvailable();
    return 0;
}

void CWorkSpace::GetHelpInfoEntry(unsigned id, HelpInfoEntry* out) const {
    if (!current_ || !out || id < kHelpInfoFirstId ||
        id - kHelpInfoFirstId >= current_->helpEntries.size())
        return;
    *out = current_->helpEntries[id - kHelpInfoFirstId];
}

} // namespace q3v::ide
