// Renders the model's panel image descriptions: the picture of the bitmap id, the texts in
// their rectangles (title 8 pt from the top, labels 7.5 pt centred vertically, the right one
// right-aligned, both ending in an ellipsis when they do not fit), the overlays combined by
// OR and the 1-pixel strokes. Each image is kept by its description, so a repaint of an
// unchanged board draws nothing again.
#pragma once

#include "panel/model/panel_bitmap.h"

#include <QFont>
#include <QImage>

#include <string>
#include <unordered_map>

namespace q3v::panel {

class PanelRenderer {
public:
    PanelRenderer();
    // The rendered image (null for a description without bitmap and size).
    const QImage& Render(const PanelImage& image);
    size_t cached() const { return cache_.size(); }
    void Clear() { cache_.clear(); }

    // The family the face string 59429 stands for.
    static QString FontFamily();
    static QImage Draw(const PanelImage& image);

    // How a text of an image is set: its font (a breakable or shrinking text made smaller
    // to fit its box), the alignment flags and the text (elided when it asks for it).
    struct TextSetting {
        QFont font;
        int align = 0;
        QString text;
    };
    static TextSetting Set(const struct PanelText& text);
    static std::string Key(const PanelImage& image);

private:
    std::unordered_map<std::string, QImage> cache_;
};

} // namespace q3v::panel
