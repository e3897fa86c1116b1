// Dialog units to pixels, from the dialog font: base x = (width of "A…Za…z" / 26 + 1) / 2,
// base y = the font's height; x px = units × base x / 4, y px = units × base y / 8.
#pragma once

#include "ui/qt/export.h"
#include "ui/core/font_metrics.h"
#include "ui/qt/dialog_template.h"

#include <QFont>
#include <QRect>

namespace q3v::ui {

struct Q3V_UI_API DialogUnits {
    int base_x = 0;
    int base_y = 0;
    int X(int units) const { return units * base_x / 4; }
    int Y(int units) const { return units * base_y / 8; }
    QRect Map(const DialogRect& r) const;
};

Q3V_UI_API DialogUnits DialogBaseUnits(const FontMetrics& metrics);
// The template's font (face names substituted by the font table at start-up).
Q3V_UI_API QFont DialogFont(const DialogTemplate& tmpl);

} // namespace q3v::ui
