// The makefile rule of one structured-assembler source: the preprocessor's step (".s" to
// ".asm") and the assembler's step (".asm" to ".rel"), their parameter files (".pst", ".pra")
// or command lines, and the files both steps write.
#pragma once

#include "plugins/framework/goal_tools.h"
#include "plugins/framework/option_set.h"
#include "plugins/framework/rule_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3v::stq3v0p {

struct StRuleInput {
    std::string source;      // as the context names it
    std::string project_dir; // names in the rule are relative to it (the build runs there)
    std::string device_path; // the project's device file
    const plugin::COptionSet* set = nullptr; // the source's own set, else the mode's
    bool own = false;                        // `set` is the source's own
    bool parameter_file = true;              // the plug-in-wide switch
    std::string pst, pra;                    // the parameter files (full paths)
    // The project file (the assembler's mode set), the series word and the current mode.
    plugin::SourceObjectContext project;
};

using plugin::RuleFault;

struct StFiles {
    std::string asm_file; // what the preprocessor writes (full path)
    std::string object;   // what the assembler writes (full path)
};

struct StRule {
    StFiles files;
    std::string text; // the rule, its lines ended by CR LF
    RuleFault fault = RuleFault::none;
    std::string name; // the file or name of the fault
};

// The assembler's project-wide option words of a build mode (its set's "RA_OPT"), as
// stored; nullopt when the key is missing.
std::optional<std::string> AssemblerCommonOptions(const plugin::ProjectText& file,
                                                  std::string_view series_word, int mode);

// The files of the source's two steps; nullopt when a user's parameter file (the set's
// "-f", the assembler's "Parameterfile0") cannot be read (`failed` names it).
std::optional<StFiles> StOutputFiles(const StRuleInput& in, std::string& failed);

// Writes the parameter files (switch on) or removes stale ones (switch off) and composes the
// rule, `deps` naming the macro of the source's include files.
StRule MakeStRule(const StRuleInput& in, std::string_view deps);

} // namespace q3v::stq3v0p
