// A window of the MDI frame (QMdiSubWindow): its client is a widget or a splitter, it knows
// its frame, remembers its normal rectangle while maximised, tells its owner of activation,
// may refuse to close, and is the child-frame level of the command route while active.
#pragma once

#include "ui/core/command.h"
#include "ui/core/frame_command_ids.h"
#include "ui/qt/export.h"
#include "ui/qt/frame_placement.h"

#include <QMdiSubWindow>

namespace q3v::ui {

class MdiFrameWnd;
class SplitterWnd;
class View;

// Splits the active child's client in two rows.

class Q3V_UI_API MdiChildWnd : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit MdiChildWnd(QWidget* parent = nullptr);
    ~MdiChildWnd() override;

    // The view the route starts from while this child is active (none by default).
    virtual View* GetActiveView() const { return nullptr; }
    // The child's command: the split of its splitter.
    bool OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui) override;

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
    // The frame's active child was maximised when this one was added (the area maximises
    // the newcomer then, so its own state no longer tells).
    bool AddedOverMaximised() const { return added_over_maximised_; }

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
    static const CommandEntry<MdiChildWnd> kCommands[];
public:
    // The command table, for the check of the command catalogue.
    static std::span<const CommandEntry<MdiChildWnd>> CommandTable();
private:
    void OnWindowSplit();
    void OnUpdateWindowSplit(CmdUI& cmd_ui);
    void RememberNormal();

    MdiFrameWnd* frame_ = nullptr;
    QRect normal_;
    bool added_over_maximised_ = false;
};

} // namespace q3v::ui
