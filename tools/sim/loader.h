// Program images for the simulator: Intel hex files and linked load modules, placed
// into the machine's physical memory (bank n of the window at n * 10000H + address).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tools/sim/machine.h"

namespace q3v::sim {

struct ImageByte {
    uint32_t address = 0; // physical
    uint8_t value = 0;
};

struct Image {
    std::vector<ImageByte> bytes;
    bool has_entry = false;
    uint32_t entry = 0;
};

// Intel hex: data (00), end (01), extended segment (02), start segment (03), extended
// linear (04) and start linear (05) records. err names the line of a fault.
bool parse_intel_hex(std::string_view text, Image& out, std::string& err);

// A linked load module (object_module.h): the raw data of its sections at their
// addresses; a section of bank n in the window goes to n * 10000H + address.
bool parse_load_module(std::span<const uint8_t> file, const MemoryMap& map, Image& out,
                       std::string& err);

// Places the image; every byte must lie in a device area. err names the first that does not.
bool load_image(const Image& image, Machine& m, std::string& err);

} // namespace q3v::sim
