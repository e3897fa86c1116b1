// The files that make the output folder a project of the environment and let it be rebuilt
// without panelcc: the workspace, the project's entries, the makefile, the two shell scripts
// and the tools' parameter files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "panel/compilers/cc/profile_entry.h"
#include "panel/compilers/cc/tool_registry.h"

namespace q3v::panel::cc {

struct ProjectValues {
    std::string name;          // the location name, as written
    std::string output_folder; // absolute, without a trailing '/'
    std::string work_folder;   // absolute, without a trailing '/'
    std::string device;        // for the compiler's chip option
    std::string device_text;   // for the project file
    ToolFolders tools;
    std::vector<std::string> sources, headers, libraries; // the module lists
};

// The entries set in <name>.prj (through ProfileTextWithEntries), in order.
std::vector<ProfileEntry> ProjectEntries(const ProjectValues& v);

// The texts of the generated files. All but the two shell scripts end their lines in CR LF;
// the scripts use LF, since sh would take a CR into the last word of each line.
std::string WorkspaceText(const ProjectValues& v);
std::string MakeScriptText(const ProjectValues& v);
std::string BuildScriptText(const ProjectValues& v);
std::string MakefileText(const ProjectValues& v);
std::string CompilerParameterText(const ProjectValues& v, const std::string& module);
std::string LinkerParameterText(const ProjectValues& v);
std::string ConverterParameterText(const ProjectValues& v);

// The argument vectors of the build, in order: one compile per source module, the link,
// the conversion; each runs in the output folder.
std::vector<std::vector<std::string>> BuildCommands(const ProjectValues& v);

using ProjectLog = std::function<void(const std::string&)>;

// Writes <name>.prw, the entries of <name>.prj (which must exist: the board's copy), make.sh,
// makeprj.sh, <name>.mak, the .pcc files, <name>.plk and <name>.poc into the output folder.
// At the first file that cannot be written: a log line naming it and false; the files
// written before it stay.
bool WriteProjectFiles(const ProjectValues& v, const ProjectLog& log);

} // namespace q3v::panel::cc
