// The preparation step every project file passes before it is loaded: a file without
// project information is rebuilt through the settings wizard, a file of an older version
// is converted, and a project (or the tools) found moved gets its stored paths rewritten.
// The pieces that work on plain files live here; the steps that prompt are CWorkSpace's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

// Step error codes of the rewriting steps.
enum MoveError {
    kMoveOk = 0,
    kMoveCannotRead = 1,
    kMoveCannotStore = 2,
    kMoveNoTemporary = 3,
    kMoveNoArgument = 4,
    kMoveNotReanchored = 5,
    kMoveCannotOpen = 6,
};

// Replaces every occurrence of `oldText` (compared without regard to case) that ends at a
// path component's end by `newText`, line by line, through "FILE.tmp". A file without a
// change is left untouched.
bool ReplaceInFile(const std::string& file, std::string_view oldText, std::string_view newText,
                   int& error);

// A stored path of a project that moved from `oldDir` to `newDir` (both with '/'): a path
// below the old folder keeps its place relative to the project file, any other keeps the
// file it named. The result is absolute; `error` becomes kMoveNotReanchored when the value
// cannot be made absolute (the value is then returned unchanged).
std::string TranslateMovedPath(std::string_view oldDir, std::string_view newDir,
                               std::string_view stored, int& error);

// Rewrites, in every line not handled by the key rewriting, the list pieces below `oldDir`
// to lie below `newDir`. `separator` splits a list only before an absolute path.
bool MoveRewriteOtherPaths(const std::string& file, std::string_view oldDir,
                           std::string_view newDir, char separator, int& error,
                           std::string& firstFailure);

// The tool base of a folder: the part before its last "bin" component; empty without one.
std::string ToolBase(std::string_view folder);

// The TOOLDIR value of the project's makefile (D + N with "mak" for its last three letters).
std::string MakefileToolDir(const std::string& prjPath);

// Appends a text unless it is empty or already listed (compared without regard to case).
bool AddUniqueString(std::vector<std::string>& list, std::string_view text);

} // namespace q3v::ide
