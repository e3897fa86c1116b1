#include "tools/q3vflashsim/device.h"

#include "flash/common/frame.h"
#include "flash/common/pmt.h"
#include "flash/common/prm_parser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace q3v::flashsim {

using namespace q3v::flash;

std::string hex_bytes(std::span<const uint8_t> b, size_t max) {
    std::string s;
    char x[4];
    for (size_t i = 0; i < b.size() && i < max; ++i) {
        std::snprintf(x, sizeof x, i ? " %02X" : "%02X", b[i]);
        s += x;
    }
    if (b.size() > max) s += " ...";
    return s;
}

DeviceConfig device_from_prm(const PrmRecord& rec, int entry, PrmGeneration generation, uint16_t first_version) {
    DeviceConfig c;
    const PrcEntry& e = rec.prc[entry];
    auto id = pmt_identity(e);
    bool four = prm_entry_flags(id, generation) & PRR_FLAG_ADDRESS_RANGE;
    auto& s = c.signature;
    s = {id.vendor, id.extension, id.function};
    if (four) s.push_back(id.device_extension);
    s.push_back(uint8_t(id.end_address & 0x7F));
    s.push_back(uint8_t(id.end_address >> 7 & 0x7F));
    s.push_back(uint8_t(id.end_address >> 14 & 0x7F));
    for (size_t i = 0; i < 10; ++i) s.push_back(i < id.name.size() ? uint8_t(id.name[i]) : ' ');
    auto addr3 = [&](uint32_t a) {
        s.push_back(uint8_t(a >> 16));
        s.push_back(uint8_t(a >> 8));
        s.push_back(uint8_t(a));
    };
    if (four) {
        s.push_back(0xFE); // security flag byte
        s.push_back(0x03); // boot block number
    } else {
        s.push_back(uint8_t(rec.block_count));
        for (uint32_t i = 0; i < rec.block_count; ++i) addr3(rec.blocks[i].end);
        s.push_back(uint8_t(rec.area_count));
        for (uint32_t i = 0; i < rec.area_count; ++i) addr3(rec.areas[i].end);
    }
    c.address_range = four;
    for (uint32_t i = 0; i < rec.block_count; ++i) c.blocks.push_back({rec.blocks[i].start, rec.blocks[i].end});
    uint16_t fw = pmt_u16(e, 0x12, 8);
    c.version = {uint8_t(first_version >> 8 & 0xF), uint8_t(first_version >> 4 & 0xF),
                 uint8_t(first_version & 0xF), uint8_t(fw >> 8 & 0xF), uint8_t(fw >> 4 & 0xF),
                 uint8_t(fw & 0xF)};
    return c;
}

std::vector<uint8_t> Device::feed(std::span<const uint8_t> bytes, uint32_t baud) {
    out_.clear();
    in_.insert(in_.end(), bytes.begin(), bytes.end());
    for (;;) {
        // Reset pulses and stray bytes outside a frame are skipped.
        size_t start = 0;
        while (start < in_.size() && in_[start] != kSoh && in_[start] != kStx) {
            if (in_[start] == 0x00) note("pulse 00 at " + std::to_string(baud));
            ++start;
        }
        in_.erase(in_.begin(), in_.begin() + long(start));
        if (in_.size() < 2) break;
        size_t len = in_[0] == kSoh ? in_[1] : (in_[1] == 0 ? 256 : in_[1]);
        size_t total = len + 4;
        if (in_.size() < total) break;
        std::vector<uint8_t> f(in_.begin(), in_.begin() + long(total));
        in_.erase(in_.begin(), in_.begin() + long(total));
        frame(f, baud);
    }
    return out_;
}

bool drop_answer(const Faults& f, int frame, std::vector<uint8_t>& out, size_t from,
                 std::vector<std::string>& log) {
    if (frame != f.drop_frame || from >= out.size()) return false;
    const size_t n = std::min(out.size() - from, size_t(std::max(f.drop_bytes, 0)));
    out.erase(out.begin() + long(from), out.begin() + long(from + n));
    log.push_back("  dropped " + std::to_string(n) + " bytes of the answer to frame " + std::to_string(frame));
    return true;
}

uint8_t answer_status(const Faults& f, int frame, uint8_t st, std::vector<std::string>& log) {
    if (frame != f.wrong_frame) return st;
    char line[64];
    std::snprintf(line, sizeof line, "  wrong answer %02X for %02X to frame %d", f.wrong_status, st, frame);
    log.push_back(line);
    return f.wrong_status;
}

