#include "ui/qt/mdi_frame.h"

#include "ui/core/document.h"
#include "ui/core/menu_model.h"
#include "ui/qt/drop_target.h"
#include "ui/qt/mdi_child.h"
#include "ui/qt/status_bar.h"
#include "ui/qt/status_service.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMenu>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace q3v::ui {

MdiFrameWnd::MdiFrameWnd(QWidget* parent) : QMainWindow(parent), client_(new QMdiArea(this)) {
    client_->setObjectName("mdi-client");
    client_->setActivationOrder(QMdiArea::StackingOrder);
    setCentralWidget(client_);
    connect(client_, &QMdiArea::subWindowActivated, this, &MdiFrameWnd::OnSubWindowActivated);
    qApp->installEventFilter(this);
    // Files dropped on the frame or its client area (the area behind the children).
    const auto dropped = [this](const std::vector<std::string>& paths) { OnDropFiles(paths); };
    new DropTarget(this, dropped);
    new DropTarget(client_, dropped);
}

MdiFrameWnd::~MdiFrameWnd() {
    // The children go with the client; no activation news during the teardown.
    disconnect(client_, nullptr, this, nullptr);
    // Every child that names this frame forgets it, also one the client no longer lists (a
    // closed or removed window still waiting for its deletion among the frame's children).
    for (MdiChildWnd* c : findChildren<MdiChildWnd*>())
        if (c->frame_ == this) c->frame_ = nullptr;
    if (router_) {
        router_->SetActiveView(nullptr);
        router_->SetTarget(RouteLevel::child_frame, nullptr);
        router_->Forget(this);
    }
}

const CommandEntry<MdiFrameWnd> MdiFrameWnd::kCommands[] = {
    Command(kIdWindowCascade, &MdiFrameWnd::OnWindowCascade, &MdiFrameWnd::OnUpdateWindowCmd),
    Command(kIdWindowTileHorz, &MdiFrameWnd::OnWindowTileHorz, &MdiFrameWnd::OnUpdateWindowCmd),
    Command(kIdWindowTileVert, &MdiFrameWnd::OnWindowTileVert, &MdiFrameWnd::OnUpdateWindowCmd),
    CommandRange(kFirstMdiChild, kFirstMdiChild + kMaxWindowListItems - 1, &MdiFrameWnd::OnWindowList,
                 &MdiFrameWnd::OnUpdateWindowList),
};

std::span<const CommandEntry<MdiFrameWnd>> MdiFrameWnd::CommandTable() { return kCommands; }

bool MdiFrameWnd::OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui) {
    return DispatchCommand(this, kCommands, id, phase, cmd_ui) || CommandTarget::OnCmdMsg(id, phase, cmd_ui);
}

void MdiFrameWnd::OnWindowCascade() { MDICascade(); }
void MdiFrameWnd::OnWindowTileHorz() { MDITile(true); }
void MdiFrameWnd::OnWindowTileVert() { MDITile(false); }
void MdiFrameWnd::OnWindowList(unsigned id) { ActivateListEntry(id); }

void MdiFrameWnd::OnUpdateWindowCmd(CmdUI& cmd_ui) { cmd_ui.Enable(MDIGetActive() != nullptr); }

void MdiFrameWnd::OnUpdateWindowList(CmdUI& cmd_ui) {
    const auto list = WindowList();
    const unsigned n = cmd_ui.id() - kFirstMdiChild;
    cmd_ui.Enable(n < list.size());
    cmd_ui.SetCheck(n < list.size() && list[n] == MDIGetActive() ? 1 : 0);
}

void MdiFrameWnd::SetRouter(CommandRouter* router) {
    if (router_ == router) return;
    if (router_) {
        router_->SetTarget(RouteLevel::child_frame, nullptr);
        router_->Forget(this);
    }
    router_ = router;
    if (!router_) return;
    router_->SetTarget(RouteLevel::main_frame, this);
    MdiChildWnd* active = MDIGetActive();
    router_->SetTarget(RouteLevel::child_frame, active);
    router_->SetActiveView(active ? active->GetActiveView() : nullptr);
}

void MdiFrameWnd::SetWindowListModel(MenuModel* model) {
    window_list_model_ = model;
    RefreshWindowList();
}

void MdiFrameWnd::RefreshWindowList() { RefreshWindowListWithout(nullptr); }

void MdiFrameWnd::RefreshWindowListWithout(const MdiChildWnd* going) {
    if (!window_list_model_) return;
    std::vector<WindowListEntry> entries;
    MdiChildWnd* active = MDIGetActive();
    for (MdiChildWnd* c : WindowList()) {
        if (c == going) continue;
        // A title's "&" is shown as such, not taken as a mnemonic.
        entries.push_back({c->windowTitle().replace("&", "&&").toStdString(), c == active});
    }
    window_list_model_->SetWindowList(std::move(entries));
}

void MdiFrameWnd::ChildGoing(MdiChildWnd* child) {
    if (active_ == child) {
        // The route must not keep a child that is going, even before QMdiArea names the next;
        // nor may the next activation treat the half-destroyed child as the one it leaves.
        if (router_) router_->SetActiveView(nullptr);
        active_ = nullptr;
    }
    if (router_) router_->Forget(child);
    RefreshWindowListWithout(child);
}

