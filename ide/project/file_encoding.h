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
    damaged,   // not text at all (binary bytes), or CP932 cut short inside a line: left as
               // it was, never rewritten
};

struct Utf8Result {
    Utf8Check check = Utf8Check::utf8;
    std::string backup;    // the original's new name (rewritten)
    std::string converted; // the UTF-8 text (converted)
};

// True when the bytes hold control bytes no text file of the environment holds (a NUL, or
// any below 0x20 but tab, line feed, form feed, carriage return and 0x1A).
bool LooksBinary(const std::string& bytes);
// True when the text stops inside a line: its last line has no line end and is not a whole
// section header. The environment ends every line it writes, so a file that stops in the
// middle of a key was cut short.
bool EndsCutShort(const std::string& bytes);
// True when `path` is a regular file whose bytes look binary or were cut short: inside a line,
// or anywhere when the file marks its end and the closing section is missing.
bool FileLooksDamaged(const std::string& path);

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
