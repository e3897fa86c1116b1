#include "tools/q3vflash/writer.h"

#include "tools/q3vflash/bridge.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace q3v::flashtool {

namespace {

constexpr int kRecordSeconds = 60;
// Erase, program, verify and the checksum after the chain.
constexpr uint8_t kWriterOption = 0x0A;

struct Window {
    std::mutex m;
    std::condition_variable cv;
    int notes = 0, taken = 0;
};
Window g_window;

void on_notify(void* window, unsigned) {
    auto* w = static_cast<Window*>(window);
    std::lock_guard lock(w->m);
    ++w->notes;
    w->cv.notify_all();
}

bool next_note() {
    std::unique_lock lock(g_window.m);
    if (!g_window.cv.wait_for(lock, std::chrono::seconds(kRecordSeconds),
                              [] { return g_window.notes > g_window.taken; }))
        return false;
    ++g_window.taken;
    return true;
}

struct Args {
    int com = 0;
    int attempts = 2;
    std::string prm, hex;
};

// A positive decimal number behind a two-character switch, else 0.
int number_after(const std::string& a) {
    if (a.size() < 3 || a.size() > 8) return 0;
    for (size_t i = 2; i < a.size(); ++i)
        if (a[i] < '0' || a[i] > '9') return 0;
    return std::atoi(a.c_str() + 2);
}

// "/C<n>", "/W<n>" and "/P" (the letter in either case) are switches; any other word names
// the HEX file, so an absolute path, which begins with '/' too, is taken as one.
bool is_switch(const std::string& a) {
    if (a.size() < 2 || a[0] != '/') return false;
    const char s = char(a[1] | 0x20);
    if (s == 'p') return a.size() == 2;
    return (s == 'c' || s == 'w') && a.find_first_not_of("0123456789", 2) == std::string::npos;
}

bool parse(const std::vector<std::string>& args, Args& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const char s = is_switch(a) ? char(a[1] | 0x20) : 0;
        if (s == 'c') {
            if ((o.com = number_after(a)) <= 0) return false;
        } else if (s == 'w') {
            o.attempts = number_after(a);
            if (o.attempts < 1 || o.attempts > 5) return false;
        } else if (s == 'p') {
            if (i + 1 >= args.size()) return false;
            o.prm = args[++i];
        } else if (a.empty() || !o.hex.empty()) {
            return false;
        } else {
            o.hex = a;
        }
    }
    return o.com > 0 && !o.prm.empty() && !o.hex.empty();
}

int failed(const char* text) {
    std::fflush(stdout); // the records before the failure stay in front of it
    std::fprintf(stderr, "q3vflash: %s\n", text);
    return 1;
}

class Writer {
  public:
    explicit Writer(Bridge& b) : b_(b) {}
    ~Writer() {
        if (ctx_) b_.PRRFlshClose(ctx_);
        if (hex_) b_.PRRHexClose(hex_);
        if (prm_) b_.PRRFreePRM(prm_);
    }

    int run(const Args& a) {
        prm_ = b_.PRRReadPRM(a.prm.c_str(), nullptr);
        if (!prm_ || b_.PRRChecksumPRM(a.prm.c_str(), prm_) != 1)
            return failed(("parameter file " + a.prm + " is not legal").c_str());
        hex_ = b_.PRRHexOpen(a.hex.c_str(), &g_window, 1, nullptr);
        if (!hex_) return failed(("cannot read hex file " + a.hex).c_str());
        for (;;) {
            if (!next_note()) return failed("no record from the hex reader");
            HexProgress r = *b_.PRRHexGetProg(hex_);
            std::printf("%s\n", r.text);
            if (r.error) return failed(r.text);
            if (r.stage == 5) break;
        }
        ctx_ = b_.PRRFlshOpen(&g_window, 1, "q3vflash");
        if (!ctx_) return failed("cannot open a programmer context");
        ConnectSetting s{};
        s.clock_mhz = 8;
        s.time_factor = 1;
        s.com_port = uint16_t(a.com);
        s.option = kWriterOption;
        FlshProgress last{};
        for (int attempt = 1;; ++attempt) {
            b_.PRRFlshReset(ctx_, &s, prm_);
            if (!until_end(last)) return failed("no record from the programmer");
            if (last.error == 0) break;
            if (attempt == a.attempts) return failed(last.text);
        }
        RangeBlock range{1, 0, 0, {0, 0}};
        b_.PRRFlshEPV(ctx_, prm_, &range, hex_, 1);
        for (;;) {
            if (!take(last)) return failed("no record from the programmer");
            if (last.error) return failed(last.text[0] ? last.text : "programming failed");
            if (std::strncmp(last.text, "CHECK SUM:", 10) == 0) return 0;
        }
    }

  private:
    bool take(FlshProgress& r) {
        if (!next_note()) return false;
        r = *b_.PRRFlshGetProg(ctx_);
        if (r.text[0]) std::printf("%s\n", r.text);
        return true;
    }
    bool until_end(FlshProgress& r) {
        do {
            if (!take(r)) return false;
        } while (r.error == 0 && r.percent != 100);
        return true;
    }

    Bridge& b_;
    PrmRecord* prm_ = nullptr;
    HexContext* hex_ = nullptr;
    FlshContext* ctx_ = nullptr;
};

} // namespace

int run_writer(const std::string& library, const std::vector<std::string>& args) {
    Args a;
    if (!parse(args, a)) {
        std::fputs("usage: q3vflash /C<n> [/W<n>] /P FILE.prm HEXFILE\n", stderr);
        return 2;
    }
    Bridge b;
    std::string error;
    if (!load_bridge(library, b, error)) return failed(error.c_str());
    // The writer speaks the third generation's setting and records only.
    if (b.second_generation()) return failed("the flash writer drives libflashbridge3.so only");
    b.PRRSetNotifyProc(on_notify);
    int rc = Writer(b).run(a);
    b.PRRSetNotifyProc(nullptr);
    std::fflush(stdout);
    return rc;
}

} // namespace q3v::flashtool
