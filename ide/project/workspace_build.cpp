// The workspace operations the build engine calls (its WorkspaceServices).
#include "ide/project/workspace.h"

namespace q3v::ide {

std::string CWorkSpace::GetCurPrjMakeFileName() const {
    return current_ ? current_->data.GetMakeFileName() : std::string();
}

bool CWorkSpace::SetCurPrjMakeFileName(std::string_view path) {
    if (!current_)
        return false;
    current_->data.SetMakeFileName(std::string(path));
    return true;
}

std::string CWorkSpace::GetCurPrjDir() const {
    return current_ ? current_->data.GetProjectDir() : std::string();
}

std::string CWorkSpace::GetCurPrjFilePath() const {
    return current_ ? current_->data.GetFilePath() : std::string();
}

std::string CWorkSpace::GetCurPrjSystemName() const {
    return current_ && current_->systemName ? *current_->systemName : std::string();
}

std::string CWorkSpace::GetCurPrjTitle() const {
    return current_ ? current_->data.GetTitle() : std::string();
}

int CWorkSpace::GetCurPrjSourceCount() const {
    return current_ ? current_->data.GetFileCount(kKindSource, false) : 0;
}

std::string CWorkSpace::GetCurPrjSourceFile(int i) const {
    const std::string* name = current_ ? current_->data.GetFileName(i, kKindSource, false) : nullptr;
    return name ? *name : std::string();
}

std::string CWorkSpace::GetSourceOutputFile(std::string_view source) {
    std::string name;
    if (!GetSourceOutputFile(nullptr, source, name))
        name.clear();
    return name;
}

int CWorkSpace::FindCurPrjTool(std::string_view program, int* stage) {
    if (stage)
        *stage = 2;
    if (!current_ || program.empty())
        return 0;
    return current_->tools.FindToolByProgram(program, stage);
}

void CWorkSpace::CheckToolOutputs() {
    InvalidateStaleRelatedOutputs();
}

void CWorkSpace::MakeBatchBuildList(std::vector<BatchQueueEntry>& queue) {
    queue.clear();
    if (!current_)
        return;
    queue.push_back({current_->data.GetFilePath(), GetCurPrjBuildMode(), 1});
    for (const BatchBuildEntry& e : batchBuild_)
        if (e.checked)
            queue.push_back({e.project, e.mode, e.checked});
}

bool CWorkSpace::SetCurrentProjectByPath(std::string_view prjPath, int mode) {
    CPrjEntry* entry = FindProjectByPath(prjPath);
    if (!entry)
        return false;
    SetCurrentProject(entry, mode);
    return true;
}

} // namespace q3v::ide
