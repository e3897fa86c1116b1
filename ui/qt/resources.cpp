/*
 * Loads embedded pictures by id and keeps equal-sized images for lists. Resources builds a
 * resource path, loads the pixmap and can mask one colour out; ImageList cuts, scales and stores
 * the results by index. A missing picture is passed along as a null pixmap, which ends as an empty
 * icon or a count of 0. ToQColor stands apart and maps drawing colours to Qt's.
 */
#include "ui/qt/resources.h"

#include <QApplication>
#include <QBitmap>
#include <QPalette>

namespace q3v::ui {

QString Resources::BitmapPath(int id) {
    return QStringLiteral(":/q3v/bitmap/%1.png").arg(id);
}

QString Resources::IconPath(int id) {
    return QStringLiteral(":/q3v/icon/%1.png").arg(id);
}

QPixmap Resources::Bitmap(int id) {
    return QPixmap(BitmapPath(id));
}

QPixmap Resources::Icon(int id) {
    return QPixmap(IconPath(id));
}

QIcon Resources::IconSet(int id) {
    const QPixmap p = Icon(id);
    return p.isNull() ? QIcon() : QIcon(p);
}

QPixmap Resources::Masked(const QPixmap& pixmap, const QColor& mask) {
    if (pixmap.isNull()) return pixmap;
    QPixmap out = pixmap;
    // MaskInColor makes exactly the pixels of the mask colour transparent and leaves the others
    // opaque.
    out.setMask(pixmap.createMaskFromColor(mask, Qt::MaskInColor));
    return out;
}

QPixmap Resources::MaskedBitmap(int id, const QColor& mask) {
    return Masked(Bitmap(id), mask);
}

int ImageList::AddStrip(int bitmap_id, const QColor& mask) {
    const QPixmap strip = Resources::MaskedBitmap(bitmap_id, mask);
    if (strip.isNull() || width_ <= 0) return 0;
    // Only whole images count: a strip 50 wide cut at 16 gives three, and the last 2 pixels are
    // ignored. The check above also keeps this from dividing by zero.
    const int n = strip.width() / width_;
    for (int i = 0; i < n; ++i) images_.push_back(strip.copy(i * width_, 0, width_, height_));
    return n;
}

int ImageList::Add(const QPixmap& image) {
    if (image.width() != width_ || image.height() != height_)
        images_.push_back(image.scaled(width_, height_));
    else
        images_.push_back(image);
    return count() - 1;
}

int ImageList::AddMasked(const QPixmap& image, const QColor& mask) {
    if (image.isNull()) return -1;
    return Add(Resources::Masked(image, mask));
}

bool ImageList::Replace(int index, const QPixmap& image) {
    if (index < 0 || index >= count() || image.isNull()) return false;
    images_[static_cast<size_t>(index)] =
        image.size() == QSize(width_, height_) ? image : image.scaled(width_, height_);
    return true;
}

QPixmap ImageList::Image(int index) const {
    if (index < 0 || index >= count()) return {};
    return images_[static_cast<size_t>(index)];
}

QIcon ImageList::Icon(int index) const {
    const QPixmap p = Image(index);
    return p.isNull() ? QIcon() : QIcon(p);
}

QColor ToQColor(const Color& c) {
    // A negative system value marks a plain RGB colour. Otherwise the palette is read on each
    // call, so a changed palette takes effect at the next one, and unlisted codes get the button
    // colour.
    if (c.system < 0) return QColor(c.r, c.g, c.b);
    const QPalette pal = QApplication::palette();
    switch (c.system) {
    case kColorWindow: return pal.color(QPalette::Base);
    case kColorWindowText: return pal.color(QPalette::Text);
    case kColorHighlight: return pal.color(QPalette::Highlight);
    case kColorHighlightText: return pal.color(QPalette::HighlightedText);
    case kColorGrayText: return pal.color(QPalette::Disabled, QPalette::Text);
    case kColorBtnText: return pal.color(QPalette::ButtonText);
    case kColorBtnFace:
    default: return pal.color(QPalette::Button);
    }
}

} // namespace q3v::ui
