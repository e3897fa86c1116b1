#include "ui/qt/dialog_units.h"

#include "ui/qt/font_setup.h"

namespace q3v::ui {

QRect DialogUnits::Map(const DialogRect& r) const {
    return QRect(X(r.x), Y(r.y), X(r.cx), Y(r.cy));
}

DialogUnits DialogBaseUnits(const FontMetrics& metrics) {
    const int width = metrics.TextWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return DialogUnits{(width / 26 + 1) / 2, metrics.Height()};
}

QFont DialogFont(const DialogTemplate& tmpl) {
    QFont font(SubstituteFontFamily(QString::fromStdString(tmpl.font)));
    font.setPointSize(tmpl.font_points > 0 ? tmpl.font_points : 9);
    return font;
}

} // namespace q3v::ui
