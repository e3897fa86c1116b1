// The grid view's surface on a QPainter: DrawSurface calls through ui::PainterSurface,
// panel pictures through the panel pictures' renderer (kept across paints, so an unchanged
// panel is not rendered again), fonts by face with "MS GOTHIC" and its misspelling taken
// as IPAGothic, and the view's logical-to-device mapping as the painter's transform (texts
// keep their shape under a mapping that scales the axes differently).
#pragma once

#include "panel/app/grid_surface.h"
#include "panel/app/view.h"
#include "panel/model/windows/panel_renderer.h"
#include "ui/qt/painter_surface.h"

#include <QFont>
#include <QPainter>
#include <QTransform>

namespace q3v::panel::app {

class GridPainter : public GridSurface {
  public:
    // `renderer` may be shared by several paints (null: one of its own).
    explicit GridPainter(QPainter& painter, PanelRenderer* renderer = nullptr);
    ~GridPainter() override;
    using GridSurface::DrawLine;

    void SetTextColor(const ui::Color& c) override;
    void SetBackColor(const ui::Color& c) override;
    void DrawText(int x, int y, std::string_view utf8) override;
    void FillRect(const ui::Rect& r, const ui::Color& c) override;
    bool DrawBitmap(int x, int y, int id, int width = 0, int height = 0) override;
    void DrawFocusRect(const ui::Rect& r) override;
    void DrawLine(int x1, int y1, int x2, int y2, const ui::Color& colour, int width) override;
    void FrameRect(const ui::Rect& r, const ui::Color& colour) override;
    void DrawPanelImage(int x, int y, const PanelImage& image) override;
    void SelectFont(std::string_view face, double points) override;
    int TextHeight(std::string_view text) override;
    void DrawTextInRect(const ui::Rect& r, std::string_view text, unsigned flags) override;
    void SetOrigin(int x, int y) override;
    void SetMapping(const ui::Rect& window, const ui::Rect& viewport) override;

    // The family a face name stands for.
    static QString FamilyOf(std::string_view face);

  private:
    void ApplyTransform();

    QPainter& painter_;
    PanelRenderer own_renderer_;
    PanelRenderer* renderer_;
    ui::PainterSurface surface_;
    QTransform base_;
    QTransform mapping_;
    int origin_x_ = 0, origin_y_ = 0;
    QColor text_{Qt::black};
    QFont font_;
    double points_ = 9.0;
};

// Paints the view's picture for the client rectangle `dirty` on `painter`, as its window
// does on every paint (`renderer` keeps the panel pictures between paints).
void PaintView(CZtQ3VView& view, QPainter& painter, PanelRenderer& renderer,
               const ui::ViewRect& dirty);

} // namespace q3v::panel::app
