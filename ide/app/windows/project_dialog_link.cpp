/*
 * Supplies the project dialogs behind the process-wide ProjectDialogServices table, so that
 * command code can ask for a dialog with a plain request and get a plain result. The constructor
 * fills the table with lambdas; each one builds its dialog from the request, runs it and copies
 * the outcome into a result structure. The lambdas hold the frame, the workspace and mostly the
 * link itself, so the link must outlive their use, and its destructor takes them out again.
 * Optional callbacks on the link join the sheets to the rest of the program.
 */
#include "ide/app/windows/project_dialog_link.h"

#include "ide/app/project_dialog_services.h"
#include "ide/app/workspace_host.h"
#include "ide/project/windows/add_src_dlg.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/windows/prj_file_dlgs.h"
#include "ide/project/windows/prj_select_dlgs.h"
#include "ide/project/windows/project_setting_sheet.h"
#include "ide/project/windows/res/project_dialogs_res.h"

#include "ide/util/file_util.h"

#include <QString>

#include <algorithm>

namespace q3v::ide::app {

namespace {

using namespace q3v::ide::prjdlg;

// Keeps the order and copies each line's own index instead of renumbering, so a shortened list
// still refers to the right projects.
std::vector<ProjectChoice> Choices(const std::vector<ProjectLine>& lines) {
    std::vector<ProjectChoice> out;
    for (const ProjectLine& l : lines) out.push_back({l.index, l.group, l.title, l.prjPath});
    return out;
}

// Only OK is translated to the services' own code; other dialog results are handed on as they are.
int Code(int dialogResult) { return dialogResult == ui::kIdOk ? kDlgOk : dialogResult; }

// The add-source dialog set up from a request.
std::unique_ptr<CAddSrcDlg> MakeAddSrc(QWidget* parent, CWorkSpace& ws, const AddSourcesRequest& r) {
    auto dlg = std::make_unique<CAddSrcDlg>(true, "", "", ui::kOfnHideReadOnly, nullptr, parent, &ws,
                                            r.prjPath.c_str(), nullptr, r.title.c_str());
    dlg->SetFileList(r.registered);
    dlg->extensions = r.extensions;
    dlg->osFiles = r.osFiles;
    dlg->useOsFiles = r.useOsFiles;
    dlg->startupFiles = r.startupFiles;
    dlg->useStartupFiles = r.useStartupFiles;
    // An empty start folder leaves the dialog's own default. Otherwise both places are set: the
    // directory shown by the dialog, and currentFolder, which is reported back to the caller.
    if (!r.startFolder.empty()) {
        dlg->currentFolder = r.startFolder;
        dlg->setDirectory(QString::fromStdString(r.startFolder));
    }
    return dlg;
}

} // namespace

ProjectDialogLink::ProjectDialogLink(QWidget& frame, AppWorkspace& workspace)
    : frame_(frame), workspace_(workspace) {
    ProjectDialogServices& s = GetProjectDialogServices();
    QWidget* parent = &frame_;
    CWorkSpace& ws = workspace_.Workspace();

    s.addSources = [parent, &ws](const AddSourcesRequest& r) {
        auto dlg = MakeAddSrc(parent, ws, r);
        AddSourcesResult out;
        out.code = Code(dlg->DoModal());
        // The fields are copied whatever the result code is, so the caller can see a retry or a
        // folder request and ask again from the same folder.
        out.accepted = dlg->acceptedFiles;
        out.retry = dlg->retry == 1;
        out.folderRequested = dlg->folderRequested == 1;
        out.currentFolder = dlg->currentFolder;
        return out;
    };
    // Never shows the add-source dialog itself: it is built only to carry the request's settings
    // into AddFolderFiles. A folder given here replaces the request's start folder; an empty one
    // keeps it.
    s.addFolderFiles = [parent, &ws](const AddSourcesRequest& r, const std::string& folder) {
        auto dlg = MakeAddSrc(parent, ws, r);
        if (!folder.empty()) dlg->currentFolder = folder;
        dlg->AddFolderFiles(parent);
        return dlg->acceptedFiles;
    };
    s.addRelated = [parent, this](const AddRelatedRequest& r) {
        CPrjAddRelatedFileDlg dlg(true, "", "", ui::kOfnFileMustExist | ui::kOfnHideReadOnly, "", parent,
                                  workspace_, r.seriesKey, r.title, r.startFolder);
        AddRelatedResult out;
        out.code = Code(dlg.DoModal());
        out.retry = dlg.retry == 1;
        for (int i = 0; i < dlg.GetResultCount(); ++i) {
            RelatedFileRecord rec;
            dlg.GetResult(i, rec);
            out.records.push_back({rec.path, -1, rec.inputFlag, rec.typeIndex});
        }
        return out;
    };
    s.insertProject = [parent](const InsertProjectRequest& r) {
        // The slash marks the text as a folder, not a file name: C:/work becomes C:/work/. An
        // empty folder must stay empty, since a lone slash would mean the root.
        CPrjInsertPrjFileDlg dlg(true, "prj", r.startFolder.empty() ? "" : r.startFolder + "/",
                                 ui::kOfnFileMustExist | ui::kOfnHideReadOnly,
                                 "ﾌﾟﾛｼﾞｪｸﾄ ﾌｧｲﾙ(*.prj)|*.prj||", parent, r.groups, r.helpTopic);
        dlg.groupName = r.groupName;
        InsertProjectResult out;
        out.code = Code(dlg.DoModal());
        out.path = dlg.GetPathName();
        out.groupName = dlg.groupName;
        return out;
    };
    s.selectActiveProject = [parent](const SelectProjectRequest& r) {
        CSelActivePrjDlg dlg(Choices(r.projects), r.currentPrjPath, parent);
        SelectProjectResult out;
        out.code = Code(dlg.DoModal());
        out.index = dlg.resultIndex;
        out.prjPath = dlg.resultPath;
        return out;
    };
    s.selectProject = [parent](const SelectProjectRequest& r) {
        CSelPrjDlg dlg(Choices(r.projects), r.currentPrjPath, parent);
        // The filter has to be set before DoModal, as it decides which projects the user can
        // choose from. This is what sets the dialog apart from the active-project one above.
        dlg.SetGroupFilter(r.groupFilter);
        SelectProjectResult out;
        out.code = Code(dlg.DoModal());
        out.index = dlg.resultIndex;
        out.prjPath = dlg.resultPath;
        return out;
    };
    s.rename = [parent](const RenameRequest& r) {
        RenameResult out;
        // One request serves two dialogs: a project title needs the project file, a group name
        // needs the existing groups. Both report their result in the same way.
        if (r.title) {
            CPrjTitleChangeDlg dlg(parent);
            dlg.currentName = r.currentName;
            dlg.projectFile = r.prjPath;
            out.code = Code(dlg.DoModal());
            out.changed = dlg.changed;
            out.newName = dlg.newName;
        } else {
            CPrjGroupRenameDlg dlg(r.groups, parent);
            dlg.currentName = r.currentName;
            out.code = Code(dlg.DoModal());
            out.changed = dlg.changed;
            out.newName = dlg.newName;
        }
        return out;
    };
    s.settingsSheet = [parent, this](const SettingsSheetRequest& r) {
        SettingsSheetHooks hooks;
        // The callbacks are tested when the sheet calls the hook, not when the hook is made, so
        // they may be set after the link is constructed. An unset one does nothing, or answers
        // false.
        hooks.runInstaller = [this] {
            if (runInstaller) runInstaller();
        };
        hooks.sourcesReplaced = [this](const std::vector<std::string>& sources) { SourcesReplaced(sources); };
        hooks.takeDevicesRegistered = [this] {
            return takeDevicesRegistered && takeDevicesRegistered();
        };
        // A workspace named in the request takes precedence over the program's own.
        CWorkSpace& w = r.workspace ? *r.workspace : workspace_.Workspace();
        CProjectSettingSheet sheet(w, &workspace_, r.startPage, r.entry, parent, hooks);
        SettingsSheetResult out;
        const int code = sheet.DoModal();
        out.code = Code(code);
        // The device change is applied only after OK and while the sheet still exists; after any
        // other result, changed keeps its default value.
        if (code == ui::kIdOk) out.changed = sheet.ApplyDeviceChange();
        out.hadTempEntry = sheet.made_temp_entry();
        // A negative active index means no page to remember, so the start page is reported: start
        // page 2 with index -1 gives 2.
        out.lastPage = sheet.GetActiveIndex() >= 0 ? sheet.GetActiveIndex() : r.startPage;
        return out;
    };
    s.newWorkspace = [parent, this](const NewWorkspaceRequest& r) {
        NewWSpaceHooks hooks;
        hooks.takeDevicesRegistered = [this] {
            return takeDevicesRegistered && takeDevicesRegistered();
        };
        hooks.runInstaller = [this] {
            if (runInstaller) runInstaller();
        };
        hooks.closeWorkspace = [this] { return workspace_.CloseWorkSpace(0, false); };
        hooks.setCurrentDialog = [this](QWidget* dialog) {
            if (setCurrentDialog) setCurrentDialog(dialog);
        };
        hooks.programFolder = [this] { return programFolder; };
        CNewWSpaceSheet sheet(workspace_.Workspace(), &workspace_, parent, hooks);
        // Mode 2 adds a project to the named group; every other mode value makes a new workspace.
        if (r.mode == 2) {
            sheet.SetNewProjectMode();
            sheet.SetProjectGroup(r.groupName.c_str());
        } else {
            sheet.SetNewWorkspaceMode();
        }
        NewWorkspaceResult out;
        // Only the Finish button counts as success, and every other way out becomes a cancel. The
        // folder and file name are still copied then, so the caller has to check the code first.
        out.code = sheet.DoModal() == ui::kIdWizFinish ? kDlgWizardFinish : kDlgCancel;
        out.projectFolder = sheet.prj_page().projectFolder();
        out.projectFileName = sheet.prj_page().projectFileName();
        return out;
    };
    s.settingsWizard = [parent, this](const SettingsWizardRequest& r) {
        SettingsWizardResult out;
        // The wizard edits this copy in place, so the request stays untouched. The code is set
        // only when the wizard succeeds; otherwise it keeps the default of the result type.
        out.settings = r.settings;
        CWorkSpace& w = r.workspace ? *r.workspace : workspace_.Workspace();
        if (RunProjectSettingsWizard(w, &workspace_, r.group, r.prjPath, out.settings, parent)) out.code = kDlgOk;
        return out;
    };
}

// Completion is updated first, because it is needed even when no publishing callback is set.
// Publishing happens at most once per call, as the callback takes no folder. With src published
// and the sources src/a.c, src/b.c and lib/c.c, the first two are known and the third triggers it.
// An empty source list publishes nothing.
void ProjectDialogLink::SourcesReplaced(const std::vector<std::string>& sources) {
    workspace_.UpdateCompletionList();
    if (!publishSourceFolders) return;
    // Without a callback to list them, no folder counts as published, so the first source already
    // triggers publishing.
    const std::vector<std::string> published =
        publishedSourceFolders ? publishedSourceFolders() : std::vector<std::string>{};
    for (const std::string& source : sources) {
        std::string folder;
        CFileUtil::SplitPath(source, &folder, nullptr);
        const bool known = std::any_of(published.begin(), published.end(), [&](const std::string& p) {
            // Empty published entries are never taken as a match.
            return !p.empty() && CFileUtil::IsSameFolder(p, folder);
        });
        if (!known) {
            publishSourceFolders();
            return;
        }
    }
}

ProjectDialogLink::~ProjectDialogLink() {
    ProjectDialogServices& s = GetProjectDialogServices();
    // The comment-symbol dialog is not one of these.
    auto commentSymbol = std::move(s.commentSymbol);
    // Resetting the whole table drops every lambda that holds this link, the frame or the
    // workspace. A caller that tests the entry first, such as the project chooser of a drop, then
    // finds no dialog.
    s = {};
    s.commentSymbol = std::move(commentSymbol);
}

} // namespace q3v::ide::app
