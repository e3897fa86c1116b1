#include "panel/app/frame_commands.h"

#include "panel/app/board_info.h"
#include "panel/app/frame_state.h"
#include "panel/app/frame_menu.h"
#include "panel/model/panel_cell.h"

namespace q3v::panel::app {

namespace {

// The cell at the selection's corner is a panel's first row.
bool TopCell(const CommandContext& c) { return c.cell && !c.cell->IsContinuation(); }


} // namespace

CommandContext MakeCommandContext(const CFrameState& state, const CZtQ3VDoc& doc, const CBoardInfo& board,
                                  const GridSelection& selection, bool output_bar_visible) {
    CommandContext c;
    c.compiling = state.IsCompiling();
    c.simulating = state.IsSimulationRunning();
    c.selection = selection;
    if (!selection.empty()) {
        c.selected_panels = doc.CountSelectedPanels();
        c.cell = doc.GetCell(selection.left, selection.top);
    }
    c.can_paste = doc.CanPaste();
    c.can_undo = doc.CanUndo();
    c.uart0_speed_default = !board.m_uart0.m_defaults[0].empty();
    c.uart6_speed_default = !board.m_uart6.m_defaults[0].empty();
    c.network = board.m_bNetwork != 0;
    c.output_bar_visible = output_bar_visible;
    return c;
}

std::optional<ui::CmdUIState> FrameCommandState(unsigned id, const CommandContext& c, bool japanese) {
    ui::CmdUIState s;
    const bool idle = !c.busy();
    switch (id) {
    case kCmdMoveUp:
    case kCmdMoveDown:
    case kCmdMoveRight:
    case kCmdMoveLeft:
    case kCmdRepeatDown:
    case kCmdRepeatLeft:
    case kCmdRepeatRight:
    case kCmdRepeatUp:
    case kCmdTargetCpu:
    case kCmdFlashProgrammer:
    case kCmdAssignedPorts:
    case kCmdFolders:
        s.enabled = idle;
        break;
    case kCmdDelete:
    case kCmdCut:
    case kCmdCopy:
        s.enabled = idle && c.selected_panels > 0;
        break;
    case kCmdPaste:
        s.enabled = idle && c.can_paste;
        break;
    case kCmdEditUndo:
        s.enabled = idle && c.can_undo;
        break;
    case kCmdRotate:
        s.enabled = idle && c.one_cell() && TopCell(c) && c.cell->CanRotate();
        break;
    case kCmdProperty:
        s.enabled = idle && !c.selection.empty() && TopCell(c) && c.cell->HasProperties();
        break;
    case kCmdJumperRelation:
        s.enabled = idle && c.one_cell() && c.cell && c.cell->GetBitmapId() >= 10033 && c.cell->GetBitmapId() <= 10036;
        break;
    case kCmdSimulation:
        s.enabled = !c.compiling;
        s.text = SimulationItemText(c.simulating, japanese);
        break;
    case kCmdSimStart:
        s.enabled = !c.compiling && !c.simulating;
        break;
    case kCmdSimStop:
        s.enabled = !c.compiling && c.simulating;
        break;
    case kCmdOutputWindow:
        s.enabled = true;
        s.check = c.output_bar_visible ? 1 : 0;
        break;
    case kCmdUart0:
        s.enabled = idle && c.uart0_speed_default;
        break;
    case kCmdUart6:
        s.enabled = idle && c.uart6_speed_default;
        break;
    case kCmdNetwork:
        s.enabled = idle && c.network;
        break;
    default:
        return std::nullopt;
    }
    return s;
}

} // namespace q3v::panel::app
