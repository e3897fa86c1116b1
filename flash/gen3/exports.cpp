// The exported interface of libflashbridge3.
#include "flash/common/context_lifecycle.h"
#include "flash/common/prm_file.h"
#include "flash/gen3/context.h"
#include "flash/gen3/worker.h"

#include <cstring>

namespace q3v::flash::gen3 {

namespace {
int queue(FlshContext* c, Command cmd) {
    if (!c) return 1;
    if (cmd.message == kAbort) ++c->stop.abort_pending;
    c->queue.push(std::move(cmd));
    return 0;
}

Command with_record(unsigned message, const PrmRecord* record) {
    Command cmd;
    cmd.message = message;
    cmd.prm = copy_prm(record);
    return cmd;
}

Command ranged(unsigned message, const PrmRecord* record, const RangeBlock* range, HexContext* hex,
               int whole) {
    Command cmd = with_record(message, record);
    if (range) cmd.range = *range;
    cmd.hex = hex;
    cmd.whole_device = whole;
    return cmd;
}
} // namespace

} // namespace q3v::flash::gen3

namespace q3v::flash {
PrmGeneration library_prm_generation() {
    return PrmGeneration::third;
}
} // namespace q3v::flash

using namespace q3v::flash;
using namespace q3v::flash::gen3;

extern "C" {

int PRRSupportCheckPRM(const PrmRecord* record) {
    return support_check_prm(record);
}

FlshContext* PRRFlshOpen(void* window, unsigned message, const char* name) {
    return open_context<FlshContext>(window, message, name, worker_main);
}

void PRRFlshClose(FlshContext* c) {
    close_context(c);
}

int PRRFlshReset(FlshContext* c, const ConnectSetting* setting, const PrmRecord* record) {
    Command cmd = with_record(kConnect, record);
    if (setting) {
        cmd.setting = *setting;
        cmd.has_setting = true;
    }
    return queue(c, std::move(cmd));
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

int PRRFlshSecurity(FlshContext* c, const PrmRecord* r, unsigned value1, unsigned value2) {
    Command cmd = with_record(kSecurity, r);
    cmd.value1 = value1;
    cmd.value2 = value2;
    return queue(c, std::move(cmd));
}

int PRRFlshChecksum(FlshContext* c, const PrmRecord* r, const RangeBlock* range, HexContext* hex) {
    return queue(c, ranged(kChecksum, r, range, hex, 0));
}

int PRRFlshSigread(FlshContext* c, const PrmRecord* r) {
    return queue(c, with_record(kSigread, r));
}

int PRRGetSecurity(FlshContext* c, const PrmRecord* r) {
    return queue(c, with_record(kGetSecurity, r));
}

int PRRFlshAbort(FlshContext* c, const PrmRecord*) {
    Command cmd;
    cmd.message = kAbort;
    return queue(c, std::move(cmd));
}

FlshProgress* PRRFlshGetProg(FlshContext* c) {
    return c ? c->ring.take() : nullptr;
}

int PRRGetSecurityFlag(FlshContext* c, uint8_t* flag, uint8_t* boot_block) {
    if (!c) return 0;
    std::lock_guard lock(c->signature_lock);
    if (!c->signature_valid) return 0;
    if (flag) *flag = c->security_flag;
    if (boot_block) *boot_block = c->boot_block;
    return 1;
}

} // extern "C"
