// The enable rules of the window, pane, file-group and unlocked application commands over
// the states that change them.
#include "ide/app/window_command_rules.h"

#include "ide/app/app_commands.h"
#include "ide/app/file_group_commands.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

using S = WindowCommandState;

// The common starting state, chosen so that the save, exit, batch build and jump-to-source
// commands come out enabled. The fields not set here keep their header defaults: no lock, no
// build, no split, mode 0 and a closed project window. Changing a value here shifts the meaning of
// every case built on it.
S Base() {
    S s;
    s.documentCount = 2;
    s.hasDocument = true;
    s.layered = true;
    s.workspaceOpen = true;
    s.pluginsLoaded = true;
    s.plainText = true;
    return s;
}

// Applies one edit to a fresh baseline and returns the result by value, so a case names just the
// fields it changes and no edit leaks into another case.
template <typename F> S With(F f) {
    S s = Base();
    f(s);
    return s;
}

// Most cases that expect false change a single baseline field, which ties the result to that one
// condition. Saving all sources has eight conditions, and each is broken by a case of its own. The
// discard case under the tool lock expects true, unlike the other file-group commands tried under
// it, because its rule looks at the document count alone.
TEST(WindowCommandRules, EachCommandOverTheStatesThatChangeIt) {
    struct Case {
        // Printed when the case fails, since all cases share one expectation line.
        const char* name;
        unsigned id;
        S state;
        bool enabled;
    };
    // The window-count cases sit at the boundary: one document is too few, one document plus the
    // project window is enough, and the project window alone is too few again. Debugger lock 1 and
    // 2 are both tried for the prototypes command because the rule tests for exactly 1, not for
    // nonzero.
    const Case cases[] = {
        {"save all", kIdFileSaveAll, Base(), true},
        {"save all, no document", kIdFileSaveAll, With([](S& s) { s.documentCount = 0; }), false},
        {"save all, tool lock", kIdFileSaveAll, With([](S& s) { s.toolLock = true; }), false},
        {"save modified, tool lock", kIdFileSaveModified, With([](S& s) { s.toolLock = true; }), false},
        {"save and close, only the output window", kIdFileSaveCloseAll, With([](S& s) { s.documentCount = 1; s.outputDocument = true; }), true},
        {"close all, tool lock", kIdFileCloseAll, With([](S& s) { s.toolLock = true; }), false},
        {"discard, tool lock", kIdFileDiscardCloseAll, With([](S& s) { s.toolLock = true; }), true},
        {"discard, no document", kIdFileDiscardCloseAll, With([](S& s) { s.documentCount = 0; }), false},
        {"sources", kIdFileSaveAllSources, Base(), true},
        {"sources, plain text", kIdFileSaveAllSources, With([](S& s) { s.layered = false; }), false},
        {"sources, mode 1", kIdFileSaveAllSources, With([](S& s) { s.documentMode = 1; }), false},
        {"sources, never saved", kIdFileSaveAllSources, With([](S& s) { s.untitled = true; }), false},
        {"sources, output", kIdFileSaveAllSources, With([](S& s) { s.outputDocument = true; }), false},
        {"sources, debugger view", kIdFileSaveAllSources, With([](S& s) { s.specialView = true; }), false},
        {"sources, read-only", kIdFileSaveAllSources, With([](S& s) { s.readOnly = true; }), false},
        {"sources, tool lock", kIdFileSaveAllSources, With([](S& s) { s.toolLock = true; }), false},
        {"sources, no document", kIdFileSaveAllSources, With([](S& s) { s.hasDocument = false; }), false},
        {"exit", kIdAppExit, Base(), true},
        {"exit, tool lock", kIdAppExit, With([](S& s) { s.toolLock = true; }), false},
        {"33044, tool lock", kIdReserved33044, With([](S& s) { s.toolLock = true; }), false},
        {"main window help, tool lock", kIdHelpMainWindow, With([](S& s) { s.toolLock = true; s.documentCount = 0; }), true},
        {"batch build", kIdBatchBuild, Base(), true},
        {"batch build, building", kIdBatchBuild, With([](S& s) { s.building = true; }), false},
        {"batch build, no plug-ins", kIdBatchBuild, With([](S& s) { s.pluginsLoaded = false; }), false},
        {"batch build, no workspace", kIdBatchBuild, With([](S& s) { s.workspaceOpen = false; }), false},
        {"window list, nothing open", kIdWindowListDlg, With([](S& s) { s.documentCount = 0; s.hasDocument = false; }), true},
        {"next pane, unsplit", kIdNextPane, Base(), false},
        {"next pane, split", kIdNextPane, With([](S& s) { s.activeSplit = true; }), true},
        {"next window, one document", kIdNextWindow, With([](S& s) { s.documentCount = 1; }), false},
        {"next window, one document and the project window", kIdNextWindow, With([](S& s) { s.documentCount = 1; s.projectWindowOpen = true; }), true},
        {"previous window, two documents", kIdPrevWindow, Base(), true},
        {"previous window, only the project window", kIdPrevWindow, With([](S& s) { s.documentCount = 0; s.projectWindowOpen = true; }), false},
        {"project window, no workspace", kIdProjectWindow, With([](S& s) { s.workspaceOpen = false; }), false},
        {"project window", kIdProjectWindow, Base(), true},
        {"prototypes, debugger lock 1", kIdPrototypes, With([](S& s) { s.debuggerLock = 1; }), false},
        {"prototypes, debugger lock 2", kIdPrototypes, With([](S& s) { s.debuggerLock = 2; }), true},
        {"group by keyword, debugger lock 1", kIdGroupByKeyword, With([](S& s) { s.debuggerLock = 1; }), false},
        {"jump to source, plain text", kIdJumpToSource, Base(), true},
        {"jump to source, read as layered", kIdJumpToSource, With([](S& s) { s.plainText = false; }), false},
        {"jump to source, output window", kIdJumpToSource, With([](S& s) { s.outputDocument = true; }), false},
    };
    // This compares an optional with a plain bool, and an empty optional equals neither true nor
    // false. A command whose table row is lost therefore fails here even when the case expects it
    // disabled.
    for (const Case& c : cases) EXPECT_EQ(WindowCommandEnabled(c.id, c.state), c.enabled) << c.name;
    // An id without a rule must come back empty rather than false, so that a caller can tell "not
    // covered" from "disabled".
    EXPECT_EQ(WindowCommandEnabled(57600, Base()), std::nullopt);
}

} // namespace
} // namespace q3v::ide::app
