// The search across files: the folder walk, the kinds of searched files and their readers,
// the result lines and the result document as a list of layered lines, and one run of the
// search over a folder tree on the engine's matching layer.
//
// Paths use "/" and every folder handed out ends with it. Names are compared and sorted
// without ASCII case (then by their bytes), so a walk is the same on every file system.
#pragma once

#include "ide/util/ascii_case.h"
#include "ide/tools/search_engine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

inline constexpr size_t kGlobalPatternsParsed = 255;
inline constexpr size_t kGlobalPatternsUsed = 80;
inline constexpr int kGlobalFolderDepth = 260;
inline constexpr size_t kGlobalPathBytes = 260;
inline constexpr int kGlobalMaxFiles = 0x200000;
inline constexpr int kGlobalMaxLine = 0x1FFFFF;
inline constexpr int kGlobalIniMembers = 128;
inline constexpr size_t kNativeHeaderBytes = 256;
inline constexpr size_t kNativeSourceEntryBytes = 280;
inline constexpr size_t kNativeSourceNameOffset = 20;
inline constexpr size_t kNativeBlockBytes = 65534;

// ---- names and patterns ----
// ASCII case is ignored; "*" any run, "?" one byte; "*.*" matches every name (with or
// without a dot).
bool MatchFilePattern(std::string_view pattern, std::string_view name);
// Split at ";" (empty pieces kept), at most 255 pieces.
std::vector<std::string> SplitFilePatterns(std::string_view text);
// Without ASCII case first, then by bytes.
bool FileNameLess(std::string_view a, std::string_view b);
// A hidden name begins with ".".
inline bool IsHiddenName(std::string_view name) { return !name.empty() && name[0] == '.'; }
// The part of the path's last component from its last "." outside a double-byte
// character; empty when there is none.
std::string_view FileExtension(std::string_view path);

// ---- the folder walk ----
class GlobalFolderWalk {
public:
    // Returning true stops the walk (between folder entries and patterns).
    std::function<bool()> interrupted;

    // Collects the folders (the top one first, then each sub-folder before its own
    // sub-folders, sorted) and parses the patterns. False when the folder tree is deeper
    // than the limit or the walk was interrupted.
    bool Restart(std::string folder, bool subFolders, std::string_view patterns);
    // The next file: its folder (with "/") and its path. False when none is left.
    bool Next(std::string* folder, std::string* path);

    const std::vector<std::string>& Folders() const { return m_folders; }
    const std::vector<std::string>& Patterns() const { return m_patterns; }

private:
    bool CollectFolders(const std::string& folder, int depth);
    void CollectFolderFiles(size_t index);
    bool Stopped() { return interrupted && interrupted(); }

    bool m_subFolders = false;
    std::vector<std::string> m_folders;
    // The files of each folder from the listing that found its sub-folders.
    std::vector<std::vector<std::string>> m_listedFiles;
    std::vector<std::string> m_patterns;
    std::vector<std::string> m_files;
    size_t m_folderIndex = 0;
    size_t m_fileIndex = 0;
    bool m_folderDue = true;
};

// ---- kinds of searched files ----
enum SearchFileKind : int {
    kSearchKindUnknownNative = -1,  // a native extension with neither form
    kSearchKindEmptyNative = 0,     // an INI-style document without members
    kSearchKindPlain = 1,
    kSearchKindIniNative = 2,
    kSearchKindBinaryNative = 3,
};

struct SearchFileClass {
    int kind = kSearchKindPlain;
    // Plain: the path itself. INI-style: the member file names (".qlm" or the backup
    // extension appended; an entry may be empty). Binary: the generated source names.
    std::vector<std::string> members;
    int sourceSwitchMode = 0;
};

// `backupExtension` is the editor's backup extension of native documents (with its dot).
SearchFileClass ClassifySearchFile(const std::string& folder, const std::string& path,
                                   std::string_view backupExtension = ".bkl");

// One line record of a binary native document.
struct NativeRecord {
    uint32_t flags = 0;
    int level = 0;
    std::string text;
};
// Reads the body's records in order; every read stays inside the file. A record whose end
// byte is missing is cut at 5,119 bytes or at the body's end. `each` returns false to stop.
// False when the file cannot be opened.
bool ReadNativeRecords(const std::string& path,
                       const std::function<bool(const NativeRecord&)>& each);

// ---- result lines ----
// Cut to 5,119 bytes, one byte less when the cut would split a double-byte character.
std::string CutResultLine(std::string line);

struct ResultLine {
    int level = 1;
    std::string text;
    bool operator==(const ResultLine&) const = default;
};

// The result document as its lines in document order: level-1 title lines with their
// level-2 hits, or level-1 hits alone. The first line of a new document is its empty line,
// which the first text takes.
class GlobalResultDocument {
public:
    void Append(std::string_view text, int level);
    const std::vector<ResultLine>& Lines() const { return m_lines; }
    // "level<TAB>text" per line, for dumps.
    std::string Dump() const;

private:
    std::vector<ResultLine> m_lines{ResultLine{1, {}}};
    bool m_firstLine = true;
};

// Puts the lines into a document as its line tree, in place of what it held: a level-1
// line followed by level-2 lines becomes an open title with them as its layer. The caret
// goes to the line before the last (the empty line above the summary). False when lines
// ran out.
bool FillResultDocument(CQuilloDocCore& doc, const std::vector<ResultLine>& lines);

