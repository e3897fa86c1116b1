#include "flash/common/errors.h"
#include "flash/common/frame.h"
#include "flash/common/notify.h"
#include "flash/common/pmt.h"
#include "flash/common/timing.h"
#include "flash/gen3/sequences.h"

#include <cstring>
#include <string_view>

namespace q3v::flash::gen3 {

namespace {

uint32_t end_address_at(const std::vector<uint8_t>& s, size_t p) {
    return uint32_t(s[p + 2] & 0x7F) * 16384 + uint32_t(s[p + 1] & 0x7F) * 128 + (s[p] & 0x7F);
}

uint32_t addr3(const std::vector<uint8_t>& s, size_t at) {
    return uint32_t(s[at]) << 16 | uint32_t(s[at + 1]) << 8 | s[at + 2];
}

// The ten name characters against an entry's name, blanks standing for its missing tail.
bool name_matches(const uint8_t* chars, std::string_view name) {
    if (name.size() > 10) return false;
    for (size_t i = 0; i < 10; ++i) {
        char want = i < name.size() ? name[i] : ' ';
        if (char(chars[i] & 0x7F) != want) return false;
    }
    return true;
}

int step_reset(FlshContext& c) {
    Link& l = c.link;
    uint64_t delay = l.ms(0x0F, 14) + time_code_plain_ms(l.value(0x0F, 18));
    if (!wait_until(c.clock, c.opened_at + delay, c.stop)) return kInterrupted;
    const uint8_t zero[1] = {0x00};
    for (int i = 0; i < 2; ++i) {
        if (!c.port->write(zero)) {
            close_port(c);
            return kWrite;
        }
        if (!wait_for(c.clock, l.ms(0x0F, 28), c.stop)) return kInterrupted;
    }
    if (int e = exchange_reset(l)) return e;
    l.touch();
    c.step = 2;
    return kOk;
}

int step_frequency(FlshContext& c) {
    if (int e = exchange_frequency(c.link)) return e;
    c.link.touch();
    c.step = 3;
    return kOk;
}

} // namespace

uint32_t identification_flags(const PrmRecord& r, uint8_t x, uint8_t f, uint8_t d) {
    uint32_t b = 0;
    if (x == 0x7F && (f == 2 || f == 4)) b = 2;
    else if (r.fname_version >= 0x0413 && x == 0x7F) b = f == 1 && d == 0xFE ? 2 : 0;
    else if (x == 0xEF) b = f == 0x40 ? 4 : 0;
    if (x == 0x4F && f == 0x40) b |= 4;
    return b;
}

namespace {

int step_identify(FlshContext& c) {
    Link& l = c.link;
    PrmRecord& rec = c.prm->record;
    std::vector<uint8_t> s;
    if (int e = exchange_signature(l, s)) return e;
    c.signature = s;
    s.resize(std::max<size_t>(s.size(), 4), 0);
    const uint8_t v = s[0], x = s[1], f = s[2], d = s[3];
    const uint32_t b = identification_flags(rec, x, f, d);
    keep_security_bytes(c, b & PRR_FLAG_ADDRESS_RANGE);
    int found = -1;
    for (uint32_t e = 0; e < rec.prc_count && found < 0; ++e) {
        auto id = pmt_identity(rec.prc[e]);
        if (id.vendor == v && id.extension == x && id.function == f &&
            (!(b & 2) || id.device_extension == d))
            found = int(e);
    }
    if (found < 0) {
        if (rec.fname_version < 0x0413)
            postf(c, 50, "WARNING: Invalid vendor|extcode|spec [%02X][%02X][%02X]", v, x, f);
        else
            postf(c, 50, "WARNING: Invalid vendor|extcode|spec|devext [%02X][%02X][%02X][%02X]", v, x, f, d);
        return kSignature;
    }
    rec.flags = (rec.flags & ~uint32_t(PRR_FLAG_ADDRESS_RANGE | PRR_FLAG_FUNCTION_40)) | b;
    c.prc_index = uint32_t(found);
    l.entry = &current_entry(c);
    const size_t p = (b & 2) ? 4 : 3;
    if (c.signature.size() < p + 13) return kSignature;
    if (pmt_identity(current_entry(c)).end_address != end_address_at(s, p)) return kSignature;
    if (!(rec.flags & (PRR_FLAG_NO_LAYOUT | PRR_FLAG_ADDRESS_RANGE))) {
        const auto& sig = c.signature;
        size_t at = 16;
        if (sig.size() <= at || sig[at] != rec.block_count) return kSignature;
        ++at;
        for (uint32_t i = 0; i < rec.block_count; ++i, at += 3)
            if (sig.size() < at + 3 || addr3(sig, at) != rec.blocks[i].end) return kSignature;
        if (sig.size() <= at || sig[at] != rec.area_count) return kSignature;
        ++at;
        for (uint32_t i = 0; i < rec.area_count; ++i, at += 3)
            if (sig.size() < at + 3 || addr3(sig, at) != rec.areas[i].end) return kSignature;
    }
    const uint8_t* chars = c.signature.data() + p + 3;
    if (!name_matches(chars, pmt_identity(current_entry(c)).name)) {
        if (c.prc_index != 0) return kSignature;
        int named = -1;
        for (uint32_t e = 0; e < rec.prc_count && named < 0; ++e)
            if (name_matches(chars, pmt_identity(rec.prc[e]).name)) named = int(e);
        if (named < 0) return kSignature;
        c.prc_index = uint32_t(named);
        l.entry = &current_entry(c);
    }
    display_name(chars, rec.flags & PRR_FLAG_HIDE_NAME, c.device_name);

    std::vector<uint8_t> ver;
    if (int e = exchange_version(l, ver)) return e;
    const uint16_t first = uint16_t(ver[0] * 256 + ver[1] * 16 + ver[2]);
    const uint16_t second = uint16_t(ver[3] * 256 + ver[4] * 16 + ver[5]);
    auto accepts = [&](const PrcEntry& e) {
        return pmt_u16(e, 0x12, 8) == second || pmt_u16(e, 0x12, 10) == second;
    };
    if (!accepts(current_entry(c))) {
        if (c.prc_index != 0) return kVersion;
        int taken = -1;
        for (uint32_t e = 0; e < rec.prc_count && taken < 0; ++e)
            if (accepts(rec.prc[e])) taken = int(e);
        if (taken < 0) return kVersion;
        c.prc_index = uint32_t(taken);
        l.entry = &current_entry(c);
    }
    c.version = first;
    c.firmware = second;
    c.table_retries = std::make_unique<Retries>(l.value(0x08, 22));
    c.step = 5;
    return kOk;
}

int start_table(FlshContext& c, uint8_t code, uint32_t percent, const uint8_t* bytes, size_t n,
                bool last, int next) {
    Link& l = c.link;
    if (int e = l.wait_interval()) return e;
    if (int e = exchange_table_command(l, code, percent)) return e;
    c.table_frame = data_frame(std::span(bytes, n), last);
    if (int e = l.write(c.table_frame)) return e;
    c.table_retries = std::make_unique<Retries>(l.value(0x08, 22));
    l.touch();
    c.step = next;
    return kOk;
}

int table_status(FlshContext& c, const char* limit_text, uint32_t percent, int next,
                 const uint8_t* follow, size_t follow_size) {
    bool acked = false;
    if (int e = table_frame_status(c.link, *c.table_retries, c.table_frame, limit_text, percent, acked))
        return e;
    if (!acked) return kOk;
    if (follow) {
        c.table_frame = data_frame(std::span(follow, follow_size), true);
        if (int e = c.link.write(c.table_frame)) return e;
    }
    c.link.touch();
    c.step = next;
    return kOk;
}

int step_report(FlshContext& c) {
    if (!c.suppressed) {
        c.ring.put([&](FlshProgress& r) {
            r = FlshProgress{};
            r.sequence = c.sequence;
            r.percent = 100;
            r.total = 100;
            for (size_t i = 0; i < 4 && i < c.signature.size(); ++i) r.signature[i] = c.signature[i];
            if (!(c.prm->record.flags & PRR_FLAG_ADDRESS_RANGE)) r.signature[3] = 0;
            std::memcpy(r.device_name, c.device_name, sizeof r.device_name);
            r.version[0] = r.version[1] = c.version;
            r.firmware[0] = r.firmware[1] = c.firmware;
        });
        notify_host(c.window, c.message);
    }
    c.step = 0;
    c.port->purge();
    return kOk;
}

} // namespace

void display_name(const uint8_t* chars, bool hide, char out[20]) {
    std::memset(out, 0, 20);
    for (size_t i = 0; i < 10; ++i) {
        char ch = char(chars[i] & 0x7F);
        if (ch == ' ' || ch == 0) break;
        out[i] = hide && i >= 4 ? 'X' : ch;
    }
}

int connect_step(FlshContext& c) {
    const PrmRecord& rec = c.prm->record;
    const PrcEntry& e = current_entry(c);
    switch (c.step) {
    case 1: return step_reset(c);
    case 2: return step_frequency(c);
    case 3: c.step = 4; return kOk;
    case 4: return step_identify(c);
    case 5:
        if (pmt_u16(e, 0x08, 8)) return c.step = 7, kOk;
        return start_table(c, 0x9E, 70, rec.stable[0], PRR_STABLE_BYTES, true, 6);
    case 6: return table_status(c, "Writing Sequence Table...", 70, 7, nullptr, 0);
    case 7:
        if (pmt_u16(e, 0x08, 10)) return c.step = 10, kOk;
        return start_table(c, 0x9F, 80, rec.dtable[0], 256, false, 8);
    case 8: return table_status(c, "Writing Data Table...", 80, 9, rec.dtable[0] + 256, PRR_DTABLE_BYTES - 256);
    case 9: return table_status(c, "Writing Data Table2...", 80, 10, nullptr, 0);
    case 10: c.step = 13; return kOk;
    case 11: case 12: ++c.step; return kOk;
    case 13: return step_report(c);
    }
    c.step = 0;
    return kOk;
}

} // namespace q3v::flash::gen3
