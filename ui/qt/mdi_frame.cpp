#include "ui/qt/mdi_frame.h"

#include "ui/qt/mdi_child.h"
#include "ui/qt/status_bar.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMenu>
#include <QStatusTipEvent>

#include <algorithm>

namespace q3v::ui {

MdiFrameWnd::MdiFrameWnd(QWidget* parent) : QMainWindow(parent), client_(new QMdiArea(this)) {
    client_->setObjectName("mdi-client");
    client_->setActivationOrder(QMdiArea::StackingOrder);
    setCentralWidget(client_);
    connect(client_, &QMdiArea::subWindowActivated, this, &MdiFrameWnd::OnSubWindowActivated);
}

MdiFrameWnd::~MdiFrameWnd() {
    // The children go with the client; no activation news during the teardown.
    disconnect(client_, nullptr, this, nullptr);
}

MdiChildWnd* MdiFrameWnd::AddChild(MdiChildWnd* child) {
    child->frame_ = this;
    child->setAttribute(Qt::WA_DeleteOnClose);
    client_->addSubWindow(child);
    child->show();
    client_->setActiveSubWindow(child);
    return child;
}

MdiChildWnd* MdiFrameWnd::MDIGetActive(bool* maximized) const {
    auto* child = qobject_cast<MdiChildWnd*>(client_->activeSubWindow());
    if (maximized) *maximized = child && child->isMaximized();
    return child;
}

void MdiFrameWnd::MDIActivate(MdiChildWnd* child) {
    if (!child) return;
    if (child->isMinimized()) child->showNormal();
    client_->setActiveSubWindow(child);
}

void MdiFrameWnd::MDINext(bool previous) {
    // Z order: the active window is on top; "next" is the one right behind it.
    const auto list = WindowList();
    if (list.size() < 2) return;
    MDIActivate(previous ? list.back() : list[1]);
}

void MdiFrameWnd::MDIRestore(MdiChildWnd* child) {
    if (child) child->showNormal();
}

void MdiFrameWnd::MDIMaximize(MdiChildWnd* child) {
    if (child) child->showMaximized();
}

void MdiFrameWnd::MDICascade() { client_->cascadeSubWindows(); }

void MdiFrameWnd::MDITile(bool horizontal) {
    // QMdiArea tiles in a grid; side by side or one above the other is laid out here.
    std::vector<MdiChildWnd*> list;
    for (QMdiSubWindow* w : client_->subWindowList(QMdiArea::CreationOrder))
        if (auto* c = qobject_cast<MdiChildWnd*>(w); c && !c->isMinimized()) list.push_back(c);
    if (list.empty()) return;
    const QRect area = client_->viewport()->rect();
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        MdiChildWnd* c = list[static_cast<size_t>(i)];
        if (c->isMaximized()) c->showNormal();
        QRect r;
        if (horizontal) {
            const int h = area.height() / n;
            r = QRect(area.left(), area.top() + i * h, area.width(), i == n - 1 ? area.height() - i * h : h);
        } else {
            const int w = area.width() / n;
            r = QRect(area.left() + i * w, area.top(), i == n - 1 ? area.width() - i * w : w, area.height());
        }
        c->setGeometry(r);
    }
}

std::vector<MdiChildWnd*> MdiFrameWnd::WindowList() const {
    std::vector<MdiChildWnd*> list;
    const auto windows = client_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (auto* c = qobject_cast<MdiChildWnd*>(*it)) list.push_back(c);
    // The active window leads even when a restored window is drawn above a maximised one.
    if (auto* active = MDIGetActive()) {
        auto pos = std::find(list.begin(), list.end(), active);
        if (pos != list.end()) std::rotate(list.begin(), pos, pos + 1);
    }
    return list;
}

void MdiFrameWnd::SetWindowMenu(QMenu* menu) {
    if (window_menu_) disconnect(window_menu_, nullptr, this, nullptr);
    for (QAction* a : list_actions_) delete a;
    list_actions_.clear();
    window_menu_ = menu;
    if (menu) connect(menu, &QMenu::aboutToShow, this, &MdiFrameWnd::UpdateWindowList);
}

void MdiFrameWnd::UpdateWindowList() {
    if (!window_menu_) return;
    for (QAction* a : list_actions_) delete a;
    list_actions_.clear();
    const auto list = WindowList();
    if (list.empty()) return;
    list_actions_.push_back(window_menu_->addSeparator());
    MdiChildWnd* active = MDIGetActive();
    int n = 0;
    for (MdiChildWnd* c : list) {
        if (n == kMaxWindowList) break;
        const unsigned id = kFirstMdiChild + static_cast<unsigned>(n);
        ++n;
        QString title = c->windowTitle();
        title.replace("&", "&&");
        QAction* a = window_menu_->addAction(QString("&%1 %2").arg(n).arg(title));
        a->setObjectName(QString("id%1").arg(id));
        a->setCheckable(true);
        a->setChecked(c == active);
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { ActivateListEntry(id); });
        list_actions_.push_back(a);
    }
}

bool MdiFrameWnd::ActivateListEntry(unsigned id) {
    const auto list = WindowList();
    if (id < kFirstMdiChild || id - kFirstMdiChild >= list.size()) return false;
    MDIActivate(list[id - kFirstMdiChild]);
    return true;
}

void MdiFrameWnd::SetFrameStatusBar(StatusBar* bar) {
    status_ = bar;
    setStatusBar(bar);
}

WindowPlacement MdiFrameWnd::GetPlacement() const { return PlacementOf(*this); }

void MdiFrameWnd::SetPlacement(const WindowPlacement& placement) { ApplyPlacement(*this, placement); }

void MdiFrameWnd::OnSetMessageString(const QString& text) {
    if (status_) status_->SetText(text);
}

void MdiFrameWnd::OnChildActivate(MdiChildWnd*, MdiChildWnd*) {}

bool MdiFrameWnd::event(QEvent* event) {
    // Menu prompts go through the status bar's text (and its lock), not a passing message.
    if (event->type() == QEvent::StatusTip) {
        OnSetMessageString(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MdiFrameWnd::OnSubWindowActivated(QMdiSubWindow* window) {
    auto* now = qobject_cast<MdiChildWnd*>(window);
    MdiChildWnd* before = active_; // null once deleted
    // QMdiArea also reports null while the frame itself is inactive; a child that is still
    // open stays the active one.
    const bool before_open =
        before && before->isVisible() && client_->subWindowList().contains(before);
    if (!now && before_open) return;
    if (now == before && now) return;
    if (!now && !had_child_) return;
    active_ = now;
    had_child_ = now != nullptr;
    if (before && before != now) before->OnMDIActivate(false, now);
    if (now) now->OnMDIActivate(true, before);
    OnChildActivate(now, before);
    emit childActivated(now);
}

} // namespace q3v::ui
