// What the plug-ins of the tools that work on a project's objects or load module share (the
// linker, object converter, list converter and librarian): the device features their options
// depend on, the menu command of their entry, their folder rules, and the object that each
// source of the project gives, worked out from the source plug-ins' sets in the project file.
#pragma once

#include "plugins/framework/device_features.h"
#include "plugins/framework/folder_services.h"
#include "plugins/framework/project_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::plugin {

// The command value of the menu entry of these plug-ins.
inline constexpr uint32_t kGoalToolMenuCommand = 2000;

// Linker-related device features: 1 banked (the first bank record's bank byte is not 0),
// 2 on-chip debugging (a debug record with the on-chip bit, which the linker's "-go" needs),
// 3 a security ID (a named value exactly "SECURITY_ID"); any other kind, and every kind of a
// device that could not be read, answers false.
bool HasLinkerOptionKind(const DeviceFeatures& device, int kind);

// The folder rules of these plug-ins: the question and failure texts are their own, and the
// last part of a path is never taken for a file by the scope alone.
FolderRules GoalToolFolderRules(int question_id, int failure_id);

// The output path of a name: an empty name, a folder, a name ending with a separator or any
// name of a mode's set (per_source false) gives that folder (the project folder for an empty
// name) holding base + extension; a name of a source's own set names the file itself, the
// extension added when it has none. A final '.' marks a file without extension and is kept.
std::string ResolveOutputPath(std::string_view name, std::string_view project_dir,
                              std::string_view base, std::string_view extension,
                              bool per_source);

// The lines of a text file, line ends (LF or CR LF) removed; nullopt when it cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// The option words of a set, one a line (`words`: each followed by '\n'), with the user's
// parameter file taken in: the lines of the file that `user` (the set's "-f" entry as typed,
// empty for none) names, each through `line_form`, in place of its "-f" word. nullopt when
// that file cannot be read (`failed` names it).
std::optional<std::vector<std::string>>
WordsWithUserFile(std::string_view words, std::string_view user, std::string_view project_dir,
                  std::string (*line_form)(const std::string&), std::string& failed);

// A name a parameter file cannot carry: the tools take ";" and "#" for a comment there.
bool HoldsCommentMark(std::string_view name);
// Writes the text over the file; false when it cannot be written. A file that already holds
// exactly these bytes is left alone (its time too), so a build that changes nothing rewrites
// no parameter file.
bool WriteWholeFile(const std::string& path, std::string_view text);
// Writes the lines, each ended by CR LF, over the file; false when it cannot be written.
bool WriteCrLfLines(const std::string& path, const std::vector<std::string>& lines);
// Deletes a parameter file an earlier rule left, unless the name is a folder.
void RemoveStaleFile(const std::string& path);

// Where a source's object comes from: the project file, its folder, the series word and the
// current build mode.
struct SourceObjectContext {
    const ProjectText* file = nullptr;
    std::string project_dir;
    std::string series_word;
    int mode = 0;
};

// The object file of a ".c", ".s" or ".asm" source (extension compared without case) as the
// compiler's, structured assembler's and assembler's option sets in the project file name it,
// the source's own set used when it has one. nullopt for any other extension, an empty name,
// or a user's parameter file that a set names and that cannot be read (`failed` names it).
std::optional<std::string> SourceObjectPath(const SourceObjectContext& ctx,
                                            std::string_view source, std::string& failed);

// The assemble list (".prn") that the assembler leaves for a ".c", ".s" or ".asm" source whose
// object is `object`, as the assembler's options reach it ("-p" and "-np" of its set and
// parameter file, and the step options of the compiler's or structured assembler's set).
// nullopt when the source leaves no list: no assembler source from the compiler, "-np" last,
// a parameter file that cannot be read, any other extension.
std::optional<std::string> SourceListPath(const SourceObjectContext& ctx,
                                          std::string_view source, std::string_view object);

// The object the assembler makes of a generated assembler source (a compiler's or the
// structured assembler's output): with `common`, the folder the assembler's mode set names
// ("O0", else the last "-o" of its "Parameterfile0", which then must be readable); a "-o" of
// the step's own options `outasmopt` over that.
std::optional<std::string> AssemblerStepObjectPath(const SourceObjectContext& ctx,
                                                   bool common, std::string_view outasmopt,
                                                   std::string_view asm_source, bool per_source,
                                                   std::string& failed);

} // namespace q3v::plugin
