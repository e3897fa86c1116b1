#include "flash/common/errors.h"
#include "flash/common/frame.h"
#include "flash/gen3/context.h"
#include "flash/common/range.h"
#include "flash/gen3/sequences.h"

#include <cstring>

namespace q3v::flash::gen3 {

namespace {

constexpr const char* kRetrying = "retrying...";
constexpr const char* kProtectText = "Protect error (0x10) due to Security Setting.";

bool address_format(const FlshContext& c) { return c.prm->record.flags & PRR_FLAG_ADDRESS_RANGE; }

void put_addr(std::vector<uint8_t>& v, uint32_t a) {
    v.push_back(uint8_t(a >> 16));
    v.push_back(uint8_t(a >> 8));
    v.push_back(uint8_t(a));
}
std::vector<uint8_t> addr(uint32_t start, uint32_t end) {
    std::vector<uint8_t> v;
    put_addr(v, start);
    put_addr(v, end);
    return v;
}

// Sends the sequence's command after the command interval; a resend repeats it.
int send(FlshContext& c, uint8_t code, std::vector<uint8_t> data) {
    ProgramState& s = c.program;
    s.command = code;
    s.command_data = std::move(data);
    if (int e = c.link.wait_interval()) return e;
    c.link.touch();
    return c.link.send_command(code, s.command_data);
}
int resend(FlshContext& c) { return send(c, c.program.command, c.program.command_data); }

// Every start sets its sequence code before its first record (see `enter`).
void begin(FlshContext& c, uint32_t sequence, uint8_t pmt, int retry_offset) {
    c.sequence = sequence;
    c.step = 1;
    c.program.retries = std::make_unique<Retries>(c.link.value(pmt, retry_offset));
}

// The frame filler's next frame, sent with ETX when it is the last.
int send_frame(FlshContext& c, int step_more, int step_last) {
    ProgramState& s = c.program;
    s.frame = next_fill(s);
    s.frame_size = uint32_t(s.frame.size());
    s.frame_last = s.lead + s.data + s.trail == 0;
    c.step = s.frame_last ? step_last : step_more;
    if (int e = c.link.send_data(s.frame, s.frame_last)) return e;
    return kOk;
}
int resend_frame(FlshContext& c) {
    c.link.port->purge();
    return c.link.send_data(c.program.frame, c.program.frame_last);
}

// A retry status in a step: ignored without a limit, else counted and `again` run.
template <typename Again>
int retry(FlshContext& c, uint32_t percent, Again again) {
    Retries& r = *c.program.retries;
    if (r.unlimited()) return kOk;
    if (r.count(c.link, kRetrying, percent) == Retries::over) return kRetryOver;
    return again();
}

// A sequence's records carry its own code from the first on, also when a chain moves on.
void enter(FlshContext& c, uint32_t sequence) { c.sequence = sequence; }

void finish(FlshContext& c) {
    c.port->purge();
    c.step = 0;
}

int start_blank(FlshContext& c);
int start_erase_now(FlshContext& c);
int start_program(FlshContext& c);
int start_verify(FlshContext& c);
int start_checksum(FlshContext& c);
int start_security(FlshContext& c);

bool blank_supported(const FlshContext& c) { return c.prm->record.ranset5 & 0x02; }
bool blank_first(const FlshContext& c) { return blank_supported(c) && (c.option & 0x01); }

int range_command(FlshContext& c, uint8_t code_whole, uint8_t code_blocks) {
    const ProgramState& s = c.program;
    const auto& b = c.prm->record.blocks;
    if (code_whole == code_blocks || !s.whole) {
        if (address_format(c)) return send(c, code_blocks, addr(b[s.first].start, b[s.last].end));
        return send(c, code_blocks, {uint8_t(s.first)});
    }
    if (address_format(c)) return send(c, code_whole, addr(0, s.end));
    return send(c, code_whole, {});
}

void post_range_done(FlshContext& c, bool chip, const char* what) {
    const ProgramState& s = c.program;
    if (chip)
        postf(c, 100, "chip %s finish.", what);
    else
        postf(c, 100, "block %03u to %03u %s finish.", s.first, s.last, what);
}

// Blank check.
int start_blank(FlshContext& c) {
    if (!blank_supported(c)) return kNotSupported;
    enter(c, kSeqBlank);
    bool cut = false;
    if (int e = set_range(c.program, c.prm->record, RangeKind::blank, cut, &c.error_detail)) return e;
    post(c, 0, 10, 100, "Flash Blank Checking...");
    begin(c, kSeqBlank, 0x02, 18);
    return range_command(c, 0x32, 0x32);
}

int blank_step(FlshContext& c) {
    ProgramState& s = c.program;
    uint8_t st1 = 0, st2 = 0;
    if (int e = c.link.read_status(1, c.link.ms(0x02, 14), st1, st2)) return e;
    if (st1 == kAck) {
        c.port->purge();
        post_range_done(c, (s.range.mode & 0xFF) == 1, "blank check");
        if (s.chain) {
            post(c, 0, 100, 100, "skip erase.");
            return start_program(c);
        }
        if (s.blank_before_erase) {
            s.blank_before_erase = false;
            post(c, 0, 100, 100, "no need erase.");
        }
        return finish(c), kOk;
    }
    if (retry_status(st1)) return retry(c, 10, [&] { c.port->purge(); return resend(c); });
    if (s.chain) {
        post(c, 0, 10, 100, "not blank, then erase.");
        return start_erase_now(c);
    }
    if (s.blank_before_erase) {
        s.blank_before_erase = false;
        return start_erase_now(c);
    }
    post(c, 0, 100, 100, "not blank.");
    return finish(c), kOk;
}

// Erase.
int start_erase(FlshContext& c) {
    if (blank_first(c)) {
        c.program.blank_before_erase = true;
        return start_blank(c);
    }
    return start_erase_now(c);
}

int start_erase_now(FlshContext& c) {
    enter(c, kSeqErase);
    bool cut = false;
    if (int e = set_range(c.program, c.prm->record, RangeKind::erase, cut, &c.error_detail)) return e;
    post(c, 0, 10, 100, "Flash Erasing...");
    begin(c, kSeqErase, 0x03, 18);
    return range_command(c, 0x20, 0x22);
}

int protect(FlshContext& c) {
    post(c, kProtect, 100, 100, kProtectText);
    return kProtect;
}

int erase_step(FlshContext& c) {
    uint8_t st1 = 0, st2 = 0;
    if (int e = c.link.read_status(1, c.link.ms(0x03, 14), st1, st2)) return e;
    if (st1 == kAck) {
        post_range_done(c, c.program.whole, "erase");
        c.port->purge();
        if (c.program.chain) return start_program(c);
        return finish(c), kOk;
    }
    if (retry_status(st1)) return retry(c, 10, [&] { c.port->purge(); return resend(c); });
    if (st1 == kProtectStatus) return protect(c);
    return kIllegalStatus;
}

// Program and verify share the range, the filler and the reports.
int set_filled_range(FlshContext& c) {
    bool cut = false;
    ProgramState& s = c.program;
    if (int e = set_range(s, c.prm->record, RangeKind::program, cut, &c.error_detail)) return e;
    if (cut) post(c, 0, 0, 100, "Since the address of HEX was over the specification range, it cut.");
    s.acked = 0;
    s.last_percent = 0;
    s.reports = 0;
    return kOk;
}

void report(FlshContext& c, const char* format) {
    if (uint32_t p = report_percent(c.program)) postf(c, p, format, p);
}

int start_program(FlshContext& c) {
    enter(c, kSeqProgram);
    if (int e = set_filled_range(c)) return e;
    const ProgramState& s = c.program;
    if (int e = send(c, 0x40, addr(s.start, s.end))) return e;
    post(c, 0, 0, 100, "Flash Programming Start...");
    begin(c, kSeqProgram, 0x04, 18);
    return kOk;
}

// After programming or verifying: the next link of the chain.
int follow_up(FlshContext& c, bool verify, bool checksum, bool security) {
    const uint8_t o = c.option;
    if (verify && (o & 0x02)) return start_verify(c);
    if (checksum && (o & 0x08)) return start_checksum(c);
    if (security && (o & 0x04)) return start_security(c);
    return finish(c), kOk;
}

int programming_step(FlshContext& c, int step) {
    ProgramState& s = c.program;
    uint8_t st1 = 0, st2 = 0;
    const uint32_t timeout = c.link.ms(0x04, step == 4 ? 22 : 14);
    if (int e = c.link.read_status(step == 1 || step == 4 ? 1 : 2, timeout, st1, st2)) return e;
    if (step == 1) {
        if (st1 == kAck) return send_frame(c, 2, 3);
        if (retry_status(st1)) return kRetryOver;
        if (st1 == kProtectStatus) return protect(c);
        return kIllegalStatus;
    }
    if (step == 4) {
        if (st1 != kAck) return kInternalVerify;
        post(c, 0, 100, 100, "Flash Programming finish!");
        post(c, 0, 100, 100, "Flash Internal Verify OK!");
        c.port->purge();
        return follow_up(c, true, true, true);
    }
    if (st2 != kAck) return kFlashWrite;
    if (st1 == kAck) {
        s.retries->reset();
        if (step == 3) return c.step = 4, kOk;
        s.acked += s.frame_size;
        report(c, "Flash Programming <%d%%>...");
        return send_frame(c, 2, 3);
    }
    if (retry_status(st1))
        return retry(c, step == 2 ? (s.last_percent ? s.last_percent : 10) : 10,
                     [&] { return resend_frame(c); });
    return kIllegalStatus;
}

int start_verify(FlshContext& c) {
    enter(c, kSeqVerify);
    if (int e = set_filled_range(c)) return e;
    post(c, 0, 0, 100, "Flash Verifying Start...");
    begin(c, kSeqVerify, 0x05, 18);
    const ProgramState& s = c.program;
    return send(c, 0x13, addr(s.start, s.end));
}

bool long_status_device(const FlshContext& c) { return std::strncmp(c.device_name, "ZB4AX", 5) == 0; }

int verify_step(FlshContext& c, int step) {
    ProgramState& s = c.program;
    uint8_t st1 = 0, st2 = 0;
    const uint32_t timeout = c.link.ms(0x05, 14);
    int e = step == 1 && long_status_device(c) ? c.link.read_long_status(timeout, st1, st2)
                                               : c.link.read_status(step == 1 ? 1 : 2, timeout, st1, st2);
    if (e) return e;
    if (step == 1) {
        if (st1 == kAck) return send_frame(c, 2, 3);
        if (retry_status(st1))
            return retry(c, s.last_percent ? s.last_percent : 10, [&] {
                c.port->purge();
                return send(c, 0x13, addr(s.start + s.acked, s.end));
            });
        return kIllegalStatus;
    }
    if (st2 != kAck) return kVerify;
    if (st1 == kAck) {
        s.retries->reset();
        if (step == 3) {
            c.port->purge();
            post(c, 0, 100, 100, "Flash Verifying finish!");
            return follow_up(c, false, !s.single, s.chain || !s.single);
        }
        s.acked += s.frame_size;
        report(c, "Flash Verifying <%d%%>...");
        return send_frame(c, 2, 3);
    }
    if (retry_status(st1)) return retry(c, 10, [&] { return resend_frame(c); });
    return kIllegalStatus;
}

int start_checksum(FlshContext& c) {
    enter(c, kSeqChecksum);
    bool cut = false;
    if (int e = set_range(c.program, c.prm->record, RangeKind::checksum, cut, &c.error_detail)) return e;
    post(c, 0, 0, 100, "CheckSum Read Start...");
    begin(c, kSeqChecksum, 0x07, 18);
    const ProgramState& s = c.program;
    return send(c, 0xB0, addr(s.start, s.end));
}

int checksum_step(FlshContext& c, int step) {
    if (step == 1) {
        uint8_t st1 = 0, st2 = 0;
        if (int e = c.link.read_status(1, c.link.ms(0x07, 18), st1, st2)) return e;
        if (st1 == kAck) return c.step = 2, kOk;
        return retry_status(st1) ? kRetryOver : kIllegalStatus;
    }
    std::vector<uint8_t> sum;
    if (int e = c.link.read_data(2, c.link.ms(0x00, 24), sum)) return e;
    postf(c, 100, "CHECK SUM: [%02X%02X]", sum[0], sum[1]);
    c.port->purge();
    const ProgramState& s = c.program;
    return follow_up(c, false, false, s.chain || !s.single);
}

int start_security(FlshContext& c) {
    enter(c, kSeqSecurity);
    post(c, 0, 0, 100, "Security Flag Set Start...");
    begin(c, kSeqSecurity, 0x06, 22);
    return send(c, 0xA0, {0x00, 0x00});
}

int security_step(FlshContext& c, int step) {
    ProgramState& s = c.program;
    uint8_t st1 = 0, st2 = 0;
    if (int e = c.link.read_status(1, c.link.ms(0x06, step == 3 ? 26 : 18), st1, st2)) return e;
    if (step == 3) {
        if (st1 != kAck) return kInternalVerify;
        post(c, 0, 100, 100, "Security Flag Setting finish!");
        return finish(c), kOk;
    }
    if (st1 == kAck) {
        s.retries->reset();
        if (step == 2) {
            post(c, 0, 60, 100, "Internal Verifying...");
            return c.step = 3, kOk;
        }
        post(c, 0, 30, 100, "Send Security Flag...");
        const uint8_t boot = c.signature.size() > 18 ? c.signature[18] : 0;
        s.frame = {c.security_flags, boot};
        s.frame_last = true;
        c.step = 2;
        return c.link.send_data(s.frame, true);
    }
    if (retry_status(st1)) {
        if (step == 1) return retry(c, 30, [&] { c.port->purge(); return resend(c); });
        return retry(c, 60, [&] { return resend_frame(c); });
    }
    return kIllegalStatus;
}

} // namespace

int program_start(FlshContext& c, unsigned message) {
    ProgramState& s = c.program;
    s.chain = message == kEpv;
    s.blank_before_erase = false;
    s.single = message == kVerifyCmd || message == kChecksum;
    switch (message) {
    case kEpv: {
        // The programming range is checked before the chain erases anything.
        bool cut = false;
        if (int e = set_range(s, c.prm->record, RangeKind::program, cut, &c.error_detail)) return e;
        return blank_first(c) ? start_blank(c) : start_erase_now(c);
    }
    case kBlank: return start_blank(c);
    case kErase: return start_erase(c);
    case kProgram: return start_program(c);
    case kVerifyCmd: return start_verify(c);
    case kChecksum: return start_checksum(c);
    case kSecurity: return start_security(c);
    }
    return kOk;
}

int program_step(FlshContext& c) {
    switch (c.sequence) {
    case kSeqBlank: return blank_step(c);
    case kSeqErase: return erase_step(c);
    case kSeqProgram: return programming_step(c, c.step);
    case kSeqVerify: return verify_step(c, c.step);
    case kSeqChecksum: return checksum_step(c, c.step);
    case kSeqSecurity: return security_step(c, c.step);
    }
    c.step = 0;
    return kOk;
}

} // namespace q3v::flash::gen3
