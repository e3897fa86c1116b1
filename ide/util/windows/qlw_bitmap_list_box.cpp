/*
 * Keeps a list of texts with a parallel list of bitmap numbers and paints both through a surface
 * that hides QPainter from the drawing code. The item calls change the number list and then pass
 * on to the string calls, which touch the texts alone and update the horizontal extent. Each item
 * is laid out as wide as that extent. For an owner-drawn box the delegate turns Qt's paint request
 * into a ListDrawItem, and DrawItem adds text, number and palette colours before handing over to
 * DrawBitmapListItem.
 */
#include "ide/util/windows/qlw_bitmap_list_box.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {

using namespace q3v::ide::util;

// Drops the alpha byte, so opaque red 0xffff0000 becomes 0xff0000. QColor built from such a value
// is opaque again.
uint32_t Rgb(const QColor& c) {
    return uint32_t(c.rgb() & 0xffffff);
}

// The item surface on a QPainter.
class PainterSurface : public ListItemSurface {
public:
    PainterSurface(QPainter& p, const CQlwBitmapListBox& box) : p_(p), box_(box) {}

    void SaveState() override { p_.save(); }
    void RestoreState() override { p_.restore(); }
    // Answers the colour in force before, so the caller can put it back. Nothing reaches the
    // painter until a text is drawn.
    uint32_t SetTextColor(uint32_t colour) override { return std::exchange(text_, colour); }
    uint32_t SetBkColor(uint32_t colour) override { return std::exchange(back_, colour); }
    void FillSolidRect(const Rect& r, uint32_t colour) override {
        // Right and bottom of Rect lie just outside the area, while QRect's corner points belong
        // to it, hence the - 1: left 0 and right 100 cover pixels 0 to 99.
        p_.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)), QColor(colour));
    }
    bool DrawBitmap(unsigned id, int x, int y, int cx, int cy) override {
        const QPixmap pm = box_.LoadBitmap(id);
        if (pm.isNull()) return false;
        p_.drawPixmap(x, y, cx, cy, pm);
        return true;
    }
    void TextOut(int x, int y, std::string_view text) override {
        p_.setPen(QColor(text_));
        p_.setFont(box_.font());
        const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
        // `y` is the top of the text, but drawText expects the baseline, which lies one ascent
        // lower.
        p_.drawText(x, y + QFontMetrics(box_.font()).ascent(), s);
    }
    void DrawFocusRect(const Rect& r) override {
        QStyleOptionFocusRect focus;
        focus.initFrom(&box_);
        focus.rect = QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        // The focus frame is drawn for the background colour set last, so SetBkColor has to come
        // before this call.
        focus.backgroundColor = QColor(back_);
        box_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p_, &box_);
    }

private:
    QPainter& p_;
    const CQlwBitmapListBox& box_;
    uint32_t text_ = 0;
    uint32_t back_ = 0xffffff;
};

// Items as wide as the box's horizontal extent; owner-drawn boxes paint through DrawItem.
class BitmapItemDelegate : public QStyledItemDelegate {
public:
    explicit BitmapItemDelegate(CQlwBitmapListBox& box) : QStyledItemDelegate(&box), box_(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int h = box_.owner_drawn() ? box_.ItemHeight()
                                         : QStyledItemDelegate::sizeHint(option, index).height();
        // Reporting the extent rather than the item's own text width gives all items one width,
        // which sets the horizontal scroll range.
        return QSize(box_.horizontal_extent(), h);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!box_.owner_drawn()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        ListDrawItem item;
        item.index = index.row();
        item.action = kOdaDrawEntire;
        if (option.state & QStyle::State_HasFocus) item.action |= kOdaFocus;
        if (option.state & QStyle::State_Selected) item.state |= kOdsSelected;
        // The item starts at the box's x = 0, which scrolls with the horizontal scroll bar.
        item.rect = {0, option.rect.top(), option.rect.width(), option.rect.bottom() + 1};
        painter->save();
        // Scrolled 30 pixels to the right, option.rect.left() is -30, and x = 0 on the surface
        // lands there. Only x is shifted, because item.rect keeps the viewport's y values.
        painter->translate(option.rect.left(), 0);
        PainterSurface surface(*painter, box_);
        box_.DrawItem(surface, item);
        painter->restore();
    }

private:
    CQlwBitmapListBox& box_;
};

} // namespace

