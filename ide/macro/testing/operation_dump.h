// Operation lists as text, for goldens and comparisons.
#pragma once

#include "ide/macro/macro_containers.h"

#include <string>
#include <vector>

namespace q3v::ide::macro::testing {

// One line per operation: "keyword kind value 'text'" and one indented line per argument
// "code kind value flag link 'text'" (texts as escaped bytes).
std::string DumpOperations(const std::vector<MACROOPREC>& ops);
// What a played operation means, with the recorded and the written forms of a repeat count
// and of a text made equal: "keyword: arg arg ...".
std::string MeaningOf(const std::vector<MACROOPREC>& ops);

} // namespace q3v::ide::macro::testing
