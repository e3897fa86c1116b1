#include "flash/common/errors.h"
#include "flash/gen3/sequences.h"
#include "flash/gen3/worker.h"

#include <cmath>

namespace q3v::flash::gen3 {

namespace {

uint8_t security_byte(uint8_t setting) {
    uint8_t flags = 0xFF;
    if (setting & 0x04) flags &= uint8_t(~0x01);
    if (setting & 0x02) flags &= uint8_t(~0x02);
    if (setting & 0x01) flags &= uint8_t(~0x04);
    if (setting & 0x10) flags &= uint8_t(~0x10);
    return flags;
}

// A command's record replaces the context's copy; the link reads its values from it.
void take_record(FlshContext& c, const Command& cmd) {
    if (!cmd.prm) return;
    c.prm = cmd.prm;
    c.link.entry = &current_entry(c);
}

int start_connect(FlshContext& c, const Command& cmd) {
    c.setting = cmd.setting;
    c.security_flags = security_byte(cmd.setting.security);
    c.option = cmd.setting.option;
    take_record(c, cmd);
    c.prc_index = 0;
    if (!c.prm || c.prm->record.prc_count == 0) return kIllegalPrm;
    // Every time-out divides by F x K.
    const double fk = c.setting.clock_mhz * c.setting.time_factor;
    if (!(fk > 0) || !std::isfinite(fk)) return kIllegalParameter;
    c.link.f = c.setting.clock_mhz;
    c.link.k = c.setting.time_factor;
    close_port(c);
    if (int e = open_port(c)) return e;
    c.sequence = kSeqConnect;
    c.step = 1;
    return kOk;
}

int start(FlshContext& c, const Command& cmd) {
    switch (cmd.message) {
    case kConnect: return start_connect(c, cmd);
    case kSigread:
    case kGetSecurity:
        take_record(c, cmd);
        if (!c.prm) return kIllegalPrm;
        c.suppressed = cmd.message == kGetSecurity;
        return signature_start(c);
    case kEpv: case kBlank: case kErase: case kProgram: case kVerifyCmd: case kSecurity:
    case kChecksum:
        take_record(c, cmd);
        if (!c.port) return kNotConnected;
        c.program.range = cmd.range;
        c.program.hex = cmd.hex;
        c.program.whole_flag = cmd.whole_device != 0;
        return program_start(c, cmd.message);
    default: return kOk;
    }
}

void end_sequence(FlshContext& c) {
    if (c.port && c.sequence != kSeqConnect) {
        wait_for(c.clock, 30, c.stop);
        close_port(c);
    }
    c.sequence = kSeqWaiting;
    c.suppressed = false;
}

void fail(FlshContext& c, int error) {
    if (error != kProtect) post_error(c, error);
    c.step = 0;
    close_port(c);
}

void abort_sequence(FlshContext& c) {
    if (c.port) {
        c.port->purge();
        c.port->set_read_constant(kIdleReadConstantMs);
        c.port->set_speed(kSlowBaud);
    }
    c.step = 0;
    c.sequence = kSeqWaiting;
    c.suppressed = false;
    post(c, 0, 100, 100, "Sequence Aborted.");
    c.abort_flag = false;
    close_port(c);
}

// One pass over a running sequence.
void run_step(FlshContext& c) {
    if (c.abort_flag) return abort_sequence(c);
    int e = kOk;
    if (c.sequence == kSeqConnect) e = connect_step(c);
    else if (c.sequence == kSeqSignature) e = signature_step(c);
    else e = program_step(c);
    if (e == kInterrupted) return; // the next pass sees the abort or the loop the quit
    if (e == kReadTimeOut && c.sequence == kSeqConnect && c.prm &&
        c.prc_index + 1 < c.prm->record.prc_count) {
        ++c.prc_index;
        close_port(c);
        e = open_port(c);
        if (!e) {
            c.step = 1;
            return;
        }
    }
    if (e) fail(c, e);
}

void busy_messages(FlshContext& c) {
    while (auto cmd = c.queue.try_pop()) {
        if (cmd->message == kAbort) {
            --c.stop.abort_pending;
            c.abort_flag = true;
        } else {
            post(c, kSequence, 0, 0, "ERROR: sequence error, please Aborted current sequence.");
        }
    }
}

} // namespace

void worker_main(FlshContext& c) {
    c.link.set_post([&c](const char* text, uint32_t percent) { post(c, 0, percent, 100, text); });
    c.suppressed = false;
    c.sequence = kSeqWaiting;
    c.step = 0;
    c.abort_flag = false;
    while (!c.stop.quit) {
        if (c.sequence == kSeqWaiting) {
            auto cmd = c.queue.wait_pop(c.stop);
            if (!cmd) break;
            if (cmd->message == kAbort) {
                --c.stop.abort_pending;
                post(c, 0, 100, 100, "ABORT ok.");
                continue;
            }
            if (int e = start(c, *cmd); e) {
                if (e == kInterrupted) {
                    if (c.stop.quit) break;
                    busy_messages(c);
                    abort_sequence(c);
                    continue;
                }
                post_error(c, e);
                close_port(c);
                c.step = 0;
                end_sequence(c);
            }
            continue;
        }
        busy_messages(c);
        if (c.stop.quit) break;
        run_step(c);
        if (c.step == 0) end_sequence(c);
    }
    close_port(c);
}

} // namespace q3v::flash::gen3
