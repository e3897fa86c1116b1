/*
 * Finds a chip's device file, loads it together with the instruction-set file it selects, and
 * turns both into the plain fields and tables of one DeviceData. load_device drives the work: the
 * search yields a path, the loaded header, memory table, bank record and SFR list are converted,
 * and only then is the ISA selector from the header known, which names the second file. Failures
 * go to Diagnostics::fatal, which throws, so load_device returns only when both files were read.
 */
#include "asm/assembler/device.h"

#include "asm/assembler/diagnostics.h"
#include "asm/assembler/tokens.h"
#include "formats/device_file.h"
#include "formats/device_search.h"

#include <algorithm>

namespace q3v::asm_ {

namespace fm = q3v::formats;

std::string device_file_name(std::string_view chip) {
    return fm::device_file_name(chip);
}

// The result is empty when nothing was found; `last` is filled either way, so the caller can still
// name a path in its message.
std::string find_device(std::string_view chip, const std::vector<std::string>& option_dirs,
                        const std::string& program_dir, std::string* last) {
    fm::SearchInput in;
    in.name = device_file_name(chip);
    in.option_dirs = option_dirs;
    in.program_dir = program_dir;
    fm::SearchResult r =
        fm::find_device_file(fm::device_search_order(fm::DeviceTool::Assembler), in);
    if (last) *last = r.path;
    return r.found ? r.path : std::string();
}

namespace {

// Bounds are cut to 16 bits, and kinds without a case are skipped, so their fields keep the
// defaults of DeviceData. For the single-area kinds a later entry of the table overwrites an
// earlier one.
void keep_memory(const fm::DeviceFile& dev, DeviceData& d) {
    uint16_t lram_a = 0, lram_b = 0, dsp_low = 0, dsp_high = 0;
    for (const fm::MemoryInfo& m : dev.memory) {
        auto low = static_cast<uint16_t>(m.low), high = static_cast<uint16_t>(m.high);
        switch (m.kind_value()) {
        case fm::mi::ram:
            d.ihram_start = low;
            break;
        case fm::mi::ixram:
            d.ixram_low = low, d.ixram_high = high;
            break;
        case fm::mi::lram_a:
            lram_a = std::max(lram_a, high);
            break;
        case fm::mi::lram_b:
            lram_b = std::max(lram_b, high);
            break;
        case fm::mi::dspram_a:
        case fm::mi::dspram_b:
            dsp_low = std::max(dsp_low, low);
            dsp_high = std::max(dsp_high, high);
            break;
        case fm::mi::address_limit:
            d.address_limit = high;
            break;
        case fm::mi::sfr_area:
            d.sfr_area_low = low, d.sfr_area_high = high;
            break;
        case fm::mi::sfr_range:
            d.sfr_def_low = low, d.sfr_def_high = high;
            break;
        case fm::mi::callt:
            d.callt_low = low, d.callt_high = high;
            break;
        case fm::mi::callf:
            d.callf_low = low, d.callf_high = high;
            break;
        case fm::mi::saddr_low:
            d.saddr_low = low;
            break;
        case fm::mi::saddr_high:
            d.saddr_high = high;
            break;
        default:
            break;
        }
    }
    // The two kinds are merged to the higher end; 0 means the device lists neither.
    d.lram_end = std::max(lram_a, lram_b);
    d.dspram_low = dsp_low, d.dspram_high = dsp_high;
}

} // namespace

void load_device(const std::string& chip, const std::vector<std::string>& option_dirs,
                 const std::string& program_dir, Diagnostics& diag, DeviceData& d) {
    std::string last;
    d.path = find_device(chip, option_dirs, program_dir, &last);
    if (d.path.empty()) diag.fatal(Msg::F2905, last);

    fm::DeviceFile dev;
    fm::DeviceReadResult r =
        fm::load_device_file(d.path, fm::device_read_spec(fm::DeviceTool::Assembler), dev, chip);
    // The cases without a break rely on fatal() never returning. Faults without a case of their
    // own are reported as a bad file.
    switch (r.fault) {
    case fm::DeviceFault::None:
        break;
    case fm::DeviceFault::NotFound:
        diag.fatal(Msg::F2905, d.path);
    case fm::DeviceFault::NoMemory:
        diag.fatal(Msg::F2922);
    case fm::DeviceFault::TooManyBanks:
        diag.fatal(Msg::C2921);
    default:
        diag.fatal(Msg::F2906, d.path);
    }
    d.chip_code = dev.header.chip_code;
    d.common_code = dev.header.common_code;
    d.version_word = dev.header.file_version;
    d.version_text = dev.version_text();
    d.device_name = dev.header.device_name;
    d.selector = dev.header.isa_selector;
    keep_memory(dev, d);
    if (const fm::BankRecord* b = dev.bank()) {
        unsigned n = b->n();
        if (n + 1 > fm::kMaxBanks) diag.fatal(Msg::C2921);
        // n is the number of the last bank, so 0 means no banking: bank_count stays 0 and `banks`
        // stays empty.
        if (n) {
            d.bank_count = n + 1;
            d.window_start = b->window_start;
            d.window_end = b->window_end;
            // Bank i is the window moved up by i * 10000H, and the last bank ends at its own
            // last_end. With the window 8000H-BFFFH, last_end AFFFH and n = 2 the ranges are
            // 08000H-0BFFFH, 18000H-1BFFFH and 28000H-2AFFFH.
            for (unsigned i = 0; i <= n; ++i)
                d.banks.push_back({b->window_start + 0x10000u * i,
                                   (i < n ? b->window_end : b->last_end) + 0x10000u * i});
            // The limit is only ever raised here, so that it takes in the whole bank window.
            if (d.address_limit < b->window_end)
                d.address_limit = static_cast<uint16_t>(b->window_end);
        }
    }
    d.security_id = dev.has_security_id();
    d.option_bytes = dev.has_option_bytes();
    std::vector<Sfr> sfrs;
    sfrs.reserve(dev.sfrs.size());
    for (const fm::SfrName& s : dev.sfrs) {
        Sfr x;
        x.name = s.name;
        x.flags = s.flags;
        x.token = s.access_kind == fm::kSfrBit    ? tok::kSfrBit
                  : s.access_kind == fm::kSfrWord ? tok::kSfrp
                                                  : tok::kSfr;
        x.address = s.address;
        x.rights[0] = s.rights;
        x.rights[1] = s.rights16;
        // The two 32-bit words are spread over rights[2..5] and rights[6..9], lowest byte first: a
        // low word of 04030201H gives 1, 2, 3, 4.
        for (int i = 0; i < 4; ++i) {
            x.rights[2 + i] = static_cast<uint8_t>(s.bit_rights_lo >> (8 * i));
            x.rights[6 + i] = static_cast<uint8_t>(s.bit_rights_hi >> (8 * i));
        }
        sfrs.push_back(std::move(x));
    }
    d.sfrs = SfrTable(std::move(sfrs));

    // No separator is put between the two parts.
    d.isa_path = program_dir + fm::instruction_set_file_name(d.selector);
    std::vector<uint8_t> bytes;
    switch (fm::read_file_bytes(d.isa_path, bytes)) {
    case fm::DeviceFault::None:
        break;
    case fm::DeviceFault::NotFound:
        diag.fatal(Msg::F2905, d.isa_path);
    case fm::DeviceFault::NoMemory:
        diag.fatal(Msg::F2922);
    default:
        diag.fatal(Msg::F2906, d.isa_path);
    }
    std::string err;
    if (!fm::read_instruction_set_file(bytes, d.isa, err)) diag.fatal(Msg::F2906, d.isa_path);
    std::vector<Keyword> ins, rsv;
    for (const fm::Mnemonic& m : d.isa.mnemonics)
        ins.push_back({m.name, m.token, m.value, m.first_form, m.form_count});
    // Reserved words have no instruction forms, hence the two zeros.
    for (const fm::ReservedWord& w : d.isa.words)
        rsv.push_back({w.name, w.token, w.value, 0, 0});
    d.keywords = KeywordTable(std::move(ins), std::move(rsv));
}

} // namespace q3v::asm_
