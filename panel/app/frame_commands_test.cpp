// The frame's command rules and the effects of its editing and settings commands, on a
// started designer whose target is a test board with two device families, three clocks,
// two UART channels and a network.
#include "panel/app/frame_commands.h"

#include "panel/app/frame_menu.h"
#include "panel/app/view.h"
#include "panel/app/view_env.h"
#include "panel/app/view_fakes_for_tests.h"
#include "panel/app/zentro_fixture_for_tests.h"
#include "panel/app/zentro_strings.h"
#include "panel/model/dialog_model.h"
#include "panel/model/panel_cell.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace q3v::panel::app {
namespace {

using testing::RecordingHost;
using testing::StartedDesigner;
using testing::ZentroAccount;

// ---- the enabling rules ----

struct RuleRow {
    // Printed with a failed expectation, since the loop reports the same source line for each row.
    const char* name;
    unsigned id;
    // Changes a default context, in which nothing runs and nothing is selected. A row therefore
    // states only what its rule depends on.
    std::function<void(CommandContext&)> arrange;
    bool enabled;
};

struct Cells {
    CPanelCell gate{"AND R"};         // rotates, no property dialog
    CPanelCell input{"DGIN H,P0.0"};  // property dialog, does not rotate
    CPanelCell jumper{"JPI 2,L"};     // rotates, jumper picture
    CPanelCell lower{""};             // a lower row of a multi-row panel
};
// Built on the first call and shared from then on. The cells outlive the tests, so contexts may
// keep plain pointers to them.
const Cells& TestCells() {
    static const Cells cells;
    return cells;
}
// As macros these call TestCells at the point of use, so no cell is built during static
// initialisation, and the lambdas of the table need no capture.
#define kGate TestCells().gate
#define kSwitch TestCells().input
#define kJumper TestCells().jumper
#define kLower TestCells().lower

// The position itself means nothing to the rules; they only compare the edges. Equal left and
// right and equal top and bottom make one_cell() true. A null cell stands for an empty place on
// the board.
void OneCell(CommandContext& c, const CPanelCell* cell) {
    c.selection = {3, 4, 3, 4};
    c.cell = cell;
}
// Right is one more than left, so one_cell() is false while the corner cell is still set. This
// separates rules that want a single cell from those that only look at the corner.
void TwoCells(CommandContext& c, const CPanelCell* cell) {
    c.selection = {3, 4, 4, 4};
    c.cell = cell;
}
// Has the signature of RuleRow::arrange, so it can stand in the table without a lambda, as
// Simulating does.
void Compiling(CommandContext& c) { c.compiling = true; }
void Simulating(CommandContext& c) { c.simulating = true; }

// Calls the rule directly with made-up contexts; no document or frame is needed. Where a rule
// joins several conditions, rows break one at a time: rotate fails for two cells, a lower row, a
// cell that cannot rotate, no cell, and a running simulation.
TEST(FrameCommandRules, EnablingTable) {
    const RuleRow rows[] = {
        {"move idle", kCmdMoveUp, [](CommandContext&) {}, true},
        {"move compiling", kCmdMoveLeft, Compiling, false},
        {"repeat simulating", kCmdRepeatDown, Simulating, false},
        {"repeat idle", kCmdRepeatRight, [](CommandContext&) {}, true},
        {"delete nothing selected", kCmdDelete, [](CommandContext&) {}, false},
        {"delete one panel", kCmdDelete, [](CommandContext& c) { c.selected_panels = 1; }, true},
        {"cut one panel", kCmdCut, [](CommandContext& c) { c.selected_panels = 1; }, true},
        {"copy while simulating", kCmdCopy, [](CommandContext& c) { c.selected_panels = 2, c.simulating = true; }, false},
        {"paste possible", kCmdPaste, [](CommandContext& c) { c.can_paste = true; }, true},
        {"paste impossible", kCmdPaste, [](CommandContext&) {}, false},
        {"undo possible", kCmdEditUndo, [](CommandContext& c) { c.can_undo = true; }, true},
        {"undo while compiling", kCmdEditUndo, [](CommandContext& c) { c.can_undo = true, c.compiling = true; }, false},
        {"rotate one gate", kCmdRotate, [](CommandContext& c) { OneCell(c, &kGate); }, true},
        {"rotate two cells", kCmdRotate, [](CommandContext& c) { TwoCells(c, &kGate); }, false},
        {"rotate a lower row", kCmdRotate, [](CommandContext& c) { OneCell(c, &kLower); }, false},
        {"rotate a switch", kCmdRotate, [](CommandContext& c) { OneCell(c, &kSwitch); }, false},
        {"rotate an empty cell", kCmdRotate, [](CommandContext& c) { OneCell(c, nullptr); }, false},
        {"rotate while simulating", kCmdRotate, [](CommandContext& c) { OneCell(c, &kGate), c.simulating = true; }, false},
        {"property of a switch", kCmdProperty, [](CommandContext& c) { OneCell(c, &kSwitch); }, true},
        {"property over two cells", kCmdProperty, [](CommandContext& c) { TwoCells(c, &kSwitch); }, true},
        {"property of a gate", kCmdProperty, [](CommandContext& c) { OneCell(c, &kGate); }, false},
        {"property of a lower row", kCmdProperty, [](CommandContext& c) { OneCell(c, &kLower); }, false},
        {"jumper relation", kCmdJumperRelation, [](CommandContext& c) { OneCell(c, &kJumper); }, true},
        {"jumper over two cells", kCmdJumperRelation, [](CommandContext& c) { TwoCells(c, &kJumper); }, false},
        {"jumper of a gate", kCmdJumperRelation, [](CommandContext& c) { OneCell(c, &kGate); }, false},
        {"simulation item idle", kCmdSimulation, [](CommandContext&) {}, true},
        {"simulation item running", kCmdSimulation, Simulating, true},
        {"simulation item compiling", kCmdSimulation, Compiling, false},
        {"start idle", kCmdSimStart, [](CommandContext&) {}, true},
        {"start running", kCmdSimStart, Simulating, false},
        {"stop idle", kCmdSimStop, [](CommandContext&) {}, false},
        {"stop running", kCmdSimStop, Simulating, true},
        {"stop compiling", kCmdSimStop, [](CommandContext& c) { c.simulating = c.compiling = true; }, false},
        {"output window compiling", kCmdOutputWindow, Compiling, true},
        {"target idle", kCmdTargetCpu, [](CommandContext&) {}, true},
        {"target compiling", kCmdTargetCpu, Compiling, false},
        {"uart0 with a speed default", kCmdUart0, [](CommandContext& c) { c.uart0_speed_default = true; }, true},
        {"uart0 without", kCmdUart0, [](CommandContext& c) { c.uart6_speed_default = true; }, false},
        {"uart6 with a speed default", kCmdUart6, [](CommandContext& c) { c.uart6_speed_default = true; }, true},
        {"uart6 simulating", kCmdUart6, [](CommandContext& c) { c.uart6_speed_default = true, c.simulating = true; }, false},
        {"network flag", kCmdNetwork, [](CommandContext& c) { c.network = true; }, true},
        {"no network", kCmdNetwork, [](CommandContext&) {}, false},
        {"flash programmer simulating", kCmdFlashProgrammer, Simulating, false},
        {"assigned ports idle", kCmdAssignedPorts, [](CommandContext&) {}, true},
        {"folders compiling", kCmdFolders, Compiling, false},
    };
    for (const RuleRow& row : rows) {
        // A new context for each row, so that no flag leaks from one row into the next.
        CommandContext c;
        row.arrange(c);
        const auto rule = FrameCommandState(row.id, c, false);
        // Must stop here on failure, because the next line dereferences the optional.
        ASSERT_TRUE(rule) << row.name;
        EXPECT_EQ(rule->enabled, row.enabled) << row.name;
    }
    // The file, build and help commands keep their own handlers.
    for (unsigned id : {unsigned(kCmdFileNew), unsigned(kCmdBuild), unsigned(kCmdHelpPanel), 57635u})
        EXPECT_FALSE(FrameCommandState(id, {}, false)) << id;
}

// The item names the action it would perform, so it reads "Stop" while a simulation runs and
// "Start" otherwise.
TEST(FrameCommandRules, SimulationItemTextAndOutputWindowCheck) {
    struct Row {
        bool simulating, japanese;
        const char* text;
    } rows[] = {
        {false, false, "&Start simulation"},
        {true, false, "S&top simulation"},
        {false, true, "シミュレーション開始(&S)"},
        {true, true, "シミュレーション停止(&T)"},
    };
    for (const Row& row : rows) {
        CommandContext c;
        c.simulating = row.simulating;
        EXPECT_EQ(FrameCommandState(kCmdSimulation, c, row.japanese)->text, row.text);
    }
    // The check is an int in the command state, 1 for shown and 0 for hidden, and is compared as
    // such.
    CommandContext shown;
    shown.output_bar_visible = true;
    EXPECT_EQ(FrameCommandState(kCmdOutputWindow, shown, false)->check, 1);
    EXPECT_EQ(FrameCommandState(kCmdOutputWindow, {}, false)->check, 0);
}

// ---- menu 128 and accelerator table 128 ----

std::vector<unsigned> Ids(const ui::Menu& menu) {
    std::vector<unsigned> ids;
    // A submenu is entered as the marker 1 instead of its id. Its own items are compared by
    // another call on its popup.
    for (const ui::MenuItem& item : menu.items()) ids.push_back(item.popup ? 1u : item.id);
    return ids;
}

TEST(FrameMenu, BothLanguagesHaveTheSameItemsButTheJapaneseHelpHasThePanelDescription) {
    for (bool japanese : {false, true}) {
        ui::MenuModel model(128);
        BuildMainMenu(model, japanese);
        const auto& popups = model.root().items();
        // The popups are indexed below, so a wrong count has to end the test here.
        ASSERT_EQ(popups.size(), 6u);
        // The 1 at index 8 marks the submenu whose items the next expectation reads through
        // items()[8]. The 0 entries are the places between groups.
        EXPECT_EQ(Ids(*popups[1].popup), (std::vector<unsigned>{57643, 0, 32799, 32797, 32798, 32781, 0, 32785, 1, 0, 32783}));
        EXPECT_EQ(Ids(*popups[1].popup->items()[8].popup), (std::vector<unsigned>{32771, 32786, 32773, 32774}));
        EXPECT_EQ(Ids(*popups[2].popup), (std::vector<unsigned>{32788, 0, 32825, 59392}));
        EXPECT_EQ(Ids(*popups[3].popup), (std::vector<unsigned>{32775, 0, 32823}));
        EXPECT_EQ(Ids(*popups[4].popup), (std::vector<unsigned>{32796, 32819, 32820, 32821, 32789, 32824}));
        // Help is the one popup that depends on the language: the Japanese menu has 32826 and a 0
        // entry in front of what the English one holds.
        const std::vector<unsigned> help = japanese ? std::vector<unsigned>{32826, 0, 32787, 0, 57664}
                                                    : std::vector<unsigned>{32787, 0, 57664};
        EXPECT_EQ(Ids(*popups[5].popup), help) << japanese;
    }
}

// One row per command (no two rows share an id), and every item of menu 128 in both
// languages, every key of table 128 and every button of tool bar 256 has its row.
TEST(FrameMenu, EachCommandHasOneRowThatItsItemsKeysAndButtonsUse) {
    // A row covers the ids from id to last. Two rows are apart if one ends before the other
    // begins: 10 to 14 and 15 to 15 pass since 14 < 15, while 10 to 14 and 12 to 12 fail both
    // comparisons.
    const auto catalogue = FrameCommandCatalogue();
    for (size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_LE(catalogue[i].id, catalogue[i].last);
        for (size_t j = i + 1; j < catalogue.size(); ++j)
            EXPECT_TRUE(catalogue[i].last < catalogue[j].id || catalogue[j].last < catalogue[i].id)
                << catalogue[i].id << " " << catalogue[j].id;
    }
    // A std::function, because the lambda has to call itself for submenus; it reaches itself
    // through the reference capture.
    const std::function<void(const ui::Menu&)> items = [&](const ui::Menu& menu) {
        for (const ui::MenuItem& item : menu.items()) {
            if (item.popup) items(*item.popup);
            // Separators and popup headers are not commands and need no row. The popup's contents
            // have already been visited at this point.
            if (item.kind != ui::MenuItem::Kind::command) continue;
            EXPECT_NE(FindFrameCommand(item.id), nullptr) << item.text;
            EXPECT_FALSE(item.text.empty()) << item.id;
        }
    };
    for (bool japanese : {false, true}) {
        ui::MenuModel model(128);
        // With recent files given, the items made for them are checked against the catalogue as
        // well.
        BuildMainMenu(model, japanese, {"a.loc", "b.loc", "c.loc", "d.loc"});
        items(model.root());
    }
    for (const Accelerator& a : MainAccelerators()) EXPECT_NE(FindFrameCommand(a.command), nullptr) << a.command;
    // Slots with id 0 carry no command and are passed over. The others need a row and a picture
    // index that is not negative.
    for (const ToolBarSlot& slot : MainToolBar())
        if (slot.id) {
            ASSERT_NE(FindFrameCommand(slot.id), nullptr) << slot.id;
            EXPECT_GE(slot.picture, 0) << slot.id;
        }
}

TEST(FrameMenu, AcceleratorsPromptsAndToolTips) {
    std::vector<std::pair<std::string, unsigned>> keys;
    // Keys are compared as readable text and in table order, so a moved entry fails as well as a
    // changed one.
    for (const Accelerator& a : MainAccelerators())
        keys.emplace_back(ui::ModifierPrefix(a.key.mods) + ui::KeyName(a.key.vk), a.command);
    // Shift+Delete is bound to 57635, which no handler serves (the table names Backspace
    // and Delete with empty names).
    const std::vector<std::pair<std::string, unsigned>> expected = {
        {"Ctrl+C", 32797},       {"Ctrl+N", 57600},         {"Ctrl+O", 57601},          {"Ctrl+P", 57607},
        {"Ctrl+S", 57603},       {"Ctrl+V", 32798},         {"Ctrl+X", 32799},          {"Ctrl+Z", 57643},
        {"Alt+", 57643},         {"Shift+", 57635},         {"Alt+Down Arrow", 32793},  {"Alt+Left Arrow", 32790},
        {"Alt+Right Arrow", 32791}, {"Alt+Up Arrow", 32792},
    };
    EXPECT_EQ(keys, expected);
    // Entries 8 and 9 have an empty key name, so their text shows only the modifier. The key codes
    // are checked here to tell which keys they are.
    EXPECT_EQ(MainAccelerators()[8].key, (ui::KeyStroke{ui::kVkBack, ui::kModAlt}));
    EXPECT_EQ(MainAccelerators()[9].key, (ui::KeyStroke{ui::kVkDelete, ui::kModShift}));
    // Prompt and tool tip are separate texts that may agree or differ, and the rows hold both
    // cases.
    struct Row {
        unsigned id;
        const char *prompt, *tip;
    } rows[] = {
        {32820, "UART0 Settings", "UART"},
        {32801, "The relation of the Jumpa Panel is displayed.", "The relation of the Jumpa Panel is displayed."},
        {32786, "Move the all panels to below.", "Move below."},
        {227, "Start simulation", "Start simulation"},
        {32823, "Start/Stop simulation", "&Start simulation"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CommandPrompt(row.id, false), row.prompt) << row.id;
        EXPECT_EQ(CommandToolTip(row.id, false), row.tip) << row.id;
    }
    EXPECT_FALSE(CommandPrompt(32796, true).empty());
}

// ---- the commands on a started designer ----

std::string TestBoard() { return std::string(Q3V_SOURCE_DIR) + "/panel/app/testdata/settings_board"; }

// Read in binary so that line ends come back unchanged, which the exact comparisons of the board
// file and the golden text rely on. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The whole of menu 128 in both languages (with and without recent files), accelerator
// table 128 and every command's prompt and tool tip, as one text against
// testdata/frame_commands.txt (Q3V_UPDATE_GOLDEN=1 rewrites it).
void DumpMenu(const ui::Menu& menu, const std::string& indent, std::ostringstream& out) {
    // Each submenu level indents by two more blanks. Ids are written for commands only, so a popup
    // shows up by its text and a separator as a dash.
    for (const ui::MenuItem& item : menu.items()) {
        if (item.kind == ui::MenuItem::Kind::separator)
            out << indent << "-\n";
        else if (item.popup) {
            out << indent << "> " << item.text << "\n";
            DumpMenu(*item.popup, indent + "  ", out);
        } else
            out << indent << item.id << " " << item.text << "\n";
    }
}

TEST(FrameMenu, MenusKeysPromptsAndTipsMatchTheirGolden) {
    std::ostringstream out;
    for (bool japanese : {false, true})
        for (const std::vector<std::string>& recent :
             {std::vector<std::string>{}, std::vector<std::string>{"/a/one.loc", "/b/two.loc"}}) {
            // Each combination of language and recent files gets a model of its own, since
            // BuildMainMenu fills the one it is given.
            ui::MenuModel model(128);
            BuildMainMenu(model, japanese, recent);
            out << "menu " << (japanese ? "ja" : "en") << " recent " << recent.size() << "\n";
            DumpMenu(model.root(), "  ", out);
        }
    out << "accelerators\n";
    for (const Accelerator& a : MainAccelerators())
        out << "  " << int(a.key.mods) << " " << a.key.vk << " " << a.command << "\n";
    for (bool japanese : {false, true}) {
        out << "prompts " << (japanese ? "ja" : "en") << "\n";
        // Goes through the ids 1 to 65535 instead of a list of known commands, so that a text
        // added to or lost from any of them shows up as a difference.
        for (unsigned id = 1; id < 65536; ++id) {
            const std::string prompt = CommandPrompt(id, japanese), tip = CommandToolTip(id, japanese);
            // Ids with neither text are left out, which keeps the golden file to the ids that
            // matter.
            if (!prompt.empty() || !tip.empty()) out << "  " << id << " " << prompt << " | " << tip << "\n";
        }
        for (bool running : {false, true})
            out << "  simulation item " << running << " " << SimulationItemText(running, japanese) << "\n";
    }
    const std::string path = std::string(Q3V_SOURCE_DIR) + "/panel/app/testdata/frame_commands.txt";
    // The temporary stream is closed at the end of its statement, so the comparison below already
    // reads the rewritten file. The null test comes first because a std::string cannot be made
    // from a null pointer.
    if (const char* update = std::getenv("Q3V_UPDATE_GOLDEN"); update && std::string(update) == "1")
        std::ofstream(path, std::ios::binary) << out.str();
    EXPECT_EQ(out.str(), ReadFile(path)) << "Q3V_UPDATE_GOLDEN=1 rewrites " << path;
}


// The order of the members matters. They are destroyed from the last to the first, so the command
// object goes before the view, the runner and the designer it refers to, and the view before its
// environment and host.
struct CommandsTest : ::testing::Test {
    // The account is set up by the lambda: it has two targets, with the test board's selected. The
    // "-eng" argument is why the tests expect English texts.
    StartedDesigner d{{"-eng"}, [](const ZentroAccount& a) {
                          a.AddTarget("SETTINGS", TestBoard());
                          a.WriteIni({"SETTINGS", "Target1"});
                          a.SetTarget("SETTINGS");
                      }};
    RecordingHost host;
    std::unique_ptr<ZtFrameViewEnv> env;
    std::unique_ptr<CZtQ3VView> view;
    ScriptedSettingsDialogs runner;
    // A dialog problem the script did not foresee is turned into a test failure through this
    // callback. It lets tests prove that no dialog opens simply by scripting none.
    ui::ScriptedDialogs scripts{[](const std::string& m) { ADD_FAILURE() << m; }};
    std::unique_ptr<CFrameCommands> commands;

