// Bitmaps, icons and image lists by resource id. Each deliverable embeds its pictures as PNG
// files with Qt's resource compiler under ":/q3v/bitmap/<id>.png" and ":/q3v/icon/<id>.png";
// the art is our own. Transparent parts are marked with one of the mask colours the
// pictures use: RGB(192,192,192), magenta or white.
#pragma once

#include "ui/qt/export.h"
#include "ui/core/draw_surface.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>

#include <vector>

namespace q3v::ui {

inline const QColor kMaskGray{192, 192, 192};
inline const QColor kMaskMagenta{255, 0, 255};
inline const QColor kMaskWhite{255, 255, 255};

class Q3V_UI_API Resources {
public:
    // Null pixmaps when the id has no picture.
    static QPixmap Bitmap(int id);
    static QPixmap Icon(int id);
    static QIcon IconSet(int id);
    // Bitmap `id` with the pixels of `mask` made transparent.
    static QPixmap MaskedBitmap(int id, const QColor& mask);
    static QPixmap Masked(const QPixmap& pixmap, const QColor& mask);
    static QString BitmapPath(int id);
    static QString IconPath(int id);
};

// Images of one size, cut from bitmap strips (left to right) or added one by one.
class Q3V_UI_API ImageList {
public:
    ImageList(int width, int height) : width_(width), height_(height) {}
    // Appends the strip's images; the number added (0 when the bitmap is missing).
    int AddStrip(int bitmap_id, const QColor& mask);
    // Appends one image (scaled to the list's size when it differs); its index.
    int Add(const QPixmap& image);
    // Appends `image` with the pixels of `mask` made transparent; -1 for a null image.
    int AddMasked(const QPixmap& image, const QColor& mask);
    // Puts `image` in place of image `index`; false outside the list or for a null image.
    bool Replace(int index, const QPixmap& image);
    int count() const { return static_cast<int>(images_.size()); }
    int width() const { return width_; }
    int height() const { return height_; }
    // Null when the index is outside the list.
    QPixmap Image(int index) const;
    QIcon Icon(int index) const;

private:
    int width_, height_;
    std::vector<QPixmap> images_;
};

// QColor of a DrawSurface colour; system colours come from the application's palette.
Q3V_UI_API QColor ToQColor(const Color& c);

} // namespace q3v::ui
