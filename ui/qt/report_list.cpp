/*
 * Presents a QTreeWidget as a flat list addressed by row index. Row() is the common range check:
 * it gives null for a bad index, which the row methods turn into false, -1, zero or an empty text.
 * The item value and image number sit on the tree item itself, in column 0, so they move with the
 * row. Qt's click, selection and focus signals are turned into ListNotify values by StateOf and
 * passed to the virtual hooks. columns_ counts the inserted columns and may be 0, while the widget
 * itself keeps at least one.
 */
#include "ui/qt/report_list.h"

#include "ui/qt/qt_font_metrics.h"
#include "ui/qt/resources.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <set>

namespace q3v::ui {

namespace {
constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
} // namespace

ReportList::ReportList(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIconSize(QSize(16, 16));
    setColumnCount(1);
    setHeaderLabels({QString()});
    // A header emits sectionClicked only while its sections are clickable.
    header()->setSectionsClickable(true);
    // A stretched last section would fill the view and ignore the width given to InsertColumn.
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0); // a column may be as narrow as its description says
    connect(header(), &QHeaderView::sectionClicked, this,
            [this](int column) { ColumnClicked({-1, column, false, false}); });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        ListNotify n = StateOf(indexOfTopLevelItem(item));
        n.sub_item = column;
        Clicked(n);
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int column) {
                ListNotify n = StateOf(indexOfTopLevelItem(item));
                n.sub_item = column;
                DoubleClicked(n);
            });
    // Every row whose selected or focused state changed is reported once, in row order.
    QItemSelectionModel* sel = selectionModel();
    connect(sel, &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& on, const QItemSelection& off) {
                // A selection holds one index per column, so the set reduces them to rows and
                // sorts them. Moving the selection from row 3 to row 1 with two columns gives four
                // indexes but two reports, 1 and then 3, both with the state after the change.
                std::set<int> rows;
                for (const QModelIndex& i : on.indexes()) rows.insert(i.row());
                for (const QModelIndex& i : off.indexes()) rows.insert(i.row());
                for (int r : rows) ItemChanged(StateOf(r));
            });
    connect(sel, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                // Either index is invalid when no row had the focus before or none has it now.
                if (before.isValid()) ItemChanged(StateOf(before.row()));
                if (now.isValid()) ItemChanged(StateOf(now.row()));
            });
}

QTreeWidgetItem* ReportList::Row(int index) const {
    return index >= 0 && index < ItemCount() ? topLevelItem(index) : nullptr;
}

ListNotify ReportList::StateOf(int index) const {
    return {index, 0, IsSelected(index), IsFocused(index)};
}

int ReportList::InsertItem(int index, const std::string& text, int image, std::intptr_t data) {
    if (index < 0) return -1;
    // An index past the end appends: 5 in an empty list becomes 0. Negative ones were refused
    // above.
    index = std::min(index, ItemCount());
    auto* row = new QTreeWidgetItem;
    row->setText(0, QString::fromStdString(text));
    // Stored as a signed 64-bit number, so negative values come back unchanged from ItemData.
    row->setData(0, kDataRole, QVariant::fromValue<qlonglong>(data));
    row->setData(0, kImageRole, image);
    ShowImage(row);
    insertTopLevelItem(index, row);
    return index;
}

bool ReportList::DeleteItem(int index) {
    QTreeWidgetItem* row = Row(index);
    // Deleting a tree item also takes it out of its tree, so the rows after it move up by one.
    // Deleting null does nothing.
    delete row;
    return row != nullptr;
}

bool ReportList::SetItemText(int index, int sub_item, const std::string& text) {
    QTreeWidgetItem* row = Row(index);
    // Checked against the widget's column count, not columns_, so the first text can be set before
    // a column is inserted.
    if (!row || sub_item < 0 || sub_item >= columnCount()) return false;
    row->setText(sub_item, QString::fromStdString(text));
    return true;
}

std::string ReportList::ItemText(int index, int sub_item) const {
    QTreeWidgetItem* row = Row(index);
    return row ? row->text(sub_item).toStdString() : std::string();
}

bool ReportList::SetItemData(int index, std::intptr_t data) {
    QTreeWidgetItem* row = Row(index);
    if (row) row->setData(0, kDataRole, QVariant::fromValue<qlonglong>(data));
    return row != nullptr;
}

std::intptr_t ReportList::ItemData(int index) const {
    QTreeWidgetItem* row = Row(index);
    return row ? static_cast<std::intptr_t>(row->data(0, kDataRole).toLongLong()) : 0;
}

