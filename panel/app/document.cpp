/*
 * Holds one panel design in memory and carries commands between the main window, the views and the
 * board that stores the panels. Opening and new-file paths empty the board, attach it to the two
 * palette bars and then refresh what is shown; editing calls read the first view's selection, pass
 * it to the board, repaint and raise the modified flag. Saving and building start from the same
 * board, and the list of lines dropped by an open decides whether a plain save may write to the
 * current path. The host pointer may be null, so window work is skipped or the command returns
 * early in that case.
 */
#include "panel/app/document.h"

#include "panel/app/palette_catalogue.h"
#include "panel/app/palette_model.h"
#include "panel/app/startup.h"
#include "panel/app/zentro_strings.h"
#include "ui/core/prompt.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace q3v::panel::app {

namespace {

const char* const kLocFilter = "Location Files (*.loc)|*.loc|All Files (*.*)|*.*||";

std::string FileTitle(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The second field of the document template string ("Untitled").
std::string DefaultTitle() {
    // The template string is split at newlines: for "\nUntitled\nX" the first break is at 0 and
    // the second at 9, so eight characters from index 1 are taken. Without a second newline the
    // rest of the string is the title; without any, the title is empty.
    const std::string t = ZentroText(kZsDocTemplate);
    const size_t a = t.find('\n');
    if (a == std::string::npos) return {};
    const size_t b = t.find('\n', a + 1);
    return t.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

bool EndsWithNoCase(const std::string& s, std::string_view tail) {
    // A string shorter than the tail must be turned away first, because stepping back from its end
    // would otherwise pass its beginning.
    if (s.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), s.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char a, char b) {
                          // tolower is undefined for negative values, so bytes above 127 in a path
                          // go through unsigned char first.
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

} // namespace

DocumentHost::~DocumentHost() = default;
DocumentView::~DocumentView() = default;

std::string BuildDeviceName(const std::string& device) {
    // rfind with position 0 can match only at the start, which makes it a prefix test. "ZDG36ABCD"
    // becomes "ZDG36AB"; a matching name of seven characters or fewer comes back whole.
    return device.rfind("ZDG36", 0) == 0 ? device.substr(0, 7) : device;
}

bool IsLocationFileName(const std::string& path) {
    return EndsWithNoCase(path, ".loc") || EndsWithNoCase(path, ".def");
}

CZtQ3VDoc::CZtQ3VDoc(DocumentHost* host) : m_host(host) {
    m_panelBoard.InitGrid();
    if (const CZtQ3VApp* app = GetZentroApp()) m_strWorkFolder = app->m_settings.m_strWork;
}

CZtQ3VDoc::~CZtQ3VDoc() = default;

// Passing false raises the build flag as well, so a successful save or an open also makes the next
// build a real one.
void CZtQ3VDoc::SetModifiedFlag(bool modified) {
    ui::Document::SetModifiedFlag(modified);
    m_bBuildNeeded = true;
}

// Nothing is saved here. True means the caller may go on, either because there are no changes or
// because the user chose OK to continue without saving them.
bool CZtQ3VDoc::SaveModified() {
    if (!IsModified()) return true;
    return ZentroPrompt(kZsNotSavedContinue, ui::kMbOkCancel | ui::kMbIconExclamation) == ui::kIdOk;
}

bool CZtQ3VDoc::OnNewDocument() {
    SetPathName("");
    SetTitle(DefaultTitle());
    ui::Document::SetModifiedFlag(false);
    // Clearing the list ends the Save As detour that an earlier lossy open had set up.
    m_dropped.clear();
    m_panelBoard.RemoveAll();
    if (m_host && m_host->HasMainWindow()) {
        AttachBoardToBars();
        RefreshBars();
    }
    return true;
}

// The extension and readability checks come before any state is touched, so a refusal there leaves
// the current design, path and title as they were.
bool CZtQ3VDoc::OnOpenDocument(const std::string& path) {
    if (!IsLocationFileName(path)) {
        ZentroPrompt(kZsNoLocFile, ui::kMbOk | ui::kMbIconExclamation);
        return false;
    }
    if (!std::ifstream(path, std::ios::binary)) {
        ZentroPrompt(kZsCannotOpenFile, ui::kMbOk | ui::kMbIconExclamation, {path});
        return false;
    }
    SetPathName(path);
    SetTitle(FileTitle(path));
    if (m_host) m_host->AddRecentFile(path);
    m_panelBoard.RemoveAll();
    // The bars are attached while the board is still empty; their states are brought up to date by
    // RefreshBars once the file has been read.
    if (m_host && m_host->HasMainWindow()) AttachBoardToBars();
    LoadResult result;
    bool read = false;
    try {
        result = m_panelBoard.LoadLocationFile(path);
        read = result.ok != 0;
    } catch (...) {
        read = false;
    }
    m_dropped.clear();
    for (const DroppedLine& line : result.dropped)
        m_dropped.push_back("line " + std::to_string(line.line) + ": " + line.reason);
    if (read) {
        if (m_host && m_host->HasMainWindow()) RefreshBars();
        if (m_host) m_host->AddRecentFile(path);
    }
    // Must follow the load, so that filling the board does not leave the freshly opened design
    // marked as changed.
    SetModifiedFlag(false);
    if (!m_dropped.empty()) {
        // The design in memory lacks these lines: say so, and let the first Save ask for
        // a file name so the file they stand in is not overwritten unawares.
        std::string text = ui::FormatMessageText(ZentroText(kZsLossyOpenList), {path}) + "\r\n";
        for (const std::string& line : m_dropped) text += line + "\r\n";
        if (m_host) m_host->ShowBuildText(text);
        ZentroPrompt(kZsLossyOpen, ui::kMbOk | ui::kMbIconInformation);
    }
    UpdateMainTitle();
    return true;
}

// Writes to the given path without adopting it as the document's own. A failed write keeps the
// modified flag set. The dropped-lines list is not consulted here, so OnFileSave and OnBuild check
// it before calling.
bool CZtQ3VDoc::OnSaveDocument(const std::string& path) {
    if (m_host) m_host->ClearPaletteSelection();
    const int ok = m_panelBoard.SaveLocationFile(path);
    if (ok) {
        if (m_host) m_host->AddRecentFile(path);
        SetModifiedFlag(false);
    }
    return ok != 0;
}

void CZtQ3VDoc::UpdateMainTitle() {
    if (!m_host || !m_host->HasMainWindow()) return;
    if (const CZtQ3VApp* app = GetZentroApp()) m_host->SetMainTitle(app->MainTitle(GetTitle()));
}

void CZtQ3VDoc::AttachBoardToBars() {
    if (!m_host || !m_host->HasMainWindow()) return;
    m_host->ClearPaletteSelection();
    CPaletteBar& right = m_host->GetRightPaletteBar();
    CPaletteBar& left = m_host->GetLeftPaletteBar();
    // The bars receive pointers into this document, and the board, catalogue and analog/PWM
    // settings all have to be in place before Fill runs.
    right.m_pBoard = &m_panelBoard;
    left.m_pBoard = &m_panelBoard;
    if (CZtQ3VApp* app = GetZentroApp()) {
        right.m_pCatalogue = &app->m_board.m_inout;
        left.m_pCatalogue = &app->m_board.m_parts;
        right.m_bAnalog = left.m_bAnalog = app->m_board.m_bAnalogInput != 0;
        right.m_bPwm = left.m_bPwm = app->m_board.m_bPwmOutput != 0;
    }
    right.Fill();
    left.Fill();
    m_host->ClearOutput();
    UpdateMainTitle();
}

void CZtQ3VDoc::RefreshBars() {
    if (!m_host || !m_host->HasMainWindow()) return;
    m_host->GetRightPaletteBar().RefreshStates();
    m_host->GetLeftPaletteBar().RefreshStates();
    RefreshViews();
}

GridSelection CZtQ3VDoc::Selection() const {
    // The cast yields null both when there is no view and when the first view is of another kind;
    // either way the all-zero selection is returned.
    if (const auto* view = dynamic_cast<const DocumentView*>(GetFirstView())) return view->GetSelection();
    return {};
}

void CZtQ3VDoc::MoveAllPanels(char dir) {
    switch (dir) {
    case 'D': m_panelBoard.MovePanelsDown(); break;
    case 'U': m_panelBoard.MovePanelsUp(); break;
    case 'L': m_panelBoard.MovePanelsLeft(); break;
    case 'R': m_panelBoard.MovePanelsRight(); break;
    default: break;
    }
    RefreshViews();
    SetModifiedFlag(true);
}

// The top-left cell of the selection is the pattern: with cells 3,2 to 5,4 selected and 'R', the
// board is asked to fill rightwards from 3,2 with the cell found there. Without a selection
// nothing changes and the modified flag stays as it was.
void CZtQ3VDoc::RepeatPanel(char dir) {
    const GridSelection s = Selection();
    if (s.empty()) return;
    if (dir == 'D' || dir == 'L' || dir == 'R' || dir == 'U')
        m_panelBoard.FillPanels(s.left, s.top, dir, m_panelBoard.FindCell(s.left, s.top));
    RefreshViews();
    SetModifiedFlag(true);
}

void CZtQ3VDoc::DeleteSelection() {
    const GridSelection s = Selection();
    m_panelBoard.DeletePanels(s.left, s.top, s.right, s.bottom);
    RefreshViews();
    SetModifiedFlag(true);
}

void CZtQ3VDoc::CutSelection() {
    const GridSelection s = Selection();
    m_panelBoard.Cut(s.left, s.top, s.right, s.bottom, 1);
    RefreshViews();
    SetModifiedFlag(true);
}

void CZtQ3VDoc::CopySelection() {
    const GridSelection s = Selection();
    m_panelBoard.Copy(s.left, s.top, s.right, s.bottom);
    RefreshViews();
    SetModifiedFlag(true);
}

void CZtQ3VDoc::PasteAtSelection() {
    const GridSelection s = Selection();
    // Only the top-left corner is handed over as the target; the size of the selection plays no
    // part.
    m_panelBoard.Paste(s.left, s.top, 1);
    RefreshViews();
    SetModifiedFlag(true);
}

void CZtQ3VDoc::Undo() {
    m_panelBoard.Undo();
    RefreshViews();
    // The flag is raised without comparing designs, so undoing back to the saved state still
    // counts as a change.
    SetModifiedFlag(true);
}

void CZtQ3VDoc::RotateSelection() {
    const GridSelection s = Selection();
    // Repaint and modified flag depend on the board reporting that it turned the panel, so a
    // refused rotation does not mark the design as changed.
    if (m_panelBoard.RotatePanel(s.left, s.top)) {
        RefreshViews();
        SetModifiedFlag(true);
    }
}

bool CZtQ3VDoc::CanUndo() const { return m_panelBoard.CanUndo() != 0; }

bool CZtQ3VDoc::CanPaste() const {
    const GridSelection s = Selection();
    return m_panelBoard.CanPaste(s.left, s.top) != 0;
}

int CZtQ3VDoc::CountSelectedPanels() const {
    const GridSelection s = Selection();
    if (s.left == 0 || s.top == 0) return 0;
    return m_panelBoard.CountPanels(s.left, s.top, s.right, s.bottom);
}

// The cell can be altered through the returned pointer even though the method is const; such a
// change neither repaints nor raises the modified flag by itself.
CPanelCell* CZtQ3VDoc::GetCell(int x, int y) const { return m_panelBoard.FindCell(x, y); }

bool CZtQ3VDoc::EditPanel(int x, int y) { return m_panelBoard.EditPanel(x, y) != 0; }

void CZtQ3VDoc::StartSimulation() {
    m_panelBoard.BeginSimulation();
    m_panelBoard.SimulateStep(0);
    // Set before the view is notified, so that IsSimulating already answers true inside
    // OnSimulationStart.
    m_bSimulating = true;
    if (auto* view = dynamic_cast<DocumentView*>(GetFirstView())) view->OnSimulationStart();
}

void CZtQ3VDoc::SimulationTick(int time) { m_panelBoard.SimulateStep(time); }

void CZtQ3VDoc::StopSimulation() {
    m_panelBoard.SimulateStep(0);
    m_panelBoard.EndSimulation();
    // Cleared before OnSimulationStop and the repaint, so views see the design as no longer
    // simulating.
    m_bSimulating = false;
    m_panelBoard.SimulateStep(0);
    if (auto* view = dynamic_cast<DocumentView*>(GetFirstView())) view->OnSimulationStop();
    RefreshViews();
}

// A missing host counts as not busy, which is why the command handlers test the host pointer
// separately.
bool CZtQ3VDoc::CanFileOpen() const { return !(m_host && m_host->IsBusy()); }
// A new design has an empty path, so it can first reach disk only through Save As.
bool CZtQ3VDoc::CanFileSave() const { return CanFileOpen() && !GetPathName().empty() && IsModified(); }
bool CZtQ3VDoc::CanFileSaveAs() const { return CanFileOpen(); }
bool CZtQ3VDoc::CanBuild() const { return CanFileOpen(); }

void CZtQ3VDoc::OnFileOpen() {
    if (!CanFileOpen() || !m_host) return;
    // OnOpenDocument discards the current design without asking, so the question has to be put
    // before it, and before the file dialog appears.
    if (IsModified() && ZentroPrompt(kZsNotSavedContinue, ui::kMbOkCancel | ui::kMbIconExclamation) != ui::kIdOk)
        return;
    FileChoice choice;
    choice.filter = kLocFilter;
    choice.default_ext = "loc";
    if (const CZtQ3VApp* app = GetZentroApp()) choice.initial_folder = app->m_settings.m_strSave;
    choice.must_exist = true;
    if (const auto path = m_host->ChooseOpenFile(choice)) OnOpenDocument(*path);
}

void CZtQ3VDoc::OnFileSave() {
    if (!CanFileSave()) return;
    // After an open that dropped lines, the file still holds them: the first Save asks
    // where to write the reduced design.
    if (!m_dropped.empty()) {
        OnFileSaveAs();
        return;
    }
    OnSaveDocument(GetPathName());
}

void CZtQ3VDoc::OnFileSaveAs() {
    if (!CanFileSaveAs() || !m_host) return;
    FileChoice choice;
    choice.filter = kLocFilter;
    choice.default_ext = "loc";
    if (const CZtQ3VApp* app = GetZentroApp()) {
        choice.initial_folder = app->m_settings.m_strSave;
        choice.initial_name = app->m_settings.m_strSave + "/*.loc";
    }
    choice.ask_overwrite = true;
    if (const auto path = m_host->ChooseSaveFile(choice)) SaveAsChosen(*path);
}

// Path, title and dropped-lines list change only after the write succeeds, so a failure leaves the
// document tied to its old file. Clearing the list afterwards lets later saves go straight to the
// new file. The host is used unchecked; OnFileSaveAs has already tested it.
bool CZtQ3VDoc::SaveAsChosen(const std::string& path) {
    m_host->ClearPaletteSelection();
    if (!m_panelBoard.SaveLocationFile(path)) return false;
    SetPathName(path);
    SetTitle(FileTitle(path));
    m_host->AddRecentFile(path);
    m_dropped.clear();
    UpdateMainTitle();
    SetModifiedFlag(false);
    return true;
}

void CZtQ3VDoc::OnBuild() {
    if (!CanBuild() || !m_host) return;
    if (GetPathName().empty()) {
        ZentroPrompt(kZsCannotBuild, ui::kMbOk | ui::kMbIconExclamation);
        return;
    }
    const CZtQ3VApp* app = GetZentroApp();
    // A design that lost lines on opening is not written over its file unasked; the build
    // works from the design in memory either way.
    if (app && app->m_settings.m_bSaveBeforeCompile && IsModified() && m_dropped.empty())
        OnSaveDocument(GetPathName());
    m_host->SetCompiling(true);
    // The previous runner is destroyed before its successor is created, so the document never owns
    // two at once.
    m_pBuildThread.reset();
    m_pBuildThread = m_makeRunner ? m_makeRunner() : std::make_unique<StandInBuildRunner>();
    BuildRequest request;
    request.document = this;
    request.board = &m_panelBoard;
    request.location_file = GetPathName();
    request.work_folder = m_strWorkFolder;
    // Read after the optional save above, which raises the flag when it succeeds.
    request.build_needed = m_bBuildNeeded;
    if (app) {
        request.board_folder = app->m_strBoardFolder;
        request.device = BuildDeviceName(app->m_board.m_strDevice);
        request.japanese = app->m_bJapanese;
        request.language_from_command_line = app->m_bLanguageFromCommandLine;
    }
    request.messages = m_host->GetBuildMessages();
    request.window = m_host->GetWindowKey();
    m_pBuildThread->Start(request);
}

} // namespace q3v::panel::app
