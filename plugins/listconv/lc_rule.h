// The list converter's makefile rules: one rule per project source whose assembler run leaves
// an assemble list, making its absolute list from the list, the source's object, all objects
// and the load module; with the command-file switch its words go into a ".plc" file.
#pragma once

#include "plugins/framework/goal_tools.h"
#include "plugins/framework/option_set.h"
#include "plugins/framework/project_text.h"

#include <string>
#include <string_view>

namespace q3v::lcnvq3v0p {

// The output file of a value (the other tools' "-o" rule, shared with the linker).
inline std::string MakeOutputPath(bool own_set, std::string_view value, std::string_view project_dir,
                                  std::string_view base, std::string_view extension) {
    return plugin::ResolveOutputPath(value, project_dir, base, extension, own_set);
}

struct ListRuleInput {
    const plugin::ProjectText* file = nullptr;
    std::string project_dir;
    std::string series_word;
    int mode = 0;
    // The set whose words the list converter gets.
    const plugin::COptionSet* options = nullptr;
    // The folder of the absolute lists as the stored set of the mode holds it.
    std::string output;
    bool command_file = false;
};

// What went wrong: a message id (0: none is shown) and the file it names.
struct RuleFault {
    int message = 0;
    std::string name;
};

// Appends the rules to `rules`; 0, or -1 with `fault` set (the rules before stay).
int ComposeListRules(const ListRuleInput& in, std::string& rules, RuleFault& fault);

} // namespace q3v::lcnvq3v0p
