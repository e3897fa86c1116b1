// Tab strips with images, spin fields and progress bars, addressed as the control classes
// of the window layer are: by index and position.
#pragma once

#include "ui/qt/export.h"

#include <QProgressBar>
#include <QSpinBox>
#include <QTabBar>

#include <string>

namespace q3v::ui {

class ImageList;

// A tab strip whose tabs may show an image from an image list the caller keeps.
class Q3V_UI_API TabBar : public QTabBar {
    Q_OBJECT

public:
    explicit TabBar(QWidget* parent = nullptr) : QTabBar(parent) {}
    // Inserts a tab at `index` (clamped); its index, -1 for a negative index.
    int InsertItem(int index, const std::string& text, int image = -1);
    int ItemImage(int index) const; // -1 outside the strip or without image
    bool SetItemImage(int index, int image);
    void SetImageList(const ImageList* images);
    int ItemCount() const { return count(); }
    int GetCurSel() const { return currentIndex(); }
    // The previous selection; -1 (nothing done) outside the strip.
    int SetCurSel(int index);

private:
    void ShowImage(int index);
    const ImageList* images_ = nullptr;
};

// A number field with arrows; positions outside the range are clamped.
class Q3V_UI_API SpinButton : public QSpinBox {
    Q_OBJECT

public:
    explicit SpinButton(QWidget* parent = nullptr) : QSpinBox(parent) {}
    // Either order of the bounds is taken.
    void SetRange(int low, int high) { setRange(std::min(low, high), std::max(low, high)); }
    int SetPos(int pos); // the previous position
    int GetPos() const { return value(); }
};

// A progress bar with a step; StepIt wraps to the start past the end.
class Q3V_UI_API ProgressCtrl : public QProgressBar {
    Q_OBJECT

public:
    explicit ProgressCtrl(QWidget* parent = nullptr);
    void SetRange(int low, int high) { setRange(low, std::max(low, high)); }
    int SetPos(int pos); // the previous position
    int GetPos() const { return value(); }
    int SetStep(int step); // the previous step
    int StepIt();          // the previous position

private:
    int step_ = 10;
};

} // namespace q3v::ui
