#include "flash/common/pmt.h"

namespace q3v::flash {

namespace {
struct TypeSlot {
    uint8_t type;
    int slot;
};
constexpr TypeSlot kTypeSlots[] = {
    {0x10, 0},  {0x11, 1},  {0x12, 2},  {0x13, 3},  {0x14, 4},  {0x15, 5},  {0x00, 6},
    {0x01, 7},  {0x02, 8},  {0x03, 9},  {0x04, 10}, {0x05, 11}, {0x06, 12}, {0x07, 13},
    {0x08, 14}, {0x0B, 15}, {0x0C, 16}, {0x0D, 17}, {0x0E, 18}, {0x0F, 19},
};
} // namespace

std::optional<int> pmt_slot_of_type(uint8_t type) {
    for (const auto& t : kTypeSlots)
        if (t.type == type) return t.slot;
    return std::nullopt;
}

uint8_t* pmt_slot(PrcEntry& entry, int slot) {
    return reinterpret_cast<uint8_t*>(&entry) + 4 + 48 * slot;
}
const uint8_t* pmt_slot(const PrcEntry& entry, int slot) {
    return reinterpret_cast<const uint8_t*>(&entry) + 4 + 48 * slot;
}

PmtIdentity pmt_identity(const PrcEntry& entry) {
    const uint8_t* s = pmt_slot(entry, 0);
    PmtIdentity id{};
    id.vendor = s[8];
    id.extension = s[9];
    id.function = s[10];
    id.device_extension = s[11];
    std::memcpy(&id.end_address, s + 12, 4);
    const char* name = reinterpret_cast<const char*>(s + 16);
    id.name = std::string_view(name, strnlen(name, 32));
    return id;
}

bool pmt_fast_entry(const PrcEntry& entry) {
    auto id = pmt_identity(entry);
    return id.extension == 0x7F && id.function == 0x04 && id.device_extension == 0xFE;
}

} // namespace q3v::flash
