/*
 * Routes version control commands from the menus to the CVS runner or the SourceSafe command
 * object, and serves the latter as its host. CVS commands work on a target path taken from the
 * active editor or the project window and run through the build engine, so they are refused while
 * it is busy. SourceSafe commands work on the active editor document and exist only while the mode
 * flag is set. Connect puts callbacks to this object into the editor windows and the start-up, and
 * the destructor takes them out again.
 */
#include "ide/app/windows/orvex_source_control.h"

#include "ide/app/message_box.h"
#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/build_services.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/orvex_startup.h"
#include "ide/app/windows/project_window_link.h"
#include "ide/app/workspace_host.h"
#include "ide/build/windows/source_control_dialogs.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/project/prj_tree_list.h"
#include "ui/core/esc_watch.h"
#include "ui/core/prompt.h"

#include <filesystem>

namespace q3v::ide::app {

namespace {

// The cast holds because the handles passed on from here are made from CQuilloDoc pointers.
CQuilloDoc* Doc(VssDoc doc) { return static_cast<CQuilloDoc*>(doc); }

// The file behind a document (for a layered document, the member file its view shows).
std::string PathOf(const CQuilloDoc& doc) {
    const CQuilloBuffer* buffer = doc.GetBuffer();
    return buffer ? buffer->pathName : std::string();
}

// Keeps the last path part only: "/work/a.c" gives "a.c".
std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The save check on the active editor document.
class ActiveSaveCheck : public CvsSaveCheckHost {
public:
    // A null document is allowed and makes the first two answers false. The questions after them
    // use the document and its buffer without a test, so they may be asked only when those two
    // were true.
    explicit ActiveSaveCheck(CQuilloDoc* doc) : doc_(doc) {}
    bool ActiveViewIsEditor() override { return doc_ != nullptr; }
    bool ActiveEditorFound() override { return doc_ && doc_->GetFirstView() && doc_->GetBuffer(); }
    bool ActiveModified() override { return doc_->GetBuffer()->IsModified(); }
    bool ActiveUntitled() override { return doc_->GetBuffer()->IsUntitled(); }
    std::string ActiveFileName() override { return FileNameOf(PathOf(*doc_)); }
    int AskSaveChanges(const std::string& name) override { return ShowMessageBoxWith(kMsgSaveChanges, {name}); }
    int SaveActive() override { return doc_->OnFileSave(); }

private:
    CQuilloDoc* doc_;
};

} // namespace

COrvexSourceControl::COrvexSourceControl(CMainFrame& frame, CEditorWindows& editors, COrvexBuild& build,
                                         COrvexProjectWindow& projectWindow, AppWorkspace& workspace)
    : frame_(frame), editors_(editors), build_(build), projectWindow_(projectWindow), workspace_(workspace) {}

// The callbacks hold a pointer to this object, so they are emptied before it goes. The start-up
// object and the editor windows must therefore outlive it.
COrvexSourceControl::~COrvexSourceControl() {
    if (startup_) startup_->readVssEnvironment = nullptr;
    editors_.sourceControl = {};
}

void COrvexSourceControl::Connect(COrvexStartup* startup) {
    startup_ = startup;
    // Without a start-up object only the editor windows are connected.
    if (startup) startup->readVssEnvironment = [this] {
        vssMode_ = true;
        VssEnvironment env;
        // The preparation runs before the values are read, so the texts handed to the start-up are
        // those it leaves behind.
        env.result = PrepareSourceControl();
        const VssValues& v = vss_.Values();
        env.texts = {v.project, v.workingFolder, v.userIniPath, v.user};
        return env;
    };
    SourceControlHooks& sc = editors_.sourceControl;
    // The flag is read at each call, so switching the mode later takes effect without connecting
    // again.
    sc.on = [this] { return vssMode_; };
    sc.statusOnOpen = [this](CQuilloDoc& doc, const std::string& path) { CheckStatusOnOpen(doc, path); };
    sc.checkedOut = [this](const CQuilloDoc& doc) { return vss_.CheckedOut(const_cast<CQuilloDoc*>(&doc)); };
    sc.checkinOnClose = [this] { return editors_.App().m_set.CheckinOnClose != 0; };
    sc.checkIn = [this](CQuilloDoc& doc) { CheckIn(&doc); };
    sc.needsCheckOut = [this](const CQuilloDoc& doc) { return NeedsCheckOut(doc); };
    sc.checkOut = [this](CQuilloDoc& doc) { CheckOut(doc); };
    sc.forget = [this](CQuilloDoc& doc) { Forget(doc); };
    // A null document asks for the check-in of every document that is checked out.
    sc.checkInAll = [this] { return CheckIn(nullptr); };
}

CQuilloDoc* COrvexSourceControl::ActiveEditorDocument() const {
    CQuilloDoc* doc = editors_.ActiveDocument();
    return doc && !editors_.IsOutputWindow(doc) ? doc : nullptr;
}

std::string COrvexSourceControl::CvsTargetFile() {
    CvsActiveView view;
    if (CQuilloDoc* doc = ActiveEditorDocument()) {
        view.kind = CvsActiveView::kEditor;
        view.editorFile = PathOf(*doc);
    } else if (!editors_.ActiveDocument() && projectWindow_.IsOpen() && projectWindow_.View()) {
        view.kind = CvsActiveView::kProject;
        view.filesPageActive = projectWindow_.View()->IsFilesPageActive() != 0;
        const CPrjTreeList& tree = workspace_.ProjectTree();
        const PRJTREENODE* node = tree.SelectedNode();
        view.nodeSelected = node != nullptr;
        // Nodes at level 2 of the tree are the projects.
        view.nodeIsProject = node && CPrjTreeList::NodeLevel(node) == 2;
        if (const char* data = tree.GetSelData()) view.nodePath = data;
    }
    return GetCvsTargetFile(view);
}

bool COrvexSourceControl::CvsEnabled() {
    CMakeEngine& engine = build_.Engine();
    // An unset menusOff counts as menus on. A running build and a running command both block,
    // since CVS goes through the same engine.
    return CvsCommandEnabled(CvsTargetFile(), menusOff && menusOff(), engine.IsBuilding() || engine.IsCommandRunning());
}

void COrvexSourceControl::RunCvsDialog(unsigned id) {
    const std::string target = CvsTargetFile();
    build::CvsExecute execute = [this](const CvsCommand& c) { return ExecuteCvs(build_.Engine(), build_, c); };
    switch (id) {
    case kIdCvsUpdate: build::CCvsUpdateDlg(target, execute, &frame_).DoModal(); break;
    case kIdCvsLog: build::CCvsLogDlg(target, execute, &frame_).DoModal(); break;
    case kIdCvsStatus: build::CCvsStatusDlg(target, execute, &frame_).DoModal(); break;
    case kIdCvsCommit: {
        // Of the four dialogs only the commit asks about unsaved changes first, since it would
        // otherwise send the older text on disk; a refusal skips the dialog.
        ActiveSaveCheck check(ActiveEditorDocument());
        if (ConfirmSaveActive(check)) build::CCvsCommitDlg(target, execute, &frame_).DoModal();
        break;
    }
    default: break;
    }
}

void COrvexSourceControl::RunCvsDiff() {
    ActiveSaveCheck check(ActiveEditorDocument());
    if (!ConfirmSaveActive(check)) return;
    // Read after the save check, so it is the path that stands once a save has been made.
    const std::string target = CvsTargetFile();
    ExecuteCvs(build_.Engine(), build_, ExpandCvsLine(kCvsDiffTemplate, target, nullptr));
}

bool COrvexSourceControl::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    // The range test needs the CVS ids to be consecutive, with update first and diff last.
    const bool cvs = id >= kIdCvsUpdate && id <= kIdCvsDiff;
    const bool vss =
        vssMode_ && (id == kIdVssCheckIn || id == kIdVssCheckOut || id == kIdVssUndoCheckOut ||
                     id == kIdVssSettings || id == kIdVssGetLatest);
    if (!cvs && !vss) return false;
    // A probe only asks whose command it is, so it is answered before the state is looked at.
    if (phase == ui::CommandPhase::probe) return true;
    if (cvs) {
        if (phase == ui::CommandPhase::update) {
            if (cmd_ui) cmd_ui->Enable(CvsEnabled());
        } else if (CvsEnabled()) {
            if (id == kIdCvsDiff) RunCvsDiff();
            else RunCvsDialog(id);
        }
        return true;
    }
    CQuilloDoc* doc = ActiveEditorDocument();
    if (id == kIdVssSettings) {
        // The settings of source control, from an editor window's menu.
        if (phase == ui::CommandPhase::update) {
            // An editor window is enough here; its file need not be under source control.
            if (cmd_ui) cmd_ui->Enable(doc != nullptr);
        } else if (doc && openSettingsAtSourceControlPage) {
            openSettingsAtSourceControlPage();
        }
        return true;
    }
    // Check-out and get-latest need a document that can be checked out; check-in and undo need one
    // that is checked out. Without an editor document all four are off.
    const bool on = doc && (id == kIdVssCheckOut || id == kIdVssGetLatest ? vss_.CanCheckOut(doc) : vss_.CheckedOut(doc));
    if (phase == ui::CommandPhase::update) {
        if (cmd_ui) cmd_ui->Enable(on);
        return true;
    }
    if (!on) return true;
    switch (id) {
    case kIdVssCheckIn: CheckIn(doc); break;
    case kIdVssCheckOut: CheckOut(*doc); break;
    case kIdVssUndoCheckOut: vss_.UndoCheckOut(doc); break;
    case kIdVssGetLatest: vss_.GetLatest(doc); break;
    default: break;
    }
    return true;
}

