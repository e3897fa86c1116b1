// devfilereg: the device-file installer; the exit code is the run's.
#include "install/devfilereg/installer_app.h"
#include "install/devreg/windows/installer_program.h"

int main(int argc, char** argv) {
    return q3v::install::RunInstallerProgram(argc, argv, "devfilereg", "Device File Installer",
                                             q3v::install::InitInstance);
}
