/*
 * Looks up a file's icon by MIME type, falls back to the style's file or folder icon, and paints
 * it on a square of the mask colour.
 */
#include "ui/qt/file_icon.h"

#include "ui/qt/resources.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <QStyle>

namespace q3v::ui {

namespace {

QIcon IconFor(const QFileInfo& info) {
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
    for (const QString& name : {mime.iconName(), mime.genericIconName()}) {
        if (name.isEmpty()) continue;
        const QIcon icon = QIcon::fromTheme(name);
        if (!icon.isNull()) return icon;
    }
    return QApplication::style()->standardIcon(info.isDir() ? QStyle::SP_DirIcon
                                                            : QStyle::SP_FileIcon);
}

} // namespace

QPixmap FileIconBitmap(const std::string& path, int size) {
    const QFileInfo info(QString::fromStdString(path));
    // An empty path or a size of zero or less also gives a null pixmap.
    if (path.empty() || !info.exists() || size <= 0) return {};
    QPixmap bitmap(size, size);
    bitmap.fill(kMaskGray);
    const QPixmap picture = IconFor(info).pixmap(size, size);
    QPainter p(&bitmap);
    // QIcon may return a smaller picture than asked for; drawing into the full rectangle stretches
    // it to size.
    if (!picture.isNull()) p.drawPixmap(bitmap.rect(), picture);
    return bitmap;
}

} // namespace q3v::ui
