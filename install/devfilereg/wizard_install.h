// The installation the wizard's last page runs: the package copy on a worker thread behind
// the progress dialog, then the registry entries, shortcuts and the uninstall entry.
#pragma once

#include "install/devfilereg/install_wizard.h"
#include "install/devreg/package_copy.h"

namespace q3v::install {

// The change-disk question, asked on the user-interface thread for the worker.
class WizardDiskPrompt : public DiskPrompt {
  public:
    explicit WizardDiskPrompt(QWidget* owner) : owner_(owner) {}
    bool AskForDisk(const std::string& label) override;

  private:
    QWidget* owner_;
};

InstallOutcome RunInstallation(CInstall& sheet);

} // namespace q3v::install
