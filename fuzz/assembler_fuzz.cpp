// Assembler source through the lexer and the statement grammar (pass 1, then pass 2 over the
// same symbol table), with the small keyword table of the unit tests.
#include <cstddef>
#include <cstdint>
#include <string>

#include "asm/assembler/parse_test_support.h"

namespace as = q3v::asm_;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    as::test::Core core;
    try {
        core.parse(text);
        core.sink.statements.clear();
        core.set_pass(2);
        core.parse(text);
    } catch (const as::AbortRun&) {
    }
    return 0;
}
