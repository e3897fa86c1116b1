/*
 * Moves document text and pictures between the program's CP932 form and Qt's shared QClipboard, in
 * the clipboard mode the object was made with. Outgoing text passes through MakeClipboardData and
 * goes out as one QMimeData holding plain text, the private layered type and, when given, a PNG.
 * Incoming data is collected into a ClipboardData, and ReadClipboardData decides what the caller
 * gets. No clipboard contents are kept between calls, so each call asks Qt for the current data.
 */
#include "ui/qt/clipboard_qt.h"

#include <QGuiApplication>
#include <QBuffer>
#include <QImage>
#include <QMimeData>

namespace q3v::ui {

namespace {

// The explicit size keeps embedded zero bytes, which side data may hold even as its first byte.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace

ClipboardStatus QtClipboard::SetText(std::string_view cp932, std::string_view layered) {
    return SetTextAndPicture(cp932, layered, {});
}

ClipboardStatus QtClipboard::SetTextAndPicture(std::string_view cp932, std::string_view layered,
                                               std::string_view png) {
    QClipboard* clip = QGuiApplication::clipboard();
    // A platform without a selection clipboard is refused here, before any conversion.
    if (!clip || (mode_ == QClipboard::Selection && !clip->supportsSelection())) return ClipboardStatus::kCannotOpen;
    ClipboardData data;
    // Conversion comes before the clipboard is touched: if it fails, the earlier contents stay as
    // they were.
    const ClipboardStatus s = MakeClipboardData(cp932, layered, data);
    if (s != ClipboardStatus::kOk) return s;
    auto* mime = new QMimeData;
    mime->setText(QString::fromUtf8(Bytes(*data.plain)));
    mime->setData(QString::fromLatin1(kLayeredMime), Bytes(*data.layered));
    if (!png.empty())
        mime->setData(QString::fromLatin1(kPictureMime),
                      QByteArray(png.data(), static_cast<qsizetype>(png.size())));
    // The clipboard takes ownership of mime and replaces all earlier contents, so every format
    // must be set on it before this call.
    clip->setMimeData(mime, mode_);
    return ClipboardStatus::kOk;
}

bool QtClipboard::GetPicture(std::string& png) {
    QClipboard* clip = QGuiApplication::clipboard();
    const QMimeData* mime = clip ? clip->mimeData(mode_) : nullptr;
    if (!mime) return false;
    // The program's own PNG bytes are preferred and returned unchanged; an empty entry counts as
    // no picture, and no other image format is then tried.
    if (mime->hasFormat(QString::fromLatin1(kPictureMime))) {
        png = mime->data(QString::fromLatin1(kPictureMime)).toStdString();
        return !png.empty();
    }
    if (!mime->hasImage()) return false;
    // Another program's picture in a form of its own: stored as PNG.
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    if (image.isNull()) return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return false;
    png = bytes.toStdString();
    return true;
}

ClipboardStatus QtClipboard::GetText(ClipboardText& out) {
    QClipboard* clip = QGuiApplication::clipboard();
    if (!clip) return ClipboardStatus::kCannotOpen;
    if (mode_ == QClipboard::Selection && !clip->supportsSelection()) return ClipboardStatus::kCannotOpen;
    // An empty clipboard may have no data at all.
    const QMimeData* mime = clip->mimeData(mode_);
    if (!mime) return ClipboardStatus::kNoText;
    ClipboardData data;
    // Each entry is filled only if its format is present, so ReadClipboardData can tell a missing
    // format from an empty one.
    if (mime->hasText()) data.plain = mime->text().toStdString();
    if (mime->hasFormat(QString::fromLatin1(kLayeredMime))) data.layered = mime->data(QString::fromLatin1(kLayeredMime)).toStdString();
    return ReadClipboardData(data, out);
}

} // namespace q3v::ui
