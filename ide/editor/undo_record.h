// One undo record. A field a kind does not use is 0 or empty.
#pragma once

#include "ide/editor/line_node.h"

#include <cstdint>
#include <string>

namespace q3v::ide {

// Kinds of records.
enum UndoKind : int32_t {
    kUndoRemoveLines = 1,
    kUndoTypeChar = 2,
    kUndoAddTabs = 3,
    kUndoRemoveTabs = 4,
    kUndoDeleteText = 5,
    kUndoSplitLine = 6,
    kUndoInsertLines = 7,
    kUndoDropMove = 8,
    kUndoDropCopy = 9,
    kUndoInsertText = 10,
    kUndoDeleteChar = 11,
    kUndoRaiseRun = 12,
    kUndoLowerRun = 13,
    kUndoCutObject = 15,
};

struct UNDOREC {
    LINENODE* anchorLine = nullptr;
    LINENODE* line = nullptr;
    LINENODE* freshLine = nullptr;
    std::string text;
    uint16_t character = 0;
    int32_t column = 0;
    int32_t length = 0;
    uint8_t flagA = 0;
    uint8_t flagB = 0;
    uint8_t flagC = 0;
    uint8_t firstLineFlag = 0;
    uint8_t indentFlag = 0;
    LINENODE* runFirst = nullptr;
    LINENODE* runLast = nullptr;
    int32_t kind = 0;
    // Kind 1: the removed run's level when it was removed (filled in when the record is
    // added). A drag move's drop gives the run another level, and undoing the removal must
    // still know whether the run was the first lines of its anchor's layer.
    uint8_t runLevel = 0;
    // The undo group the record was added in (undo_group.h); 0 for none.
    uint32_t group = 0;
};

} // namespace q3v::ide
