/*
 * Serves the split command for a splitter client, passes activation to the frame if there is one,
 * and keeps a normal rectangle while the window is maximised or minimised. The frame sets frame_
 * in AddChild and clears it in its own destructor. An accepted close and the destructor both
 * report through ChildGoing, so the frame may hear of the same child twice.
 */
#include "ui/qt/mdi_child.h"

#include "ui/qt/mdi_frame.h"
#include "ui/qt/splitter_wnd.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace q3v::ui {

MdiChildWnd::MdiChildWnd(QWidget* parent) : QMdiSubWindow(parent) {}

MdiChildWnd::~MdiChildWnd() {
    if (frame_) frame_->ChildGoing(this);
}

const CommandEntry<MdiChildWnd> MdiChildWnd::kCommands[] = {
    Command(kIdWindowSplit, &MdiChildWnd::OnWindowSplit, &MdiChildWnd::OnUpdateWindowSplit),
};

std::span<const CommandEntry<MdiChildWnd>> MdiChildWnd::CommandTable() { return kCommands; }

bool MdiChildWnd::OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui) {
    return DispatchCommand(this, kCommands, id, phase, cmd_ui) || CommandTarget::OnCmdMsg(id, phase, cmd_ui);
}

void MdiChildWnd::OnWindowSplit() {
    if (SplitterWnd* s = Splitter()) s->SplitRow();
}

void MdiChildWnd::OnUpdateWindowSplit(CmdUI& cmd_ui) {
    const SplitterWnd* s = Splitter();
    cmd_ui.Enable(s && s->GetRowCount() < SplitterWnd::kMaxRows);
}

SplitterWnd* MdiChildWnd::Splitter() const { return qobject_cast<SplitterWnd*>(widget()); }

void MdiChildWnd::MDIActivate() {
    if (frame_) frame_->MDIActivate(this);
    else if (mdiArea()) mdiArea()->setActiveSubWindow(this);
}

void MdiChildWnd::MDIMaximize() { showMaximized(); }

void MdiChildWnd::MDIRestore() { showNormal(); }

bool MdiChildWnd::MDIDestroy() { return close(); }

WindowPlacement MdiChildWnd::GetPlacement() const {
    const bool away = isMaximized() || isMinimized();
    // A rectangle never recorded is invalid; geometry() then stands in, even while maximised or
    // minimised.
    return {away && normal_.isValid() ? normal_ : geometry(), isMaximized()};
}

void MdiChildWnd::SetPlacement(const WindowPlacement& placement) {
    if (isMaximized() || isMinimized()) showNormal();
    if (!placement.normal.isEmpty()) setGeometry(placement.normal);
    // Recorded here because RememberNormal skips a hidden window, and before showMaximized, after
    // which geometry() is no longer the normal rectangle.
    normal_ = geometry();
    if (placement.maximized) showMaximized();
}

void MdiChildWnd::OnMDIActivate(bool, MdiChildWnd*) {}

bool MdiChildWnd::OnClose() { return true; }

void MdiChildWnd::closeEvent(QCloseEvent* event) {
    if (!OnClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    // The deletion that AddChild asks for on close comes after this handler, so the route and
    // window list drop the child now.
    if (event->isAccepted() && frame_) frame_->ChildGoing(this);
}

void MdiChildWnd::RememberNormal() {
    if (!isMaximized() && !isMinimized() && isVisible()) normal_ = geometry();
}

void MdiChildWnd::moveEvent(QMoveEvent* event) {
    QMdiSubWindow::moveEvent(event);
    RememberNormal();
}

void MdiChildWnd::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    RememberNormal();
}

} // namespace q3v::ui
