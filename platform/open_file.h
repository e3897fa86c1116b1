// Opening input files with the case-insensitive fallback, and file identity.
//
// The tools upper-case some names they build (include names, ".REL", ".LIB"). On a
// case-sensitive file system the name as written is tried first, then a case-insensitive
// match of its last component in the same folder.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::platform {

// The name of an existing entry for `path`: the path itself when it exists, else the folder
// joined with the first (in byte order) entry whose name equals the last component without
// ASCII case. nullopt when neither exists.
std::optional<std::string> find_nocase(std::string_view path);

// Opens an existing file for binary reading with the fallback above. On success `*opened`
// (when given) receives the name actually opened. nullptr on failure, errno set.
FILE* open_read(std::string_view path, std::string* opened = nullptr);

// As open_read, as a file descriptor (O_RDONLY | O_CLOEXEC); -1 on failure.
int open_read_fd(std::string_view path, std::string* opened = nullptr);

// Reads a whole file (with the fallback). nullopt when it does not open or a read fails.
std::optional<std::vector<uint8_t>> read_file(std::string_view path);
// The same into a text buffer (replaced); false when it does not open or a read fails.
bool read_file_into(std::string_view path, std::string& out);

bool exists(std::string_view path);  // anything at that name (symlinks followed)
bool is_dir(std::string_view path);  // an existing folder
bool is_file(std::string_view path); // an existing regular file

// Device and inode of a file (symlinks followed).
struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId&) const = default;
};
std::optional<FileId> file_id(std::string_view path);
std::optional<FileId> file_id(int fd);

// True when both names exist and are the same file (hard links and symlinks included).
bool same_file(std::string_view a, std::string_view b);

} // namespace q3v::platform
