// The object converter's options of one build mode: the framework's option set driven by this
// schema and the option words the set gives the converter.
#pragma once

#include "plugins/framework/device_features.h"
#include "plugins/framework/option_schema.h"
#include "plugins/framework/option_set.h"
#include "plugins/framework/project_text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace q3v::ocq3v0p {

enum OcOption : int {
    kHexFile = 1, // "-o"/"-no": a HEX object module file is made
    kSort,        // "-r"/"-nr": records sorted by address
    kSplit,       // "-zf": the HEX file divided for flash products
    kFormat,      // "-k…": 0 Intel, 1 Intel extended, 2 extended Tek, 3 Motorola S, 4 S 32-bit
    kSymbols,     // "-s"/"-ns": a symbol table file
    kErrorList,   // "-e": an error list file
    kFill,        // "-u"/"-nu": empty space filled
};
inline constexpr int kOptionCount = 7;

enum OcText : int {
    kFillValue = 101, // hexadecimal digits without "h"
    kFillStart,
    kFillSize,
};

enum OcHistory : int {
    kOList = 201,       // the HEX file or its folder
    kSList,             // the symbol table file
    kEList,             // the error list file
    kParameterfileList, // "-f": the user's parameter file
    kEtceteraList,      // further words as typed
};
inline constexpr int kListCount = 5;
inline constexpr int kOcVersion = 200;

// What the project's series and device offer (OptionModule::facts).
enum OcFact : unsigned {
    kFactHexFormat = 1,  // the format choice ("K"): series 10, or a banked device outside series 20
    kFactFlashSplit = 2, // "-zf" ("ZF"): every series but 20
};
// The facts of a series index and a device.
unsigned OcFacts(int series_index, const plugin::DeviceFeatures& device);
// The highest address a fill range may reach: without banks the device's internal ROM end
// (`rom_end`), with banks n × 10000h + the last bank's window end for n + 1 banks; never
// beyond 0FFFFFh.
uint32_t FillLimit(const plugin::DeviceFeatures& device, uint32_t rom_end);

const plugin::OptionSchema& OcSchema();

// Appends the set's words for the converter, each followed by `separator`; 1.
int MakeCommandLine(const plugin::COptionSet& set, std::string& out, std::string_view separator);
// The fill is on with a start address but no size, which the page refuses: the command line
// then fills the whole space (the start names no range).
bool FillStartWithoutSize(const plugin::COptionSet& set);
inline std::string OptionText(const plugin::COptionSet& set, std::string_view separator) {
    std::string out;
    MakeCommandLine(set, out, separator);
    return out;
}

} // namespace q3v::ocq3v0p
