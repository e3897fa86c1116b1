// The multiple-document main frame: a QMainWindow whose central widget is the MDI client
// (QMdiArea). It activates, cycles, restores, maximises, cascades and tiles its children,
// keeps the Window menu's list of windows (Z order, the active window first), is the
// main-frame level of the command route, forwards menu prompts to the status bar and gives
// its placement.
#pragma once

#include "ui/core/command.h"
#include "ui/core/frame_command_ids.h"
#include "ui/qt/export.h"
#include "ui/qt/frame_placement.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace q3v::ui {

class MdiChildWnd;
class MenuModel;
class StatusBar;
class StatusBarService;

// The Window menu's commands that the frame serves.

class Q3V_UI_API MdiFrameWnd : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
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
    // Children that cascade and tile leave where they are (a docked output window).
    std::function<bool(const MdiChildWnd&)> keepsPlaceOnArrange;
    // The children in Z order, the active (topmost) first.
    std::vector<MdiChildWnd*> WindowList() const;

    // The frame takes the main-frame level of `router` and gives its active child the
    // child-frame level (and that child's active view the view level); null leaves it.
    void SetRouter(CommandRouter* router);
    CommandRouter* Router() const { return router_; }
    // The menu whose window-list slot lists the children (WindowList order, ids
    // kFirstMdiChild + n); kept up to date as children come, go, activate and change titles.
    void SetWindowListModel(MenuModel* model);
    void RefreshWindowList();
    // Activates the window of list entry `id` (kFirstMdiChild + n); false when absent.
    bool ActivateListEntry(unsigned id);

    // The frame's title; kept when a maximised child would change it.
    void SetFrameTitle(const QString& title);

    // The frame's commands: the window list, cascade and the two tilings.
    bool OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui) override;

    void SetFrameStatusBar(StatusBar* bar);
    StatusBar* FrameStatusBar() const { return status_; }
    // Makes the frame's status bar the process's status and progress services while the
    // frame lives (menu prompts come to OnSetMessageString).
    void InstallStatusService();

    // Files dropped onto the frame: the handler gets their absolute paths in drop order
    // (a drop without a local file is refused). Without a handler the drop is taken and
    // dropped.
    using DropHandler = std::function<void(const std::vector<std::string>& paths)>;
    void SetDropHandler(DropHandler handler) { drop_handler_ = std::move(handler); }

    WindowPlacement GetPlacement() const;
    void SetPlacement(const WindowPlacement& placement);

signals:
    // A child became active (null: the last child went away).
    void childActivated(q3v::ui::MdiChildWnd* child);

protected:
    // A menu item's prompt (status tip) or the idle prompt (empty) for the status bar.
    virtual void OnSetMessageString(const QString& text);
    // The dropped files; calls the drop handler.
    virtual void OnDropFiles(const std::vector<std::string>& paths);
    // After the active child changed; `activated` is null when no child is left.
    virtual void OnChildActivate(MdiChildWnd* activated, MdiChildWnd* deactivated);

    bool event(QEvent* event) override;
    // When the last of the frame's menus closes, the message pane goes back to the idle
    // message.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The children cascade and tile arrange: not minimised, not kept in place.
    std::vector<MdiChildWnd*> ArrangedChildren() const;
    QString frame_title_;
    friend class MdiChildWnd;
    static const CommandEntry<MdiFrameWnd> kCommands[];
public:
    // The command table, for the check of the command catalogue.
    static std::span<const CommandEntry<MdiFrameWnd>> CommandTable();
private:
    void OnSubWindowActivated(QMdiSubWindow* window);
    void OnWindowCascade();
    void OnWindowTileHorz();
    void OnWindowTileVert();
    void OnWindowList(unsigned id);
    void OnUpdateWindowCmd(CmdUI& cmd_ui);
    void OnUpdateWindowList(CmdUI& cmd_ui);
    void ChildGoing(MdiChildWnd* child);
    void RefreshWindowListWithout(const MdiChildWnd* going);

    QMdiArea* client_;
    CommandRouter* router_ = nullptr;
    MenuModel* window_list_model_ = nullptr;
    StatusBar* status_ = nullptr;
    std::unique_ptr<StatusBarService> status_service_;
    QPointer<MdiChildWnd> active_;
    DropHandler drop_handler_;
    bool had_child_ = false;
};

} // namespace q3v::ui
