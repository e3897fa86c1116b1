/*
 * Carries out the drawing calls of a DrawSurface on a QPainter that the caller owns. The text
 * colour set here is used by later text and focus drawing, while lines and fills bring their own
 * colour. Text is measured and drawn in whatever font the painter has at the time. Calls that
 * change more than they need to leave behind save and restore the painter; DrawText leaves its pen
 * set.
 */
#include "ui/qt/painter_surface.h"

#include "ui/qt/resources.h"

#include <algorithm>
#include <cstdlib>

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPen>

namespace q3v::ui {

// Starts with the system's window colours. The painter is kept by reference and must outlive the
// surface.
PainterSurface::PainterSurface(QPainter& painter)
    : painter_(painter), text_(ToQColor(Color::System(kColorWindowText))),
      back_(ToQColor(Color::System(kColorWindow))) {}

void PainterSurface::SetTextColor(const Color& c) {
    text_ = ToQColor(c);
}

void PainterSurface::SetBackColor(const Color& c) {
    back_ = ToQColor(c);
}

void PainterSurface::DrawText(int x, int y, std::string_view utf8) {
    painter_.setPen(text_);
    const QFontMetrics fm(painter_.font());
    // Callers give the top of the line, but QPainter wants the baseline: with an ascent of 12, y =
    // 100 draws at 112.
    painter_.drawText(x, y + fm.ascent(),
                      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void PainterSurface::FillRect(const Rect& r, const Color& c) {
    painter_.fillRect(QRect(r.left, r.top, r.width(), r.height()), ToQColor(c));
}

bool PainterSurface::DrawBitmap(int x, int y, int id, int width, int height) {
    const QPixmap p = Resources::Bitmap(id);
    if (p.isNull()) return false;
    // Scaling needs both sizes above 0; if either is 0 the bitmap keeps its own size.
    if (width > 0 && height > 0) painter_.drawPixmap(x, y, width, height, p);
    else painter_.drawPixmap(x, y, p);
    return true;
}

bool PainterSurface::DrawPicture(const Rect& r, std::string_view png) {
    if (png.empty()) return false;
    // fromRawData does not copy, so `bytes` is valid only as long as `png` is; it is used for the
    // hash and the decoding and not kept.
    const QByteArray bytes = QByteArray::fromRawData(png.data(), qsizetype(png.size()));
    // The key joins the hash in hexadecimal and the length: hash 0x1a2b of 4096 bytes gives
    // "q3vpic:1a2b:4096".
    const QString key = QStringLiteral("q3vpic:%1:%2")
                            .arg(qHash(bytes), 0, 16)
                            .arg(qulonglong(png.size()));
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QImage image;
        // A failed decoding is not cached, so the same bytes are tried again at the next call.
        if (!image.loadFromData(bytes, "PNG")) return false;
        pixmap = QPixmap::fromImage(image);
        QPixmapCache::insert(key, pixmap);
    }
    // Swapped edges are put in order: left 50 and right 10 give x = 10 and width 40. The picture
    // is not mirrored.
    const QRect target(std::min(r.left, r.right), std::min(r.top, r.bottom),
                       std::abs(r.right - r.left), std::abs(r.bottom - r.top));
    painter_.drawPixmap(target, pixmap);
    return true;
}

void PainterSurface::DrawLine(int x1, int y1, int x2, int y2, const Color& c) {
    painter_.save();
    QPen pen(ToQColor(c));
    pen.setWidth(0); // cosmetic: one pixel
    painter_.setPen(pen);
    painter_.drawLine(x1, y1, x2, y2);
    painter_.restore();
}

void PainterSurface::DrawTextBox(const Rect& r, std::string_view utf8, unsigned flags) {
    const QRect box(r.left, r.top, r.width(), r.height());
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // The lines are split at "\n" below, so a "\r" left in would stay at the end of a line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    int align = Qt::AlignLeft | ((flags & kBoxVCenter) ? Qt::AlignVCenter : Qt::AlignTop);
    if (flags & kBoxWordBreak) align |= Qt::TextWordWrap;
    const QFontMetrics fm(painter_.font());
    if (flags & kBoxEndEllipsis) {
        // Each line that does not fit the width ends in an ellipsis.
        QStringList lines = text.split(QLatin1Char('\n'));
        // elidedText measures its input as one line, hence the split; the cut comes before any
        // word wrapping.
        for (QString& line : lines) line = fm.elidedText(line, Qt::ElideRight, box.width());
        text = lines.join(QLatin1Char('\n'));
    }
    painter_.save();
    painter_.setPen(text_);
    // Intersecting keeps a clip the caller has already set, where replacing it could draw outside
    // that area.
    painter_.setClipRect(box, Qt::IntersectClip);
    painter_.drawText(box, align, text);
    painter_.restore();
}

void PainterSurface::DrawFocusRect(const Rect& r) {
    painter_.save();
    QPen pen(text_);
    pen.setStyle(Qt::DotLine);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's size, so a
    // width of 10 is passed as 9 to stay inside `r`.
    painter_.drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
    painter_.restore();
}

} // namespace q3v::ui
