/*
 * Answers the workspace's requests with the main frame, the open editor documents and the output
 * window, and passes the choices made in the tool bars' combo boxes the other way, to the
 * workspace. The object is the tool bars' combo host from its construction to its destruction. The
 * frame, editors and services are held by reference and must outlive it. The workspace arrives
 * separately through SetWorkspace, and until then choices of project or build mode are ignored.
 */
#include "ide/app/windows/workspace_host_frame.h"
#include "ide/app/windows/completion_sources.h"

#include "ide/app/windows/output_window.h"

#include "ide/app/quillo_app.h"
#include "ide/app/file_group_commands.h"
#include "ide/app/windows/editor_window_services.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_menus.h"
#include "ide/app/windows/frame_services.h"
#include "ide/app/windows/main_frame.h"
#include "ide/build/function_index.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/project/project_ini.h"
#include "ide/project/project_paths.h"
#include "ide/util/windows/qlw_file_open_dlg.h"
#include "ui/core/string_table.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/mdi_child.h"

#include <QProgressBar>

namespace q3v::ide::app {

CWorkspaceFrame::CWorkspaceFrame(CMainFrame& frame, CEditorWindows& editors,
                                 CFrameServices& services)
    : frame_(frame), editors_(editors), services_(services) {
    // The host that was set before is kept, and the destructor puts it back. Nested hosts must
    // therefore be destroyed in the reverse order of their creation, or a host already gone could
    // be set again.
    previous_ = util::SetToolbarComboHost(this);
}

CWorkspaceFrame::~CWorkspaceFrame() {
    util::SetToolbarComboHost(previous_);
}

void CWorkspaceFrame::ClearProjectList() { frame_.ClearProjectList(); }

void CWorkspaceFrame::SetProjectList(const std::vector<std::pair<std::string, std::string>>& projects) {
    frame_.SetProjectList(projects);
    // With no projects there is nothing to choose, so the box is disabled.
    frame_.EnableProjectCombo(!projects.empty());
}

void CWorkspaceFrame::SelectActiveProject(const std::string& title, const std::string& group) {
    frame_.SelectActiveProject(title, group);
}

void CWorkspaceFrame::ClearBuildModeList() { frame_.ClearBuildModeList(); }

void CWorkspaceFrame::SetBuildModeList(const std::vector<std::string>& modes) {
    // The list is replaced whole: the old modes go before the new ones are set, and an empty list
    // leaves the box disabled.
    frame_.ClearBuildModeList();
    frame_.SetBuildModeList(modes);
    frame_.EnableBuildModeCombo(!modes.empty());
}

void CWorkspaceFrame::SelectBuildMode(const std::string& mode) { frame_.SelectBuildMode(mode); }

void CWorkspaceFrame::SetTitle(const std::string& title) {
    frame_.SetProposedTitle(title);
}

std::string CWorkspaceFrame::ActiveDocumentPath() {
    CQuilloDoc* doc = services_.ActiveEditorDocument();
    return doc ? doc->GetPathName() : std::string();
}

// Takes the path from the document's buffer, where ActiveDocumentPath takes the document's own.
// Both give "" when no editor document is active.
std::string CWorkspaceFrame::ActiveFilePath() {
    CQuilloDoc* doc = services_.ActiveEditorDocument();
    const CQuilloBuffer* buffer = doc ? doc->GetBuffer() : nullptr;
    return buffer ? buffer->pathName : std::string();
}

// Reads the lines held by the editor, not the file on disk, so changes not yet saved are included.
// The first document that matches is used; when none does, the result is false and the text is
// left as it was.
bool CWorkspaceFrame::OpenDocumentText(const std::string& path, std::string& text) {
    for (CQuilloDoc* doc : editors_.OpenDocuments()) {
        CQuilloBuffer* buffer = doc ? doc->GetBuffer() : nullptr;
        // A buffer without a path is compared by its document's path instead.
        if (!buffer ||
            !SameFileName(buffer->pathName.empty() ? doc->GetPathName() : buffer->pathName, path))
            continue;
        text.clear();
        std::string line;
        uint32_t n = 0;
        // The count bounds the walk: a longer document gives its first kSrcLinesMax lines and the
        // result is still true.
        for (LINENODE* l = buffer->firstLine; l && n < kSrcLinesMax;
             l = GetNextLine(l, true), ++n) {
            line.clear();
            doc->GetLineString(l, 0, line);
            text += line;
            // Each line gets its own end, the last one too: the lines "a" and "b" give "a\nb\n".
            text += '\n';
        }
        return true;
    }
    return false;
}

bool CWorkspaceFrame::AskWorkspacePath(const std::string& filter, const std::string& title,
                                       unsigned help, std::string& path) {
    CQlwFileOpenDlg dlg(true, "", "", ui::kOfnFileMustExist | ui::kOfnHideReadOnly | ui::kOfnShowHelp,
                        filter, &frame_, help);
    dlg.setWindowTitle(QString::fromStdString(title));
    if (dlg.DoModal() != kIdOk)
        return false;
    // Cancel leaves the path as it was; an empty name after OK is stored but reported as no
    // choice.
    path = dlg.GetPathName();
    return !path.empty();
}

// The editor documents are offered for closing: Q2009 first, then the save question of
// each modified one (a cancelled question leaves the rest open).
void CWorkspaceFrame::CloseAllDocuments() {
    app::CloseAllDocuments(editors_.Services(), false);
}

void CWorkspaceFrame::ClearOutputWindow() {
    if (CQuilloDoc* out = editors_.App().m_outputDocument)
        out->ClearAllText();
}

void CWorkspaceFrame::ShowOutputWindow() { app::ShowOutputWindow(editors_); }

void CWorkspaceFrame::OutputLine(std::string_view line) {
    AppendOutputText(editors_, std::string(line) + "\r\n", false);
}

void CWorkspaceFrame::StatusText(int id) {
    // An id without a string clears the status text.
    const std::string text(ui::LoadString(id).value_or(""));
    frame_.SetStatusText(text.c_str());
}

void CWorkspaceFrame::ShowStatusText(std::string_view text) {
    frame_.SetStatusText(std::string(text).c_str());
}

void CWorkspaceFrame::WriteFrameKeys(CIniText& text) {
    // The frame saves its placement through the WindowStateFile interface. This local type sends
    // those writes into the caller's ini text, so the keys join whatever else that text holds. It
    // refers to the text and lives only for this call.
    struct IniFile : WindowStateFile {
        CIniText& text;
        explicit IniFile(CIniText& t) : text(t) {}
        void Write(const std::string& section, const std::string& key, const std::string& value) override {
            IniSet(text, section, key, value);
        }
    } file{text};
    frame_.SaveFramePlacement(file);
}

// Each open document's layered members, as its close would read their functions again.
std::vector<std::string> CWorkspaceFrame::LayerIncludeFiles() {
    std::vector<std::string> files;
    // The one list gathers the files of all documents in turn; documents without a buffer are
    // passed over.
    for (CQuilloDoc* doc : editors_.OpenDocuments())
        if (doc && doc->GetBuffer()) doc->CollectIncludeFiles(doc->GetBuffer()->pathName, &files);
    return files;
}

void CWorkspaceFrame::BeginWaitCursor() { editors_.BeginWaitCursor(); }

void CWorkspaceFrame::EndWaitCursor() { editors_.EndWaitCursor(); }

void CWorkspaceFrame::ProgressStart() {
    if (QProgressBar* bar = frame_.m_wndStatusBar().ShowProgress())
        bar->setValue(0);
}

void CWorkspaceFrame::ProgressStep(int pos) {
    // Progress() may give no bar, and the step is then ignored.
    if (QProgressBar* bar = frame_.m_wndStatusBar().Progress())
        bar->setValue(pos);
}

void CWorkspaceFrame::ProgressEnd() {
    frame_.m_wndStatusBar().HideProgress();
}

ui::MenuModel* CWorkspaceFrame::MenuBar() {
    // The model belongs to the menu kind active at this moment, so ask again after the kind
    // changes rather than keeping the pointer.
    return &frame_.Menus().ModelOf(frame_.Menus().GetActiveMenuKind());
}

bool CWorkspaceFrame::ChildWindowActive() {
    return frame_.MDIGetActive() != nullptr;
}

void CWorkspaceFrame::MenuChanged() {
    frame_.UpdateFrameTitle();
    frame_.Actions().UpdateAll();
}

QWidget* CWorkspaceFrame::ActiveChildWindow() const { return frame_.MDIGetActive(); }

void CWorkspaceFrame::SetCurrentDialog(QWidget* dialog) { frame_.BarSupport().SetCurrentDialog(dialog); }

void CWorkspaceFrame::HideEditorCaret() { frame_.BarSupport().HideEditorCaret(); }

bool CWorkspaceFrame::UserProgramRunning() {
    CDebuggerLink* link = GetDebuggerLink();
    // Without a debugger link no user program counts as running.
    return link && link->IsUserProgramRunning() != 0;
}

void CWorkspaceFrame::UpdateCompletionList() { CompletionSourcesChanged(); }

void CWorkspaceFrame::ChangeBuildMode(const std::string& mode) {
    if (workspace_) workspace_->ChangeBuildMode(mode);
}

void CWorkspaceFrame::ChangeActiveProject(int index) {
    if (workspace_) workspace_->ChangeActiveProject(index);
}

} // namespace q3v::ide::app
