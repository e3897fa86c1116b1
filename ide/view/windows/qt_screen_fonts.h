// The editor's font database on Qt: installed faces from the font database (the Windows
// names the settings use resolve through the start-up substitutions), fonts sized for a
// screen of a given resolution, the system's fixed font as the fallback.
#pragma once

#include "ide/view/view_font.h"

#include <QFont>
#include <QFontMetricsF>

#include <memory>

namespace q3v::ide {

// Cell metrics of a Qt font: the average width is the advance of a half-width glyph.
class QtCellMetrics : public ui::FontMetrics {
  public:
    explicit QtCellMetrics(const QFont& font) : m_metrics(font) {}
    int AverageCharWidth() const override;
    int Height() const override;
    int TextWidth(std::string_view utf8) const override;

  private:
    QFontMetricsF m_metrics;
};

class QtEditorFont : public EditorFont {
  public:
    QtEditorFont(const QFont& font, int tenths) : m_font(font), m_metrics(font), m_size(tenths) {}
    const ui::FontMetrics* Metrics() const override { return &m_metrics; }
    std::string Face() const override { return m_font.family().toStdString(); }
    int PointSize() const override { return m_size; }
    const QFont& Font() const { return m_font; }

  private:
    QFont m_font;
    QtCellMetrics m_metrics;
    int m_size;
};

class QtScreenFonts : public ScreenFonts {
  public:
    // `dpi`: the screen's pixels per inch (vertical).
    explicit QtScreenFonts(int dpi);
    bool IsInstalled(std::string_view face) override;
    std::unique_ptr<EditorFont> CreatePointFont(int tenths, std::string_view face) override;
    const ui::FontMetrics* FixedFontMetrics() override { return &m_fixedMetrics; }
    const QFont& FixedFont() const { return m_fixed; }

  private:
    int m_dpi;
    QFont m_fixed;
    QtCellMetrics m_fixedMetrics;
};

// The Qt font of a view's font in use (the fixed font when the view has none of its own).
QFont QtFontOf(const EditorFont* font, const QtScreenFonts& fonts);

} // namespace q3v::ide
