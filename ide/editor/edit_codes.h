// Result codes, messages and limits of the editor view's typing and editing operations.
#pragma once

#include "ide/editor/line_node.h"

#include <cstdint>

namespace q3v::ide {

// Results of the editing operations.
inline constexpr int kEditNoLine = 0;     // no line record could be taken
inline constexpr int kEditDone = 1;
inline constexpr int kEditNoChunk = 10;   // no text chunk left for the text
inline constexpr int kEditRefused = 30;
inline constexpr int kEditTooLong = 40;   // the line would pass kMaxLineBytes
inline constexpr int kEditStopped = 50;   // the file is held elsewhere, or nothing to do

// Messages and their details.
inline constexpr int kMsgLineTooLong = 2008;   // F0203
inline constexpr int kMsgAskDeleteReadOnly = 2091; // Q2101
inline constexpr int kDetailTypedTooLong = 1172;
inline constexpr int kDetailDeleteTooLong = 1173;
inline constexpr int kDetailDeleteNoMemory = 11;
inline constexpr int kDetailBackspaceNoMemory = 12;

// The Yes and No buttons of a question.
inline constexpr int kMbYesNo = 0x4;

// CheckDocFileInUse's answer when another program holds the file.
inline constexpr int kFileHeldElsewhere = 2;

// Selection kinds.
inline constexpr int kKindNone = 0;
inline constexpr int kKindInLine = 1;
inline constexpr int kKindLines = 8;
inline constexpr int kKindOneLine = 24;

// The selection mode of a line block made by a line command.
inline constexpr uint16_t kSelLineCommand = 33;

// Caret placement reasons of UpdateCaretPos.
inline constexpr int kCaretScroll = 10;
inline constexpr int kCaretPlaceOnly = 20;
inline constexpr int kCaretKeepX = 30;

// Typed control bytes.
inline constexpr unsigned kChBackspace = 8;
inline constexpr unsigned kChTab = 9;
inline constexpr unsigned kChEnter = 13;
inline constexpr unsigned kChEscape = 27;
// Double-byte characters led by this byte are never typed.
inline constexpr unsigned kChRefusedLead = 0x85;

// A cell x right of every line's end.
inline constexpr int kXLineEnd = 30000;

// Lines a fast vertical move goes in all.
inline constexpr int kFastMoveLines = 5;

} // namespace q3v::ide
