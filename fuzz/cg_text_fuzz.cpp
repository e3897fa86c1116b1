// The code generator's text form: any text is read without a crash, and what it reads is
// written as a text that reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "compiler/codegen/record/symbols.h"
#include "compiler/codegen/record/text_form.h"

using namespace q3v::cg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    MemorySymbols syms;
    TextUnit unit;
    TextError err;
    if (!parse_text(text, "fuzz.txt", syms, unit, err)) return 0;
    std::string written = format_unit(unit, syms);
    MemorySymbols syms2;
    TextUnit back;
    if (!parse_text(written, "written.txt", syms2, back, err)) std::abort();
    if (back.ops.size() != unit.ops.size() || back.infos != unit.infos) std::abort();
    if (format_unit(back, syms2) != written) std::abort();
    return 0;
}
