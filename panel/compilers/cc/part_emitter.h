// The C texts of part lines: each kind's state arrays, registration, initial-value, start and
// process calls; kinds without a row get generic texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "panel/compilers/cc/code_section.h"
#include "panel/compilers/cc/once_register.h"

namespace q3v::panel::cc {

// One numbering for the strings of "LCD" lines and "LCD2" parts: both reach the declaration
// and process sections in the same line order, so a string and its call keep one number and
// no name is declared twice.
struct LcdNumbering {
    int declared = 0;
    int processed = 0;
};

class PartEmitter {
  public:
    explicit PartEmitter(LcdNumbering& lcd) : m_lcd(lcd) {}

    // The text of a part line for one section; in the process section the kind is recorded.
    std::string EmitPartLine(std::string_view line, CodeSection section);

    // Part kinds met in the process section, one entry per line.
    std::vector<std::string>& UsedKinds() { return m_aUsedKinds; }

  private:
    LcdNumbering& m_lcd;
    OnceRegisters m_once;
    std::vector<std::string> m_aUsedKinds;
};

} // namespace q3v::panel::cc