int ReportList::ItemImage(int index) const {
    QTreeWidgetItem* row = Row(index);
    return row ? row->data(0, kImageRole).toInt() : -1;
}

bool ReportList::IsSelected(int index) const {
    QTreeWidgetItem* row = Row(index);
    return row && row->isSelected();
}

bool ReportList::IsFocused(int index) const {
    QTreeWidgetItem* row = Row(index);
    return row && currentItem() == row;
}

bool ReportList::SetSelected(int index, bool on) {
    QTreeWidgetItem* row = Row(index);
    // The report to ItemChanged comes from the selectionChanged connection, and only if the state
    // really changes.
    if (row) row->setSelected(on);
    return row != nullptr;
}

bool ReportList::SetFocused(int index, bool on) {
    QTreeWidgetItem* row = Row(index);
    if (!row) return false;
    // The focus moves without touching the selection.
    if (on)
        selectionModel()->setCurrentIndex(indexFromItem(row), QItemSelectionModel::NoUpdate);
    else if (currentItem() == row)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return true;
}

void ReportList::EnsureVisible(int index) {
    // The qualified name picks Qt's scroll hint; plain EnsureVisible would mean this method.
    if (QTreeWidgetItem* row = Row(index)) scrollToItem(row, QAbstractItemView::EnsureVisible);
}

int ReportList::ColumnCount() const { return columns_; }

bool ReportList::InsertColumn(int index, const std::string& title, int width) {
    if (index < 0) return false;
    index = std::min(index, columns_);
    QTreeWidgetItem* head = headerItem();
    // The first column takes over the one the widget already has, so rows inserted earlier show
    // their text under it.
    if (columns_ > 0) {
        setColumnCount(columns_ + 1);
        // Shift the titles, widths and sub-item texts right of the new column.
        for (int c = columns_; c > index; --c) {
            head->setText(c, head->text(c - 1));
            setColumnWidth(c, columnWidth(c - 1));
            for (int r = 0; r < ItemCount(); ++r)
                topLevelItem(r)->setText(c, topLevelItem(r)->text(c - 1));
        }
        // After the shift the old text is still in the new column as well, so it is cleared.
        for (int r = 0; r < ItemCount(); ++r) topLevelItem(r)->setText(index, QString());
    }
    head->setText(index, QString::fromStdString(title));
    head->setTextAlignment(index, Qt::AlignLeft | Qt::AlignVCenter);
    setColumnWidth(index, std::max(0, width));
    ++columns_;
    return true;
}

bool ReportList::DeleteColumn(int index) {
    if (index < 0 || index >= columns_) return false;
    QTreeWidgetItem* head = headerItem();
    // Goes from left to right, the reverse of insertion: each column takes over its right
    // neighbour, and the last one, now a duplicate, is cut off below.
    for (int c = index; c + 1 < columns_; ++c) {
        head->setText(c, head->text(c + 1));
        setColumnWidth(c, columnWidth(c + 1));
        for (int r = 0; r < ItemCount(); ++r)
            topLevelItem(r)->setText(c, topLevelItem(r)->text(c + 1));
    }
    --columns_;
    if (columns_ > 0) {
        setColumnCount(columns_);
    } else { // the widget keeps one untitled column for the rows' first texts
        head->setText(0, QString());
    }
    return true;
}

std::string ReportList::ColumnTitle(int index) const {
    if (index < 0 || index >= columns_) return {};
    return headerItem()->text(index).toStdString();
}

int ReportList::StringWidth(const std::string& text) const {
    if (metrics_) return metrics_->TextWidth(text);
    // Built from the current font on each call, so a font change counts at once.
    return QtFontMetrics(font()).TextWidth(text);
}

void ReportList::SetSmallImageList(const ImageList* images) {
    // Only the pointer is kept, and later inserts read through it, so the image list must live
    // until another one or null is set.
    images_ = images;
    RefreshImages();
}

void ReportList::RefreshImages() {
    for (int r = 0; r < ItemCount(); ++r) ShowImage(topLevelItem(r));
}

void ReportList::ShowImage(QTreeWidgetItem* row) const {
    // The image number stays on the row even when no icon can be shown, so a list set later brings
    // the picture up.
    const int image = row->data(0, kImageRole).toInt();
    row->setIcon(0, images_ && image >= 0 ? images_->Icon(image) : QIcon());
}

} // namespace q3v::ui
