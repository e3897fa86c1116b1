// The makefile rule of one C source: the object it gives, the compiler's command (and the
// assembler's, when the options ask for assembler source), the parameter files the commands
// read, and the rule's text.
#pragma once

#include "plugins/framework/option_set.h"
#include "plugins/framework/rule_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3v::ccq3v0p {

// What a rule is made from.
struct RuleInput {
    std::string source;       // as the context names it
    std::string project_dir;  // names in the rule are relative to it (the build runs there)
    std::string device_path;  // the project's device file
    std::string project_file; // read for the assembler's options
    std::string series_word;
    int mode = 0;
    const plugin::COptionSet* set = nullptr; // the source's own set, else the mode's
    bool own = false;                        // `set` is the source's own
    std::string option_text;                 // the set's option words, each with a blank after
    std::string finfile;      // the function-information file ("" for none or no support)
    bool parameter_files = false;
    std::string pcc, pra; // the parameter files (full paths)
};

// What the rule's commands produce and say.
struct RuleParts {
    std::string object;     // full path; a name without extension ends with '.'
    std::string asm_source; // full path, "" when the compiler writes none
    bool assembler = false; // the rule runs the assembler on asm_source
    std::string compiler;   // the compiler's operands
    std::string assembler_operands;
};

// The object, the assembler source and the operands. nullopt when a file the options name
// cannot be read; `failed` then names it.
std::optional<RuleParts> DeriveRuleParts(const RuleInput& in, std::string& failed);

// Writes the parameter files (switch on) or removes stale ones (switch off) and composes
// the rule, `deps` naming the macro of the source's include files. False when a parameter
// file cannot be written; `failed` then names it.
bool ComposeRule(const RuleInput& in, const RuleParts& parts, std::string_view deps,
                 std::string& rule, std::string& failed);

using plugin::OutputFile;

// A text cut at blanks outside double quotes, one piece a line, each line ending CR LF; two
// blanks in a row give an empty line.
std::string ParameterFileText(std::string_view words);

} // namespace q3v::ccq3v0p
