// Report lists: a QTreeWidget shown as a flat list of rows with columns. Rows are addressed
// by index, each with sub-item texts, an image from a small image list the caller keeps,
// a pointer-sized item value and the selected and focused states. Column clicks, state
// changes of rows, clicks and double clicks reach the overridable hooks below.
#pragma once

#include "ui/qt/export.h"
#include "ui/core/font_metrics.h"

#include <QTreeWidget>

#include <cstdint>
#include <string>

namespace q3v::ui {

class ImageList;

// What a list notification carries: the row (-1: none), the column of a column click
// (else 0) and, for a state change, which states the row has afterwards.
struct ListNotify {
    int item = -1;
    int sub_item = 0;
    bool selected = false;
    bool focused = false;
};

class Q3V_UI_API ReportList : public QTreeWidget {
    Q_OBJECT

public:
    explicit ReportList(QWidget* parent = nullptr);

    int ItemCount() const { return topLevelItemCount(); }
    // Inserts a row at `index` (clamped to 0 … count); its index, -1 when out of range.
    int InsertItem(int index, const std::string& text, int image = -1, std::intptr_t data = 0);
    bool DeleteItem(int index);
    bool SetItemText(int index, int sub_item, const std::string& text);
    std::string ItemText(int index, int sub_item) const;
    bool SetItemData(int index, std::intptr_t data);
    std::intptr_t ItemData(int index) const; // 0 outside the list
    int ItemImage(int index) const;          // -1 outside the list or without image

    bool IsSelected(int index) const;
    bool IsFocused(int index) const;
    bool SetSelected(int index, bool on);
    bool SetFocused(int index, bool on);
    // Scrolls the row wholly into view.
    void EnsureVisible(int index);

    // Columns: inserted at `index` (clamped), left-aligned; false when none could be made.
    bool InsertColumn(int index, const std::string& title, int width);
    bool DeleteColumn(int index);
    int ColumnCount() const; // the columns inserted (the widget keeps one even without)
    int ColumnWidthAt(int index) const { return columnWidth(index); }
    std::string ColumnTitle(int index) const;

    // Width of `text` in the list's font (or the metrics set for tests).
    int StringWidth(const std::string& text) const;
    void set_metrics(const FontMetrics* metrics) { metrics_ = metrics; }

    // The small image list; the list does not own it. Rows show their image from it.
    void SetSmallImageList(const ImageList* images);
    const ImageList* small_image_list() const { return images_; }
    // Shows the current pictures of the image list again (after a replacement).
    void RefreshImages();

protected:
    virtual void ColumnClicked(const ListNotify&) {}
    virtual void ItemChanged(const ListNotify&) {}
    virtual void Clicked(const ListNotify&) {}
    virtual void DoubleClicked(const ListNotify&) {}

private:
    QTreeWidgetItem* Row(int index) const;
    ListNotify StateOf(int index) const;
    void ShowImage(QTreeWidgetItem* row) const;

    const ImageList* images_ = nullptr;
    const FontMetrics* metrics_ = nullptr;
    int columns_ = 0;
};

} // namespace q3v::ui
