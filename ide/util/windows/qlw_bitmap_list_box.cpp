#include "ide/util/windows/qlw_bitmap_list_box.h"

#include <algorithm>

using namespace q3v::ide::util;

CQlwBitmapListBox::CQlwBitmapListBox(QWidget* parent, bool owner_drawn)
    : OwnerDrawListBox(parent), owner_drawn_(owner_drawn) {
    setSortingEnabled(false);
    if (owner_drawn_)
        SetItemHeight(std::max(kListBitmapSize, kListTextDown + fontMetrics().height()));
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
    if (index >= 0 && size_t(index) < numbers_.size()) numbers_.erase(numbers_.begin() + index);
    return DeleteString(index);
}

int CQlwBitmapListBox::DeleteString(int index) {
    if (index < 0 || index >= count()) return -1;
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
    text = it ? it->text() : QString();
    number = index >= 0 && size_t(index) < numbers_.size() ? numbers_[size_t(index)] : 0;
}

void CQlwBitmapListBox::UpdateHorizontalExtent() {
    const QFontMetrics fm(font());
    int extent = horizontal_extent();
    for (int i = 0; i < count(); ++i)
        extent = std::max(extent, fm.horizontalAdvance(item(i)->text()) + kListExtentMargin);
    SetHorizontalExtent(extent);
}

void CQlwBitmapListBox::DrawItem(q3v::ui::DrawSurface& surface,
                                 const q3v::ui::DrawItemInfo& info) {
    if (!owner_drawn_) {
        OwnerDrawListBox::DrawItem(surface, info);
        return;
    }
    QString text;
    unsigned number = 0;
    if (info.index >= 0) GetItem(info.index, text, number);
    ListDrawItem item;
    item.index = info.index;
    item.action = kOdaDrawEntire | (info.focus ? unsigned(kOdaFocus) : 0u);
    item.state = info.selected ? unsigned(kOdsSelected) : 0u;
    item.rect = info.rect;
    DrawBitmapListItem(surface, item, number, text.toStdString());
}
