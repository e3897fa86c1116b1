// The project dialogs in the program: fills the slots through which the workspace, project
// and membership commands run them (ProjectDialogServices; the project window's drop chooser
// and the wizard form for project files without version among them). Installed while the
// main frame lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace q3v::ide::app {

class AppWorkspace;

class ProjectDialogLink {
public:
    ProjectDialogLink(QWidget& frame, AppWorkspace& workspace);
    ~ProjectDialogLink();
    ProjectDialogLink(const ProjectDialogLink&) = delete;
    ProjectDialogLink& operator=(const ProjectDialogLink&) = delete;

    // The device-file installer, run by the settings sheet's button 1023.
    std::function<void()> runInstaller;
    // The debugger's source folders: those published, and publishing them again.
    std::function<std::vector<std::string>()> publishedSourceFolders;
    std::function<void()> publishSourceFolders;
    // The flag that device files were registered meanwhile: answered and cleared by the
    // settings sheet's device list.
    std::function<bool()> takeDevicesRegistered;
    // The new-workspace wizard registers itself as the application's current dialog while it
    // runs (null clears it); its folder browser starts in the program's folder.
    std::function<void(QWidget*)> setCurrentDialog;
    std::string programFolder;

    // After the settings sheet replaced the sources: argument hints read again, and the
    // debugger's source path published again when a new source lies in another folder.
    void SourcesReplaced(const std::vector<std::string>& sources);

private:
    QWidget& frame_;
    AppWorkspace& workspace_;
};

} // namespace q3v::ide::app
