// Binary instruction-set files (raq3v0.isN); what reads is written and read back.
#include <cstddef>
#include <cstdint>

#include "formats/instruction_set.h"

namespace fm = q3v::formats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fm::InstructionSet set;
    std::string err;
    if (fm::read_instruction_set_file(std::span<const uint8_t>(data, size), set, err)) {
        std::vector<uint8_t> bytes = fm::write_instruction_set_file(set);
        fm::InstructionSet back;
        (void)fm::read_instruction_set_file(bytes, back, err);
    }
    return 0;
}
