// Which string ids have more than one home: a check for the programs' tests.
#pragma once

#include "ui/core/export.h"

#include <vector>

namespace q3v::ui {

// The ids that more than one table, or one table in more than one row, has registered with
// RegisterStrings (the text shown for such an id depends on the order of registration),
// ascending.
Q3V_UICORE_API std::vector<int> StringIdsRegisteredTwice();
// Of those, the ids registered with two different texts (the one shown is the last one
// registered), ascending.
Q3V_UICORE_API std::vector<int> StringIdsRegisteredWithDifferingTexts();

} // namespace q3v::ui
