/*
 * Checks, classifies and builds file names for the command line. f_namchk judges the spelling
 * alone and f_getkind looks at the disk; f_fitchk, f_develop and name_key combine the two, and
 * f_lapchk compares the resulting keys. filemode and languagemode steer the spelling rules and the
 * stepping over two-byte characters, so set_mode belongs before the names are handled. The
 * functions that build a name write into the caller's buffer and return null on failure.
 */
#include "cmdline/file_names.h"

#include "cmdline/name_keys.h"
#include "platform/codepage.h"
#include "platform/open_file.h"
#include "platform/paths.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace q3v::cmdline {

// Non-zero selects long names; 0 selects the 8.3 rules and upper-cases the names that f_setin,
// f_setout and f_develop build.
int filemode = 1;
int languagemode = platform::active_code_page() == platform::kCodePageCp932 ? 1 : 0;

namespace {

bool is_lead(unsigned char c) {
    return languagemode && platform::is_cp932_lead(c);
}

bool is_alpha(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool is_digit(unsigned char c) {
    return c >= '0' && c <= '9';
}

void upper_ascii(std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The second byte of a cp932 character can have the code of a lower-case letter. Changing
        // it would make another character, so the pair is skipped whole.
        if (is_lead(c) && i + 1 < s.size()) {
            ++i;
            continue;
        }
        if (c >= 'a' && c <= 'z') s[i] = static_cast<char>(c - 'a' + 'A');
    }
}

bool is_dot_name(std::string_view comp) {
    return comp == "." || comp == "..";
}

// Legality of a DOS 8.3 name: components of at most 8 + 3 characters.
bool dos_name_ok(std::string_view name) {
    size_t i = 0;
    const size_t n = name.size();
    // A leading '/' is passed here, or the check for doubled separators below would refuse every
    // absolute path.
    if (n && name[0] == '/') i = 1;
    while (i < n) {
        size_t start = i;
        int base = 0, ext = 0;
        bool dot = false;
        while (i < n && name[i] != '/') {
            unsigned char c = static_cast<unsigned char>(name[i]);
            if (c == '.') {
                std::string_view rest = name.substr(start, i - start);
                if (i == start) {
                    // "." and ".." only
                    size_t e = name.find('/', i);
                    std::string_view comp =
                        name.substr(start, (e == std::string_view::npos ? n : e) - start);
                    // A component may start with a dot only if it is "." or ".."; ".rc" has no
                    // base name and fails.
                    if (!is_dot_name(comp)) return false;
                    i = start + comp.size();
                    break;
                }
                (void)rest;
                if (dot) return false;
                dot = true;
                ++i;
                continue;
            }
            int width = 1;
            if (is_lead(c)) {
                // A first byte at the end of the name has lost its partner. Complete pairs count
                // as two of the 8 or 3 places.
                if (i + 1 >= n) return false;
                width = 2;
            } else if (languagemode && c >= 0xA1 && c <= 0xDF) {
                // single-byte katakana
            } else if (!(is_alpha(c) || is_digit(c) || std::strchr("!#$%&'-@^_`{}~", c))) {
                return false;
            }
            (dot ? ext : base) += width;
            i += static_cast<size_t>(width);
            if (base > 8 || ext > 3) return false;
        }
        if (i < n) {
            // In "a//b" the second component is empty, so i has not moved. A single '/' at the end
            // passes, because the outer loop stops there.
            if (i == start) return false; // doubled separator
            ++i;                          // the separator
        }
    }
    return true;
}

bool long_name_ok(std::string_view name) {
    if (name.size() >= PATH_MAX) return false;
    size_t comp_start = 0;
    // Runs one step past the end so that the last component is measured against NAME_MAX like the
    // others.
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            if (i - comp_start > NAME_MAX) return false;
            comp_start = i + 1;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 0x80) continue; // multibyte characters of the code page
        if (is_alpha(c) || is_digit(c)) continue;
        // Refuses control characters, the double quote and * ? < > |, so "fi*le.c" is illegal.
        if (!std::strchr(" !#$%&'()+,-.:;=@[\\]^_`{}~", c)) return false;
    }
    return platform::full_path(name).has_value();
}

// The existing entry for a name (case-insensitive fallback), or "".
std::string existing(std::string_view name) {
    auto found = platform::find_nocase(name);
    return found ? *found : std::string();
}

} // namespace

size_t name_lastsep(std::string_view path) {
    size_t last = std::string_view::npos;
    for (size_t i = 0; i < path.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(path[i]);
        if (is_lead(c) && i + 1 < path.size()) {
            ++i;
            continue;
        }
        if (c == '/') last = i;
    }
    return last;
}

// Returns the language mode just set, not the previous one.
int set_mode(int file_mode, int double_byte) {
    filemode = file_mode;
    languagemode = double_byte;
    return languagemode;
}

int f_namchk(const char* name) {
    if (!name || !*name) return -1;
    std::string_view n(name);
    return (filemode ? long_name_ok(n) : dos_name_ok(n)) ? 0 : -1;
}

