// Numbers an option page accepts only within a range. A set read from a project file may hold
// any number; one outside its page's range would stop the tool at its command line, so the
// reader takes the item's default instead and says so with the page's own message (once per
// item while the project stays loaded).
#pragma once

#include "plugins/framework/option_module.h"
#include "plugins/framework/option_set.h"

#include <span>

namespace q3v::plugin {

struct StoredRange {
    int item;
    int low, high;
    bool zero_too;  // 0 is taken below the range
    int message_id; // "%s … %s": the field's name and its range
    int name_id;
    int range_id;
};

// Checks each item of the set against its range (in order); an item out of it takes its
// default. The warning marks are the module's `warned` bits, one per entry of `ranges`
// starting at bit `first_mark`.
void TakeStoredRanges(COptionSet& set, OptionModule& module, std::span<const StoredRange> ranges,
                      unsigned first_mark = 0);

} // namespace q3v::plugin
