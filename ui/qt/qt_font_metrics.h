// FontMetrics of a Qt font.
#pragma once

#include "ui/qt/export.h"
#include "ui/core/font_metrics.h"

#include <QFont>
#include <QFontMetricsF>

namespace q3v::ui {

class Q3V_UI_API QtFontMetrics : public FontMetrics {
public:
    // The metrics are taken from the font once, here; after a change to the QFont a new object is
    // needed.
    explicit QtFontMetrics(const QFont& font) : metrics_(font) {}
    int AverageCharWidth() const override;
    int Height() const override;
    int TextWidth(std::string_view utf8) const override;

private:
    QFontMetricsF metrics_;
};

} // namespace q3v::ui