// --- SourceSafe ---

int COrvexSourceControl::PrepareSourceControl() { return vss_.Prepare(); }

// True for a controlled file that is not yet checked out, and only in source-control mode. After a
// successful check-out the last condition fails and the answer turns to false.
bool COrvexSourceControl::NeedsCheckOut(const CQuilloDoc& doc) const {
    VssDoc d = const_cast<CQuilloDoc*>(&doc);
    return vssMode_ && vss_.UnderSourceControl(d) && !vss_.CheckedOut(d);
}

void COrvexSourceControl::CheckOut(CQuilloDoc& doc) {
    if (vss_.CanCheckOut(&doc)) vss_.CheckOut(&doc);
}

void COrvexSourceControl::CheckStatusOnOpen(CQuilloDoc& doc, const std::string& path) {
    if (vssMode_) vss_.CheckStatusOnOpen(&doc, path);
}

int COrvexSourceControl::CheckIn(CQuilloDoc* doc) {
    // Outside the mode the command object is not asked, and callers get the answer for nothing
    // checked in.
    if (!vssMode_) return kVssCheckInNone;
    return vss_.CheckIn(doc);
}

VssSettings COrvexSourceControl::Settings() {
    // Built afresh from the application settings on each call, so a changed path or option counts
    // at the next command.
    const AppSettings& s = editors_.App().m_set;
    return {s.VssPath, s.VssSrcsafeIniPath, s.CheckinOnClose != 0};
}

