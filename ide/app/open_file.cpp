// Filling a document: empty for a new one, or from a file in the form it is stored in, with
// the progress bar, the layering offer, the caret, fonts, registration and title around it.
#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/document/quillo_doc.h"

namespace q3v::ide::app {

namespace {

constexpr int kAnswerFirstButton = 10;
constexpr int kCaretReasonOpen = 10;
constexpr size_t kTitlePathChars = 259;

// Puts the change-check flag, the cursor and the progress bar back on every way out.
class OpenScope {
public:
    OpenScope(CQuilloApp& app) : app_(app), saved_(app.m_changeCheck) {
        app.m_changeCheck = 0;
        app.Services().BeginWaitCursor();
    }
    ~OpenScope() {
        DropProgress();
        if (cursor_) app_.Services().EndWaitCursor();
        app_.m_changeCheck = saved_;
    }
    OpenScope(const OpenScope&) = delete;
    OpenScope& operator=(const OpenScope&) = delete;
    void DropProgress() {
        if (bar) app_.Services().DestroyProgress(bar);
        bar = nullptr;
    }
    void RestoreCursor() {
        if (cursor_) app_.Services().EndWaitCursor();
        cursor_ = false;
    }
    void RestoreChangeCheck() { app_.m_changeCheck = saved_; }
    ProgressBar* bar = nullptr;

private:
    CQuilloApp& app_;
    unsigned char saved_;
    bool cursor_ = true;
};

} // namespace

bool CQuilloApp::OpenEditorFileByName(CQuilloDoc& doc, OpenView& view, const char* path,
                                      int mode, bool autoLayer, bool readOnly, bool addToRecent,
                                      int caretLine) {
    return OpenEditorFile(doc, view, path ? path : "", mode, autoLayer, readOnly, addToRecent,
                          caretLine);
}

bool CQuilloApp::OpenEditorFile(CQuilloDoc& doc, OpenView& view, const std::string& path,
                                int mode, bool autoLayer, bool readOnly, bool addToRecent,
                                int caretLine) {
    OpenScope scope(*this);
    if (!doc.AllocInitialBlocks()) return false;
    scope.bar = m_services.CreateProgress();
    CQuilloBuffer& b = *doc.GetBuffer();
    if (readOnly && mode != 2) b.SetReadOnly(false);

    if (mode == 0) {
        if (!InitEmptyDocument(doc)) {
            m_messages.ShowMessageBox(kMsgOutOfMemory, 0, {}, 0);
            return false;
        }
        m_services.CopyHistoryToDocument(doc);
    } else {
        const FileForm form = DecideFileForm(path);
        if (form == FileForm::refused) return false;
        // The window of several files keeps its own (empty) name when an insertion fails.
        const std::string keptPath = b.pathName;
        b.SetPathName(path);
        const FormReader& reader = ReaderFor(form, mode);
        if (!reader.read(*this, doc, scope.bar, path, caretLine)) {
            if (mode == 2) b.pathName = keptPath;
            return false;
        }
        if (mode == 2) {
            b.SetPathName("");
            b.SetUntitled();
            b.SetModified();
            b.untitledNumber = m_untitledNumber;
        }
        if (form == FileForm::nativeLayered && !m_services.KeywordFilePath().empty())
            m_services.LoadKeywordLists();
        if (addToRecent) {
            const int count = EnvInt("RecentFile", 0) ? EnvInt("RecentFileLine", 0) + 1 : 0;
            m_services.AddRecentName(count, path);
            m_services.UpdateRecentFileTable();
        }
        if (form == FileForm::plainText) m_services.CopyHistoryToDocument(doc);
    }

    if (mode != 0 && mode != 2) view.MarkCommentLines();
    RunAutoLayering(doc, mode, autoLayer, readOnly, scope.bar);
    scope.DropProgress();
    view.CreateEditorFonts();
    view.UpdateVisibleSize();
    view.ScrollToLine(b.caretLine);
    doc.CountVisibleLines();
    view.UpdateCaretPos(kCaretReasonOpen);
    view.UpdateVScrollBar();
    if (m_services.HasMainWindow() && m_services.IsOverwriteMode())
        view.CreateOverwriteCaret();
    else
        view.CreateInsertCaret();
    RegisterDocument(doc);
    scope.RestoreCursor();
    if (readOnly && mode != 2) b.SetReadOnly(false);
    m_services.UpdateTitleText(doc, b.pathName.substr(0, kTitlePathChars));
    view.RepaintNow();
    scope.RestoreChangeCheck();
    if (!(m_services.IsWorkspaceDocument(doc) && m_services.CandidateCount() >= 1))
        m_services.BuildCandidates();
    FillPrintFonts(view);
    view.ClearSourceRenameLists();
    return true;
}

void CQuilloApp::RunAutoLayering(CQuilloDoc& doc, int mode, bool autoLayer, bool readOnly,
                                 ProgressBar* bar) {
    const bool readLayerOn = EnvInt("ReadLayerOn", 0) != 0;
    if (!(readLayerOn || autoLayer) || readOnly) return;
    int answer = kAnswerFirstButton;
    if (mode != 0 && readLayerOn && m_askBeforeLayering) {
        const LayerAnswer a = m_services.AskLayering();
        answer = a.code;
        if (answer == kAnswerFirstButton && a.dontAskAgain) m_askBeforeLayering = 0;
    }
    if (answer != kAnswerFirstButton && m_askBeforeLayering) return;
    if (!m_services.AutoLayerLines(doc, bar, true)) return;
    m_functionListStale = 1;
    CQuilloBuffer& b = *doc.GetBuffer();
    b.SetAutoSavePending();
    b.SetModified();
    m_services.LockDocFile(doc);
}

void CQuilloApp::FillPrintFonts(OpenView& view) {
    ViewFonts f = view.GetFonts();
    auto fill = [&](std::string& face, int& size) {
        if (face.empty()) face = f.screenFace;
        if (size < 1) size = f.screenSize;
    };
    fill(f.printFace, f.printSize);
    fill(f.headerFace, f.headerSize);
    fill(f.footerFace, f.footerSize);
    view.SetFonts(f);
}

bool CQuilloApp::InitEmptyDocument(CQuilloDoc& doc) {
    LINENODE* line = doc.AllocLine();
    if (!line) return false;
    line->level = 1;
    if (!doc.SetLineText(line, 0, "")) {
        doc.FreeLine(line);
        return false;
    }
    CQuilloBuffer& b = *doc.GetBuffer();
    b.firstLine = b.topLine = line;
    if (OpenView* active = m_services.GetActiveDocView(doc)) active->SetTopLine(line, 1);
    b.SetNativeDocument();
    b.SetCaretLine(line, true);
    b.SetCaretColumn(0);
    b.SetCaretLineNumber(1);
    b.SetUntitled();
    b.untitledNumber = m_untitledNumber;
    b.tabWidth = EnvInt("Tab", b.tabWidth);
    b.indentWidth = EnvInt("Indent", b.indentWidth);
    return true;
}

} // namespace q3v::ide::app
