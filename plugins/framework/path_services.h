// File and folder names of the option plug-ins. Paths are POSIX paths; '\' in a name that came
// from a Windows project reads as '/'. Relative names are taken against a folder the caller
// gives (the project folder), never against the process's current folder.
#pragma once

#include "plugins/framework/string_list.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3v::plugin {

bool IsAbsolutePath(std::string_view path);
// The name made absolute against the base folder and normalised ("." and ".." resolved,
// repeated separators merged); empty when it cannot be made absolute.
std::string MakeAbsolutePath(std::string_view base, std::string_view name);
inline std::string MakeFullPath(std::string_view base, std::string_view name) {
    return MakeAbsolutePath(base, name);
}
// The path relative to the folder; nullopt when both are not absolute. A path in the folder
// gives its bare name.
std::optional<std::string> MakeRelativePath(std::string_view from_folder, std::string_view to);
// The folder part with its final separator ("" without one).
std::string GetDriveDir(std::string_view path);
std::string GetFileBaseName(std::string_view path);
// The extension with its dot, "" without one.
std::string GetFileExt(std::string_view path);
// The text with the ASCII capitals made small (every other byte kept), for names compared
// without case.
std::string LowerAscii(std::string text);
// The name after the last '/' without its extension, as outputs are named after a source:
// trailing dots are cut first, and a name starting with its only dot keeps it.
std::string OutputBaseName(std::string_view path);
// 0 missing, 1 file (also for an empty name), 2 folder.
int GetPathKind(std::string_view path);
// The whole text of a file; nothing for an empty name, a folder or a file that cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
bool IsAsmSource(std::string_view path);
// True when nothing follows the last separator.
bool EndsWithBackslash(std::string_view path);
// Appends a separator unless the path already ends with one (an empty path stays empty).
std::string AppendBackslash(std::string_view path);
// True when both name the same folder: equal once made absolute against `base`, normalised
// and given a final separator, or the same (device, inode). Case counts.
bool SameFolder(std::string_view a, std::string_view b, std::string_view base);
// Appends the folder unchanged unless the list already names the same folder (SameFolder);
// 1 appended, 0 already there.
int AddUniqueFolder(StringList& list, std::string_view folder, std::string_view base);
// True when both name the same file: the same (device, inode) when both exist, else equal
// text once made absolute and normalised.
bool SameFile(std::string_view a, std::string_view b, std::string_view base);

// Appends the chip name of a device file's path to the text: the name after the last
// separator, without a leading 'D' or 'd', cut at its first '.'; a path without a separator
// is appended as it stands.
void AppendChipName(std::string_view device_path, std::string& text);

// Appends the folder unless the list holds the same folder; 1 added, 0 present.
int AddFolderUnique(StringList& list, std::string_view folder, std::string_view base);
// Removes every entry naming the same folder; true when any was removed.
bool RemoveFolder(StringList& list, std::string_view folder, std::string_view base);
// Every text replaced by its absolute form against the base.
void MakeListAbsolute(StringList& list, std::string_view base);
// The first folder, from position `skip` on, that holds the name (the folder as listed, made
// absolute against `base` only for the test); empty when none.
std::string FindFileInFolders(const StringList& folders, std::string_view name, int skip,
                              std::string_view base);

} // namespace q3v::plugin