// ---- macro records ----
struct GlobalSearchOptions;
inline constexpr uint16_t kKwGrepFile = 101;
inline constexpr uint16_t kKwGrepEdit = 116;
inline constexpr uint16_t kKwFindInProject = 129;
enum class GlobalSearchKind { files, document, project };
// The run as a macro operation, when keys are being recorded: "grepfile" with the search
// string, the file patterns and the folder (the engine's CP932 texts), "grepedit" with the
// search string, "findinproject" alone; then the option keywords that apply, in their order.
void RecordGlobalSearch(const CSearchEngine& engine, const GlobalSearchOptions& options,
                        GlobalSearchKind kind);
// While a "grepfile" or "grepedit" plays: its strings into the engine (search string,
// patterns, folder) and its options into the engine and `options` (no display keyword is
// `DispFileName` 0, no encoding keyword the automatic one). False when neither plays.
bool TakePlayedGlobalSearch(CSearchEngine& engine, GlobalSearchOptions& options, bool* inEdit);

// ---- one search across files ----
struct GlobalSearchOptions {
    std::string folder;
    std::string patterns;
    bool subFolders = false;
    bool dispSrc = false;
    int dispFileName = 1;   // 0 every file titled, 1 files with hits, 2 no titles
    int encoding = 0;       // 0 automatic, 1 Shift-JIS, 2 EUC, 3 JIS, 4 UTF-16, 5 UTF-8
    std::string backupExtension = ".bkl";
};

class GlobalSearchRun {
public:
    // The engine's search buffer and working options must be set; the run prepares the
    // pattern itself.
    explicit GlobalSearchRun(CSearchEngine& engine) : m_engine(engine) {}

    // Returning true stops the run (tested between files and every five lines).
    std::function<bool()> interrupted;
    // The file about to be searched (its path in the documents' character set).
    std::function<void(const std::string& path)> progress;

    // 1 the pattern could not be prepared, 2 nothing found, 3 something found. The result
    // lines and the summary are in Result().
    int SearchFiles(const GlobalSearchOptions& options);
    // The same over a list of files (the project's sources, then its include files), in
    // their order; the folder and patterns of the options are not used.
    int SearchFileList(const std::vector<std::string>& paths, const GlobalSearchOptions& options);
    // The open document instead of files: every line in document order, closed layers
    // included. `name` is the document's name (CP932); the hits of a plain text document
    // carry "(n*)". A level-1 title with a source atom names the lines below it.
    int SearchDocument(CQuilloDocCore& doc, const std::string& name, bool plainText,
                       const GlobalSearchOptions& options);
    // The replace's search of one file of its walk: stops at the first hit and at a zero
    // byte, writes no lines. 1 a hit, 0 none, 2 a binary file, -1 the pattern failed.
    int SearchForReplace(const GlobalSearchOptions& options, const std::string& folder,
                         const std::string& path);
    const GlobalResultDocument& Result() const { return m_result; }
    int FileCount() const { return m_fileCount; }
    // Files passed over because their names have no Shift-JIS form.
    int UnnamedFiles() const { return m_unnamedFiles; }
    bool FoundAny() const { return m_foundAny; }
    // Plain files whose text is the file's bytes (Shift-JIS without zero or end-of-file
    // bytes) are searched over the whole file at once, skipping what cannot hold a match;
    // off, every file goes through the line reader (a test's reference).
    void SetBlockSearch(bool on) { m_blockSearch = on; }

private:
    int Walk(const GlobalSearchOptions& options,
             const std::function<bool(std::string*, std::string*)>& next);
    void Begin(const GlobalSearchOptions& options);
    void WriteSummary();
    bool Prepare();
    void Finish();
    void SearchOneFile(const std::string& folder, const std::string& path);
    bool FileDone() const { return m_replaceMode && (m_fileHit || m_binaryMet); }
    void WriteFileLine(const std::string& path, bool found);
    void WriteHitLine(std::string_view text, const std::string& name);
    bool MatchText(std::string_view text);
    void SearchFileLines(const std::string& path, int kind);
    void SearchDocumentTitle(const std::string& docPath, int member);
    void SearchNativeFile(const std::string& path, const SearchFileClass& cls);
    bool Stopped();

    CSearchEngine& m_engine;
    GlobalSearchOptions m_options;
    GlobalResultDocument m_result;
    int m_fileCount = 0;
    int m_unnamedFiles = 0;
    int m_savedTextFromFile = 0;
    bool m_replaceMode = false;
    bool m_fileHit = false;
    bool m_binaryMet = false;
    bool m_foundAny = false;
    bool m_interrupt = false;
    bool m_titleSearch = false;
    bool m_inEdit = false;
    // The pattern is matched byte for byte (no case or width folding, no expression).
    bool m_literal = false;
    bool m_upperLiteral = false;
    bool m_asciiLiteral = false;
    std::string m_upperPattern, m_upperLine;
    // A whole file, for the check that it cannot hold the pattern.
    bool CannotHold(int fd);
    std::string m_fileBytes;
    static constexpr int64_t kWholeFileCheckBytes = 8 << 20;
    // The whole-file search; false when the file must go through the line reader.
    bool SearchFileBlock(int fd, int kind);
    static constexpr int64_t kBlockSearchBytes = 64 << 20;
    bool m_blockSearch = true;
    // Bytes every hit holds (ASCII upper-cased when case is folded); empty for none.
    std::string m_needle;
    bool m_needleFolded = false;
    bool m_scanLines = false;
    std::string m_foldedBytes;
    std::string m_pieceText;
    bool m_plainDocument = false;
    int m_kind = kSearchKindPlain;
    long m_lineCounter = 0;
    std::string m_currentPath;
    std::string m_lastTitled;
    std::string m_sourceName;
    std::vector<char> m_lineBuffer;
};

} // namespace q3v::ide
