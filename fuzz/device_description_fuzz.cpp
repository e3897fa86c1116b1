// The text form of a device file that q3vdevbuild reads; what parses is built and read back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/device_description.h"
#include "formats/device_file.h"

namespace fm = q3v::formats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    fm::DeviceFile dev;
    std::vector<fm::DescriptionError> errors;
    if (fm::parse_device_description(text, dev, errors)) {
        std::vector<uint8_t> bytes = fm::build_device_file(dev);
        fm::DeviceFile back;
        (void)fm::parse_device_file(bytes, fm::device_read_spec(fm::DeviceTool::Dump), back);
    }
    return 0;
}
