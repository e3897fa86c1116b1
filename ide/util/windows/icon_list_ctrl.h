// CIconListCtrl: a report list with its own 16 × 16 image list of file icons and bitmaps,
// rows inserted from lists of texts, single selection, and four notifications turned into
// hooks a derived class overrides. The image list belongs to this object alone.
#pragma once

#include "ide/util/windows/list_columns.h"
#include "ui/qt/report_list.h"
#include "ui/qt/resources.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace q3v::ui {
class Dialog;
}

class CIconListCtrl : public q3v::ui::ReportList {
    Q_OBJECT

public:
    explicit CIconListCtrl(QWidget* parent = nullptr);
    ~CIconListCtrl() override;

    // Takes the place of report list `id` of `dialog`.
    bool SubclassDlgItem(int id, q3v::ui::Dialog* dialog);

    // The file's small icon; its image index, -1 when the file has none.
    int AddFileIcon(const std::string& path);
    // The bitmap, masked like the file icons; -1 for none. The bitmap stays the caller's.
    int AddBitmap(const QPixmap* bitmap);
    // False without an image list (none is made) or when the icon cannot be had.
    bool ReplaceFileIcon(int image, const std::string& path);

    // texts[0] is the row's text, texts[i] its sub-item i; index -1 appends. The row's index,
    // -1 when it could not be inserted.
    int InsertRow(int index, const std::vector<std::string>& texts, int image,
                  std::intptr_t data);

    int GetSelectedItem() const { return FindSelectedItem(0); }
    // The lowest selected row from `start` on; -1 for none.
    int FindSelectedItem(int start) const;
    // Selected and focused both on or both off; 0, or -1 for a row outside the list.
    int SetItemSelected(int index, bool on);
    // Leaves `index` the only selected row, focused and wholly in view; 0.
    int SelectItem(int index);

    bool InsertColumns(const std::vector<CListColumnDesc>& columns) {
        return columns_.InsertColumns(*this, columns);
    }
    void DeleteAllColumns() { columns_.DeleteColumns(*this); }

    const q3v::ui::ImageList* image_list() const { return images_.get(); }
    const CListColumns& columns() const { return columns_; }

protected:
    virtual void OnColumnClick(const q3v::ui::ListNotify&) {}
    virtual void OnItemChanged(const q3v::ui::ListNotify&) {}
    virtual void OnClick(const q3v::ui::ListNotify&) {}
    virtual void OnDblClick(const q3v::ui::ListNotify&) {}

private:
    void ColumnClicked(const q3v::ui::ListNotify& n) override { OnColumnClick(n); }
    void ItemChanged(const q3v::ui::ListNotify& n) override { OnItemChanged(n); }
    void Clicked(const q3v::ui::ListNotify& n) override { OnClick(n); }
    void DoubleClicked(const q3v::ui::ListNotify& n) override { OnDblClick(n); }
    q3v::ui::ImageList& Images();

    std::unique_ptr<q3v::ui::ImageList> images_;
    CListColumns columns_;
};
