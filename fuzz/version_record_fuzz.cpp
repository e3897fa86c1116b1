// The version-record reader on any bytes: it answers a record or none, and never reads
// outside the image.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/version_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)q3v::platform::parse_version_record(
        std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
