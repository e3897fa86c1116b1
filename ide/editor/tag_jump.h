// Tag jumps: a line of text that names a file (and mostly a line number) opens that file at
// that line; a line of a source generated from a layered document lands on the matching
// line of the layered document. The four commands (tag jump, next, upward next, back) and
// their operations work on documents through TagJumpHost, which the application implements
// (tests use a fake): open documents, the workspace, the file dialogs, the view's caret.
#pragma once

#include "ide/editor/doc_core.h"
#include "ide/util/messages.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace q3v::ide {

// Message ids of the tag jump.
inline constexpr int kMsgTagNoQlwFile = 2050;       // E1016
inline constexpr int kMsgTagNotItsMember = 2068;    // E1014
inline constexpr int kMsgTagQlwMissing = 2069;      // E1015
inline constexpr int kMsgTagControlComment = 2093;  // E1013

// Commands and their macro keywords.
inline constexpr int kCmdTagJump = 30309;
inline constexpr int kCmdNextTagJump = 30310;
inline constexpr int kCmdBackTagJump = 30314;
inline constexpr int kCmdUpwardNextTagJump = 30315;
inline constexpr int kKeywordTagJump = 158;
inline constexpr int kKeywordBackTagJump = 159;
inline constexpr int kKeywordNextTagJump = 160;
inline constexpr int kKeywordUpwardNextTag = 161;

inline constexpr int kMaxTagDocuments = 64;

// The choice dialog's answers.
enum QlwChoice : int { kQlwChosen = 1, kQlwOpenSource = 2, kQlwCancelled = 3 };

class TagJumpHost {
  public:
    virtual ~TagJumpHost() = default;
    virtual MessageSink& Messages() = 0;
    virtual SettingsReader& Settings() = 0;
    virtual std::vector<CQuilloDocCore*> OpenDocuments() = 0;
    // "Untitled" and the number for an untitled document, else its path.
    virtual std::string DocumentName(CQuilloDocCore& doc) = 0;
    virtual bool IsOutputWindow(CQuilloDocCore* doc) = 0;
    // The current project's folder ("" without a project).
    virtual std::string CurrentProjectFolder() = 0;
    virtual std::string CurrentFolder() = 0;
    // The external editor: in use, and the hand-over of a file and line.
    virtual bool UseExternalEditor() = 0;
    virtual void OpenFileAtLine(const std::string& path, int line) = 0;
    // The file may not be written (it then opens read-only).
    virtual bool IsReadOnlyFile(const std::string& path);
    // A new editor window with the file loaded; null when the loader failed.
    virtual CQuilloDocCore* OpenDocument(const std::string& path, bool readOnly) = 0;
    // 1 when the layered document generates one source file, 0 a file per member.
    virtual int SourceSplitMode(CQuilloDocCore& doc) = 0;
    // The layered file is of the INI-style kind.
    virtual bool IsIniLayeredFile(const std::string&) { return false; }
    // The member of the layered file whose source is `source`, or -1.
    virtual int GetMemberIndex(const std::string& layered, const std::string& source) = 0;
    // The choice of a layered file ("QLWﾌｧｲﾙの選択"): the chosen path on kQlwChosen.
    virtual int ChooseQlwFile(std::string& chosen) = 0;
    // The wrap question of the next tag jump; the dialog's end code (10 yes, or a command).
    virtual int AskWrap(int messageId) = 0;
    virtual void ShowTagText(const std::string& cp932Text) = 0;
    virtual void ActivateDocWindow(CQuilloDocCore& doc) = 0;
    // Makes the line the caret line of the document's active view and brings it into view.
    virtual void ShowLine(CQuilloDocCore& doc, LINENODE* line) = 0;
    // Brings the active view's caret to the buffer's caret and repaints.
    virtual void RefreshCaret(CQuilloDocCore&) {}
    virtual void RecordKeyword(int keyword) = 0;
};

// The parse of a message line: 0 nothing named, 1 a file, 2 a file and a line, 3 ".EXE".
struct TagLine {
    int result = 0;
    std::string file; // UTF-8 path
    int line = 0;
};

class TagJump {
  public:
    explicit TagJump(TagJumpHost& host) : m_host(host) {}

    // The commands; each answers whether it jumped.
    bool OnTagJump(CQuilloDocCore& doc);
    bool OnNextTagJump(bool upward);
    bool OnBackTagJump();
    // The enabling rules.
    bool CanTagJump(CQuilloDocCore* doc);
    bool CanBackTagJump(CQuilloDocCore* doc);
    bool CanNextTagJump(bool upward);

    // The operations.
    TagLine ParseTagLine(CQuilloDocCore& doc, LINENODE* line);
    void ExtractQuotedText(const std::string& text);
    // The target document, null (nothing to do) or kCancelled.
    CQuilloDocCore* FindTagJumpDocument(std::string& file, int& line);
    CQuilloDocCore* OpenDocumentForTagJump(const std::string& path);
    int SelectQlwFileForTagJump(const std::string& source, std::string& layered);
    bool FindNextTagLine(bool upward, TagLine& found);
    void JumpToLineNumber(int n, CQuilloDocCore* doc);
    void SelectTagString(LINENODE* line, CQuilloDocCore& doc);

    void SetTagJumpSource(CQuilloDocCore* doc);
    // The source as it was before an open at a line, its jump lists kept.
    void RestoreTagSource(CQuilloDocCore* doc) { m_source = doc; }
    CQuilloDocCore* GetTagSourceDocument() const { return m_source; }
    // A document's window closed.
    void ForgetDocument(CQuilloDocCore* doc);
    const std::string& TagText() const { return m_tagText; }
    const std::string& TagQuote() const { return m_tagQuote; }
    LINENODE* TagLineRecord() const { return m_tagLine; }
    bool readOnlyNoticeOff = false;
    std::string lastOpenedPath;

    static CQuilloDocCore* const kCancelled;

  private:
    struct Pairs {
        std::vector<std::string> sources, layered;
    };
    bool Exists(const std::string& path);
    // The tag source is still open (a closed one is forgotten).
    bool SourceOpen();
    CQuilloDocCore* FindOpen(const std::string& path);
    CQuilloDocCore* OpenSource(CQuilloDocCore* open, const std::string& path);
    void ReportPendingE1013(int detail);

    TagJumpHost& m_host;
    CQuilloDocCore* m_source = nullptr;
    LINENODE* m_tagLine = nullptr;
    std::string m_tagText, m_tagQuote;
    bool m_pendingE1013 = false;
    std::map<CQuilloDocCore*, Pairs> m_pairs;
    // One listing per folder serves the existence tests of a command.
    std::unordered_map<std::string, std::unordered_set<std::string>> m_listings;
};

} // namespace q3v::ide
