/*
 * Turns the include control lines of an assembler source into a list of the existing files they
 * name. AsmIncludeFolders builds the search list, whose order decides which file wins when several
 * folders hold the name. ScanAsmIncludes then takes the source line by line, gets a name from
 * IncludeControlName and looks it up in those folders.
 */
#include "plugins/framework/raq3v0p/asm_include_scan.h"

#include "platform/open_file.h"
#include "platform/paths.h"
#include "plugins/framework/comment_blank.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/rule_text.h"

#include <cstdlib>
#include <sys/stat.h>

namespace q3v::raq3v0p {

using plugin::StringList;

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

void AddFolder(StringList& folders, std::string_view folder, std::string_view project_dir) {
    if (folder.empty())
        return;
    const std::string full = plugin::MakeAbsolutePath(project_dir, folder);
    if (!full.empty())
        plugin::AddFolderUnique(folders, full, project_dir);
}

} // namespace

std::optional<std::string> IncludeControlName(std::string_view line) {
    // Blanks outside the parentheses do not count.
    std::string compact;
    bool inside = false;
    for (char c : line) {
        // The flag flips before the test below, and "$ IC ( my file.inc )" becomes "$IC( my
        // file.inc )"; the blanks at the ends of the name are trimmed later.
        if (c == '(' || c == ')')
            inside = !inside;
        if (inside || !IsBlank(c))
            compact += c;
    }
    if (compact.empty() || compact[0] != '$')
        return std::nullopt;
    size_t p = 1;
    std::string keyword;
    // Reads all the way to '(', so "$ICE(" yields "ice" and is refused, not taken as "ic" with
    // something after it.
    while (p < compact.size() && compact[p] != '(')
        keyword += Lower(compact[p++]);
    if (p >= compact.size() || (keyword != "include" && keyword != "ic"))
        return std::nullopt;
    const size_t close = compact.find(')', p + 1);
    if (close == std::string::npos)
        return std::nullopt;
    std::string_view name = std::string_view(compact).substr(p + 1, close - p - 1);
    while (!name.empty() && IsBlank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && IsBlank(name.back()))
        name.remove_suffix(1);
    if (name.empty())
        return std::nullopt;
    return std::string(name);
}

StringList AsmIncludeFolders(std::string_view source, std::string_view include_option,
                             std::string_view project_dir, std::string_view fallback_variable) {
    StringList folders;
    const std::string own = plugin::GetDriveDir(source);
    AddFolder(folders, own.empty() ? std::string_view(".") : std::string_view(own), project_dir);
    // Empty parts, as in "b,,src", are dropped by AddFolder.
    for (std::string f : plugin::SplitString(include_option, ',')) {
        // A folder may be typed in quotes.
        if (f.size() >= 2 && f.front() == '"' && f.back() == '"')
            f = f.substr(1, f.size() - 2);
        AddFolder(folders, f, project_dir);
    }
    const char* env = std::getenv("INCQ3V");
    // Set but empty counts as unset. The two variables are alternatives; their folders are never
    // joined.
    if (!env || !*env)
        env = std::getenv(std::string(fallback_variable).c_str());
    if (env)
        for (const std::string& f : plugin::SplitString(env, ':'))
            AddFolder(folders, f, project_dir);
    // Comes last, so the other folders win over it; if it is already listed, it keeps its earlier
    // place.
    AddFolder(folders, project_dir, project_dir);
    return folders;
}

std::optional<StringList> ScanAsmIncludes(std::string_view text, const StringList& folders,
                                          std::string_view project_dir) {
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    StringList found;
    plugin::ForEachAsmCodeLine(text, [&](const std::string& line) {
        auto name = IncludeControlName(line);
        // Leaves only this line; the scan goes on with the next. A source with no includes gives
        // an empty list, not nullopt.
        if (!name)
            return;
        // Done before the path tests, so "inc\d.inc" is looked up as "inc/d.inc".
        for (char& c : *name)
            if (c == '\\')
                c = '/';
        // The file the assembler reads: in each folder the name as written, else the one
        // entry that differs from it only in case.
        std::string path;
        if (plugin::IsAbsolutePath(*name)) {
            path = plugin::MakeAbsolutePath("/", *name);
            if (!Exists(path))
                return;
        } else {
            for (const std::string& folder : folders) {
                const auto real = platform::find_nocase(platform::join_path(
                    plugin::MakeAbsolutePath(project_dir, folder), *name));
                // A folder of that name does not end the search. The path found is used, not the
                // name typed, so "B.INC" is listed as "b.inc" when the file is called that.
                if (real && platform::is_file(*real)) {
                    path = plugin::MakeAbsolutePath(project_dir, *real);
                    break;
                }
            }
            if (path.empty())
                return;
        }
        // Duplicates are judged on the final form: "b.inc" and "./b.inc" make one entry.
        plugin::AddUnique(found, plugin::RuleNameOrPath(path, project_dir));
    });
    return found;
}

} // namespace q3v::raq3v0p
