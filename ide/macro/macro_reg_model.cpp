/*
 * Keeps an ordered list of macro entries and the index of one current row in step. Loading,
 * adding, moving and deleting set both together, so `current` names an existing row, or is -1 once
 * the list is empty. A refused change leaves list and index as they were.
 */
#include "ide/macro/macro_reg_model.h"

#include "ide/macro/macro_registry.h"

#include <algorithm>
#include <utility>

namespace q3v::ide::macro {

void MacroRegModel::Load(const MacroRegList& list) {
    entries.assign(list.begin(), list.begin() + std::min(list.size(), kMaxRegisteredMacros));
    current = entries.empty() ? -1 : 0;
}

bool MacroRegModel::Add(const std::string& title, const std::string& file) {
    if (!CanAdd()) return false;
    // Fewer than 32 entries leave at least one slot free, so the command is not 0 here.
    entries.push_back({FreeMacroCommand(entries), title, file});
    current = int(entries.size()) - 1;
    return true;
}

bool MacroRegModel::MoveUp() {
    if (!HasCurrent() || current < 1) return false;
    std::swap(entries[current], entries[current - 1]);
    --current;
    return true;
}

bool MacroRegModel::MoveDown() {
    if (!HasCurrent() || current + 1 >= int(entries.size())) return false;
    std::swap(entries[current], entries[current + 1]);
    ++current;
    return true;
}

bool MacroRegModel::Delete() {
    if (!HasCurrent()) return false;
    entries.erase(entries.begin() + current);
    // Deleting row 2 of three selects row 1; deleting row 0 of two keeps 0, now the entry that
    // followed.
    current = entries.empty() ? -1 : std::max(0, current - 1);
    return true;
}

TitleEdit MacroRegModel::EditTitle(int row, const std::string& text) {
    if (text.empty() || row < 0 || row >= int(entries.size())) return TitleEdit::refused;
    if (MacroTitleBytes(text) > kMaxMacroTitleBytes) return TitleEdit::tooLong;
    entries[row].Title = text;
    return TitleEdit::accepted;
}

} // namespace q3v::ide::macro
