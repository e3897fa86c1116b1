// Prompts of a loaded module that keeps its own string table (an option plug-in). The module
// formats its text itself; while the prompt is shown, presenters can ask whose it is, so a
// script or transcript names it "<module>/<id>".
#pragma once

#include "ui/core/export.h"
#include "ui/core/prompt.h"

#include <string>
#include <string_view>

namespace q3v::ui {

// Presents a request whose text the module has formatted; kIdNone without a presenter.
Q3V_UICORE_API int PromptFromModule(std::string_view module, const PromptRequest& request);
// The module of the prompt being presented; empty for the environment's own prompts.
Q3V_UICORE_API const std::string& CurrentPromptModule();
// How many prompts modules have asked for so far, also those no presenter showed: a caller
// compares the count before and after a call into a module to learn whether it told the
// user something (a plug-in that refuses a request says why).
Q3V_UICORE_API unsigned long ModulePromptCount();

} // namespace q3v::ui
