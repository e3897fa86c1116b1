// The default beep of the environment's controls (a refused edit, a full text box). Tests
// install a handler to count the beeps; without one the desktop's beep sounds.
#pragma once

#include <functional>

namespace q3v::ide::util {

void DefaultBeep();
// Installs `handler` (empty: the desktop's beep) and answers the one it replaces.
std::function<void()> SetBeepHandler(std::function<void()> handler);

} // namespace q3v::ide::util
