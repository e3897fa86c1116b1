// The readable text form of a device file, which q3vdevbuild turns into the binary file.
// The line format is described in data/devices/README.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/device_file.h"

namespace q3v::formats {

struct DescriptionError {
    unsigned line = 0; // 0: the description as a whole
    std::string text;
};

// Parses a description; false with every error found (at most one per line).
bool parse_device_description(std::string_view text, DeviceFile& out,
                              std::vector<DescriptionError>& errors);

} // namespace q3v::formats
