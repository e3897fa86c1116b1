#include "panel/compilers/cc/line_converter.h"

#include "panel/compilers/cc/macro_converters.h"
#include "panel/compilers/cc/serial_analog_segment.h"

namespace q3v::panel::cc {

std::string LineConverter::Convert(CodeSection section, std::string_view line) {
    const Route route = m_router.RouteLine(section, line);
    switch (route.converter) {
    case Converter::None:
        return {};
    case Converter::PartLine:
        return m_parts.EmitPartLine(line, section);
    default:
        break;
    }
    std::string text = ConvertMacroLine(route, line, section, m_state);
    if (text.empty()) text = ConvertSerialAnalogSegment(route, line, section, m_state);
    return text;
}

} // namespace q3v::panel::cc
