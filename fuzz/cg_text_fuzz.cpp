// The code generator's text form: any text is read without a crash, and what it reads is
// written as a text that reads back, to itself where it names no raw position.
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
    if (back.ops.size() != unit.ops.size() || back.infos.size() != unit.infos.size()) std::abort();
    // A raw position ("@44") means something only in the symbol file it came from, whose
    // layout a rewrite need not keep; every other text is its own fixpoint.
    if (written.find('@') == std::string::npos && format_unit(back, syms2) != written) std::abort();
    return 0;
}
