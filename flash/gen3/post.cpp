#include "flash/common/errors.h"
#include "flash/common/notify.h"
#include "flash/common/pmt.h"
#include "flash/common/text.h"
#include "flash/gen3/sequences.h"

#include <cstdarg>
#include <cstdio>

namespace q3v::flash::gen3 {

void post(FlshContext& c, int error, uint32_t percent, uint32_t total, const char* text) {
    if (c.suppressed) return;
    c.ring.put([&](FlshProgress& r) {
        r = FlshProgress{};
        copy_text(r.text, sizeof r.text, text);
        r.sequence = c.sequence;
        r.error = uint32_t(error);
        r.percent = percent > 100 ? 100 : percent;
        r.total = total;
    });
    notify_host(c.window, c.message);
}

void postf(FlshContext& c, uint32_t percent, const char* format, ...) {
    char text[256];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    post(c, 0, percent, 100, text);
}

void post_error(FlshContext& c, int error) {
    post(c, error, 100, 100, error_text(error));
}

const PrcEntry& current_entry(const FlshContext& c) {
    return c.prm->record.prc[c.prc_index < PRR_PRC_ENTRIES ? c.prc_index : 0];
}

int open_port(FlshContext& c) {
    int error = kOpen;
    c.port = c.opener ? c.opener->open(c.setting.com_port, c.clock, c.stop, error) : nullptr;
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
