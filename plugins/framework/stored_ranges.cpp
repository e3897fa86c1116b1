/*
 * Puts the default in place of each option number that lies outside its range, and warns with
 * marks kept in the module so that a mark's message appears once.
 */
#include "plugins/framework/stored_ranges.h"

#include "ui/core/prompt.h"

namespace q3v::plugin {

void TakeStoredRanges(COptionSet& set, OptionModule& module, std::span<const StoredRange> ranges,
                      unsigned first_mark) {
    for (size_t i = 0; i < ranges.size(); ++i) {
        const StoredRange& r = ranges[i];
        const int v = set.GetValue(r.item);
        if ((v >= r.low && v <= r.high) || (r.zero_too && v == 0))
            continue;
        set.SetValue(r.item, set.GetDefault(r.item));
        const unsigned mark = 1u << (first_mark + i);
        // The default has been set by now, so the value is corrected even when no text can be
        // shown or the warning was given before.
        if (!module.text || (module.warned & mark))
            continue;
        module.warned |= mark;
        module.text->Prompt(r.message_id,
                            {module.text->LoadResString(r.name_id),
                             module.text->LoadResString(r.range_id)},
                            ui::kMbOk | ui::kMbIconExclamation);
    }
}

} // namespace q3v::plugin
