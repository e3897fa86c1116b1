/*
 * Finds the sources that have option sets of their own by passing the search to the framework's
 * list.
 */
#include "plugins/compiler/options/cc_option_set_list.h"

namespace q3v::ccq3v0p {

bool CollectSourceSets(const plugin::COptionSetList& list, std::string_view project_set_key,
                       const std::vector<std::string>& sources, std::vector<std::string>& out) {
    return list.FindSourceSets(project_set_key, sources, out);
}

} // namespace q3v::ccq3v0p
