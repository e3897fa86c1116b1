// CFileUtil: the environment's service for path text and simple file-system questions.
//
// Paths are POSIX paths in UTF-8: '/' separates, a '\' (from a file made on Windows) reads
// as '/', a full path starts with '/', "//server/..." is a network path as text only, and a
// drive-letter path cannot be resolved. UTF-8 holds no '/' inside a character, so no
// separator rule needs to look at character boundaries. Names are compared as they are
// written (no case folding); extension tests ignore ASCII case. Every relative path is taken
// relative to the current folder set by SetCurrentFolder (the process's own current folder
// is never changed).
#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

class CFileUtil {
public:
    static constexpr size_t kMaxPath = PATH_MAX;

    // Path text.
    static std::string AppendPath(std::string_view folder, std::string_view name);
    // Folder part (ending in '/', empty without one) and name part (name + extension).
    static void SplitPath(std::string_view path, std::string* folder, std::string* name);
    // The extension with its dot (from the name part's last dot); false when there is none.
    static bool GetExtension(std::string_view path, std::string& extension);
    static std::string ChangeExtension(std::string_view path, std::string_view extension);
    static std::string RemoveExtension(std::string_view path);
    static std::string GetFileTitle(std::string_view path);
    static std::string AddBackslash(std::string_view path);
    static std::string RemoveBackslash(std::string_view path);
    static bool IsLastBackslash(std::string_view path);
    // True when the byte at pos starts a character of more than one byte (UTF-8).
    static bool IsLeadByteAt(std::string_view text, size_t pos);
    static bool IsFullPath(std::string_view path);
    static bool IsNetworkPath(std::string_view path);
    static std::string GetNetworkServer(std::string_view path);
    static std::string GetDriveName(std::string_view path);
    static std::string CompactPath(std::string_view path, size_t maximum);
    static bool IsSamePath(std::string_view a, std::string_view b);
    static bool IsSameFolder(std::string_view a, std::string_view b);
    // The path relative to the folder of `base` (a workspace or project file); see the .cpp.
    static std::string GetRelativePath(std::string_view base, std::string_view path,
                                       size_t size = kMaxPath);
    // 1 and the absolute form of `rel` relative to the folder of `base`, else 0 and "".
    static int GetAbsolutePath(std::string& out, std::string_view base, std::string_view rel,
                               size_t size = kMaxPath);
    static bool IsValidFileName(std::string_view path);
    // -1 for an empty or too long path; bit 0: a blank in the folder part, bit 1: in the name.
    static int CheckSpaceInPath(std::string_view path);
    static std::string GetQuotedText(std::string_view text);
    static std::string GetPathFromAtoms(unsigned folder_atom, unsigned name_atom);
    // Lexical normal form: '\' as '/', "." components and repeated '/' dropped, ".." resolved
    // against the component before it (kept at the start of a relative path).
    static std::string NormalizePath(std::string_view path);

    // File-system questions and actions (relative paths against the current folder).
    static bool IsFileExist(std::string_view path);
    static bool IsFolder(std::string_view path);
    // The file exists and the user may not write it.
    static bool IsReadOnly(std::string_view path);
    // Another process holds the file's advisory lock (an open document elsewhere).
    static bool IsFileInUse(std::string_view path);
    static bool SetCurrentFolder(std::string_view folder);
    static std::string GetCurrentFolder();
    // A relative path made full against the current folder; full paths unchanged.
    static std::string ResolvePath(std::string_view path);
    static bool CreateFolder(std::string_view path);
    // 1 usable (the path's top folder exists), 2 missing, 4 network, 5 other; never 3.
    static int GetDriveKind(std::string_view path);
    static bool GetUniqueFileName(std::string_view path, int digits, std::string& out);
    static void GetDropFiles(const std::vector<std::string>& dropped,
                             std::vector<std::string>& out);
    static void SortFilesByExtension(const std::vector<std::string>& files,
                                     const std::vector<std::string>& extensions,
                                     std::vector<std::string>& out, std::vector<unsigned>& starts);
    // The folder the user chose (folder chooser service), or empty.
    std::string BrowseFolder(std::string_view start, std::string_view title);
};
