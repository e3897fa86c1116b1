// Qt key events as strokes of the key model: one table from Qt's key codes to virtual-key
// codes, the same for every keyboard layout. The OEM keys take the codes of their places on
// a US keyboard (a shifted character names the key it is on there: "!" is the 1 key, "+"
// the = key), the number pad (Qt::KeypadModifier) has codes of its own, and only the key
// and the modifiers of the event are read, so a synthetic event (native key 0) translates
// exactly as a real one.
#pragma once

#include "ui/core/keys.h"
#include "ui/qt/export.h"

class QKeyEvent;

namespace q3v::ui {

// vk 0: the key is not in the table.
Q3V_UI_API KeyStroke TranslateKey(const QKeyEvent& event);
// The same for a key code and Qt's modifier flags (Qt::KeyboardModifiers as an int).
Q3V_UI_API KeyStroke TranslateKey(int qt_key, unsigned qt_modifiers);

} // namespace q3v::ui
