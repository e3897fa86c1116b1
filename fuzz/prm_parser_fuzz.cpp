// Programmer parameter files: the parser and the checksum over any text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "flash/common/prm_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    using q3v::flash::PrmGeneration;
    for (auto g : {PrmGeneration::third, PrmGeneration::second})
        q3v::flash::free_prm_record(q3v::flash::parse_prm(text, g));
    (void)q3v::flash::prm_checksum(text);
    return 0;
}
