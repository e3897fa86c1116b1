// The tree control: a QTreeWidget addressed by item handles as the environment's trees expect
// (walk by parent, child and sibling, state bits, expand codes, selection, sorting one level,
// the item count). Texts are UTF-8.
#pragma once

#include "ui/qt/export.h"

#include <QTreeWidget>

#include <string>

namespace q3v::ui {

using TreeItem = QTreeWidgetItem*;

// State bits of GetItemState.
inline constexpr unsigned kTreeStateSelected = 0x0002;
inline constexpr unsigned kTreeStateExpanded = 0x0020;

// Codes of Expand.
enum class TreeExpand { collapse = 1, expand = 2, toggle = 3 };

// The order of SortChildren: case-insensitive by code point, ties by exact code point.
// Negative, zero or positive, as strcmp.
Q3V_UI_API int CompareTreeTexts(const QString& a, const QString& b);

class Q3V_UI_API TreeCtrl : public QTreeWidget {
    Q_OBJECT

public:
    explicit TreeCtrl(QWidget* parent = nullptr);

    // Adds an item under `parent` (nullptr: top level) after `after` (nullptr: last).
    TreeItem InsertItem(const std::string& text, TreeItem parent = nullptr,
                        TreeItem after = nullptr);
    void DeleteAllItems() { clear(); }

    TreeItem GetRootItem() const { return topLevelItemCount() ? topLevelItem(0) : nullptr; }
    TreeItem GetChildItem(TreeItem item) const;
    TreeItem GetNextSiblingItem(TreeItem item) const;
    TreeItem GetPrevSiblingItem(TreeItem item) const;
    // nullptr for a top-level item.
    TreeItem GetParentItem(TreeItem item) const { return item ? item->parent() : nullptr; }
    // The item at the top of the window (the first top-level item when none is shown).
    TreeItem GetFirstVisibleItem() const;
    TreeItem GetSelectedItem() const;

    bool ItemHasChildren(TreeItem item) const { return item && item->childCount() > 0; }
    std::string GetItemText(TreeItem item) const;
    void SetItemText(TreeItem item, const std::string& text);
    // The bits of `mask` the item has; an item without children is never expanded.
    unsigned GetItemState(TreeItem item, unsigned mask) const;

    bool Expand(TreeItem item, TreeExpand code);
    // Makes `item` the one selected item (nullptr: none).
    bool SelectItem(TreeItem item);
    // Sorts the children of `item` (nullptr: the top level), not their children.
    bool SortChildren(TreeItem item);
    // Every item of the tree.
    int GetCount() const;

private:
    int Row(TreeItem item) const;
};

} // namespace q3v::ui
