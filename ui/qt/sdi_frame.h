// The single-document main frame: a QMainWindow around one view (a scroll view or a view
// window), with a status bar and its placement; the main-frame level of the command route.
#pragma once

#include "ui/core/command.h"
#include "ui/qt/export.h"
#include "ui/qt/frame_placement.h"

#include <QMainWindow>

namespace q3v::ui {

class StatusBar;

class Q3V_UI_API SdiFrameWnd : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit SdiFrameWnd(QWidget* parent = nullptr);
    ~SdiFrameWnd() override;

    // The frame takes the main-frame level of `router` (null: leaves it).
    void SetRouter(CommandRouter* router);

    void SetView(QWidget* view);
    QWidget* View() const { return centralWidget(); }
    void SetFrameStatusBar(StatusBar* bar);
    StatusBar* FrameStatusBar() const { return status_; }
    WindowPlacement GetPlacement() const;
    void SetPlacement(const WindowPlacement& placement);

protected:
    // A menu item's prompt (status tip) or the idle prompt (empty) for the status bar.
    virtual void OnSetMessageString(const QString& text);
    bool event(QEvent* event) override;

private:
    CommandRouter* router_ = nullptr;
    StatusBar* status_ = nullptr;
};

} // namespace q3v::ui
