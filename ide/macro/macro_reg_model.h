// The working list of the macro registration dialog: adding with the lowest free menu slot,
// changing, moving whole entries (command included, so a macro keeps its shortcut key),
// deleting, and the title edit's check. The dialog shows the rows; this holds the rules.
#pragma once

#include "ide/macro/macro_containers.h"

#include <string>

namespace q3v::ide::macro {

enum class TitleEdit { accepted, refused, tooLong };

struct MacroRegModel {
    MacroRegList entries;
    int current = -1; // the current row, -1 when none

    // At most 32 entries are taken.
    void Load(const MacroRegList& list);
    bool CanAdd() const { return entries.size() < kMaxRegisteredMacros; }
    // Appends with the lowest free command; the new row becomes current. False when full.
    bool Add(const std::string& title, const std::string& file);
    // Moves the current entry one row; false (nothing moved) at the edge or without one.
    bool MoveUp();
    bool MoveDown();
    // Removes the current entry; the row above (or row 0) becomes current, -1 when empty.
    bool Delete();
    // The title typed into row's label edit: empty refused, over 32 bytes refused with E1601.
    TitleEdit EditTitle(int row, const std::string& text);
    bool HasCurrent() const { return current >= 0 && current < int(entries.size()); }
};

} // namespace q3v::ide::macro
