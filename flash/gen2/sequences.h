// The second generation's sequences: the reset and connect, the signature read and the
// programming sequences, one step per call.
#pragma once

#include "flash/common/post.h"
#include "flash/gen2/context.h"

namespace q3v::flash::gen2 {

// The exchange times of one sequence: its PMT type, the offset of the time waited before a
// status and the offset of its retry count.
struct Timing {
    uint8_t type;
    int wait, retries;
};

const PrcEntry& current_entry(const FlshContext& c);
uint32_t wait_ms(const FlshContext& c, const Timing& t);

// Reset (message 1126): opens a closed port, pulses the programmer and starts the connect.
int reset_start(FlshContext& c);
int connect_step(FlshContext& c);
void close_port(FlshContext& c);

int signature_start(FlshContext& c);
int signature_step(FlshContext& c);

// Messages 1127 to 1133.
int program_start(FlshContext& c, unsigned message);
int program_step(FlshContext& c);

} // namespace q3v::flash::gen2
