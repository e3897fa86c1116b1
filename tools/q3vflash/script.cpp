#include "tools/q3vflash/script.h"

#include "tools/q3vflash/bridge.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <sys/time.h>
#include <vector>

namespace q3v::flashtool {

namespace {

// One notification counter per window (the window is the address of its counter).
struct Window {
    std::string name;
    int notes = 0, taken = 0;
};
std::mutex g_lock;
std::condition_variable g_cv;

void on_notify(void* window, unsigned) {
    std::lock_guard lock(g_lock);
    ++static_cast<Window*>(window)->notes;
    g_cv.notify_all();
}

bool next_note(Window& w, int seconds) {
    std::unique_lock lock(g_lock);
    if (!g_cv.wait_for(lock, std::chrono::seconds(seconds), [&] { return w.notes > w.taken; }))
        return false;
    ++w.taken;
    return true;
}

std::string quoted(const char* text, size_t size) {
    std::string s = "\"";
    for (size_t i = 0; i < size && text[i]; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') {
            char x[8];
            std::snprintf(x, sizeof x, "\\x%02X", c);
            s += x;
        } else {
            s += char(c);
        }
    }
    return s + "\"";
}

void print(const std::string& who, const FlshProgress& r) {
    std::printf("%s: seq=%u err=%u pct=%u total=%u sig=%02X %02X %02X %02X name=%s ver=%04X,%04X "
                "fw=%04X,%04X text=%s\n",
                who.c_str(), r.sequence, r.error, r.percent, r.total, r.signature[0], r.signature[1],
                r.signature[2], r.signature[3], quoted(r.device_name, sizeof r.device_name).c_str(),
                r.version[0], r.version[1], r.firmware[0], r.firmware[1],
                quoted(r.text, sizeof r.text).c_str());
}

void print(const std::string& who, const HexProgress& r) {
    std::printf("%s: stage=%u err=%u pct=%u total=%u time=%04u-%02u-%02u %02u:%02u:%02u text=%s\n",
                who.c_str(), r.stage, r.error, r.percent, r.total, r.file_time[0], r.file_time[1],
                r.file_time[2], r.file_time[3], r.file_time[4], r.file_time[5],
                quoted(r.text, sizeof r.text).c_str());
}

class Runner {
  public:
    explicit Runner(Bridge& b) : b_(b) {}
    ~Runner() {
        for (auto& [n, c] : contexts_) b_.PRRFlshClose(c.ctx);
        for (auto& [n, h] : hexes_) b_.PRRHexClose(h.hex);
        for (auto& [n, p] : prms_) b_.PRRFreePRM(p);
    }

