// Path names: separators, splitting, lexical expansion, the program's folder, device names.
//
// Paths are POSIX paths with '/' as separator. Names that came from Windows files may
// use '\', so the separator tests accept both. In double-byte mode (code page 932) the
// second byte of a CP932 character is never taken as a separator.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::platform {

inline constexpr char kSep = '/';

// '/' or '\'.
inline bool is_separator(char c) {
    return c == '/' || c == '\\';
}

// True when file names are scanned double-byte: the active code page is 932.
bool double_byte_names();

// Index of the last separator of the path, or npos when it has none.
size_t lastsep(std::string_view path, bool double_byte);
inline size_t lastsep(std::string_view path) {
    return lastsep(path, double_byte_names());
}

// True when the last character is a separator that is not the trail byte of a double-byte
// character. An empty path does not end with a separator.
bool ends_with_separator(std::string_view path, bool double_byte);
inline bool ends_with_separator(std::string_view path) {
    return ends_with_separator(path, double_byte_names());
}

// The parts of a path. `folder` keeps its trailing separator ("src/" of "src/a.c"); `name` is
// the rest; `ext` is the name's last '.' and what follows (".c"), empty when the name has no
// '.', and `stem` is the name without `ext`. A leading '.' of a name (".profile") is part of
// the stem. All views point into the path given.
struct PathParts {
    std::string_view folder;
    std::string_view name;
    std::string_view stem;
    std::string_view ext;
};
PathParts split_path(std::string_view path, bool double_byte);
inline PathParts split_path(std::string_view path) {
    return split_path(path, double_byte_names());
}

// folder + '/' + name; no separator is added when the folder is empty or already ends with one.
std::string join_path(std::string_view folder, std::string_view name);

// The absolute form of a path without touching the file system beyond reading the current
// folder: relative paths are made absolute against it, "." and ".." are collapsed, repeated
// separators are merged and '\' is taken as '/'. A trailing separator is kept (except on "/").
// nullopt for an empty path, an unreadable current folder or a result of PATH_MAX or more.
std::optional<std::string> full_path(std::string_view path);
// As above against a given absolute base folder (for tests and callers that know it).
std::optional<std::string> full_path(std::string_view path, std::string_view base);

// The program's own folder from /proc/self/exe, ending with '/'; "./" when it cannot be read.
const std::string& program_dir();

// Only the bare names CON and NUL, any case, without folder or extension, are devices.
enum class Device { none, console, null };
Device device_kind(std::string_view name);
inline bool is_device_name(std::string_view name) {
    return device_kind(name) != Device::none;
}

// The real file behind a device: "/dev/null" for NUL; for CON the standard output (output)
// or standard input (input). Writers that can use their own stdout stream should do so.
const char* device_path(Device device, bool for_output);

} // namespace q3v::platform
