// The batch-build list's entries of one project: one per build mode, added and removed with
// the project and its modes.
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"

#include <algorithm>

namespace q3v::ide {

void CWorkSpace::AddBatchBuildProject(CPrjEntry* entry) {
    // An empty list is built anew from every project when the batch build opens.
    if (!entry || batchBuild_.empty())
        return;
    for (int i = 0; i < entry->data.GetBuildModeCount(); ++i)
        batchBuild_.push_back({entry->data.GetFilePath(), entry->data.GetBuildModeName(i), 0});
}

void CWorkSpace::RemoveBatchBuildProject(std::string_view prjPath) {
    std::erase_if(batchBuild_,
                  [&](const BatchBuildEntry& b) { return SameFileName(b.project, prjPath); });
}

bool CWorkSpace::AddBatchBuildMode(std::string_view prjPath, std::string_view mode) {
    if (batchBuild_.empty() || prjPath.empty() || mode.empty())
        return false;
    batchBuild_.push_back({std::string(prjPath), std::string(mode), 0});
    return true;
}

bool CWorkSpace::RemoveBatchBuildMode(std::string_view prjPath, std::string_view mode) {
    auto it = std::find_if(batchBuild_.begin(), batchBuild_.end(), [&](const BatchBuildEntry& b) {
        return SameFileName(b.project, prjPath) && b.mode == mode;
    });
    if (it == batchBuild_.end())
        return false;
    batchBuild_.erase(it);
    return true;
}

} // namespace q3v::ide
