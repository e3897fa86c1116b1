// The main frame's commands without windows: what each command's enabling rule looks at,
// the rules themselves (enabled, check mark, item text), and the effects of the editing and
// settings commands on the document, the board record, the settings record and the palettes.
// The Qt frame gathers a CommandContext, asks FrameCommandState and applies the answer to
// its menu items and buttons; the dialogs are run through SettingsDialogs.
#pragma once

#include "panel/app/document.h"
#include "panel/app/settings_dialogs.h"
#include "ui/core/command.h"

#include <optional>
#include <string>
#include <vector>

namespace q3v::panel {
class CPanelCell;
}

namespace q3v::panel::app {

class CBoardInfo;
class CFrameState;
class CZtQ3VApp;
class CZtQ3VView;

// Everything the enabling rules look at, taken from the frame state, the document, the
// active view's normalised selection and the application's board record.
struct CommandContext {
    bool compiling = false;
    bool simulating = false;
    GridSelection selection;           // left, top, right, bottom; all 0 for none
    int selected_panels = 0;           // the document's CountSelectedPanels
    bool can_paste = false;            // the document's CanPaste
    bool can_undo = false;             // the document's CanUndo
    const CPanelCell* cell = nullptr;  // the cell at (left, top), null when there is none
    bool uart0_speed_default = false;  // the UART0 entry's SPEED default text is not empty
    bool uart6_speed_default = false;  // likewise for UART6
    bool network = false;              // the board record's network flag
    bool output_bar_visible = false;

    bool busy() const { return compiling || simulating; }
    // The selection is one cell.
    bool one_cell() const {
        return !selection.empty() && selection.right == selection.left && selection.bottom == selection.top;
    }
};

// The context of the frame's objects now.
CommandContext MakeCommandContext(const CFrameState& state, const CZtQ3VDoc& doc, const CBoardInfo& board,
                                  const GridSelection& selection, bool output_bar_visible);

// The rule of a frame command: enabled, check mark (32825) and item text (32823). nullopt
// for an id these rules do not cover (the file, print, recent-file, build and help
// commands, which keep their own handlers).
std::optional<ui::CmdUIState> FrameCommandState(unsigned id, const CommandContext& context, bool japanese);

// Runs the settings dialogs: the window layer shows them, tests hand them to the
// dialog-script service.
class SettingsDialogRunner {
  public:
    virtual ~SettingsDialogRunner();
    // Runs `dialog` (already opened) modally; true after OK.
    virtual bool Run(CPropertyDialogModel& dialog) = 0;
    // The port list (228), which only shows.
    virtual void ShowUsedPorts(const std::vector<UsedPortRow>& rows) = 0;
};

// Every dialog goes to ui::RunDialogScript; the port lists shown are kept.
class ScriptedSettingsDialogs : public SettingsDialogRunner {
  public:
    bool Run(CPropertyDialogModel& dialog) override;
    void ShowUsedPorts(const std::vector<UsedPortRow>& rows) override { shown_ports.push_back(rows); }
    std::vector<std::vector<UsedPortRow>> shown_ports;
};

// The handlers of the frame's editing and settings commands.
class CFrameCommands {
  public:
    CFrameCommands(CZtQ3VApp& app, CZtQ3VDoc& doc, CFrameState& state, SettingsDialogRunner& dialogs)
        : m_app(app), m_doc(doc), m_state(state), m_dialogs(dialogs) {}

    // Runs command `id` with the active view `view`: nothing when its rule in `context`
    // disables it. False for an id not served here (simulation, output window and the
    // commands FrameCommandState does not cover).
    bool Run(unsigned id, CZtQ3VView* view, const CommandContext& context);

    void OnPanelProperty(CZtQ3VView& view);
    void OnTargetCpu();
    // Channel 0 or 6.
    void OnUart(int channel);
    void OnNetwork();
    void OnFlashProgrammer();
    void OnAssignedPorts();
    void OnFolders();

  private:
    void RefreshBars();
    void ReloadBoard();
    void ReportWriteBackFailure(const std::string& path);

    CZtQ3VApp& m_app;
    CZtQ3VDoc& m_doc;
    CFrameState& m_state;
    SettingsDialogRunner& m_dialogs;
};

// The text that makes a design's UART output panel (a location text "UARO…" or "UARTO…")
// restrict the UART dialog.
bool IsUartOutputText(const std::string& location_text);

} // namespace q3v::panel::app
