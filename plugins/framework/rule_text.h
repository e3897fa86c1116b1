// The makefile pieces every build tool's plug-in writes, the tool's own words as parameters:
// the tool macro line, the output file of a source, the parameter file's name and the rule.
// Paths are written with '/'.
#pragma once

#include "plugins/framework/string_list.h"

#include <string>
#include <string_view>
#include <vector>

namespace q3v::plugin {

// Why a source's rule could not be made; the rule's name says what.
enum class RuleFault {
    none,
    unreadable_file, // a user's parameter file cannot be read (missing, a folder, binary)
    bad_name,        // a name the rule or its parameter file cannot carry
    cannot_write,    // a parameter file cannot be written
};

// The messages a plug-in shows for a rule it cannot hand over, each naming one file or name.
struct RuleMessages {
    int name_in_rule; // a name the rule cannot carry
    int cannot_write; // a parameter file that cannot be written
    int too_long;     // a rule too long for the environment's room (names the source)
};

// "MACRO = $(TOOLDIR)/sub/name" when the tool was found in the tool folder or below it,
// else "MACRO = folder/name"; the value in double quotes when the tool's path holds a blank.
// An empty tool folder matches nothing.
std::string ToolMacroLine(std::string_view macro, std::string_view tool_folder,
                          std::string_view found_folder, std::string_view tool_name);

// The output file of a source (absolute) from the output spec (the "O" option): empty, the
// project folder; a spec naming an existing folder, or ending with '/', or any spec of the
// project's set, a folder holding base + extension; else, in a source's own set, the file
// itself, with the extension added when it has none.
std::string OutputPath(std::string_view spec, std::string_view project_dir,
                       std::string_view base_name, std::string_view extension, bool own_set);

// The object or assembler source from an output entry: a folder (the entry empty, naming a
// folder, ending with a separator, or any entry of a mode's set) holds base + extension;
// else the entry names the file, the extension added when it has none and trailing dots
// meaning none at all ("out/name." is the file "out/name").
std::string OutputFile(std::string_view entry, std::string_view project_dir,
                       std::string_view base, std::string_view extension, bool own);

// The parameter file of a source: project folder / base + extension (".pra").
std::string ParameterFileName(std::string_view project_dir, std::string_view base_name,
                              std::string_view extension);

// The sources of the list (full paths, in list order) that may write a parameter file of that
// extension: ".pcc" C sources; ".pra" assembler, structured-assembler and C sources (the C
// compiler's assembler output); ".pst" structured-assembler sources. Every plug-in names its
// parameter files from this one list.
StringList ParameterFileWriters(const StringList& sources, std::string_view extension);
// The parameter file of a source among the writers of that extension: project folder / base +
// extension while no earlier writer has the same name, else base + "_" + n + extension with
// the first n no earlier writer took. A source not in the list counts as the last writer.
std::string UniqueParameterFileName(std::string_view project_dir, const StringList& writers,
                                    std::string_view source, std::string_view extension);
// The parameter files of all the writers at once, in their order (the names
// UniqueParameterFileName gives each).
StringList ParameterFileNames(std::string_view project_dir, const StringList& writers,
                              std::string_view extension);

// A path as a rule names it: relative to the project folder, in double quotes when it holds
// a blank; empty when it cannot be made relative.
std::string RuleName(std::string_view path, std::string_view project_dir);
// RuleName, or the whole path (quoted when it holds a blank) when it cannot be made relative.
std::string RuleNameOrPath(const std::string& path, std::string_view project_dir);
// The device file's folder for "-y" relative to the project folder, with a final '/', quoted
// when it holds a blank.
std::string DeviceFolderFrom(const std::string& device_path, std::string_view project_dir);

// "-c" + the chip name of the device file; the device file's folder, quoted when it holds a
// blank (for "-y").
std::string ChipOption(std::string_view device_path);
std::string DeviceFolder(std::string_view device_path);

// The words of a text: blanks, tabs and line ends outside double quotes separate them; the
// words keep their quotes.
StringList SplitWords(std::string_view text);
// The end of the word that starts at `pos` (double quotes group blanks, tabs and line ends).
size_t QuotedWordEnd(std::string_view text, size_t pos);
// True when the text holds any of the characters.
bool HasAnyOf(std::string_view text, std::string_view characters);
// The lines of a text split at '\n', empty lines left out.
std::vector<std::string> NonEmptyLines(std::string_view text);
// A set's option words (one a line) around its user's parameter file: the lines before the
// "-f" word, the file that word names as typed (`named` false without one) and the lines after.
struct ParameterFileSplit {
    std::vector<std::string> before, after;
    std::string file;
    bool named = false;
};
ParameterFileSplit SplitAtParameterFile(const std::string& words);
// Every '$' doubled, so make takes the text as it stands.
std::string DoubleDollars(std::string_view text);
// A name (as RuleName gives it, quotes and all) as a rule's target or prerequisite and the
// macros of such names carry it: '$' doubled and blanks escaped with a backslash, the form
// make reads as one word (commands keep the quoted form, for the shell).
std::string MakeRuleName(std::string_view name);

// "target : source deps\r\n\tcommand": the rule's two lines.
std::string RuleText(std::string_view target, std::string_view source, std::string_view deps,
                     std::string_view command);

} // namespace q3v::plugin
