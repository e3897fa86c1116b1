#include "ide/build/debugger_settings.h"

#include "ide/util/file_util.h"
#include "ui/core/ini_text.h"

#include <algorithm>
#include <cctype>

namespace q3v::ide {

bool CommitDebuggerSettings(const DebuggerSettingValues& kept, const DebuggerSettingChoice& choice,
                            DebuggerSettingsStore& store) {
    bool changed = choice.debugger != kept.debugger;
    store.SetCurPrjDebugger(choice.debugger, choice.options);
    if (choice.options != kept.options) changed = true;
    if (choice.symReset != kept.symReset) {
        store.SetCurPrjDebSymReset(choice.symReset);
        changed = true;
    }
    if (choice.cpuReset != kept.cpuReset) {
        store.SetCurPrjDebCpuReset(choice.cpuReset);
        changed = true;
    }
    if (!choice.targetText.empty() && !EqualNoCase(choice.targetText, kept.target) &&
        choice.targetIndex >= 0) {
        store.SetCurPrjTargetIndex(choice.targetIndex);
        changed = true;
    }
    store.SetCurPrjMultiLoad(choice.multiLoad);
    changed = true;
    if (choice.multiLoad) store.SetCurPrjLoadPrjList(choice.loadList);
    return changed && store.SaveCurProject(kDebuggerSettingsSections);
}

std::vector<GroupLoadModule> ReadGroupLoadModules(const std::vector<std::string>& groupProjects,
                                                  const std::string& currentProject,
                                                  const std::vector<std::string>& loadList) {
    std::vector<GroupLoadModule> out;
    for (const std::string& prj : groupProjects) {
        if (EqualNoCase(prj, currentProject)) continue;
        CIniText ini;
        if (!CFileUtil::IsFileExist(prj) || !ini.Load(prj.c_str())) continue;
        std::string target = ini.GetKey("VorazorOvazeri", "Target", "");
        if (target.empty()) target = ini.GetKey("Options.zlink", "OutFile0", "");
        if (target.empty()) target = "a.out";
        std::string abs;
        if (CFileUtil::GetAbsolutePath(abs, prj, target)) target = abs;
        GroupLoadModule m{prj, target, false};
        m.checked = std::any_of(loadList.begin(), loadList.end(),
                                [&](const std::string& p) { return EqualNoCase(p, prj); });
        out.push_back(std::move(m));
    }
    return out;
}

} // namespace q3v::ide
