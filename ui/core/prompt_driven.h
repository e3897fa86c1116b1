// Whether something other than a person answers the message boxes of a window program (the
// scenario driver, a test acting on the boxes): then they are shown even on a screen no one
// sees (see QtPromptPresenter).
#pragma once

#include "ui/core/export.h"

namespace q3v::ui {

Q3V_UICORE_API void SetPromptsDriven(bool driven);
Q3V_UICORE_API bool PromptsDriven();

} // namespace q3v::ui
