/*
 * Connects the editor settings command to the running program: the command works through a host
 * interface, and the functions here answer it from the application object, the main frame and the
 * editor windows. An entry point wraps the application's documents, runs the command and drops the
 * wrappers when it returns, so the pointers given out by Documents() are good for that one run. A
 * title set meanwhile is only stored; SettingsTaken() saves the settings first and then applies
 * it. Colours pass through a small adapter that copies them to and from the application's
 * settings.
 */
#include "ide/app/windows/editor_settings_windows.h"

#include "ide/app/quillo_app.h"
#include "ide/app/source_rewrite_marks.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/main_frame.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/windows/quillo_setup_sheet.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ide/macro/macro_registry.h"

#include <QApplication>
#include <QPalette>

#include <filesystem>
#include <optional>

namespace q3v::ide::app {

// One open editor document as the command sees it.
class CEditorSettingsWindows::Document : public SettingsDocument {
  public:
    explicit Document(CQuilloDoc& doc) : doc_(doc) {}
    CQuilloDoc& doc() { return doc_; }
    int TabWidth() override { return doc_.GetBuffer()->tabWidth; }
    void SetTabWidth(int width) override { doc_.GetBuffer()->tabWidth = width; }
    int IndentWidth() override { return doc_.GetBuffer()->indentWidth; }
    void SetIndentWidth(int width) override { doc_.GetBuffer()->indentWidth = width; }
    std::string Path() override { return doc_.GetBuffer()->pathName; }
    bool Restored() override { return doc_.GetBuffer()->restoredCopy; }
    // The title waits for the settings block to take the pages' values: the document reads
    // "DispFull" from it while it builds the title, and would cut a new full path to the
    // file name.
    void SetTitleText(const std::string& title) override { pendingTitle_ = title; }
    // Passes a stored title on once: after the reset, a second call does nothing until
    // SetTitleText() stores another. An empty string still counts as pending, since the test is on
    // the optional and not on its text.
    void TakePendingTitle() {
        if (pendingTitle_) doc_.UpdateTitle(*pendingTitle_, 11);
        pendingTitle_.reset();
    }
    void MarkSourcesForRewrite() override { app::MarkSourcesForRewrite(doc_); }
    void UpdateAllViews() override { doc_.UpdateAllViews(); }
    void PlaceCaret() override { doc_.UpdateCaretPos(20); }

  private:
    CQuilloDoc& doc_;
    std::optional<std::string> pendingTitle_;
};

const ui::CommandEntry<CEditorSettingsWindows> CEditorSettingsWindows::kCommands[] = {
    ui::Command(kIdEditorSettings, &CEditorSettingsWindows::OnEditorSettings),
};

std::span<const ui::CommandEntry<CEditorSettingsWindows>> CEditorSettingsWindows::CommandTable() { return kCommands; }

CEditorSettingsWindows::CEditorSettingsWindows(CMainFrame& frame, CEditorWindows& editors)
    : frame_(frame), editors_(editors) {}

CEditorSettingsWindows::~CEditorSettingsWindows() = default;

bool CEditorSettingsWindows::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    return ui::DispatchCommand(this, kCommands, id, phase, cmd_ui);
}

// Rebuilds the wrappers in the order of the application's list, leaving out null entries. Clearing
// first destroys the wrappers of an earlier run together with any title they had not passed on.
void CEditorSettingsWindows::SyncDocuments() {
    documents_.clear();
    for (CQuilloDoc* doc : editors_.App().m_docList)
        if (doc) documents_.push_back(std::make_unique<Document>(*doc));
}

// The wrappers hold references to the documents, so they are kept only while the command runs;
// otherwise one could outlive its document. A title still pending at the end, because
// SettingsTaken() was not called, is dropped with its wrapper.
void CEditorSettingsWindows::OnEditorSettings() {
    SyncDocuments();
    command_.OnEditorSettings();
    documents_.clear();
}

void CEditorSettingsWindows::OpenSettingsAtVssPage() {
    SyncDocuments();
    command_.OpenSettingsAtVssPage();
    documents_.clear();
}

QWidget* CEditorSettingsWindows::Owner() {
    return &frame_;
}

int CEditorSettingsWindows::RunSheet(CQuilloSetupSheet& sheet) {
    return sheet.DoModal();
}

void CEditorSettingsWindows::SettingsTaken() {
    // The views and the documents' titles read their settings from the store: it takes the
    // new values before the titles are rebuilt and the views drawn again.
    editors_.App().SaveSettings();
    // Only documents that were given a title during this run change; for the others the call does
    // nothing.
    for (auto& d : documents_)
        d->TakePendingTitle();
}

AppSettings& CEditorSettingsWindows::Settings() {
    return editors_.App().m_set;
}
RecentFileList& CEditorSettingsWindows::RecentFiles() {
    return editors_.App().m_recentFiles;
}
RecentFileList& CEditorSettingsWindows::RecentWorkspaces() {
    return editors_.App().m_recentWorkspaces;
}
void CEditorSettingsWindows::UpdateRecentFileTable() {
    editors_.UpdateRecentFileTable();
}
bool CEditorSettingsWindows::VersionControlMode() {
    return editors_.App().m_startedFromVersionControl;
}
CRegistry* CEditorSettingsWindows::Registry() {
    return editors_.App().Registry();
}

