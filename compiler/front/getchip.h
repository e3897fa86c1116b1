// Chip information from the device file: the chip identification number, the predefined chip
// macro name, the register table for the register declarations, and the vector offsets of
// named interrupt sources. The file is loaded once per pass, on first use.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::front {

// One interrupt source of the device file ("VN" record): vector offset, name (at most 10
// characters) and flag byte.
struct InterruptSource {
    std::uint32_t offset;
    std::string name;
    std::uint8_t flag;
};

// Identification number of the chip: 5, 6, 7 for the chip codes 0x8C20-0x8C22, else the code;
// 0 when the device file was not usable. Fills the block's chip and device-file fields.
int chipIdno(const char* chip);
// The device file opened for reading at the register ("SN") table, or nullptr. The caller
// reads the records (register_count of them) and closes the file.
std::FILE* om_open();
std::uint32_t register_count();
// Vector offset of the named interrupt source, or -1.
int intrAdr(const char* name);
// Every interrupt source of the device file, in file order (loads the file if needed).
const std::vector<InterruptSource>& interrupt_sources();
// The chip macro name ("__" + chip + "_") for the preprocessor; the block's field is too
// short for names of more than seven characters, so this is the one to use.
const std::string& chip_macro_name();

// Forgets what was loaded (a new pass).
void chip_reset();

// The text with ASCII letters upper-cased, and nothing else changed: how chip names and
// pragma words are compared (a double-byte character's bytes are left alone).
std::string ascii_upper(std::string_view s);

} // namespace q3v::front
