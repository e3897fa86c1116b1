// The serial frames between the library and the programmer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace q3v::flash {

inline constexpr uint8_t kSoh = 0x01, kStx = 0x02, kEtx = 0x03, kEtb = 0x17;
inline constexpr uint8_t kAck = 0x06, kNak7 = 0x07, kNak = 0x15, kProtectStatus = 0x10;

// Two's complement of the byte sum, so that the covered bytes and SUM add to 0.
uint8_t frame_sum(std::span<const uint8_t> bytes);

// SOH, LEN, CMD, data, SUM, ETX.
std::vector<uint8_t> command_frame(uint8_t command, std::span<const uint8_t> data = {});
// STX, LEN (256 as 0), 1 to 256 data bytes, SUM, ETX or ETB.
std::vector<uint8_t> data_frame(std::span<const uint8_t> data, bool last);

// A status frame STX LEN ST1 [ST2] SUM ETX as read: true when STX, LEN (1 or 2), SUM and
// ETX are right.
bool status_frame_valid(std::span<const uint8_t> frame);
// A data frame's tail: SUM over LEN and the data, and the end byte ETX or ETB.
bool data_frame_sum_valid(uint8_t len, std::span<const uint8_t> data, uint8_t sum);

} // namespace q3v::flash
