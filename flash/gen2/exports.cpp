// The exported interface of libflashbridge2 (the file and hex exports are shared with the
// third generation).
#include "flash/common/context_lifecycle.h"
#include "flash/common/prm_file.h"
#include "flash/gen2/context.h"
#include "flash/gen2/security_flag.h"
#include "flash/gen2/worker.h"

#include <cstring>

namespace q3v::flash::gen2 {

namespace {
int queue(FlshContext* c, Command cmd) {
    if (!c) return 1;
    if (cmd.message == kAbort) ++c->stop.abort_pending;
    c->queue.push(std::move(cmd));
    return 0;
}

Command ranged(unsigned message, const PrmRecord* record, const RangeBlock* range, HexContext* hex,
               int whole) {
    Command cmd;
    cmd.message = message;
    cmd.prm = copy_prm(record);
    if (range) cmd.range = *range;
    cmd.hex = hex;
    cmd.whole_device = whole;
    return cmd;
}
} // namespace

} // namespace q3v::flash::gen2

namespace q3v::flash {
PrmGeneration library_prm_generation() {
    return PrmGeneration::second;
}
} // namespace q3v::flash

using namespace q3v::flash;
using namespace q3v::flash::gen2;

extern "C" {

FlshContext* PRRFlshOpen(void* window, unsigned message, const char* name) {
    return open_context<FlshContext>(window, message, name, worker_main);
}

void PRRFlshClose(FlshContext* c) {
    close_context(c);
}

// This generation's setting is the 24-byte ConnectSetting2 at the given address.
int PRRFlshReset(FlshContext* c, const ConnectSetting* setting, const PrmRecord* record) {
    if (!c) return 1;
    Command cmd = ranged(kReset, record, nullptr, nullptr, 0);
    if (setting) std::memcpy(&cmd.setting, setting, sizeof cmd.setting);
    c->security_flag = security_flag_byte(cmd.setting.security);
    return queue(c, std::move(cmd));
}

int PRRFlshSeqFlg(FlshContext* c, unsigned flags) {
    if (!c) return 1;
    c->security_flag = security_flag_byte(uint8_t(flags));
    return 0;
}

int PRRFlshCmdOpt(FlshContext* c, unsigned option) {
    if (!c) return 1;
    c->option = uint8_t(option);
    return 0;
}

int PRRFlshEPV(FlshContext* c, const PrmRecord* r, const RangeBlock* range, HexContext* hex, int whole) {
    return queue(c, ranged(kEpv, r, range, hex, whole));
}

int PRRFlshBlnk(FlshContext* c, const PrmRecord* r, const RangeBlock* range, int whole) {
    return queue(c, ranged(kBlank, r, range, nullptr, whole));
}

int PRRFlshErase(FlshContext* c, const PrmRecord* r, const RangeBlock* range, int whole) {
    return queue(c, ranged(kErase, r, range, nullptr, whole));
}

int PRRFlshProg(FlshContext* c, const PrmRecord* r, const RangeBlock* range, HexContext* hex, int whole) {
    return queue(c, ranged(kProgram, r, range, hex, whole));
}

int PRRFlshVerify(FlshContext* c, const PrmRecord* r, const RangeBlock* range, HexContext* hex, int whole) {
    return queue(c, ranged(kVerifyCmd, r, range, hex, whole));
}

int PRRFlshSecurity(FlshContext* c, const PrmRecord* r, unsigned, unsigned) {
    return queue(c, ranged(kSecurity, r, nullptr, nullptr, 0));
}

int PRRFlshChecksum(FlshContext* c, const PrmRecord* r, const RangeBlock* range, HexContext* hex) {
    return queue(c, ranged(kChecksum, r, range, hex, 0));
}

int PRRFlshSigread(FlshContext* c, const PrmRecord* r) {
    return queue(c, ranged(kSigread, r, nullptr, nullptr, 0));
}

int PRRFlshAbort(FlshContext* c, const PrmRecord*) {
    Command cmd;
    cmd.message = kAbort;
    return queue(c, std::move(cmd));
}

FlshProgress* PRRFlshGetProg(FlshContext* c) {
    return c ? c->ring.take() : nullptr;
}

} // extern "C"
