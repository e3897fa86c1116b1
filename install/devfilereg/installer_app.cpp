/*
 * Starts the program and picks its run: the command line decides between the installation wizard
 * and the manager window, and the settings file gives the registry root. The program lock is tried
 * before a session is built, so a second start ends without opening a window. The texts are set to
 * the session's language before the first message can appear. The session points to objects that
 * it does not own, so these have to live until the run is over.
 */
#include "install/devfilereg/installer_app.h"

#include <optional>

#include "install/devfilereg/help_window.h"
#include "install/devfilereg/ide_link.h"
#include "install/devfilereg/install_wizard.h"
#include "install/devfilereg/installer_messages.h"
#include "install/devfilereg/installer_strings.h"
#include "install/devfilereg/window_link.h"
#include "install/devreg/registration_names.h"
#include "install/devreg/windows/overwrite_dlg.h"
#include "platform/bus.h"
#include "platform/named_mutex.h"
#include "platform/profile.h"
#include "platform/runtime_dir.h"
#include "ui/core/dispatcher.h"
#include "ui/qt/font_setup.h"

#include <QCoreApplication>
#include "ui/qt/bus_receiver.h"
#include "ui/testing/scenario.h"

namespace q3v::install {

namespace {

// At file level because a session keeps only a pointer to it.
InstallerMessages g_messages;

// An empty answer does not say why there is no lock. held_elsewhere is true only when someone else
// holds it; after any other failure the caller goes on without a lock.
std::optional<platform::NamedMutex> take(const platform::RuntimeDir& dir, std::string_view name,
                                         bool& held_elsewhere) {
    platform::NamedMutex::Result result = platform::NamedMutex::Result::failed;
    auto lock = platform::NamedMutex::try_acquire(dir.path, name, &result);
    held_elsewhere = result == platform::NamedMutex::Result::held_by_other;
    return lock;
}

} // namespace

InstallerSession MakeSession(const InstallerOptions& options, const std::string& settings_file) {
    InstallerSession s;
    s.options = options;
    s.language = RunLanguage(options);
    // A missing entry reads as 2. The value 1 selects the current user, and all others select the
    // local machine.
    s.ctx.root = platform::profile_get_int(settings_file, "Options", "RegRoot", 2) == 1
                     ? platform::RootKey::current_user
                     : platform::RootKey::local_machine;
    s.ctx.settings_file = settings_file;
    s.ctx.kavdev_ini = KavdevIniPath();
    s.ctx.messages = &g_messages;
    return s;
}

int RunInstallWizard(const std::string& path, const InstallerSession& session) {
    const std::string root = GetRootDir(session.ctx.root);
    if (root.empty()) {
        ShowMessage(kMsgNoTools, ui::kMbOk | ui::kMbIconStop, "",
                    "\n\n(" + RootDirPlace(session.ctx.root) + ")");
        return 1;
    }
    WizardContext context;
    context.language = session.language;
    context.places = WizardPlaces(session.ctx.root);
    int result = 0;
    {
        // The inner block destroys the wizard before the environment is told.
        CInstall wizard(root, "dummy", path, nullptr, 0, context);
        const int end = wizard.Run();
        // Tested ahead of the outcome: a wizard cancelled before page 5 still has the outcome
        // none, which the next test would report as 1.
        if (end == ui::kIdCancel)
            result = 2;
        else if (wizard.outcome != InstallOutcome::success)
            result = 1;
    }
    NotifyIde();
    return result;
}

int InitInstance(const std::vector<std::string>& args, const std::string& program_path) {
    const InstallerOptions options = ParseCommandLine(args);
    platform::RuntimeDir dir = platform::open_runtime_dir();
    // The lock lives as long as the process.
    static std::optional<platform::NamedMutex> program_lock;
    bool elsewhere = false;
    // Without a runtime folder no lock is tried; elsewhere stays false and the program starts.
    if (dir.ok())
        program_lock = take(dir, kProgramLock, elsewhere);
    if (elsewhere)
        return options.wizard ? 1 : 0;

    InstallerSession session = MakeSession(options, SettingsFileBeside(program_path));
    UseInstallerStrings(session.language);
    if (session.language == kEnglish)
        ui::UseEnglishToolkitTexts(*QCoreApplication::instance());
    DialogOverwritePrompt overwrite(nullptr, session.language, ui::GetDispatcher());
    // The prompt is a local of this function, and the wizard or window that uses it ends before
    // the function returns.
    session.ctx.overwrite = &overwrite;
    InstallHelpWindow(program_path);

    if (options.wizard)
        return RunInstallWizard(options.wizard_path, session) != 0 ? 1 : 0;

    CInstallerDlg dlg(session);
    ui::testing::SetScenarioMainWindow(&dlg);
    // While the window is up the environment finds it by its lock and raises it on request.
    ShownWindowLink link(&dlg);
    dlg.DoModal();
    // Taken back before dlg goes out of scope, so no pointer to the closed window remains there.
    ui::testing::SetScenarioMainWindow(nullptr);
    CloseHelpWindow();
    return 0;
}

} // namespace q3v::install
