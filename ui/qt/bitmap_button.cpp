/*
 * Draws a button from up to four pictures, choosing one by the button's state at each paint.
 */
#include "ui/qt/bitmap_button.h"

#include "ui/qt/resources.h"

#include <QPainter>

namespace q3v::ui {

BitmapButton::BitmapButton(QWidget* parent) : QAbstractButton(parent) {}

bool BitmapButton::LoadBitmaps(int normal, int pressed, int focused, int disabled) {
    auto load = [](int id) { return id ? Resources::Bitmap(id) : QPixmap(); };
    SetBitmaps(load(normal), load(pressed), load(focused), load(disabled));
    // Only the normal picture decides the result; a pressed, focused or disabled one that fails to
    // load goes unreported.
    return !normal_.isNull();
}

void BitmapButton::SetBitmaps(const QPixmap& normal, const QPixmap& pressed,
                              const QPixmap& focused, const QPixmap& disabled) {
    normal_ = normal;
    pressed_ = pressed;
    focused_ = focused;
    disabled_ = disabled;
    // The size hint follows the normal picture, so layouts have to be told as well as the
    // painting.
    updateGeometry();
    update();
}

void BitmapButton::SizeToContent() {
    if (!normal_.isNull()) resize(normal_.size());
}

const QPixmap& BitmapButton::CurrentBitmap() const {
    // The order sets the priority. A held button that has the focus but no pressed picture shows
    // the focused one.
    if (!isEnabled() && !disabled_.isNull()) return disabled_;
    if (isDown() && !pressed_.isNull()) return pressed_;
    if (hasFocus() && !focused_.isNull()) return focused_;
    return normal_;
}

QSize BitmapButton::sizeHint() const {
    return normal_.isNull() ? QSize(16, 16) : normal_.size();
}

void BitmapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap& p = CurrentBitmap();
    if (!p.isNull()) painter.drawPixmap(0, 0, p);
}

} // namespace q3v::ui
