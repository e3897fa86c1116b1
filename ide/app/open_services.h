// What opening a file into a document needs from the rest of the environment: the view
// of the document, and the frames, lists and subsystems around it (status bar, cursor,
// recent files, find histories, keywords, layering, completion candidates, source control).
// The window layer implements both; tests record the calls.
#pragma once

#include <string>

namespace q3v::ide {

class CQuilloDoc;
class ProgressBar;
struct LINENODE;

namespace app {

// Screen, print, page-header and page-footer fonts of a view: face name and point size.
struct ViewFonts {
    std::string screenFace;
    int screenSize = 0;
    std::string printFace;
    int printSize = 0;
    std::string headerFace;
    int headerSize = 0;
    std::string footerFace;
    int footerSize = 0;
};

// The editor view as the open sees it.
class OpenView {
public:
    virtual ~OpenView() = default;
    virtual void MarkCommentLines() = 0;
    virtual void CreateEditorFonts() = 0;
    virtual void UpdateVisibleSize() = 0;
    // Shows the line, makes it the caret line and sets the caret line number.
    virtual void ScrollToLine(LINENODE* line) = 0;
    virtual void UpdateCaretPos(int reason) = 0;
    virtual void UpdateVScrollBar() = 0;
    virtual void CreateInsertCaret() = 0;
    virtual void CreateOverwriteCaret() = 0;
    virtual void SetTopLine(LINENODE* line, int number) = 0;
    // Invalidates the whole view, background included, and repaints it at once.
    virtual void RepaintNow() = 0;
    virtual ViewFonts GetFonts() = 0;
    virtual void SetFonts(const ViewFonts& fonts) = 0;
    virtual void ClearSourceRenameLists() = 0;
};

// The answer to the layering question: the dialog's end code and its do-not-show-again box.
struct LayerAnswer {
    int code = 10;
    bool dontAskAgain = false;
};

class OpenServices {
public:
    virtual ~OpenServices() = default;
    // Cursor and status bar.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // A progress bar inside the status bar's first pane (its text cleared), range 0..100,
    // step 1; the status bar places it. nullptr when there is no status bar.
    virtual ProgressBar* CreateProgress() = 0;
    virtual void DestroyProgress(ProgressBar* bar) = 0;
    // Main frame.
    virtual bool HasMainWindow() = 0;
    virtual bool IsOverwriteMode() = 0;
    // 2 when the output window is the active view.
    virtual int GetActiveViewKind() = 0;
    // Documents and their windows.
    virtual OpenView* GetActiveDocView(CQuilloDoc& doc) = 0;
    virtual void ActivateDocWindow(CQuilloDoc& doc) = 0;
    // 2 stays open, 6 closed, 7 closed after a No; the close unregisters the document.
    virtual int CloseDocumentWindow(CQuilloDoc& doc, bool askSave,
                                    bool noMissingFileQuestion) = 0;
    // The library's close of the document object, after CloseDocumentWindow.
    virtual void DiscardDocument(CQuilloDoc& doc) = 0;
    virtual void UpdateTitleText(CQuilloDoc& doc, const std::string& path) = 0;
    virtual void LockDocFile(CQuilloDoc& doc) = 0;
    // Recent files.
    virtual void AddRecentName(int count, const std::string& path) = 0;
    virtual void UpdateRecentFileTable() = 0;
    // The recent-file record of the file: its caret line and column; false when none.
    virtual bool FindRecentRecord(const std::string& path, int& line, int& column) = 0;
    // Subsystems called where the open names them.
    virtual void CopyHistoryToDocument(CQuilloDoc& doc) = 0;
    virtual std::string KeywordFilePath() = 0;
    virtual void LoadKeywordLists() = 0;
    virtual LayerAnswer AskLayering() = 0;
    // True when the layering changed the document.
    virtual bool AutoLayerLines(CQuilloDoc& doc, ProgressBar* bar, bool leaveClosedLayer) = 0;
    virtual bool IsWorkspaceDocument(CQuilloDoc& doc) = 0;
    virtual int CandidateCount() = 0;
    virtual void BuildCandidates() = 0;
    virtual bool SourceControlOn() = 0;
    virtual void QueryVssStatus(CQuilloDoc& doc, const std::string& path) = 0;
};

} // namespace app
} // namespace q3v::ide
