// The worker's sequences: posting, the port, the connect steps and the signature read.
#pragma once

#include "flash/common/post.h"
#include "flash/gen3/context.h"

#include <cstdint>

namespace q3v::flash::gen3 {

// Opens the port for the current PRC entry: 2,000 ms constant, the entry's speed, RTS.
int open_port(FlshContext& c);
void close_port(FlshContext& c);
const PrcEntry& current_entry(const FlshContext& c);

// Connect: starts with step 1; one step per call.
int connect_step(FlshContext& c);
// Signature read: the start (sequence 7, step 1) and its one step.
int signature_start(FlshContext& c);
int signature_step(FlshContext& c);

// The programming sequences: a command's start (messages 1127 to 1133) and one step of a
// running sequence.
int program_start(FlshContext& c, unsigned message);
int program_step(FlshContext& c);

// Keeps the last signature's security flag and boot block for the host's accessor.
void keep_security_bytes(FlshContext& c, bool four_byte_format);

// The b rule: the record flags (address-range format, 0x40 kind) that a signature's
// extension, function and device extension codes ask for.
uint32_t identification_flags(const PrmRecord& record, uint8_t x, uint8_t f, uint8_t d);

// The display name of a signature's ten name characters.
void display_name(const uint8_t* chars, bool hide, char out[20]);

} // namespace q3v::flash::gen3
