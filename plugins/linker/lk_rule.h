// The linker's makefile rule: the load module's path, the ".plk" parameter file and the two
// rule lines that link the project's objects.
#pragma once

#include "plugins/framework/string_list.h"
#include "plugins/linker/lk_option_set.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3v::lkq3v0p {

// What a rule is made from.
struct LinkInput {
    const CLinkOptionSet* set = nullptr;
    std::string project_dir;
    std::string device_path;
    bool c_source = false;        // the project has a C source
    std::string startup;          // the compiler set's "Startup" ("" or "@NoEntry": none)
    plugin::StringList libraries; // its "Library1" to "Library3"
    bool parameter_file = true;   // the options go into the ".plk" file
};

// The words of a text: blanks, tabs and line feeds outside double quotes separate them; the
// quotes stay part of the words.
plugin::StringList SplitCommandWords(std::string_view text);

// The base name a rule's first object gives; empty without objects.
std::string FirstObjectBase(std::string_view objects);

// The load module's full path for the base name. nullopt when the user's parameter file the
// options name cannot be read (`failed` names it).
std::optional<std::string> LoadModulePath(const LinkInput& in, std::string_view base,
                                          std::string& failed);

// The files a link writes besides the load module, full paths: the link map where the options
// turn it on (named by them, else after the first input) and the ".plk" parameter file named
// after the first object (written with the switch on, removed otherwise). `first_object` is
// the first object's full path.
plugin::StringList LinkWrittenFiles(const LinkInput& in, const std::string& first_object,
                                    const std::string& load_module);

// The most input files the linker takes, from the command line and its parameter file alike.
inline constexpr size_t kLinkerInputLimit = 1024;

// The input files a link of these objects gives the linker: the objects and the start-up
// object the compiler's options choose.
size_t LinkInputCount(const LinkInput& in, std::string_view objects);

// The rule for the objects and the load module; writes the ".plk" file (switch on) or removes
// a stale one. 0 with the rule, else the id of the message to show about `failed`: the user's
// parameter file cannot be read, the ".plk" file cannot be written, or a name it would carry
// holds ';' or '#', which the linker takes for a comment there.
int ComposeLinkRule(const LinkInput& in, std::string_view objects, const std::string& load_module,
                    std::string& rule, std::string& failed);

} // namespace q3v::lkq3v0p
