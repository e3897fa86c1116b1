// Interrupt sources of a device file: "VN" records whose second word's low byte is 01H.
//
// The compiler's front end reads every "VN" record as a source: the name, the vector-table
// offset (word 0) and a flag byte (low byte of word 1; a later record of a name replaces an
// earlier one only when it is not 0). The remaining bytes say how the chip raises the
// source, for the simulator and the dumps:
//
//   word 1, high byte   bits 0-2 request-flag bit, bits 3-5 mask-flag bit,
//                       bits 6-7 kind (0 maskable, 1 non-maskable, 2 reset)
//   word 2              address of the register holding the request flag (0 for reset)
//   word 3              address of the register holding the mask flag (0 unless maskable)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/device_file.h"

namespace q3v::formats {

inline constexpr uint8_t kInterruptFlagByte = 0x01;
inline constexpr size_t kInterruptNameMax = 10;   // the front end keeps 10 characters
inline constexpr uint16_t kVectorTableEnd = 0x40; // 32 two-byte vectors from 0000H

enum class InterruptKind : uint8_t { Maskable = 0, NonMaskable = 1, Reset = 2 };

struct InterruptSource {
    std::string name;
    uint16_t vector = 0; // offset of its word in the vector table
    InterruptKind kind = InterruptKind::Maskable;
    uint16_t request_address = 0;
    uint8_t request_bit = 0;
    uint16_t mask_address = 0;
    uint8_t mask_bit = 0;
};

NamedValue encode_interrupt_source(const InterruptSource& s);
// The source a record describes, or nothing for another named value.
std::optional<InterruptSource> decode_interrupt_source(const NamedValue& v);
// Every source of the device, in record order; a later record of a name replaces an
// earlier one, as the compiler takes them.
std::vector<InterruptSource> interrupt_sources(const DeviceFile& dev);
const char* interrupt_kind_name(InterruptKind k); // "maskable", "nmi", "reset"

} // namespace q3v::formats
