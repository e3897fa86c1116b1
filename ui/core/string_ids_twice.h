// Which string ids have more than one home: a check for the programs' tests.
#pragma once

#include "ui/core/export.h"

#include <vector>

namespace q3v::ui {

// The ids that more than one table, or one table in more than one row, has registered with
// RegisterStrings (the text shown for such an id depends on the order of registration),
// ascending.
Q3V_UICORE_API std::vector<int> StringIdsRegisteredTwice();

} // namespace q3v::ui
