/*
 * Moves a confirmed text to the top of a combo box's list and mirrors the result into an option
 * set's history. Both update functions edit the box in place and limit it to kHistoryEntries;
 * WriteHistory has to run last because it copies the finished list entry by entry.
 */
#include "plugins/framework/history_list.h"

#include <algorithm>

namespace q3v::plugin {

namespace {

// The history takes the box's entries; a shorter box cuts it.
void WriteHistory(const StringList& box, COptionSet& set, int item) {
    for (size_t j = 0; j < box.size(); ++j)
        set.SetItem(item, static_cast<int>(j), box[j]);
    if (!box.empty() && box.size() < kHistoryEntries)
        set.SetValue(item, static_cast<int>(box.size()));
}

} // namespace

void UpdateHistoryList(StringList& box, std::string_view text, COptionSet& set, int item) {
    const auto found = std::find(box.begin(), box.end(), text);
    if (found != box.end()) {
        box.erase(found);
        box.insert(box.begin(), std::string(text));
    } else {
        // With entries A to E and a new F, E at index 4 goes first, so the insert below gives F,
        // A, B, C, D.
        if (box.size() > kHistoryEntries - 1)
            box.erase(box.begin() + static_cast<long>(kHistoryEntries - 1));
        if (!(text.empty() && box.empty()))
            box.insert(box.begin(), std::string(text));
    }
    StringList kept;
    for (size_t j = 0; j < box.size(); ++j)
        if (j == 0 || !box[j].empty())
            kept.push_back(box[j]);
    if (kept.size() > kHistoryEntries)
        kept.resize(kHistoryEntries);
    box = std::move(kept);
    WriteHistory(box, set, item);
}

void UpdateFileHistoryList(StringList& box, std::string_view text, COptionSet& set, int item) {
    // Removes all equal entries, not just the first, before the text goes back in.
    std::erase(box, std::string(text));
    if (!box.empty() && box.front().empty())
        box.erase(box.begin());
    box.insert(box.begin(), std::string(text));
    if (box.size() > kHistoryEntries)
        box.resize(kHistoryEntries);
    WriteHistory(box, set, item);
}

} // namespace q3v::plugin
