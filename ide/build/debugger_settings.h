// What the debugger settings dialog edits for the current project: the debugger program and
// its options, the debug target, the two reset switches and, for the other chip family, the
// further load modules of the project's group downloaded with it. The caller reads the
// values from the workspace; after OK the changed ones go back through
// DebuggerSettingsStore and the project is saved when anything changed.
#pragma once

#include "ide/build/debugger_link.h"
#include "ide/build/device_file_reader.h"

#include <string>
#include <vector>

namespace q3v::ide {

// The section flags of a project save after a change of these settings.
inline constexpr uint32_t kDebuggerSettingsSections = 0xF000;

// A project of the current one's group and its load module.
struct GroupLoadModule {
    std::string projectFile;
    std::string loadModule;
    bool checked = false;
    bool operator==(const GroupLoadModule&) const = default;
};

// The values the dialog starts from; the kept copy is what OK compares with.
struct DebuggerSettingValues {
    std::vector<DebuggerRecord> records; // the series' debuggers
    std::string debugger;                // the project's debugger path ("" none chosen)
    std::string options;
    bool symReset = false;
    bool cpuReset = true;
    std::vector<std::string> targets;
    std::string target;
    bool otherFamily = false;
    bool multiLoad = false;
    // The group holds fewer than two projects: multi-load is not offered.
    bool groupTooSmall = true;
    std::vector<GroupLoadModule> group; // the group's other projects
};

// What the dialog ended with.
struct DebuggerSettingChoice {
    std::string debugger;
    std::string options;
    bool symReset = false;
    bool cpuReset = false;
    std::string targetText;
    int targetIndex = -1;
    bool multiLoad = false;
    std::vector<std::string> loadList; // the checked projects, in list order
};

class DebuggerSettingsStore {
  public:
    virtual ~DebuggerSettingsStore() = default;
    virtual void SetCurPrjDebugger(const std::string& path, const std::string& options) = 0;
    virtual void SetCurPrjDebSymReset(bool on) = 0;
    virtual void SetCurPrjDebCpuReset(bool on) = 0;
    virtual void SetCurPrjTargetIndex(int index) = 0;
    virtual void SetCurPrjMultiLoad(bool on) = 0;
    virtual void SetCurPrjLoadPrjList(const std::vector<std::string>& projects) = 0;
    virtual bool SaveCurProject(uint32_t sections) = 0;
};

// Stores what changed against `kept`; the multi-load state is always stored (with the load
// list when it is on), so the project is always saved. True when it was saved.
bool CommitDebuggerSettings(const DebuggerSettingValues& kept, const DebuggerSettingChoice& choice,
                            DebuggerSettingsStore& store);

// The load modules of the group's other projects: each project file's target ([VorazorOvazeri]
// Target, else [Options.zlink] OutFile0, else "a.out") resolved against its folder, checked
// when the project is in `loadList` (names compared without case). Unreadable project files
// and the current project are left out.
std::vector<GroupLoadModule> ReadGroupLoadModules(const std::vector<std::string>& groupProjects,
                                                  const std::string& currentProject,
                                                  const std::vector<std::string>& loadList);

} // namespace q3v::ide