    void SetUp() override {
        ASSERT_TRUE(d.started);
        // Makes sure that the test board is the one loaded; the port, clock and UART values
        // expected below are specific to it.
        ASSERT_EQ(d.app.m_board.m_strBoardName, "SETTINGS BOARD");
        env = std::make_unique<ZtFrameViewEnv>(*d.doc, *d.frame, &d.window);
        view = std::make_unique<CZtQ3VView>(*env);
        // The view gets its window and is attached to the document before its initial update.
        view->SetWindow(&host);
        d.doc->AddView(view.get());
        view->OnInitialUpdate();
        commands = std::make_unique<CFrameCommands>(d.app, *d.doc, *d.frame, runner);
    }
    void TearDown() override {
        // The view has to leave the document first, because the document belongs to the designer,
        // which outlives the view.
        d.doc->RemoveView(view.get());
        // Catches the opposite of an unexpected dialog: one that was scripted but not opened. The
        // prompts are checked likewise.
        EXPECT_TRUE(scripts.done());
        EXPECT_TRUE(d.prompts.done());
    }

    void Open(const std::string& design) {
        // Goes through a file, as a user's design would. The dropped lines are compared with an
        // empty list so that a typing error in a test design does not pass unnoticed as a missing
        // panel.
        ASSERT_TRUE(d.doc->OnOpenDocument(d.account.write("design.loc", design)));
        EXPECT_EQ(d.doc->DroppedLines(), std::vector<std::string>{});
    }
    bool Run(unsigned id) {
        // The context is made anew at each call, so it reflects the selection, the compiling state
        // and the clipboard at that moment.
        return commands->Run(id, view.get(), MakeCommandContext(*d.frame, *d.doc, d.app.m_board, view->GetSelection(), true));
    }
    // Reads from the disk, not from the record in memory, so it shows whether a command has really
    // saved.
    std::string BoardFile() const { return ReadFile(d.app.m_board.DescriptionPath()); }
    // Covers the ports that clocks 2 and 3 of the test board occupy, in one line of text that a
    // row can state in full.
    std::string ClockPortUses() const {
        std::string out;
        for (const char* port : {"P12.1", "P12.2", "P1.7"})
            out += std::string(port) + "=" + std::to_string(d.app.m_board.m_ports.UseCount(port)) + " ";
        return out;
    }
    // Returns the first entry of the right palette whose text begins with the tag, or null. The
    // palette's items point to their cells, so changes made to the catalogue are visible here.
    const CPanelCell* CatalogueEntry(const std::string& tag) const {
        for (const auto& page : d.frame->GetRightPaletteBar().Pages())
            for (const auto& item : page.items)
                if (item.cell && item.cell->GetLocationText().rfind(tag, 0) == 0) return item.cell;
        return nullptr;
    }
    // Adds up the input column -1, the output column -2 and the process columns 1 to 16, over 40
    // rows. The design kSwitches gives 2 + 0 + 1 = 3.
    int Panels() const {
        const CPanelBoard& b = *d.doc->GetPanelBoard();
        return b.CountPanels(-1, 1, -1, 40) + b.CountPanels(-2, 1, -2, 40) + b.CountPanels(1, 1, 16, 40);
    }
};

constexpr const char* kSwitches = "INPUT\r\nI_01:DGIN H,P0.0\r\nI_02:DGIN H,P0.1\r\nPROCESS\r\n0101:AND R\r\n";

TEST_F(CommandsTest, EditingCommandsRefreshThePalettesExceptCopy) {
    Open(kSwitches);
    int refreshes = 0;
    // The right bar's change callback stands for both palettes, as RefreshBars refreshes them
    // together.
    d.frame->GetRightPaletteBar().m_onChanged = [&] { ++refreshes; };
    struct Row {
        unsigned id;
        int x, y;
        bool refreshed;
    } rows[] = {
        {kCmdCopy, -1, 1, false}, {kCmdPaste, -1, 5, true}, {kCmdCut, -1, 5, true},
        {kCmdDelete, -1, 2, true}, {kCmdEditUndo, -1, 2, true}, {kCmdMoveDown, -1, 1, true},
    };
    // The rows run in sequence on one design and build on each other: the switch copied in row 1
    // is pasted at 5 and cut again there, and the delete at 2 is undone. Changing their order
    // changes the final count.
    for (const Row& row : rows) {
        view->SetSelection(row.x, row.y, row.x, row.y);
        // Reset after the selection is set, so that only refreshes caused by the command itself
        // are counted.
        refreshes = 0;
        EXPECT_TRUE(Run(row.id));
        // Only whether a refresh happened is compared; how many callbacks one command causes is
        // left open.
        EXPECT_EQ(refreshes > 0, row.refreshed) << row.id;
    }
    // Copy, paste, cut, delete, undo and the move leave: switches at 2 (moved down) and
    // 3 (the undone delete, moved down).
    EXPECT_EQ(d.doc->GetPanelBoard()->CountPanels(-1, 1, -1, 40), 2);
}

TEST_F(CommandsTest, PropertyCommandEditsThePanelAndSelectsItsRows) {
    Open(kSwitches);
    HeadlessDialogRunner property_dialogs;
    // Panel properties run through a global runner of their own, separate from the settings
    // dialogs' runner. The previous one is kept so that it can be put back.
    PropertyDialogRunner* previous = SetPropertyDialogRunner(&property_dialogs);
    // Selects three rows although the switch at row 2 covers only one, so the change of the
    // selection can be seen afterwards.
    view->SetSelection(-1, 2, -1, 4);
    // Button 2 is Cancel: the edit reports no change and the modified flag stays off. The second
    // run presses 1, which is OK.
    scripts.Expect(186, [](ui::DialogAccess& dlg) { return dlg.Press(2); });
    Run(kCmdProperty);
    EXPECT_FALSE(d.doc->IsModified());
    scripts.Expect(186, [](ui::DialogAccess& dlg) { return dlg.Press(1); });
    Run(kCmdProperty);
    // Put back before the local runner is destroyed; the global would otherwise point to a dead
    // object.
    SetPropertyDialogRunner(previous);
    EXPECT_TRUE(d.doc->IsModified());
    // The selection becomes the edited panel's rows.
    EXPECT_EQ(view->GetSelection(), (GridSelection{-1, 2, -1, 2}));
}

TEST_F(CommandsTest, ACommandItsRuleRefusesDoesNothing) {
    Open(kSwitches);
    view->SetSelection(-1, 1, -1, 1);
    d.frame->SetCompiling(true);
    // True means that the id is known, not that something was deleted; the panel count below shows
    // that the design is untouched.
    EXPECT_TRUE(Run(kCmdDelete));
    EXPECT_TRUE(Run(kCmdTargetCpu)); // no dialog opens: none is scripted
    d.frame->SetCompiling(false);
    EXPECT_EQ(Panels(), 3);
    // Build has no rule here, so it gives false even though nothing is compiling any more.
    EXPECT_FALSE(Run(kCmdBuild));
}

TEST_F(CommandsTest, TargetCommandAsksFirstForAModifiedDesign) {
    Open(kSwitches);
    d.doc->SetModifiedFlag(true);
    // Answering No has to end the command. No target dialog is scripted, so one that opened would
    // fail the test.
    d.prompts.Expect(kZsTargetNotSaved, ui::kIdNo);
    Run(kCmdTargetCpu);
    ASSERT_EQ(d.prompts.shown().size(), 1u);
    // Masks the style so that only the default button is compared. It is the second one, No, which
    // keeps the design if the user just presses Enter.
    EXPECT_EQ(d.prompts.shown()[0].style & ui::kMbDefButton2, unsigned(ui::kMbDefButton2));
    EXPECT_EQ(Panels(), 3);
}

TEST_F(CommandsTest, AClockOnlyChangeMovesThePortUsesAndKeepsTheDesign) {
    Open(kSwitches);
    // The starting clock, number 1, occupies none of the three ports.
    EXPECT_EQ(ClockPortUses(), "P12.1=0 P12.2=0 P1.7=0 ");
    struct Row {
        int clock;
        const char* uses;
    } rows[] = {{2, "P12.1=0 P12.2=0 P1.7=1 "}, {3, "P12.1=1 P12.2=1 P1.7=0 "}, {1, "P12.1=0 P12.2=0 P1.7=0 "}};
    // The walk goes 1, 2, 3, 1. Clock 2 takes P1.7; the change to 3 releases it and takes P12.1
    // and P12.2; the return to 1 releases both. A release left out would show as a count that
    // stays at 1.
    for (const Row& row : rows) {
        scripts.Expect(kDlgTarget, [&row](ui::DialogAccess& dlg) {
            auto& target = dynamic_cast<CTargetDlg&>(dlg);
            // The entry is found by the clock number stored as its data, so the test does not
            // depend on the order of the list.
            for (size_t i = 0; i < target.Get(CTargetDlg::kSystemClockList).items.size(); ++i)
                if (target.Get(CTargetDlg::kSystemClockList).items[i].data == row.clock) {
                    EXPECT_TRUE(dlg.Select(CTargetDlg::kSystemClockList, static_cast<int>(i)));
                }
            return dlg.Press(1);
        });
        Run(kCmdTargetCpu);
        EXPECT_EQ(d.app.m_board.m_nSystemClock, row.clock);
        EXPECT_EQ(ClockPortUses(), row.uses) << row.clock;
        // A clock change goes past ReloadBoard, so the three panels are still there.
        EXPECT_EQ(Panels(), 3);
        EXPECT_TRUE(d.doc->IsBuildNeeded());
        // Cleared so that the next row shows its own effect and not that of the row before.
        d.doc->SetBuildNeeded(false);
    }
    // Changing the clock asks for a new build but does not count as an edit of the design. For
    // that reason no save question came up between the rows.
    EXPECT_FALSE(d.doc->IsModified());
}

TEST_F(CommandsTest, ATargetOrDeviceFamilyChangeEmptiesTheDesignAndRefillsBothPalettes) {
    struct Row {
        const char* name;
        int list;
        int index;
        const char* target;
        const char* board;
        int analog;
    } rows[] = {
        {"device of the other family", CTargetDlg::kDeviceList, 1, "SETTINGS", "SETTINGS BOARD", 0},
        {"other target", CTargetDlg::kTargetList, 1, "Target1", "Q3V0EVAL-ASM", 1},
    };
    for (const Row& row : rows) {
        // The row before has emptied the design, so it is opened again; otherwise a count of 0
        // would prove nothing.
        Open(kSwitches);
        d.doc->SetModifiedFlag(true);
        d.prompts.Expect(kZsTargetNotSaved, ui::kIdYes);
        scripts.Expect(kDlgTarget, [&row](ui::DialogAccess& dlg) {
            EXPECT_TRUE(dlg.Select(row.list, row.index));
            return dlg.Press(1);
        });
        Run(kCmdTargetCpu);
        EXPECT_EQ(Panels(), 0) << row.name;
        EXPECT_EQ(d.doc->GetTitle(), "") << row.name;
        EXPECT_EQ(d.app.m_settings.m_strTarget, row.target);
        EXPECT_EQ(d.app.m_board.m_strBoardName, row.board);
        EXPECT_EQ(d.app.m_board.m_bAnalogInput, row.analog) << row.name;
        // Compares addresses: the bars must point into the application's own board record, not to
        // a copy.
        EXPECT_EQ(d.frame->GetRightPaletteBar().m_pCatalogue, &d.app.m_board.m_inout);
        EXPECT_EQ(d.frame->GetLeftPaletteBar().m_pCatalogue, &d.app.m_board.m_parts);
        // The UART0 panels are the test board's only.
        bool uart0 = false;
        for (const auto& page : d.frame->GetRightPaletteBar().Pages())
            for (const auto& item : page.items)
                uart0 = uart0 || (item.cell && item.cell->GetLocationText().rfind("UARTI0", 0) == 0);
        // The refilled palette has to follow the board: the UART0 receiver is expected with the
        // SETTINGS target and has to be gone with the other one.
        EXPECT_EQ(uart0, std::string(row.target) == "SETTINGS") << row.name;
        EXPECT_FALSE(d.frame->GetLeftPaletteBar().Pages().empty());
        // The new board folder is also kept in the registry, and both places must name the same
        // folder.
        EXPECT_EQ(platform::registry_get(platform::RootKey::current_user, std::string(kDesignerKey) + "\\Folders", "Board"),
                  d.app.m_strBoardFolder);
    }
}

TEST_F(CommandsTest, CancelInTheTargetDialogLeavesRecordsSettingsAndFilesAlone) {
    Open(kSwitches);
    const std::string file = BoardFile();
    // The whole exported store is compared afterwards, so any setting written in spite of the
    // cancel is found, not only the target.
    const std::string store = d.account.Export();
    d.doc->SetBuildNeeded(false);
    scripts.Expect(kDlgTarget, [](ui::DialogAccess& dlg) {
        // Both choices are made before Cancel is pressed. This shows that selecting alone does not
        // reach the application's records.
        EXPECT_TRUE(dlg.Select(CTargetDlg::kDeviceList, 1));
        EXPECT_TRUE(dlg.Select(CTargetDlg::kTargetList, 1));
        return dlg.Press(2);
    });
    Run(kCmdTargetCpu);
    EXPECT_EQ(BoardFile(), file);
    EXPECT_EQ(d.account.Export(), store);
    EXPECT_EQ(d.app.m_board.m_strDevice, "Q3V0E60");
    EXPECT_EQ(d.app.m_board.m_nSystemClock, 1);
    EXPECT_EQ(d.app.m_settings.m_strTarget, "SETTINGS");
    EXPECT_EQ(Panels(), 3);
    EXPECT_FALSE(d.doc->IsBuildNeeded());
}

TEST_F(CommandsTest, AFailedWriteBackIsReported) {
    // The board folder cannot be written and no user copy can be made.
    namespace fs = std::filesystem;
    // The folder can still be read, so the description loads, but no file can be created or
    // replaced in it.
    fs::permissions(d.app.m_board.GetBoardFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    fs::remove_all(d.account / "data");
    // A plain file now has the folder's name, so no folder can be made there for a copy.
    d.account.write("data", "not a folder");
    // OK without any change is enough, as the board description is written back after each OK.
    scripts.Expect(kDlgTarget, [](ui::DialogAccess& dlg) { return dlg.Press(1); });
    d.prompts.Expect(kZsBoardNotWritten, ui::kIdOk);
    Run(kCmdTargetCpu);
    // The UART command's write-back likewise; the design still takes the new values.
    scripts.Expect(kDlgUart, [](ui::DialogAccess& dlg) { return dlg.Press(1); });
    d.prompts.Expect(kZsBoardNotWritten, ui::kIdOk);
    Run(kCmdUart0);
    // Permissions are restored before the assertion that can end the test, so the folder does not
    // stay locked after a failure.
    fs::permissions(d.app.m_board.GetBoardFolder(), fs::perms::owner_all);
    ASSERT_EQ(d.prompts.shown().size(), 2u);
    EXPECT_NE(d.prompts.shown()[0].text.find("board_e.xml"), std::string::npos);
    // The failed save does not undo the change: the record holds the speed and the design is
    // marked modified.
    EXPECT_EQ(d.app.m_board.m_uart0.m_values[0], "9600");
    EXPECT_TRUE(d.doc->IsModified());
}

// Two UART0 receivers; their words 1-4 are the line settings.
constexpr const char* kUartDesign =
    "INPUT\r\nI_01:UARTI0\t2400,7,1,1,B,1\r\nI_03:UARTI0\t2400,7,1,1,B,1\r\nI_05:DGIN H,P0.0\r\n";

// Turns a panel's property words into one string with a blank after each word, so the expected
// texts end in a blank. The tag is word 0.
std::string Words(const CPanelCell* cell) {
    if (!cell || !cell->GetPart()) return "(none)";
    std::string out;
    for (const std::string& w : cell->GetPart()->tokens) out += w + " ";
    return out;
}

TEST_F(CommandsTest, Uart0GivesEveryUartPanelAndTheCatalogueTheNewSettings) {
    Open(kUartDesign);
    scripts.Expect(kDlgUart, [](ui::DialogAccess& dlg) {
        auto& uart = dynamic_cast<CUartDlg&>(dlg);
        EXPECT_FALSE(uart.m_bRestricted);
        EXPECT_EQ(uart.m_strTitle, "UART0 Settings");
        // The steps are joined with &&, so a selection that fails also skips the OK button, and
        // the result tells the script that something went wrong. The numbers are positions in the
        // lists, not the values: position 2 of the speeds is 19200.
        return dlg.Select(CUartDlg::kSpeed, 2) && dlg.Select(CUartDlg::kParity, 2) && dlg.Select(CUartDlg::kDataBits, 0) &&
               dlg.Select(CUartDlg::kStartBit, 1) && dlg.Select(CUartDlg::kStopBits, 1) && dlg.Press(1);
    });
    // Taken before the command runs, as the base from which the expected file is made below.
    const std::string before = BoardFile();
    Run(kCmdUart0);
    // Words 1 to 4 follow the order speed, data bits, parity, start bit. The words B and 1 behind
    // them are not line settings and have to survive.
    EXPECT_EQ(Words(d.doc->GetCell(-1, 1)), "UARTI0 19200 7 2 1 B 1 ");
    EXPECT_EQ(Words(d.doc->GetCell(-1, 3)), "UARTI0 19200 7 2 1 B 1 ");
    // A panel without the UARTI0 prefix stays untouched.
    EXPECT_EQ(Words(d.doc->GetCell(-1, 5)), "DGIN H P0.0 ");
    const auto& values = d.app.m_board.m_uart0.m_values;
    // The record has its own order: speed, parity, data bits, start bit, stop bit. It therefore
    // differs from the panel's words above.
    EXPECT_EQ(std::vector<std::string>(values.begin(), values.end()),
              (std::vector<std::string>{"19200", "2", "7", "1", "2"}));
    EXPECT_TRUE(d.doc->IsModified());
    // The catalogue's entries: the receiver's words 1-4, the sender's 2-6.
    const CPanelCell* in = CatalogueEntry("UARTI0");
    const CPanelCell* out = CatalogueEntry("UARTO0");
    // Both entries are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(in && out);
    EXPECT_EQ(std::vector<std::string>(in->GetPart()->tokens.begin() + 1, in->GetPart()->tokens.begin() + 5),
              (std::vector<std::string>{"19200", "7", "2", "1"}));
    // Word 1 of a sender is its layout word, so the settings begin at word 2. The stop bit, 2,
    // comes before the start bit, 1, and the receiver has no stop bit at all.
    EXPECT_EQ(std::vector<std::string>(out->GetPart()->tokens.begin() + 2, out->GetPart()->tokens.begin() + 7),
              (std::vector<std::string>{"19200", "7", "2", "2", "1"}));
    // The board file holds the new values (the first of each element is UART0's), and
    // nothing else changed in it.
    std::string expected = before;
    // Only the first match of each element is replaced, which is the one of UART0. The group is
    // written as $01 because the value begins with a digit: $1 followed by 19200 could be read as
    // group 11.
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"SPEED", "19200"}, {"PARITY", "2"}, {"DATABIT", "7"}, {"STARTBIT", "1"}, {"STOPBIT", "2"}})
        expected = std::regex_replace(expected, std::regex("(<" + name + " default=\"[^\"]*\" value=\")[^\"]*\""),
                                      "$01" + value + "\"", std::regex_constants::format_first_only);
    // Guards the comparison below: if no pattern matched, an unchanged file would pass for a
    // correct one.
    EXPECT_NE(expected, before);
    EXPECT_EQ(BoardFile(), expected);
}

