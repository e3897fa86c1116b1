// CCOptionSetList: every compiler option set of the loaded project, on the framework's list
// (names compared by the framework's one rule), under the names the compiler's commands use.
#pragma once

#include "plugins/framework/option_set_list.h"

#include <string>
#include <string_view>
#include <vector>

namespace q3v::ccq3v0p {

class CCOptionSetList : public plugin::COptionSetList {
public:
    using plugin::COptionSetList::COptionSetList;

    void AddOrReplace(const plugin::COptionSet& set) { Store(set); }
    bool WriteAll(plugin::ProjectText& file) const { return SaveAll(file); }
    // The mode's sets go, later modes' sets move down by one; false when a section could
    // not be rewritten.
    bool DeleteBuildMode(std::string_view mode_key, plugin::ProjectText& file) {
        return RemoveMode(mode_key, file);
    }
    void Clear() { RemoveAll(); }
};

// The keys "<project set key> <source>" of the sources (full paths) that have a set of their
// own in the list; true when any has.
bool CollectSourceSets(const plugin::COptionSetList& list, std::string_view project_set_key,
                       const std::vector<std::string>& sources, std::vector<std::string>& out);

} // namespace q3v::ccq3v0p
