/*
 * Widens a list's scroll range to a given extent and routes the painting of items to a
 * DrawSurface. The view calls the delegate's paint, which packs the item's state with InfoFor and
 * hands it to Draw; that picks the draw function if one is set, else the virtual DrawItem.
 * DrawItemOn enters the same path with a surface of the caller's.
 */
#include "ui/qt/list_box.h"

#include "ui/qt/painter_surface.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace q3v::ui {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    // Per-pixel scrolling makes the bar's values pixels, the unit of extent_.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ListBox::SetHorizontalExtent(int pixels) {
    extent_ = pixels < 0 ? 0 : pixels;
    updateGeometries();
}

void ListBox::updateGeometries() {
    QListWidget::updateGeometries();
    // Runs after the base class, which sets a range of its own. With an extent of 500 and a
    // viewport 200 wide the range is 0 to 300; an extent of 0 leaves the base's range.
    if (extent_ > 0) {
        QScrollBar* bar = horizontalScrollBar();
        bar->setRange(0, std::max(0, extent_ - viewport()->width()));
        bar->setPageStep(viewport()->width());
    }
}

class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    explicit OwnerDrawDelegate(OwnerDrawListBox* box) : QStyledItemDelegate(box), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The painter is shared by the rows, so state changed while drawing one must not reach the
        // next.
        painter->save();
        PainterSurface surface(*painter);
        const bool selected = option.state & QStyle::State_Selected;
        const bool focus = option.state & QStyle::State_HasFocus;
        box_->Draw(surface, box_->InfoFor(index.row(), option.rect, selected, focus));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(box_->item_height());
        return s;
    }

private:
    OwnerDrawListBox* box_;
};

OwnerDrawListBox::OwnerDrawListBox(QWidget* parent) : ListBox(parent) {
    item_height_ = fontMetrics().height() + 4;
    setUniformItemSizes(true);
    setItemDelegate(new OwnerDrawDelegate(this));
}

void OwnerDrawListBox::SetItemHeight(int pixels) {
    item_height_ = pixels;
    doItemsLayout();
}

DrawItemInfo OwnerDrawListBox::InfoFor(int index, const QRect& rect, bool selected,
                                       bool focus) const {
    DrawItemInfo info;
    info.index = index;
    // Right and bottom are exclusive, whereas QRect::right() is left + width - 1: left 0 and width
    // 100 give 100, not 99.
    info.rect = Rect{rect.left(), rect.top(), rect.left() + rect.width(),
                     rect.top() + rect.height()};
    info.selected = selected;
    info.focus = focus;
    if (const QListWidgetItem* it = item(index)) info.text = it->text().toStdString();
    return info;
}

void OwnerDrawListBox::Draw(DrawSurface& surface, const DrawItemInfo& item) {
    if (draw_) draw_(surface, item);
    else DrawItem(surface, item);
}

void OwnerDrawListBox::DrawItem(DrawSurface& surface, const DrawItemInfo& item) {
    const Color back = Color::System(item.selected ? kColorHighlight : kColorWindow);
    surface.SetTextColor(Color::System(item.selected ? kColorHighlightText : kColorWindowText));
    surface.SetBackColor(back);
    surface.FillRect(item.rect, back);
    surface.DrawText(2, item.rect.top + 1, item.text);
    // Drawn last, or the fill would cover it.
    if (item.focus) surface.DrawFocusRect(item.rect);
}

void OwnerDrawListBox::DrawItemOn(DrawSurface& surface, int index) {
    QListWidgetItem* it = item(index);
    QRect rect = it ? visualItemRect(it) : QRect();
    // A missing item, or one without a visible rectangle, gets a computed row: index 2 with height
    // 20 starts at 40.
    if (rect.isEmpty()) rect = QRect(0, index * item_height_, viewport()->width(), item_height_);
    const bool selected = it && it->isSelected();
    const bool focus = it && currentItem() == it && hasFocus();
    Draw(surface, InfoFor(index, rect, selected, focus));
}

} // namespace q3v::ui
