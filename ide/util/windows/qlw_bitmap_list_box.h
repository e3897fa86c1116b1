// CQlwBitmapListBox: a list box whose items each carry the number of a 16 x 16 bitmap
// resource drawn before the item's text (when the box is owner-drawn), and whose horizontal
// scroll range follows its widest text and never shrinks.
#pragma once

#include "ide/util/bitmap_list_draw.h"

#include <QListWidget>
#include <QPixmap>

#include <functional>
#include <vector>

class CQlwBitmapListBox : public QListWidget {
    Q_OBJECT
public:
    // Loads bitmap resource `id`; a null picture when it does not load.
    using BitmapLoader = std::function<QPixmap(unsigned id)>;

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

    int horizontal_extent() const { return extent_; }
    void SetHorizontalExtent(int extent);
    bool owner_drawn() const { return owner_drawn_; }
    const std::vector<unsigned>& numbers() const { return numbers_; }

    void set_bitmap_loader(BitmapLoader loader) { loader_ = std::move(loader); }
    QPixmap LoadBitmap(unsigned id) const { return loader_ ? loader_(id) : QPixmap(); }

    // The owner-draw operation for one item, on any surface.
    void DrawItem(q3v::ide::util::ListItemSurface& surface,
                  const q3v::ide::util::ListDrawItem& item) const;
    q3v::ide::util::ListColours Colours() const;
    int ItemHeight() const;

private:
    bool owner_drawn_;
    std::vector<unsigned> numbers_;
    int extent_ = 0;
    BitmapLoader loader_;
};
