// Which files belong to a project: sources, other files and the plug-ins' own options of a
// file, as the application's membership commands change them.
#include "ide/project/messages.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"
#include "ide/util/file_util.h"

#include <algorithm>

namespace q3v::ide {

// Changes which files a project holds and keeps the file tree and the makefile's out-of-date flag
// in step with its sources. Adding a list of sources also saves the project, while the single add
// and remove leave saving to their caller. Other files and a file's own options go straight to the
// project data or the option functions.
bool CWorkSpace::IsToolFileExt(std::string_view file) const {
    if (!current_)
        return false;
    std::string ext;
    if (!CFileUtil::GetExtension(file, ext))
        return false;
    return current_->tools.FindTool(0, ext, 1, -1, -1, -1) >= 0;
}

bool CWorkSpace::AddProjectSourceFile(int index, std::string_view name) {
    CPrjEntry* e = GetProject(index);
    if (!e)
        return false;
    bool added = false;
    const std::string* stored = e->data.AddFile(name, kKindSource, &added);
    // A file the project already has yields a name but leaves added false; tree and flag then stay
    // untouched.
    if (!stored || !added)
        return false;
    makefileOutOfDate_ = true;
    tree_->UpdateFileNodes(*stored);
    return true;
}

int CWorkSpace::AddSourceFileEntries(std::string_view prjPath,
                                     const std::vector<std::string>& names) {
    const int index = prjPath.empty() ? -1 : FindProjectIndex(prjPath);
    CPrjEntry* e = GetProject(index);
    if (!e)
        return 0;
    int added = 0;
    for (const std::string& n : names) {
        // Longer names are cut to 260 bytes before they are added.
        const std::string name = n.substr(0, std::min<size_t>(n.size(), 260));
        if (name.empty())
            continue;
        // Checked before each name, so a long list fills the project up to the limit. Names added
        // before the break are kept and still saved below.
        if (e->data.GetFileCount(kKindSource, true) >= kMaxProjectSources) {
            host_.ShowMessageBox(msg::kE1421, 0, {}, kMbIconError);
            break;
        }
        if (AddProjectSourceFile(index, name))
            ++added;
        // Runs for names that were already in the project too.
        AddSrcFileInFileInfoList(name);
    }
    if (added > 0)
        SaveProject(e, kSaveSources | kSaveIncludes);
    UpdateCurPrjTargets();
    return added;
}

bool CWorkSpace::RemoveProjectSourceFile(int index, std::string_view name, bool forget) {
    CPrjEntry* e = GetProject(index);
    if (!e || name.empty())
        return false;
    const std::string* stored = e->data.FindFileName(name, kKindSource, false);
    if (!stored)
        return false;
    // A copy, because stored points into the list that the removal below changes, and the path is
    // still needed afterwards.
    const std::string path = *stored;
    tree_->RemoveSourceNode(e->data.GetFilePath(), path, false);
    e->data.RemoveFileByName(path, kKindSource, false);
    if (forget)
        DelSrcFileInFileInfoList(path);
    makefileOutOfDate_ = true;
    return true;
}

bool CWorkSpace::AddOtherFile(std::string_view prjPath, std::string_view file) {
    CPrjEntry* e = FindProjectByPath(prjPath);
    return e && e->data.AddOtherFile(file) != nullptr;
}

bool CWorkSpace::RemoveOtherFile(std::string_view prjPath, std::string_view file) {
    CPrjEntry* e = FindProjectByPath(prjPath);
    return e && e->data.RemoveOtherFile(file);
}

bool CWorkSpace::ClearFileOwnOptions(std::string_view file) {
    if (!current_ || file.empty() || !CurPrjFileHasOwnOptions(file))
        return false;
    return DeleteCurPrjFileOptions(file) != 0;
}

// Gives the index of the first related file with this type, or -1 without a match or a current
// project.
int CWorkSpace::FindCurPrjRelatedFileOfType(uint32_t typeIndex) const {
    if (!current_)
        return -1;
    for (int i = 0; i < current_->data.GetRelatedFileCount(); ++i)
        if (current_->data.GetRelatedFile(i)->typeIndex == typeIndex)
            return i;
    return -1;
}

} // namespace q3v::ide
