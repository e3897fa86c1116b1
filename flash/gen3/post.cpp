#include "flash/common/errors.h"
#include "flash/common/pmt.h"
#include "flash/gen3/sequences.h"

namespace q3v::flash::gen3 {

const PrcEntry& current_entry(const FlshContext& c) {
    return c.prm->record.prc[c.prc_index < PRR_PRC_ENTRIES ? c.prc_index : 0];
}

int open_port(FlshContext& c) {
    int error = kOpen;
    c.error_detail.clear();
    c.port = c.opener ? c.opener->open(c.setting.com_port, c.clock, c.stop, error, c.error_detail) : nullptr;
    if (!c.port) return error;
    const bool fast = pmt_fast_entry(current_entry(c));
    if (!c.port->set_read_constant(kIdleReadConstantMs) ||
        !c.port->set_speed(fast ? kFastBaud : kSlowBaud)) {
        c.port.reset();
        return kSetting;
    }
    c.port->set_rts(true);
    c.link.port = c.port.get();
    c.link.entry = &current_entry(c);
    c.opened_at = c.clock.now_ms();
    c.link.last_activity = c.opened_at;
    return kOk;
}

void close_port(FlshContext& c) {
    if (!c.port) return;
    c.port->set_rts(false);
    c.port.reset();
    c.link.port = nullptr;
}

} // namespace q3v::flash::gen3
