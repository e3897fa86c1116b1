#include "flash/common/errors.h"
#include "flash/common/frame.h"
#include "flash/gen2/echo_line.h"
#include "flash/gen2/sequences.h"

#include <algorithm>
#include <cstring>

namespace q3v::flash::gen2 {

namespace {

constexpr Timing kIdentify{0x0B, 10, 0};

// A command without addresses and its status.
int ask(FlshContext& c, uint8_t code) {
    const auto cmd = long_command(code);
    if (int e = send_command(c.link, cmd)) return e;
    uint8_t st1 = 0, st2 = 0;
    if (int e = read_status(c.link, cmd, wait_ms(c, kIdentify), 1, st1, st2)) return e;
    if (st1 == kAck) return kOk;
    return retry_status(st1) ? kRetryOver : kIllegalStatus;
}

int read_more(FlshContext& c, size_t n) {
    std::vector<uint8_t> more;
    if (int e = read_payload(c.link, n, more)) return e;
    c.signature.insert(c.signature.end(), more.begin(), more.end());
    return kOk;
}

// The signature: identification, end address and name, then the security flag and boot
// block (four-byte form) or the block and area tables.
int read_signature(FlshContext& c, bool four) {
    c.signature.clear();
    if (int e = ask(c, 0xC0)) return e;
    const size_t head = four ? 4 : 3;
    if (int e = read_more(c, head + 13)) return e;
    if (four) return read_more(c, 2);
    for (int table = 0; table < 2; ++table) {
        if (int e = read_more(c, 1)) return e;
        if (int e = read_more(c, size_t(c.signature.back()) * 3)) return e;
    }
    return kOk;
}

} // namespace

int signature_start(FlshContext& c) {
    if (!c.port || !c.connected) return kNotConnected;
    c.sequence = kSeqSignature;
    post(c, 0, 0, 100, "Reading Flash Signature...");
    if (int e = read_signature(c, c.prm->record.flags & PRR_FLAG_ADDRESS_RANGE)) return e;
    c.step = 1;
    return kOk;
}

int signature_step(FlshContext& c) {
    const PrmRecord& rec = c.prm->record;
    const bool four = rec.flags & PRR_FLAG_ADDRESS_RANGE;
    const bool hidden = rec.flags & PRR_FLAG_FUNCTION_40;
    const std::vector<uint8_t>& s = c.signature;
    const size_t p = four ? 4 : 3;
    postf(c, 20, "ID:          0x%02x 0x%02x 0x%02x", s[0], s[1], s[2]);
    if (!hidden) {
        const uint32_t end = uint32_t(s[p + 2] & 0x7F) * 16384 + uint32_t(s[p + 1] & 0x7F) * 128 + (s[p] & 0x7F);
        postf(c, 30, "END ADDRESS: 0x%08x", end);
        if (!four) {
            const uint8_t blocks = s[p + 13];
            postf(c, 50, "BLK/AREAS:   %d", blocks);
            if (blocks != rec.block_count) postf(c, 50, "WARNING: Invalid BLK/AREAS [%d]", blocks);
        }
    }
    char name[20] = {};
    for (size_t i = 0; i < 10; ++i) name[i] = char(s[p + 3 + i] & 0x7F);
    if (hidden) std::memcpy(name + 6, "XXXX", 4);
    postf(c, 80, "NAME:        %s", name);
    std::memset(c.device_name, 0, sizeof c.device_name);
    std::memcpy(c.device_name, name, 10);

    if (int e = ask(c, 0xC5)) return e;
    std::vector<uint8_t> v;
    if (int e = read_payload(c.link, 6, v)) return e;
    postf(c, 100, "F/W    Ver.: %d.%d%d", v[3], v[4], v[5]);
    c.step = 0;
    c.port->purge();
    return kOk;
}

} // namespace q3v::flash::gen2
