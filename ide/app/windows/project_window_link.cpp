/*
 * Joins the project window to the rest of the program in both directions. The window receives this
 * object as its host and asks it for editor windows, the build engine, frame menus and its stored
 * placement, while commands call in to open the window and handle memos. Memos live twice, as
 * strings in the workspace and as lines in the view, and the methods here change one side at a
 * time. A caller therefore pairs AddMemoNow with ShowNewMemo, and DeleteMemo with RemoveMemoLines,
 * in that order. Methods that need the view do nothing or answer empty while there is none.
 */
#include "ide/app/windows/project_window_link.h"
#include "ide/util/command_ids.h"
#include "ide/build/debugger_link.h"
#include "ide/document/quillo_doc.h"

#include "ide/app/app_settings.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/build_services.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/output_window.h"
#include "ide/app/workspace_host.h"
#include "ide/project/windows/prj_pos.h"
#include "ide/project/windows/prj_wnd_memo.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/menu_bar.h"

#include <algorithm>

namespace q3v::ide::app {

namespace {

constexpr char kPositionKey[] = "SOFTWARE\\KAV Tools\\Orvex\\Position";

} // namespace

// window_ is declared after the references, so they are already bound when it is handed *this.
// fixed_ is declared after window_ and has no value yet at that moment.
COrvexProjectWindow::COrvexProjectWindow(CMainFrame& frame, CEditorWindows& editors,
                                         AppWorkspace& workspace, COrvexBuild& build,
                                         ui::CommandActions& actions)
    : frame_(frame), editors_(editors), workspace_(workspace), build_(build), actions_(actions),
      window_(workspace.ProjectTree(), workspace.Workspace(), *this) {}

// Closing in the destructor body lets the window still call its host, for example WritePrjPos,
// while the members are alive.
COrvexProjectWindow::~COrvexProjectWindow() { window_.Close(); }

void COrvexProjectWindow::Open() { window_.Open(frame_); }

void COrvexProjectWindow::Close() { window_.Close(); }

// ---- Memos ----

std::string COrvexProjectWindow::AskMemoText() {
    CNewMemoDlg dlg(&frame_);
    // An empty result stands for a cancelled dialog, so an OK with empty text looks the same to
    // the caller.
    if (dlg.DoModal() != ui::kIdOk) return {};
    return dlg.m_text;
}

bool COrvexProjectWindow::AddMemoNow(const std::string& text) {
    CWorkSpace& ws = workspace_.Workspace();
    // A list that already holds kMaxMemos entries refuses the next one, and false tells the caller
    // that nothing was stored.
    if (!ws.IsWorkSpaceOpen() || ws.Memos().size() >= static_cast<size_t>(kMaxMemos)) return false;
    const struct tm t = platform::broken_down_now();
    char title[32];
    std::strftime(title, sizeof title, "%Y/%m/%d  %H:%M:%S", &t);
    // The entry is the time, a comma and at most the first 256 bytes of the text. With a
    // four-digit year the time takes 10 + 2 + 8 = 20 characters, so an entry reaches 277 at most.
    ws.Memos().push_back(std::string(title) + "," + text.substr(0, 256));
    return true;
}

void COrvexProjectWindow::ShowNewMemo() {
    CWorkSpace& ws = workspace_.Workspace();
    // Takes the last stored memo to be the new one, which holds as long as this runs right after
    // AddMemoNow appended it.
    if (CProjectView* view = window_.View(); view && !ws.Memos().empty()) view->AddMemoLine(ws.Memos().back());
}

std::vector<int> COrvexProjectWindow::SelectedMemos() {
    std::vector<int> indexes;
    if (CProjectView* view = window_.View()) view->GetSelMemoItems(indexes);
    return indexes;
}

std::string COrvexProjectWindow::MemoLine(int index) {
    CProjectView* view = window_.View();
    return view ? view->GetMemoLineText(index) : std::string();
}

void COrvexProjectWindow::DeleteMemo(int index) {
    // The view's index is not used on the stored list. The memo is found by its displayed line, so
    // this has to run before RemoveMemoLines takes that line out of the view.
    const std::string line = MemoLine(index);
    std::vector<std::string>& memos = workspace_.Workspace().Memos();
    auto it = std::find_if(memos.begin(), memos.end(),
                           [&](const std::string& m) { return CPrjWndMemo::MemoLine(m) == line; });
    // Of several memos that display the same line, the first stored one goes and the others stay.
    if (it != memos.end()) memos.erase(it);
}

void COrvexProjectWindow::RemoveMemoLines(const std::vector<int>& indexes) {
    if (CProjectView* view = window_.View()) view->DeleteMemoLines(indexes);
}

int COrvexProjectWindow::MemoCount() const {
    return static_cast<int>(workspace_.Workspace().Memos().size());
}

// ---- ProjectWindowHost ----

void COrvexProjectWindow::OpenFileAtLine(const std::string& path, int line) {
    build_.OpenFileAtLine(path, line, true);
}

bool COrvexProjectWindow::ExternalEditorOn() { return build_.UseExternalEditor(); }

void COrvexProjectWindow::OpenInExternalEditor() { build_.OpenInExternalEditor("", 0); }

void COrvexProjectWindow::FileNew() { editors_.FileNew(); }

void COrvexProjectWindow::ShowOutputWindow() { app::ShowOutputWindow(editors_); }

bool COrvexProjectWindow::OpenFile(const std::string& path) {
    return editors_.OpenFileInNewWindow(path) != nullptr;
}

void COrvexProjectWindow::CloseUnusedUntitled() { editors_.App().CloseUnusedUntitled(); }

void COrvexProjectWindow::RemoveSourceFiles() {
    // Sent as a command, so the removal runs through the command's own handler just as if its key
    // had been pressed.
    actions_.Dispatch(kIdPrjWndRemoveSourceFile, ui::CommandSource::key);
}

bool COrvexProjectWindow::Building() { return build_.Engine().IsBuilding(); }

bool COrvexProjectWindow::UserProgramRunning() {
    CDebuggerLink* link = GetDebuggerLink();
    // Without a debugger link the answer is that no program runs.
    return link && link->IsUserProgramRunning() != 0;
}

void COrvexProjectWindow::RescanChangedSources() {
    std::vector<std::string> files;
    for (CQuilloDoc* doc : editors_.OpenDocuments())
        if (doc && doc->GetBuffer() && doc->GetBuffer()->IsModified())
            doc->CollectIncludeFiles(doc->GetBuffer()->pathName, &files);
    // With no file collected the wait cursor is not shown at all. The list is complete before the
    // first refresh, so refreshing cannot disturb the walk over the open documents.
    if (files.empty()) return;
    editors_.BeginWaitCursor();
    for (const std::string& file : files) editors_.RefreshFunctionInfo(file);
    editors_.EndWaitCursor();
}

bool COrvexProjectWindow::TreeColors(unsigned& background, unsigned& text) {
    TextColours colours;
    // Without a registry the colours stay as TextColours sets them up, and the answer is still
    // true.
    if (CRegistry* registry = editors_.App().Registry()) LoadTextColours(*registry, colours);
    background = colours.BkColor;
    text = colours.CharColor;
    return true;
}

void COrvexProjectWindow::TrackPopup(const ui::Menu& menu, const QPoint& global) {
    ui::TrackPopupMenu(menu, global, actions_, &frame_);
}

void COrvexProjectWindow::DropOnMainWindow(const std::vector<std::string>& files) {
    frame_.DropFiles(files);
}

std::string COrvexProjectWindow::ReadPrjPos() {
    // A value that was never written reads as an empty string, just like one stored empty.
    return platform::registry_get(platform::RootKey::current_user, kPositionKey, kPrjPosKey).value_or("");
}

void COrvexProjectWindow::WritePrjPos(const std::string& value) {
    platform::registry_set(platform::RootKey::current_user, kPositionKey, kPrjPosKey, value);
}

void COrvexProjectWindow::ProjectWindowActivated(bool active) {
    CWorkSpace& ws = workspace_.Workspace();
    // Losing activation only switches the project menus off. On activation an open workspace with
    // a current project switches them on; with either lacking, the tool menus are removed instead.
    if (!active) {
        ws.UpdateProjectMenus(false);
        return;
    }
    if (ws.IsWorkSpaceOpen() && !ws.GetCurPrjFilePath().empty()) ws.UpdateProjectMenus(true);
    else ws.RemoveToolMenus();
}

} // namespace q3v::ide::app
