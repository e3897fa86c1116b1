// A top-level window's placement: its normal (restored) rectangle and whether it is
// maximised; read from and applied to a main frame.
#pragma once

#include "ui/qt/export.h"

#include <QRect>

class QWidget;

namespace q3v::ui {

struct WindowPlacement {
    QRect normal;
    bool maximized = false;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

Q3V_UI_API WindowPlacement PlacementOf(const QWidget& window);
// An empty normal rectangle keeps the window's own.
Q3V_UI_API void ApplyPlacement(QWidget& window, const WindowPlacement& placement);

} // namespace q3v::ui
