// The header, source and library modules of the generated project.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "panel/compilers/cc/usage.h"

namespace q3v::panel::cc {

class ModuleLists {
  public:
    // Appends `name` unless an entry equals it; answers whether it appended.
    bool AddHeaderModule(std::string_view name);

    // The modules of the part kinds met in the process section, in the order the kinds first
    // occur; kinds without a row add nothing.
    void AddKindModules(const std::vector<std::string>& usedKinds);

    // The counters' modules in their fixed order, then the added ones.
    std::vector<std::string> HeaderModules(const UsageCounters& usage) const;
    static std::vector<std::string> SourceModules();
    static std::vector<std::string> LibraryModules(const UsageCounters& usage);

    const std::vector<std::string>& AddedModules() const { return m_aHeaderModules; }

  private:
    std::vector<std::string> m_aHeaderModules;
};

} // namespace q3v::panel::cc