void Device::frame(const std::vector<uint8_t>& f, uint32_t baud) {
    ++frames_;
    const size_t answer_at = out_.size();
    frame_body(f, baud);
    drop_answer(config_.faults, frames_, out_, answer_at, log_);
}

void Device::frame_body(const std::vector<uint8_t>& f, uint32_t baud) {
    if (config_.faults.ignore_slow && baud == 9600) {
        note("ignored at 9600: " + hex_bytes(f));
        return;
    }
    size_t n = f.size() - 4;
    bool sum_ok = frame_sum(std::span(f).subspan(1, n + 1)) == f[n + 2];
    if (!sum_ok) {
        note("bad SUM: " + hex_bytes(f));
        return;
    }
    if (f[0] == kSoh) {
        if (f.back() != kEtx) return note("bad end: " + hex_bytes(f));
        command(f[2], std::span(f).subspan(3, n - 1), baud);
    } else {
        data(std::span(f).subspan(2, n), f.back() == kEtx, baud);
    }
}

bool Device::nak_first(uint8_t code) {
    auto it = config_.faults.nak.find(code);
    if (it == config_.faults.nak.end() || it->second == 0) return false;
    --it->second;
    return true;
}

void Device::command(uint8_t code, std::span<const uint8_t> d, uint32_t baud) {
    char line[96];
    std::snprintf(line, sizeof line, "command %02X [%s] at %u", code, hex_bytes(d).c_str(), baud);
    note(line);
    if (config_.faults.silent.count(code)) return note("  silent");
    if (nak_first(code)) return status(kNak);
    if (auto it = config_.faults.answer.find(code); it != config_.faults.answer.end())
        return status(it->second);
    switch (code) {
    case 0x00: case 0x90: status(kAck); break;
    case 0xC0:
        status(kAck);
        data_frame(config_.signature, !config_.faults.signature_etb);
        break;
    case 0xC5:
        status(kAck);
        data_frame(config_.version, true);
        break;
    case 0x9E: status(kAck); expect_ = Expect::stable; stable_.clear(); break;
    case 0x9F: status(kAck); expect_ = Expect::dtable_first; dtable_.clear(); break;
    case 0x20: case 0x22: case 0x32: case 0x40: case 0x13: case 0xB0: case 0xA0:
        flash_command(code, d);
        break;
    default: status(0x04); break; // not a command of this device
    }
}

void Device::data(std::span<const uint8_t> d, bool last, uint32_t baud) {
    char line[64];
    std::snprintf(line, sizeof line, "data %zu bytes %s at %u", d.size(), last ? "ETX" : "ETB", baud);
    note(line);
    if (expect_ == Expect::program || expect_ == Expect::verify || expect_ == Expect::security)
        return flash_data(d, last);
    bool fits = (expect_ == Expect::stable && d.size() == 120 && last) ||
                (expect_ == Expect::dtable_first && d.size() == 256 && !last) ||
                (expect_ == Expect::dtable_second && d.size() == 104 && last);
    if (!fits) return status(kNak);
    if (table_naks_ < config_.faults.nak_tables) {
        ++table_naks_;
        return status(kNak);
    }
    table_naks_ = 0;
    if (expect_ == Expect::stable) {
        stable_.assign(d.begin(), d.end());
        expect_ = Expect::none;
    } else if (expect_ == Expect::dtable_first) {
        dtable_.assign(d.begin(), d.end());
        expect_ = Expect::dtable_second;
    } else {
        dtable_.insert(dtable_.end(), d.begin(), d.end());
        expect_ = Expect::none;
    }
    status(kAck);
}

void Device::status(uint8_t st) {
    st = answer_status(config_.faults, frames_, st, log_);
    uint8_t sum = uint8_t(-(1 + st));
    if (config_.faults.bad_status_sum) sum = uint8_t(sum + 1);
    out_.insert(out_.end(), {kStx, 0x01, st, sum, kEtx});
    char line[32];
    std::snprintf(line, sizeof line, "  status %02X", st);
    note(line);
}

void Device::data_frame(std::span<const uint8_t> d, bool last) {
    std::vector<uint8_t> f = q3v::flash::data_frame(d, last);
    if (config_.faults.bad_data_sum) f[f.size() - 2] ^= 0x01;
    out_.insert(out_.end(), f.begin(), f.end());
    note("  data " + hex_bytes(d));
}

} // namespace q3v::flashsim
