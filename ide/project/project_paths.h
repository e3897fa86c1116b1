// The paths the workspace and project files store: relative to the file that holds them,
// written with '/', read with '/' or '\'; and the test whether two names are one file.
#pragma once

#include "ide/util/ascii_case.h"
#include <optional>
#include <string>
#include <string_view>

namespace q3v::ide {

// `path` (absolute) relative to the folder `baseDir` (absolute): one "../" per level to climb.
// A path below no common folder but "/" stays absolute.
std::string RelativePath(std::string_view path, std::string_view baseDir);

// A stored path made absolute against `baseDir`; '\' counts as '/'. nullopt when it cannot be.
std::optional<std::string> AbsolutePath(std::string_view stored, std::string_view baseDir);

// The folder of a path with its trailing '/'.
std::string FolderOf(std::string_view path);

// The same file: equal text, or text equal but for case and (device, inode) equal when both
// exist.
bool SameFileName(std::string_view a, std::string_view b);

// Extensions compare without case: ".PRJ" is ".prj".
bool HasExtension(std::string_view path, std::string_view ext);

// The path with its extension replaced (or added).
std::string WithExtension(std::string_view path, std::string_view ext);

} // namespace q3v::ide

namespace q3v::ide {
// A network path: a text beginning with "//" or two backslashes.
bool IsNetworkPath(std::string_view path);
// A text that holds CR or LF is cut there: one record a line.
std::string CutAtLineEnd(std::string_view text);
// The whole content of a file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& out);
} // namespace q3v::ide
