// CHistoryListBox: the history page's list. Owner-drawn with extended selection; the first
// `pinned` items (the entries a fixed history keeps in place) stand on a light cyan
// background, the others on white. Its horizontal range follows its widest item.
#pragma once

#include "ui/core/font_metrics.h"
#include "ui/qt/list_box.h"

#include <string>
#include <vector>

namespace q3v::ui {
class Dialog;
}

namespace q3v::ide {

// 0x00BBGGRR 0xF0F080.
inline constexpr ui::Color kPinnedHistoryColour = ui::Color::Rgb(0x80, 0xF0, 0xF0);

class CHistoryListBox : public ui::OwnerDrawListBox {
    Q_OBJECT

  public:
    explicit CHistoryListBox(QWidget* parent = nullptr);

    // Takes the place of list box `id` of `dialog`.
    bool SubclassDlgItem(int id, ui::Dialog* dialog);
    // Empties the box and adds the non-empty texts in order; the horizontal range follows.
    void Fill(const std::vector<std::string>& entries);
    // The selected item indices, ascending.
    std::vector<int> SelectedIndices() const;

    unsigned pinned() const { return pinned_; }
    // Changes the pinned count and repaints.
    void SetPinned(unsigned count);

    void DrawItem(ui::DrawSurface& surface, const ui::DrawItemInfo& item) override;
    // Measures with these metrics instead of the default font (tests).
    void set_metrics(const ui::FontMetrics* metrics) { metrics_ = metrics; }

  private:
    unsigned pinned_ = 0;
    const ui::FontMetrics* metrics_ = nullptr;
};

} // namespace q3v::ide
