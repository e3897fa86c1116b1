// What the macro converters read and raise across one run.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "panel/compilers/cc/code_section.h"
#include "panel/compilers/cc/part_emitter.h"
#include "panel/compilers/cc/usage.h"

namespace q3v::panel::cc {

struct ConverterState {
    ConverterState(UsageCounters& u, std::vector<std::string>& kinds, LcdNumbering& numbering)
        : usage(u), usedKinds(kinds), lcd(numbering) {}

    UsageCounters& usage;
    std::vector<std::string>& usedKinds; // the part kinds of the process section
    LcdNumbering& lcd;
    bool segInit0Written = false; // "\tSEG_INIT0;" is written once for every pair macro
    std::set<std::string> onceWritten;

    // True the first time a once text of `flag` is asked for in `section`.
    bool Once(std::string_view flag, CodeSection section) {
        return onceWritten.insert(std::string(flag) + "/" + std::to_string(section)).second;
    }
};

// F1, F2 ... taken one after another from an operand text; a field whose comma is missing is
// empty and leaves the whole text as the rest.
struct OperandFields {
    std::string rest;
    std::string Next() {
        const auto comma = rest.find(',');
        if (comma == std::string::npos) return {};
        std::string field = rest.substr(0, comma);
        rest.erase(0, comma + 1);
        return field;
    }
};

} // namespace q3v::panel::cc
