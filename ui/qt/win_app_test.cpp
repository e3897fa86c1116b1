/*
 * Runs the application object and the event-loop dispatcher against the real QApplication that
 * qApp points to. Each test builds its own WinApp or QtDispatcher on the stack, drives it with
 * synthetic keys, timers or posted closures, and compares what the callbacks recorded. Most
 * callbacks run only while events are processed, so the tests spin a QEventLoop, qWait or
 * processEvents before checking. The clipboard and dispatcher are reached through process-wide
 * getters, which are checked as well.
 */
#include "ui/qt/win_app.h"

#include "ui/qt/clipboard_qt.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/qt_dispatcher.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace q3v::ui {
namespace {

// One recorded key event. The defaulted comparison lets whole vectors of strokes be checked at
// once, so a missing, doubled or reordered event fails the test.
struct Stroke {
    unsigned vk;
    unsigned char mods;
    bool down;
    bool operator==(const Stroke&) const = default;
};

TEST(WinApp, KeysReachTheHandlersOnceAsStrokes) {
    WinApp app(*qApp);
    std::vector<Stroke> seen;
    std::vector<QObject*> receivers;
    const int token = app.AddKeyHandler([&](QObject* r, const KeyStroke& k, bool down) {
        seen.push_back({k.vk, k.mods, down});
        receivers.push_back(r);
        return k.vk == kVkF1; // F1 is taken, the rest passes
    });
    // Never shown: QTest delivers the key events straight to the edit.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    // The edit ignores F5, so Qt hands the event on to the window: still one offer.
    QTest::keyClick(edit, Qt::Key_F5);
    QTest::keyClick(edit, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_F1);
    // Four keys, each pressed and released, give eight strokes. kVkF1 + 4 is F5. For Shift+A,
    // QTest also presses and releases Shift itself: its press already carries kModShift, its
    // release no longer does.
    EXPECT_EQ(seen, (std::vector<Stroke>{{kVkF1 + 4, 0, true},
                                         {kVkF1 + 4, 0, false},
                                         {kVkShift, kModShift, true},
                                         {'A', kModShift, true},
                                         {'A', kModShift, false},
                                         {kVkShift, 0, false},
                                         {kVkF1, 0, true},
                                         {kVkF1, 0, false}}));
    // The receiver is the widget the event was first sent to, not the parent it propagates to.
    EXPECT_EQ(receivers.front(), edit);
    // Upper-cased so that the check does not depend on the letter case QTest puts in the event.
    EXPECT_EQ(edit->text().toUpper(), "A"); // F1 was eaten, the letter went on
    app.RemoveKeyHandler(token);
    seen.clear();
    QTest::keyClick(edit, Qt::Key_B);
    EXPECT_TRUE(seen.empty());
}

TEST(WinApp, IdlePassRefreshesToolBarActions) {
    WinApp app(*qApp);
    // Answers for command 40001 alone. In the update phase it copies `on` to the command's enabled
    // state; in other phases it claims the command and does nothing.
    struct Toggle : CommandTarget {
        bool on = false;
        bool OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* ui) override {
            if (id != 40001)
                return false;
            if (phase == CommandPhase::update)
                ui->Enable(on);
            return true;
        }
    } target;
    app.router().SetTarget(RouteLevel::main_frame, &target);
    QAction* action = app.actions().Action(40001, "&Build");
    // Enabled by hand first, so finding it disabled later proves that an idle pass asked the
    // target.
    action->setEnabled(true);
    int passes = 0;
    app.AddIdleHandler([&] { ++passes; });
    // A real loop that waits for events, as the program's (qWait never waits).
    QEventLoop loop;
    // Two whole intervals and a margin, so at least one pass falls due before the loop quits.
    QTimer::singleShot(2 * WinApp::kIdleIntervalMs + 50, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(action->isEnabled());
    EXPECT_GE(passes, 1);
    target.on = true;
    // A direct call refreshes the action at once, without waiting for the interval.
    app.RunIdle();
    EXPECT_TRUE(action->isEnabled());
    // `target` is destroyed before `app`, so the router has to drop its pointer first.
    app.router().Forget(&target);
}

TEST(WinApp, IdlePassRunsAtMostEvery100Ms) {
    WinApp app(*qApp);
    int passes = 0;
    app.AddIdleHandler([&] { ++passes; });
    // Busy with a timer every 5 ms, the loop blocks between ticks again and again.
    QTimer busy;
    busy.start(5);
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(350, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GE(passes, 1);
    // The limit uses the time really spent, so a slow machine raises it too. With an interval of
    // 100 ms, 350 ms allows 350 / 100 + 1 = 4 passes; the extra one covers a pass right at the
    // start.
    EXPECT_LE(passes, clock.elapsed() / WinApp::kIdleIntervalMs + 1);
}

// The count goes 1, 2 in the inner block, back to 1 and then 0. The override cursor stays until
// the last end, and a surplus end leaves the count at 0 rather than -1.
TEST(WinApp, WaitCursorIsCounted) {
    WinApp app(*qApp);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    app.BeginWaitCursor();
    {
        WaitCursor nested;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    app.EndWaitCursor();
    app.EndWaitCursor(); // one too many does nothing
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(app.wait_cursor_count(), 0);
}

// WinApp replaces the current clipboard when it is built and puts the earlier one back when it is
// destroyed, which is why it lives in an inner block.
TEST(WinApp, InstallsTheSystemClipboardWhileItLives) {
    MemoryClipboard before;
    SetClipboard(&before);
    {
        WinApp app(*qApp);
        auto* clip = dynamic_cast<QtClipboard*>(GetClipboard());
        ASSERT_NE(clip, nullptr);
        // It is the system's: a copy through it is what Qt's clipboard holds.
        ASSERT_EQ(clip->SetText("abc", ""), ClipboardStatus::kOk);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "abc");
        ClipboardText back;
        ASSERT_EQ(clip->GetText(back), ClipboardStatus::kOk);
        EXPECT_EQ(back.cp932, "abc");
        // The text read back was set through this same clipboard, so it is flagged as the
        // program's own.
        EXPECT_TRUE(back.ours);
    }
    EXPECT_EQ(GetClipboard(), &before);
    // `before` is a local, so the global pointer is cleared before it goes out of scope.
    SetClipboard(nullptr);
}

TEST(QtDispatcher, PostsSendsAndTimersOnTheEventLoop) {
    QtDispatcher d;
    EXPECT_EQ(GetDispatcher(), &d);
    // Only the addresses of these integers matter: they serve as window keys.
    int window = 0, other = 0;
    std::vector<std::string> log;
    d.Post(&window, [&] { log.push_back("post 1"); });
    d.Post(&other, [&] { log.push_back("post other"); });
    d.Post(&window, [&] { log.push_back("post 2"); });
    // Sent from the UI thread, the closure runs inside the call and so overtakes the posts still
    // queued.
    EXPECT_TRUE(d.Send(&window, [&] { log.push_back("send"); }));
    // Drops the post still queued for `other`; the posts for `window` keep their order.
    d.ForgetWindow(&other);
    QApplication::processEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"send", "post 1", "post 2"}));

    log.clear();
    int ticks = 0;
    // Both windows use timer id 7, so a timer is identified by window and id together. This one
    // kills itself from its own callback at the third tick, though 100 ms would leave room for
    // more.
    d.SetTimer(&window, 7, std::chrono::milliseconds(10), [&] {
        if (++ticks == 3)
            d.KillTimer(&window, 7);
    });
    d.SetTimer(&other, 7, std::chrono::milliseconds(10), [&] { log.push_back("other"); });
    d.ForgetWindow(&other);
    QTest::qWait(100);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(log.empty());
    // False because the timer is already gone.
    EXPECT_FALSE(d.KillTimer(&window, 7));
}

