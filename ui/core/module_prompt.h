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

} // namespace q3v::ui
