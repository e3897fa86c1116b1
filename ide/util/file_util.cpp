/*
 * Works on path text first and asks the file system second. The text functions turn '\' into '/'
 * where they need to, cut the path with SplitPath or components, and put the pieces together
 * again; they read no files. The file-system functions pass their path through ResolvePath before
 * a system call, because relative paths belong to the platform layer's current folder and not to
 * the process's own. That current folder is the state they share, and SetCurrentFolder changes it.
 * Failure is reported by an empty string, false or a number, not by an exception of their own.
 */
#include "ide/util/file_util.h"

#include "platform/atoms.h"
#include "platform/current_folder.h"
#include "platform/file_lock.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/trace.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// '\' from files made on Windows reads as '/'.
std::string posix(std::string_view path) {
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

// Accepts both separators, so a caller can test unconverted text.
bool is_sep(char c) {
    return c == '/' || c == '\\';
}

// Expects text already passed through posix, since only '/' separates here. Empty components are
// dropped: "//srv//a/" gives "srv" and "a". The leading and trailing slashes are lost with them,
// so callers that need these must add them back.
std::vector<std::string> components(std::string_view p) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < p.size()) {
        while (i < p.size() && p[i] == '/')
            ++i;
        size_t j = i;
        while (j < p.size() && p[j] != '/')
            ++j;
        if (j > i) out.emplace_back(p.substr(i, j - i));
        i = j;
    }
    return out;
}

// Puts '/' between the parts only, never before or after them. A `from` at or past the end gives
// an empty string.
std::string join(const std::vector<std::string>& parts, size_t from) {
    std::string out;
    for (size_t i = from; i < parts.size(); ++i) {
        if (i > from) out += '/';
        out += parts[i];
    }
    return out;
}

