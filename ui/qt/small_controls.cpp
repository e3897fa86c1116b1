/*
 * Keeps each tab's image number in the tab's data, from which the icon is derived, and gives the
 * spin field and progress bar setters that return the earlier value.
 */
#include "ui/qt/small_controls.h"

#include "ui/qt/resources.h"

namespace q3v::ui {

namespace {
constexpr const char* kImageProperty = "q3vTabImages";
} // namespace

int TabBar::InsertItem(int index, const std::string& text, int image) {
    if (index < 0) return -1;
    const int at = insertTab(std::min(index, count()), QString::fromStdString(text));
    // The number must be stored first, since ShowImage reads it back through ItemImage.
    setTabData(at, image);
    ShowImage(at);
    return at;
}

int TabBar::ItemImage(int index) const {
    if (index < 0 || index >= count()) return -1;
    const QVariant v = tabData(index);
    return v.isValid() ? v.toInt() : -1;
}

bool TabBar::SetItemImage(int index, int image) {
    if (index < 0 || index >= count()) return false;
    setTabData(index, image);
    ShowImage(index);
    return true;
}

void TabBar::SetImageList(const ImageList* images) {
    images_ = images;
    for (int i = 0; i < count(); ++i) ShowImage(i);
}

int TabBar::SetCurSel(int index) {
    if (index < 0 || index >= count()) return -1;
    const int before = currentIndex();
    setCurrentIndex(index);
    return before;
}

void TabBar::ShowImage(int index) {
    const int image = ItemImage(index);
    setTabIcon(index, images_ && image >= 0 ? images_->Icon(image) : QIcon());
}

int SpinButton::SetPos(int pos) {
    const int before = value();
    setValue(pos);
    return before;
}

ProgressCtrl::ProgressCtrl(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setValue(0);
}

int ProgressCtrl::SetPos(int pos) {
    const int before = value();
    // QProgressBar ignores a value outside its range, so without the clamp SetPos(50) on 0 to 20
    // would change nothing.
    setValue(std::clamp(pos, minimum(), maximum()));
    return before;
}

int ProgressCtrl::SetStep(int step) {
    const int before = step_;
    step_ = step;
    return before;
}

int ProgressCtrl::StepIt() {
    const int before = value();
    int next = before + step_;
    // The overshoot is carried over: at 16 of 0 to 20, a step of 8 gives 24 and wraps to 4.
    // Landing exactly on the maximum stays there; max(1, ...) avoids a division by zero for an
    // empty range.
    if (next > maximum()) next = minimum() + (next - maximum()) % std::max(1, maximum() - minimum());
    if (next < minimum()) next = minimum();
    setValue(next);
    return before;
}

} // namespace q3v::ui
