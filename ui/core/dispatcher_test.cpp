/*
 * Checks ManualDispatcher from both sides: the test's own thread acts as the UI thread, and worker
 * threads send to it. Calls append to a log or set flags, and the tests compare these after
 * RunPending or Advance. Since nothing queued runs by itself, the order of calls and the clock
 * readings are exact. The worker tests first use WaitForQueued to be sure that the send has
 * arrived.
 */
#include "ui/core/dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace q3v::ui {
namespace {

using std::chrono::milliseconds;

// Only the addresses matter: two separate objects give two different window keys, although their
// values are equal.
const int kWindowA = 0, kWindowB = 0;
const WindowKey a = &kWindowA, b = &kWindowB;

// Post 1 queues post 3 behind post 2, which was already waiting, while its send runs inside it at
// once. RunPending answers 3 because sends that run at once never enter the queue.
TEST(ManualDispatcher, PostsRunInOrderAndSendsFromTheUiThreadAtOnce) {
    ManualDispatcher d;
    EXPECT_EQ(GetDispatcher(), &d);
    std::vector<std::string> log;
    d.Post(a, [&] {
        log.push_back("post 1");
        d.Post(nullptr, [&] { log.push_back("post 3 (from post 1)"); });
        d.Send(b, [&] { log.push_back("send in post 1"); });
    });
    d.Post(b, [&] { log.push_back("post 2"); });
    EXPECT_TRUE(d.Send(a, [&] { log.push_back("send"); }));
    EXPECT_EQ(log, std::vector<std::string>{"send"});
    EXPECT_EQ(d.RunPending(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"send", "post 1", "send in post 1", "post 2",
                                             "post 3 (from post 1)"}));
}

// Timers due exactly at the end of the step still fire, hence b1@100. At 60 both of a's timers are
// due and a1 goes first because it was set first; the post it makes runs before a2 fires.
TEST(ManualDispatcher, TimersFireInTimeOrderWithPostsBetween) {
    ManualDispatcher d;
    std::vector<std::string> log;
    auto at = [&](const char* name) { return name + std::string("@") + std::to_string(d.now().count()); };
    d.SetTimer(a, 1, milliseconds(30), [&] {
        log.push_back(at("a1"));
        d.Post(a, [&] { log.push_back("post after a1"); });
    });
    d.SetTimer(b, 1, milliseconds(50), [&] { log.push_back(at("b1")); });
    d.SetTimer(a, 2, milliseconds(60), [&] {
        log.push_back(at("a2"));
        d.KillTimer(a, 2); // a one-shot
    });
    d.Post(nullptr, [&] { log.push_back("queued before"); });
    d.Advance(milliseconds(100));
    EXPECT_EQ(log, (std::vector<std::string>{
                       "queued before", "a1@30", "post after a1", "b1@50", "a1@60",
                       "post after a1", "a2@60", "a1@90", "post after a1", "b1@100"}));
    // The timer killed itself at 60, so there is nothing left to kill.
    EXPECT_FALSE(d.KillTimer(a, 2));
    log.clear();
    // Restarted, b1 falls due with a1 at 120 and fires after it: a1 was set first.
    d.SetTimer(b, 1, milliseconds(10), [&] { log.push_back(at("b1 again")); });
    // The clock goes from 100 to 125. The restarted b1 fires at 110 and 120 and is next due at
    // 130, outside this step.
    d.Advance(milliseconds(25));
    EXPECT_EQ(log, (std::vector<std::string>{"b1 again@110", "a1@120", "post after a1",
                                             "b1 again@120"}));
}

TEST(ManualDispatcher, ClockIsTheOneTimersRunOn) {
    ManualDispatcher d;
    Dispatcher& any = d;
    EXPECT_EQ(std::chrono::milliseconds(0), any.Now());
    std::chrono::milliseconds fired{-1};
    int key = 0;
    any.SetTimer(&key, 1, std::chrono::milliseconds(30), [&] {
        // Inside the call the clock stands at the timer's own due time, 30, not at the 100 the
        // step ends on. Without the kill below, the firings at 60 and 90 would overwrite this
        // value.
        fired = any.Now();
        any.KillTimer(&key, 1);
    });
    d.Advance(std::chrono::milliseconds(100));
    EXPECT_EQ(std::chrono::milliseconds(30), fired);
    EXPECT_EQ(std::chrono::milliseconds(100), any.Now());
}

TEST(ManualDispatcher, ForgetWindowDropsItsPostsAndTimers) {
    ManualDispatcher d;
    std::vector<std::string> log;
    d.Post(a, [&] { log.push_back("a"); });
    d.Post(b, [&] { log.push_back("b"); });
    d.Post(nullptr, [&] { log.push_back("none"); });
    d.SetTimer(a, 1, milliseconds(10), [&] { log.push_back("timer a"); });
    d.SetTimer(b, 1, milliseconds(10), [&] { log.push_back("timer b"); });
    // Takes a's post and timer but leaves b's, and the post that belongs to no window.
    d.ForgetWindow(a);
    d.Advance(milliseconds(10));
    EXPECT_EQ(log, (std::vector<std::string>{"b", "none", "timer b"}));
}

TEST(ManualDispatcher, WorkerSendWaitsUntilTheUiThreadRanIt) {
    ManualDispatcher d;
    std::vector<std::string> log;
    std::atomic<bool> returned{false};
    std::thread::id ran_on;
    d.Post(a, [&] { log.push_back("post before"); });
    std::thread worker([&] {
        EXPECT_FALSE(d.IsUiThread());
        EXPECT_TRUE(d.Send(a, [&] {
            log.push_back("send");
            ran_on = std::this_thread::get_id();
        }));
        returned = true;
    });
    // Two queued calls mean that the worker's send is in place behind the first post, so the post
    // made next is sure to come third.
    ASSERT_TRUE(d.WaitForQueued(2, milliseconds(5000)));
    d.Post(a, [&] { log.push_back("post after"); });
    // Queued but not run: the worker is still inside Send.
    std::this_thread::sleep_for(milliseconds(20));
    EXPECT_FALSE(returned);
    EXPECT_TRUE(log.empty());
    // The worker's send counts as one of the three, as it went through the queue.
    EXPECT_EQ(d.RunPending(), 3);
    worker.join();
    EXPECT_TRUE(returned);
    // The sent call ran on the thread that called RunPending, not on the worker.
    EXPECT_EQ(ran_on, std::this_thread::get_id());
    EXPECT_EQ(log, (std::vector<std::string>{"post before", "send", "post after"}));
}

TEST(ManualDispatcher, DroppedSendReleasesTheWorker) {
    bool ran = false;
    std::atomic<int> answer{-1};
    auto d = std::make_unique<ManualDispatcher>();
    std::thread forgotten([&] { answer = d->Send(a, [&] { ran = true; }) ? 1 : 0; });
    ASSERT_TRUE(d->WaitForQueued(1, milliseconds(5000)));
    // Dropping the queued send marks it as dropped and wakes the worker, whose Send then answers
    // false without the call having run.
    d->ForgetWindow(a);
    forgotten.join();
    EXPECT_EQ(answer, 0);
    std::thread orphan([&] { answer = d->Send(b, [&] { ran = true; }) ? 1 : 0; });
    ASSERT_TRUE(d->WaitForQueued(1, milliseconds(5000)));
    d.reset();
    orphan.join();
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(ran);
    // No dispatcher was installed before this one, so its destructor puts back nullptr.
    EXPECT_EQ(GetDispatcher(), nullptr);
}

} // namespace
} // namespace q3v::ui
