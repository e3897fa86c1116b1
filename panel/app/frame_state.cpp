/*
 * Runs the main frame's logic apart from its window, which is reached through a pointer that may
 * be null. Busy rests on two fields: the build flag and the simulation time, where a negative time
 * means stopped. Toggling the simulation starts the document and two one-shot dispatcher timers,
 * one stepping the document and sampling the signals, the other repainting. The trace lines are
 * laid out at the start, and each step samples the cells in that same order. Opening recent or
 * dropped files is refused while busy.
 */
#include "panel/app/frame_state.h"

#include "panel/app/startup.h"
#include "panel/app/zentro_strings.h"
#include "panel/model/panel_cell.h"
#include "ui/core/prompt.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace q3v::panel::app {

FrameWindow::~FrameWindow() = default;

FrameSize InitialFrameSize(int screenWidth, int screenHeight, int columns, int rows) {
    return {std::min(columns * 32 + 433, screenWidth), std::min((rows + 5) * 32, screenHeight)};
}

// Adding 0.9 before the cut lifts nearly every fraction to the next Kbyte: 499 gives 0.998 + 0.9 =
// 1.898, so 1, while 20000 gives 40.9, so 40. The text table's format must take exactly one int.
std::string RomPaneText(int figure, bool japanese) {
    const int kbytes = static_cast<int>(2.0 * figure * 0.001 + 0.9);
    const std::string format = ZentroText(kZsRomPane, japanese);
    char buf[128];
    std::snprintf(buf, sizeof buf, format.c_str(), kbytes);
    return buf;
}

CFrameState::CFrameState(CZtQ3VApp& app, CZtQ3VDoc& doc, FrameWindow* window)
    : m_app(app), m_doc(doc), m_window(window) {
    m_right.m_pHost = this;
    m_left.m_pHost = this;
    m_doc.SetHost(this);
}

// The timer callbacks hold this pointer, so the dispatcher is told to forget it first. The
// document must still be alive here, and its host is cleared only if no other has replaced this
// one.
CFrameState::~CFrameState() {
    if (ui::Dispatcher* d = ui::GetDispatcher()) d->ForgetWindow(this);
    if (m_doc.GetHost() == this) m_doc.SetHost(nullptr);
}

void CFrameState::OnCreate() {
    m_output.Create(m_app.m_bJapanese);
    SetPaneText(kZsGridPane, ZentroText(kZsGridPane, m_app.m_bJapanese));
    SetPaneText(kZsRomPane, ZentroText(kZsRomPane, m_app.m_bJapanese));
}

std::chrono::milliseconds CFrameState::Now() const {
    if (const ui::Dispatcher* d = ui::GetDispatcher()) return d->Now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

// The time is what marks a running simulation, so it drops to -1 before the document stops and is
// 0 before the document starts. Without a dispatcher the state still changes, but no step is
// scheduled.
void CFrameState::ToggleSimulation() {
    ui::Dispatcher* d = ui::GetDispatcher();
    if (IsSimulationRunning()) {
        if (d) {
            d->KillTimer(this, kStepTimer);
            d->KillTimer(this, kRepaintTimer);
        }
        m_dwSimulationStart = -1;
        m_nSimulationTime = -1;
        m_doc.StopSimulation();
        return;
    }
    m_dwSimulationStart = Now().count();
    m_nSimulationTime = 0;
    m_doc.StartSimulation();
    if (d) {
        d->SetTimer(this, kStepTimer, std::chrono::milliseconds(kFirstWaitMs), [this] { OnTimer(kStepTimer); });
        d->SetTimer(this, kRepaintTimer, std::chrono::milliseconds(kFirstWaitMs), [this] { OnTimer(kRepaintTimer); });
    }
    if (m_window && m_window->IsOutputBarHidden()) m_window->ShowOutputBar(true);
    m_output.ShowSimulateTab();
    FillSignalTrace();
}

void CFrameState::OnTimer(unsigned id) {
    ui::Dispatcher* d = ui::GetDispatcher();
    // Each timer fires once: it is set again at the end of its own work, so a step never
    // overlaps the next.
    if (d) d->KillTimer(this, id);
    if (!IsSimulationRunning()) return;
    if (id == kStepTimer) {
        const auto elapsed = static_cast<unsigned long long>(Now().count()) -
                             static_cast<unsigned long long>(m_dwSimulationStart);
        // Time counts units of 10 ms from the clock, not from the number of steps, so a late step
        // skips values instead of falling behind: 500 ms after the start gives 50.
        m_nSimulationTime = static_cast<int>(static_cast<unsigned>(elapsed / 10));
        m_doc.SimulationTick(m_nSimulationTime);
        // Sampled after the tick, so the trace holds the connectors as this step left them.
        RecordSignals();
        if (d) d->SetTimer(this, kStepTimer, std::chrono::milliseconds(kStepMs), [this] { OnTimer(kStepTimer); });
    } else if (id == kRepaintTimer) {
        if (m_window) {
            m_window->RefreshViews();
            m_window->InvalidateSignalTrace();
        }
        if (d)
            d->SetTimer(this, kRepaintTimer, std::chrono::milliseconds(kRepaintMs), [this] { OnTimer(kRepaintTimer); });
    }
}

// Calls f(cell, row offset, is input) for every row of the INPUT column, then the OUTPUT
// column, rows 0 to the row count, where a cell exists; a lower row of a multi-row panel
// stands for its top cell with the row's offset.
template <class F> void CFrameState::ForEachSignalCell(F f) const {
    CPanelBoard& board = *m_doc.GetPanelBoard();
    for (int x : {kInputColumn, kOutputColumn})
        for (int y = 0; y <= board.GetRowCount(); ++y) {
            CPanelCell* cell = board.GetCell(x, y);
            if (!cell) continue;
            int offset = 0;
            if (cell->IsContinuation()) {
                // Row 6 of a three-row panel placed at row 4 gives the top cell with offset 2.
                const Position top = board.GetPanelTop(x, y);
                offset = y - top.y;
                cell = board.GetCell(top.x, top.y);
            }
            f(*cell, offset, x == kInputColumn);
        }
}

// The name is the palette name over the row's left label, or the right one where the left is
// empty. A cell without a part keeps its line with an empty label, so that the line numbers still
// match RecordSignals.
void CFrameState::FillSignalTrace() {
    CSignalTrace& trace = m_output.Trace();
    trace.Clear();
    ForEachSignalCell([&](const CPanelCell& cell, int offset, bool) {
        const CPanelPart* part = cell.GetPart();
        std::string row = part ? part->GetLeftLabel(offset) : std::string();
        if (row.empty() && part) row = part->GetRightLabel(offset);
        trace.AddLine(cell.GetPaletteName() + "\r\n" + row);
    });
}

void CFrameState::RecordSignals() {
    CSignalTrace& trace = m_output.Trace();
    // Lines are counted by position alone, so the board must have the same rows as at the last
    // FillSignalTrace.
    int line = 0;
    ForEachSignalCell([&](const CPanelCell& cell, int offset, bool input) {
        trace.AppendSample(line++, cell.GetConnector(input ? 'R' : 'L', offset));
    });
}

bool CFrameState::OnClose() {
    if (m_bCompiling) {
        ZentroPrompt(kZsCompilingNoEnd, ui::kMbOk | ui::kMbIconExclamation);
        return false;
    }
    // Asked before the simulation stops, so a refused close leaves it running.
    if (!m_doc.SaveModified()) return false;
    if (IsSimulationRunning()) ToggleSimulation();
    return true;
}

void CFrameState::OnDropFiles(const std::vector<std::string>& paths) {
    if (IsBusy()) return;
    // A refusal skips just that file; the next one asks again.
    for (const std::string& path : paths)
        if (m_doc.SaveModified()) m_doc.OnOpenDocument(path);
}

bool CFrameState::CanOpenRecent(int index) const {
    return !IsBusy() && index >= 0 && index < static_cast<int>(m_app.m_recent.Entries().size());
}

void CFrameState::OnOpenRecent(int index) {
    if (!CanOpenRecent(index)) return;
    // Copied, because opening a document can change the recent list through AddRecentFile.
    const std::string path = m_app.m_recent.Entries()[static_cast<size_t>(index)];
    if (!m_doc.SaveModified()) return;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // A file that is gone leaves the list, as it would when opened from the menu.
        m_doc.OnOpenDocument(path);
        m_app.m_recent.Remove(index);
        return;
    }
    m_doc.OnOpenDocument(path);
}

