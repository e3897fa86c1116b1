// The project's plug-ins: set up for the project data, loaded while the project is current,
// released again.
#include "ide/project/messages.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

namespace q3v::ide {

namespace {

constexpr int kToolMenuKinds = 5;

std::vector<std::string> ToolNamesOf(WorkspaceHost& host, const std::string& series) {
    std::vector<std::string> names;
    for (int n = 1;; ++n) {
        std::string v = host.GetValue(series, "Tool" + std::to_string(n));
        if (v.empty())
            break;
        names.push_back(v);
    }
    return names;
}

void ClearMenus(CPrjEntry& e) {
    for (auto& list : e.toolMenus)
        list.clear();
}

} // namespace

bool CWorkSpace::SetupPrjTools(CPrjEntry* entry) {
    if (!entry)
        return false;
    CPrjData& d = entry->data;
    bool installed = SetupPrjDeviceInfo(entry);
    if (installed)
        entry->tools.SetToolNames(ToolNamesOf(host_, d.GetSeries()));
    else
        entry->tools.RemoveAllToolNames();
    d.FillToolContext();
    QvToolContext* ctx = &d.MutableToolContext();
    entry->tools.FreeRecords();
    bool all = true;
    for (int i = 0; installed && i < entry->tools.GetToolNameCount(); ++i) {
        if (!entry->tools.Load(PluginFile(entry->tools.GetToolName(i), host_.ProgramDir()), ctx)) {
            for (int j = entry->tools.GetToolCount() - 1; j >= 0; --j) {
                entry->tools.GatewayCallAt(j, QV_GATEWAY_TERMINATE, ctx, nullptr, nullptr);
                entry->tools.Unload(j);
            }
            entry->tools.FreeRecords();
            all = false;
            break;
        }
        // The Tool-menu entries serve only the OS-settings test of the real-time OS issue.
        for (const QvMenuEntry& m : entry->tools.GetMenuEntries(i, ctx))
            if (m.type == 3)
                entry->toolMenus[3].push_back({m, i});
        CollectPluginBuildModes(ctx, entry, i);
    }
    entry->toolMenus[3].clear();
    if (installed && all) {
        for (int j = entry->tools.GetToolCount() - 1; j >= 0; --j) {
            entry->tools.GatewayCallAt(j, QV_GATEWAY_TERMINATE, ctx, nullptr, nullptr);
            entry->tools.Unload(j);
        }
        entry->tools.FreeRecords();
    }
    SetBuiltinBuildModes(d);
    return all;
}

bool CWorkSpace::LoadPrjTools(CPrjEntry* entry, int mode) {
    if (!entry)
        return false;
    auto fail = [&] {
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
            std::string name = entry->tools.GetToolName(i);
            if (!entry->tools.Load(PluginFile(name, host_.ProgramDir()), ctx)) {
                host_.ShowMessageBox(msg::kF0129, 0, {name}, kMbIconError);
                return fail();
            }
            if (mode == 1 || mode == 6)
                continue;
            for (const QvMenuEntry& m : entry->tools.GetMenuEntries(i, ctx))
                if (m.type < kToolMenuKinds)
                    entry->toolMenus[m.type].push_back({m, i});
        }
    }
    if (mode != 1 && mode != 3 && mode != 6)
        host_.RefillProjectLists();
    return true;
}

void CWorkSpace::ReleasePrjTools(CPrjEntry* entry, int mode) {
    if (!entry)
        return;
    CPrjData& d = entry->data;
    if (SetupPrjDeviceInfo(entry)) {
        d.FillToolContext();
        QvToolContext* ctx = &d.MutableToolContext();
        for (int i = 0; i < entry->tools.GetToolCount(); ++i) {
            entry->tools.GatewayCallAt(i, QV_GATEWAY_TERMINATE, ctx, nullptr, nullptr);
            entry->tools.Unload(i);
        }
    }
    if (mode == 0 || mode == 2 || mode == 4)
        ClearMenus(*entry);
    if ((mode == 0 || mode == 2) && host_.HasMainWindow())
        host_.ClearProjectLists();
}

} // namespace q3v::ide
