#include "tools/q3vflash/writer.h"

#include "flash/common/hex_reader.h"
#include "flash/common/prm_lines.h"
#include "platform/paths.h"
#include "tools/q3vflash/bridge.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>

namespace q3v::flashtool {

namespace {

constexpr int kRecordSeconds = 60;
// Erase, program, verify and the checksum after the chain.
constexpr uint8_t kWriterOption = 0x0A;
constexpr const char* kUsage =
    "usage: q3vflash /C<n> [/W<n>] [/G2|/G3] [/CUT] /P FILE.prm HEXFILE\n"
    "  /C<n>  the programmer's COM port\n"
    "  /W<n>  connect attempts, 1 to 5 (default 2)\n"
    "  /G2, /G3  the programmer's generation (default: the parameter file's PRGGEN line, else 3)\n"
    "  /CUT   write the part of the hex file that fits the device; without it a hex file with\n"
    "         data outside the device is refused before anything is erased\n";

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
    int generation = 0; // 0: from the parameter file
    bool cut = false;
    std::string prm, hex;
};

// A positive decimal number behind a two-character switch, else 0.
int number_after(const std::string& a) {
    if (a.size() < 3 || a.size() > 8) return 0;
    for (size_t i = 2; i < a.size(); ++i)
        if (a[i] < '0' || a[i] > '9') return 0;
    return std::atoi(a.c_str() + 2);
}

bool same_word(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (char(a[i] | 0x20) != char(b[i] | 0x20)) return false;
    return true;
}

// "/C<n>", "/W<n>", "/G<n>", "/CUT" and "/P" (the letters in either case) are switches; any
// other word names the HEX file, so an absolute path, which begins with '/' too, is taken as
// one.
char switch_of(const std::string& a) {
    if (a.size() < 2 || a[0] != '/') return 0;
    if (same_word(a, "/cut")) return 'x';
    const char s = char(a[1] | 0x20);
    if (s == 'p') return a.size() == 2 ? s : 0;
    if ((s == 'c' || s == 'w' || s == 'g') && a.find_first_not_of("0123456789", 2) == std::string::npos) return s;
    return 0;
}

bool parse(const std::vector<std::string>& args, Args& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const char s = switch_of(a);
        if (s == 'c') {
            if ((o.com = number_after(a)) <= 0) return false;
        } else if (s == 'w') {
            o.attempts = number_after(a);
            if (o.attempts < 1 || o.attempts > 5) return false;
        } else if (s == 'g') {
            o.generation = number_after(a);
            if (o.generation != 2 && o.generation != 3) return false;
        } else if (s == 'x') {
            o.cut = true;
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

int failed(const std::string& text) {
    std::fflush(stdout); // the records before the failure stay in front of it
    std::fprintf(stderr, "q3vflash: %s\n", text.c_str());
    return 1;
}

std::optional<std::vector<uint8_t>> read_whole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The generation a parameter file names on a "PRGGEN 2" (or 3) line before its [CHECKSUM]
// section; the libraries ignore the key. 0 when the file names none, -1 for another value.
int prm_generation(const std::string& path) {
    auto file = read_whole(path);
    if (!file) return 0;
    const std::string_view text(reinterpret_cast<const char*>(file->data()), file->size());
    int generation = 0;
    flash::for_each_prm_line(text, [&](std::string_view line) {
        if (flash::prm_skipped_line(line)) return true;
        line = flash::prm_trim_front(line);
        if (line.starts_with("[CHECKSUM")) return false;
        const size_t key_end = std::min(line.find_first_of("= \t"), line.size());
        if (line.substr(0, key_end) != "PRGGEN") return true;
        std::string_view rest = line.substr(key_end);
        while (!rest.empty() && (flash::prm_blank(rest[0]) || rest[0] == '=')) rest.remove_prefix(1);
        rest = rest.substr(0, std::min(rest.find_first_of(" \t;"), rest.size()));
        generation = rest == "2" ? 2 : rest == "3" ? 3 : -1;
        return true;
    });
    return generation;
}

// Where the hex file's data lie against the device (addresses 0 to `device_end`).
struct Fit {
    bool any = false;
    uint32_t lowest = 0;
    std::optional<uint32_t> first_outside, last_outside;
};

Fit fit_of(const std::vector<uint8_t>& file, uint32_t device_end) {
    Fit f;
    auto image = std::make_unique<uint8_t[]>(flash::kImageSize);
    flash::parse_hex(file, image.get(), nullptr, [&](uint32_t a, uint32_t n) {
        if (!f.any || a < f.lowest) f.lowest = a;
        f.any = true;
        const uint32_t end = a + n - 1;
        if (end <= device_end) return;
        const uint32_t from = std::max(a, device_end + 1);
        if (!f.first_outside || from < *f.first_outside) f.first_outside = from;
        if (!f.last_outside || end > *f.last_outside) f.last_outside = end;
    });
    return f;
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
            return failed("parameter file " + a.prm + " is not legal");
        if (prm_->block_count == 0 || !prm_->blocks) return failed("parameter file " + a.prm + " names no blocks");
        const uint32_t device_end = prm_->blocks[prm_->block_count - 1].end;
        hex_ = b_.PRRHexOpen(a.hex.c_str(), &g_window, 1, nullptr);
        if (!hex_) return failed("cannot read hex file " + a.hex + ": " + hex_open_failure(a.hex));
        for (;;) {
            if (!next_note()) return failed("no record from the hex reader");
            HexProgress r = *b_.PRRHexGetProg(hex_);
            std::printf("%s\n", r.text);
            if (r.error) return failed(r.text);
            if (r.stage == 5) break;
        }
        // The whole file against the device, before anything on the device changes.
        auto file = read_whole(a.hex);
        if (!file) return failed("cannot read hex file " + a.hex);
        const Fit fit = fit_of(*file, device_end);
        if (!fit.any) return failed("hex file " + a.hex + " holds no data");
        if (fit.first_outside) {
            char text[200];
            const unsigned first = *fit.first_outside, last = *fit.last_outside, end = device_end;
            if (fit.lowest > device_end) {
                std::snprintf(text, sizeof text,
                              "hex data at %04X lie outside the device, which holds 0000-%04X; nothing was written",
                              first, end);
                return failed(text);
            }
            if (!a.cut) {
                std::snprintf(text, sizeof text,
                              "hex data at %04X-%04X lie outside the device, which holds 0000-%04X; nothing was "
                              "written (/CUT writes the part that fits)",
                              first, last, end);
                return failed(text);
            }
            std::printf("q3vflash: /CUT: the hex data at %04X-%04X are not written\n", first, last);
        }
        ctx_ = b_.PRRFlshOpen(&g_window, 1, "q3vflash");
        if (!ctx_) return failed("cannot open a programmer context");
        ConnectSetting s{};
        s.clock_mhz = 8;
        s.time_factor = 1;
        s.com_port = uint16_t(a.com);
        s.option = kWriterOption;
        // The second generation reads the same values packed into 24 bytes.
        ConnectSetting2 s2{s.clock_mhz, s.time_factor, s.com_port, s.option, s.security, {}};
        const ConnectSetting* setting =
            b_.second_generation() ? reinterpret_cast<const ConnectSetting*>(&s2) : &s;
        FlshProgress last{};
        for (int attempt = 1;; ++attempt) {
            b_.PRRFlshReset(ctx_, setting, prm_);
            if (!until_end(last)) return failed("no record from the programmer");
            if (last.error == 0) break;
            if (attempt == a.attempts) return failed(last.text);
        }
        RangeBlock whole{1, 0, 0, {0, 0}};
        b_.PRRFlshEPV(ctx_, prm_, &whole, hex_, 1);
        for (;;) {
            if (!take(last)) return failed("no record from the programmer");
            if (last.error) return failed(last.text[0] ? last.text : "programming failed");
            // The end of the chain: the third generation reads the device's checksum, the
            // second compares it with the file's.
            if (std::strncmp(last.text, "CHECK SUM:", 10) == 0) return 0;
            if (std::strcmp(last.text, "CHECKSUM COMPARE: OK") == 0) return 0;
            if (std::strcmp(last.text, "CHECKSUM COMPARE: ERROR") == 0)
                return failed("the device's checksum differs from the file's");
        }
    }

  private:
    // Why PRRHexOpen refused a file.
    static std::string hex_open_failure(const std::string& path) {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return std::strerror(errno);
        const int first = std::fgetc(f);
        std::fclose(f);
        if (first == EOF) return "the file is empty or not a file";
        return "it begins with neither ':' nor 'S'";
    }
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

std::string generation_library(int generation) {
    return platform::program_dir() + "/../lib/libflashbridge" + std::to_string(generation) + ".so";
}

int run_writer(const std::string& library, const std::vector<std::string>& args) {
    Args a;
    if (!parse(args, a)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    int generation = a.generation;
    if (generation == 0) {
        generation = prm_generation(a.prm);
        if (generation < 0) return failed("parameter file " + a.prm + ": PRGGEN is neither 2 nor 3");
        if (generation == 0) generation = 3;
    }
    Bridge b;
    std::string error;
    if (!load_bridge(library.empty() ? generation_library(generation) : library, b, error)) return failed(error);
    if (!library.empty() && a.generation && (a.generation == 2) != b.second_generation())
        return failed(library + " is not a library of generation " + std::to_string(a.generation));
    b.PRRSetNotifyProc(on_notify);
    int rc = Writer(b).run(a);
    b.PRRSetNotifyProc(nullptr);
    std::fflush(stdout);
    return rc;
}

} // namespace q3v::flashtool
