// Memory areas and segment allocation: the device's default areas and the placement rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::link {

class Linker;
struct Device;
struct ReservedBytes;
struct Segment;
struct InSection;

// One default memory area of the device: its range and the range a MEMORY statement may
// give it.
struct DefaultArea {
    std::string name;
    std::string attribute;
    uint32_t start = 0, end = 0; // inclusive
    uint32_t allowed_lo = 0, allowed_hi = 0;
};

std::vector<DefaultArea> default_area_table(const Linker& l);

// The device's option bytes and security ID, ascending.
std::vector<ReservedBytes> reserved_bytes(const Device& d);

// Placement rank of a segment (higher places first).
int placement_rank(const Segment& s);
// Sort key: segments with a smaller key are placed first.
int segment_order_key(const Segment& s);

// Adds two bit addresses (byte in bits 0-15, bit number in bits 16-18).
uint32_t add_bit_address(uint32_t a, uint32_t b);

// A symbol's value (or a line record's address) moved from its section in the input module
// to the section's output address. The input values are relative to the section header's
// address: 0 in an object module, whose values are offsets even in a section at a fixed
// address, and the final address in a linked load module. Bits above the address (above
// bit 15, above bit 19 on a banked device) are kept.
uint32_t moved_value(const InSection& s, uint32_t value, bool banked);

} // namespace q3v::link
