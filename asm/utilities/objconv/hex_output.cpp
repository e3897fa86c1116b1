#include "asm/utilities/objconv/hex_output.h"

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "asm/utilities/objconv/messages.h"
#include "asm/utilities/objconv/outputs.h"
#include "platform/paths.h"

namespace q3v::objconv {

namespace {

volatile std::sig_atomic_t g_interrupt = 0;

constexpr size_t kFlushSize = 1 << 16;

// A section that goes to a hex file.
struct Placed {
    size_t index = 0;
    uint32_t start = 0, end = 0; // CPU addresses, inclusive
};

struct HexFile {
    std::string path;
    std::FILE* stream = nullptr;
    std::string buf;
};

class Converter {
  public:
    Converter(const formats::ObjectModule& m, const DeviceInfo& dev, const HexSettings& s,
              Reporter& rep, OutputSet& outs)
        : m_(m), dev_(dev), s_(s), rep_(rep), outs_(outs) {
        format_ = s.format;
        if (dev.banked() && format_ == HexFormat::Intel) format_ = HexFormat::IntelExt;
        boundary_ = m.optional.tool.flash_start;
    }

    void run() {
        check_ram();
        check_overlaps();
        for (unsigned bank = 0; bank < 16; ++bank)
            convert_bank(bank);
    }

  private:
    unsigned bank_of(const formats::Section& sec) const { return section_bank(sec, dev_.banked()); }

    uint32_t out_address(uint32_t cpu) const {
        if (!dev_.banked() || s_.cpu_addresses) return cpu;
        return cpu - ((cpu >> 16) & 0xF) * 0xC000;
    }

    void check_ram() {
        for (const formats::Section& sec : m_.sections)
            for (const formats::BlockRecord& b : sec.blocks) {
                if (b.length == 0) continue;
                uint64_t end = uint64_t(b.address) + b.length - 1;
                for (const Range& r : dev_.ram)
                    if (b.address <= r.high && end >= r.low)
                        rep_.report(Msg::W4301,
                                    static_cast<unsigned long>(std::max(b.address, r.low)),
                                    static_cast<unsigned long>(std::min<uint64_t>(end, r.high)));
            }
    }

