#include "flash/common/errors.h"
#include "flash/common/frame.h"
#include "flash/common/range.h"
#include "flash/gen2/block_percent.h"
#include "flash/gen2/echo_line.h"
#include "flash/gen2/file_checksum.h"
#include "flash/gen2/sequences.h"

#include <cstdio>
#include <cstring>

namespace q3v::flash::gen2 {

namespace {

constexpr Timing kBlankTiming{0x02, 12, 14}, kEraseTiming{0x03, 12, 14}, kProgramTiming{0x04, 12, 14},
    kVerifyTiming{0x05, 12, 14}, kSecurityTiming{0x06, 18, 22}, kChecksumTiming{0x07, 18, 0};
constexpr uint32_t kPage = 256;
constexpr const char* kProtectText = "Protect error (0x10) due to Security Setting.";

int start_blank(FlshContext& c);
int start_erase_now(FlshContext& c);
int start_program(FlshContext& c);
int start_verify(FlshContext& c);
int start_checksum(FlshContext& c);

bool blank_supported(const FlshContext& c) { return c.prm->record.ranset5 & 0x02; }
bool blank_first(const FlshContext& c) { return blank_supported(c) && (c.option & 0x01); }

// The command of the running sequence; a retry repeats it.
int send(FlshContext& c, std::vector<uint8_t> command) {
    c.program.command_data = std::move(command);
    return send_command(c.link, c.program.command_data);
}
int status(FlshContext& c, const Timing& t, int n, uint8_t& st1, uint8_t& st2) {
    return read_status(c.link, c.program.command_data, wait_ms(c, t), n, st1, st2);
}

void begin(FlshContext& c, uint32_t sequence, const Timing& t) {
    c.sequence = sequence;
    c.step = 1;
    c.program.retries = std::make_unique<Retries>(c.link.value(t.type, t.retries));
}

// A retry status: ignored without a limit (the command goes again), else counted.
int retry(FlshContext& c, uint32_t percent) {
    Retries& r = *c.program.retries;
    if (!r.unlimited() && r.count(c.link, "retrying...", percent) == Retries::over) return kRetryOver;
    c.port->purge();
    return send(c, c.program.command_data);
}

void finish(FlshContext& c) {
    c.port->purge();
    c.step = 0;
}

int protect(FlshContext& c) {
    post(c, kProtect, 100, 100, kProtectText);
    return kProtect;
}

uint32_t block_count(const FlshContext& c) { return c.prm->record.block_count; }

// Blank check, block by block.
int send_blank(FlshContext& c) { return send(c, short_command(0x32, uint8_t(c.block))); }

int start_blank(FlshContext& c) {
    if (!blank_supported(c)) return kNotSupported;
    bool cut = false;
    c.sequence = kSeqBlank;
    if (int e = set_range(c.program, c.prm->record, RangeKind::blank, cut, &c.error_detail)) return e;
    post(c, 0, 10, 100, "Flash Blank Checking...");
    begin(c, kSeqBlank, kBlankTiming);
    c.block = c.program.first;
    return send_blank(c);
}

int blank_step(FlshContext& c) {
    ProgramState& s = c.program;
    uint8_t st1 = 0, st2 = 0;
    if (int e = status(c, kBlankTiming, 2, st1, st2)) return e;
    if (st1 == kAck) {
        postf(c, blank_block_percent(c.block, block_count(c)), "block <%d> blank check finish.", int(c.block));
        s.retries->reset();
        if (c.block < s.last) {
            ++c.block;
            return send_blank(c);
        }
        c.port->purge();
        post(c, 0, 100, 100, "all block blank check finish.");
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
    if (retry_status(st1)) return retry(c, 10);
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

// Erase: the whole device at once, else block by block.
int send_erase(FlshContext& c) {
    if (c.program.whole) return send(c, short_command(0x20, uint8_t(block_count(c) - 1)));
    return send(c, short_command(0x22, uint8_t(c.block)));
}

int start_erase_now(FlshContext& c) {
    bool cut = false;
    c.sequence = kSeqErase;
    if (int e = set_range(c.program, c.prm->record, RangeKind::erase, cut, &c.error_detail)) return e;
    post(c, 0, 10, 100, "Flash Erasing...");
    begin(c, kSeqErase, kEraseTiming);
    c.block = c.program.first;
    return send_erase(c);
}

int erase_step(FlshContext& c) {
    ProgramState& s = c.program;
    uint8_t st1 = 0, st2 = 0;
    if (int e = status(c, kEraseTiming, 2, st1, st2)) return e;
    if (st1 == kProtectStatus) return protect(c);
    if (retry_status(st1)) return retry(c, 10);
    if (st1 != kAck || st2 != kAck) return kIllegalStatus;
    s.retries->reset();
    if (s.whole) {
        post(c, 0, 100, 100, "chip erase finish.");
    } else {
        postf(c, erase_block_percent(c.block, block_count(c)), "block <%d> erase finish.", int(c.block));
        if (c.block < s.last) {
            ++c.block;
            return send_erase(c);
        }
        post(c, 0, 100, 100, "all block erase finish.");
    }
    c.port->purge();
    if (s.chain) return start_program(c);
    return finish(c), kOk;
}

// Program, verify and checksum address the device by 256-byte pages, whose numbers are
// one byte: a range must start and end on page bounds below 0x10000.
int set_paged_range(FlshContext& c, bool announce_cut) {
    ProgramState& s = c.program;
    bool cut = false;
    if (int e = set_range(s, c.prm->record, RangeKind::program, cut, &c.error_detail)) return e;
    if (s.start % kPage || (s.end + 1) % kPage || s.end > 0xFFFF) {
        char why[96];
        std::snprintf(why, sizeof why, "the range %04X-%04X is not whole 256-byte pages below 10000",
                      unsigned(s.start), unsigned(s.end));
        c.error_detail = why;
        return kIllegalParameter;
    }
    if (cut && announce_cut) post(c, 0, 0, 100, "Since the address of HEX was over the specification range, it cut.");
    s.acked = 0;
    s.last_percent = 0;
    s.reports = 0;
    return kOk;
}

int send_page(FlshContext& c) {
    return send(c, short_command(0x40, uint8_t((c.program.start + c.program.acked) / kPage)));
}

int start_program(FlshContext& c) {
    c.sequence = kSeqProgram;
    if (int e = set_paged_range(c, true)) return e;
    post(c, 0, 0, 100, "Flash Programming Start...");
    begin(c, kSeqProgram, kProgramTiming);
    return send_page(c);
}

int follow_program(FlshContext& c) {
    const uint8_t o = c.option;
    if (o & 0x02) return start_verify(c);
    if (o & 0x08) return start_checksum(c);
    return finish(c), kOk;
}

// Step 1: the page command's status, then the page's bytes; step 2: the confirmation.
int programming_step(FlshContext& c) {
    ProgramState& s = c.program;
    uint8_t st1 = 0, st2 = 0;
    if (c.step == 1) {
        if (int e = status(c, kProgramTiming, 1, st1, st2)) return e;
        if (st1 == kProtectStatus) return protect(c);
        if (st1 != kAck) return kFlashWrite;
        if (uint32_t p = report_percent(s)) postf(c, p, "Flash Programming <%d%%>...", int(p));
        s.frame = next_fill(s);
        for (size_t i = 0; i < s.frame.size(); ++i) {
            uint8_t ack = 0;
            if (int e = send_data_byte(c.link, s.frame[i], ack)) return e;
            if (ack != kAck) {
                // The line carried the byte; the device would not take it.
                char why[64];
                std::snprintf(why, sizeof why, "the device refused the data byte at %04X, answer %02X",
                              unsigned(s.start + s.acked + i), ack);
                c.error_detail = why;
                return kFlashWrite;
            }
        }
        c.step = 2;
        return send(c, short_command(0x19, uint8_t((s.start + s.acked) / kPage)));
    }
    if (int e = status(c, kProgramTiming, 2, st1, st2)) return e;
    if (st1 != kAck || st2 != kAck) return kFlashWrite;
    s.acked += uint32_t(s.frame.size());
    if (s.lead + s.data + s.trail) {
        c.step = 1;
        return send_page(c);
    }
    post(c, 0, 100, 100, "Flash Programming finish!");
    post(c, 0, 100, 100, "Flash Internal Verify OK!");
    c.port->purge();
    return follow_program(c);
}

// Verify: the range's bytes go byte-wise after the command's status, a page a step.
bool long_status_device(const FlshContext& c) { return std::strncmp(c.device_name, "ZB4AX", 5) == 0; }

int start_verify(FlshContext& c) {
    c.sequence = kSeqVerify;
    if (int e = set_paged_range(c, true)) return e;
    post(c, 0, 0, 100, "Flash Verifying Start...");
    begin(c, kSeqVerify, kVerifyTiming);
    return send(c, long_command(0x13, c.program.start, c.program.end));
}

int verify_step(FlshContext& c) {
    ProgramState& s = c.program;
    uint8_t st1 = 0, st2 = 0;
    if (c.step == 1) {
        if (int e = status(c, kVerifyTiming, 1, st1, st2)) return e;
        if (retry_status(st1)) return retry(c, 10);
        if (st1 != kAck) return kIllegalStatus;
        c.step = 2;
        return kOk;
    }
    if (c.step == 2) {
        if (uint32_t p = report_percent(s)) postf(c, p, "Flash Verifying <%d%%>...", int(p));
        s.frame = next_fill(s);
        for (uint8_t b : s.frame) {
            uint8_t ack = 0;
            if (int e = send_data_byte(c.link, b, ack)) return e;
            if (ack != kAck) return kVerify;
        }
        s.acked += uint32_t(s.frame.size());
        if (s.lead + s.data + s.trail == 0) c.step = 3;
        return kOk;
    }
    if (int e = read_plain_status(c.link, long_status_device(c) ? 2 : 1, st1, st2)) return e;
    if (st1 != kAck || st2 != kAck) return kVerify;
    c.port->purge();
    post(c, 0, 100, 100, "Flash Verifying finish!");
    if ((c.option & 0x08) && !s.single) return start_checksum(c);
    return finish(c), kOk;
}

// Checksum compare: the device's sum against the file's over the same bytes. The device
// sums from address 0 (its command names only the end), so the file's sum does too: the
// image's bytes where the hex file has them, 0xFF elsewhere.
int start_checksum(FlshContext& c) {
    c.sequence = kSeqChecksum;
    if (int e = set_paged_range(c, false)) return e;
    post(c, 0, 0, 100, "CheckSum Read Start...");
    begin(c, kSeqChecksum, kChecksumTiming);
    return send(c, short_command(0xB0, uint8_t(c.program.end / kPage)));
}

// The image is indexed by address and holds 0xFF wherever the hex file has no data.
uint16_t file_sum(const FlshContext& c) {
    return file_checksum(std::span(c.program.image, c.program.end + 1));
}

int checksum_step(FlshContext& c) {
    uint8_t st1 = 0, st2 = 0;
    if (int e = status(c, kChecksumTiming, 1, st1, st2)) return e;
    if (retry_status(st1)) return kRetryOver;
    if (st1 != kAck) return kIllegalStatus;
    std::vector<uint8_t> device;
    if (int e = read_payload(c.link, 2, device)) return e;
    postf(c, 60, "DEVICE CHECK SUM: [%02X%02X]", device[0], device[1]);
    const uint16_t file = file_sum(c);
    postf(c, 80, "FILE CHECK SUM: [%04X]", file);
    const bool same = device[0] == (file >> 8) && device[1] == (file & 0xFF);
    post(c, 0, 100, 100, same ? "CHECKSUM COMPARE: OK" : "CHECKSUM COMPARE: ERROR");
    return finish(c), kOk;
}

// Security: the setting command, the flag byte, the confirmation.
int start_security(FlshContext& c) {
    c.sequence = kSeqSecurity;
    post(c, 0, 0, 100, "Security Flag Set Start...");
    begin(c, kSeqSecurity, kSecurityTiming);
    return send(c, short_command(0x40, 0x80, 0x00, 0x00));
}

int security_step(FlshContext& c) {
    uint8_t st1 = 0, st2 = 0;
    if (c.step == 1) {
        if (int e = status(c, kSecurityTiming, 1, st1, st2)) return e;
        if (retry_status(st1)) return kRetryOver;
        if (st1 != kAck) return kIllegalStatus;
        post(c, 0, 30, 100, "Send Security Flag...");
        uint8_t ack = 0;
        if (int e = send_data_byte(c.link, c.security_flag, ack)) return e;
        if (ack != kAck) return kInternalVerify;
        c.step = 2;
        if (int e = send(c, short_command(0x19, 0x80))) return e;
        post(c, 0, 60, 100, "Internal Verifying...");
        return kOk;
    }
    if (int e = status(c, kSecurityTiming, 2, st1, st2)) return e;
    if (st1 != kAck || st2 != kAck) return kInternalVerify;
    post(c, 0, 100, 100, "Security Flag Setting finish!");
    return finish(c), kOk;
}

} // namespace

int program_start(FlshContext& c, unsigned message) {
    ProgramState& s = c.program;
    s.chain = message == kEpv;
    s.blank_before_erase = false;
    s.single = message == kVerifyCmd || message == kChecksum;
    switch (message) {
    case kEpv:
        // The pages to program are checked before the chain erases anything.
        if (int e = set_paged_range(c, false)) return e;
        return blank_first(c) ? start_blank(c) : start_erase_now(c);
    case kBlank: return start_blank(c);
    case kErase:
        if (blank_first(c)) {
            s.blank_before_erase = true;
            return start_blank(c);
        }
        return start_erase_now(c);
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
    case kSeqProgram: return programming_step(c);
    case kSeqVerify: return verify_step(c);
    case kSeqChecksum: return checksum_step(c);
    case kSeqSecurity: return security_step(c);
    }
    c.step = 0;
    return kOk;
}

} // namespace q3v::flash::gen2
