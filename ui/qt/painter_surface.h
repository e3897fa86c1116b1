// DrawSurface on a QPainter (a widget, an image or a printer page).
#pragma once

#include "ui/qt/export.h"
#include "ui/core/draw_surface.h"

#include <QColor>

class QPainter;

namespace q3v::ui {

class Q3V_UI_API PainterSurface : public DrawSurface {
public:
    explicit PainterSurface(QPainter& painter);
    void SetTextColor(const Color& c) override;
    void SetBackColor(const Color& c) override;
    void DrawText(int x, int y, std::string_view utf8) override;
    void FillRect(const Rect& r, const Color& c) override;
    bool DrawBitmap(int x, int y, int id, int width = 0, int height = 0) override;
    void DrawFocusRect(const Rect& r) override;
    void DrawLine(int x1, int y1, int x2, int y2, const Color& c) override;
    void DrawTextBox(const Rect& r, std::string_view utf8, unsigned flags) override;
    // Decoded pictures are kept in the pixmap cache by a hash of their bytes.
    bool DrawPicture(const Rect& r, std::string_view png) override;

private:
    QPainter& painter_;
    QColor text_;
    QColor back_;
};

} // namespace q3v::ui
