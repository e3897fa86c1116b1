/*
 * Scans path text by bytes and, in double-byte mode, by CP932 pairs, without asking the file
 * system whether a path exists. lastsep() does the separator search that ends_with_separator(),
 * split_path() and, through them, join_path() build on, while full_path() has its own component
 * scan with the same pair rule. The code page choice and the program's folder are each worked out
 * once and then kept for the life of the process.
 */
#include "platform/paths.h"

#include "platform/codepage.h"

#include <climits>
#include <string>
#include <unistd.h>
#include <vector>

namespace q3v::platform {

bool double_byte_names() {
    // Fixed at the first call; a later change of the active code page has no effect here.
    static const bool dbcs = active_code_page() == kCodePageCp932;
    return dbcs;
}

size_t lastsep(std::string_view path, bool double_byte) {
    size_t last = std::string_view::npos;
    const size_t n = path.size();
    // The scan has to run forwards: seen from the end, a 0x5C byte could be a separator or the
    // second half of a character.
    for (size_t i = 0; i < n; ++i) {
        const char c = path[i];
        if (double_byte && is_cp932_lead(uint8_t(c)) && i + 1 < n) {
            ++i; // the trail byte is never a separator
            continue;
        }
        if (is_separator(c)) last = i;
    }
    return last;
}

bool ends_with_separator(std::string_view path, bool double_byte) {
    // Needed for more than speed: with size 0, size() - 1 wraps to npos, which equals lastsep()'s
    // "none" and would give true.
    if (path.empty()) return false;
    const size_t sep = lastsep(path, double_byte);
    return sep == path.size() - 1;
}

PathParts split_path(std::string_view path, bool double_byte) {
    PathParts p;
    const size_t sep = lastsep(path, double_byte);
    const size_t start = sep == std::string_view::npos ? 0 : sep + 1;
    p.folder = path.substr(0, start);
    p.name = path.substr(start);
    // The last '.' of the name, skipping double-byte pairs; a leading '.' is not an extension.
    size_t dot = std::string_view::npos;
    for (size_t i = 0; i < p.name.size(); ++i) {
        const char c = p.name[i];
        if (double_byte && is_cp932_lead(uint8_t(c)) && i + 1 < p.name.size()) {
            ++i;
            continue;
        }
        if (c == '.' && i > 0) dot = i;
    }
    // The loop above took the second '.' of ".." for an extension; the parent folder name has
    // none.
    if (p.name == "..") dot = std::string_view::npos;
    if (dot == std::string_view::npos) {
        p.stem = p.name;
    } else {
        p.stem = p.name.substr(0, dot);
        p.ext = p.name.substr(dot);
    }
    return p;
}

std::string join_path(std::string_view folder, std::string_view name) {
    std::string r(folder);
    if (!r.empty() && !ends_with_separator(r)) r += kSep;
    r += name;
    return r;
}

std::optional<std::string> full_path(std::string_view path, std::string_view base) {
    if (path.empty()) return std::nullopt;
    const bool dbcs = double_byte_names();
    std::string whole;
    if (!is_separator(path[0])) {
        whole.assign(base);
        whole += kSep;
    }
    whole += path;

    // Components split at separators, trail bytes of double-byte characters kept.
    std::vector<std::string_view> parts;
    const std::string_view w(whole);
    size_t start = 0;
    // Runs one step past the last byte so that the final component, which no separator follows, is
    // also handled.
    for (size_t i = 0; i <= w.size(); ++i) {
        if (i < w.size() && dbcs && is_cp932_lead(uint8_t(w[i])) && i + 1 < w.size()) {
            ++i;
            continue;
        }
        if (i == w.size() || is_separator(w[i])) {
            std::string_view part = w.substr(start, i - start);
            if (part.empty() || part == ".") {
                // nothing
            } else if (part == "..") {
                // At the root there is nothing to drop, so "/.." stays "/".
                if (!parts.empty()) parts.pop_back();
            } else {
                parts.push_back(part);
            }
            start = i + 1;
        }
    }
    std::string r;
    for (std::string_view part : parts) {
        r += kSep;
        r += part;
    }
    // The trailing separator is judged from the caller's path, since splitting has discarded it:
    // "sub/" keeps it, "sub/." does not.
    if (r.empty())
        r = "/";
    else if (ends_with_separator(path, dbcs))
        r += kSep;
    // PATH_MAX counts the terminating null, so the longest result accepted is PATH_MAX - 1 bytes.
    if (r.size() >= PATH_MAX) return std::nullopt;
    return r;
}

std::optional<std::string> full_path(std::string_view path) {
    if (path.empty()) return std::nullopt;
    if (is_separator(path[0])) return full_path(path, "/");
    std::string cwd(PATH_MAX, '\0');
    if (!getcwd(cwd.data(), cwd.size())) return std::nullopt;
    // The buffer was sized for the longest answer; cut it at the terminator getcwd wrote.
    cwd.resize(cwd.find('\0'));
    return full_path(path, cwd);
}

const std::string& program_dir() {
    static const std::string dir = [] {
        std::string buf(PATH_MAX, '\0');
        const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
        if (n <= 0) return std::string("./");
        // readlink adds no terminator, so its return value is the only source of the length.
        buf.resize(size_t(n));
        const size_t sep = buf.rfind('/');
        return sep == std::string::npos ? std::string("./") : buf.substr(0, sep + 1);
    }();
    return dir;
}

// Folds only a, and only ASCII letters, whatever the locale; upper must already be in capitals.
static bool equals_nocase(std::string_view a, std::string_view upper) {
    if (a.size() != upper.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (c != upper[i]) return false;
    }
    return true;
}

Device device_kind(std::string_view name) {
    // The whole name has to match, so "NUL.TXT" and "dir/nul" are ordinary files.
    if (equals_nocase(name, "CON")) return Device::console;
    if (equals_nocase(name, "NUL")) return Device::null;
    return Device::none;
}

const char* device_path(Device device, bool for_output) {
    switch (device) {
    case Device::null:
        return "/dev/null";
    case Device::console:
        return for_output ? "/dev/stdout" : "/dev/stdin";
    case Device::none:
        break;
    }
    return nullptr;
}

} // namespace q3v::platform
