/*
 * Keeps a report list's rows, selection and icons in step with an image list that is made on first
 * use. Both add calls go through Images(), which creates the list and hands it to the base class,
 * while replacing an icon never creates one. Selection changes go through SetItemSelected, so
 * selection and focus change together.
 */
#include "ide/util/windows/icon_list_ctrl.h"

#include "ui/qt/dialog.h"
#include "ui/qt/file_icon.h"

CIconListCtrl::CIconListCtrl(QWidget* parent) : q3v::ui::ReportList(parent) {}

// images_ is destroyed after this body but before the ReportList base, which would meanwhile hold
// a dangling pointer.
CIconListCtrl::~CIconListCtrl() {
    // The list widget only borrows the image list; it must not see it after this.
    SetSmallImageList(nullptr);
}

bool CIconListCtrl::SubclassDlgItem(int id, q3v::ui::Dialog* dialog) {
    return dialog && dialog->SubclassItem(id, this);
}

q3v::ui::ImageList& CIconListCtrl::Images() {
    if (!images_) {
        images_ = std::make_unique<q3v::ui::ImageList>(16, 16);
        SetSmallImageList(images_.get());
    }
    return *images_;
}

int CIconListCtrl::AddFileIcon(const std::string& path) {
    q3v::ui::ImageList& images = Images();
    return images.AddMasked(q3v::ui::FileIconBitmap(path, 16), q3v::ui::kMaskGray);
}

int CIconListCtrl::AddBitmap(const QPixmap* bitmap) {
    // Fetched before the null test, so even a null bitmap brings the image list into being.
    q3v::ui::ImageList& images = Images();
    return bitmap ? images.AddMasked(*bitmap, q3v::ui::kMaskGray) : -1;
}

bool CIconListCtrl::ReplaceFileIcon(int image, const std::string& path) {
    if (!images_) return false;
    // Replaced without a mask, as the picture stands.
    const bool replaced = images_->Replace(image, q3v::ui::FileIconBitmap(path, 16));
    if (replaced) RefreshImages();
    return replaced;
}

int CIconListCtrl::InsertRow(int index, const std::vector<std::string>& texts, int image,
                             std::intptr_t data) {
    const int at = index == -1 ? ItemCount() : index;
    const int row = InsertItem(at, texts.empty() ? std::string() : texts[0], image, data);
    if (row < 0) return -1;
    // Sub-items go to the row InsertItem answered, since `index` may have been -1.
    for (size_t i = 1; i < texts.size(); ++i) SetItemText(row, static_cast<int>(i), texts[i]);
    return row;
}

int CIconListCtrl::FindSelectedItem(int start) const {
    for (int i = std::max(0, start); i < ItemCount(); ++i)
        if (IsSelected(i)) return i;
    return -1;
}

int CIconListCtrl::SetItemSelected(int index, bool on) {
    if (ItemCount() == 0 || index < 0 || index >= ItemCount()) return -1;
    SetSelected(index, on);
    SetFocused(index, on);
    return 0;
}

int CIconListCtrl::SelectItem(int index) {
    // Each pass clears the lowest selected row from i on. With rows 2 and 4 selected, i = 0 clears
    // 2, i = 1 clears 4 and i = 2 finds none.
    for (int i = 0, j; (j = FindSelectedItem(i)) >= 0; ++i) SetItemSelected(j, false);
    SetItemSelected(index, true);
    EnsureVisible(index);
    return 0;
}
