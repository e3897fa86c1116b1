// What the Install button does: the checks and the confirmation, each chosen package's setup
// program with the hand-over file, the registration of the chosen device-file package by the
// registrar, the restart question (nothing is ever restarted) and the removal of
// KavSetup.tmp. The dialog hands in what its controls show and a window to minimise and
// restore; the messages go through the prompt service.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "install/toolinst/control_file.h"

namespace q3v::toolinst {

// What the dialog's controls show when Install is pressed.
struct RunSelection {
    bool tools_check = false;
    std::vector<int> checked; // one per product row, 0 or 1
    bool device_check = false;
    int device_package = -1;  // the combo's selection
    std::string destination;
    std::uint64_t free_kb = 0;
    std::uint64_t required_kb = 0;
};

class RunWindow {
  public:
    virtual ~RunWindow();
    virtual void Minimise() = 0;
    // Shown normally again (before every message but the confirmation).
    virtual void Restore() = 0;
};

enum class RunEnd {
    refused,   // a check refused or the confirmation was cancelled: nothing written
    finished,  // message 131 shown
    failed,    // a setup program or the registrar failed
    restart,   // the restart question was shown (nothing restarts), after a failure too
};

// The run; the selection flags of the products and the tools-not-registered flag of
// `control` are updated as the run goes.
RunEnd OnInstall(InstallerControl& control, const RunSelection& selection, RunWindow& window);

} // namespace q3v::toolinst