    // False when the line failed (the reason is printed).
    bool line(const std::vector<std::string>& w) {
        const std::string& op = w[0];
        if ((op == "support" && !b_.PRRSupportCheckPRM) || (op == "getsecurity" && !b_.PRRGetSecurity) ||
            (op == "securityflag" && !b_.PRRGetSecurityFlag))
            return bad(op + " is not exported by this library");
        auto arg = [&](size_t i) -> const std::string& {
            static const std::string none;
            return i < w.size() ? w[i] : none;
        };
        if (op == "version") return std::printf("version %d\n", b_.PRRGetVersion()), true;
        if (op == "prm" && w.size() == 3) {
            PrmRecord* r = b_.PRRReadPRM(w[2].c_str(), nullptr);
            if (r) prms_[w[1]] = r;
            if (r)
                std::printf("prm %s: read, %u entries, flags %08X\n", w[1].c_str(), r->prc_count, r->flags);
            else
                std::printf("prm %s: null\n", w[1].c_str());
            return true;
        }
        if (op == "free" && w.size() == 2) {
            b_.PRRFreePRM(prm(w[1]));
            prms_.erase(w[1]);
            return std::printf("free %s\n", w[1].c_str()), true;
        }
        // "checksum C P" with a context C is the device's checksum (below); otherwise the
        // words name a parameter file and the record to compare with.
        if (op == "checksum" && (w.size() == 2 || (w.size() == 3 && !contexts_.count(w[1]))))
            return std::printf("checksum %s: %d\n", w[1].c_str(),
                               b_.PRRChecksumPRM(w[1].c_str(), w.size() == 3 ? prm(w[2]) : nullptr)),
                   true;
        if (op == "support" && w.size() == 2)
            return std::printf("support %s: %d\n", w[1].c_str(), b_.PRRSupportCheckPRM(prm(w[1]))), true;
        if (op == "hex" && (w.size() == 3 || w.size() == 4)) {
            auto& h = hexes_[w[1]];
            h.window.name = w[1];
            bool window = arg(3) != "nowindow";
            h.hex = b_.PRRHexOpen(w[2].c_str(), window ? &h.window : nullptr, 2, nullptr);
            std::printf("hex %s: %s\n", w[1].c_str(), h.hex ? "opened" : "null");
            if (!h.hex) hexes_.erase(w[1]);
            return true;
        }
        if (op == "hexwait" && w.size() == 3) {
            auto it = hexes_.find(w[1]);
            if (it == hexes_.end()) return bad("no hex " + w[1]);
            for (int n = std::atoi(w[2].c_str()); n > 0; --n) {
                if (!next_note(it->second.window, 30)) return bad("no record of " + w[1]);
                print(w[1], *b_.PRRHexGetProg(it->second.hex));
            }
            return true;
        }
        if (op == "hexclose" && w.size() == 2) {
            auto it = hexes_.find(w[1]);
            if (it == hexes_.end()) return bad("no hex " + w[1]);
            b_.PRRHexClose(it->second.hex);
            hexes_.erase(it);
            return std::printf("hexclose %s\n", w[1].c_str()), true;
        }
        if (op == "open" && (w.size() == 2 || w.size() == 3)) {
            auto& c = contexts_[w[1]];
            c.window.name = w[1];
            c.ctx = b_.PRRFlshOpen(&c.window, 1, w.size() == 3 ? w[2].c_str() : nullptr);
            std::printf("open %s: %s\n", w[1].c_str(), c.ctx ? "ok" : "null");
            return c.ctx != nullptr;
        }
        if (op == "close" && (w.size() == 2 || (w.size() == 4 && w[2] == "within"))) {
            auto it = contexts_.find(w[1]);
            if (it == contexts_.end()) return bad("no context " + w[1]);
            auto t0 = std::chrono::steady_clock::now();
            b_.PRRFlshClose(it->second.ctx);
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
            contexts_.erase(it);
            if (w.size() == 2) return std::printf("close %s\n", w[1].c_str()), true;
            long limit = std::atol(w[3].c_str());
            if (ms <= limit) return std::printf("close %s: within %ld ms\n", w[1].c_str(), limit), true;
            std::printf("close %s: took %lld ms\n", w[1].c_str(), (long long)ms);
            return false;
        }
        if (op == "reset" && (w.size() == 6 || w.size() == 8)) {
            ConnectSetting s{};
            s.clock_mhz = std::atof(w[3].c_str());
            s.time_factor = std::atof(w[4].c_str());
            s.com_port = uint16_t(std::atoi(w[5].c_str()));
            if (w.size() == 8) {
                s.option = uint8_t(std::strtoul(w[6].c_str(), nullptr, 16));
                s.security = uint8_t(std::strtoul(w[7].c_str(), nullptr, 16));
            }
            if (!b_.second_generation()) return said(op, w[1], b_.PRRFlshReset(ctx(w[1]), &s, prm(w[2])));
            ConnectSetting2 s2{s.clock_mhz, s.time_factor, s.com_port, s.option, s.security, {}};
            return said(op, w[1], b_.PRRFlshReset(ctx(w[1]), reinterpret_cast<const ConnectSetting*>(&s2), prm(w[2])));
        }
        if (op == "seqflg" && w.size() == 3 && b_.second_generation())
            return said(op, w[1], b_.PRRFlshSeqFlg(ctx(w[1]), unsigned(std::strtoul(w[2].c_str(), nullptr, 16))));
        if ((op == "erase" || op == "blank") && w.size() == 5) {
            // A block range: first and last block.
            RangeBlock range{2, uint32_t(std::atoi(w[3].c_str())), uint32_t(std::atoi(w[4].c_str())), {0, 0}};
            int r = op == "erase" ? b_.PRRFlshErase(ctx(w[1]), prm(w[2]), &range, 0)
                                  : b_.PRRFlshBlnk(ctx(w[1]), prm(w[2]), &range, 0);
            return said(op, w[1], r);
        }
        if ((op == "sigread" || op == "getsecurity" || op == "abort" || op == "blank" || op == "erase") &&
            w.size() == 3) {
            FlshContext* c = ctx(w[1]);
            const PrmRecord* p = prm(w[2]);
            RangeBlock range{1, 0, 0, 0, 0};
            int r = op == "sigread"       ? b_.PRRFlshSigread(c, p)
                    : op == "getsecurity" ? b_.PRRGetSecurity(c, p)
                    : op == "abort"       ? b_.PRRFlshAbort(c, p)
                    : op == "blank"       ? b_.PRRFlshBlnk(c, p, &range, 1)
                                          : b_.PRRFlshErase(c, p, &range, 1);
            return said(op, w[1], r);
        }
        if ((op == "security" || op == "checksum") && (w.size() == 3 || (op == "checksum" && w.size() == 4))) {
            RangeBlock range{1, 0, 0, 0, 0};
            HexContext* h = w.size() == 4 && hexes_.count(w[3]) ? hexes_[w[3]].hex : nullptr;
            int r = op == "security" ? b_.PRRFlshSecurity(ctx(w[1]), prm(w[2]), 0, 0)
                                     : b_.PRRFlshChecksum(ctx(w[1]), prm(w[2]), &range, h);
            return said(op, w[1], r);
        }
        if ((op == "prog" || op == "verify" || op == "epv") && (w.size() == 3 || w.size() == 4)) {
            FlshContext* c = ctx(w[1]);
            RangeBlock range{1, 0, 0, 0, 0};
            HexContext* h = w.size() == 4 && hexes_.count(w[3]) ? hexes_[w[3]].hex : nullptr;
            int r = op == "prog"     ? b_.PRRFlshProg(c, prm(w[2]), &range, h, 1)
                    : op == "verify" ? b_.PRRFlshVerify(c, prm(w[2]), &range, h, 1)
                                     : b_.PRRFlshEPV(c, prm(w[2]), &range, h, 1);
            return said(op, w[1], r);
        }
        if ((op == "wait" && (w.size() == 3 || w.size() == 4)) || (op == "waitend" && w.size() <= 3)) {
            auto it = contexts_.find(w[1]);
            if (it == contexts_.end()) return bad("no context " + w[1]);
            bool until_end = op == "waitend";
            int n = until_end ? 1000 : std::atoi(w[2].c_str());
            int seconds = std::atoi(arg(until_end ? 2 : 3).c_str());
            if (seconds <= 0) seconds = 30;
            for (; n > 0; --n) {
                if (!next_note(it->second.window, seconds)) return bad("no record of " + w[1]);
                FlshProgress r = *b_.PRRFlshGetProg(it->second.ctx);
                print(w[1], r);
                if (until_end && (r.error != 0 || r.percent == 100)) break;
            }
            return true;
        }
        if (op == "until" && w.size() >= 3) {
            // Records up to the one with the text (or an error).
            auto it = contexts_.find(w[1]);
            if (it == contexts_.end()) return bad("no context " + w[1]);
            std::string text;
            for (size_t i = 2; i < w.size(); ++i) text += (i > 2 ? " " : "") + w[i];
            for (;;) {
                if (!next_note(it->second.window, 30)) return bad("no record of " + w[1]);
                FlshProgress r = *b_.PRRFlshGetProg(it->second.ctx);
                print(w[1], r);
                if (r.error != 0 || text == r.text) return true;
            }
        }
        if (op == "getprog" && w.size() == 2) {
            FlshProgress* r = b_.PRRFlshGetProg(ctx(w[1]));
            if (!r) return std::printf("%s: null\n", w[1].c_str()), true;
            print(w[1], *r);
            return true;
        }
        if (op == "securityflag" && w.size() == 2) {
            uint8_t flag = 0, boot = 0;
            int r = b_.PRRGetSecurityFlag(ctx(w[1]), &flag, &boot);
            return std::printf("securityflag %s: %d flag=%02X boot=%02X\n", w[1].c_str(), r, flag, boot), true;
        }
        if (op == "mtime" && w.size() == 3) {
            // Fixtures get a known last-write time, so that the hex records are reproducible.
            struct timeval tv[2] = {{std::atol(w[2].c_str()), 0}, {std::atol(w[2].c_str()), 0}};
            if (utimes(w[1].c_str(), tv) != 0) return bad("cannot set the time of " + w[1]);
            return std::printf("mtime %s\n", w[1].c_str()), true;
        }
        if (op == "sleep" && w.size() == 2) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(w[1].c_str())));
            return true;
        }
        if (op == "log" && w.size() >= 3) {
            std::string text;
            for (size_t i = 2; i < w.size(); ++i) text += (i > 2 ? " " : "") + w[i];
            b_.PRRLogWrite(w[1].c_str(), "%s\n", text.c_str());
            return true;
        }
        return bad("unknown or malformed call");
    }

  private:
    struct Ctx {
        FlshContext* ctx = nullptr;
        Window window;
    };
    struct Hex {
        HexContext* hex = nullptr;
        Window window;
    };
    static bool bad(const std::string& why) {
        std::printf("error: %s\n", why.c_str());
        return false;
    }
    static bool said(const std::string& op, const std::string& who, int r) {
        std::printf("%s %s: %d\n", op.c_str(), who.c_str(), r);
        return true;
    }
    // "null" names the null record or context.
    PrmRecord* prm(const std::string& n) {
        auto it = prms_.find(n);
        return it == prms_.end() ? nullptr : it->second;
    }
    FlshContext* ctx(const std::string& n) {
        auto it = contexts_.find(n);
        return it == contexts_.end() ? nullptr : it->second.ctx;
    }

    Bridge& b_;
    std::map<std::string, PrmRecord*> prms_;
    std::map<std::string, Ctx> contexts_;
    std::map<std::string, Hex> hexes_;
};

} // namespace

int run_script(const std::string& library, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "q3vflash: cannot read %s\n", path.c_str());
        return 1;
    }
    Bridge b;
    std::string error;
    if (!load_bridge(library, b, error)) {
        std::fprintf(stderr, "q3vflash: %s\n", error.c_str());
        return 1;
    }
    b.PRRSetNotifyProc(on_notify);
    int rc = 0;
    {
        Runner run(b);
        std::string text;
        for (int no = 1; std::getline(in, text); ++no) {
            std::istringstream words(text);
            std::vector<std::string> w;
            for (std::string s; words >> s;) w.push_back(s);
            if (w.empty() || w[0][0] == '#') continue;
            std::fflush(stdout);
            if (!run.line(w)) {
                std::printf("line %d failed\n", no);
                rc = 1;
                break;
            }
            std::fflush(stdout);
        }
    }
    b.PRRSetNotifyProc(nullptr);
    std::fflush(stdout);
    return rc;
}

} // namespace q3v::flashtool
