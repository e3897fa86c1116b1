// The ring and the queue between threads (also run under ThreadSanitizer).
#include "flash/common/command_queue.h"
#include "flash/common/progress_ring.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace q3v::flash {
namespace {

struct Rec {
    unsigned seq = 0, check = 0;
};

TEST(ProgressRing, ReaderSeesWholeRecordsInOrderWhileTheWriterGoesOn) {
    auto ring = std::make_unique<ProgressRing<Rec>>();
    std::atomic<unsigned> written{0};
    std::thread writer([&] {
        for (unsigned i = 1; i <= 900; ++i) {
            ring->put([&](Rec& r) {
                r.seq = i;
                r.check = i * 7;
            });
            written = i;
        }
    });
    unsigned next = 1;
    while (next <= 900) {
        if (written.load() < next) {
            std::this_thread::yield();
            continue;
        }
        Rec* r = ring->take();
        ASSERT_EQ(r->seq, next);
        ASSERT_EQ(r->check, next * 7);
        ++next;
    }
    writer.join();
}

TEST(ProgressRing, WrapsAfterAThousandRecords) {
    auto ring = std::make_unique<ProgressRing<Rec>>();
    for (unsigned i = 0; i < 1001; ++i) ring->put([&](Rec& r) { r.seq = i; });
    EXPECT_EQ(ring->write_index(), 1u);
    EXPECT_EQ(ring->take()->seq, 1000u) << "the oldest record was overwritten";
    EXPECT_EQ(ring->take()->seq, 1u);
}

TEST(CommandQueue, ProducersAndAConsumer) {
    CommandQueue<int> q;
    StopFlags stop;
    std::vector<std::thread> producers;
    for (int p = 0; p < 4; ++p)
        producers.emplace_back([&q, p] {
            for (int i = 0; i < 250; ++i) q.push(p * 1000 + i);
        });
    std::vector<int> last(4, -1);
    for (int n = 0; n < 1000; ++n) {
        auto c = q.wait_pop(stop);
        ASSERT_TRUE(c);
        int p = *c / 1000;
        EXPECT_GT(*c % 1000, last[p]) << "one producer's commands keep their order";
        last[p] = *c % 1000;
    }
    for (auto& t : producers) t.join();
    EXPECT_FALSE(q.try_pop());
}

TEST(CommandQueue, QuitEndsAWait) {
    CommandQueue<int> q;
    StopFlags stop;
    std::thread t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stop.quit = true;
        q.wake();
    });
    EXPECT_FALSE(q.wait_pop(stop));
    t.join();
}

TEST(SlicedWait, StopsAtQuitOrAbortAndSleepsInSlices) {
    struct Counting : VirtualClock {
        int sleeps = 0;
        uint32_t longest = 0;
        void sleep_ms(uint32_t ms) override {
            ++sleeps;
            longest = std::max(longest, ms);
            VirtualClock::sleep_ms(ms);
        }
    } clock;
    StopFlags stop;
    EXPECT_TRUE(wait_for(clock, 95, stop));
    EXPECT_EQ(clock.sleeps, 5);
    EXPECT_EQ(clock.longest, kWaitSliceMs);
    stop.abort_pending = 1;
    EXPECT_FALSE(wait_for(clock, 1000, stop));
    stop.abort_pending = 0;
    stop.quit = true;
    EXPECT_FALSE(wait_for(clock, 1000, stop));
}

} // namespace
} // namespace q3v::flash
