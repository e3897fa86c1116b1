/*
 * Carries out the grid view's drawing calls on a QPainter. Shapes, bitmaps and panel pictures are
 * drawn under one transform made of origin, mapping and the painter's own, while texts work out
 * their place and set a transform of their own. Font, colours, origin and mapping are state that
 * holds until set again. PaintView makes such a painter for one paint and lets the view draw.
 */
#include "panel/app/windows/view/grid_painter.h"

#include "panel/art/art_init.h"
#include "ui/qt/resources.h"

#include <QFontMetrics>
#include <QPen>

#include <algorithm>

namespace q3v::panel::app {

namespace {

// Logical units are pixels of the 96-to-the-inch screen picture.
int PixelsOf(double points) {
    // Rounds to the nearest pixel: 9 points give 12, 10 points give 13 (13.33). The lower limit of
    // 1 is there because a QFont needs a pixel size above zero.
    return std::max(1, static_cast<int>(points * 96.0 / 72.0 + 0.5));
}

// A string_view need not end in a zero, so the length is passed along.
QString Text(std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

} // namespace

GridPainter::GridPainter(QPainter& painter, PanelRenderer* renderer)
    : painter_(painter), renderer_(renderer ? renderer : &own_renderer_), surface_(painter) {
    art::InitPanelArt();
    // The transform the painter arrived with is kept and put under all later ones.
    base_ = painter.transform();
    SelectFont({}, 0);
}

// Uses the painter, which therefore has to outlive this object.
GridPainter::~GridPainter() {
    painter_.setTransform(base_);
}

// Only these exact spellings are replaced; another face goes to Qt as it is, and an empty one
// means the renderer's own family.
QString GridPainter::FamilyOf(std::string_view face) {
    // The face names of the Windows originals stand for the installed IPA Gothic.
    static const char* const kGothic[] = {"MS GOTHIC", "MS Gothic", "MS GOTIC", "MS ゴシック",
                                          "ＭＳ ゴシック"};
    if (face.empty()) return PanelRenderer::FontFamily();
    for (const char* g : kGothic)
        if (face == g) return QStringLiteral("IPAGothic");
    return Text(face);
}

// The colour is kept twice: text_ for the texts drawn here, the surface's for what it draws
// itself.
void GridPainter::SetTextColor(const ui::Color& c) {
    text_ = ui::ToQColor(c);
    surface_.SetTextColor(c);
}

void GridPainter::SetBackColor(const ui::Color& c) {
    surface_.SetBackColor(c);
}

void GridPainter::FillRect(const ui::Rect& r, const ui::Color& c) {
    surface_.FillRect(r, c);
}

bool GridPainter::DrawBitmap(int x, int y, int id, int width, int height) {
    return surface_.DrawBitmap(x, y, id, width, height);
}

void GridPainter::DrawFocusRect(const ui::Rect& r) {
    surface_.DrawFocusRect(r);
}

void GridPainter::DrawLine(int x1, int y1, int x2, int y2, const ui::Color& colour, int width) {
    QPen pen(ui::ToQColor(colour));
    // A Qt pen of width 0 stays one device pixel wide under any scale, so the width is at least 1
    // and grows with the mapping.
    pen.setWidth(std::max(1, width));
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    // With flat caps a line of no length has no extent, so it is drawn as a point.
    if (x1 == x2 && y1 == y2)
        painter_.drawPoint(x1, y1);
    else
        painter_.drawLine(x1, y1, x2, y2);
}

void GridPainter::FrameRect(const ui::Rect& r, const ui::Color& colour) {
    if (r.width() <= 0 || r.height() <= 0) return;
    const QColor c = ui::ToQColor(colour);
    // Four one-unit bands along the inside, so the frame scales with a print mapping.
    painter_.fillRect(QRect(r.left, r.top, r.width(), 1), c);
    // Right and bottom lie just outside the rectangle: with bottom 10 the band covers row 9.
    painter_.fillRect(QRect(r.left, r.bottom - 1, r.width(), 1), c);
    painter_.fillRect(QRect(r.left, r.top, 1, r.height()), c);
    painter_.fillRect(QRect(r.right - 1, r.top, 1, r.height()), c);
}

void GridPainter::DrawPanelImage(int x, int y, const PanelImage& image) {
    const QImage& picture = renderer_->Render(image);
    if (!picture.isNull()) painter_.drawImage(x, y, picture);
}

void GridPainter::SelectFont(std::string_view face, double points) {
    points_ = points > 0 ? points : 9.0;
    font_ = QFont(FamilyOf(face));
    font_.setPixelSize(PixelsOf(points_));
}

// In logical units: the mapping never changes font_, the text calls scale the painter instead.
int GridPainter::TextHeight(std::string_view text) {
    (void)text; // one line of the font: its full height
    return QFontMetrics(font_).height();
}

// Texts keep their shape under a mapping that scales the axes differently: they are drawn
// at their mapped place with the vertical scale on both axes.
void GridPainter::DrawText(int x, int y, std::string_view utf8) {
    // Qt applies the left factor first, so the origin is in logical units: with origin 10 and a
    // horizontal scale of 2, x 5 lands at 30.
    const QTransform logical = QTransform::fromTranslate(origin_x_, origin_y_) * mapping_;
    const QPointF at = logical.map(QPointF(x, y));
    const double sy = mapping_.m22();
    painter_.save();
    // Replaces the current transform, which already holds origin and mapping; adding to it would
    // apply them twice.
    painter_.setTransform(QTransform::fromScale(sy, sy) *
                          QTransform::fromTranslate(at.x(), at.y()) * base_);
    painter_.setFont(font_);
    painter_.setPen(text_);
    // Qt places text by its baseline, so moving down by the ascent makes y the top of the line.
    painter_.drawText(0, QFontMetrics(font_).ascent(), Text(utf8));
    painter_.restore();
}

void GridPainter::DrawTextInRect(const ui::Rect& r, std::string_view text, unsigned flags) {
    const QTransform logical = QTransform::fromTranslate(origin_x_, origin_y_) * mapping_;
    const QPointF at = logical.map(QPointF(r.left, r.top));
    const double sx = mapping_.m11(), sy = mapping_.m22();
    // Centre wins when both centre and right are set; vertical centre wins over bottom in the same
    // way.
    int align = (flags & kGridTextCenter)  ? Qt::AlignHCenter
                : (flags & kGridTextRight) ? Qt::AlignRight
                                           : Qt::AlignLeft;
    align |= (flags & kGridTextVCenter)  ? Qt::AlignVCenter
             : (flags & kGridTextBottom) ? Qt::AlignBottom
                                         : Qt::AlignTop;
    if (flags & kGridTextSingleLine) align |= Qt::TextSingleLine;
    painter_.save();
    painter_.setTransform(QTransform::fromScale(sy, sy) *
                          QTransform::fromTranslate(at.x(), at.y()) * base_);
    painter_.setFont(font_);
    painter_.setPen(text_);
    // The vertical scale is on both axes, so the width is corrected: 100 units at sx 2 and sy 4
    // become 50, which drawn at 4 cover the same 200. SetMapping keeps sy above zero.
    painter_.drawText(QRectF(0, 0, r.width() * sx / sy, r.height()), align, Text(text));
    painter_.restore();
}

void GridPainter::SetOrigin(int x, int y) {
    origin_x_ = x;
    origin_y_ = y;
    ApplyTransform();
}

// An empty window or viewport resets the mapping to none, which also keeps the divisions below
// from a zero.
void GridPainter::SetMapping(const ui::Rect& window, const ui::Rect& viewport) {
    if (window.width() <= 0 || window.height() <= 0 || viewport.width() <= 0 ||
        viewport.height() <= 0) {
        mapping_ = QTransform();
    } else {
        // Window corner to zero, scale, then viewport corner: a window of 0 to 100 both ways on a
        // viewport from (10, 10) to (210, 410) takes (50, 50) to (110, 210).
        mapping_ = QTransform::fromTranslate(-window.left, -window.top) *
                   QTransform::fromScale(double(viewport.width()) / window.width(),
                                         double(viewport.height()) / window.height()) *
                   QTransform::fromTranslate(viewport.left, viewport.top);
    }
    ApplyTransform();
}

// Built anew from all three parts each time, so SetOrigin and SetMapping may come in either order.
void GridPainter::ApplyTransform() {
    painter_.setTransform(QTransform::fromTranslate(origin_x_, origin_y_) * mapping_ * base_);
}

void PaintView(CZtQ3VView& view, QPainter& painter, PanelRenderer& renderer,
               const ui::ViewRect& dirty) {
    // Lives for this one paint; on return its destructor gives the painter its transform back.
    GridPainter surface(painter, &renderer);
    view.OnPaint(&surface, dirty);
}

} // namespace q3v::panel::app