// The first AdvanceClock stops the clock: from then on only AdvanceClock moves it, the
// running timers move over with their intervals, and each timer fires at its own time, a
// timer that re-arms itself on the clock it reads.
TEST(QtDispatcher, AdvanceClockRunsTimersOnAVirtualClock) {
    using std::chrono::milliseconds;
    QtDispatcher d;
    int window = 0;
    std::vector<std::string> log;
    // At its first tick the timer replaces itself under the same id with a 10 ms one, from inside
    // its own callback.
    d.SetTimer(&window, 100, milliseconds(500), [&] {
        log.push_back("step " + std::to_string(d.Now().count()));
        d.KillTimer(&window, 100);
        d.SetTimer(&window, 100, milliseconds(10), [&] {
            log.push_back("step " + std::to_string(d.Now().count()));
        });
    });
    EXPECT_FALSE(d.VirtualClock());
    // Advancing by zero switches to the virtual clock without making any timer due.
    ASSERT_TRUE(d.AdvanceClock(milliseconds(0)));
    EXPECT_TRUE(d.VirtualClock());
    const milliseconds start = d.Now();
    QTest::qWait(30); // real time passes; the virtual clock does not
    EXPECT_EQ(d.Now(), start);
    EXPECT_TRUE(log.empty());

    d.SetTimer(&window, 101, milliseconds(50), [&] { log.push_back("paint"); });
    // Paint falls due every 50 ms from `start`. The first step comes at 500, and its 10 ms
    // successor at 510 and 520; a timer due exactly at the end of the advance still fires.
    ASSERT_TRUE(d.AdvanceClock(milliseconds(520)));
    EXPECT_EQ(d.Now(), start + milliseconds(520));
    const auto at = [&](int ms) { return "step " + std::to_string((start + milliseconds(ms)).count()); };
    std::vector<std::string> want;
    // The nine paints from 50 to 450; the tenth, at 500, follows the step.
    for (int t = 50; t < 500; t += 50)
        want.push_back("paint");
    want.push_back(at(500)); // set before the paint timer: first at the same time
    want.push_back("paint");
    want.push_back(at(510));
    want.push_back(at(520));
    EXPECT_EQ(log, want);

    log.clear();
    EXPECT_TRUE(d.KillTimer(&window, 101));
    // Removes the 10 ms timer, which would otherwise fire ten times in the next advance.
    d.ForgetWindow(&window);
    ASSERT_TRUE(d.AdvanceClock(milliseconds(100)));
    EXPECT_TRUE(log.empty());
}