bool has_drive_letter(std::string_view p) {
    return p.size() >= 2 && p[1] == ':' &&
           ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

// Changes ASCII letters only, so the bytes of longer UTF-8 characters stay as they are.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

bool equal_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The name part without its extension.
std::string stem_of(std::string_view name) {
    // Pass a name without its folder: in "a.b/c" the last dot belongs to the folder, and the cut
    // would fall there.
    const size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

// Follows symbolic links, so a link whose target is gone counts as missing. `st` is filled only
// when the result is true.
bool stat_of(const std::string& path, struct stat& st) {
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

} // namespace

// At most one separator is taken from the front of the name, and one is added only after a folder
// that lacks it: "a" and "/b" give "a/b". With an empty folder nothing is added, so "/b" becomes
// the relative "b".
std::string CFileUtil::AppendPath(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && !is_sep(out.back())) out += '/';
    if (!name.empty() && is_sep(name[0])) name.remove_prefix(1);
    out += name;
    return out;
}

void CFileUtil::SplitPath(std::string_view path, std::string* folder, std::string* name) {
    const std::string p = posix(path);
    const size_t slash = p.rfind('/');
    // The slash stays with the folder, so folder + name always gives the converted path again.
    // "/p/" splits into "/p/" and an empty name.
    const size_t cut = slash == std::string::npos ? 0 : slash + 1;
    if (folder) *folder = p.substr(0, cut);
    if (name) *name = p.substr(cut);
}

bool CFileUtil::GetExtension(std::string_view path, std::string& extension) {
    std::string name;
    SplitPath(path, nullptr, &name);
    const size_t dot = name.rfind('.');
    // The search runs on the name part, so a dot in a folder does not count. A name that starts
    // with its only dot is all extension, and "a." has the extension ".".
    extension = dot == std::string::npos ? std::string() : name.substr(dot);
    return !extension.empty();
}

std::string CFileUtil::RemoveExtension(std::string_view path) {
    std::string folder, name;
    SplitPath(path, &folder, &name);
    std::string stem = stem_of(name);
    // One more dot goes when two stood together: "a..txt" has the stem "a." and ends as "a".
    if (!stem.empty() && stem.back() == '.') stem.pop_back();
    return folder + stem;
}

// The new extension is appended as given, so it must bring its own dot; an empty one just removes
// the old.
std::string CFileUtil::ChangeExtension(std::string_view path, std::string_view extension) {
    return RemoveExtension(path) + std::string(extension);
}

std::string CFileUtil::GetFileTitle(std::string_view path) {
    std::string name;
    SplitPath(path, nullptr, &name);
    // A path that ends in a separator has no name part and comes back whole.
    return name.empty() ? std::string(path) : stem_of(name);
}

std::string CFileUtil::AddBackslash(std::string_view path) {
    std::string p(path);
    if (!IsLastBackslash(p)) p += '/';
    return p;
}

std::string CFileUtil::RemoveBackslash(std::string_view path) {
    std::string p(path);
    if (IsLastBackslash(p)) p.pop_back();
    return p;
}

bool CFileUtil::IsLastBackslash(std::string_view path) {
    return !path.empty() && is_sep(path.back());
}

bool CFileUtil::IsLeadByteAt(std::string_view text, size_t pos) {
    // In UTF-8 a byte that starts a longer character has both top bits set, while a following byte
    // has only the first: 0xC3 passes and 0xA9 does not.
    return pos < text.size() && (uint8_t(text[pos]) & 0xC0) == 0xC0;
}

bool CFileUtil::IsFullPath(std::string_view path) {
    return !path.empty() && is_sep(path[0]);
}

// The third character is required so that "//" alone stays an ordinary full path. Every network
// path also passes IsFullPath, so code that treats them differently must ask this first.
bool CFileUtil::IsNetworkPath(std::string_view path) {
    return path.size() >= 3 && is_sep(path[0]) && is_sep(path[1]);
}

std::string CFileUtil::GetNetworkServer(std::string_view path) {
    if (!IsNetworkPath(path)) return {};
    const std::string p = posix(path);
    // Starts after the two leading slashes: "//srv/share" gives "//srv". Without a further slash
    // the whole path is the server.
    const size_t end = p.find('/', 2);
    return p.substr(0, end);
}

std::string CFileUtil::GetDriveName(std::string_view path) {
    return GetNetworkServer(path);
}

// Lengths are bytes, not characters. The root is kept, the middle becomes "...", and as many whole
// components at the end as fit are kept. "/home/work/src/main.c" with a maximum of 18 gives
// "/.../src/main.c": the tail from "/work" would need 20, the one from "/src" needs 15.
std::string CFileUtil::CompactPath(std::string_view path, size_t maximum) {
    const std::string p = posix(path);
    if (p.size() <= maximum) return p;
    std::string root = GetDriveName(p);
    if (!root.empty())
        root += '/';
    else if (IsFullPath(p))
        root = "/";
    std::string name;
    SplitPath(p, nullptr, &name);
    if (name.size() < maximum && root.size() + name.size() + 4 <= maximum) {
        // Going from left to right, the first slash whose tail fits gives the longest tail. The
        // search starts behind the root so that the root is not repeated.
        for (size_t i = root.size(); i < p.size(); ++i)
            if (p[i] == '/' && p.size() - i + root.size() + 3 <= maximum)
                return root + "..." + p.substr(i);
    }
    // Not even the name fits with its slash, so bytes go from its front. The root and the dots
    // stay even when they alone exceed the maximum.
    size_t from = 0;
    while (from < name.size() && root.size() + (name.size() - from) + 3 > maximum) {
        ++from;
        while (from < name.size() && (uint8_t(name[from]) & 0xC0) == 0x80)
            ++from; // never cut inside a character
    }
    return root + "..." + name.substr(from);
}

std::string CFileUtil::NormalizePath(std::string_view path) {
    const std::string p = posix(path);
    const bool full = IsFullPath(p), network = IsNetworkPath(p);
    std::vector<std::string> out;
    for (std::string& c : components(p)) {
        if (c == ".") continue;
        // A ".." removes the component before it unless that is itself a kept "..": "a/../../x"
        // gives "../x".
        if (c == ".." && !out.empty() && out.back() != "..") {
            if (!(network && out.size() == 1)) out.pop_back(); // the server stays
            continue;
        }
        if (c == ".." && full) continue; // above the root is the root
        out.push_back(std::move(c));
    }
    // components has dropped the leading slashes, so the prefix is added again here. A relative
    // path that cancels out, such as "a/..", becomes ".".
    std::string r = network ? "//" : full ? "/" : "";
    r += join(out, 0);
    return r.empty() ? "." : r;
}

bool CFileUtil::IsSamePath(std::string_view a, std::string_view b) {
    const std::string fa = ResolvePath(a), fb = ResolvePath(b);
    // Equal text decides at once and also works for files that do not exist. Otherwise device and
    // inode are compared, so a symbolic link and its target, or two hard links, count as the same
    // path.
    if (NormalizePath(fa) == NormalizePath(fb)) return true;
    struct stat sa, sb;
    return stat_of(fa, sa) && stat_of(fb, sb) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool CFileUtil::IsSameFolder(std::string_view a, std::string_view b) {
    return IsSamePath(RemoveBackslash(a), RemoveBackslash(b));
}

// Relative to the folder of `base`, by whole components. When the base runs out before any
// difference (/p/a.prj and /p/a.prj.bak), the path is still taken relative to the base's
// folder (a.prj.bak).
std::string CFileUtil::GetRelativePath(std::string_view base_in, std::string_view path_in,
                                       size_t size) {
    const std::string base = posix(base_in), path = posix(path_in);
    // `size` counts like a buffer with a terminating zero: a text of exactly `size` bytes is
    // already too long and gives an empty result.
    auto fits = [&](std::string s) { return s.size() < size ? s : std::string(); };
    if (base.empty()) return fits(path);
    if (path.empty()) return {};
    if (base == path) {
        std::string name;
        SplitPath(path, nullptr, &name);
        return fits(name);
    }
    if (IsNetworkPath(base) || IsNetworkPath(path)) return fits(path);
    if (!IsFullPath(base) || !IsFullPath(path) || base.size() < 2 || path.size() < 2) return {};
    std::vector<std::string> folder = components(base);
    if (!base.ends_with('/') && !folder.empty()) folder.pop_back(); // the base's file name
    const std::vector<std::string> parts = components(path);
    size_t common = 0;
    // The last component of the path is never counted as common, so the result always names
    // something: from "/p/src/a.prj" to "/p/src" it is "../src".
    while (common < folder.size() && common + 1 < parts.size() && folder[common] == parts[common])
        ++common;
    std::string r;
    // One "../" for each folder of the base below the common part: from "/w/app/a.prj" to
    // "/w/lib/x.c" that is one, giving "../lib/x.c".
    for (size_t i = common; i < folder.size(); ++i)
        r += "../";
    r += join(parts, common);
    if (path.ends_with('/') && !r.empty() && r.back() != '/') r += '/';
    return fits(r);
}

int CFileUtil::GetAbsolutePath(std::string& out, std::string_view base_in, std::string_view rel_in,
                               size_t size) {
    // `out` is cleared before the inputs are read, so neither `base_in` nor `rel_in` may point
    // into it.
    out.clear();
    if (base_in.empty() || has_drive_letter(base_in) || has_drive_letter(rel_in)) return 0;
    const std::string base = posix(base_in);
    if (!IsFullPath(base)) return 0;
    // "." components go; ".." stays for the climb below.
    std::vector<std::string> rel;
    for (std::string& c : components(posix(rel_in)))
        if (c != ".") rel.push_back(std::move(c));
    const bool rel_full = IsFullPath(rel_in);
    std::string result;
    if (rel_full) {
        // A full path does not use the base's folders, though the base must still pass the checks
        // above. A ".." inside it is kept.
        result = (IsNetworkPath(rel_in) ? "//" : "/") + join(rel, 0);
    } else {
        std::vector<std::string> folder = components(base);
        if (!base.ends_with('/') && !folder.empty()) folder.pop_back();
        size_t levels = 0;
        // Only the ".." components at the front climb; a later one stays in the text. With base
        // "/w/app/a.prj", "../lib/x.c" leaves the folder "/w" and gives "/w/lib/x.c". Climbing
        // past the top fails.
        while (levels < rel.size() && rel[levels] == "..")
            ++levels;
        if (levels > folder.size()) return 0;
        folder.resize(folder.size() - levels);
        result = (IsNetworkPath(base) ? "//" : "/") + join(folder, 0);
        if (levels < rel.size()) result = AppendPath(result, join(rel, levels));
        if (posix(rel_in).ends_with('/') && !result.ends_with('/')) result += '/';
    }
    if (result.size() < size) out = result;
    return 1;
}

bool CFileUtil::IsValidFileName(std::string_view path) {
    std::string name;
    SplitPath(path, nullptr, &name);
    // Only the name part is tested, so these characters may appear in a folder, and an empty name
    // passes.
    return name.find_first_of(":*?\"<>|") == std::string::npos;
}

int CFileUtil::CheckSpaceInPath(std::string_view path) {
    if (path.empty() || path.size() > kMaxPath) return -1;
    std::string folder, name;
    SplitPath(path, &folder, &name);
    // "/my docs/a b.c" has a blank in both parts and gives 1 | 2 = 3.
    return (folder.find(' ') != std::string::npos ? 1 : 0) |
           (name.find(' ') != std::string::npos ? 2 : 0);
}

std::string CFileUtil::GetQuotedText(std::string_view text) {
    const size_t a = text.find('"');
    if (a == std::string_view::npos) return {};
    const size_t b = text.find('"', a + 1);
    if (b == std::string_view::npos) return {};
    return std::string(text.substr(a + 1, b - a - 1));
}

std::string CFileUtil::GetPathFromAtoms(unsigned folder_atom, unsigned name_atom) {
    auto& atoms = q3v::platform::AtomTable::local();
    // Zero stands for no atom and is not looked up; a missing name counts as empty text.
    const auto folder = folder_atom ? atoms.name(q3v::platform::Atom(folder_atom)) : std::nullopt;
    const auto name = name_atom ? atoms.name(q3v::platform::Atom(name_atom)) : std::nullopt;
    return AppendPath(folder.value_or(""), name.value_or(""));
}

std::string CFileUtil::GetCurrentFolder() {
    return q3v::platform::current_folder();
}

bool CFileUtil::SetCurrentFolder(std::string_view folder) {
    // The new folder is resolved against the old current one, and nothing changes unless it
    // exists.
    const std::string full = NormalizePath(ResolvePath(folder));
    if (!IsFolder(full)) return false;
    q3v::platform::set_current_folder(full);
    return true;
}

std::string CFileUtil::ResolvePath(std::string_view path) {
    return q3v::platform::resolve_path(path);
}

bool CFileUtil::IsFileExist(std::string_view path) {
    struct stat st;
    // Anything that is not a folder counts as a file, devices included.
    return path.size() < kMaxPath && stat_of(ResolvePath(path), st) && !S_ISDIR(st.st_mode);
}

bool CFileUtil::IsFolder(std::string_view path) {
    struct stat st;
    return stat_of(ResolvePath(path), st) && S_ISDIR(st.st_mode);
}

bool CFileUtil::IsReadOnly(std::string_view path) {
    // The existence test comes first because access also fails for a missing file, which must not
    // count as read-only.
    return !path.empty() && IsFileExist(path) && ::access(ResolvePath(path).c_str(), W_OK) != 0;
}

bool CFileUtil::IsFileInUse(std::string_view path) {
    return !path.empty() && q3v::platform::file_locked_by_other(ResolvePath(path));
}

bool CFileUtil::CreateFolder(std::string_view path) {
    Q3V_TRACE(" CFileUtil::CreateFolder() entered\n");
    if (path.empty() || IsNetworkPath(path) || has_drive_letter(path)) return false;
    // Removing ".." first means that each prefix built below is a folder on the way to the target.
    const std::string full = NormalizePath(ResolvePath(path));
    if (!IsFolder("/")) return false;
    std::string cur;
    for (const std::string& c : components(full)) {
        cur += "/" + c;
        if (IsFolder(cur)) continue;
        // mkdir makes one level at a time, so "/a/b" needs two calls. If another process makes the
        // folder between the test and the call, EEXIST is accepted, but only when a folder is
        // there and not a file. Levels already made stay after a failure.
        if (::mkdir(cur.c_str(), 0777) != 0 && !(errno == EEXIST && IsFolder(cur))) return false;
    }
    return true;
}

int CFileUtil::GetDriveKind(std::string_view path) {
    if (path.size() < 2 && !(path.size() == 1 && is_sep(path[0]))) return 5;
    if (IsNetworkPath(path)) return 4;
    if (!IsFullPath(path)) return 5;
    const std::vector<std::string> parts = components(posix(path));
    if (parts.empty()) return 1; // the root itself
    return IsFolder("/" + parts[0]) ? 1 : 2;
}

bool CFileUtil::GetUniqueFileName(std::string_view path, int digits, std::string& out) {
    out.clear();
    if (path.empty() || digits < 1 || digits > 5) return false;
    std::string folder, name, extension;
    SplitPath(path, &folder, &name);
    GetExtension(name, extension);
    const std::string stem = folder + stem_of(name);
    int limit = 1;
    for (int i = 0; i < digits; ++i)
        limit *= 10;
    // Numbers start at 1 and are padded with zeros: "pic.png" with 3 digits tries "pic001.png" up
    // to "pic999.png". No file is created.
    for (int n = 1; n < limit; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%0*d", digits, n);
        const std::string candidate = stem + number + extension;
        // Padding gives every candidate the same length, so if one is too long the others are too.
        if (candidate.size() >= kMaxPath) return false;
        if (!IsFileExist(candidate)) {
            out = candidate;
            return true;
        }
    }
    return false;
}

void CFileUtil::GetDropFiles(const std::vector<std::string>& dropped,
                             std::vector<std::string>& out) {
    out = dropped;
}

void CFileUtil::SortFilesByExtension(const std::vector<std::string>& files,
                                     const std::vector<std::string>& extensions,
                                     std::vector<std::string>& out, std::vector<unsigned>& starts) {
    // The extra last group takes files that match no extension. Files keep their order within a
    // group, and the extensions must include the dot. With ".c" and ".h", the files a.h, b.C,
    // x.txt, c.c become b.C, c.c, a.h, x.txt, and the starts are 0, 2, 3.
    std::vector<std::vector<std::string>> groups(extensions.size() + 1);
    for (const std::string& f : files) {
        std::string ext;
        size_t g = extensions.size();
        if (GetExtension(f, ext))
            for (size_t i = 0; i < extensions.size(); ++i)
                if (equal_nocase(ext, extensions[i])) {
                    // The first match wins, so an extension listed twice leaves its second group
                    // empty.
                    g = i;
                    break;
                }
        groups[g].push_back(f);
    }
    out.clear();
    starts.assign(extensions.size() + 1, 0);
    for (size_t i = 0; i < groups.size(); ++i) {
        // An empty group has the same start as the group after it.
        if (i > 0) starts[i] = starts[i - 1] + unsigned(groups[i - 1].size());
        out.insert(out.end(), groups[i].begin(), groups[i].end());
    }
}

std::string CFileUtil::BrowseFolder(std::string_view start, std::string_view title) {
    return q3v::ui::ChooseFolder({std::string(start), std::string(title), {}});
}
