// The converters of the serial channels, the analog inputs and the 7-segment displays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "panel/compilers/cc/code_section.h"
#include "panel/compilers/cc/converter_state.h"
#include "panel/compilers/cc/routing.h"
#include "panel/compilers/cc/usage.h"

namespace q3v::panel::cc {

// The operand text of a macro line: the line less its macro name and the blanks after it.
std::string OperandText(std::string_view line, std::string_view macro);

// The text of a serial, analog or 7-segment macro line routed to `route`; empty for other
// converters and for sections the converter writes nothing in.
std::string ConvertSerialAnalogSegment(const Route& route, std::string_view line,
                                       CodeSection section, ConverterState& state);

// The segment names of the positions holding 0 among the first eight characters.
std::string SegmentExpression(std::string_view operands);

} // namespace q3v::panel::cc
