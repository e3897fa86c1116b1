// The multiple-document main frame: a QMainWindow whose central widget is the MDI client
// (QMdiArea). It activates, cycles, restores, maximises, cascades and tiles its children,
// keeps the Window menu's list of windows (Z order, the active window first), forwards menu
// prompts to the status bar and gives its placement.
#pragma once

#include "ui/qt/frame_placement.h"
#include "ui/qt/window_api.h"

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace q3v::ui {

class MdiChildWnd;
class StatusBar;

class Q3V_UI_API MdiFrameWnd : public QMainWindow {
    Q_OBJECT
public:
    // Ids of the Window menu's list entries: the first window, the next ...
    static constexpr unsigned kFirstMdiChild = 0xFF00;
    static constexpr int kMaxWindowList = 9;

    explicit MdiFrameWnd(QWidget* parent = nullptr);
    ~MdiFrameWnd() override;

    QMdiArea* MdiClient() const { return client_; }

    // Takes the child, shows it and makes it active.
    MdiChildWnd* AddChild(MdiChildWnd* child);
    // The active child (null when none); `maximized` tells whether it is maximised.
    MdiChildWnd* MDIGetActive(bool* maximized = nullptr) const;
    void MDIActivate(MdiChildWnd* child);
    // Activates the window behind the active one (`previous`: the one at the back).
    void MDINext(bool previous = false);
    void MDIRestore(MdiChildWnd* child);
    void MDIMaximize(MdiChildWnd* child);
    void MDICascade();
    void MDITile(bool horizontal);
    // The children in Z order, the active (topmost) first.
    std::vector<MdiChildWnd*> WindowList() const;

    // The Window menu: before it opens, its list of windows ("&1 title" ..., the active one
    // checked) is rebuilt below the menu's own items; choosing one activates that window.
    void SetWindowMenu(QMenu* menu);
    QMenu* WindowMenu() const { return window_menu_; }
    // Rebuilds the list now (also done by aboutToShow).
    void UpdateWindowList();
    // Activates the window of list entry `id` (kFirstMdiChild + n); false when absent.
    bool ActivateListEntry(unsigned id);

    void SetFrameStatusBar(StatusBar* bar);
    StatusBar* FrameStatusBar() const { return status_; }

    WindowPlacement GetPlacement() const;
    void SetPlacement(const WindowPlacement& placement);

signals:
    // A child became active (null: the last child went away).
    void childActivated(q3v::ui::MdiChildWnd* child);

protected:
    // A menu item's prompt (status tip) or the idle prompt (empty) for the status bar.
    virtual void OnSetMessageString(const QString& text);
    // After the active child changed; `activated` is null when no child is left.
    virtual void OnChildActivate(MdiChildWnd* activated, MdiChildWnd* deactivated);

    bool event(QEvent* event) override;

private:
    void OnSubWindowActivated(QMdiSubWindow* window);

    QMdiArea* client_;
    QMenu* window_menu_ = nullptr;
    std::vector<QAction*> list_actions_;
    StatusBar* status_ = nullptr;
    QPointer<MdiChildWnd> active_;
    bool had_child_ = false;
};

} // namespace q3v::ui
