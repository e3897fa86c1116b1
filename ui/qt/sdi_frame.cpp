/*
 * Passes menu prompts to the frame's own status bar and keeps the frame registered with at most
 * one command router while it lives.
 */
#include "ui/qt/sdi_frame.h"

#include "ui/qt/status_bar.h"

#include <QEvent>
#include <QStatusTipEvent>

namespace q3v::ui {

SdiFrameWnd::SdiFrameWnd(QWidget* parent) : QMainWindow(parent) {}

// Forget is called through router_ here, so the router must outlive the frame or be left earlier
// with SetRouter(nullptr).
SdiFrameWnd::~SdiFrameWnd() { SetRouter(nullptr); }

void SdiFrameWnd::SetRouter(CommandRouter* router) {
    if (router_) router_->Forget(this);
    router_ = router;
    if (router_) router_->SetTarget(RouteLevel::main_frame, this);
}

void SdiFrameWnd::SetView(QWidget* view) { setCentralWidget(view); }

void SdiFrameWnd::SetFrameStatusBar(StatusBar* bar) {
    status_ = bar;
    setStatusBar(bar);
}

WindowPlacement SdiFrameWnd::GetPlacement() const { return PlacementOf(*this); }

void SdiFrameWnd::SetPlacement(const WindowPlacement& placement) { ApplyPlacement(*this, placement); }

void SdiFrameWnd::OnSetMessageString(const QString& text) {
    if (status_) status_->SetText(text);
}

bool SdiFrameWnd::event(QEvent* event) {
    // QMainWindow would show the tip as a temporary message that hides the panes; returning true
    // keeps it from getting there.
    if (event->type() == QEvent::StatusTip) {
        OnSetMessageString(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

} // namespace q3v::ui
