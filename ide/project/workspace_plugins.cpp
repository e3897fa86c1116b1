// The project's plug-ins: set up for the project data, loaded while the project is current
// (with their menu entries, build modes, help entries and targets), released again.
#include "ide/project/messages.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

namespace q3v::ide {

namespace {

// Takes a project's plug-ins through their life. SetupPrjTools loads them for a short time to
// gather build modes, OS files, related files and targets, and then ends them again. LoadPrjTools
// loads them to stay and fills the menu lists, and ReleasePrjTools ends them. The mode numbers
// decide how much of the menus and the main window goes along with a load or a release.
constexpr int kToolMenuKinds = 5;

// Goes from the last plug-in to the first, and sends the terminate call before the unload, while
// there is still a library to take it.
void TerminateAll(CToolDLL& tools, QvToolContext* ctx) {
    for (int j = tools.GetToolCount() - 1; j >= 0; --j) {
        tools.GatewayCallAt(j, QV_GATEWAY_TERMINATE, ctx, nullptr, nullptr);
        tools.Unload(j);
    }
}

} // namespace

// False means a plug-in could not be loaded. Without device information no plug-in is tried, and
// the result is still true.
bool CWorkSpace::SetupPrjTools(CPrjEntry* entry) {
    if (!entry)
        return false;
    CPrjData& d = entry->data;
    bool installed = SetupPrjDeviceInfo(entry);
    if (installed)
        entry->tools.SetToolNames(host_, d.GetSeries());
    else
        entry->tools.RemoveAllToolNames();
    d.FillToolContext();
    QvToolContext* ctx = &d.MutableToolContext();
    entry->tools.FreeRecords();
    bool all = true;
    for (int i = 0; installed && i < entry->tools.GetToolNameCount(); ++i) {
        // One failed load ends the round: the plug-ins loaded so far are terminated and the
        // targets are left as they were.
        if (!entry->tools.Load(PluginFile(entry->tools.GetToolName(i), host_.ProgramDir()), ctx)) {
            TerminateAll(entry->tools, ctx);
            entry->tools.FreeRecords();
            all = false;
            break;
        }
        // The Tool-menu entries serve only the OS-settings test below.
        for (const QvMenuEntry& m : entry->tools.GetMenuEntries(i, ctx))
            if (m.type == 3)
                entry->toolMenus[3].push_back({m, i});
        CollectPluginBuildModes(ctx, entry, i);
        // The tree is not told, because notify is false. The entry is passed on, as it need not be
        // the current project.
        if (entry->tools.HasOsSettingMenu(i, entry->toolMenus[3]))
            UpdateProjectOsFiles(i, false, entry);
        bool changed = false;
        CollectToolRelatedFiles(entry, i, changed);
    }
    // Emptied because LoadPrjTools appends to the same list and would otherwise hold these entries
    // twice.
    entry->toolMenus[3].clear();
    if (installed && all) {
        std::vector<std::string> targets;
        // Needs all the plug-ins still loaded, so it stands after the loop and before they are
        // terminated.
        entry->tools.CollectGoalFiles(ctx, targets);
        d.SetTargets(std::move(targets));
        TerminateAll(entry->tools, ctx);
        entry->tools.FreeRecords();
    }
    SetBuiltinBuildModes(d);
    return all;
}

bool CWorkSpace::LoadPrjTools(CPrjEntry* entry, int mode) {
    if (!entry)
        return false;
    auto fail = [&] {
        // Picks the release that matches how far this load reaches: a failed load in mode 3
        // releases with mode 4, which empties the menu lists but leaves the main window's lists
        // alone.
        int leave = mode == 1 ? 1 : mode == 3 ? 4 : mode == 6 ? 6 : 0;
        ReleasePrjTools(entry, leave);
        entry->tools.FreeRecords();
        return false;
    };
    if (!host_.HasMainWindow())
        return fail();
    CPrjData& d = entry->data;
    d.FillToolContext();
    QvToolContext* ctx = &d.MutableToolContext();
    entry->tools.FreeRecords();
    if (SetupPrjDeviceInfo(entry)) {
        for (int i = 0; i < entry->tools.GetToolNameCount(); ++i) {
            std::string file = PluginFile(entry->tools.GetToolName(i), host_.ProgramDir());
            if (!entry->tools.Load(file, ctx)) {
                host_.ShowMessageBox(msg::kF0129, 0, {file}, kMbIconError);
                return fail();
            }
            // These two modes want the plug-ins without their menu entries.
            if (mode == 1 || mode == 6)
                continue;
            // Types from kToolMenuKinds up are passed over, because the type is used as the index
            // into toolMenus.
            for (const QvMenuEntry& m : entry->tools.GetMenuEntries(i, ctx))
                if (m.type < kToolMenuKinds)
                    entry->toolMenus[m.type].push_back({m, i});
        }
    }
    if (d.GetRelatedFileCount() == 0 && entry == current_)
        CollectPrjRelatedFiles();
    if (mode != 1 && mode != 3 && mode != 6 && entry == current_) {
        UpdateCurPrjBuildModes();
        host_.RefillProjectLists();
        UpdateProjectMenus(true);
        host_.SetPluginButtons();
        if (!d.debugger.empty())
            host_.SetDebuggerButton(d.debugger);
        GetHelpInfoFromReg(entry);
        UpdateCurPrjTargets();
    }
    return true;
}

// Every mode terminates and unloads the plug-ins. Mode 4 also empties the entry's menu lists, and
// modes 0 and 2 further remove the menus, the help entries and the lists of the main window.
void CWorkSpace::ReleasePrjTools(CPrjEntry* entry, int mode) {
    if (!entry)
        return;
    CPrjData& d = entry->data;
    // It is the current project's debugger that is remembered, even when another entry is
    // released.
    if (current_ && !current_->data.debugger.empty())
        host_.RememberDebugger(current_->data.GetSeriesName(), current_->data.debugger);
    if (SetupPrjDeviceInfo(entry)) {
        d.FillToolContext();
        QvToolContext* ctx = &d.MutableToolContext();
        for (int i = 0; i < entry->tools.GetToolCount(); ++i) {
            entry->tools.GatewayCallAt(i, QV_GATEWAY_TERMINATE, ctx, nullptr, nullptr);
            entry->tools.Unload(i);
        }
    }
    if (mode == 0 || mode == 2)
        RemoveToolMenus();
    if (mode == 0 || mode == 2 || mode == 4)
        for (auto& list : entry->toolMenus)
            list.clear();
    if (mode == 0 || mode == 2) {
        entry->helpEntries.clear();
        if (host_.HasMainWindow()) {
            host_.ClearProjectLists();
            host_.ClearPluginBars();
            host_.ClearBuildModeLists();
        }
    }
}

} // namespace q3v::ide
