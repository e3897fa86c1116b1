// The `clock` step: the dispatcher's clock moved on, so time-driven windows (a simulation's
// steps and repaints) do the same work in every run.
#include "ui/core/dispatcher.h"
#include "ui/testing/scenario_input.h"

#include <chrono>

namespace q3v::ui::testing {

HookResult AdvanceClock(int ms) {
    Dispatcher* dispatcher = GetDispatcher();
    if (!dispatcher) return HookError{"the program has no dispatcher"};
    if (!dispatcher->AdvanceClock(std::chrono::milliseconds(ms)))
        return HookError{"the program's dispatcher has no clock to move"};
    return std::nullopt;
}

} // namespace q3v::ui::testing
