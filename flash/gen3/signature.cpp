/*
 * Reads the device's signature and reports its contents as progress records. signature_start
 * fetches and stores the bytes and sets step 1; signature_step then posts the decoded fields, asks
 * for the firmware version and sets the step back to 0. The record's address-range flag decides in
 * both where the fields lie.
 */
#include "flash/common/errors.h"
#include "flash/common/pmt.h"
#include "flash/gen3/sequences.h"

namespace q3v::flash::gen3 {

void keep_security_bytes(FlshContext& c, bool four_byte_format) {
    // The host reads these fields from outside the worker, so they change together under the lock.
    // An invalid signature leaves the old flag and boot block in place, so signature_valid must be
    // checked first.
    std::lock_guard lock(c.signature_lock);
    // Only the four-byte identification carries them; a block-format signature holds the
    // block table at these places.
    c.signature_valid = four_byte_format && c.signature.size() >= 19;
    if (!c.signature_valid) return;
    c.security_flag = c.signature[17];
    c.boot_block = c.signature[18];
}

int signature_start(FlshContext& c) {
    if (!c.port) return kNotConnected;
    c.sequence = kSeqSignature; // its records carry its own code from the first on
    if (int e = c.link.wait_interval()) return e;
    post(c, 0, 0, 100, "Reading Flash Signature...");
    std::vector<uint8_t> s;
    if (int e = exchange_signature(c.link, s)) return e;
    // Stored only after a successful exchange; a failed read keeps the previous signature.
    c.signature = s;
    keep_security_bytes(c, c.prm->record.flags & PRR_FLAG_ADDRESS_RANGE);
    c.sequence = kSeqSignature;
    c.step = 1;
    return kOk;
}

int signature_step(FlshContext& c) {
    if (c.suppressed) {
        c.step = 0;
        c.port->purge();
        return kOk;
    }
    const PrmRecord& rec = c.prm->record;
    const bool four = rec.flags & PRR_FLAG_ADDRESS_RANGE;
    const bool no_layout = rec.flags & PRR_FLAG_NO_LAYOUT;
    std::vector<uint8_t> s = c.signature;
    // Index 18 is the highest read below, so a short signature is padded with zeros.
    s.resize(std::max<size_t>(s.size(), 19), 0);
    const size_t p = four ? 4 : 3;
    char name[20];
    display_name(s.data() + p + 3, rec.flags & PRR_FLAG_HIDE_NAME, name);
    postf(c, 20, "Device name: %.20s", name);
    if (four) postf(c, 30, "Device data:  %02X %02X %02X %02X", s[0], s[1], s[2], s[3]);
    else postf(c, 30, "Device data:  %02X %02X %02X", s[0], s[1], s[2]);
    if (!no_layout) {
        // Seven bits per byte, lowest first: 7F 7F 00 gives 127 * 128 + 127 = 0x3FFF.
        uint32_t end = uint32_t(s[p + 2] & 0x7F) * 16384 + uint32_t(s[p + 1] & 0x7F) * 128 + (s[p] & 0x7F);
        postf(c, 40, "Device end addr: %08X", end);
    }
    if (four) {
        postf(c, 70, "Security Flag: %04X", s[17]);
        postf(c, 80, "Boot Block Number: %03X", s[18]);
    } else if (!no_layout) {
        postf(c, 50, "Block/Areas:   %d", s[16]);
        // A differing count is only a warning; the sequence goes on.
        if (s[16] != rec.block_count) postf(c, 60, "WARNING: Invalid Block/Areas [%d]", s[16]);
    }
    std::vector<uint8_t> ver;
    if (int e = c.link.wait_interval()) return e;
    if (int e = exchange_version(c.link, ver)) return e;
    postf(c, 100, "Firmware Version: %d.%d%d", ver[3], ver[4], ver[5]);
    c.step = 0;
    c.port->purge();
    return kOk;
}

} // namespace q3v::flash::gen3
