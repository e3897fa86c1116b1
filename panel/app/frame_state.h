// The main frame without its window: the busy states (build and simulation), the three
// build messages, the simulation clock (timers 100 and 101 on the dispatcher), the signal
// recording, the close guard, the ROM pane, the initial size, recent files and the two
// palette bars and the output bar's state. The Qt frame implements FrameWindow and forwards
// its events here.
#pragma once

#include "panel/app/build_runner.h"
#include "panel/app/document.h"
#include "panel/app/palette_model.h"
#include "panel/app/signal_trace.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace q3v::panel::app {

class CZtQ3VApp;

// What the frame state asks of its window.
class FrameWindow {
  public:
    virtual ~FrameWindow();
    virtual void SetWindowTitle(const std::string& title) = 0;
    // Repaints every view of the document at once.
    virtual void RefreshViews() = 0;
    // Invalidates the whole signal-trace window (with erase).
    virtual void InvalidateSignalTrace() = 0;
    virtual void SetPaneText(int id, const std::string& text) = 0;
    virtual bool IsOutputBarHidden() const = 0;
    virtual void ShowOutputBar(bool show) = 0;
    virtual std::optional<std::string> ChooseOpenFile(const FileChoice& choice) = 0;
    virtual std::optional<std::string> ChooseSaveFile(const FileChoice& choice) = 0;
};

// Window size at creation: 945 × 1440, each limited by the screen's full-screen client size.
struct FrameSize {
    int width = 0, height = 0;
    bool operator==(const FrameSize&) const = default;
};
FrameSize InitialFrameSize(int screenWidth, int screenHeight, int columns = 16, int rows = 40);

// The ROM pane's text for a build's ROM figure: " ROM Capacity : %3dKbyte" with the
// integer part of 2 × figure × 0.001 + 0.9.
std::string RomPaneText(int figure, bool japanese);

class CFrameState : public DocumentHost, public BuildMessages, public PaletteHost {
  public:
    static constexpr unsigned kStepTimer = 100;
    static constexpr unsigned kRepaintTimer = 101;
    static constexpr int kFirstWaitMs = 500;
    static constexpr int kStepMs = 10;
    static constexpr int kRepaintMs = 50;

    CFrameState(CZtQ3VApp& app, CZtQ3VDoc& doc, FrameWindow* window = nullptr);
    ~CFrameState() override;
    void SetWindow(FrameWindow* window) { m_window = window; }

    // The frame's creation: the output bar's tabs, the panes' first texts, the title.
    void OnCreate();

    bool IsBusy() const override { return m_bCompiling || m_nSimulationTime >= 0; }
    bool IsCompiling() const { return m_bCompiling; }
    bool IsSimulationRunning() const { return m_nSimulationTime >= 0; }
    void SetCompiling(bool compiling) override { m_bCompiling = compiling; }

    // Simulation commands 32823, 227 and 228.
    void ToggleSimulation();
    void OnTimer(unsigned id);
    void FillSignalTrace();
    void RecordSignals();
    int SimulationTime() const { return m_nSimulationTime; }

    // Close request: false while a build runs (after 59457) and when the document keeps
    // its unsaved changes (59399 answered Cancel); otherwise a running simulation is
    // stopped and the window may close (the window then calls OnExit).
    bool OnClose();
    // Files dropped from the desktop: ignored while busy; each opens after the document's
    // question about unsaved changes.
    void OnDropFiles(const std::vector<std::string>& paths);
    // A recent-file item (0-3): enabled while not busy and the entry exists.
    bool CanOpenRecent(int index) const;
    void OnOpenRecent(int index);
    // The window goes: the application saves its recent files and settings.
    void OnExit();

    // BuildMessages.
    void OnBuildText(std::string text) override;
    void OnBuildDone(int result) override;
    void OnBuildRomSize(int figure) override;

    // Services for the view and the panel model.
    CInOutPaletteBar& GetRightPaletteBar() override { return m_right; }
    CPartsPaletteBar& GetLeftPaletteBar() override { return m_left; }
    COutputBarModel& GetOutputBar() { return m_output; }
    std::unique_ptr<CPanelCell> CreateSelectedPaletteCell() const;
    bool LeftPaletteHasSelection() const { return m_left.HasSelection(); }
    bool RightPaletteHasSelection() const { return m_right.HasSelection(); }
    void ClearPaletteSelection() override;
    void RefreshAll();
    void SetPaneText(int id, const std::string& text);
    const std::string& PaneText(int id) const;
    void ClearOutput() override { m_output.ClearAll(); }

    // DocumentHost.
    bool HasMainWindow() const override { return m_window != nullptr; }
    void SetMainTitle(const std::string& title) override;
    void ShowBuildText(const std::string& text) override;
    void AddRecentFile(const std::string& path) override;
    std::optional<std::string> ChooseOpenFile(const FileChoice& choice) override;
    std::optional<std::string> ChooseSaveFile(const FileChoice& choice) override;
    BuildMessages* GetBuildMessages() override { return this; }
    ui::WindowKey GetWindowKey() const override { return this; }

    // PaletteHost.
    bool IsJapanese() const override;
    std::string HelpFolder() const override;

    const std::string& Title() const { return m_title; }
    CZtQ3VApp& App() { return m_app; }
    CZtQ3VDoc& Doc() { return m_doc; }

  private:
    std::chrono::milliseconds Now() const;
    template <class F> void ForEachSignalCell(F f) const;

    CZtQ3VApp& m_app;
    CZtQ3VDoc& m_doc;
    FrameWindow* m_window = nullptr;
    COutputBarModel m_output;
    CInOutPaletteBar m_right;
    CPartsPaletteBar m_left;
    long long m_dwSimulationStart = -1; // ms on the dispatcher's clock
    int m_nSimulationTime = -1;
    bool m_bCompiling = false;
    std::string m_title;
    std::string m_gridPane, m_romPane;
};

} // namespace q3v::panel::app