TEST(QtDispatcher, WorkerSendBlocksUntilTheUiThreadRanIt) {
    QtDispatcher d;
    int window = 0;
    std::vector<std::string> log;
    std::atomic<bool> returned{false};
    std::atomic<bool> sent{false};
    std::thread::id ran_on;
    d.Post(&window, [&] { log.push_back("post"); });
    std::thread worker([&] {
        EXPECT_FALSE(d.IsUiThread());
        // Set just before the send, so the main thread knows the worker is about to block.
        sent = true;
        EXPECT_TRUE(d.Send(&window, [&] {
            log.push_back("send");
            ran_on = std::this_thread::get_id();
        }));
        returned = true;
    });
    while (!sent)
        std::this_thread::yield();
    // A plain sleep, not qWait: qWait would process events and let the send finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(returned); // the UI thread has not run the event loop yet
    // Runs the event loop in short slices, 500 at most, until the worker is released. Joining
    // first would deadlock, as the send waits for this thread.
    for (int i = 0; i < 500 && !returned; ++i)
        QTest::qWait(2);
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(ran_on, std::this_thread::get_id());
    // A send from another thread takes its turn behind the earlier post.
    EXPECT_EQ(log, (std::vector<std::string>{"post", "send"}));
}

} // namespace
} // namespace q3v::ui
