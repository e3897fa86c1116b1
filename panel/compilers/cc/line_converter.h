// One run's conversion of prepared macro lines into C text, section by section: the routing,
// the converters and the part-line emitter with the state they share.
#pragma once

#include <string>
#include <string_view>

#include "panel/compilers/cc/converter_state.h"
#include "panel/compilers/cc/part_emitter.h"
#include "panel/compilers/cc/routing.h"
#include "panel/compilers/cc/usage.h"

namespace q3v::panel::cc {

class LineConverter {
  public:
    LineConverter() = default;
    LineConverter(const LineConverter&) = delete;
    LineConverter& operator=(const LineConverter&) = delete;

    // The text of a prepared macro line (PrepareMacroLine) for one section; empty for none.
    std::string Convert(CodeSection section, std::string_view line);

    const UsageCounters& Usage() const { return m_usage; }
    const std::vector<std::string>& UsedKinds() { return m_parts.UsedKinds(); }
    const MacroRouter& Router() const { return m_router; }

  private:
    UsageCounters m_usage;
    LcdNumbering m_lcd;
    PartEmitter m_parts{m_lcd};
    ConverterState m_state{m_usage, m_parts.UsedKinds(), m_lcd};
    MacroRouter m_router;
};

} // namespace q3v::panel::cc
