// Device-file data used by the linker: search, checks and what each tag gives.
#include <cstdio>
#include <cstring>

#include "formats/device_file.h"
#include "formats/device_search.h"
#include "asm/linker/context.h"
#include "platform/paths.h"

namespace q3v::link {

namespace fm = q3v::formats;

// Without any RAM area the result is 0x10000, one past the 16-bit range, so a comparison such as
// `start >= lowest_ram()` is false for each 16-bit address and the caller's ROM rules apply.
uint32_t Device::lowest_ram() const {
    uint32_t low = 0xFFFFFFFF;
    if (has_ram) low = std::min(low, ram_start);
    if (has_lram) low = std::min(low, lram_start);
    if (has_dspram) low = std::min(low, dspram_start);
    if (has_ixram) low = std::min(low, ixram_start);
    return low == 0xFFFFFFFF ? 0x10000 : low;
}

// Needs the linker's chip_code set beforehand, because the last check compares it with the device
// file. On a nonzero return dev may already be partly filled; only dev.loaded tells that the data
// passed every check.
int Linker::load_device(const std::string& name) {
    fm::SearchInput in;
    in.name = name;
    if (!opt.device_dir.empty()) in.option_dirs.push_back(opt.device_dir);
    fm::SearchResult found =
        fm::find_device_file(fm::device_search_order(fm::DeviceTool::Linker), in);
    dev.path = found.path;
    if (found.found && opt.warning_level == 2)
        std::printf(" Read Device File Directory : %s\n", found.dir.c_str());
    fm::DeviceFile df;
    fm::DeviceReadResult r =
        fm::load_device_file(found.path, fm::device_read_spec(fm::DeviceTool::Linker), df);
    // Noted only once the file has been read, since a clash with an output file ends the run
    // there.
    if (r.ok()) note_input(found.path);
    if (!r.ok()) {
        if (r.fault == fm::DeviceFault::NoMemory) return 1;
        if (r.fault == fm::DeviceFault::ReadError) return 3;
        return 2;
    }
    // A chip name that is already set is kept, together with its version text.
    if (dev.chip_name.empty()) {
        dev.chip_name = df.header.device_name;
        dev.version_text = df.version_text();
    }
    dev.chip_code = df.header.chip_code;
    dev.common_code = df.header.common_code;
    // The bank data must be in place before the memory records are walked, because the ROM case
    // below uses banked() and bank_start. The mark ends as 0 or 2, and banked() only tests it for
    // nonzero.
    if (const fm::BankRecord* b = df.bank()) {
        dev.bank_start = b->window_start;
        dev.bank_end = std::min<uint32_t>(b->window_end, 0x9FFF);
        dev.last_bank_end = std::min<uint32_t>(b->last_end, 0x9FFF);
        unsigned n = b->n();
        dev.bank_mark = n ? int(std::min(n + 1, 2u)) : 0;
    }
    bool limit_seen = false;
    for (const fm::MemoryInfo& mi : df.memory) {
        switch (mi.kind_value()) {
        case 0: {
            dev.has_rom = true;
            dev.rom_start = mi.low;
            // On a banked device ROM ends just before the bank window. rom_boundary keeps that
            // end, while rom_end is also held to 0x7FFF: an unbanked high of 0xBFFF gives boundary
            // 0xBFFF and end 0x7FFF.
            uint32_t end = mi.high;
            if (dev.banked()) end = dev.bank_start - 1;
            dev.rom_boundary = end;
            if (end > 0x7FFF) end = 0x7FFF;
            dev.rom_end = end;
            break;
        }
        case 1:
            dev.has_ram = true;
            dev.ram_start = mi.low;
            dev.ram_end = dev.ram_own_end = mi.high;
            break;
        case 3:
            dev.has_ixram = true;
            dev.ixram_start = mi.low;
            dev.ixram_end = mi.high;
            break;
        case 5:
            dev.has_lram = true;
            dev.lram_start = mi.low;
            dev.lram_end = mi.high;
            break;
        case 7:
        case 8:
            // Both kinds fill the same fields, so a record with a zero upper bound is passed over
            // and cannot overwrite an area already found.
            if (mi.high != 0) {
                dev.has_dspram = true;
                dev.dspram_start = mi.low;
                dev.dspram_end = mi.high;
            }
            break;
        case 11:
            // The lowest limit bounds ROM and the highest bounds all addresses. The first record
            // replaces both defaults; without limit_seen the initial rom_limit of 0 could never be
            // raised. Limits 0x9FFF and 0x8FFF give rom_limit 0x8FFF and upper_limit 0x9FFF.
            if (!limit_seen || mi.high < dev.rom_limit) dev.rom_limit = mi.high;
            if (!limit_seen || mi.high > dev.upper_limit) dev.upper_limit = mi.high;
            limit_seen = true;
            dev.has_limit = true;
            break;
        case 15:
            // Bounds are inclusive, hence the + 1: 0xFEE0 to 0xFEFF adds 32 bytes. reserved_ram
            // also takes in the SFR area below, resram15 only these records.
            dev.reserved_ram += mi.high - mi.low + 1;
            dev.resram15 += mi.high - mi.low + 1;
            dev.resram_ranges.push_back({mi.low, mi.high});
            break;
        case 16:
            dev.has_sfr = true;
            dev.sfr_start = mi.low;
            dev.sfr_end = mi.high;
            dev.sfr_size = mi.high - mi.low + 1;
            dev.reserved_ram += dev.sfr_size;
            break;
        default:
            break;
        }
    }
    // Done after the loop because the RAM and SFR records may come in either order. ram_own_end
    // keeps the unextended end.
    if (dev.has_sfr && dev.has_ram && dev.sfr_end > dev.ram_end) dev.ram_end = dev.sfr_end;
    // The name alone is not enough: the first word must be the address in kSecurityIdStart, and
    // only the low byte of the second word is compared.
    for (const fm::NamedValue& v : df.values)
        if (v.name == "SECURITY_ID" && v.words[0] == 0x85 && (v.words[1] & 0xFF) == 0x80 &&
            v.words[2] == 0 && v.words[3] == 0)
            dev.security_id = true;
    // The last record wins. Each word holds two option bytes in its low half and their "defined"
    // marks in its high half: bytes01 = 0x0001127E gives values 0x7E and 0x12, with only the first
    // defined.
    if (!df.option_bytes.empty()) {
        const fm::OptionBytesRecord& cg = df.option_bytes.back();
        dev.option_value = {uint8_t(cg.bytes01), uint8_t(cg.bytes01 >> 8), uint8_t(cg.bytes23),
                            uint8_t(cg.bytes23 >> 8), uint8_t(cg.byte4)};
        dev.option_defined = {((cg.bytes01 >> 16) & 0xFF) != 0, (cg.bytes01 >> 24) != 0,
                              ((cg.bytes23 >> 16) & 0xFF) != 0, (cg.bytes23 >> 24) != 0,
                              ((cg.byte4 >> 16) & 0xFF) != 0};
    }
    for (const fm::DebugRecord& ev : df.debug)
        if (ev.on_chip_debug()) dev.on_chip_debug = true;
    // The two option checks wait until the records have been read, since support is only known
    // then. fatal_end does not return.
    if (opt.monitor_size && !dev.on_chip_debug) {
        std::fputs("RAQ3V0 error F3030: On-chip debug is not supported for this device\n", stdout);
        fatal_end();
    }
    if (opt.security && !dev.security_id) {
        std::fputs("RAQ3V0 error F3031: Security ID is not supported for this device\n", stdout);
        fatal_end();
    }
    // The inputs may be built for this very chip or for the common code it shares; anything else
    // counts as a wrong device file.
    if (chip_code != dev.chip_code && chip_code != dev.common_code) return 2;
    dev.loaded = true;
    return 0;
}

} // namespace q3v::link
