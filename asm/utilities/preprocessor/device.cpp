#include "asm/utilities/preprocessor/device.h"

#include <cstdio>

#include "formats/device_search.h"

namespace q3v::stq3v0 {

namespace {
constexpr uint16_t kShortAddressKind = 0x18;
constexpr uint8_t kSkipFlags = 0x30;
constexpr uint8_t kReservedFlag = 0x40;
} // namespace

void enter_device_symbols(const formats::DeviceFile& dev, SymbolTable& symbols, Reporter& rep) {
    uint32_t low = 1, high = 0;
    for (const formats::MemoryInfo& m : dev.memory) {
        if ((m.kind & 0x0FFF) == kShortAddressKind) {
            low = m.low;
            high = m.high;
            break;
        }
    }
    for (const formats::SfrName& r : dev.sfrs) {
        if (r.flags & kSkipFlags) continue;
        if (r.flags & kReservedFlag) {
            if (!symbols.find(r.name)) {
                Symbol s;
                s.code = code::dev_reserved;
                s.kind = Kind::reserved;
                symbols.put(r.name, s);
            }
            continue;
        }
        bool in_short = r.address >= low && r.address <= high;
        Symbol s;
        s.kind = Kind::reg;
        s.value = r.rights;
        switch (r.access_kind & 0xFF) {
        case 1:
            s.code = code::sfr_bit;
            break;
        case 4:
            s.code = in_short ? code::sfr_byte_short : code::sfr_byte;
            break;
        case 8:
            s.code = in_short ? code::sfr_word_short : code::sfr_word;
            break;
        default:
            std::fputs("\nIllegal SFR size", rep.console());
            throw Abort{C1112, ""};
        }
        if (symbols.sfrs >= kMaxSfrs) {
            rep.report(E1208);
            throw Abort{C1112, ""};
        }
        if (symbols.find(r.name)) throw Abort{C1112, ""};
        symbols.put(r.name, s);
        ++symbols.sfrs;
    }
    Symbol z;
    z.code = code::z_bit;
    z.kind = Kind::reg;
    if (Symbol* old = symbols.find("Z")) {
        old->code = code::z_bit;
        old->kind = Kind::reg;
    } else {
        symbols.put("Z", z);
    }
}

DeviceInfo load_device(const std::string& chip, bool from_option,
                       const std::vector<std::string>& dirs, SymbolTable& symbols, Reporter& rep) {
    using formats::DeviceTool;
    formats::SearchInput in;
    in.name = formats::device_file_name(chip);
    in.option_dirs = dirs;
    formats::SearchResult found =
        formats::find_device_file(formats::device_search_order(DeviceTool::Preprocessor), in);
    if (!found.found) throw Abort{from_option ? F1109 : F1108, chip};
    formats::DeviceFile dev;
    formats::DeviceReadResult r = formats::load_device_file(
        found.path, formats::device_read_spec(DeviceTool::Preprocessor), dev, chip);
    if (!r.ok()) throw Abort{F1101, found.path};
    enter_device_symbols(dev, symbols, rep);
    DeviceInfo info;
    info.path = found.path;
    info.device_name = dev.header.device_name;
    info.version = dev.version_text();
    info.isa_selector = dev.header.isa_selector;
    return info;
}

} // namespace q3v::stq3v0
