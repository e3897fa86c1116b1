#include "asm/utilities/objconv/device_info.h"

#include <algorithm>

namespace q3v::objconv {

DeviceInfo device_info(const formats::DeviceFile& dev) {
    namespace mi = formats::mi;
    DeviceInfo d;
    d.chip = dev.header.chip_name;
    d.version = dev.version_text();
    for (const formats::MemoryInfo& m : dev.memory) {
        uint16_t k = m.kind_value();
        if (k == mi::rom) {
            d.rom_start = m.low;
            d.rom_end = m.high;
        } else if ((k == mi::ram || k == mi::ixram || k == mi::lram_a || k == mi::dspram_a ||
                    k == mi::dspram_b || k == mi::sfr_area) &&
                   m.low != m.high) {
            d.ram.push_back({m.low, m.high});
        }
    }
    if (const formats::BankRecord* b = dev.bank()) {
        d.bank_count = std::min<unsigned>(b->bank_count(), 16);
        d.window_start = b->window_start;
        d.window_end = b->window_end;
        d.last_window_end = b->last_end;
    }
    return d;
}

std::vector<Range> DeviceInfo::bank_ranges(unsigned bank) const {
    if (!banked()) return {{0, 0xFFFFF}};
    if (bank == 0) return {{rom_start, std::min<uint32_t>(rom_end, 0xFFFF)}};
    if (bank >= bank_count) return {};
    uint32_t base = bank * 0x10000;
    uint32_t end = bank == bank_count - 1 ? last_window_end : window_end;
    if (end < window_start) return {};
    return {{base + window_start, base + end}};
}

} // namespace q3v::objconv
