/*
 * Translates a Qt key code and modifier flags to a KeyStroke without keeping any state. Both
 * TranslateKey overloads end in the same lookup: letters, digits and function keys are computed
 * from their ranges, and the rest are searched for in the tables. The keypad flag selects between
 * codes and is not carried into the stroke.
 */
#include "ui/qt/key_translate.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace q3v::ui {

namespace {

struct KeyRow {
    int qt;
    unsigned vk;
};

// Keys of the main keyboard, the cursor block and the function keys. Letters and digits
// are ranges (below); shifted characters name the key they are on in the US layout.
constexpr KeyRow kMain[] = {
    {Qt::Key_Backspace, kVkBack},
    {Qt::Key_Tab, kVkTab},
    {Qt::Key_Backtab, kVkTab},
    {Qt::Key_Clear, kVkClear},
    {Qt::Key_Return, kVkReturn},
    {Qt::Key_Enter, kVkReturn},
    {Qt::Key_Shift, kVkShift},
    {Qt::Key_Control, kVkControl},
    {Qt::Key_Alt, kVkMenu},
    {Qt::Key_AltGr, kVkMenu},
    {Qt::Key_Pause, kVkPause},
    {Qt::Key_CapsLock, kVkCapital},
    {Qt::Key_Kana_Lock, kVkKana},
    {Qt::Key_Katakana, kVkKana},
    {Qt::Key_Hiragana_Katakana, kVkKana},
    {Qt::Key_Kanji, kVkKanji},
    {Qt::Key_Zenkaku_Hankaku, kVkKanji},
    {Qt::Key_Escape, kVkEscape},
    {Qt::Key_Henkan, kVkConvert},
    {Qt::Key_Muhenkan, kVkNonConvert},
    {Qt::Key_Space, kVkSpace},
    {Qt::Key_PageUp, kVkPrior},
    {Qt::Key_PageDown, kVkNext},
    {Qt::Key_End, kVkEnd},
    {Qt::Key_Home, kVkHome},
    {Qt::Key_Left, kVkLeft},
    {Qt::Key_Up, kVkUp},
    {Qt::Key_Right, kVkRight},
    {Qt::Key_Down, kVkDown},
    {Qt::Key_Select, kVkSelect},
    {Qt::Key_Printer, kVkPrint},
    {Qt::Key_Execute, kVkExecute},
    {Qt::Key_Print, kVkSnapshot},
    {Qt::Key_Insert, kVkInsert},
    {Qt::Key_Delete, kVkDelete},
    {Qt::Key_Help, kVkHelp},
    {Qt::Key_Meta, kVkLWin},
    {Qt::Key_Super_L, kVkLWin},
    {Qt::Key_Super_R, kVkRWin},
    {Qt::Key_Menu, kVkApps},
    {Qt::Key_NumLock, kVkNumLock},
    {Qt::Key_ScrollLock, kVkScroll},
    // Shifted digits.
    {Qt::Key_ParenRight, '0'},
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    // The OEM keys, both characters of each.
    {Qt::Key_Semicolon, kVkOem1},
    {Qt::Key_Colon, kVkOem1},
    {Qt::Key_Equal, kVkOemPlus},
    {Qt::Key_Plus, kVkOemPlus},
    {Qt::Key_Comma, kVkOemComma},
    {Qt::Key_Less, kVkOemComma},
    {Qt::Key_Minus, kVkOemMinus},
    {Qt::Key_Underscore, kVkOemMinus},
    {Qt::Key_Period, kVkOemPeriod},
    {Qt::Key_Greater, kVkOemPeriod},
    {Qt::Key_Slash, kVkOem2},
    {Qt::Key_Question, kVkOem2},
    {Qt::Key_QuoteLeft, kVkOem3},
    {Qt::Key_AsciiTilde, kVkOem3},
    {Qt::Key_BracketLeft, kVkOem4},
    {Qt::Key_BraceLeft, kVkOem4},
    {Qt::Key_Backslash, kVkOem5},
    {Qt::Key_Bar, kVkOem5},
    {Qt::Key_BracketRight, kVkOem6},
    {Qt::Key_BraceRight, kVkOem6},
    {Qt::Key_Apostrophe, kVkOem7},
    {Qt::Key_QuoteDbl, kVkOem7},
};

// The number pad's digits and operators; its other keys (Enter, and the cursor keys with
// Num Lock off) are those of the main table.
constexpr KeyRow kPad[] = {
    {Qt::Key_Asterisk, kVkMultiply}, {Qt::Key_Plus, kVkAdd},
    {Qt::Key_Minus, kVkSubtract},    {Qt::Key_Period, kVkDecimal},
    {Qt::Key_Comma, kVkDecimal},     {Qt::Key_Slash, kVkDivide},
};

// Returns the first matching row's code, or kVkNone; VirtualKeyOf relies on kVkNone being zero to
// tell a miss.
unsigned Find(const KeyRow* begin, const KeyRow* end, int key) {
    const KeyRow* row = std::find_if(begin, end, [key](const KeyRow& r) { return r.qt == key; });
    return row == end ? kVkNone : row->vk;
}

// The order matters: ranges come first, then the pad table for keypad keys, then the main table.
// Asterisk is in both tables, so with the keypad flag it gives kVkMultiply and without it '8'.
unsigned VirtualKeyOf(int key, bool pad) {
    // Both digit blocks run in step with Qt's: Key_5 is offset 5, so it becomes kVkNumpad0 + 5 on
    // the pad and kVk0 + 5 elsewhere.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (pad ? kVkNumpad0 : kVk0) + unsigned(key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return kVkA + unsigned(key - Qt::Key_A);
    // F12 is offset 11 from F1; the virtual-key codes must be consecutive up to F24 for this to
    // hold.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return kVkF1 + unsigned(key - Qt::Key_F1);
    if (pad) {
        // A miss falls through, so the pad's Enter still gets kVkReturn from the main table.
        if (unsigned vk = Find(std::begin(kPad), std::end(kPad), key)) return vk;
    }
    return Find(std::begin(kMain), std::end(kMain), key);
}

} // namespace

KeyStroke TranslateKey(int qt_key, unsigned qt_modifiers) {
    KeyStroke s;
    s.vk = VirtualKeyOf(qt_key, qt_modifiers & Qt::KeypadModifier);
    // Modifiers are recorded even when no virtual key was found: Ctrl with Key_VolumeUp gives {0,
    // kModCtrl}.
    if (qt_modifiers & Qt::ControlModifier) s.mods |= kModCtrl;
    if (qt_modifiers & Qt::ShiftModifier) s.mods |= kModShift;
    if (qt_modifiers & Qt::AltModifier) s.mods |= kModAlt;
    return s;
}

KeyStroke TranslateKey(const QKeyEvent& event) {
    // QKeyEvent::modifiers() already allows for the key itself: a Shift press reported with no
    // modifiers reads as Shift held, and its release as not held.
    return TranslateKey(event.key(), unsigned(event.modifiers().toInt()));
}

} // namespace q3v::ui
