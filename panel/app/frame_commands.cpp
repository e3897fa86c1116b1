/*
 * Decides which frame commands are enabled and carries out the editing and settings ones on the
 * document, board record, settings and palettes. A CommandContext is a snapshot of the frame's
 * objects; FrameCommandState turns it into a rule, and CFrameCommands::Run asks that same rule
 * again before it dispatches, so a command cannot run in a context in which its menu item would be
 * grey. Panel edits end in a palette refresh, while each settings handler opens its dialog, runs
 * it through the SettingsDialogRunner and stops if the result is not OK. The target and UART
 * handlers must also keep the design, the board record and the palette catalogues in step with
 * each other.
 */
#include "panel/app/frame_commands.h"

#include "panel/app/board_info.h"
#include "panel/app/frame_menu.h"
#include "panel/app/frame_state.h"
#include "panel/app/startup.h"
#include "panel/app/view.h"
#include "panel/app/zentro_strings.h"
#include "panel/model/panel_board.h"
#include "panel/model/panel_cell.h"
#include "platform/registry.h"
#include "ui/core/prompt.h"

namespace q3v::panel::app {

namespace {

// The cell at the selection's corner is a panel's first row.
bool TopCell(const CommandContext& c) { return c.cell && !c.cell->IsContinuation(); }


} // namespace

// The result holds a plain pointer to a cell of the document, which it does not own. Build a new
// context for each command instead of keeping one across an edit.
CommandContext MakeCommandContext(const CFrameState& state, const CZtQ3VDoc& doc, const CBoardInfo& board,
                                  const GridSelection& selection, bool output_bar_visible) {
    CommandContext c;
    c.compiling = state.IsCompiling();
    c.simulating = state.IsSimulationRunning();
    c.selection = selection;
    // Without a selection the count stays 0 and the cell null, which is what turns off delete,
    // cut, copy, rotate and property in the rules.
    if (!selection.empty()) {
        c.selected_panels = doc.CountSelectedPanels();
        c.cell = doc.GetCell(selection.left, selection.top);
    }
    c.can_paste = doc.CanPaste();
    c.can_undo = doc.CanUndo();
    // Index 0 is the SPEED setting. A channel without a default text for it has its UART command
    // disabled.
    c.uart0_speed_default = !board.m_uart0.m_defaults[0].empty();
    c.uart6_speed_default = !board.m_uart6.m_defaults[0].empty();
    c.network = board.m_bNetwork != 0;
    c.output_bar_visible = output_bar_visible;
    return c;
}

// The two negative answers differ: nullopt means that no rule exists for the id, while a rule with
// enabled false means that the command is known but refused now.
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
        // The order of the tests matters: TopCell rejects a null cell before CanRotate is called
        // on it.
        s.enabled = idle && c.one_cell() && TopCell(c) && c.cell->CanRotate();
        break;
    case kCmdProperty:
        // Unlike rotate this accepts a larger selection and looks only at its top left cell. A
        // selection of rows 2 to 4 whose corner holds a switch is enabled, one that starts on a
        // panel's lower row is not.
        s.enabled = idle && !c.selection.empty() && TopCell(c) && c.cell->HasProperties();
        break;
    case kCmdJumperRelation:
        // Both ends of the picture range count, so 10033 and 10036 are accepted and 10037 is not.
        // TopCell is not asked here, hence the separate null test.
        s.enabled = idle && c.one_cell() && c.cell && c.cell->GetBitmapId() >= 10033 && c.cell->GetBitmapId() <= 10036;
        break;
    case kCmdSimulation:
        // Only compiling blocks this item. Testing idle instead would grey it during a simulation,
        // when it serves to stop the run.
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
        // Independent of compiling and simulating, so the output bar can be toggled during either.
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

SettingsDialogRunner::~SettingsDialogRunner() = default;

// Result 1 is OK. Any other result counts as cancelled, and the handlers then leave without
// applying anything.
bool ScriptedSettingsDialogs::Run(CPropertyDialogModel& dialog) {
    ui::RunDialogScript(dialog);
    return dialog.result() == 1;
}

// rfind with start position 0 can match only at the beginning, so this is a prefix test. The
// channel digit is not looked at: "UARTO0" and "UARTO6" both match.
bool IsUartOutputText(const std::string& text) { return text.rfind("UARO", 0) == 0 || text.rfind("UARTO", 0) == 0; }

// The cases that end in break are panel edits and fall through to the palette refresh; those that
// return have nothing to refresh or do it in their handler. An enabled simulation or output window
// id has a rule but no case, so it ends in the default with false.
bool CFrameCommands::Run(unsigned id, CZtQ3VView* view, const CommandContext& context) {
    const auto rule = FrameCommandState(id, context, m_app.m_bJapanese);
    if (!rule) return false;
    // A refused command still counts as served, so the caller gets true although nothing was done.
    if (!rule->enabled) return true;
    switch (id) {
    case kCmdMoveUp: m_doc.MoveAllPanels('U'); break;
    case kCmdMoveDown: m_doc.MoveAllPanels('D'); break;
    case kCmdMoveRight: m_doc.MoveAllPanels('R'); break;
    case kCmdMoveLeft: m_doc.MoveAllPanels('L'); break;
    case kCmdRepeatDown: m_doc.RepeatPanel('D'); break;
    case kCmdRepeatLeft: m_doc.RepeatPanel('L'); break;
    case kCmdRepeatRight: m_doc.RepeatPanel('R'); break;
    case kCmdRepeatUp: m_doc.RepeatPanel('U'); break;
    case kCmdDelete: m_doc.DeleteSelection(); break;
    case kCmdCut: m_doc.CutSelection(); break;
    case kCmdCopy:
        // The palettes keep their states: a copy changes no use count.
        m_doc.CopySelection();
        return true;
    case kCmdPaste: m_doc.PasteAtSelection(); break;
    case kCmdEditUndo: m_doc.Undo(); break;
    case kCmdRotate: m_doc.RotateSelection(); break;
    case kCmdProperty:
        // Without a view the command does nothing but is still reported as served.
        if (view) OnPanelProperty(*view);
        return true;
    case kCmdJumperRelation:
        if (view) view->ShowJumperRelation();
        return true;
    case kCmdTargetCpu: OnTargetCpu(); return true;
    case kCmdUart0: OnUart(0); return true;
    case kCmdUart6: OnUart(6); return true;
    case kCmdNetwork: OnNetwork(); return true;
    case kCmdFlashProgrammer: OnFlashProgrammer(); return true;
    case kCmdAssignedPorts: OnAssignedPorts(); return true;
    case kCmdFolders: OnFolders(); return true;
    default: return false;
    }
    // An edit can change how often a port or part is used, and the entries of both palettes show
    // that state.
    RefreshBars();
    return true;
}

void CFrameCommands::RefreshBars() {
    m_state.GetRightPaletteBar().RefreshStates();
    m_state.GetLeftPaletteBar().RefreshStates();
}

// The palette selection is cleared before the dialog opens, so RefreshAll at the end runs after a
// cancel too.
void CFrameCommands::OnPanelProperty(CZtQ3VView& view) {
    const GridSelection s = view.GetSelection();
    m_state.ClearPaletteSelection();
    if (m_doc.EditPanel(s.left, s.top)) {
        view.InvalidatePanel(s.left, s.top);
        // The cell is fetched again after the edit because the panel may now cover another number
        // of rows. The selection then shrinks or grows to it: with top 2 and span 1 the bottom
        // becomes 2 + 1 - 1 = 2, even if rows 2 to 4 were selected before. A null cell counts as
        // one row.
        const CPanelCell* cell = m_doc.GetCell(s.left, s.top);
        const int span = cell ? cell->GetRowSpan() : 1;
        view.SetSelection(s.left, s.top, s.right, s.top + span - 1);
        view.InvalidatePanel(s.left, 0);
        m_doc.SetModifiedFlag(true);
    }
    m_state.RefreshAll();
}

void CFrameCommands::ReportWriteBackFailure(const std::string& path) {
    ZentroPrompt(kZsBoardNotWritten, ui::kMbOk | ui::kMbIconExclamation, {path});
}

// The board record of the new target, the design emptied and both palettes filled anew.
void CFrameCommands::ReloadBoard() {
    // The settings must already name the new target, since the folder is looked up from
    // m_strTarget; the folder in turn must be known before the description is loaded from it.
    CBoardInfo& board = m_app.m_board;
    m_doc.OnNewDocument();
    m_doc.SetTitle("");
    board.Clear();
    m_app.m_strBoardFolder = FindBoardFolder(m_app.m_strProgramFolder, m_app.m_settings.m_strTarget);
    board.LoadBoardXml(m_app.m_strBoardFolder);
    platform::registry_set(platform::RootKey::current_user, std::string(kDesignerKey) + "\\Folders", "Board",
                           m_app.m_strBoardFolder);
    CPaletteBar& right = m_state.GetRightPaletteBar();
    CPaletteBar& left = m_state.GetLeftPaletteBar();
    // The right bar shows the input and output catalogue, the left bar the parts. The old entries
    // go first, then the catalogue and the two flags are set, and only then is the bar filled from
    // them.
    for (auto [bar, catalogue] : {std::pair{&right, &board.m_inout}, std::pair{&left, &board.m_parts}}) {
        bar->RemoveAll();
        bar->m_pCatalogue = catalogue;
        bar->m_bAnalog = board.m_bAnalogInput != 0;
        bar->m_bPwm = board.m_bPwmOutput != 0;
        bar->Fill();
        bar->RefreshStates();
    }
}

void CFrameCommands::OnTargetCpu() {
    // The question comes up only for a modified design. No is the default button, and any answer
    // but Yes leaves before the dialog is built.
    if (m_doc.IsModified() &&
        ZentroPrompt(kZsTargetNotSaved, ui::kMbYesNo | ui::kMbDefButton2 | ui::kMbIconExclamation) != ui::kIdYes)
        return;
    CBoardInfo& board = m_app.m_board;
    CTargetDlg dlg(m_app);
    dlg.m_nSelectedClock = board.m_nSystemClock;
    dlg.m_strDevice = board.m_strDevice;
    dlg.m_strCpuClock = board.m_strCpuClock;
    dlg.m_strPeripheralClock = board.m_strPeripheralClock;
    // These are copies on purpose. The dialog works on the application's own records, so after OK
    // the old values could no longer be read from there.
    const std::string target = m_app.m_settings.m_strTarget;
    const int clock = board.m_nSystemClock;
    const int analog = board.m_bAnalogInput, pwm = board.m_bPwmOutput;
    dlg.Open({});
    if (!m_dialogs.Run(dlg)) return;
    // A failed write is only reported. The new choice stays in force and the steps below still
    // run.
    if (dlg.m_bWriteBackFailed) ReportWriteBackFailure(dlg.m_board.DescriptionPath());
    // A new target, device or clock makes another program.
    m_doc.SetBuildNeeded();
    // A new target, or a device with other analog or PWM abilities, offers other panels, so the
    // design cannot stay. A device with the same two flags on the same target keeps the design.
    if (m_app.m_settings.m_strTarget != target || board.m_bAnalogInput != analog || board.m_bPwmOutput != pwm) {
        ReloadBoard();
    } else if (board.m_nSystemClock != clock) {
        // The list is indexed by the clock's number. A number outside it gives an empty list, so
        // such a clock occupies no ports.
        auto ports = [&board](int id) {
            return id >= 0 && static_cast<size_t>(id) < board.m_clockPorts.size() ? board.m_clockPorts[static_cast<size_t>(id)]
                                                                                   : TextList{};
        };
        // The old clock's ports are released and the new one's taken. A port in both lists goes
        // down and up by one and keeps its count.
        for (const std::string& port : ports(clock)) board.m_ports.CountUse(port, false);
        for (const std::string& port : ports(board.m_nSystemClock)) board.m_ports.CountUse(port, true);
    }
    m_doc.UpdateMainTitle();
}

namespace {

// Sets word `position` of a part's property texts, keeping a trailing comment last.
void SetWord(std::vector<std::string>& tokens, size_t position, const std::string& value) {
    // Writing past the end first takes a trailing comment off, fills the gap with empty words and
    // puts the comment back. With {"A", "B", ";c"} and position 4 the list becomes A, B, two empty
    // words, the value, ";c".
    if (position >= tokens.size()) {
        std::string comment;
        if (!tokens.empty() && !tokens.back().empty() && tokens.back()[0] == ';') {
            comment = tokens.back();
            tokens.pop_back();
        }
        if (position >= tokens.size()) tokens.resize(position + 1);
        if (!comment.empty()) tokens.push_back(comment);
    }
    tokens[position] = value;
}

// The UART words of an input panel (1-4) or an output panel (2-6).
void AssignUartWords(CPanelCell& cell, const CUartInfo& u, bool input) {
    CPanelPart* part = cell.GetPart();
    if (!part) return;
    // The panels store the settings in another order than the record. Values 19200, 2, 7, 1, 2
    // become 19200 7 2 1 in an input panel, which has no stop bit word, and 19200 7 2 2 1 in an
    // output panel, where the stop bit precedes the start bit.
    const auto& v = u.m_values; // SPEED, PARITY, DATABIT, STARTBIT, STOPBIT
    if (input) {
        SetWord(part->tokens, 1, v[0]);
        SetWord(part->tokens, 2, v[2]);
        SetWord(part->tokens, 3, v[1]);
        SetWord(part->tokens, 4, v[3]);
    } else {
        SetWord(part->tokens, 2, v[0]);
        SetWord(part->tokens, 3, v[2]);
        SetWord(part->tokens, 4, v[1]);
        SetWord(part->tokens, 5, v[4]);
        SetWord(part->tokens, 6, v[3]);
    }
}

} // namespace

void CFrameCommands::OnUart(int channel) {
    // The dialog edits an entry of this temporary record, so a cancel drops the changes together
    // with it and the application's record stays as it was.
    CBoardInfo temp;
    temp.m_bJapanese = m_app.m_bJapanese;
    temp.Clear();
    temp.LoadBoardXml(FindBoardFolder(m_app.m_strProgramFolder, m_app.m_settings.m_strTarget));
    CPanelBoard& design = *m_doc.GetPanelBoard();
    bool restricted = false;
    // One sender of either channel is enough, so the search ends at the first. Lower rows of a
    // panel are skipped.
    for (int y = 1; y <= 40 && !restricted; ++y)
        if (const CPanelCell* cell = design.GetCell(kOutputColumn, y); cell && !cell->IsContinuation())
            restricted = IsUartOutputText(cell->GetLocationText());
    CUartInfo& entry = channel == 0 ? temp.m_uart0 : temp.m_uart6;
    CUartDlg dlg(m_app.m_bJapanese, ZentroText(channel == 0 ? kZsUart0Title : kZsUart6Title, m_app.m_bJapanese), entry,
                 restricted);
    dlg.Open({});
    if (!m_dialogs.Run(dlg)) return;
    CBoardInfo& board = m_app.m_board;
    CUartInfo& mine = channel == 0 ? board.m_uart0 : board.m_uart6;
    // Only the values are taken over; the rest of the application's entry, such as its default
    // texts, stays.
    mine.m_values = entry.m_values;
    if (!board.SaveBoardXml()) ReportWriteBackFailure(board.DescriptionPath());
    // Set after every OK, even if no value differs from before and even if the board file could
    // not be written.
    m_doc.SetModifiedFlag(true);
    const std::string in = channel == 0 ? "UARTI0" : "UARTI6";
    const std::string out = channel == 0 ? "UARTO0" : "UARTO6";
    // Each panel of this channel gets the same line settings, so the design cannot hold two
    // receivers with different speeds. Panels of the other channel do not match the prefix.
    for (int y = 1; y <= 40; ++y) {
        if (CPanelCell* cell = design.GetCell(kInputColumn, y); cell && !cell->IsContinuation() &&
                                                                cell->GetLocationText().rfind(in, 0) == 0)
            AssignUartWords(*cell, mine, true);
        if (CPanelCell* cell = design.GetCell(kOutputColumn, y); cell && !cell->IsContinuation() &&
                                                                 cell->GetLocationText().rfind(out, 0) == 0)
            AssignUartWords(*cell, mine, false);
    }
    // The catalogue entries are changed too, so that the palette agrees with the panels already in
    // the design.
    if (CPanelCell* entry_in = board.m_inout.FindEntry(in)) AssignUartWords(*entry_in, mine, true);
    // A sender's text always begins with its nine-row layout word, which the search needs.
    if (CPanelCell* entry_out = board.m_inout.FindEntry(out + "\tL9")) AssignUartWords(*entry_out, mine, false);
    m_doc.RefreshViews();
}

void CFrameCommands::OnNetwork() {
    CNetworkDlg dlg(m_app);
    dlg.Open({});
    if (m_dialogs.Run(dlg)) m_doc.SetBuildNeeded();
}

// The board decides which form opens: without a writer command of its own the user names a program
// and its options, otherwise only the port form is shown. Neither path asks for a new build.
void CFrameCommands::OnFlashProgrammer() {
    CZtQ3VSettings& settings = m_app.m_settings;
    if (m_app.m_board.m_strWriterCommand.empty()) {
        CWriterProgramDlg dlg(m_app.m_bJapanese,
                              [this](const FileChoice& choice) { return m_state.ChooseOpenFile(choice); });
        dlg.m_strWriter = settings.m_strWriter;
        dlg.m_strOptions = settings.m_strWriterOptions;
        dlg.Open({});
        if (!m_dialogs.Run(dlg)) return;
        settings.m_strWriter = dlg.m_strWriter;
        settings.m_strWriterOptions = dlg.m_strOptions;
        settings.SaveSettings();
    } else {
        CWriterPortDlg dlg(m_app.m_bJapanese, settings);
        dlg.Open({});
        m_dialogs.Run(dlg);
    }
}

void CFrameCommands::OnAssignedPorts() {
    // The rows are worked out afresh from the board record and the design at each call, and
    // nothing is written back.
    m_dialogs.ShowUsedPorts(UsedPortRows(m_app.m_board, *m_doc.GetPanelBoard(), m_app.m_bJapanese));
}

void CFrameCommands::OnFolders() {
    CZtQ3VSettings& settings = m_app.m_settings;
    CFoldersDlg dlg(m_app.m_bJapanese);
    dlg.m_strProject = settings.m_strProject;
    dlg.m_strLocation = settings.m_strSave;
    dlg.Open({});
    if (!m_dialogs.Run(dlg)) return;
    // The fields are copied back only after OK, then saved. The build flag is set even if both
    // folders are unchanged.
    settings.m_strProject = dlg.m_strProject;
    settings.m_strSave = dlg.m_strLocation;
    settings.SaveSettings();
    m_doc.SetBuildNeeded();
}

} // namespace q3v::panel::app
