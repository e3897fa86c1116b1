// The dialogs that the workspace, project and membership commands run, seen from the
// commands: one slot per dialog, each taking what the dialog shows and handing back what
// the user chose, in plain structs. The window layer fills the slots with the real dialogs;
// tests fill them with scripted answers. An empty slot behaves as a cancelled dialog.
#pragma once

#include "ide/project/workspace_host.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace q3v::ide {
class CWorkSpace;
class CPrjEntry;
} // namespace q3v::ide

namespace q3v::ide::app {

// End codes of the dialogs (the toolkit's OK and Cancel).
inline constexpr int kDlgOk = 1;
inline constexpr int kDlgCancel = 2;
// The project chooser's "ｿｰｽ･ﾌｧｲﾙを開く(&O)" button.
inline constexpr int kDlgOpenSources = 1392;
// The wizard's Finish.
inline constexpr int kDlgWizardFinish = 12325;

// Add-source-files dialog (template 705). The dialog runs the add-file checks itself.
struct AddSourcesRequest {
    std::string prjPath;                 // the project the names are for
    std::string title;                   // caption suffix ("" for none); already shortened
    std::vector<std::string> registered; // the project's registered sources (OS files left out)
    std::string extensions;              // " C ASM " form; "" for the project's own
    std::vector<std::string> osFiles;    // used when useOsFiles
    bool useOsFiles = false;
    std::vector<std::string> startupFiles; // used when useStartupFiles
    bool useStartupFiles = false;
    std::string startFolder;             // the folder the dialog opens in
};
struct AddSourcesResult {
    int code = kDlgCancel;
    std::vector<std::string> accepted; // names that passed the checks
    bool retry = false;                // one name was chosen and rejected: show it again
    bool folderRequested = false;      // the folder button ended the dialog (code Cancel)
    std::string currentFolder;         // the folder the user browsed to last
};

// One related-file record: absolute path, first value (-1), the input type's flag and number.
struct RelatedFileChoice {
    std::string path;
    int32_t first = -1;
    uint32_t flag = 0;
    uint32_t inputType = 0;
};
// Add-related-file dialog (template 662).
struct AddRelatedRequest {
    std::string title;       // the current project's title, already shortened ("" for none)
    std::string startFolder; // the current project's folder
    std::string seriesKey;   // the current project's series key (usages are read for it)
};
struct AddRelatedResult {
    int code = kDlgCancel;
    bool retry = false; // E1408 refused the choice: show it again
    std::vector<RelatedFileChoice> records;
};

// Insert-project file dialog (template 693).
struct InsertProjectRequest {
    std::string startFolder;         // the workspace's folder ("" when none is open)
    std::string groupName;           // preselected group ("" for none)
    std::vector<std::string> groups; // the workspace's project groups in order
    unsigned helpTopic = 5290;
};
struct InsertProjectResult {
    int code = kDlgCancel;
    std::string path;      // the chosen .prj
    std::string groupName; // typed or chosen
};

// One line of the project choosers: "group - title"; projects without a title are not listed.
struct ProjectLine {
    int index = -1; // the project's index in the workspace
    std::string group;
    std::string title;
    std::string prjPath;
};
// Select-active-project (673) and select-project (709) dialogs.
struct SelectProjectRequest {
    std::vector<ProjectLine> projects; // every titled project in workspace order
    std::string currentPrjPath;        // its line is selected when present
    std::string groupFilter;           // 709 only: "" for every group (case-sensitive)
};
struct SelectProjectResult {
    int code = kDlgCancel; // kDlgOk, kDlgCancel or (709) kDlgOpenSources
    int index = -1;        // the chosen line's project index, -1 for none
    std::string prjPath;   // that project's .prj, "" for none
};

// Rename-project-group and change-project-title dialogs (template 704).
struct RenameRequest {
    bool title = false;              // false: project group; true: project title
    std::string currentName;         // the group name or the project's title
    std::string prjPath;             // title: the project (an empty title becomes its file name)
    std::vector<std::string> groups; // group: the workspace's project groups (E1410)
};
struct RenameResult {
    int code = kDlgCancel;
    bool changed = false;
    std::string newName;
};

// Project settings sheet on the current project entry.
struct SettingsSheetRequest {
    CWorkSpace* workspace = nullptr;
    CPrjEntry* entry = nullptr; // the current project's entry
    std::string prjPath;
    int startPage = 0;          // the page the application remembers
};
struct SettingsSheetResult {
    int code = kDlgCancel;
    bool changed = false;       // OK with another series or device; already stored by the sheet
    bool hadTempEntry = false;  // a temporary project entry was made (after OK or Cancel)
    int lastPage = 0;           // the page to remember
};

// Wizard form of the sheet for a project file that is not yet part of the workspace (a
// project file without version, rebuilt): prefilled with what was found in the file; after
// Finish the user's title, series, device and sources.
struct SettingsWizardRequest {
    CWorkSpace* workspace = nullptr;
    std::string prjPath; // the file to rebuild
    std::string group;
    ProjectSettings settings;
};
struct SettingsWizardResult {
    int code = kDlgCancel; // kDlgOk after Finish
    ProjectSettings settings;
};

// User comment symbol dialog (template 420).
struct CommentSymbolRequest {
    std::string text;
    unsigned helpTopic = 5080;
};
struct CommentSymbolResult {
    int code = kDlgCancel;
    std::string text; // the format with exactly one "%s", at most 16 characters
};

// The new-workspace wizard: mode 1 makes a workspace with its first project, mode 2 adds a
// project to the open workspace.
struct NewWorkspaceRequest {
    int mode = 1;
    std::string groupName; // mode 2: the group the project step preselects ("" for none)
};
struct NewWorkspaceResult {
    int code = kDlgCancel;       // kDlgWizardFinish after Finish
    std::string projectFolder;   // mode 2: the new project's folder
    std::string projectFileName; // and its file name
};

struct ProjectDialogServices {
    std::function<AddSourcesResult(const AddSourcesRequest&)> addSources;
    // After folderRequested: asks for a folder and checks its sources; the accepted names.
    std::function<std::vector<std::string>(const AddSourcesRequest&, const std::string& folder)>
        addFolderFiles;
    std::function<AddRelatedResult(const AddRelatedRequest&)> addRelated;
    std::function<InsertProjectResult(const InsertProjectRequest&)> insertProject;
    std::function<SelectProjectResult(const SelectProjectRequest&)> selectActiveProject;
    std::function<SelectProjectResult(const SelectProjectRequest&)> selectProject;
    std::function<RenameResult(const RenameRequest&)> rename;
    std::function<SettingsSheetResult(const SettingsSheetRequest&)> settingsSheet;
    std::function<SettingsWizardResult(const SettingsWizardRequest&)> settingsWizard;
    std::function<CommentSymbolResult(const CommentSymbolRequest&)> commentSymbol;
    std::function<NewWorkspaceResult(const NewWorkspaceRequest&)> newWorkspace;
};

// The process's slots.
inline ProjectDialogServices& GetProjectDialogServices() {
    static ProjectDialogServices services;
    return services;
}

} // namespace q3v::ide::app
