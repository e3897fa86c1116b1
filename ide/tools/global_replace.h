// The checks of the replace across files: the file patterns it accepts, the extensions and
// folders it never changes, the files it passes over, its status lines and backup names.
#pragma once

#include "ide/tools/global_search.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

// Status lines of the replace-history document.
inline constexpr int kStatusBadFolder = 5030;
inline constexpr int kStatusBadExtension = 5031;
inline constexpr int kStatusSystemFile = 5032;
inline constexpr int kStatusHiddenFile = 5033;
inline constexpr int kStatusReadOnlyFile = 5034;
inline constexpr int kStatusBinaryFile = 5035;
inline constexpr int kStatusNotFound = 5036;
inline constexpr int kStatusReplaced = 5037;
inline constexpr int kStatusClosed = 5038;
inline constexpr int kStatusOpenSkipped = 5039;
inline constexpr int kStatusOpenNotFound = 5040;
inline constexpr int kStatusOpenReplaced = 5041;
inline constexpr int kStatusOpenSearched = 5042;
inline constexpr int kStatusAborted = 5043;
inline constexpr int kStatusOpenAborted = 5044;
inline constexpr int kStatusAbortedFound = 5045;
inline constexpr int kStatusOpenAbortedFound = 5046;
// Lines of our own (not in the string table): a file the editor would not write back
// unchanged, so the replace leaves it alone.
inline constexpr int kStatusWouldChangeOnSave = -1;
// A save of a replaced file that failed: the document stays open and modified.
inline constexpr int kStatusSaveFailed = -2;

// Pattern errors, shown as E1200, E1201 and E1202.
inline constexpr int kMsgPatternQlwWithOthers = 2116;
inline constexpr int kMsgPatternBadExtension = 2117;
inline constexpr int kMsgPatternWildcardNoExtension = 2118;

// -1 an extension the replace never changes, 1 a layered document (".qlw"), 0 any other.
// The first three characters after the last dot count, without ASCII case.
int ClassifyReplaceExtension(std::string_view path);

// 0 the patterns are accepted; 1 ".qlw" together with other patterns; 2 a skipped or
// wildcard extension; 3 a wildcard name without an extension. A later error replaces an
// earlier one.
int CheckReplacePatterns(std::string_view patterns);
// The message of a pattern error (0 for none).
int PatternErrorMessage(int error);

// The folders no replace writes into: the system's own trees and the installation.
std::vector<std::string> DefaultProtectedFolders(const std::string& installFolder);
// True when `path` lies in one of the folders, compared by whole path components.
bool InProtectedFolder(std::string_view path, const std::vector<std::string>& folders);

// The status of a file before it is opened for replacing: 0 it may be changed, else
// 5030, 5031, 5033 (a name beginning with ".") or 5034 (no write permission). Files that
// cannot be examined count as read-only.
int CheckReplaceFile(const std::string& path, const std::vector<std::string>& protectedFolders);

// The line of a status id in the documents' character set, and its level.
struct StatusLine {
    std::string text;
    int level = 1;
};
StatusLine ReplaceStatusLine(int id, const std::string& path, long replaced = 0, long found = 0);

// Whether the editor, reading the file in the encoding of the choice (0 automatic, else as
// GlobalSearchOptions::encoding) and saving it before any change, would write the same
// bytes: no zero byte, no character without a Shift-JIS form, no line longer than a line
// holds, one kind of line end, the last line's end kept. The replace changes only such
// files.
bool WritesBackUnchanged(const std::string& path, int encodingChoice);

// ---- the walk of the replace ----
struct GlobalReplaceOptions : GlobalSearchOptions {
    std::string replaceString;
    std::vector<std::string> protectedFolders;
};

// Walks the files like the search across files, passes over the files that must not be
// changed (with their status lines in the history document) and stops at each file that
// contains the search string. The engine's search buffer and options are used.
class GlobalReplaceWalk {
public:
    explicit GlobalReplaceWalk(CSearchEngine& engine) : m_engine(engine) {}

    // Returning true stops the walk.
    std::function<bool()> interrupted;
    // Whether the editor has the file open (the name compared without case); such a file
    // is handed over at once, for the question whether to replace in it.
    std::function<bool(const std::string& path)> isOpen;

    enum Result : int { kStopped = 1, kNoMoreFiles = 2, kFileReady = 3 };
    // A new walk and a new history document with its header. kStopped with PatternError()
    // set when the patterns are refused (nothing is walked then).
    int Start(const GlobalReplaceOptions& options);
    int NextFile();

    int PatternError() const { return m_patternError; }
    // Files the walk has looked at so far (passed over or searched).
    int FileCount() const { return m_fileCount; }
    bool Walking() const { return m_walking; }
    const std::string& CurrentPath() const { return m_currentPath; }
    bool CurrentIsOpen() const { return m_currentOpen; }
    GlobalResultDocument& History() { return m_history; }
    void WriteStatus(int id, const std::string& path, long replaced = 0, long found = 0);
    // A replaced line of the current file: "path(n): text", or for a layered document or a
    // file that was already open "path(n)(NAME): text" with the upper-cased name of the file
    // that holds the line (a path on disk). Level 2, level 1 when hits stand at the top.
    void WriteReplacedLine(std::string_view text, long lineNumber, bool layeredOrOpen,
                           const std::string& holder);

private:
    CSearchEngine& m_engine;
    GlobalReplaceOptions m_options;
    GlobalFolderWalk m_walk;
    GlobalResultDocument m_history;
    int m_patternError = 0;
    int m_fileCount = 0;
    bool m_walking = false;
    std::string m_currentPath;
    bool m_currentOpen = false;
};

} // namespace q3v::ide