CQlwBitmapListBox::CQlwBitmapListBox(QWidget* parent, bool owner_drawn)
    : QListWidget(parent), owner_drawn_(owner_drawn) {
    // Sorting would move the texts without their entries in numbers_, which are matched by index.
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new BitmapItemDelegate(*this));
}

int CQlwBitmapListBox::AddItem(unsigned number, const QString& text) {
    numbers_.push_back(number);
    return AddString(text);
}

int CQlwBitmapListBox::AddString(const QString& text) {
    addItem(text);
    UpdateHorizontalExtent();
    return count() - 1;
}

int CQlwBitmapListBox::InsertItem(int index, unsigned number, const QString& text) {
    // Out-of-range indexes append here just as InsertString appends the text. The sign is tested
    // before the cast, which would turn a negative index into a huge one.
    if (index < 0 || size_t(index) > numbers_.size()) numbers_.push_back(number);
    else numbers_.insert(numbers_.begin() + index, number);
    return InsertString(index, text);
}

int CQlwBitmapListBox::InsertString(int index, const QString& text) {
    if (index < 0 || index > count()) index = count();
    insertItem(index, text);
    UpdateHorizontalExtent();
    return index;
}

int CQlwBitmapListBox::DeleteItem(int index) {
    // An index outside the numbers erases nothing; DeleteString then makes its own range check and
    // answers -1.
    if (index >= 0 && size_t(index) < numbers_.size()) numbers_.erase(numbers_.begin() + index);
    return DeleteString(index);
}

int CQlwBitmapListBox::DeleteString(int index) {
    if (index < 0 || index >= count()) return -1;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete takeItem(index);
    UpdateHorizontalExtent();
    return count();
}

void CQlwBitmapListBox::ResetContent() {
    numbers_.clear();
    clear();
}

void CQlwBitmapListBox::GetItem(int index, QString& text, unsigned& number) const {
    const QListWidgetItem* it = item(index);
    // An index without an item or a number gives an empty text and 0 instead of an error.
    text = it ? it->text() : QString();
    number = index >= 0 && size_t(index) < numbers_.size() ? numbers_[size_t(index)] : 0;
}

void CQlwBitmapListBox::UpdateHorizontalExtent() {
    const QFontMetrics fm(font());
    // Starting from the present extent is what keeps it from shrinking: after the widest text is
    // deleted the old value still wins.
    int extent = extent_;
    for (int i = 0; i < count(); ++i)
        extent = std::max(extent, fm.horizontalAdvance(item(i)->text()) + kListExtentMargin);
    SetHorizontalExtent(extent);
}

void CQlwBitmapListBox::SetHorizontalExtent(int extent) {
    if (extent == extent_) return;
    extent_ = extent;
    // The delegate's size hints depend on the extent, so the items have to be laid out again.
    scheduleDelayedItemsLayout();
}

int CQlwBitmapListBox::ItemHeight() const {
    // High enough for the bitmap as well as for a line of text set kListTextDown below the top,
    // whichever needs more.
    return std::max(kListBitmapSize, kListTextDown + QFontMetrics(font()).height());
}

ListColours CQlwBitmapListBox::Colours() const {
    const QPalette& p = palette();
    return {Rgb(p.color(QPalette::Text)), Rgb(p.color(QPalette::Base)),
            Rgb(p.color(QPalette::HighlightedText)), Rgb(p.color(QPalette::Highlight))};
}

void CQlwBitmapListBox::DrawItem(ListItemSurface& surface, const ListDrawItem& d) const {
    QString text;
    unsigned number = 0;
    // A negative index stands for no item and is drawn with an empty text and number 0.
    if (d.index >= 0) GetItem(d.index, text, number);
    // Named so that the bytes outlive the string_view passed below, which only points at them.
    const QByteArray utf8 = text.toUtf8();
    DrawBitmapListItem(surface, d, Colours(), number,
                       std::string_view(utf8.constData(), size_t(utf8.size())));
}
