// The key model: virtual-key codes (the numbers the key tables store), the modifier byte and
// the key names shown for shortcut keys.
//
// A key press becomes a KeyStroke: the code of the key and the modifiers held with it. The
// codes are the ones stored in key-assignment tables and macros, so they never change. The
// window layer makes strokes from its own key events with one table (ui/qt/key_translate.h).
#pragma once

#include "ui/core/export.h"

#include <string>

namespace q3v::ui {

// Virtual-key codes. Letters and digits are their upper-case ASCII codes ('A' 65, '0' 48).
enum VirtualKey : unsigned {
    kVkNone = 0,
    kVkBack = 8,
    kVkTab = 9,
    kVkClear = 12,
    kVkReturn = 13,
    kVkShift = 16,
    kVkControl = 17,
    kVkMenu = 18, // Alt
    kVkPause = 19,
    kVkCapital = 20, // Caps Lock
    kVkKana = 21,
    kVkKanji = 25,
    kVkEscape = 27,
    kVkConvert = 28,
    kVkNonConvert = 29,
    kVkSpace = 32,
    kVkPrior = 33, // Page Up
    kVkNext = 34,  // Page Down
    kVkEnd = 35,
    kVkHome = 36,
    kVkLeft = 37,
    kVkUp = 38,
    kVkRight = 39,
    kVkDown = 40,
    kVkSelect = 41,
    kVkPrint = 42,
    kVkExecute = 43,
    kVkSnapshot = 44, // Print Screen
    kVkInsert = 45,
    kVkDelete = 46,
    kVkHelp = 47,
    kVk0 = 48,
    kVk9 = 57,
    kVkA = 65,
    kVkZ = 90,
    kVkLWin = 91,
    kVkRWin = 92,
    kVkApps = 93,
    kVkNumpad0 = 96,
    kVkNumpad9 = 105,
    kVkMultiply = 106,
    kVkAdd = 107,
    kVkSeparator = 108,
    kVkSubtract = 109,
    kVkDecimal = 110,
    kVkDivide = 111,
    kVkF1 = 112,
    kVkF12 = 123,
    kVkF24 = 135,
    kVkNumLock = 144,
    kVkScroll = 145,
    kVkOem1 = 186,      // ; :
    kVkOemPlus = 187,   // = +
    kVkOemComma = 188,  // , <
    kVkOemMinus = 189,  // - _
    kVkOemPeriod = 190, // . >
    kVkOem2 = 191,      // / ?
    kVkOem3 = 192,      // ` ~
    kVkOem4 = 219,      // [ {
    kVkOem5 = 220,      // \ |
    kVkOem6 = 221,      // ] }
    kVkOem7 = 222,      // ' "
};

// Modifier bits of a stroke.
enum KeyModifier : unsigned char {
    kModCtrl = 1,
    kModShift = 2,
    kModAlt = 4,
};

struct KeyStroke {
    unsigned vk = kVkNone; // 0: the event names no key of the table
    unsigned char mods = 0;
    bool operator==(const KeyStroke&) const = default;
};

// The key-name table. A named key has a fixed name (some named keys have an empty one);
// looking a key up may change its code: number-pad digits become the digit codes, the
// main-keyboard "-", "." and "/" become the number-pad codes, F1 becomes 0 and "\" 92.
struct KeyLookup {
    bool named = false;
    std::string name; // the table's name; empty for keys that are not named
    unsigned vk = 0;  // the code after the look-up
};
Q3V_UICORE_API KeyLookup LookUpKey(unsigned vk);

// The name a key is shown with: the table's name of a named key, else the single character
// of its (changed) code. A code that is no printable ASCII character has an empty name.
Q3V_UICORE_API std::string KeyName(unsigned vk);

// "Ctrl+", "Alt+", "Shift+" for the held modifiers, in that order.
Q3V_UICORE_API std::string ModifierPrefix(unsigned char mods);

} // namespace q3v::ui
