// Path texts and files of the generated project: the blank-quoted form of a path, a shell
// word, and the removal of a stale file.
#pragma once

#include <string>
#include <string_view>

namespace q3v::panel::cc {

// The path with leading and trailing white space removed and every component ('/'
// separated) that holds a blank enclosed in double quotes.
std::string QuoteBlankPathParts(std::string_view path);

// The text as one POSIX shell word: in single quotes, a quote inside written as '\''.
std::string ShellWord(std::string_view text);

// Removes the path when it names a file or a symbolic link (the link, never its target);
// a folder or nothing at the path is left alone. False only when a file was there and
// could not be removed.
bool DeleteIfExists(const std::string& path);

} // namespace q3v::panel::cc
