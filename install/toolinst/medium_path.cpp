/*
 * Turns a path as a control file writes it into one that opens on a file system that heeds case.
 * MediumPath goes through the relative path part by part and gives find_part the prefix resolved
 * so far, so a folder matched under another spelling is the one searched for the next part.
 */
#include "install/toolinst/medium_path.h"

#include <filesystem>
#include <sys/stat.h>

namespace q3v::toolinst {

namespace {

// Folds only A to Z, whatever the locale; other bytes have to be equal.
bool same_no_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x + 32);
        if (y >= 'A' && y <= 'Z') y = char(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

std::string find_part(const std::string& folder, std::string_view part) {
    const std::string exact = folder + std::string(part);
    struct stat st;
    // The exact spelling wins over one that differs in case. lstat also accepts a link whose
    // target is missing.
    if (::lstat(exact.c_str(), &st) == 0)
        return exact;
    std::error_code ec;
    // A folder that cannot be read sets `ec` and skips the loop, so the part stays as written.
    // Among several matches the first in directory order is taken.
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (same_no_case(name, part))
            return folder + name;
    }
    return exact;
}

} // namespace

std::string MediumPath(const std::string& folder, std::string_view relative) {
    std::string path = folder;
    size_t i = 0;
    while (i <= relative.size()) {
        size_t j = relative.find_first_of("\\/", i);
        if (j == std::string_view::npos)
            j = relative.size();
        const std::string_view part = relative.substr(i, j - i);
        // Doubled separators and "." add nothing: "A\\.\B" resolves like "A\B".
        if (!part.empty() && part != ".") {
            if (!path.empty() && path.back() != '/')
                path += '/';
            path = find_part(path, part);
        }
        i = j + 1;
    }
    return path;
}

// Follows links; a folder answers false.
bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace q3v::toolinst
