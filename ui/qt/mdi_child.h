// A window of the MDI frame (QMdiSubWindow): its client is a widget or a splitter, it knows
// its frame, remembers its normal rectangle while maximised, tells its owner of activation,
// and may refuse to close.
#pragma once

#include "ui/qt/frame_placement.h"
#include "ui/qt/window_api.h"

#include <QMdiSubWindow>

namespace q3v::ui {

class MdiFrameWnd;
class SplitterWnd;

class Q3V_UI_API MdiChildWnd : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit MdiChildWnd(QWidget* parent = nullptr);

    // Null until the frame took the child.
    MdiFrameWnd* GetMDIFrame() const { return frame_; }
    void SetClient(QWidget* client) { setWidget(client); }
    // The client when it is a splitter, else null.
    SplitterWnd* Splitter() const;

    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();
    // Closes the window (OnClose may refuse); true when it went.
    bool MDIDestroy();

    WindowPlacement GetPlacement() const;
    // Sets the normal rectangle and shows the window maximised or restored.
    void SetPlacement(const WindowPlacement& placement);

protected:
    // Activation changes: `active` tells which way; `other` is the window on the other side
    // of the change (may be null).
    virtual void OnMDIActivate(bool active, MdiChildWnd* other);
    // Asked before the window closes; false keeps it.
    virtual bool OnClose();

    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class MdiFrameWnd;
    void RememberNormal();

    MdiFrameWnd* frame_ = nullptr;
    QRect normal_;
};

} // namespace q3v::ui
