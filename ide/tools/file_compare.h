// The file compare engine: two open editor documents walked line by line in lockstep, the
// walk stopping at the first pair of lines that differ. There is no alignment: an inserted
// line makes every following pair differ until the user moves the carets. The setup dialog
// and the navigator drive it; the main frame owns it and wires its host.
//
// The engine names its documents by the ids the host hands out, never by address: a closed
// document is gone from the host's list even when a new one is later built at the same place.
#pragma once

#include "ide/util/messages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::ide {

class CQuilloDocCore;
struct LINENODE;

// Message ids of the comparison.
inline constexpr int kMsgCompareAtEnd = 2139;        // Q2700
inline constexpr int kMsgCompareNoDifference = 2141; // I3700
inline constexpr int kMsgCompareAtStart = 2144;      // Q2701
// The end code of a question's Yes button.
inline constexpr int kCompareAnswerYes = 10;
// IDYES and IDNO as AskWrap returns them.
inline constexpr int kCompareIdYes = 6;
inline constexpr int kCompareIdNo = 7;
// Every walk is bounded by the line limit of a document.
inline constexpr int kCompareStepLimit = 2097152;

// A document as the application's list of open editor documents names it; 0 is none.
using CompareDocId = uint64_t;

struct CompareRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// What the engine needs from the environment. The defaults do nothing, for hosts without
// windows.
class FileCompareHost {
  public:
    virtual ~FileCompareHost() = default;
    // The open editor documents, in the application's order.
    virtual std::vector<CompareDocId> OpenDocuments() = 0;
    // The document of an id, or null once it has closed.
    virtual CQuilloDocCore* Document(CompareDocId id) = 0;
    // The name the document is shown by ("OutPut" for the output window's document).
    virtual std::string DisplayName(CompareDocId id) = 0;
    // A message of the common message box with its %s arguments; the button.
    virtual int ShowMessage(int id, const std::vector<std::string>& args) = 0;
    // A Yes/No question under the warning icon with the name for its %s; the end code
    // (kCompareAnswerYes for Yes).
    virtual int AskQuestion(int id, const std::string& fileName) = 0;

    virtual void SetWaitCursor(bool /*on*/) {}
    // The setup dialog, modal; the navigator, modeless.
    virtual void RunSetupDialog() {}
    virtual void ShowNavigator() {}
    virtual void RaiseNavigator() {}
    // Every open editor document's active view is redrawn (the caret-line underline).
    virtual void InvalidateAllViews() {}
    // The document's window becomes the active child frame.
    virtual void ActivateDocumentWindow(CompareDocId /*id*/) {}
    // The caret row of the document's active view set to the line's display row.
    virtual void PlaceCaretRow(CompareDocId /*id*/, LINENODE* /*line*/) {}
    // The view is redrawn at once; `scrolled` when it moved (its scroll bar follows).
    virtual void RepaintView(CompareDocId /*id*/, bool /*scrolled*/) {}
    // The inner rectangle of the active child frame; false when there is none.
    virtual bool LayoutRect(CompareRect* /*rect*/) { return false; }
    // The document's frame restored and moved.
    virtual void PlaceDocumentWindow(CompareDocId /*id*/, int /*x*/, int /*y*/, int /*w*/,
                                     int /*h*/) {}

    // For the two dialogs. A number of the "FileCompare" settings.
    virtual int GetCompareSetting(const std::string& /*name*/, int fallback) { return fallback; }
    virtual void SetCompareSetting(const std::string& /*name*/, int /*value*/) {}
    // The document of the active child frame's active view when it is an editor view.
    virtual CompareDocId ActiveViewDocument() { return 0; }
    // Opens a browsed file with the browse choices (read-only, encoding, layering); the
    // document of the active view afterwards, 0 when the file did not open (reported).
    virtual CompareDocId OpenCompareFile(const std::string& /*path*/, int /*readOnly*/,
                                         int /*encoding*/, int /*layering*/) {
        return 0;
    }
    // The editor's caret-line underline setting.
    virtual bool GetCaretUnderline() { return false; }
    virtual void SetCaretUnderline(bool /*on*/) {}
    virtual void DestroyNavigator() {}
};

class CFileCompare {
  public:
    explicit CFileCompare(FileCompareHost& host) : m_host(host) {}
    virtual ~CFileCompare() = default;
    CFileCompare(const CFileCompare&) = delete;
    CFileCompare& operator=(const CFileCompare&) = delete;

    void Start();
    bool RunSetupDialog();
    bool ShowNavigator();
    // True when the two documents hold the same lines (I3700 shown). Both carets stay put.
    bool CheckIdentical(bool include);
    // Walks from the pair; true when a differing pair was found and stored.
    bool Search(int direction, LINENODE* source, LINENODE* target);
    // From the caret lines, which are compared first.
    bool SearchFromCaret(int direction);
    // From one step beyond the caret lines.
    bool SearchNext(int direction);
    void GetFirstLines(LINENODE** source, LINENODE** target);
    void GetLastLines(LINENODE** source, LINENODE** target);
    // One step of the walk: direction 0 backward, any other forward.
    LINENODE* StepLine(int direction, LINENODE* line) const;
    bool LinesDiffer(LINENODE* source, LINENODE* target);
    bool ShowDifference();
    bool ArrangeSideBySide();
    bool AreBothOpen();
    // True when a document went; otherwise the navigator comes to the front.
    bool DocumentsLost();
    // kCompareIdYes or kCompareIdNo.
    int AskWrap(int messageId, const std::string& fileName);

    // The comparison's state, set by the dialogs.
    bool m_active = false;
    bool m_compareLevels = false;
    bool m_sideBySide = true;
    bool m_includeClosed = false;
    bool m_startAtCaret = false;
    int m_lastDirection = 1;
    CompareDocId m_sourceDoc = 0;
    CompareDocId m_targetDoc = 0;
    LINENODE* m_sourceDiff = nullptr;
    LINENODE* m_targetDiff = nullptr;
    // The bound of every walk; tests lower it.
    int m_stepLimit = kCompareStepLimit;

    // Both documents named by the dialogs, the difference lines forgotten.
    void SetDocuments(CompareDocId source, CompareDocId target);

  private:
    // The documents of the ids, both or neither (false).
    bool Documents(CQuilloDocCore** source, CQuilloDocCore** target);
    bool ShowIn(CompareDocId id, LINENODE* line);
    void NoDifference();
    // Two lines' texts from column 0 byte for byte, then their levels when asked.
    bool Differ(CQuilloDocCore& sd, LINENODE* a, CQuilloDocCore& td, LINENODE* b);

    FileCompareHost& m_host;
    std::vector<char> m_textA, m_textB;
};

} // namespace q3v::ide