void CFrameState::OnExit() { m_app.ExitInstance(); }

// Each call replaces the whole text, so the sender passes all output so far.
void CFrameState::OnBuildText(std::string text) {
    if (m_window && m_window->IsOutputBarHidden()) m_window->ShowOutputBar(true);
    m_output.ShowBuildTab();
    m_output.SetBuildText(std::move(text));
}

void CFrameState::OnBuildDone(int) { SetCompiling(false); }

void CFrameState::OnBuildRomSize(int figure) {
    m_doc.m_nRomEstimate = figure;
    SetPaneText(kZsRomPane, RomPaneText(figure, m_app.m_bJapanese));
}

std::unique_ptr<CPanelCell> CFrameState::CreateSelectedPaletteCell() const {
    if (m_left.HasSelection()) return m_left.CreateSelectedCell();
    if (m_right.HasSelection()) return m_right.CreateSelectedCell();
    return nullptr;
}

void CFrameState::ClearPaletteSelection() {
    m_left.ClearSelection();
    m_right.ClearSelection();
}

void CFrameState::RefreshAll() {
    if (m_window) m_window->RefreshViews();
    m_right.RefreshStates();
    m_left.RefreshStates();
}

// The two known panes are also kept here, so PaneText can answer without a window.
void CFrameState::SetPaneText(int id, const std::string& text) {
    if (id == kZsGridPane) m_gridPane = text;
    else if (id == kZsRomPane) m_romPane = text;
    if (m_window) m_window->SetPaneText(id, text);
}

const std::string& CFrameState::PaneText(int id) const {
    // Static, since the function returns a reference even for an unknown id.
    static const std::string none;
    return id == kZsGridPane ? m_gridPane : id == kZsRomPane ? m_romPane : none;
}

void CFrameState::SetMainTitle(const std::string& title) {
    m_title = title;
    if (m_window) m_window->SetWindowTitle(title);
}

void CFrameState::ShowBuildText(const std::string& text) {
    if (m_window && m_window->IsOutputBarHidden()) m_window->ShowOutputBar(true);
    m_output.ShowBuildTab();
    m_output.SetBuildText(text);
}

void CFrameState::AddRecentFile(const std::string& path) { m_app.m_recent.Add(path); }

std::optional<std::string> CFrameState::ChooseOpenFile(const FileChoice& choice) {
    return m_window ? m_window->ChooseOpenFile(choice) : std::nullopt;
}

std::optional<std::string> CFrameState::ChooseSaveFile(const FileChoice& choice) {
    return m_window ? m_window->ChooseSaveFile(choice) : std::nullopt;
}

bool CFrameState::IsJapanese() const { return m_app.m_bJapanese; }
std::string CFrameState::HelpFolder() const { return m_app.HelpFolder(); }

} // namespace q3v::panel::app
