// The application object on QApplication: the command route's application level, the idle
// pass, pre-translation of keys and the wait cursor.
//
// An application event filter takes every key press and release before the focus widget
// sees it, turns it into a KeyStroke (ui/qt/key_translate.h, the one key table; synthetic
// events take the same path) and offers it to PreTranslateMessage, whose base offers it to
// the key handlers (accelerators, shortcut keys) in the order they were added: a handler
// that answers true eats the key.
//
// The idle pass runs when the event loop is about to wait (the event dispatcher's
// aboutToBlock) after input, a timer or a queued call, at most every 100 ms, outside modal
// dialogs and open menus: OnIdle(0), OnIdle(1), ... while it answers true, one call per
// wait of the loop; the base refreshes the command actions (tool bars) and runs the idle
// handlers.
#pragma once

#include "ui/core/command.h"
#include "ui/core/keys.h"
#include "ui/qt/export.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QTimer;

namespace q3v::ui {

class CommandActions;
class QtDispatcher;
class QtClipboard;
class Clipboard;

class Q3V_UI_API WinApp : public QObject, public CommandTarget {
    Q_OBJECT
public:
    // One per process; makes the router (with this object at the application level), the
    // command actions and the Qt dispatcher, installs the event filter and the system
    // clipboard as the clipboard service (while it lives).
    explicit WinApp(QApplication& app);
    ~WinApp() override;
    static WinApp* Get();

    CommandRouter& router() { return router_; }
    CommandActions& actions() { return *actions_; }
    QtDispatcher& dispatcher() { return *dispatcher_; }

    // `receiver` is the object the key event is for; true eats the key.
    using KeyHandler = std::function<bool(QObject* receiver, const KeyStroke& key, bool down)>;
    // Answers a token for RemoveKeyHandler.
    int AddKeyHandler(KeyHandler handler);
    void RemoveKeyHandler(int token);
    virtual bool PreTranslateMessage(QObject* receiver, const KeyStroke& key, bool down);

    int AddIdleHandler(std::function<void()> handler);
    void RemoveIdleHandler(int token);
    // `count` counts the calls of one idle pass from 0; true asks for another call.
    virtual bool OnIdle(long count);
    // Runs one idle pass now, OnIdle(0), OnIdle(1), ... while it answers true, at most
    // kMaxIdleCalls calls (tests, and before a scenario's "wait idle" answers).
    void RunIdle();
    static constexpr long kMaxIdleCalls = 100;

    // Counted: the wait cursor shows from the first Begin until the matching End.
    void BeginWaitCursor();
    void EndWaitCursor();
    int wait_cursor_count() const { return wait_count_; }

    static constexpr int kIdleIntervalMs = 100;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AboutToBlock();
    bool IdleAllowed() const;

    QApplication& app_;
    CommandRouter router_;
    std::unique_ptr<QtDispatcher> dispatcher_;
    std::unique_ptr<CommandActions> actions_;
    std::unique_ptr<QtClipboard> clipboard_;
    Clipboard* previous_clipboard_ = nullptr;
    std::vector<std::pair<int, KeyHandler>> key_handlers_;
    std::vector<std::pair<int, std::function<void()>>> idle_handlers_;
    int next_token_ = 1;
    QElapsedTimer last_idle_;
    QTimer* idle_timer_ = nullptr;
    long idle_count_ = 0;
    bool idle_done_ = false; // the pass ended; input, a timer or a queued call starts the next
    bool in_idle_ = false;
    int wait_count_ = 0;
    // The key event last offered, and the widget it went to: the same event handed on to a
    // parent widget (not accepted by the child) is not offered again.
    struct LastKey {
        const QEvent* event = nullptr;
        QPointer<QWidget> widget;
        int type = 0;
        int key = 0;
        unsigned mods = 0;
        unsigned long long timestamp = 0;
    };
    LastKey last_key_;
};

// Shows the wait cursor while it lives.
class Q3V_UI_API WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace q3v::ui
