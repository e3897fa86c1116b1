// Path texts and files of the generated project: the blank-quoted form of a path, a shell
// word, the removal of a stale file and the report of a link in an output's way.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace q3v::panel::cc {

// The path with leading and trailing white space removed and every component ('/'
// separated) that holds a blank enclosed in double quotes.
std::string QuoteBlankPathParts(std::string_view path);

// The text as one POSIX shell word: in single quotes, a quote inside written as '\''.
std::string ShellWord(std::string_view text);

// Removes the path when it names a file or a symbolic link (the link, never its target);
// a folder, nothing, or a file the run reads (run_files.h) at the path is left alone. False
// only when a file was there and could not be removed.
bool DeleteIfExists(const std::string& path);

// A symbolic link refused at `path`: its line on the console and, indented in parentheses
// as every detail line of the error log, through `log`.
void ReportLinkInTheWay(const std::function<void(const std::string&)>& log, const std::string& path);

} // namespace q3v::panel::cc
