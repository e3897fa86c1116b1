#include "ide/document/windows/history_list_box.h"

#include "ide/util/windows/list_extent.h"
#include "ui/qt/dialog.h"

namespace q3v::ide {

CHistoryListBox::CHistoryListBox(QWidget* parent) : ui::OwnerDrawListBox(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

bool CHistoryListBox::SubclassDlgItem(int id, ui::Dialog* dialog) {
    return dialog && dialog->SubclassItem(id, this);
}

void CHistoryListBox::Fill(const std::vector<std::string>& entries) {
    clear();
    std::vector<const std::string*> shown;
    shown.reserve(entries.size());
    for (const std::string& e : entries)
        if (!e.empty()) {
            addItem(QString::fromStdString(e));
            shown.push_back(&e);
        }
    SetHorizontalExtent(ListTextExtent(
        static_cast<int>(shown.size()),
        [&](int i) { return QString::fromStdString(*shown[static_cast<size_t>(i)]); }, metrics_));
}

std::vector<int> CHistoryListBox::SelectedIndices() const {
    std::vector<int> out;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected()) out.push_back(i);
    return out;
}

void CHistoryListBox::SetPinned(unsigned count) {
    pinned_ = count;
    viewport()->update();
}

void CHistoryListBox::DrawItem(ui::DrawSurface& surface, const ui::DrawItemInfo& item) {
    if (item.index < 0 || item.text.empty()) return;
    const bool pinned = static_cast<unsigned>(item.index) < pinned_;
    surface.FillRect(item.rect, pinned ? kPinnedHistoryColour : ui::Color::Rgb(0xFF, 0xFF, 0xFF));
    if (item.selected) {
        surface.FillRect(item.rect, ui::Color::System(ui::kColorHighlight));
        surface.SetTextColor(ui::Color::Rgb(0xFF, 0xFF, 0xFF));
    } else {
        surface.SetTextColor(ui::Color::Rgb(0, 0, 0));
    }
    ui::Rect text = item.rect;
    text.left += 4;
    surface.DrawTextBox(text, item.text, ui::DrawSurface::kBoxVCenter);
}

} // namespace q3v::ide
