// devfilereg: the device-file installer; the exit code is the run's.
#include <cstdlib>
#include <string>

#include "install/devfilereg/installer_app.h"
#include "install/devreg/windows/installer_program.h"
#include "platform/install_layout.h"
#include "platform/paths.h"

namespace {

// The copy on a product medium has no tree of its own: started by the tool installer it
// inherits the store of the installation being made; started by hand, it registers into the
// installation whose programs the user's PATH runs, as that installation's own devfilereg
// would. Without one, the default prefix's store, where no tools are found (message 11).
void ChooseMachineStoreOffTheTree() {
    if (q3v::platform::runs_from_installed_tree()) return;
    for (const char* set : {"Q3V_MACHINE_REGISTRY", "Q3V_REGISTRY"})
        if (const char* v = std::getenv(set); v && *v) return;
    const char* path = std::getenv("PATH");
    std::string prefix = q3v::platform::installation_on_path("devfilereg", path ? path : "",
                                                             q3v::platform::program_dir());
    if (prefix.empty()) prefix = "/opt/q3v0/";
    ::setenv("Q3V_MACHINE_REGISTRY", (prefix + "etc/q3v0/registry").c_str(), 1);
}

} // namespace

int main(int argc, char** argv) {
    ChooseMachineStoreOffTheTree();
    return q3v::install::RunInstallerProgram(argc, argv, "devfilereg", "Device File Installer",
                                             q3v::install::InitInstance);
}
