// The object converter's makefile rule: the HEX object module file made from the load module
// that the linker's set of the mode names; with the command-file switch its words go into a
// ".poc" file named after the load module.
#pragma once

#include "plugins/framework/option_set.h"
#include "plugins/framework/project_text.h"

#include <optional>
#include <string>

namespace q3v::ocq3v0p {

struct HexRuleInput {
    const plugin::ProjectText* file = nullptr;
    std::string project_dir;
    std::string series_word;
    std::string device_path;
    int mode = 0;
    const plugin::COptionSet* options = nullptr;
    bool command_file = false;
};

// What went wrong: a message id (0: none is shown) and the file it names.
struct HexFault {
    int message = 0;
    std::string name;
};

// The load module as the linker's set of the mode records it ("OFILE"), made full; nullopt
// when none is recorded.
std::optional<std::string> LoadModulePath(const HexRuleInput& in);
// The HEX file (absolute): the last "-o" of the user's "-f" file, else the set's output entry,
// taken as a file or a folder; nullopt without a load module or when the "-f" file cannot be
// read (`fault` says which).
std::optional<std::string> HexPath(const HexRuleInput& in, HexFault& fault);
// The rule into `rule` (and the ".poc" in command-file mode); 0, or -1 with `fault` set.
int ComposeHexRule(const HexRuleInput& in, std::string& rule, HexFault& fault);

} // namespace q3v::ocq3v0p
