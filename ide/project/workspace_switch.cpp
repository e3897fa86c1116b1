// Which project is current and active, and switching between them.
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

namespace q3v::ide {

namespace {

// The leave and enter modes handed to the plug-in handling, by switch mode.
struct ModeRow {
    int leave, enter;
    bool followActive, keywords, announce;
};
constexpr ModeRow kModes[] = {
    {0, 0, true, true, true},    // 0 chosen
    {1, 1, false, false, false}, // 1 batch step
    {2, 2, true, false, false},  // 2 batch end
    {0, 3, true, false, false},  // 3 before the wizard
    {4, 3, true, false, false},  // 4 created
    {4, 2, true, true, false},   // 5 after the wizard
    {6, 6, false, false, false}, // 6 tree rebuilt, current
    {2, 2, true, false, false},  // 7 tree rebuilt, active
};

} // namespace

int CWorkSpace::FindProjectIndex(std::string_view prjPath) const {
    if (prjPath.empty())
        return -1;
    for (size_t i = 0; i < projects_.size(); ++i)
        if (SameFileName(projects_[i]->data.GetFilePath(), prjPath))
            return static_cast<int>(i);
    return -1;
}

bool CWorkSpace::IsProjectRegistered(std::string_view prjPath) const {
    if (prjPath.empty())
        return false;
    for (auto& p : projects_)
        if (EqualNoCase(p->data.GetFilePath(), prjPath) ||
            SameFileName(p->data.GetFilePath(), prjPath))
            return true;
    return false;
}

void CWorkSpace::SaveSdbInfoIfChanged(CPrjEntry* entry) {
    if (!entry || !dependenciesChanged_)
        return;
    entry->data.WriteSdbInfo();
    dependenciesChanged_ = false;
}

void CWorkSpace::SetCurrentProject(CPrjEntry* entry, int mode) {
    if (!entry || mode < 0 || mode >= static_cast<int>(std::size(kModes)))
        return;
    const ModeRow& m = kModes[mode];
    if (current_) {
        if (makefileOutOfDate_)
            GenerateMakeFile(true);
        SaveSdbInfoIfChanged(current_);
        tree_->MarkCurProject(false);
        ReleasePrjTools(current_, m.leave);
    }
    // A batch build's end and a tree rebuild start the menus of the active project afresh.
    if (mode == kSwitchBatchEnd || mode == kSwitchTreeActive) {
        if (active_)
            for (auto& list : active_->toolMenus)
                list.clear();
    }
    current_ = entry;
    if (mode != kSwitchBatchNext && mode != kSwitchTreeCurrent)
        active_ = entry;
    LoadPrjTools(entry, m.enter);
    if (m.enter != 3) {
        host_.PutPrjNameInfo(active_ ? active_->data.GetFilePath() : std::string());
        if (mode == kSwitchUser)
            host_.NotifyDebuggerProject();
        tree_->MarkCurProject(true);
    }
    makefileOutOfDate_ = false;
    if (mode == kSwitchUser || mode == kSwitchAfterWizard) {
        tree_->UpdateSelInActiveProject();
        tree_->SelectCurProjectNode();
        LoadKeywordFile();
        host_.UpdateCompletionList();
        host_.LoadKeywordLists();
    }
    if (m.announce)
        host_.Notice("NREPAPJ", entry->data.GetFilePath());
}

void CWorkSpace::SetActiveProjectByPath(std::string_view prjPath, int mode) {
    if (projects_.empty())
        return;
    // The same file however its path is written, as every other project-file comparison.
    CPrjEntry* chosen = FindProjectByPath(prjPath);
    SetCurrentProject(chosen ? chosen : projects_.front().get(), mode);
}

} // namespace q3v::ide
