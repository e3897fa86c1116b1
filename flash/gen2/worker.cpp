#include "flash/common/errors.h"
#include "flash/gen2/sequences.h"
#include "flash/gen2/worker.h"

namespace q3v::flash::gen2 {

namespace {

void take_record(FlshContext& c, const Command& cmd) {
    if (!cmd.prm) return;
    c.prm = cmd.prm;
    c.link.entry = &current_entry(c);
}

int start(FlshContext& c, const Command& cmd) {
    switch (cmd.message) {
    case kReset:
        c.setting = cmd.setting;
        c.option = cmd.setting.option;
        take_record(c, cmd);
        return reset_start(c);
    case kSigread:
        take_record(c, cmd);
        if (!c.prm) return kIllegalPrm;
        return signature_start(c);
    case kEpv: case kBlank: case kErase: case kProgram: case kVerifyCmd: case kSecurity:
    case kChecksum:
        take_record(c, cmd);
        if (!c.port || !c.connected) return kNotConnected;
        if (!c.prm) return kIllegalPrm;
        c.program.range = cmd.range;
        c.program.hex = cmd.hex;
        c.program.whole_flag = cmd.whole_device != 0;
        return program_start(c, cmd.message);
    default: return kOk;
    }
}

void end_sequence(FlshContext& c) {
    c.sequence = kSeqWaiting;
    c.suppressed = false;
}

// An error ends the sequence; the port stays open with its receive buffer purged. A port
// that could not be set up is closed again.
void fail(FlshContext& c, int error) {
    if (error != kProtect) post_error(c, error);
    c.step = 0;
    if (error == kOpen || error == kSetting) close_port(c);
    else if (c.port) c.port->purge();
}

void abort_sequence(FlshContext& c) {
    if (c.port) {
        c.port->purge();
        c.port->set_read_constant(kIdleReadConstantMs);
        c.port->set_speed(kSlowBaud);
    }
    c.step = 0;
    c.connected = false;
    post(c, 0, 100, 100, "Sequence Aborted.");
    c.abort_flag = false;
    end_sequence(c);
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

void run_step(FlshContext& c) {
    if (c.abort_flag) return abort_sequence(c);
    const int e = c.sequence == kSeqConnect     ? connect_step(c)
                  : c.sequence == kSeqSignature ? signature_step(c)
                                                : program_step(c);
    if (e == kInterrupted) return; // the next pass sees the abort or the loop the quit
    if (e) fail(c, e);
}

} // namespace

void worker_main(FlshContext& c) {
    c.link.set_post([&c](const char* text, uint32_t percent) { post(c, 0, percent, 100, text); });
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
                fail(c, e);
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

} // namespace q3v::flash::gen2
