// The flash array in a hex file: loaded at start, saved at the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::flashsim {

// Reads an Intel-HEX or Motorola-S file into `array`; bytes the file does not name stay as
// they are, data beyond the array are left out. False (with a message) when unreadable.
bool load_image(const std::string& path, std::vector<uint8_t>& array, std::string& error);

// Writes the whole array as Intel-HEX records of 16 bytes (extended linear address records
// above 64 KiB) and the end record.
bool save_image(const std::string& path, const std::vector<uint8_t>& array);

} // namespace q3v::flashsim
