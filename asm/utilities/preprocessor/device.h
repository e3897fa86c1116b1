// The device file as the preprocessor reads it: header checks, the short-address range and
// the SFR symbols.
#pragma once

#include <string>
#include <vector>

#include "formats/device_file.h"
#include "asm/utilities/preprocessor/messages.h"
#include "asm/utilities/preprocessor/symbols.h"

namespace q3v::stq3v0 {

struct DeviceInfo {
    std::string path;
    std::string device_name; // for the closing lines
    std::string version;     // "V1.00"
    int isa_selector = 0;
};

inline constexpr size_t kMaxSfrs = 1024;

// Enters the SFRs, the device's reserved words and "Z" into the table. Throws Abort (C1112)
// for a record the preprocessor cannot take.
void enter_device_symbols(const formats::DeviceFile& dev, SymbolTable& symbols, Reporter& rep);

// Finds and reads the device file of the chip; throws Abort with F1108 (the chip came from a
// $PROCESSOR control), F1109 (from -c) or F1101.
DeviceInfo load_device(const std::string& chip, bool from_option,
                       const std::vector<std::string>& dirs, SymbolTable& symbols, Reporter& rep);

} // namespace q3v::stq3v0
