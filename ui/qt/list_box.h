// List boxes of the builder. ListBox is a QListWidget with a horizontal extent: the width,
// in pixels, its horizontal scroll bar lets the user reach (0: none). OwnerDrawListBox draws
// each item through DrawItem on a DrawSurface, so its drawing can be recorded in tests.
#pragma once

#include "ui/qt/export.h"
#include "ui/core/draw_surface.h"

#include <QListWidget>

#include <functional>
#include <string>

namespace q3v::ui {

class Q3V_UI_API ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);
    int horizontal_extent() const { return extent_; }
    void SetHorizontalExtent(int pixels);

protected:
    void updateGeometries() override;

private:
    int extent_ = 0;
};

// What DrawItem is asked to draw.
struct DrawItemInfo {
    int index = -1;         // -1: an empty box (focus only)
    Rect rect{};            // the item's rectangle, in box coordinates
    bool selected = false;
    bool focus = false;     // the item has the focus rectangle
    std::string text;
};

class Q3V_UI_API OwnerDrawListBox : public ListBox {
    Q_OBJECT

public:
    using DrawFunction = std::function<void(DrawSurface&, const DrawItemInfo&)>;

    explicit OwnerDrawListBox(QWidget* parent = nullptr);
    // Height of every item, in pixels (default: the font's height + 4).
    void SetItemHeight(int pixels);
    int item_height() const { return item_height_; }
    // Draws one item; the default draws the text at 2, top + 1 in the selection colours.
    virtual void DrawItem(DrawSurface& surface, const DrawItemInfo& item);
    // Draws through `draw` instead of DrawItem (owners that do not derive).
    void SetDrawFunction(DrawFunction draw) { draw_ = std::move(draw); }
    // Draws item `index` on `surface` as painting would (tests).
    void DrawItemOn(DrawSurface& surface, int index);

private:
    friend class OwnerDrawDelegate;
    DrawItemInfo InfoFor(int index, const QRect& rect, bool selected, bool focus) const;
    void Draw(DrawSurface& surface, const DrawItemInfo& item);

    int item_height_ = 0;
    DrawFunction draw_;
};

} // namespace q3v::ui
