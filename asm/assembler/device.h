// What the assembler takes from the device file and the instruction-set file.
#pragma once

#include "asm/assembler/keywords.h"
#include "formats/instruction_set.h"

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::asm_ {

class Diagnostics;

struct BankRange {
    uint32_t low = 0, high = 0;
};

struct DeviceData {
    std::string path;     // the device file read
    std::string isa_path; // the instruction-set file read
    uint16_t chip_code = 0;
    uint16_t common_code = 0;
    uint16_t version_word = 0;
    std::string version_text; // "V1.00" or "E1.00a"
    std::string device_name;  // header text at 0x34
    uint8_t selector = 0;
    // Memory information by kind.
    uint16_t ihram_start = 0;
    uint16_t ixram_low = 0, ixram_high = 0;
    uint16_t lram_end = 0;
    uint16_t dspram_low = 0, dspram_high = 0;
    uint16_t address_limit = 0;
    uint16_t sfr_area_low = 0, sfr_area_high = 0;
    uint16_t sfr_def_low = 0, sfr_def_high = 0;
    uint16_t callt_low = 0, callt_high = 0;
    uint16_t callf_low = 0, callf_high = 0;
    uint16_t saddr_low = 0, saddr_high = 0;
    // Banks.
    unsigned bank_count = 0; // 0 or n + 1
    uint32_t window_start = 0, window_end = 0;
    std::vector<BankRange> banks;
    bool security_id = false;
    bool option_bytes = false;
    SfrTable sfrs;
    KeywordTable keywords;
    formats::InstructionSet isa;
};

// The device file name of a chip: "d" + chip in lower case + ".q3v".
std::string device_file_name(std::string_view chip);

// Searches the device directories; the path found, or empty (last tried in `last`).
std::string find_device(std::string_view chip, const std::vector<std::string>& option_dirs,
                        const std::string& program_dir, std::string* last = nullptr);

// Loads the device file and the instruction-set file beside the program. Fatal messages:
// F2905 (does not open), F2906 (bad file), F2922 (memory), C2921 (more than 16 banks).
void load_device(const std::string& chip, const std::vector<std::string>& option_dirs,
                 const std::string& program_dir, Diagnostics& diag, DeviceData& out);

} // namespace q3v::asm_