void COrvexSourceControl::SetStatusText(const std::string& text) { frame_.SetStatusText(text.c_str()); }

int COrvexSourceControl::ShowMessage(int id, const std::vector<std::string>& args) {
    return ShowMessageBoxWith(id, args);
}

bool COrvexSourceControl::Escaped() { return ui::PollEsc(); }

std::vector<VssDoc> COrvexSourceControl::OpenDocuments() {
    std::vector<VssDoc> docs;
    for (CQuilloDoc* doc : editors_.OpenDocuments())
        if (!editors_.IsOutputWindow(doc)) docs.push_back(doc);
    return docs;
}

std::string COrvexSourceControl::DocumentPath(VssDoc doc) { return PathOf(*Doc(doc)); }

bool COrvexSourceControl::DocumentModified(VssDoc doc) {
    const CQuilloBuffer* buffer = Doc(doc)->GetBuffer();
    // A document without a buffer counts as unmodified.
    return buffer && buffer->IsModified();
}

void COrvexSourceControl::SaveDocument(VssDoc doc) { Doc(doc)->OnFileSave(); }

void COrvexSourceControl::UpdateReadOnlyState(VssDoc doc) {
    // The cast gives null both for a missing view and for one of another class, and then nothing
    // is updated.
    if (auto* view = dynamic_cast<CQuilloView*>(Doc(doc)->GetFirstView())) view->UpdateReadOnlyState();
}

void COrvexSourceControl::ReloadFromDisk(VssDoc doc) { Doc(doc)->ReloadFromDisk(); }

bool COrvexSourceControl::RunCheckInDialog(std::vector<std::string>& paths, bool& keep, std::string& comment) {
    build::CVssCheckInDlg dlg(paths, &frame_);
    // The caller's three values are assigned only after OK; any other way out returns false first.
    if (dlg.DoModal() != ui::kIdOk) return false;
    paths = dlg.m_paths;
    keep = dlg.m_keepCheckedOut != 0;
    comment = dlg.m_comment;
    return true;
}

std::string COrvexSourceControl::TempFolder() {
    // With the error code the call does not throw; on failure it returns an empty path.
    std::error_code ec;
    return std::filesystem::temp_directory_path(ec).string();
}

void COrvexSourceControl::ShowText(const std::string& text) { ui::PromptText(0, text, ui::kMbOk | ui::kMbIconExclamation); }

} // namespace q3v::ide::app
