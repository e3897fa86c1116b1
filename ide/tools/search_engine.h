// The editor's one find-and-replace engine: options, strings and histories, the text
// matching layer (patterns, line loading, folding, whole words), the regular-expression
// machine, the walk over a document, word find and the replace operations.
//
// Search and replace strings are CP932 like document text; dialogs and the settings store
// convert at their edges.
#pragma once

#include "ide/tools/regex_machine.h"
#include "ide/tools/search_host.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

class CQuilloDocCore;
class GroupingHost;
struct LINENODE;

// The keyword grouping's settings for the run (keyword_grouping.h); not stored.
struct GroupingSettings {
    int andMode = 0;
    int paragraph = 0;
    int afterAction = 0; // 0 colour, 1 delete, 2 nothing
    int restoreFirst = 1;
    int colorOnly = 0;
    int matchCase = 1;
    int distinguishWidth = 1;
    bool askBeforeDelete = true;
};

inline constexpr int kSearchBufferBytes = 200;
inline constexpr int kLineTextBytes = 5119;

// Results of MatchInLine.
inline constexpr int kMatchFound = 6;
inline constexpr int kMatchNone = 5;
inline constexpr int kMatchNothingToSearch = -20;

// Results of FindInDocument and DoFind.
inline constexpr int kFindFound = 1;
inline constexpr int kFindFoundHidden = 2;
inline constexpr int kFindStopped = 3;
inline constexpr int kFindCancelled = 4;
inline constexpr int kFindNotFound = 5;
inline constexpr int kFindBadPattern = 7;

inline constexpr size_t kHistoryLimit = 10;

struct FindRequest {
    CQuilloDocCore* doc = nullptr;
    LINENODE* startLine = nullptr;
    LINENODE* endLine = nullptr;  // the walk stops after it; null for none
    int startColumn = 0;
    int wholeWord = 0;
    int matchCase = 1;
    int distinguishWidth = 1;
    int special = 0;
    int direction = 1;
};

class CSearchEngine {
public:
    // With a host the settings are read here and written back at destruction.
    explicit CSearchEngine(SearchHost* host = nullptr);
    virtual ~CSearchEngine();
    CSearchEngine(const CSearchEngine&) = delete;
    CSearchEngine& operator=(const CSearchEngine&) = delete;

    // ---- persistent options ----
    int m_Special = 0;
    int m_Double = 1;
    int m_MatchCase = 1;
    int m_WholeWord = 0;
    int m_Direction = 1;  // 1 down, 0 up
    int m_FindInSrc = 0;
    int m_FindMini = 1;
    int m_ReplaceMini = 1;
    int m_InEdit = 1;
    int m_SubFolder = 0;
    int m_DispSrc = 0;
    int m_DispFileName = 1;
    int m_PromptSrc = 1;
    int m_fromEnd = 0;
    int m_replaceAllFromTop = 0;

    // ---- working copies, taken at the start of each search ----
    int m_wSpecial = 0;
    int m_wDouble = 1;
    int m_wMatchCase = 1;
    int m_wWholeWord = 0;
    int m_wFindInSrc = 0;
    int m_wDirection = 1;
    void TakeOptions();

    // Flags of other callers obeyed by the matching layer.
    int m_textFromFile = 0;
    int m_noFoldCheck = 0;

    // ---- run state ----
    int m_running = 0;
    int m_wrapped = 0;
    int m_askBeforeWrap = 1;
    int m_playedWrapAllowed = 0;
    int m_wordFind = 0;
    int m_lastFindSucceeded = 0;
    int m_quiet = 0;
    int m_replaceInProgress = 0;
    int m_replaceFind = 0;
    int m_dialogBusy = 0;

    // ---- finds ----
    int DoFind();
    int FindInDocument(LINENODE** line, int* column, std::string_view pattern,
                       const FindRequest& request);
    void GetStartPosition(CQuilloDocCore& doc, LINENODE** line, int* column);
    void GetWrapMode(int* wrapAllowed, int* askFirst);
    void SelectMatch(CQuilloDocCore& doc, LINENODE* line, int column);
    int FindWordAtCaret(int direction);

    // ---- strings and histories ----
    int PrepareSearchString(bool addReplace);
    void AddSearchHistory(bool toDocument, bool append);
    void AddReplaceHistory(bool append);
    std::vector<std::string>& GetSearchHistory();
    std::vector<std::string>& GetReplaceHistory() { return m_replaceHistory; }
    void CopyHistoriesToDocument(CQuilloDocCore& doc);
    // The history rule: an equal entry among the first 10 moves to the head; otherwise a
    // full list drops its last entry. Empty strings are not added.
    static void AddToHistory(std::vector<std::string>& list, const std::string& text, bool append);
    std::vector<std::string> m_searchHistory;
    std::vector<std::string> m_replaceHistory;
    std::vector<std::string> m_fileNameHistory;
    std::vector<std::string> m_folderHistory;
    std::string m_fileNamePattern;
    std::string m_folder;

    // ---- settings ("GlobalSearch" below the environment's key) ----
    void LoadSettings();
    void SaveSettings();

    // ---- strings ----
    std::string m_searchString;
    std::string m_replaceString;
    const std::string& SearchBuffer() const { return m_searchBuf; }
    void SetSearchBuffer(std::string_view text) { m_searchBuf = CutToBuffer(text); }
    // The text cut to the search buffer: at most 200 bytes, never ending on a lone first byte.
    static std::string CutToBuffer(std::string_view text);

