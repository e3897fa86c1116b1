// The project dialogs in the program: fills the slots through which the workspace, project
// and membership commands run them (ProjectDialogServices; the project window's drop chooser
// and the wizard form for project files without version among them). Installed while the
// main frame lives.
#pragma once

#include <functional>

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

private:
    QWidget& frame_;
    AppWorkspace& workspace_;
};

} // namespace q3v::ide::app