// The wrappers stay owned by this object and are destroyed when the command ends or
// SyncDocuments() runs again, so a caller must not keep these pointers.
std::vector<SettingsDocument*> CEditorSettingsWindows::Documents() {
    std::vector<SettingsDocument*> out;
    for (auto& d : documents_)
        out.push_back(d.get());
    return out;
}

// Compares addresses, so the result is one of the pointers Documents() gives. It is null when no
// document is active, when the active one is not among the wrappers, and outside a run of the
// command.
SettingsDocument* CEditorSettingsWindows::ActiveDocument() {
    CQuilloDoc* active = editors_.ActiveDocument();
    for (auto& d : documents_)
        if (&d->doc() == active) return d.get();
    return nullptr;
}

std::string CEditorSettingsWindows::MacroFolderOf(const std::string& macroDir) {
    const std::string folder = macro::MacroFolderOf(macroDir);
    // The user's own folder, proposed when no folder is set, is made on first use (as the
    // macro commands make it), so that the folder page does not refuse it as missing.
    if (macroDir.empty()) {
        // With the error code passed in, a folder that cannot be made raises no filesystem
        // exception; the name is returned either way.
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    return folder;
}

// Both hooks capture this object, so they must not be called after it is destroyed.
EditButtonHooks CEditorSettingsWindows::EditButton() {
    return {[this](const std::string& program) { frame_.UpdateEditButton(program); },
            [this] { frame_.RemoveEditButton(); }};
}

// Packs the palette's base colour with red in the lowest byte, green above it and blue in the
// third. Red 255, green 128, blue 0 gives 0x0080FF.
uint32_t CEditorSettingsWindows::WindowColour() {
    const QColor c = QApplication::palette().color(QPalette::Base);
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
           static_cast<uint32_t>(c.blue()) << 16;
}

bool CEditorSettingsWindows::AutoSaveTimerRunning() {
    return frame_.AutoSave().TimerId() != 0;
}
void CEditorSettingsWindows::StartAutoSaveTimer() {
    frame_.AutoSave().Start();
}
void CEditorSettingsWindows::StopAutoSaveTimer() {
    frame_.AutoSave().Stop();
}
int CEditorSettingsWindows::AutoSaveMinuteCounter() {
    return frame_.AutoSave().MinuteCounter();
}
void CEditorSettingsWindows::SetAutoSaveMinuteCounter(int minutes) {
    frame_.AutoSave().SetMinuteCounter(minutes);
}

void CEditorSettingsWindows::ShowFrameMaximised() {
    frame_.showMaximized();
}

void CEditorSettingsWindows::MaximiseActiveChild() {
    if (ui::MdiChildWnd* child = frame_.MDIGetActive()) frame_.MDIMaximize(child);
}

void CEditorSettingsWindows::CollectCompletionCandidates() {
    if (collectCandidates) collectCandidates();
}

// Copies the same seven colours that SetApplicationColours() writes back. A colour added to one of
// the two must be added to the other, or it would be shown but not taken, or taken from a default.
SetupColours CEditorSettingsWindows::AppColours::ApplicationColours() {
    const TextColours& c = windows.Settings().colours;
    SetupColours out;
    out.BkColor = c.BkColor;
    out.CharColor = c.CharColor;
    out.UnderlineColor = c.UnderlineColor;
    out.CrlfColor = c.CrlfColor;
    out.ReadOnlyColor = c.ReadOnlyColor;
    out.ErrColor = c.ErrColor;
    out.WarningColor = c.WarningColor;
    return out;
}

// Changes the application's settings in memory only; the store follows when SettingsTaken() saves.
void CEditorSettingsWindows::AppColours::SetApplicationColours(const SetupColours& in) {
    TextColours& c = windows.Settings().colours;
    c.BkColor = in.BkColor;
    c.CharColor = in.CharColor;
    c.UnderlineColor = in.UnderlineColor;
    c.CrlfColor = in.CrlfColor;
    c.ReadOnlyColor = in.ReadOnlyColor;
    c.ErrColor = in.ErrColor;
    c.WarningColor = in.WarningColor;
}

void CEditorSettingsWindows::UpdateProjectColours() {
    if (projectColoursChanged) projectColoursChanged();
}

void CEditorSettingsWindows::SetToolbarsFlat(bool flat) {
    frame_.SetToolbarsFlat(flat);
}

void CEditorSettingsWindows::RefreshBars() {
    // The bound is fixed here and not asked of the frame, so a further bar is refreshed only if it
    // is raised.
    for (size_t i = 0; i < 4; ++i)
        frame_.Bar(i).update();
    frame_.RecalcToolbarLayout();
}

// Covers both splitter rows in the windows of the wrapped documents, passing over a document
// without a window and a row without a pane. It works only during a run of the command, as there
// are no wrappers at other times.
void CEditorSettingsWindows::SetSplitterScrollBar(bool horizontal, bool on) {
    for (auto& d : documents_)
        if (CChildFrame* child = editors_.WindowOf(d->doc()))
            for (int row = 0; row < 2; ++row)
                if (QuilloViewWindow* pane = child->Pane(row))
                    pane->ShowScrollBar(horizontal ? ui::kSbHorz : ui::kSbVert, on);
}

void CEditorSettingsWindows::MacroFolderChanged() {
    if (macroFolderChanged) macroFolderChanged();
}

} // namespace q3v::ide::app