int f_getkind(const char* name) {
    if (!name || !*name) return KIND_BAD;
    std::string_view n(name);
    if (n.find("//") != std::string_view::npos) return KIND_BAD;
    size_t sep = name_lastsep(n);
    std::string_view last = sep == std::string_view::npos ? n : n.substr(sep + 1);
    bool dots = is_dot_name(last);
    if (!dots) {
        // Devices are recognised before the disk is searched, so a file with a device's name does
        // not hide the device.
        switch (platform::device_kind(n)) {
        case platform::Device::console:
            return KIND_CON;
        case platform::Device::null:
            return KIND_NUL;
        case platform::Device::none:
            break;
        }
    }
    std::string found = existing(n);
    if (!found.empty()) {
        struct stat st;
        if (::stat(found.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode) || dots || n.back() == '/') return KIND_DIR;
            return KIND_FILE;
        }
    }
    if (dots) return KIND_BAD;
    // A bare name that was not found would be created in the current folder, so no folder needs
    // checking.
    if (sep == std::string_view::npos) return KIND_NEW;
    // For "/x" the folder is "/" itself; cutting before the separator would leave an empty name.
    std::string dir(sep == 0 ? n.substr(0, 1) : n.substr(0, sep));
    // A name is new only if its folder exists: "nodir/x" is bad without nodir. A closing '/' after
    // an existing folder means the folder itself.
    if (platform::is_dir(dir) || platform::is_dir(existing(dir)))
        return n.back() == '/' ? KIND_DIR : KIND_NEW;
    return KIND_BAD;
}

// Returns 0 if the name suits the use, 1 for an illegal spelling, 2 for a file that is missing or
// not accessible, 3 for the wrong kind of file, and -1 for no name or a folder that does not
// exist.
int f_fitchk(const char* name, int use) {
    if (!name || !*name) return -1;
    if (f_namchk(name) != 0) return 1;
    int kind = f_getkind(name);
    if (kind == KIND_BAD) return -1;
    if (use == USE_INPUT) {
        if (kind == KIND_DIR || (kind & KIND_DEVICE)) return 3;
        if (kind == KIND_NEW) return 2;
        std::string found = existing(name);
        // Pipes and other special files would block or never end: not an input file.
        struct stat st;
        if (::stat(found.c_str(), &st) != 0) return 2;
        if (!S_ISREG(st.st_mode)) return 3;
        return ::access(found.c_str(), R_OK) == 0 ? 0 : 2;
    }
    if (kind == KIND_DIR) return 3;
    if (kind == KIND_NEW) return 0;
    if (kind == KIND_FILE) {
        std::string found = existing(name);
        return ::access(found.c_str(), W_OK) == 0 ? 0 : 2;
    }
    if (kind == KIND_NUL) return 0;
    // Only plain USE_OUTPUT accepts the console; other uses that write get 3.
    if (kind == KIND_CON) return use == USE_OUTPUT ? 0 : 3;
    return 3;
}

namespace {

char* put(const std::string& s, char* out, size_t len) {
    // The terminating NUL needs room too: "file.c" takes a buffer of 7. On failure the buffer is
    // left untouched.
    if (!out || s.size() >= len) return nullptr;
    std::memcpy(out, s.c_str(), s.size() + 1);
    return out;
}

} // namespace

char* f_setin(const char* name, char* out, const char* ext, size_t len) {
    if (!name || !*name) return nullptr;
    std::string s(name);
    size_t sep = name_lastsep(s);
    std::string_view file =
        sep == std::string::npos ? std::string_view(s) : std::string_view(s).substr(sep + 1);
    if (file.empty()) return nullptr;
    // Only the last component is searched for a dot: "sub.d/file" with "c" becomes "sub.d/file.c",
    // while "file.x" stays as it is.
    if (file.find('.') == std::string_view::npos && ext && *ext) {
        s += '.';
        s += ext;
    }
    if (!filemode) upper_ascii(s);
    return put(s, out, len);
}

// Derives an output name from an input's: "src/main.c" with "rel" and "out" gives "out/main.rel".
// The input's own folder is dropped, and without `dir` the result is a bare file name.
char* f_setout(const char* in, char* out, const char* ext, const char* dir, size_t len) {
    if (!in) return nullptr;
    std::string_view n(in);
    size_t sep = name_lastsep(n);
    std::string file(sep == std::string_view::npos ? n : n.substr(sep + 1));
    if (file.empty()) return nullptr;
    size_t dot = file.rfind('.');
    // Only the last extension goes, so "a.b.c" leaves "a.b". A dot in first place belongs to the
    // name and stays.
    if (dot != std::string::npos && dot != 0) file.resize(dot);
    if (ext && *ext) {
        file += '.';
        file += ext;
    }
    std::string s;
    if (dir && *dir) {
        s = dir;
        if (s.back() != '/') s += '/';
    }
    s += file;
    if (!filemode) upper_ascii(s);
    return put(s, out, len);
}

