// PMT slots of a PRC entry: the command type selects the slot, values are read at their byte
// offset inside the slot (little-endian, no alignment).
#pragma once

#include "flash/include/flashbridge.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace q3v::flash {

// The slot of a command type; nullopt for a type outside the table (0x09 has no slot either).
std::optional<int> pmt_slot_of_type(uint8_t type);

// The slot's bytes; the last slot of an entry is 44 bytes long, the others 48.
uint8_t* pmt_slot(PrcEntry& entry, int slot);
const uint8_t* pmt_slot(const PrcEntry& entry, int slot);
inline constexpr size_t pmt_slot_size(int slot) {
    return slot == PRR_PMT_SLOTS - 1 ? 44 : 48;
}

template <typename T>
T pmt_get(const PrcEntry& entry, uint8_t type, int offset) {
    T v{};
    auto slot = pmt_slot_of_type(type);
    if (!slot || offset < 0 || size_t(offset) + sizeof(T) > pmt_slot_size(*slot)) return v;
    std::memcpy(&v, pmt_slot(entry, *slot) + offset, sizeof(T));
    return v;
}

template <typename T>
void pmt_put(PrcEntry& entry, int slot, int offset, T v) {
    if (offset < 0 || size_t(offset) + sizeof(T) > pmt_slot_size(slot)) return;
    std::memcpy(pmt_slot(entry, slot) + offset, &v, sizeof(T));
}

inline uint16_t pmt_u16(const PrcEntry& e, uint8_t type, int offset) {
    return pmt_get<uint16_t>(e, type, offset);
}
inline uint8_t pmt_u8(const PrcEntry& e, uint8_t type, int offset) {
    return pmt_get<uint8_t>(e, type, offset);
}

// The identification values of an entry (PMT type 0x10).
struct PmtIdentity {
    uint8_t vendor, extension, function, device_extension;
    uint32_t end_address;
    std::string_view name; // at most 32 characters, inside the slot
};
PmtIdentity pmt_identity(const PrcEntry& entry);

// Fast entries run at 115,200 baud throughout.
bool pmt_fast_entry(const PrcEntry& entry);

} // namespace q3v::flash
