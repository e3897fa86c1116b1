// CQlwBitmapListBox: a list box whose items each carry the number of a 16 x 16 bitmap
// resource drawn before the item's text (when the box is owner-drawn), and whose horizontal
// scroll range follows its widest text and never shrinks. Boxes that are not owner-drawn
// use it for the scroll range only and draw their items as plain text.
#pragma once

#include "ide/util/bitmap_list_draw.h"
#include "ui/qt/list_box.h"

#include <vector>

class CQlwBitmapListBox : public q3v::ui::OwnerDrawListBox {
    Q_OBJECT
public:
    explicit CQlwBitmapListBox(QWidget* parent = nullptr, bool owner_drawn = false);

    int AddItem(unsigned number, const QString& text);
    int AddString(const QString& text);
    // Index -1 appends.
    int InsertItem(int index, unsigned number, const QString& text);
    int InsertString(int index, const QString& text);
    // Answer the remaining count, -1 for an index outside the list.
    int DeleteItem(int index);
    int DeleteString(int index);
    // Empties the numbers and the items; the horizontal extent is kept.
    void ResetContent();
    void GetItem(int index, QString& text, unsigned& number) const;
    void UpdateHorizontalExtent();

    bool owner_drawn() const { return owner_drawn_; }
    const std::vector<unsigned>& numbers() const { return numbers_; }

    void DrawItem(q3v::ui::DrawSurface& surface, const q3v::ui::DrawItemInfo& item) override;

private:
    bool owner_drawn_;
    std::vector<unsigned> numbers_;
};