    // Each overlapping pair once, a section against each earlier one, in that order. Sorted
    // by start, the sections overlapping one are the run of followers starting at or before
    // its end, so the work is the number of pairs, not the square of the sections.
    void check_overlaps() {
        struct Item {
            size_t index;
            uint64_t start, end;
            unsigned bank;
        };
        std::vector<Item> items;
        for (size_t i = 0; i < m_.sections.size(); ++i) {
            const formats::Section& sec = m_.sections[i];
            if (sec.memory_size == 0) continue;
            items.push_back(
                {i, sec.address, uint64_t(sec.address) + sec.memory_size - 1, bank_of(sec)});
        }
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return a.bank != b.bank ? a.bank < b.bank : a.start < b.start;
        });
        struct Pair {
            size_t later, earlier;
            uint64_t low, high;
        };
        std::vector<Pair> pairs;
        for (size_t k = 0; k < items.size(); ++k)
            for (size_t n = k + 1; n < items.size() && items[n].bank == items[k].bank &&
                                   items[n].start <= items[k].end;
                 ++n) {
                const Item& a = items[k];
                const Item& b = items[n];
                pairs.push_back({std::max(a.index, b.index), std::min(a.index, b.index),
                                 std::max(a.start, b.start), std::min(a.end, b.end)});
            }
        std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
            return a.later != b.later ? a.later < b.later : a.earlier < b.earlier;
        });
        for (const Pair& p : pairs)
            rep_.report(Msg::W4300, static_cast<unsigned long>(p.low),
                        static_cast<unsigned long>(p.high));
    }

    void check_range(const Placed& p) {
        auto beyond = [&](uint32_t limit, bool output) {
            uint32_t a = output ? out_address(p.start) : p.start;
            uint32_t b = output ? out_address(p.end) : p.end;
            return a > limit || b > limit;
        };
        if (beyond(dev_.address_limit(), false)) rep_.report(Msg::E4201);
        if (beyond(format_ == HexFormat::Intel ? 0xFFFF : 0xFFFFF, true)) rep_.report(Msg::E4201);
    }

    void convert_bank(unsigned bank) {
        std::vector<Placed> placed;
        for (size_t i = 0; i < m_.sections.size(); ++i) {
            const formats::Section& sec = m_.sections[i];
            if (bank_of(sec) != bank || sec.memory_size == 0 || sec.data.empty()) continue;
            uint64_t end = uint64_t(sec.address) + sec.memory_size - 1;
            placed.push_back(
                {i, sec.address, static_cast<uint32_t>(std::min<uint64_t>(end, 0xFFFFFFFF))});
        }
        if (placed.empty()) return;
        auto by_start = [](const Placed& a, const Placed& b) { return a.start < b.start; };
        if (s_.ascending) std::stable_sort(placed.begin(), placed.end(), by_start);

        open_files(bank);
        uint64_t cursor = s_.fill_start;
        for (const Placed& p : placed) {
            check_range(p);
            if (s_.ascending) {
                if (p.start > cursor) fill(cursor, p.start - 1, bank);
                cursor = std::max<uint64_t>(cursor, uint64_t(p.end) + 1);
            }
            write_section(p, bank);
        }
        if (!s_.ascending) {
            std::stable_sort(placed.begin(), placed.end(), by_start);
            for (const Placed& p : placed) {
                if (p.start > cursor) fill(cursor, p.start - 1, bank);
                cursor = std::max<uint64_t>(cursor, uint64_t(p.end) + 1);
            }
        }
        fill(cursor, s_.fill_end, bank);
        close_files();
    }

    void write_section(const Placed& p, unsigned bank) {
        const formats::Section& sec = m_.sections[p.index];
        uint64_t cursor = p.start;
        size_t pos = 0;
        for (const formats::BlockRecord& b : sec.blocks) {
            if (b.length == 0) continue;
            if (pos + b.length > sec.data.size()) break; // the reader keeps this from happening
            if (b.address > cursor) fill(cursor, b.address - 1, bank);
            write_run(file_for(b.address), b.address, sec.data.data() + pos, b.length, false);
            pos += b.length;
            cursor = std::max<uint64_t>(cursor, uint64_t(b.address) + b.length);
        }
        fill(cursor, p.end, bank);
    }

    // Fill of [low, high], clipped to the fill range and to the bank's ROM ranges, cut at
    // the boot/flash boundary in split mode.
    void fill(uint64_t low, uint64_t high, unsigned bank) {
        if (!s_.fill) return;
        low = std::max<uint64_t>(low, s_.fill_start);
        high = std::min<uint64_t>(high, s_.fill_end);
        if (low > high) return;
        for (const Range& r : dev_.bank_ranges(bank)) {
            uint64_t a = std::max<uint64_t>(low, r.low);
            uint64_t b = std::min<uint64_t>(high, r.high);
            if (a > b) continue;
            if (s_.split && a < boundary_ && b >= boundary_) {
                fill_run(files_[0], a, boundary_ - 1);
                fill_run(files_[1], boundary_, b);
            } else {
                fill_run(file_for(static_cast<uint32_t>(a)), a, b);
            }
        }
    }

    void fill_run(HexFile& f, uint64_t a, uint64_t b) {
        static uint8_t bytes[kRecordBytes];
        std::fill(std::begin(bytes), std::end(bytes), s_.fill_byte);
        write_run(f, static_cast<uint32_t>(a), bytes, static_cast<size_t>(b - a + 1), true);
    }

    // Records of one run of data (or of the fill byte) from CPU address `cpu`.
    void write_run(HexFile& f, uint32_t cpu, const uint8_t* data, size_t n, bool repeat) {
        uint32_t a = out_address(cpu);
        const bool segments = format_ == HexFormat::IntelExt;
        if (segments) append_segment_record(f.buf, a);
        while (n > 0) {
            if (g_interrupt) throw Aborted{};
            size_t k = std::min(n, kRecordBytes);
            if (segments) k = std::min<size_t>(k, 0x10000 - (a & 0xFFFF));
            append_data_record(f.buf, format_, a, {data, k});
            n -= k;
            if (!repeat) data += k;
            a += static_cast<uint32_t>(k);
            if (segments && n > 0 && (a & 0xFFFF) == 0) append_segment_record(f.buf, a);
            if (f.buf.size() >= kFlushSize) flush(f);
        }
    }

    HexFile& file_for(uint32_t cpu) { return s_.split && cpu >= boundary_ ? files_[1] : files_[0]; }

    void open_files(unsigned bank) {
        file_count_ = s_.split ? 2 : 1;
        for (int i = 0; i < file_count_; ++i) {
            HexFile& f = files_[i];
            f.path = bank_hex_name(s_.hex_name, bank, s_.split ? i + 1 : 0);
            f.buf.clear();
            f.stream = outs_.open(f.path);
            if (format_ == HexFormat::IntelExt && !start_written_) append_start_record(f.buf);
        }
        start_written_ = true;
    }

    void flush(HexFile& f) {
        if (!f.buf.empty() && std::fwrite(f.buf.data(), 1, f.buf.size(), f.stream) != f.buf.size())
            rep_.report(Msg::F4904, f.path.c_str());
        f.buf.clear();
    }

    void close_files() {
        for (int i = 0; i < file_count_; ++i) {
            HexFile& f = files_[i];
            append_end_record(f.buf, format_);
            flush(f);
            outs_.commit(f.path);
            f.stream = nullptr;
        }
    }

    const formats::ObjectModule& m_;
    const DeviceInfo& dev_;
    const HexSettings& s_;
    Reporter& rep_;
    OutputSet& outs_;
    HexFormat format_;
    uint32_t boundary_ = 0;
    bool start_written_ = false;
    HexFile files_[2];
    int file_count_ = 0;
};

} // namespace

std::string bank_hex_name(const std::string& hex_name, unsigned bank, int part) {
    static const char* const kCommon[] = {nullptr, "hxb", "hxf"};
    static const char kBanked[] = {'H', 'B', 'F'};
    if (bank == 0 && part == 0) return hex_name;
    std::string ext = bank == 0 ? std::string(kCommon[part])
                                : std::string(1, kBanked[part]) + "0123456789ABCDEF"[bank & 0xF];
    size_t sep = platform::lastsep(hex_name);
    size_t base = sep == std::string::npos ? 0 : sep + 1;
    size_t dot = hex_name.rfind('.');
    std::string stem = dot != std::string::npos && dot >= base ? hex_name.substr(0, dot) : hex_name;
    return stem + "." + ext;
}

void convert_hex(const formats::ObjectModule& m, const DeviceInfo& dev, const HexSettings& s,
                 Reporter& rep, OutputSet& outs) {
    Converter(m, dev, s, rep, outs).run();
}

void request_interrupt() {
    g_interrupt = 1;
}

bool interrupt_requested() {
    return g_interrupt != 0;
}

} // namespace q3v::objconv
