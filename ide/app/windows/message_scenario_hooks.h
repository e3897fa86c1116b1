// The scenario steps that raise the shell's prompts:
//   message <id> [texts…]                   a message box with its texts
//   message-dialog <kind> <text> [options…]  the common message dialog; options: check
//                                           (the box shown), check=1 (shown and ticked),
//                                           files=a|b|c, repeat=<command id>
#pragma once

#include "ui/testing/scenario.h"

#include <string>
#include <vector>

namespace q3v::ide::app {

// Fills the hooks of both steps.
void InstallMessageScenarioHooks();

class CMessageDlg;
// Sets the dialog's fields from the step's words; an error for a bad kind or option.
ui::testing::HookResult FillMessageDlg(CMessageDlg& dlg, const std::string& kind,
                                       const std::vector<std::string>& args);

} // namespace q3v::ide::app