TEST_F(CommandsTest, Uart0MarksTheDesignModifiedEvenWithoutAChange) {
    Open(kUartDesign);
    EXPECT_FALSE(d.doc->IsModified());
    // OnUart does not call SetBuildNeeded itself, so after this reset the flag has to come from
    // the document calls it makes.
    d.doc->SetBuildNeeded(false);
    // Presses OK without touching a list, so the values written are the ones the dialog opened
    // with.
    scripts.Expect(kDlgUart, [](ui::DialogAccess& dlg) { return dlg.Press(1); });
    Run(kCmdUart0);
    EXPECT_TRUE(d.doc->IsModified());
    EXPECT_TRUE(d.doc->IsBuildNeeded());
    // Opening the design gave the board its line settings: they are the dialog's too.
    EXPECT_EQ(Words(d.doc->GetCell(-1, 1)), "UARTI0 2400 7 1 1 B 1 ");
}

TEST_F(CommandsTest, AUartSenderInTheDesignRestrictsTheDialog) {
    // A sender in the output column is enough to restrict the dialog; the design needs no
    // receiver.
    Open("OUTPUT\r\nO_01:UARTO0\tL9,2400,7,1,2,1\r\n");
    scripts.Expect(kDlgUart, [](ui::DialogAccess& dlg) {
        auto& uart = dynamic_cast<CUartDlg&>(dlg);
        EXPECT_TRUE(uart.m_bRestricted);
        // A restricted dialog offers exactly one choice for each setting, so index 0 is the only
        // valid one.
        for (int setting = 0; setting < CUartInfo::kSettings; ++setting)
            EXPECT_EQ(uart.Get(CUartDlg::ListOf(setting)).items.size(), 1u) << setting;
        return dlg.Select(CUartDlg::kSpeed, 0) && dlg.Select(CUartDlg::kParity, 0) && dlg.Select(CUartDlg::kStartBit, 0) &&
               dlg.Press(1);
    });
    Run(kCmdUart0);
    // The layout word L9 stays in place. Data bits go from 7 to 8 and the stop bit from 2 to 1
    // although the script selects neither, because the restricted lists offer nothing else.
    EXPECT_EQ(Words(d.doc->GetCell(-2, 1)), "UARTO0 L9 2400 8 1 1 1 ");
}

