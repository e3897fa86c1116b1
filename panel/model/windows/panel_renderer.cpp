#include "panel/model/windows/panel_renderer.h"

#include "panel/art/art_init.h"
#include "panel/model/strings.h"
#include "ui/qt/resources.h"

#include <QFontMetrics>
#include <QPainter>

namespace q3v::panel {

namespace {

constexpr size_t kMostCached = 8192; // a full board in every signal state fits many times

QColor ColourOf(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QImage Picture(int id) {
    art::InitPanelArt();
    return ui::Resources::Bitmap(id).toImage();
}

// The smallest size a broken text is set in to fit its box, and the smallest of a one-line
// caption beside labels (a panel's name in the grid), which has no second line to go to.
constexpr double kSmallestBrokenPoints = 6.0;
constexpr double kSmallestShrunkPoints = 5.0;

QFont TextFont(bool title) {
    QFont f(PanelRenderer::FontFamily());
    f.setPointSizeF(title ? kTitlePoints : kLabelPoints);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

} // namespace

PanelRenderer::PanelRenderer() = default;

QString PanelRenderer::FontFamily() {
    // The face the panels name, and the installed face that stands for it.
    static const std::pair<const char*, const char*> kFaces[] = {
        {"MS Gothic", "IPAGothic"}, {"MS GOTHIC", "IPAGothic"}, {"ＭＳ ゴシック", "IPAGothic"}};
    RegisterPanelStrings();
    const std::string face = PanelText(kStrFontFace);
    for (const auto& [named, installed] : kFaces)
        if (face == named) return QString::fromUtf8(installed);
    return QString::fromStdString(face);
}

std::string PanelRenderer::Key(const PanelImage& im) {
    std::string k = std::to_string(im.bitmap_id) + ' ' + std::to_string(im.width) + ' ' + std::to_string(im.height) +
                    ' ' + std::to_string(im.mask_colour);
    for (const struct PanelText& t : im.texts) {
        k += '\x1f' + t.text + '\x1e' + std::to_string(t.rect.left) + ',' + std::to_string(t.rect.top) + ',' +
             std::to_string(t.rect.right) + ',' + std::to_string(t.rect.bottom) + ',' +
             std::to_string(static_cast<int>(t.font)) + ',' + std::to_string(t.flags) + ',' + std::to_string(t.colour);
    }
    for (const PanelOverlay& o : im.overlays)
        k += "\x1do" + std::to_string(o.bitmap_id) + ',' + std::to_string(o.x) + ',' + std::to_string(o.y);
    for (const PanelStroke& s : im.strokes)
        k += "\x1ds" + std::to_string(s.x1) + ',' + std::to_string(s.y1) + ',' + std::to_string(s.x2) + ',' +
             std::to_string(s.y2) + ',' + std::to_string(s.colour);
    return k;
}

PanelRenderer::TextSetting PanelRenderer::Set(const struct PanelText& t) {
    const bool title = t.font == PanelFont::title;
    QFont font = TextFont(title);
    QRect r(t.rect.left, t.rect.top, t.rect.right - t.rect.left, t.rect.bottom - t.rect.top);
    QString text = QString::fromStdString(t.text);
    if (t.flags & kTextEndEllipsis) text = QFontMetrics(font).elidedText(text, Qt::ElideRight, r.width());
    int align = ((t.flags & kTextWordBreak) ? Qt::TextWordWrap : Qt::TextSingleLine) |
                ((t.flags & kTextRight) ? Qt::AlignRight : Qt::AlignLeft);
    // A shrinking text is set smaller while it is wider than its box. A breakable one stays
    // on one line when a point less lets it; otherwise it is broken, and set a little
    // smaller while it needs more lines than its box holds.
    if (t.flags & kTextShrink) {
        while (QFontMetrics(font).horizontalAdvance(text) > r.width() &&
               font.pointSizeF() > kSmallestShrunkPoints)
            font.setPointSizeF(font.pointSizeF() - 0.5);
    } else if (t.flags & kTextWordBreak) {
        const double size = font.pointSizeF();
        const auto fits = [&](int flags) {
            const QRect need = QFontMetrics(font).boundingRect(r, flags, text);
            return need.height() <= r.height() && need.width() <= r.width();
        };
        const int one_line = (align & ~Qt::TextWordWrap) | Qt::TextSingleLine;
        while (!fits(one_line) && font.pointSizeF() > size - 1.0) font.setPointSizeF(font.pointSizeF() - 0.5);
        if (fits(one_line)) {
            align = one_line;
        } else {
            font.setPointSizeF(size);
            // A word longer than the box (a part number) is broken inside.
            if (QFontMetrics(font).boundingRect(r, align, text).width() > r.width())
                align = (align & ~Qt::TextWordWrap) | Qt::TextWrapAnywhere;
            while (!fits(align) && font.pointSizeF() > kSmallestBrokenPoints)
                font.setPointSizeF(font.pointSizeF() - 0.5);
        }
    }
    // The title stands at the top of its band; the labels are centred in theirs.
    align |= title ? Qt::AlignTop : Qt::AlignVCenter;
    return {font, align, text};
}

QImage PanelRenderer::Draw(const PanelImage& im) {
    QImage picture = im.bitmap_id > 0 ? Picture(im.bitmap_id) : QImage();
    int w = im.width > 0 ? im.width : picture.width();
    int h = im.height > 0 ? im.height : picture.height();
    if (w <= 0 || h <= 0) return {};
    QImage out(w, h, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    if (!picture.isNull()) p.drawImage(0, 0, picture);
    for (const struct PanelText& t : im.texts) {
        if (t.text.empty()) continue;
        QRect r(t.rect.left, t.rect.top, t.rect.right - t.rect.left, t.rect.bottom - t.rect.top);
        if (r.width() <= 0 || r.height() <= 0) continue;
        const TextSetting set = Set(t);
        const QFont& font = set.font;
        const QString& text = set.text;
        const int align = set.align;
        p.setFont(font);
        p.setPen(ColourOf(t.colour));
        p.save();
        p.setClipRect(r);
        p.drawText(r, align, text);
        p.restore();
    }
    if (!im.overlays.empty()) {
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        for (const PanelOverlay& o : im.overlays) {
            QImage overlay = Picture(o.bitmap_id);
            if (!overlay.isNull()) p.drawImage(o.x, o.y, overlay.convertToFormat(QImage::Format_RGB32));
        }
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    for (const PanelStroke& s : im.strokes) {
        p.setPen(QPen(ColourOf(s.colour), 1));
        if (s.x1 == s.x2 && s.y1 == s.y2) p.drawPoint(s.x1, s.y1);
        else p.drawLine(s.x1, s.y1, s.x2, s.y2);
    }
    return out;
}

const QImage& PanelRenderer::Render(const PanelImage& image) {
    std::string key = Key(image);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    if (cache_.size() >= kMostCached) cache_.clear();
    return cache_.emplace(std::move(key), Draw(image)).first->second;
}

} // namespace q3v::panel
