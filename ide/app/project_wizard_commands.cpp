// New workspace (33006) and Add new project (33036, 33086): the new-workspace wizard in its
// two modes, and what the application does with the workspace before and after it.
#include "ide/app/project_commands.h"

#include "ide/util/file_util.h"

#include <sys/stat.h>

#include <filesystem>

namespace q3v::ide::app {

namespace {

// Lower-cases the last four characters, ASCII letters only, so "P.MAK" passes and "p.mak.bak" does
// not. Shorter paths are refused first, because size() - 4 would wrap around and substr would
// throw.
bool EndsWithMak(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".mak";
}

} // namespace

// The caller deletes the file this returns, so every doubt ends in an empty string. A name such as
// "../lib/x.mak" resolves to a folder other than the project's and is turned down, and so is a
// bare ".mak".
std::string OwnOldMakefile(const std::string& prjPath, const std::string& makefileName) {
    if (prjPath.empty() || makefileName.empty()) return {};
    std::string resolved;
    if (!CFileUtil::GetAbsolutePath(resolved, prjPath, makefileName, 4096) || resolved.empty())
        return {};
    resolved = CFileUtil::NormalizePath(resolved);
    std::string prjFolder, makeFolder, name;
    CFileUtil::SplitPath(CFileUtil::NormalizePath(prjPath), &prjFolder, nullptr);
    CFileUtil::SplitPath(resolved, &makeFolder, &name);
    if (name.empty() || name == ".mak" || !EndsWithMak(name) || makeFolder != prjFolder) return {};
    return resolved;
}

void ProjectCommands::OnNewWorkSpace() {
    if (ProgramRunning()) return;
    if (!host_.HasMainFrame()) return;
    // Read before the workspace closes, so that a cancelled wizard can put the bar back as it was.
    const bool barVisible = host_.PluginBarVisible();
    std::string previous;
    if (ws_.IsWorkSpaceOpen()) {
        previous = ws_.GetWorkSpaceFilePath();
        host_.CloseWorkSpace();
        // The close can leave the workspace open. The wizard must not start over it, so the
        // command ends here.
        if (ws_.IsWorkSpaceOpen()) return;
    }
    auto& dialogs = GetProjectDialogServices();
    NewWorkspaceResult result;
    if (dialogs.newWorkspace) result = dialogs.newWorkspace(NewWorkspaceRequest{1, {}});
    ++optionsGeneration_;
    if (result.code != kDlgWizardFinish) {
        // When no workspace was open before, previous is empty and a cancel has nothing to reopen.
        if (!previous.empty()) {
            host_.SetPluginBarVisible(barVisible);
            OpenWorkSpace(previous, false);
        }
        return;
    }
    AddRecentWorkspace(ws_.GetWorkSpaceFilePath());
    ws_.CloseCurProject();
    if (ws_.GetCurrentProject()) {
        // The workspace's makefile is written again below; an old one of the project goes
        // first, and only the project's own.
        const std::string old =
            OwnOldMakefile(ws_.GetCurPrjFilePath(), ws_.GetCurPrjMakeFileName());
        // lstat looks at a link itself, and remove deletes the link and not its target. A missing
        // file, a folder or a read-only file is left alone.
        struct stat st {};
        if (!old.empty() && ::lstat(old.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) &&
            !CFileUtil::IsReadOnly(old)) {
            // The error_code form does not throw on failure, so a makefile that cannot be deleted
            // does not stop the workspace from opening.
            std::error_code ec;
            std::filesystem::remove(old, ec);
        }
    }
    ws_.SetMakefileOutOfDate(true);
    ws_.SetFileDisplayOrder(0);
    // The tree was emptied when the previous workspace closed.
    tree_.Rebuild();
    tree_.RefillView();
    host_.OnWorkSpaceOpened();
}

void ProjectCommands::OnPrjWndAddNewProject() {
    const char* text = tree_.GetSelNode();
    AddNewProject(text ? text : "");
}

void ProjectCommands::AddNewProject(const std::string& group) {
    if (ProgramRunning()) return;
    if (!host_.HasMainFrame()) return;
    const bool barVisible = host_.PluginBarVisible();
    // Empty when there is no current project, and then both switches around the wizard are
    // skipped.
    const std::string previous = ws_.GetCurrentProject() ? ws_.GetCurPrjFilePath() : std::string();
    if (!previous.empty()) ws_.SetActiveProjectByPath(previous, kSwitchBeforeWizard);
    auto& dialogs = GetProjectDialogServices();
    NewWorkspaceResult result;
    if (dialogs.newWorkspace) result = dialogs.newWorkspace(NewWorkspaceRequest{2, group});
    ++optionsGeneration_;
    const bool finished = result.code == kDlgWizardFinish;
    if (!previous.empty()) {
        if (!finished) host_.SetPluginBarVisible(barVisible);
        // The earlier project is made active again after a cancel and after a finish alike. After
        // a finish the new project takes over further down, as a switch by the user.
        ws_.SetActiveProjectByPath(previous, kSwitchAfterWizard);
    }
    if (!finished) return;
    const std::string path = CFileUtil::AppendPath(result.projectFolder, result.projectFileName);
    const int index = ws_.FindProjectIndex(path);
    // A finished wizard whose project is not in the workspace's list adds nothing to the tree or
    // the batch build.
    if (index < 0) return;
    tree_.AddProjectNode(index, true);
    host_.RefillProjectLists();
    ws_.SetActiveProjectByPath(path, kSwitchUser);
    // The index found above is used again here, so the steps between must not reorder the
    // projects.
    ws_.AddBatchBuildProject(ws_.GetProject(index));
}

} // namespace q3v::ide::app
