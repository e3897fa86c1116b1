// A button drawn with bitmaps: normal, pressed, focused and disabled (the last three fall
// back to the normal one when not loaded).
#pragma once

#include "ui/qt/export.h"

#include <QAbstractButton>
#include <QPixmap>

namespace q3v::ui {

class Q3V_UI_API BitmapButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit BitmapButton(QWidget* parent = nullptr);
    // Loads the bitmaps by resource id (0: none); false when the normal one is missing.
    bool LoadBitmaps(int normal, int pressed = 0, int focused = 0, int disabled = 0);
    // Sets the pictures directly.
    void SetBitmaps(const QPixmap& normal, const QPixmap& pressed = {},
                    const QPixmap& focused = {}, const QPixmap& disabled = {});
    // Sizes the button to its normal bitmap.
    void SizeToContent();
    // The picture painting would use now.
    const QPixmap& CurrentBitmap() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap normal_, pressed_, focused_, disabled_;
};

} // namespace q3v::ui
