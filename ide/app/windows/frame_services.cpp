#include "ide/app/windows/frame_services.h"

#include "ide/app/workspace_host.h"

#include "ide/app/child_frame_close.h"
#include "ide/app/message_box.h"
#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/editor_window_services.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/build/debugger_link.h"
#include "ide/document/quillo_doc.h"
#include "ide/view/quillo_view.h"

#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide::app {

CFrameServices::CFrameServices(CMainFrame& frame, CEditorWindows& editors) : frame_(frame), editors_(editors) {}

CFrameServices::~CFrameServices() {
    if (frame_.Services() == this) frame_.SetServices(nullptr);
}

std::vector<CQuilloDoc*> CFrameServices::EditorDocuments() { return editors_.App().m_docList; }

CQuilloDoc* CFrameServices::ActiveEditorDocument() { return editors_.ActiveDocument(); }

void CFrameServices::CheckActiveViewFile() {
    CQuilloDoc* doc = editors_.ActiveDocument();
    if (CQuilloView* view = doc ? doc->GetActiveDocView() : nullptr)
        view->Env().PostFileCheck(*view);
}

void CFrameServices::SetActiveViewCaret(bool overwrite) {
    CQuilloDoc* doc = editors_.ActiveDocument();
    OpenView* view = doc ? editors_.GetActiveDocView(*doc) : nullptr;
    if (!view) return;
    if (overwrite) view->CreateOverwriteCaret();
    else view->CreateInsertCaret();
}

void CFrameServices::OpenRecentFile(int index) {
    editors_.App().OpenRecentFile(index);
    const CQuilloDoc* doc = editors_.ActiveDocument();
    frame_.SetEncodingPane(doc);
    frame_.SetLineEndPane(doc);
}

void CFrameServices::SaveApplicationState() {
    CQuilloApp& app = editors_.App();
    app.SaveSettings();
    if (CRegistry* registry = app.Registry()) app.m_recentFileStates.Save(*registry);
}

void CFrameServices::ShowMessage(int id) { ShowMessageBoxWith(id, {}); }

void CFrameServices::ShowMessage(int id, const std::vector<std::string>& args) { ShowMessageBoxWith(id, args); }

void CFrameServices::SaveBarLayout() { frame_.SaveBarLayout(); }

bool CFrameServices::IsModified(CQuilloDoc& doc) { return doc.GetBuffer()->IsModified(); }

bool CFrameServices::IsOutputDocument(CQuilloDoc& doc) { return doc.outputWindow; }

// A save that fails keeps the document open, so that ending never drops edits.
int CFrameServices::AskSave(CQuilloDoc& doc) {
    const CQuilloBuffer& b = *doc.GetBuffer();
    if (!b.IsModified() || b.IsReadOnly()) return kIdOk;
    // The file's name, not the window title with its marks.
    const int answer = ShowMessageBoxWith(kMsgSaveChanges, {DocumentRecordName(doc, true)});
    if (answer == kIdCancel) return kCloseCancelled;
    if (answer == kIdYes && doc.OnFileSave() != 1) return kCloseCancelled;
    return answer;
}

void CFrameServices::SaveRecentFileState(CQuilloDoc& doc) { editors_.Services().SaveRecentFileState(doc); }

void CFrameServices::SaveOutputWindowPos(CQuilloDoc& doc) {
    if (editors_.Services().IsOutputDocument(doc)) editors_.Services().SaveOutputWindowPos();
}

void CFrameServices::CloseDocument(CQuilloDoc& doc) {
    editors_.CloseDocumentWindow(doc, false, false);
    editors_.DiscardDocument(doc);
}

void CFrameServices::SaveFramePosition() { frame_.SaveFramePosition(nullptr); }

void CFrameServices::BringMainWindowToFront() {
    if (frame_.isHidden() || frame_.isMinimized()) frame_.showNormal();
    editors_.BringMainWindowToFront();
}

bool CFrameServices::OpenFile(const std::string& path, bool lastArgument) {
    const bool ok = editors_.App().OpenFile(nullptr, path, kEncDetect, 1, false, false, lastArgument);
    if (ok) {
        const CQuilloDoc* doc = editors_.ActiveDocument();
        frame_.SetEncodingPane(doc);
        frame_.SetLineEndPane(doc);
    }
    return ok;
}

// Through the tag jump's open at a line once the program has it (layered documents, build
// logs read again and followed).
void CFrameServices::OpenFileAtLine(const std::string& path, uint32_t line, int) {
    if (openAtLine) {
        openAtLine(path, static_cast<int>(line));
        return;
    }
    editors_.ShowFileLine(path, static_cast<int>(line));
}

void CFrameServices::CloseUnusedUntitled() { editors_.App().CloseUnusedUntitled(); }

bool CFrameServices::IsUserProgramRunning() {
    CDebuggerLink* link = GetDebuggerLink();
    return link && link->IsUserProgramRunning() != 0;
}

int CFrameServices::EditorDocumentCount() { return static_cast<int>(editors_.App().m_docList.size()); }

int CFrameServices::ActivateOpenFileEx(const std::string& path, CQuilloDoc** found) {
    return editors_.App().ActivateOpenFileEx(path.c_str(), found);
}

bool CFrameServices::IsReadOnlyFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), W_OK) != 0;
}

bool CFrameServices::OpenDroppedDocument(const std::string& path, CQuilloDoc* linked, bool readOnly) {
    CQuilloDoc* doc = editors_.OpenFileInNewWindow(path, readOnly, linked);
    if (!doc) return false;
    frame_.SetEncodingPane(doc);
    frame_.SetLineEndPane(doc);
    return true;
}

std::string CFrameServices::WorkspaceFilePath() {
    return workspace_ ? workspace_->Workspace().GetWorkSpaceFilePath() : std::string();
}

bool CFrameServices::WorkspaceOpen() {
    return workspace_ && workspace_->Workspace().IsWorkSpaceOpen();
}

bool CFrameServices::CloseWorkspace() {
    return !WorkspaceOpen() || workspace_->CloseWorkSpace(0, false);
}

bool CFrameServices::OpenWorkSpace(const std::string& path, int mode) {
    return workspace_ && workspace_->OpenWorkSpace(path, mode);
}

// The application's shared open (history, the after-open steps that bring the workspace's
// windows back) once the program has it.
bool CFrameServices::OpenWorkSpaceShared(const std::string& path) {
    if (workspace_ && workspace_->openWorkSpace) return workspace_->openWorkSpace(path);
    return OpenWorkSpace(path, 0);
}

int CFrameServices::VssCheckInFile() {
    const SourceControlHooks& sc = editors_.sourceControl;
    return sc.checkInAll ? sc.checkInAll() : 1;
}

} // namespace q3v::ide::app