TEST_F(CommandsTest, CancelledUartLeavesTheBoardFile) {
    Open(kUartDesign);
    const std::string before = BoardFile();
    // A speed is chosen before Cancel. It reaches only the temporary record, so neither the file
    // nor the modified flag changes.
    scripts.Expect(kDlgUart, [](ui::DialogAccess& dlg) { return dlg.Select(CUartDlg::kSpeed, 0) && dlg.Press(2); });
    Run(kCmdUart0);
    EXPECT_EQ(BoardFile(), before);
    EXPECT_FALSE(d.doc->IsModified());
}

TEST_F(CommandsTest, SettingsDialogsThatChangeTheProgramSetTheBuildNeededFlag) {
    struct Row {
        unsigned id;
        int dialog;
        bool build_needed;
    } rows[] = {
        {kCmdNetwork, kDlgNetwork, true},
        {kCmdFolders, kDlgFolders, true},
        {kCmdFlashProgrammer, kDlgWriterPort, false},
    };
    for (const Row& row : rows) {
        // Cleared before OK and again before Cancel, so that each half shows only its own effect.
        d.doc->SetBuildNeeded(false);
        scripts.Expect(row.dialog, [](ui::DialogAccess& dlg) { return dlg.Press(1); });
        Run(row.id);
        EXPECT_EQ(d.doc->IsBuildNeeded(), row.build_needed) << row.id;
        // Cancel leaves the flag.
        d.doc->SetBuildNeeded(false);
        scripts.Expect(row.dialog, [](ui::DialogAccess& dlg) { return dlg.Press(2); });
        Run(row.id);
        EXPECT_FALSE(d.doc->IsBuildNeeded()) << row.id;
    }
}

