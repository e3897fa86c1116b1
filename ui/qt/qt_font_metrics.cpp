/*
 * Turns Qt's fractional font measures into whole pixels: the average width goes to the nearest,
 * while height and text width round up, so 20.2 becomes 21 and still covers the text.
 */
#include "ui/qt/qt_font_metrics.h"

#include <QString>
#include <cmath>

namespace q3v::ui {

int QtFontMetrics::AverageCharWidth() const {
    return static_cast<int>(std::lround(metrics_.averageCharWidth()));
}

int QtFontMetrics::Height() const {
    return static_cast<int>(std::ceil(metrics_.height()));
}

int QtFontMetrics::TextWidth(std::string_view utf8) const {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return static_cast<int>(std::ceil(metrics_.horizontalAdvance(text)));
}

} // namespace q3v::ui