void MdiFrameWnd::InstallStatusService() {
    status_service_.reset();
    if (status_)
        status_service_ = std::make_unique<StatusBarService>(*status_, [this](const QString& t) { OnSetMessageString(t); });
}

MdiChildWnd* MdiFrameWnd::AddChild(MdiChildWnd* child) {
    child->frame_ = this;
    MDIGetActive(&child->added_over_maximised_);
    child->setAttribute(Qt::WA_DeleteOnClose);
    client_->addSubWindow(child);
    connect(child, &QWidget::windowTitleChanged, this, &MdiFrameWnd::RefreshWindowList);
    child->show();
    client_->setActiveSubWindow(child);
    RefreshWindowList();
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

std::vector<MdiChildWnd*> MdiFrameWnd::ArrangedChildren() const {
    std::vector<MdiChildWnd*> list;
    for (QMdiSubWindow* w : client_->subWindowList(QMdiArea::CreationOrder))
        if (auto* c = qobject_cast<MdiChildWnd*>(w);
            c && !c->isMinimized() && !(keepsPlaceOnArrange && keepsPlaceOnArrange(*c)))
            list.push_back(c);
    return list;
}

void MdiFrameWnd::MDICascade() {
    const std::vector<MdiChildWnd*> list = ArrangedChildren();
    if (list.empty()) return;
    // Each window one title bar lower and further right than the one before, all the same
    // size, the last one on top; the active one stays active.
    const QRect area = client_->viewport()->rect();
    const int step = std::max(list.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight), 8);
    const int n = static_cast<int>(list.size());
    const QSize size(std::max(area.width() - (n - 1) * step, area.width() * 2 / 3),
                     std::max(area.height() - (n - 1) * step, area.height() * 2 / 3));
    MdiChildWnd* active = MDIGetActive();
    for (int i = 0; i < n; ++i) {
        MdiChildWnd* c = list[static_cast<size_t>(i)];
        if (c->isMaximized()) c->showNormal();
        const int off = (i * step) % std::max(1, std::min(area.width(), area.height()) / 3);
        c->setGeometry(QRect(area.topLeft() + QPoint(off, off), size));
        c->raise();
    }
    if (active) active->raise();
}

void MdiFrameWnd::MDITile(bool horizontal) {
    // QMdiArea tiles in a grid; side by side or one above the other is laid out here.
    const std::vector<MdiChildWnd*> list = ArrangedChildren();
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

bool MdiFrameWnd::ActivateListEntry(unsigned id) {
    const auto list = WindowList();
    if (id < kFirstMdiChild || id - kFirstMdiChild >= list.size()) return false;
    MDIActivate(list[id - kFirstMdiChild]);
    return true;
}

void MdiFrameWnd::SetFrameStatusBar(StatusBar* bar) {
    status_service_.reset();
    status_ = bar;
    setStatusBar(bar);
}

WindowPlacement MdiFrameWnd::GetPlacement() const { return PlacementOf(*this); }

void MdiFrameWnd::SetPlacement(const WindowPlacement& placement) { ApplyPlacement(*this, placement); }

void MdiFrameWnd::OnSetMessageString(const QString& text) {
    if (status_) status_->SetText(text);
}

void MdiFrameWnd::OnChildActivate(MdiChildWnd*, MdiChildWnd*) {}

void MdiFrameWnd::OnDropFiles(const std::vector<std::string>& paths) {
    if (drop_handler_) drop_handler_(paths);
}

bool MdiFrameWnd::event(QEvent* event) {
    // Menu prompts go through the status bar's text (and its lock), not a passing message.
    if (event->type() == QEvent::StatusTip) {
        OnSetMessageString(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    // A maximised child appends " - [its title]" to the frame's title, and puts back a stale
    // one when restored; the frame's own title already names the active document.
    if (event->type() == QEvent::WindowTitleChange && !frame_title_.isNull() &&
        windowTitle() != frame_title_) {
        setWindowTitle(frame_title_);
        return true;
    }
    return QMainWindow::event(event);
}

void MdiFrameWnd::SetFrameTitle(const QString& title) {
    frame_title_ = title;
    setWindowTitle(title);
}

bool MdiFrameWnd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && qobject_cast<QMenu*>(watched)) {
        for (QWidget* w = static_cast<QWidget*>(watched)->parentWidget(); w; w = w->parentWidget())
            if (w == this) {
                // The closing menu is still the active popup while it hides. The item chosen
                // runs its command after the hide: a text that the command put in the pane
                // stays.
                const QString prompt = status_ ? status_->Text() : QString();
                QTimer::singleShot(0, this, [this, prompt] {
                    if (!QApplication::activePopupWidget() && (!status_ || status_->Text() == prompt))
                        OnSetMessageString(StatusBarService::PromptText(kIdsIdleMessage));
                });
                break;
            }
    }
    return QMainWindow::eventFilter(watched, event);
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
    if (router_) {
        router_->SetTarget(RouteLevel::child_frame, now);
        router_->SetActiveView(now ? now->GetActiveView() : nullptr);
    }
    if (before && before != now) before->OnMDIActivate(false, now);
    if (now) now->OnMDIActivate(true, before);
    OnChildActivate(now, before);
    RefreshWindowList();
    emit childActivated(now);
}

} // namespace q3v::ui
