// The converters of the logic-gate, flag-copy, buzzer, pulse, timer-word, counter,
// flip-flop, PWM, step-motor, LCD and web macros.
#pragma once

#include <string>
#include <string_view>

#include "panel/compilers/cc/code_section.h"
#include "panel/compilers/cc/converter_state.h"
#include "panel/compilers/cc/routing.h"

namespace q3v::panel::cc {

// The text of a macro line routed to `route`; empty for converters of other families and for
// sections the converter writes nothing in.
std::string ConvertMacroLine(const Route& route, std::string_view line, CodeSection section,
                             ConverterState& state);

} // namespace q3v::panel::cc
