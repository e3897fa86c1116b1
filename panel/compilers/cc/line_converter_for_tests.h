// Runs macro lines through one run's converter, as the generator does section by section.
#pragma once

#include <string>
#include <vector>

#include "panel/compilers/cc/line_converter.h"

namespace q3v::panel::cc {

using Texts = std::vector<std::string>;

struct Generation {
    LineConverter converter;

    Texts Convert(CodeSection section, const Texts& lines) {
        Texts texts;
        for (const auto& line : lines)
            texts.push_back(converter.Convert(section, line));
        return texts;
    }
    const UsageCounters& usage() const { return converter.Usage(); }
};

} // namespace q3v::panel::cc
