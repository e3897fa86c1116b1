// The instruction table text (q3v0.isa) that q3visbuild reads, with every selector's set.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/instruction_set.h"

namespace fm = q3v::formats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    fm::InstructionTable table;
    std::vector<fm::TableError> errors;
    if (fm::parse_instruction_table(text, table, errors)) {
        // Selectors 0 to 9 are each tried on any table that parses, and the written bytes go
        // straight back to the reader. The reader's result is dropped and the sets are not
        // compared, so only a crash or sanitizer report counts as a failure.
        for (uint8_t sel = 0; sel < 10; ++sel) {
            fm::InstructionSet set = fm::select_instruction_set(table, sel);
            std::vector<uint8_t> bytes = fm::write_instruction_set_file(set);
            fm::InstructionSet back;
            std::string err;
            (void)fm::read_instruction_set_file(bytes, back, err);
        }
    }
    return 0;
}
