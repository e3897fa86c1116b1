// Undo groups. While a group is open, every undo record any document adds carries the
// group's number, and Undo and Redo take a document's adjacent records of one group back
// (and forth) as one step. A group begun inside another joins it; a group that added
// nothing leaves the undo lists as they were. Records added outside a group are each their
// own step, as interactive editing makes them.
#pragma once

#include <cstdint>

namespace q3v::ide {

class UndoGroup {
  public:
    static void Begin();
    static void End();
    // The open group's number; 0 when none is open.
    static uint32_t Current();
};

// A group for the lifetime of the object.
class UndoGroupScope {
  public:
    UndoGroupScope() { UndoGroup::Begin(); }
    ~UndoGroupScope() { UndoGroup::End(); }
    UndoGroupScope(const UndoGroupScope&) = delete;
    UndoGroupScope& operator=(const UndoGroupScope&) = delete;
};

} // namespace q3v::ide
