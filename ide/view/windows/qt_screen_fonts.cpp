/*
 * Bridges the editor's font requests to Qt: a face name passes through the start-up substitution,
 * then is either looked up among the installed families or turned into a font sized in pixels for
 * the screen's dpi. Text is measured in whole pixels, and the system's fixed font stands in where
 * a view has no Qt font.
 */
#include "ide/view/windows/qt_screen_fonts.h"

#include "ui/qt/font_setup.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <cmath>

namespace q3v::ide {

int QtCellMetrics::AverageCharWidth() const {
    return static_cast<int>(std::lround(m_metrics.horizontalAdvance(QChar('0'))));
}

// Rounded up, where widths go to the nearest pixel, so a line gets no less than the font's height:
// 15.2 becomes 16.
int QtCellMetrics::Height() const { return static_cast<int>(std::ceil(m_metrics.height())); }

int QtCellMetrics::TextWidth(std::string_view utf8) const {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return static_cast<int>(std::lround(m_metrics.horizontalAdvance(text)));
}

QtScreenFonts::QtScreenFonts(int dpi)
    : m_dpi(dpi > 0 ? dpi : 96), m_fixed(QFontDatabase::systemFont(QFontDatabase::FixedFont)),
      m_fixedMetrics(m_fixed) {}

bool QtScreenFonts::IsInstalled(std::string_view face) {
    const QString family =
        ui::SubstituteFontFamily(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())));
    return QFontDatabase::families().contains(family, Qt::CaseSensitive);
}

std::unique_ptr<EditorFont> QtScreenFonts::CreatePointFont(int tenths, std::string_view face) {
    if (tenths <= 0) return nullptr;
    const QString family =
        ui::SubstituteFontFamily(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())));
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // A point size on this screen: pixels = tenths of a point × dpi / 720, rounded.
    const int pixels = static_cast<int>(std::lround(tenths * m_dpi / 720.0));
    // Tiny sizes can round to nothing: at 96 dpi, 3 tenths gives 0.4 and so null, while 120 gives
    // 16.
    if (pixels <= 0) return nullptr;
    font.setPixelSize(pixels);
    return std::make_unique<QtEditorFont>(font, tenths);
}

QFont QtFontOf(const EditorFont* font, const QtScreenFonts& fonts) {
    if (auto* qt = dynamic_cast<const QtEditorFont*>(font)) return qt->Font();
    return fonts.FixedFont();
}

} // namespace q3v::ide
