// The `dialog <template id> { … }` step on the dialogs that are open: the block's lines act
// on the open dialog of that template through its DialogAccess, as a dialog script does.
//   set ID TEXT      the control's text (a quoted string or the rest of the line)
//   check ID [0|1|2] the check state (1 when left out)
//   select ID INDEX  the item of a list, combo box or tab control
//   press ID         a click on the button (1 OK, 2 Cancel)
// While no such dialog is open the step is tried again.
#pragma once

#include "ui/testing/scenario.h"

namespace q3v::ui::testing {

HookResult RunOpenDialogBlock(int template_id, const std::vector<ScenarioLine>& body);
// The same for a plug-in's dialog ("<module>/<template id>").
HookResult RunOpenModuleDialogBlock(const std::string& module, int template_id,
                                    const std::vector<ScenarioLine>& body);
// Serves the `dialog` step with RunOpenDialogBlock unless the program serves it itself.
void ServeDialogStepsOnOpenDialogs();

} // namespace q3v::ui::testing
