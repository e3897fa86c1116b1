// install: the tool installer of the product medium. A second instance ends at once,
// silently; the program always ends with 0 when its dialog closes.
#include "install/devreg/windows/installer_program.h"
#include "install/toolinst/startup.h"
#include "install/toolinst/windows/tool_installer_dlg.h"
#include "ui/qt/desktop_services.h"
#include "ui/qt/font_setup.h"

namespace {

int Start(const std::vector<std::string>& args, const std::string& program) {
    q3v::ui::InstallDesktopServices();
    auto control = q3v::toolinst::StartUp(args, program);
    if (!control)
        return 0;
    // An English run keeps the toolkit's own buttons in English too.
    if (control->language == q3v::toolinst::kEnglish)
        q3v::ui::UseEnglishToolkitTexts(*qApp);
    q3v::toolinst::CToolInstallerDlg dlg(*control);
    q3v::ui::testing::SetScenarioMainWindow(&dlg);
    dlg.DoModal();
    q3v::ui::testing::SetScenarioMainWindow(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return q3v::install::RunInstallerProgram(argc, argv, "install", "Tool Installer", Start);
}
