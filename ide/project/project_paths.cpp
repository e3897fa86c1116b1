/*
 * Converts between the relative paths stored in project files and absolute ones, and answers
 * questions about names and extensions. RelativePath compares components as text, while
 * AbsolutePath leaves the resolving to the platform layer. SameFileName and ReadWholeFile go to
 * the disk, so their results depend on what exists at that moment.
 */
#include "ide/project/project_paths.h"

#include "platform/paths.h"

#include <fstream>
#include <sstream>
#include <strings.h>
#include <sys/stat.h>
#include <vector>

namespace q3v::ide {

namespace {

// The parts are views into `path`, so its text must outlive them. Empty parts are dropped:
// "/a//b/" gives "a" and "b".
std::vector<std::string_view> Components(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    while (at < path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > at)
            parts.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

} // namespace

std::string RelativePath(std::string_view path, std::string_view baseDir) {
    auto target = Components(path);
    auto base = Components(baseDir);
    size_t common = 0;
    while (common < target.size() && common < base.size() && target[common] == base[common])
        ++common;
    // With no shared first component the path is returned as given. Otherwise "/a/b/x.c" seen from
    // "/a/c/d" shares only "a", climbs two levels and gives "../../b/x.c".
    if (common == 0)
        return std::string(path);
    std::string out;
    for (size_t i = common; i < base.size(); ++i)
        out += "../";
    for (size_t i = common; i < target.size(); ++i) {
        if (i > common)
            out += '/';
        out += target[i];
    }
    return out;
}

std::optional<std::string> AbsolutePath(std::string_view stored, std::string_view baseDir) {
    if (stored.empty())
        return std::nullopt;
    std::string p(stored);
    for (char& c : p)
        if (c == '\\')
            c = '/';
    return platform::full_path(p, baseDir);
}

std::string FolderOf(std::string_view path) {
    return std::string(platform::split_path(path, false).folder);
}

bool SameFileName(std::string_view a, std::string_view b) {
    if (a == b)
        return true;
    // Only names that differ in case alone can be one file on a case-folding volume; others
    // are not looked up, so long lists compare without a file-system call per pair.
    if (!EqualNoCase(a, b))
        return false;
    struct stat sa, sb;
    // If either name cannot be looked up, the two count as different files.
    if (::stat(std::string(a).c_str(), &sa) != 0 || ::stat(std::string(b).c_str(), &sb) != 0)
        return false;
    // An inode number is unique only within its device, so both must agree.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool HasExtension(std::string_view path, std::string_view ext) {
    std::string_view e = platform::split_path(path, false).ext;
    return EqualNoCase(e, ext);
}

std::string WithExtension(std::string_view path, std::string_view ext) {
    auto parts = platform::split_path(path, false);
    return std::string(parts.folder) + std::string(parts.stem) + std::string(ext);
}

} // namespace q3v::ide

namespace q3v::ide {
bool ReadWholeFile(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return false;
    std::ostringstream s;
    s << f.rdbuf();
    out = s.str();
    // An empty file makes the insertion above set the fail state of `s`, not of `f`, so it still
    // counts as read and gives an empty text.
    return !f.bad();
}

bool IsNetworkPath(std::string_view path) {
    return path.starts_with("//") || path.starts_with("\\\\");
}

} // namespace q3v::ide
