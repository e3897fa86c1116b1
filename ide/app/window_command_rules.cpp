/*
 * Looks a command id up in a fixed table that pairs it with a predicate, and lets that predicate
 * judge the state snapshot the caller passes in. The predicates read nothing but that snapshot, so
 * the same id and state give the same answer each time. An id without a table row gets an empty
 * optional, which is distinct from a disabled command's false.
 */
#include "ide/app/window_command_rules.h"

#include "ide/app/app_commands.h"
#include "ide/app/file_group_commands.h"

namespace q3v::ide::app {

namespace {

using S = WindowCommandState;

struct Rule {
    unsigned id;
    bool (*enabled)(const S&);
};

bool Always(const S&) { return true; }
bool Unlocked(const S& s) { return !s.toolLock; }
bool DocsUnlocked(const S& s) { return s.documentCount > 0 && !s.toolLock; }
bool Docs(const S& s) { return s.documentCount > 0; }
bool SaveSources(const S& s) {
    return s.hasDocument && s.layered && s.documentMode == 0 && !s.untitled &&
           !s.outputDocument && !s.specialView && !s.readOnly && !s.toolLock;
}
// The project window counts as one more window: one document with it open makes 2 and passes,
// while the project window alone makes 1 and fails.
bool MoreThanOneWindow(const S& s) {
    return s.documentCount + (s.projectWindowOpen ? 1 : 0) > 1;
}
bool Split(const S& s) { return s.activeSplit; }
bool Workspace(const S& s) { return s.workspaceOpen; }
// Just the value 1 disables; 0 and 2 both leave the command enabled.
bool NoDebuggerLock(const S& s) { return s.debuggerLock != 1; }
bool JumpToSource(const S& s) { return s.hasDocument && !s.outputDocument && s.plainText; }
bool BatchBuild(const S& s) {
    return s.workspaceOpen && !s.building && s.pluginsLoaded && !s.toolLock;
}

constexpr Rule kRules[] = {
    {kIdFileSaveAll, DocsUnlocked},
    {kIdFileSaveModified, DocsUnlocked},
    {kIdFileSaveCloseAll, DocsUnlocked},
    {kIdFileCloseAll, DocsUnlocked},
    {kIdFileDiscardCloseAll, Docs},
    {kIdFileSaveAllSources, SaveSources},
    {kIdAppExit, Unlocked},
    {kIdReserved33044, Unlocked},
    {kIdHelpMainWindow, Always},
    {kIdBatchBuild, BatchBuild},
    {kIdWindowListDlg, Always},
    {kIdNextPane, Split},
    {kIdNextWindow, MoreThanOneWindow},
    {kIdPrevWindow, MoreThanOneWindow},
    {kIdProjectWindow, Workspace},
    {kIdPrototypes, NoDebuggerLock},
    {kIdJumpToSource, JumpToSource},
    {kIdGroupByKeyword, NoDebuggerLock},
};

} // namespace

std::optional<bool> WindowCommandEnabled(unsigned id, const WindowCommandState& s) {
    // The first row with the id decides, so a second row for the same id would have no effect.
    for (const Rule& r : kRules)
        if (r.id == id) return r.enabled(s);
    return std::nullopt;
}

} // namespace q3v::ide::app
