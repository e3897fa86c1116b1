/*
 * Compares the needed font families with those Qt reports, ignoring case, and joins the absent
 * ones into a single message.
 */
#include "ui/testing/fonts.h"

#include <QFontDatabase>

namespace q3v::ui::testing {

QString missing_japanese_fonts() {
    const QStringList installed = QFontDatabase::families();
    QStringList missing;
    for (const QString& f : japanese_font_families())
        if (!installed.contains(f, Qt::CaseInsensitive)) missing << f;
    if (missing.isEmpty()) return {};
    return "fonts " + missing.join(", ") +
           " not found: install the Debian package fonts-ipafont-gothic (make deps)";
}

} // namespace q3v::ui::testing
