/*
 * Ties the application's shared services to Qt's event loop. The constructor publishes the command
 * router and the clipboard, and the destructor withdraws them. In between, the event filter sees
 * events before their receivers: it marks an idle pass as due and offers keys to
 * PreTranslateMessage. When the loop is about to wait, AboutToBlock makes one OnIdle call and uses
 * idle_timer_ to wake the loop for the next. WinApp and WaitCursor share one wait-cursor count, so
 * Qt's override cursor is set once and restored once.
 */
#include "ui/qt/win_app.h"

#include "ui/qt/clipboard_qt.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/key_translate.h"
#include "ui/qt/qt_dispatcher.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace q3v::ui {

namespace {
WinApp* g_app = nullptr;
int g_wait_cursors = 0;

// Mouse moves are left out, so moving the pointer does not by itself make an idle pass due.
bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}
} // namespace

// The initialisers rely on the members' declaration order: router_ exists before actions_ takes
// it, and clipboard_ before it is installed. The clipboard replaced here is kept for the
// destructor.
WinApp::WinApp(QApplication& app)
    : app_(app), dispatcher_(std::make_unique<QtDispatcher>()),
      actions_(std::make_unique<CommandActions>(router_)),
      clipboard_(std::make_unique<QtClipboard>()), previous_clipboard_(SetClipboard(clipboard_.get())) {
    g_app = this;
    router_.SetTarget(RouteLevel::application, this);
    SetCommandRouter(&router_);
    idle_timer_ = new QTimer(this);
    idle_timer_->setSingleShot(true);
    // The timer only wakes the loop; the pass itself runs when the loop is about to wait.
    connect(idle_timer_, &QTimer::timeout, this, [] {});
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(app_.thread()))
        connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &WinApp::AboutToBlock);
    app_.installEventFilter(this);
}

WinApp::~WinApp() {
    app_.removeEventFilter(this);
    // Each global is reset only if it still points to this object's part, so a service installed
    // later by someone else stays.
    if (GetCommandRouter() == &router_)
        SetCommandRouter(nullptr);
    if (GetClipboard() == clipboard_.get())
        SetClipboard(previous_clipboard_);
    if (g_app == this)
        g_app = nullptr;
}

WinApp* WinApp::Get() {
    return g_app;
}

int WinApp::AddKeyHandler(KeyHandler handler) {
    // Key and idle handlers draw from the same counter, so a token belongs to one list only.
    key_handlers_.emplace_back(next_token_, std::move(handler));
    return next_token_++;
}

void WinApp::RemoveKeyHandler(int token) {
    std::erase_if(key_handlers_, [token](const auto& h) { return h.first == token; });
}

bool WinApp::PreTranslateMessage(QObject* receiver, const KeyStroke& key, bool down) {
    // A handler may remove itself: call a copy.
    const auto handlers = key_handlers_;
    // Because of the copy, a handler added during this loop first gets the next key, and one
    // removed meanwhile is still called for this one.
    for (const auto& [token, handler] : handlers)
        if (handler(receiver, key, down))
            return true;
    return false;
}

int WinApp::AddIdleHandler(std::function<void()> handler) {
    idle_handlers_.emplace_back(next_token_, std::move(handler));
    return next_token_++;
}

void WinApp::RemoveIdleHandler(int token) {
    std::erase_if(idle_handlers_, [token](const auto& h) { return h.first == token; });
}

bool WinApp::OnIdle(long count) {
    if (count == 0) {
        actions_->UpdateAll();
        const auto handlers = idle_handlers_;
        for (const auto& [token, handler] : handlers)
            handler();
    }
    return false;
}

// Leaves idle_count_, idle_done_ and last_idle_ alone, so a pass that the event loop still owes
// takes place as well.
void WinApp::RunIdle() {
    if (in_idle_)
        return;
    in_idle_ = true;
    for (long count = 0; count < kMaxIdleCalls && OnIdle(count); ++count) {
    }
    in_idle_ = false;
}

bool WinApp::IdleAllowed() const {
    return !in_idle_ && !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

void WinApp::AboutToBlock() {
    if (idle_done_ || !IdleAllowed())
        return;
    // Only the first call of a pass is held back. If the last pass began 30 ms ago, the timer
    // wakes the loop in 70 ms and idle_done_ stays false, so the pass runs then.
    if (idle_count_ == 0 && last_idle_.isValid() && last_idle_.elapsed() < kIdleIntervalMs) {
        if (!idle_timer_->isActive())
            idle_timer_->start(static_cast<int>(kIdleIntervalMs - last_idle_.elapsed()));
        return;
    }
    if (idle_count_ == 0)
        last_idle_.start();
    // One call per wait, so events that came meanwhile go first; more work wakes the loop.
    in_idle_ = true;
    const bool more = OnIdle(idle_count_++);
    in_idle_ = false;
    if (more)
        idle_timer_->start(0);
    else
        idle_done_ = true;
}

bool WinApp::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The idle timer's own wake-up must not count as activity: it would set the count back to 0
    // and a pass of several calls would never get past OnIdle(0).
    if ((IsInput(type) || type == QEvent::Timer || type == QEvent::MetaCall) &&
        watched != idle_timer_) {
        idle_count_ = 0; // something happened: a new idle pass is due
        idle_done_ = false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    // Only widgets take keys (a window hands its keys on to its focus widget), and an event
    // handed on to a parent widget was offered already.
    QWidget* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    const auto* key_event = static_cast<const QKeyEvent*>(event);
    const LastKey now{key_event, widget, type, key_event->key(), key_event->modifiers(),
                      key_event->timestamp()};
    // The address alone proves nothing, as a later event can reuse it, so the contents are
    // compared too, and the receiver must be an ancestor of the last one.
    const bool handed_on = last_key_.event == now.event && last_key_.type == now.type &&
                           last_key_.key == now.key && last_key_.mods == now.mods &&
                           last_key_.timestamp == now.timestamp && last_key_.widget &&
                           widget != last_key_.widget && widget->isAncestorOf(last_key_.widget);
    // Stored even for a handed-on event, so the next parent up is compared with this widget.
    last_key_ = now;
    if (handed_on)
        return false;
    const KeyStroke key = TranslateKey(*static_cast<QKeyEvent*>(event));
    if (key.vk == kVkNone)
        return false;
    return PreTranslateMessage(watched, key, type == QEvent::KeyPress);
}

void WinApp::BeginWaitCursor() {
    ++wait_count_;
    if (g_wait_cursors++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void WinApp::EndWaitCursor() {
    // An End without its Begin is ignored, so it cannot use up a count held by a WaitCursor.
    if (wait_count_ == 0)
        return;
    --wait_count_;
    if (--g_wait_cursors == 0)
        QApplication::restoreOverrideCursor();
}

WaitCursor::WaitCursor() {
    if (g_wait_cursors++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    // With a BeginWaitCursor still open the count only drops from 2 to 1 and the cursor stays.
    if (--g_wait_cursors == 0)
        QApplication::restoreOverrideCursor();
}

} // namespace q3v::ui
