#include "flash/common/range.h"

#include "flash/common/errors.h"

#include <algorithm>
#include <cstdio>

namespace q3v::flash {

namespace {

// The block holding `a`, or -1.
int block_of(const PrmRecord& r, uint32_t a) {
    for (uint32_t i = 0; i < r.block_count; ++i)
        if (r.blocks[i].start <= a && a <= r.blocks[i].end) return int(i);
    return -1;
}

} // namespace

int set_range(ProgramState& s, const PrmRecord& r, RangeKind kind, bool& cut, std::string* why) {
    cut = false;
    auto refuse = [&](const char* format, uint32_t a, uint32_t b) {
        if (why) {
            char text[96];
            std::snprintf(text, sizeof text, format, unsigned(a), unsigned(b));
            *why = text;
        }
        return kIllegalParameter;
    };
    if (r.block_count == 0 || !r.blocks) return kIllegalParameter;
    const uint32_t mode = s.range.mode & 0xFF;
    const uint32_t n = r.block_count;
    switch (kind) {
    case RangeKind::blank: s.whole = s.whole_flag || mode == 1; break;
    case RangeKind::erase: s.whole = s.whole_flag || mode != 2; break;
    default: s.whole = mode == 1; break;
    }
    if (s.whole) {
        s.first = 0;
        s.last = n - 1;
    } else {
        s.first = s.range.first_block & 0xFF;
        s.last = s.range.last_block & 0xFF;
        // Blocks outside the table are refused before the table is read.
        if (s.first >= n || s.last >= n)
            return refuse("block %u is not one of the %u blocks", std::max(s.first, s.last), n);
    }
    const uint32_t d = r.blocks[s.first].start, e = r.blocks[s.last].end;
    if (e < d) return kIllegalParameter;
    s.start = d;
    s.end = e;
    if (kind == RangeKind::blank || kind == RangeKind::erase) {
        if (s.whole) s.start = 0, s.end = r.blocks[n - 1].end;
        s.total = s.end - s.start + 1;
        return kOk;
    }
    s.total = e - d + 1;
    if (kind == RangeKind::checksum) return kOk;

    auto img = hex_ready_image(s.hex);
    if (!img || img->size == 0) return kNotInitialized;
    const uint32_t hs = img->start, hf = hs + img->size - 1;
    if (s.whole_flag) {
        const uint32_t device_end = r.blocks[n - 1].end;
        if (hs > device_end) return refuse("the hex data begin at %04X, past the device's end %04X", hs, device_end);
        const int bs = block_of(r, hs);
        const int be = block_of(r, std::min(hf, device_end));
        if (bs < 0 || be < 0) return refuse("the hex data at %04X lie in no block (device end %04X)", hs, device_end);
        // Only data count: the image's end is rounded up to a page past the last of them.
        cut = img->highest > device_end;
        s.first = uint32_t(bs);
        s.last = uint32_t(be);
        s.start = r.blocks[bs].start;
        s.end = r.blocks[be].end;
    } else {
        // The hex data must overlap the range, else there is nothing to program.
        if (hf < s.start || hs > s.end)
            return refuse("the hex data lie outside the range %04X-%04X", s.start, s.end);
        cut = hs < s.start || img->highest > s.end;
    }
    s.total = s.end - s.start + 1;
    const uint32_t from = std::max(hs, s.start), to = std::min(hf, s.end);
    s.lead = from - s.start;
    s.trail = s.end - to;
    s.data = to - from + 1;
    s.image = img->image;
    s.image_start = hs;
    s.data_at = from; // the image is indexed by address
    return kOk;
}

std::vector<uint8_t> next_fill(ProgramState& s) {
    std::vector<uint8_t> f;
    f.reserve(256);
    while (f.size() < 256 && s.lead) f.push_back(0xFF), --s.lead;
    while (f.size() < 256 && s.data) f.push_back(s.image[s.data_at++]), --s.data;
    while (f.size() < 256 && s.trail) f.push_back(0xFF), --s.trail;
    return f;
}

uint32_t report_percent(ProgramState& s) {
    if (s.total == 0) return 0;
    const uint32_t p = uint32_t(uint64_t(s.acked) * 100 / s.total) / 10 * 10;
    if (p == 0 || p == s.last_percent) return 0;
    if (!(double(s.acked) > double(s.total) * 0.1 * (s.reports + 1))) return 0;
    s.last_percent = p;
    ++s.reports;
    return p;
}

} // namespace q3v::flash
