// Files made on Windows hold CP932; the environment's own files are UTF-8. A workspace,
// project, window-state or dependency file that is not valid UTF-8 is converted once when it
// is opened: the original is kept beside it and the file rewritten in UTF-8.
#pragma once

#include <string>

namespace q3v::ide {

enum class Utf8Check {
    utf8,      // the file already is UTF-8 (or plain ASCII), or it does not exist
    rewritten, // converted; the original kept at `backup`
    converted, // converted into `converted` only: the file is read-only, or not one of
               // the environment's own kinds, and stays as it is
    failed,    // unreadable, or the rewrite failed (the file is left as it was)
};

struct Utf8Result {
    Utf8Check check = Utf8Check::utf8;
    std::string backup;    // the original's new name (rewritten)
    std::string converted; // the UTF-8 text (converted)
};

// True when the bytes are valid UTF-8 (ASCII included).
bool IsUtf8Text(const std::string& bytes);
// CP932 bytes as UTF-8 (bytes that have no character keep fixed private-use counterparts).
std::string Cp932ToUtf8(const std::string& bytes);

// The first name of "P.ext", "P.ext.1", "P.ext.2", ... that is free.
std::string FirstFreeName(const std::string& path, const std::string& ext);

// Makes `path` UTF-8 as described above. The original goes to the first free "P.bak": an
// earlier backup is never overwritten.
Utf8Result EnsureUtf8File(const std::string& path);

} // namespace q3v::ide