    // ---- replace ----
    int ReplaceAndFindNext();
    void ReplaceAllInDocument();
    // 1 the selection is a match, 0 no selection (or lines), -1 a selection that is not
    // one, a read-only caret line or document.
    int IsSelectionMatch(CQuilloDocCore& doc);
    // 1 done; 0 failed with the message id and detail for the caller to show.
    int ReplaceSelection(CQuilloDocCore& doc, int* errorId, int* errorDetail);
    void ReplaceAllLoop(CQuilloDocCore& doc, bool fromTop);
    int InsertLineBreaks(CQuilloDocCore& doc, int count);
    void RecordReplaceOperation(bool all, bool fromTop);
    // A played "replace": its two strings and options from the operation being played,
    // then a replace-and-next or (with "all") a replace-all. False without the strings.
    bool PlayReplace();
    int m_foundCount = 0;
    int m_replacedCount = 0;
    int m_totalFound = 0;
    int m_fileReplacedCount = 0;
    int m_replacedSomething = 0;
    int m_insertingReplacement = 0;

    // ---- keyword grouping (keyword_grouping.cpp) ----
    GroupingSettings m_grouping;
    // The whole grouping of the host's source document; 1 done, 0 not done.
    int GroupByKeyword(GroupingHost& host, bool toWindow);
    // The grouped colour taken off every line of the document (32852).
    void RestoreGroupColor(GroupingHost& host, CQuilloDocCore* doc);
    int m_groupingRunning = 0;

    // ---- dialog placement, kinds 0 to 7 (shared by every engine) ----
    enum PlacementOp { kPlaceLoad = 1, kPlaceApply = 2, kPlaceKeep = 3, kPlaceSave = 4,
                       kPlaceRect = 5, kPlaceDialog = 6 };
    int KeepDialogPosition(DialogRect* rect, PlacedDialog* dialog, int kind, int operation,
                           bool rememberKind7 = false);
    PlacedDialog* OpenPlacedDialog(int kind);
    static void ResetPlacementsForTest();

    // ---- matching layer ----
    // Normalises at most n bytes of `in` into `out` (folding width up to `kindLimit` when
    // width is not distinguished, then the case table); with `map`, one entry per output
    // byte gives `mapBase` plus the input offset of its character, and a last entry the
    // offset after the last character. Returns the output length.
    int NormalizeText(std::string& out, std::string_view in, int kindLimit, size_t n,
                      std::vector<uint16_t>* map = nullptr, int mapBase = 0) const;
    // Escape processing in place: regular-expression mode keeps \$ \( \) \* \+ \\ \^ \|
    // as pairs and turns \t into a tab; plain mode turns \\ \n \t into their bytes. Any
    // other escape ends the text there.
    static void ProcessEscapes(std::string& text, bool regexMode);
    static int GetCharClass(std::string_view text, size_t pos);
    // Prepares `pattern`, or the search buffer when it is empty. False when a regular
    // expression does not compile.
    bool PreparePattern(std::string_view pattern = {});
    // Loads a line's text (going down from the start column, going up up to it; -1 the
    // whole line) into the line buffers; returns the normalised length.
    int LoadLineText(CQuilloDocCore& doc, LINENODE* line, int startColumn);
    int LoadText(std::string_view lineText, int startColumn);
    // Matches the loaded text; kMatchFound with the document column, kMatchNone, or
    // kMatchNothingToSearch. `regexLength` gets the match's length in normalised bytes.
    int MatchInLine(int* column, int* regexLength, int length, int startColumn);

    const std::string& Pattern() const { return m_pattern; }
    bool StartAnchor() const { return m_startAnchor; }
    bool EndAnchor() const { return m_endAnchor; }
    int MatchLength() const { return m_matchLength; }
    int EndColumn() const { return m_endColumn; }
    bool ReachedLineEnd() const { return m_reachedLineEnd; }
    const std::string& LineBuffer() const { return m_line; }
    RegexMachine& Machine() { return m_regex; }

    // ---- regular expressions (the machine inside the engine) ----
    bool CompilePattern() { return m_regex.CompilePattern(m_pattern); }
    MatchSpan MatchPattern(std::string_view text, const MatchRequest& request) const {
        return m_regex.MatchPattern(text, request);
    }
    void FreePatternPool() { m_regex.FreePatternPool(); }

protected:
    friend class GroupingRun;
    int BoundaryKind(CQuilloDocCore& doc, LINENODE* L, LINENODE* N, bool down);
    LINENODE* ContinueAt(CQuilloDocCore& doc, int kind, LINENODE* L, bool down);
    void NotFoundSignals();
    void RecordFind(int direction, bool fromEnd);

    SearchHost* m_host = nullptr;
    LINENODE* m_startLine = nullptr;
    LINENODE* m_endLine = nullptr;
    int m_startSelStart = 0;
    int m_startSelEnd = 0;
    int m_findFromEnd = 0;
    std::string m_searchBuf;
    std::string m_pattern;
    bool m_startAnchor = false;
    bool m_endAnchor = false;
    int m_firstClass = 0;
    int m_lastClass = 0;
    const uint8_t* m_caseTable = nullptr;
    std::string m_lineText;
    std::string m_raw;
    std::string m_line;
    std::vector<uint16_t> m_colMap;
    int m_loadFrom = 0;
    int m_endColumn = 0;
    bool m_reachedLineEnd = false;
    int m_matchLength = 0;
    RegexMachine m_regex;
};

} // namespace q3v::ide
