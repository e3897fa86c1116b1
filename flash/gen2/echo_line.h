// The second generation's half-duplex line: every byte written comes back as its echo
// before the programmer's own answer.
#pragma once

#include "flash/common/exchange.h"

#include <cstdint>
#include <span>
#include <vector>

namespace q3v::flash::gen2 {

inline constexpr uint32_t kStatusConstantMs = 100, kAckConstantMs = 100;

// Writes a command (4 bytes, or the 5- and 11-byte forms) in one piece.
int send_command(Link& link, std::span<const uint8_t> command);
// After `wait_ms` (the exchange's own time, waited out before the read): the echo of
// `command` and n status bytes (ST2 repeats ST1 when n is 1). An echo that differs from
// what was sent is an illegal status (13).
int read_status(Link& link, std::span<const uint8_t> command, uint32_t wait_ms, int n,
                uint8_t& st1, uint8_t& st2);
// Status bytes that follow no command (the end of a verify).
int read_plain_status(Link& link, int n, uint8_t& st1, uint8_t& st2);
// One data byte: its echo, then the acknowledgement; a wrong echo is given as ack 0.
int send_data_byte(Link& link, uint8_t byte, uint8_t& ack);
// n payload bytes as they come.
int read_payload(Link& link, size_t n, std::vector<uint8_t>& out);

// The command of a block, page or the security setting: CODE P1 P2 P3.
std::vector<uint8_t> short_command(uint8_t code, uint8_t p1, uint8_t p2 = 0x00, uint8_t p3 = 0xFF);
// CODE 00 00 00 00, or with a range CODE S2 S1 S0 E2 E1 E0 00 00 00 00.
std::vector<uint8_t> long_command(uint8_t code);
std::vector<uint8_t> long_command(uint8_t code, uint32_t start, uint32_t end);

} // namespace q3v::flash::gen2
