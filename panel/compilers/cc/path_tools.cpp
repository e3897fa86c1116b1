/*
 * Prepares path texts for generated files and scripts, and clears or reports what lies at an
 * output path. QuoteBlankPathParts and ShellWord only build strings, whereas DeleteIfExists and
 * ReportLinkInTheWay deal with the file system and the logs.
 */
#include "panel/compilers/cc/path_tools.h"

#include "platform/nofollow_folder.h"
#include "platform/run_files.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::panel::cc {

std::string QuoteBlankPathParts(std::string_view path) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = path.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // Cannot underflow: a first non-space character was found, so a last one exists at or after
    // it.
    path = path.substr(first, path.find_last_not_of(kSpace) - first + 1);
    std::string quoted;
    quoted.reserve(path.size() + 8);
    for (std::size_t start = 0;;) {
        const auto end = path.find('/', start);
        // npos as the length takes the rest of the path. For "/a b/c" the parts are "", "a b" and
        // "c", giving /"a b"/c; empty parts keep leading, double and trailing slashes.
        const std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (part.find(' ') != std::string_view::npos) quoted.append("\"").append(part).append("\"");
        else quoted.append(part);
        if (end == std::string_view::npos) break;
        quoted += '/';
        start = end + 1;
    }
    return quoted;
}

std::string ShellWord(std::string_view text) {
    std::string word = "'";
    for (const char c : text) {
        // Closes the quoted run, adds an escaped quote and opens a new run: it's becomes
        // 'it'\''s'.
        if (c == '\'') word += "'\\''";
        else word += c;
    }
    return word + "'";
}

bool DeleteIfExists(const std::string& path) {
    struct stat st;
    // lstat looks at the link itself, so a link to a folder is not taken for a folder and is still
    // removed.
    if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return true;
    if (!S_ISLNK(st.st_mode) && platform::input_at(path)) return true;
    // ENOENT means the file vanished after the lstat, which is the wanted state and so counts as
    // success.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

void ReportLinkInTheWay(const std::function<void(const std::string&)>& log, const std::string& path) {
    const std::string text = platform::link_in_the_way(path);
    std::fprintf(stderr, "%s\n", text.c_str());
    log("  (" + text + ")");
}

} // namespace q3v::panel::cc
