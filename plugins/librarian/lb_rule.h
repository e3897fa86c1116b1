// The librarian's makefile rule: the library made from the project's objects through the
// batch runner, which feeds the librarian a subcommand file (".sub") of "C", "A" and "L"
// lines; the command line carries the device folder and the list format.
#pragma once

#include "plugins/framework/option_set.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3v::lbq3v0p {

// The library (absolute) of a LIBNAME entry as the librarian is told it: a name without
// extension gets ".lib", a final '.' means a name without one and is kept (the librarian would
// add ".lib" without it); nullopt for an empty name.
std::optional<std::string> LibraryName(std::string_view name, std::string_view project_dir);
// The file the librarian makes of that name: a final '.' dropped ("plain." makes "plain").
std::optional<std::string> LibraryPath(std::string_view name, std::string_view project_dir);

struct LibRuleInput {
    std::string project_dir;
    std::string device_path;
    const plugin::COptionSet* options = nullptr;
    // The objects as the environment lists them (blanks, tabs or line ends between them).
    std::string objects;
};

// What went wrong: a message id (0: none is shown) and the file it names.
struct LibFault {
    int message = 0;
    std::string name;
};

// The subcommand file's name: after the first object's base name, or the library's when
// there is no object.
std::string SubcommandFileName(const LibRuleInput& in, const std::string& library);
// The rule into `rule`, the subcommand file written; 0, or -1 with `fault` set.
int ComposeLibraryRule(const LibRuleInput& in, std::string& rule, LibFault& fault);

} // namespace q3v::lbq3v0p
