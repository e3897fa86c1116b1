// The makefile rule of one assembler source: the object it gives, the assembler's command
// line or its parameter file (".pra"), and the rule's text.
#pragma once

#include "plugins/framework/option_set.h"
#include "plugins/framework/rule_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3v::raq3v0p {

struct AsmRuleInput {
    std::string source;      // as the context names it
    std::string project_dir; // names in the rule are relative to it (the build runs there)
    std::string device_path; // the project's device file
    const plugin::COptionSet* set = nullptr; // the source's own set, else the mode's
    bool own = false;                        // `set` is the source's own
    bool parameter_file = true;              // the plug-in-wide switch
    std::string pra;                         // the parameter file (full path)
};

using plugin::RuleFault;

struct AsmRule {
    std::string object;  // full path
    std::string text;    // the rule, its lines ended by CR LF
    RuleFault fault = RuleFault::none;
    std::string name;    // the file or name of the fault
};

// The object the source's options give (full path); nullopt when the user's "-f" file
// cannot be read (`failed` names it).
std::optional<std::string> AsmObjectPath(const AsmRuleInput& in, std::string& failed);

// Writes the parameter file (switch on) or removes a stale one (switch off) and composes the
// rule, `deps` naming the macro of the source's include files. A `$` of a name or option is
// doubled, so the makefile's reader gives it back as it is.
AsmRule MakeAsmRule(const AsmRuleInput& in, std::string_view deps);

} // namespace q3v::raq3v0p
