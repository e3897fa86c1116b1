// What the tests of both library generations share: the host's side in virtual time (the
// notifier, the records taken as a host takes them, the fake line) and the parameter file
// of one device family.
#pragma once

#include "flash/common/environment.h"
#include "flash/common/fake_port_for_tests.h"
#include "flash/common/notify.h"
#include "flash/common/prm_parser.h"
#include "flash/include/flashbridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace q3v::flash::testing {

struct Notes {
    std::mutex m;
    std::condition_variable cv;
    int count = 0;
};
inline Notes& notes() {
    static Notes n;
    return n;
}
inline void count_note(void*, unsigned) {
    std::lock_guard lock(notes().m);
    ++notes().count;
    notes().cv.notify_all();
}

// A blocking gate in the device's path: the worker waits in its first write until opened.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = true;
    void close() { std::lock_guard l(m); open = false; }
    void release() {
        { std::lock_guard l(m); open = true; }
        cv.notify_all();
    }
    void pass() {
        std::unique_lock l(m);
        cv.wait(l, [&] { return open; });
    }
};

struct PrmDeleter {
    void operator()(PrmRecord* r) const { free_prm_record(r); }
};
using PrmPtr = std::unique_ptr<PrmRecord, PrmDeleter>;

// The host of one context: the library's exports called directly, records taken after
// their notifications.
class HostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        set_environment_for_tests({&clock_, &opener_});
        set_notify_proc(count_note);
        std::lock_guard lock(notes().m);
        notes().count = 0;
    }
    void TearDown() override {
        if (ctx_) PRRFlshClose(ctx_);
        set_notify_proc(nullptr);
        set_environment_for_tests({});
    }
    // Ends the context, so that the next case of a table starts afresh.
    void finish_case() {
        PRRFlshClose(ctx_);
        ctx_ = nullptr;
        taken_ = 0;
        std::lock_guard lock(notes().m);
        notes().count = 0;
    }
    // Takes records after notifications until one satisfies `done` (or 10 s pass).
    template <typename Done>
    std::vector<FlshProgress> until(Done done) {
        std::vector<FlshProgress> out;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            {
                std::unique_lock lock(notes().m);
                if (!notes().cv.wait_until(lock, deadline, [&] { return notes().count > taken_; })) {
                    ADD_FAILURE() << "no further record";
                    return out;
                }
                ++taken_;
            }
            out.push_back(*PRRFlshGetProg(ctx_));
            if (done(out.back())) return out;
        }
    }
    std::vector<FlshProgress> until_end() {
        return until([](const FlshProgress& r) { return r.error != 0 || r.percent == 100; });
    }
    static std::string texts(const std::vector<FlshProgress>& records) {
        std::string s;
        char line[400];
        for (const auto& r : records) {
            std::snprintf(line, sizeof line, "%s|seq %u|err %u|%u/%u\n", r.text, r.sequence, r.error,
                          r.percent, r.total);
            s += line;
        }
        return s;
    }
    // Waits (real time) until the fake line has traced `line` n times.
    void wait_trace(const std::string& line, int n) {
        for (int i = 0; i < 1000; ++i) {
            auto t = line_.snapshot();
            if (std::count(t.begin(), t.end(), line) >= n) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "no " << line;
    }

    VirtualClock clock_;
    FakeLine line_;
    FakeOpener opener_{line_};
    Gate gate_;
    PrmPtr prm_;
    FlshContext* ctx_ = nullptr;
    int taken_ = 0;
};

// A parameter file of one device family: entries are (index, PMT 0x10 values after the
// three header values); every entry gets the same times and retry counts.
inline std::string prm_text(const std::vector<std::pair<int, std::string>>& entries,
                            const std::string& extra = "", const std::string& retries = "0003",
                            const std::string& skip_tables = "0000 0000") {
    std::string s = "[BrennixParameterFile]\r\nFNAME Q3V0E60 0412 X\r\n" + extra +
                    "BLKNUM 4\r\nBLK 0 0FFF\r\nBLK 1 1FFF\r\nBLK 2 2FFF\r\nBLK 3 3FFF\r\n"
                    "ARANUM 1\r\nARA 0 3FFF\r\n";
    s += "[STable 0]\r\n";
    for (int i = 0; i < 4; ++i) {
        s += "S:";
        for (int j = 0; j < 30; ++j) {
            char b[3];
            std::snprintf(b, sizeof b, "%02X", i * 30 + j);
            s += b;
        }
        s += "\r\n";
    }
    s += "[DTable 0]\r\n";
    for (int i = 0; i < 12; ++i) {
        s += "D:";
        for (int j = 0; j < 30; ++j) {
            char b[3];
            std::snprintf(b, sizeof b, "%02X", (i * 30 + j) & 0xFF);
            s += b;
        }
        s += "\r\n";
    }
    for (const auto& [index, ident] : entries) {
        s += "[PRC " + std::to_string(index) + "]\r\n";
        s += "PMT 01 10 00 " + ident + "\r\n";
        s += "PMT 01 12 00 0123 0124\r\n";
        s += "PMT 01 00 00 0000 1001 0000 0000 0000 0000 0000 0000 1002\r\n";
        s += "PMT 01 0B 00 0000 1002\r\n";
        s += "PMT 01 0C 00 0000 1002 " + retries + "\r\n";
        s += "PMT 01 08 00 " + skip_tables + " 00000000 1001 1002 0000 " + retries + "\r\n";
        s += "PMT 01 0F 00 0000 0000 0000 2002 0000 5002 0000 0000 1002 " + retries + " 1001 0000\r\n";
    }
    return s;
}

} // namespace q3v::flash::testing
