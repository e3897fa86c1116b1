// The command catalogue read against the real command tables: each catalogue row's target
// handles the command, no other table handles it unless the routing below says why, and
// every menu command a table handles is in the catalogue.
#include "ide/app/app_commands.h"
#include "ide/app/build_commands.h"
#include "ide/app/frame_commands.h"
#include "ide/app/project_commands.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/customisation_windows.h"
#include "ide/app/windows/editor_settings_windows.h"
#include "ide/app/windows/editor_window_services.h"
#include "ide/app/windows/frame_macro_commands.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/orvex_app.h"
#include "ide/app/windows/orvex_source_control.h"
#include "ide/app/windows/program_frame_for_tests.h"
#include "ide/app/windows/project_window_link.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ide/app/windows/source_tools_link.h"
#include "ide/app/windows/tag_jump_commands.h"
#include "ide/app/windows/tool_commands.h"
#include "ide/app/workspace_host.h"
#include "ide/macro/command_table.h"
#include "ide/macro/default_menus.h"
#include "ide/view/quillo_view.h"
#include "ui/qt/mdi_child.h"
#include "ui/qt/mdi_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace q3v::ide::app {
namespace {

using macro::CommandTarget;

// Both ends belong to the range, so an entry for a single command has the same number twice.
struct Handled {
    unsigned first, last;
};

// An entry counts only when it has a function to run, for one command or for a range; an entry
// with neither is not a handler here.
template <typename T> std::vector<Handled> HandlersOf(std::span<const ui::CommandEntry<T>> table) {
    std::vector<Handled> out;
    for (const ui::CommandEntry<T>& e : table)
        if (e.on || e.on_range) out.push_back({e.first, e.last});
    return out;
}

// The ranges are copied out of the typed entries, so that the tables of unrelated classes fit in
// one vector and can be searched alike.
struct Table {
    CommandTarget target;
    const char* name;
    std::vector<Handled> handled;
    bool Handles(unsigned id) const {
        for (const Handled& h : handled)
            if (id >= h.first && id <= h.last) return true;
        return false;
    }
};

// The tables are static, so no window is needed to read them. A target that decides by a table
// needs its row here: without one, the catalogue rows naming it find no handler and fail, and its
// overlaps with other targets go unnoticed.
std::vector<Table> Tables() {
    return {
        {CommandTarget::view, "CQuilloView", HandlersOf(CQuilloView::CommandTable())},
        {CommandTarget::child_frame, "CChildFrame", HandlersOf(CChildFrame::CommandTable())},
        {CommandTarget::mdi_child, "ui::MdiChildWnd", HandlersOf(ui::MdiChildWnd::CommandTable())},
        {CommandTarget::main_frame, "CMainFrame", HandlersOf(CMainFrame::CommandTable())},
        {CommandTarget::frame_macro, "FrameMacroCommands", HandlersOf(FrameMacroCommands::CommandTable())},
        {CommandTarget::frame_commands, "FrameCommands", HandlersOf(FrameCommands::CommandTable())},
        {CommandTarget::mdi_frame, "ui::MdiFrameWnd", HandlersOf(ui::MdiFrameWnd::CommandTable())},
        {CommandTarget::application, "COrvexApp", HandlersOf(COrvexApp::CommandTable())},
        {CommandTarget::app_commands, "AppCommands", HandlersOf(AppCommands::CommandTable())},
        {CommandTarget::project_commands, "ProjectCommands", HandlersOf(ProjectCommands::CommandTable())},
        {CommandTarget::build_commands, "BuildCommands", HandlersOf(BuildCommands::CommandTable())},
        {CommandTarget::workspace, "AppWorkspace", HandlersOf(AppWorkspace::CommandTable())},
        {CommandTarget::editor_windows, "CEditorWindowServices", HandlersOf(CEditorWindowServices::CommandTable())},
        {CommandTarget::editor_settings, "CEditorSettingsWindows", HandlersOf(CEditorSettingsWindows::CommandTable())},
        {CommandTarget::customisation, "CustomisationWindows", HandlersOf(CustomisationWindows::CommandTable())},
    };
}

// The catalogue commands two targets handle, and why the route still reaches the row's.
struct Overlap {
    // The command and the extra target together are the key of an entry; a command handled by two
    // extra targets would need two entries.
    unsigned command;
    CommandTarget also;
    // For the reader only: the check neither compares nor prints it.
    const char* why;
};
const Overlap kOverlaps[] = {
    {30303, CommandTarget::frame_commands,
     "Mark Jump: the active editor view answers first; the frame's rule, asked after it, greys "
     "the command while no editor view is active"},
    {30505, CommandTarget::frame_commands,
     "Register Macro: the frame asks its macro part before its other commands; the other "
     "commands' entry serves a frame built without the macro part"},
};

// The targets that decide in code instead of a table, on a frame with its parts joined; a
// probe asks only whether a handler exists.
struct CommandTargets : ::testing::Test, testing::ProgramFrame {
    // The base is built before the members below, so frame, editors, workspace and build exist
    // when the members take them; build must already be set, as it is dereferenced there.
    // projectWindow has to stay ahead of sourceControl, which takes a reference to it.
    CommandTargets() : ProgramFrame(JoinNow{}) {}
    COrvexProjectWindow projectWindow{frame, editors, workspace, *build, actions};
    COrvexSourceTools sourceTools{frame, editors};
    CTagJumpCommands tagJump{frame, editors};
    COrvexToolCommands tools{frame, editors, workspace, *build};
    COrvexSourceControl sourceControl{frame, editors, *build, projectWindow, workspace};
    // Filled through the free function Tables, because inside this fixture the name HandlersOf
    // means the member below and hides the template.
    const std::vector<Table> tables = Tables();