TEST_F(CommandsTest, FoldersAndWriterProgramGoBackIntoTheStore) {
    ui::ScriptedFolderChooser folders;
    // The answers are used in the order of the browse buttons. The empty second one stands for a
    // cancelled choice and must not clear the location.
    folders.Answer("/srv/projects").Answer("");
    scripts.Expect(kDlgFolders, [](ui::DialogAccess& dlg) {
        return dlg.Press(CFoldersDlg::kBrowseProject) && dlg.Press(CFoldersDlg::kBrowseLocation) && dlg.Press(1);
    });
    const std::string location = d.app.m_settings.m_strSave;
    Run(kCmdFolders);
    EXPECT_EQ(d.app.m_settings.m_strProject, "/srv/projects");
    EXPECT_EQ(d.app.m_settings.m_strSave, location); // the second browse was cancelled
    // Looks into the exported store and not only at the settings record, since the handler has to
    // save after copying the fields.
    EXPECT_NE(d.account.Export().find("Folders\\Project=sz:/srv/projects"), std::string::npos);

    // A board without a writer command: the writer program form.
    d.app.m_board.m_strWriterCommand.clear();
    // Prepared for the file choice that the form's browse button asks for through the frame.
    d.window.answers.push_back(std::string("/opt/writer/flashit"));
    scripts.Expect(kDlgWriterProgram, [](ui::DialogAccess& dlg) {
        return dlg.Press(CWriterProgramDlg::kBrowse) && dlg.SetItemText(CWriterProgramDlg::kOptions, "-v %hex%") &&
               dlg.Press(1);
    });
    Run(kCmdFlashProgrammer);
    ASSERT_EQ(d.window.asked.size(), 1u);
    // The filter shows that the request reached the window unchanged and in English.
    EXPECT_EQ(d.window.asked[0].filter, "execution file (*)|*||");
    const std::string store = d.account.Export();
    // Both fields of the form must arrive in the store, the options with their %hex% text as
    // typed.
    EXPECT_NE(store.find("Settings\\Writer=sz:/opt/writer/flashit"), std::string::npos) << store;
    EXPECT_NE(store.find("Settings\\WriterOptions=sz:-v %hex%"), std::string::npos) << store;
}

TEST_F(CommandsTest, AssignedPortsShowsTheRowsOfTheDesign) {
    Open(kSwitches);
    Run(kCmdAssignedPorts);
    // The runner keeps each list it is shown. Exactly one is expected, and it is indexed next.
    ASSERT_EQ(runner.shown_ports.size(), 1u);
    const auto& rows = runner.shown_ports[0];
    ASSERT_FALSE(rows.empty());
    // The first row comes from the first switch, I_01 at P0.0: it names the port P0, the panel's
    // kind and its place.
    EXPECT_EQ(rows[0].port, "P0");
    EXPECT_EQ(rows[0].panels, "Switch");
    EXPECT_EQ(rows[0].location, "IN , 01");
}

} // namespace
} // namespace q3v::panel::app
