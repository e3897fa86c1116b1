#include "flash/common/hex_context.h"

#include "flash/common/notify.h"
#include "flash/common/text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace q3v::flash {

namespace {

void post(HexContext& h, uint32_t stage, uint32_t error, uint32_t percent, uint32_t total,
          const char* text) {
    if (!h.window) return;
    h.ring.put([&](HexProgress& r) {
        copy_text(r.text, sizeof r.text, text);
        r.stage = stage;
        r.error = error;
        r.percent = percent;
        r.total = total;
    });
    notify_host(h.window, h.message);
}

// The failure record names what went wrong behind the fixed text.
void fail(HexContext& h, uint32_t error, const std::string& why) {
    h.state = 2;
    post(h, 5, error, 0, 0, ("Error read HEX file. (" + why + ")").c_str());
}

// "" when the whole file was read, else the reason.
std::string read_file(HexContext& h) {
    FILE* f = std::fopen(h.path.c_str(), "rb");
    if (!f) return h.path + ": " + std::strerror(errno);
    size_t n = std::fread(h.file.data(), 1, h.file.size(), f);
    const int e = std::ferror(f) ? errno : 0;
    std::fclose(f);
    if (n == h.file.size()) return "";
    return h.path + (e ? std::string(": ") + std::strerror(e) : std::string(": the file became shorter while read"));
}

void run(HexContext& h) {
    if (std::string why = read_file(h); !why.empty()) return fail(h, 2, why);
    post(h, 1, 0, 80, 100, "buffering...OK");
    if (h.quit) return;
    post(h, 2, 0, 83, 100, "address scan...");
    h.image.reset(new (std::nothrow) uint8_t[kImageSize]);
    if (!h.image) return fail(h, 2, "no memory for the image");
    std::memset(h.image.get(), 0xFF, kImageSize);
    post(h, 3, 0, 86, 100, "make temporary...");
    if (h.quit) return;
    HexImageResult r = parse_hex(h.file, h.image.get(), &h.quit);
    if (r.stopped) return;
    if (r.error) return fail(h, r.error, hex_failure_text(r));
    post(h, 4, 0, 90, 100, "make binary...");
    h.result = r;
    h.state = 1;
    post(h, 5, 0, 100, 100, "Success read HEX file.");
}

} // namespace

HexContext* hex_open(const char* path, void* window, unsigned message, const char* second_path) {
    if (!path) return nullptr;
    FILE* f = std::fopen(path, "rb");
    if (!f) return nullptr;
    struct stat st{};
    int first = std::fgetc(f);
    bool ok = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
    std::fclose(f);
    if (!ok || (first != 'S' && first != ':')) return nullptr;
    auto* h = new (std::nothrow) HexContext;
    if (!h) return nullptr;
    h->path = path;
    if (second_path) h->second_path = second_path;
    h->window = window;
    h->message = message;
    struct tm t{};
    time_t mtime = st.st_mtime;
    localtime_r(&mtime, &t);
    const uint32_t when[6] = {uint32_t(t.tm_year + 1900), uint32_t(t.tm_mon + 1), uint32_t(t.tm_mday),
                              uint32_t(t.tm_hour), uint32_t(t.tm_min), uint32_t(t.tm_sec)};
    h->ring.fill_all([&](HexProgress& r) { std::memcpy(r.file_time, when, sizeof when); });
    try {
        h->file.resize(size_t(st.st_size));
        h->reader = std::thread([h] { run(*h); });
    } catch (...) {
        delete h;
        return nullptr;
    }
    return h;
}

void hex_close(HexContext* h) {
    if (!h) return;
    h->quit = true;
    if (h->reader.joinable()) h->reader.join();
    delete h;
}

HexProgress* hex_get_prog(HexContext* h) {
    return h ? h->ring.take() : nullptr;
}

std::optional<HexImage> hex_ready_image(const HexContext* h) {
    if (!h || h->state != 1) return std::nullopt;
    return HexImage{h->image.get(), h->result.start, h->result.size, h->result.highest};
}

} // namespace q3v::flash