    // Gives the live object of a target that has no table, and null for the others. A new target
    // of this kind must be added both here and to the list in HandlersOf: listed there alone it
    // would be called through null, and added here alone it would not be probed.
    ui::CommandTarget* Switch(CommandTarget target) {
        switch (target) {
        case CommandTarget::source_tools: return &sourceTools;
        case CommandTarget::tag_jump: return &tagJump;
        case CommandTarget::tools: return &tools;
        case CommandTarget::source_control: return &sourceControl;
        default: return nullptr;
        }
    }
    // Targets without a table have no name to find, so a failure message shows them by number.
    std::string Name(CommandTarget target) const {
        for (const Table& t : tables)
            if (t.target == target) return t.name;
        return "target " + std::to_string(static_cast<int>(target));
    }
    // Every target that has a handler for `id`.
    std::vector<CommandTarget> HandlersOf(unsigned id) {
        std::vector<CommandTarget> out;
        for (const Table& t : tables)
            if (t.Handles(id)) out.push_back(t.target);
        // These four have no table to read, so the objects themselves are asked, with no CmdUI to
        // fill.
        for (CommandTarget s : {CommandTarget::source_tools, CommandTarget::tag_jump, CommandTarget::tools,
                                CommandTarget::source_control})
            if (Switch(s)->OnCmdMsg(id, ui::CommandPhase::probe, nullptr)) out.push_back(s);
        return out;
    }
};

TEST_F(CommandTargets, EachRowsTargetHandlesItsCommandAndOthersOnlyWhereTheRouteSaysWhy) {
    // Holds addresses of entries in kOverlaps, which the last loop compares to find the entries no
    // row has met.
    std::vector<const Overlap*> seen;
    for (const macro::CommandRow& row : macro::kCatalogueCommands) {
        const std::vector<CommandTarget> handlers = HandlersOf(row.command);
        const bool own = std::find(handlers.begin(), handlers.end(), row.target) != handlers.end();
        // A row with no target must have no handler at all; any other row needs its own target
        // among the handlers, whoever else is there.
        if (row.target == CommandTarget::none) EXPECT_TRUE(handlers.empty()) << row.command << " has a handler";
        else EXPECT_TRUE(own) << row.command << " is not handled by its row's " << Name(row.target);
        for (CommandTarget other : handlers) {
            if (other == row.target) continue;
            // Both parts must match. For 30303, frame_commands beside the row's own target meets
            // the first entry and passes, while the same command in a further table would be
            // reported.
            const Overlap* o = std::find_if(std::begin(kOverlaps), std::end(kOverlaps), [&](const Overlap& o) {
                return o.command == row.command && o.also == other;
            });
            // The failure is recorded without leaving the test, so one run reports all the
            // unexplained overlaps.
            if (o == std::end(kOverlaps))
                ADD_FAILURE() << row.command << " is also handled by " << Name(other);
            else seen.push_back(o);
        }
    }
    // An overlap the tables no longer have leaves the list.
    for (const Overlap& o : kOverlaps)
        EXPECT_NE(std::find(seen.begin(), seen.end(), &o), seen.end()) << o.command << " overlaps no more";
}

TEST(CommandCatalogue, EveryCommandOfTheMenusIsARowWithItsTextAndKey) {
    std::vector<uint32_t> ids;
    // Separators and the two submenu markers share the tables with the commands but are not
    // commands, so they are left out. An id found in several menus is kept each time, which only
    // repeats its lookup.
    for (int m = 0; m < macro::kMenuTableCount; ++m)
        for (uint32_t id : macro::DefaultMenuEntries(m))
            if (id != macro::kSeparatorId && id != macro::kMacroSubmenuId && id != macro::kToolSubmenuId)
                ids.push_back(id);
    // Only rows of the item kind carry a command to look up.
    for (const MenuRow& r : MainMenuRows())
        if (r.kind == MenuRow::item) ids.push_back(r.id);
    for (uint32_t id : ids) EXPECT_NE(macro::FindCommandRow(id), nullptr) << id;
    // The frame's first menu shows the built-in key after the text.
    const struct {
        // A tab parts the text from its key. 57602 is expected without a key, so it has no tab
        // either, and 12345 is expected to give an empty text.
        uint32_t command;
        const char* text;
    } items[] = {
        {57600, "新規作成(&N)\tCtrl+N"},
        {57603, "上書き保存(&S)\tCtrl+S"},
        {30109, "上向きに検索(&U)\tShift+F3"},
        {57602, "閉じる(&C)"},
        {12345, ""},
    };
    for (const auto& i : items) EXPECT_EQ(macro::MenuItemText(i.command), i.text) << i.command;
}

} // namespace
} // namespace q3v::ide::app
