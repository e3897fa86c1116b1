// Helpers of the file-name services shared with the analyser.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace q3v::cmdline {

// What a name denotes, for overlap checks: a device kind, an existing file's identity, or
// a new file's folder identity and last component.
struct NameKey {
    int kind = -1;
    dev_t dev = 0;
    ino_t ino = 0;
    std::string name;
};
NameKey name_key(const char* name);
bool same_name(const NameKey& a, const NameKey& b);

// Index of the last '/' (double-byte aware in double-byte mode), npos when none.
size_t name_lastsep(std::string_view path);

} // namespace q3v::cmdline
