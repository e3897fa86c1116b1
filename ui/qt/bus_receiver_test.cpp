/*
 * Checks message delivery over a real endpoint, and the raising of windows. A send waits for its
 * reply, so messages go out from worker threads while the test thread runs the event loop that
 * serves them. One test follows a plain round trip, and the next a handler that is entered again
 * while it waits.
 */
#include "ui/qt/bus_receiver.h"

#include "platform/runtime_dir.h"

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <vector>

namespace q3v::ui {
namespace {

using namespace std::chrono_literals;

class Receiver : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = platform::open_runtime_dir();
        ASSERT_TRUE(dir_.ok()) << dir_.error;
        path_ = platform::bus_named_endpoint_path(dir_.path, "ui-test");
    }
    // Sends from a worker, as another process would, while the UI thread runs its loop.
    std::future<platform::BusReply> send_later(platform::BusMessage m) {
        // Path and message are copied, so the task holds no reference to the fixture. The caller
        // must keep the future: one from std::async blocks in its destructor until the task ends,
        // and that needs the event loop to run.
        return std::async(std::launch::async, [p = path_, m] { return platform::bus_send(p, m); });
    }
    static void spin_until(const std::function<bool()>& done) {
        // At most 500 waits of 10 ms, about five seconds. qWait runs the event loop, so the
        // notifier can fire. A timeout is not reported, so callers check the outcome themselves.
        for (int i = 0; i < 500 && !done(); ++i) QTest::qWait(10);
    }

    platform::RuntimeDir dir_;
    std::string path_;
};

TEST_F(Receiver, HandlesMessagesOnTheUiThreadAndRepliesWithTheResult) {
    std::vector<std::uint32_t> seen;
    bool on_ui_thread = true;
    std::string why;
    auto receiver = BusReceiver::listen(
        path_,
        [&](const platform::BusMessage& m, const platform::BusPeer&) -> std::int64_t {
            // Once false it stays false, so a single call on another thread is remembered.
            on_ui_thread = on_ui_thread && QThread::currentThread() == qApp->thread();
            seen.push_back(m.msg);
            return m.lparam + 1;
        },
        &why);
    ASSERT_TRUE(receiver) << why;
    // The handler answers lparam + 1, so 41 comes back as 42.
    auto reply = send_later({0x4CC, 0, 41, "x"});
    spin_until([&] { return reply.wait_for(0s) == std::future_status::ready; });
    // get() blocks without running the event loop, so the reply has to be ready before it.
    ASSERT_EQ(reply.wait_for(0s), std::future_status::ready);
    auto r = reply.get();
    EXPECT_EQ(r.status, platform::BusStatus::ok);
    EXPECT_EQ(r.value, 42);
    EXPECT_EQ(seen, std::vector<std::uint32_t>{0x4CC});
    EXPECT_TRUE(on_ui_thread);
    EXPECT_EQ(receiver->handled(), 1);

    // A second receiver on the same name is refused while the first one listens.
    EXPECT_FALSE(BusReceiver::listen(path_, nullptr, &why));
    // Destroying the receiver destroys its endpoint too, after which the path no longer accepts.
    receiver.reset();
    EXPECT_FALSE(platform::bus_endpoint_accepts(path_));
}

TEST_F(Receiver, AHandlerInAModalLoopIsEnteredAgainByTheNextPeer) {
    // The first message's handler starts a second sender and waits in a loop of its own (as
    // a message box does) until that message has been handled inside it.
    int depth = 0, max_depth = 0;
    bool second_done = false;
    std::future<platform::BusReply> second;
    auto receiver = BusReceiver::listen(
        path_, [&](const platform::BusMessage& m, const platform::BusPeer&) -> std::int64_t {
            // The depth goes up before the nested loop and down after it, so a maximum of 2 proves
            // that the second call ran inside the first.
            max_depth = std::max(max_depth, ++depth);
            if (m.msg == 1) {
                second = send_later({2, 0, 0, {}});
                QEventLoop loop;
                QTimer poll;
                QObject::connect(&poll, &QTimer::timeout, [&] {
                    if (second_done) loop.quit();
                });
                poll.start(10);
                // Ends the nested loop after four seconds if the second message never arrives,
                // within the outer wait of about five.
                QTimer::singleShot(4000, &loop, &QEventLoop::quit);
                loop.exec();
            } else {
                second_done = true;
            }
            --depth;
            return m.msg * 10;
        });
    ASSERT_TRUE(receiver);
    auto first = send_later({1, 0, 0, {}});
    // second is empty until the first handler has run, and waiting on an empty future is
    // undefined, so valid() is tested first.
    spin_until([&] {
        return first.wait_for(0s) == std::future_status::ready && second.valid() &&
               second.wait_for(0s) == std::future_status::ready;
    });
    ASSERT_TRUE(second.valid());
    EXPECT_EQ(second.get().value, 20);
    EXPECT_EQ(first.get().value, 10);
    EXPECT_TRUE(second_done);
    EXPECT_EQ(max_depth, 2);
    EXPECT_EQ(receiver->handled(), 2);
}

TEST(RaiseRequest, ShowsAHiddenOrMinimisedWindowAndRaisesIt) {
    QMainWindow hidden;
    BringWindowToFront(&hidden);
    EXPECT_TRUE(hidden.isVisible());

    QMainWindow minimised;
    minimised.showMinimized();
    // Gives the event loop time to process the minimising first.
    QTest::qWait(20);
    BringWindowToFront(&minimised);
    EXPECT_FALSE(minimised.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(minimised.isVisible());

    BringWindowToFront(nullptr); // nothing to raise: no harm
}

} // namespace
} // namespace q3v::ui
