/*
 * Measures each item text and keeps the widest scaled width, falling back on the application font
 * when no metrics are given; an empty list gives 0.
 */
#include "ide/util/windows/list_extent.h"

#include "ui/qt/qt_font_metrics.h"

#include <QApplication>

#include <algorithm>

int ListTextExtent(int count, const std::function<QString(int)>& text,
                   const q3v::ui::FontMetrics* metrics) {
    const q3v::ui::QtFontMetrics default_metrics(QApplication::font());
    const q3v::ui::FontMetrics& m = metrics ? *metrics : default_metrics;
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        QString t = text(i);
        t.truncate(5119); // longer texts are measured by their start
        // The cast drops the fraction: 91 × 0.8 = 72.8 counts as 72.
        widest = std::max(widest, static_cast<int>(m.TextWidth(t.toStdString()) * 0.8));
    }
    return widest;
}