char* f_develop(const char* name, char* out, size_t len) {
    if (f_namchk(name) != 0) return nullptr;
    int kind = f_getkind(name);
    if (kind == KIND_BAD) return nullptr;
    if (kind == KIND_CON) return put("CON", out, len);
    if (kind == KIND_NUL) return put("NUL", out, len);
    std::string n(name);
    std::string result;
    if (kind == KIND_DIR) {
        std::string found = existing(n);
        char buf[PATH_MAX];
        if (found.empty() || !::realpath(found.c_str(), buf)) return nullptr;
        result = buf;
    } else {
        // Only the folder part is resolved from here on, so a symbolic link in last place keeps
        // its own name. An existing file takes the spelling found on disk, a new one the spelling
        // given.
        std::string found = kind == KIND_FILE ? existing(n) : n;
        size_t sep = name_lastsep(found);
        std::string dir = sep == std::string::npos ? std::string(".")
                          : sep == 0               ? std::string("/")
                                                   : found.substr(0, sep);
        std::string file = sep == std::string::npos ? found : found.substr(sep + 1);
        char buf[PATH_MAX];
        std::string real_dir = existing(dir);
        if (real_dir.empty() || !::realpath(real_dir.c_str(), buf)) return nullptr;
        result = buf;
        if (result.back() != '/') result += '/';
        result += file;
    }
    if (!filemode) upper_ascii(result);
    return put(result, out, len);
}

// Reduces a name to something comparable: an existing file or folder to its device and inode, a
// new file to those of its folder plus its last component. Thus "x.out" and "./x.out" get equal
// keys before either exists.
NameKey name_key(const char* name) {
    NameKey key;
    int kind = f_getkind(name);
    key.kind = kind;
    if (kind == KIND_BAD || f_namchk(name) != 0) {
        key.kind = KIND_BAD;
        return key;
    }
    if (kind & KIND_DEVICE) return key;
    std::string found = kind == KIND_NEW ? std::string() : existing(name);
    if (!found.empty()) {
        if (auto id = platform::file_id(found)) {
            key.dev = id->dev;
            key.ino = id->ino;
            key.kind = KIND_FILE; // files and folders compare by identity alone
            return key;
        }
    }
    std::string_view n(name);
    size_t sep = name_lastsep(n);
    std::string dir = sep == std::string_view::npos ? std::string(".")
                      : sep == 0                    ? std::string("/")
                                                    : std::string(n.substr(0, sep));
    auto id = platform::file_id(existing(dir));
    if (!id) {
        key.kind = KIND_BAD;
        return key;
    }
    key.dev = id->dev;
    key.ino = id->ino;
    key.name = sep == std::string_view::npos ? std::string(n) : std::string(n.substr(sep + 1));
    // In 8.3 mode names differing only in the case of their letters mean one file, so the key must
    // not tell them apart.
    if (!filemode) upper_ascii(key.name);
    return key;
}

bool same_name(const NameKey& a, const NameKey& b) {
    // A bad name has nothing to compare, so it matches no other, not even another bad one.
    if (a.kind == KIND_BAD || b.kind == KIND_BAD) return false;
    return a.kind == b.kind && a.dev == b.dev && a.ino == b.ino && a.name == b.name;
}

// Returns the position, counted from 1, of the first name from `start` on that equals a later one,
// or 0. For "a", "b", "./a" that is 1 from start 0, but 0 from start 1. The list ends with a null
// pointer; an empty name or more than 255 names gives -1.
int f_lapchk(const char* const* names, int start) {
    if (!names || start < 0) return -1;
    std::vector<NameKey> keys;
    for (size_t i = 0; names[i]; ++i) {
        if (i >= 255 || !*names[i]) return -1;
        keys.push_back(name_key(names[i]));
    }
    for (size_t i = static_cast<size_t>(start); i < keys.size(); ++i)
        for (size_t j = i + 1; j < keys.size(); ++j)
            if (same_name(keys[i], keys[j])) return static_cast<int>(i) + 1;
    return 0;
}

char* getpath(const char* path, char* out, size_t len) {
    if (!path) return nullptr;
    std::string_view p(path);
    size_t sep = name_lastsep(p);
    // The separator stays in the folder part, so "/x" gives "/" and not an empty text.
    std::string dir =
        sep == std::string_view::npos ? std::string(".") : std::string(p.substr(0, sep + 1));
    char buf[PATH_MAX];
    if (!::realpath(dir.c_str(), buf)) return nullptr;
    std::string s(buf);
    if (s.back() != '/') s += '/';
    // Kept as found: an upper-cased folder would not exist on a case-sensitive system.
    return put(s, out, len);
}

char* cl_upper(char* text) {
    if (!text) return text;
    const char* env = std::getenv("CCQ3V_DOSFN");
    // Only the exact values "ON" and "on" switch this on. The variable is read at each call, so a
    // change takes effect at once.
    if (!env || (std::strcmp(env, "ON") != 0 && std::strcmp(env, "on") != 0)) return text;
    for (char* p = text; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        // Testing p[1] keeps a lone first byte at the end from carrying the loop past the
        // terminator.
        if (is_lead(c) && p[1]) {
            ++p;
            continue;
        }
        if (c >= 'a' && c <= 'z') *p = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

} // namespace q3v::cmdline
