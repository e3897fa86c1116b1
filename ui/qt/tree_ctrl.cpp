/*
 * Adapts QTreeWidget to calls that take item pointers. InsertItem creates items with their own
 * sort order, which SortChildren picks up through Qt's sort; the sibling calls find their place
 * through Row. A null parent stands for the invisible root item, so the top level is handled like
 * any other level.
 */
#include "ui/qt/tree_ctrl.h"

#include <QHeaderView>

#include <algorithm>

namespace q3v::ui {

namespace {

// Items whose order is the control's own, so that Qt's sort (which keeps the expanded state
// of moved items) sorts by it.
class OrderedItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Qt's sort calls this operator; an item not created by InsertItem would be compared by Qt's
    // own rules.
    bool operator<(const QTreeWidgetItem& other) const override {
        return CompareTreeTexts(text(0), other.text(0)) < 0;
    }
};

// The first differing code point decides, and a text that is the start of the other comes first:
// "ab" before "abc". Folding maps one code point to one, so the lengths stay as they are.
int CompareCodePoints(const QList<uint>& a, const QList<uint>& b, bool fold) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const uint x = fold ? QChar::toCaseFolded(a[i]) : a[i];
        const uint y = fold ? QChar::toCaseFolded(b[i]) : b[i];
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

int CompareTreeTexts(const QString& a, const QString& b) {
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    // The exact pass only breaks ties: "Abc" and "abc" fold alike, then 0x41 against 0x61 puts
    // "Abc" first. Zero is left for texts with the same code points.
    const int folded = CompareCodePoints(x, y, true);
    return folded ? folded : CompareCodePoints(x, y, false);
}

TreeCtrl::TreeCtrl(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
}

TreeItem TreeCtrl::InsertItem(const std::string& text, TreeItem parent, TreeItem after) {
    auto* item = new OrderedItem(QStringList{QString::fromStdString(text)});
    QTreeWidgetItem* owner = parent ? parent : invisibleRootItem();
    int at = owner->childCount();
    // An `after` under another parent is ignored and the item goes last. For top-level items both
    // sides are null, so the test holds there too.
    if (after && after->parent() == parent)
        at = Row(after) + 1;
    owner->insertChild(at, item);
    return item;
}

int TreeCtrl::Row(TreeItem item) const {
    // The model remembers each item's last row, so walking siblings stays linear (a search
    // of the parent's children per step would not).
    return indexFromItem(item).row();
}

TreeItem TreeCtrl::GetChildItem(TreeItem item) const {
    return item && item->childCount() ? item->child(0) : nullptr;
}

TreeItem TreeCtrl::GetNextSiblingItem(TreeItem item) const {
    if (!item)
        return nullptr;
    QTreeWidgetItem* owner = item->parent() ? item->parent() : invisibleRootItem();
    const int at = Row(item) + 1;
    // Row gives -1 for an item that is not in this tree, which makes `at` 0; the lower bound turns
    // that into null instead of the first sibling.
    return at > 0 && at < owner->childCount() ? owner->child(at) : nullptr;
}

TreeItem TreeCtrl::GetPrevSiblingItem(TreeItem item) const {
    if (!item)
        return nullptr;
    QTreeWidgetItem* owner = item->parent() ? item->parent() : invisibleRootItem();
    const int at = Row(item) - 1;
    return at >= 0 ? owner->child(at) : nullptr;
}

TreeItem TreeCtrl::GetFirstVisibleItem() const {
    if (QTreeWidgetItem* item = itemAt(1, 1))
        return item;
    return GetRootItem();
}

TreeItem TreeCtrl::GetSelectedItem() const {
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? nullptr : items.front();
}

std::string TreeCtrl::GetItemText(TreeItem item) const {
    return item ? item->text(0).toStdString() : std::string();
}

void TreeCtrl::SetItemText(TreeItem item, const std::string& text) {
    if (item)
        item->setText(0, QString::fromStdString(text));
}

unsigned TreeCtrl::GetItemState(TreeItem item, unsigned mask) const {
    if (!item)
        return 0;
    unsigned state = 0;
    if (item->isSelected())
        state |= kTreeStateSelected;
    // The child count is tested as well, so a childless item reports no expanded bit whatever Qt
    // says.
    if (item->childCount() > 0 && item->isExpanded())
        state |= kTreeStateExpanded;
    return state & mask;
}

bool TreeCtrl::Expand(TreeItem item, TreeExpand code) {
    // False means there was nothing to expand; an item already in the wanted state still gives
    // true.
    if (!item || item->childCount() == 0)
        return false;
    switch (code) {
    case TreeExpand::collapse: item->setExpanded(false); break;
    case TreeExpand::expand: item->setExpanded(true); break;
    case TreeExpand::toggle: item->setExpanded(!item->isExpanded()); break;
    }
    return true;
}

bool TreeCtrl::SelectItem(TreeItem item) {
    // With nullptr only the selection is cleared; Qt's current item stays where it was.
    clearSelection();
    if (!item)
        return true;
    setCurrentItem(item);
    item->setSelected(true);
    return true;
}

bool TreeCtrl::SortChildren(TreeItem item) {
    QTreeWidgetItem* owner = item ? item : invisibleRootItem();
    // Sorting moves the same item objects, so handles held by callers stay valid.
    owner->sortChildren(0, Qt::AscendingOrder); // one level only
    return true;
}

int TreeCtrl::GetCount() const {
    int count = 0;
    // An explicit stack replaces recursion, so deep trees do not use up the call stack. Only
    // children are added to the count, which keeps the invisible root out of it.
    std::vector<QTreeWidgetItem*> pending{invisibleRootItem()};
    while (!pending.empty()) {
        QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        count += item->childCount();
        for (int i = 0; i < item->childCount(); ++i)
            pending.push_back(item->child(i));
    }
    return count;
}

} // namespace q3v::ui
