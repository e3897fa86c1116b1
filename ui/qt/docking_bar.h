// ui::DockingBar: a control bar that docks to any side of its QMainWindow and floats. Qt's
// dock separator and title bar do the dragging; the bar keeps one size docked at the top or
// bottom, one docked at the left or right and one floating, and lets a derived class decide
// the size it keeps when the user resizes it.
#pragma once

#include "ui/qt/export.h"

#include <QDockWidget>
#include <QSize>

class QMainWindow;

namespace q3v::ui {

class Q3V_UI_API DockingBar : public QDockWidget {
    Q_OBJECT

public:
    explicit DockingBar(QWidget* parent = nullptr);
    ~DockingBar() override;

    // The side the bar is docked to; Qt::NoDockWidgetArea while floating or not in a frame.
    Qt::DockWidgetArea Side() const;
    QMainWindow* Frame() const;

    // The kept sizes. Setting the size of the present side lays the frame out again.
    QSize HorzSize() const { return horz_; }
    QSize VertSize() const { return vert_; }
    QSize FloatSize() const { return float_; }
    void SetSizes(QSize horz, QSize vert, QSize floating);

    // The extent across the side (height at the top or bottom, width at the left or right)
    // becomes the kept one, through the frame's layout.
    void ApplyKeptSize();
    QSize sizeHint() const override;

protected:
    // The user made the docked bar `extent` across its side (the kept extent was `kept`);
    // returns the extent to keep. Default: `extent`.
    virtual int OnDockedResize(Qt::DockWidgetArea side, int kept, int extent);
    // The user resized the floating bar; returns the size to keep. Default: `size`.
    virtual QSize OnFloatingResize(QSize size);
    // After the bar docked to another side or started floating (NoDockWidgetArea).
    virtual void OnSideChanged(Qt::DockWidgetArea side);
    // Each idle pass of the application (its controls follow their commands' states).
    virtual void OnIdleUpdate() {}

    void resizeEvent(QResizeEvent* event) override;

private:
    void SideChanged();
    // Lays the frame out at the kept size once the user lets go of the mouse (a separator
    // still being dragged would take the size back).
    void ApplyKeptSizeLater();

    QSize horz_{200, 200}, vert_{200, 200}, float_{200, 200};
    Qt::DockWidgetArea side_ = Qt::NoDockWidgetArea;
    // Between a change of side and the frame's layout at the kept size: the sizes Qt gives
    // the bar meanwhile are no user's.
    bool placing_ = false;
    int idle_token_ = 0;
};

} // namespace q3v::ui
