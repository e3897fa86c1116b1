// The designer's document: one panel design, its location file, unsaved changes, the build
// hand-over and the entry points the frame and the view use for editing and simulation.
// The main window is reached only through DocumentHost, the view through DocumentView.
#pragma once

#include "panel/app/build_runner.h"
#include "panel/model/panel_board.h"
#include "ui/core/document.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace q3v::panel::app {

class CPaletteBar;

// The cells of the first view's selection: left ≤ right, top ≤ bottom; all zero for none.
struct GridSelection {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left == 0 || top == 0; }
    bool operator==(const GridSelection&) const = default;
};

// What a file dialog is asked for.
struct FileChoice {
    std::string filter;        // "Location Files (*.loc)|*.loc|All Files (*.*)|*.*||"
    std::string default_ext;   // "loc"
    std::string initial_name;  // "" or "<Save>\\*.loc"
    std::string initial_folder;
    bool must_exist = false;        // open
    bool ask_overwrite = false;     // save as
};

// The document's view of the main window; the frame (CFrameState) implements it.
class DocumentHost {
  public:
    virtual ~DocumentHost();
    virtual bool HasMainWindow() const = 0;
    virtual void SetMainTitle(const std::string& title) = 0;
    virtual void ClearPaletteSelection() = 0;
    virtual CPaletteBar& GetRightPaletteBar() = 0; // inputs and outputs
    virtual CPaletteBar& GetLeftPaletteBar() = 0;  // process panels
    virtual void ClearOutput() = 0;
    // Shows `text` in the Build tab (the lines an open dropped).
    virtual void ShowBuildText(const std::string& text) = 0;
    virtual void SetCompiling(bool compiling) = 0;
    virtual bool IsBusy() const = 0;
    virtual void AddRecentFile(const std::string& path) = 0;
    // nullopt when the user cancels.
    virtual std::optional<std::string> ChooseOpenFile(const FileChoice& choice) = 0;
    virtual std::optional<std::string> ChooseSaveFile(const FileChoice& choice) = 0;
    // The frame that receives the build messages, and its dispatcher key.
    virtual BuildMessages* GetBuildMessages() = 0;
    virtual ui::WindowKey GetWindowKey() const = 0;
};

// What the document asks of its first view; the grid view implements it.
class DocumentView {
  public:
    virtual ~DocumentView();
    virtual GridSelection GetSelection() const = 0;
    virtual void OnSimulationStart() = 0;
    virtual void OnSimulationStop() = 0;
};

class CZtQ3VDoc : public ui::Document {
  public:
    // `host` may be null until the main window exists (SetHost).
    explicit CZtQ3VDoc(DocumentHost* host = nullptr);
    ~CZtQ3VDoc() override;

    void SetHost(DocumentHost* host) { m_host = host; }
    DocumentHost* GetHost() const { return m_host; }
    // Makes the worker of each build (default: StandInBuildRunner).
    void SetBuildRunnerFactory(BuildRunnerFactory factory) { m_makeRunner = std::move(factory); }
    BuildRunner* GetBuildRunner() const { return m_pBuildThread.get(); }

    // Document life.
    bool IsModified() const { return ui::Document::IsModified(); }
    void SetModifiedFlag(bool modified = true);
    bool SaveModified();
    bool OnNewDocument();
    bool OnOpenDocument(const std::string& path);
    bool OnSaveDocument(const std::string& path);
    CPanelBoard* GetPanelBoard() { return &m_panelBoard; }
    void UpdateMainTitle();
    void AttachBoardToBars();
    void RefreshBars();
    // Every view of the document repaints.
    void RefreshViews() { UpdateAllViews(nullptr); }

    // Editing entry points.
    void MoveAllPanels(char dir);
    void RepeatPanel(char dir);
    void DeleteSelection();
    void CutSelection();
    void CopySelection();
    void PasteAtSelection();
    void Undo();
    void RotateSelection();
    bool CanUndo() const;
    bool CanPaste() const;
    int CountSelectedPanels() const;
    CPanelCell* GetCell(int x, int y) const;
    bool EditPanel(int x, int y);

    // Simulation entry points.
    void StartSimulation();
    void SimulationTick(int time);
    void StopSimulation();
    bool IsSimulating() const { return m_bSimulating; }

    // Commands (57601, 57603, 57604, 32775) and their enabled states.
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnBuild();
    bool CanFileOpen() const;
    bool CanFileSave() const;
    bool CanFileSaveAs() const;
    bool CanBuild() const;

    // The lines the last open dropped, with their reasons ("line N: reason"); while this
    // is not empty the next Save works as Save As.
    const std::vector<std::string>& DroppedLines() const { return m_dropped; }

    // The build-needed flag: set when the document is made, whenever its modified state
    // is set, and by every command that changes what a build makes (target, clock, device,
    // network, folders, UART); the build clears it once the HEX file is in
    // place, and while it is clear a build offers the previous HEX file again.
    void SetBuildNeeded(bool needed = true) { m_bBuildNeeded = needed; }
    bool IsBuildNeeded() const { return m_bBuildNeeded; }
    bool m_bBuildNeeded = true;
    // The ROM figure of the last build (the frame stores it from the build's message).
    int m_nRomEstimate = 0;
    bool m_bSimulating = false;
    std::string m_strWorkFolder;

  private:
    GridSelection Selection() const;
    bool SaveAsChosen(const std::string& path);

    DocumentHost* m_host = nullptr;
    BuildRunnerFactory m_makeRunner;
    std::unique_ptr<BuildRunner> m_pBuildThread;
    CPanelBoard m_panelBoard;
    std::vector<std::string> m_dropped;
};

// The device name a build is handed: "ZDG36…" names cut to their first seven characters.
std::string BuildDeviceName(const std::string& device);
// The location-file extensions the document opens: ".loc" and ".def" in any case.
bool IsLocationFileName(const std::string& path);

} // namespace q3v::panel::app
