// Any macro code through the C route's conversion, section by section as the generator reads
// it: no crash, hang or sanitizer report.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "panel/compilers/cc/line_converter.h"
#include "panel/compilers/cc/routing.h"
#include "panel/compilers/cc/write_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::panel::cc;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LineConverter converter;
    std::ostringstream out;
    for (CodeSection section : kSectionOrder) {
        std::size_t start = 0;
        while (start <= text.size()) {
            const auto end = text.find('\n', start);
            const auto line = text.substr(start, end == std::string_view::npos ? end : end - start);
            if (const auto prepared = PrepareMacroLine(line))
                WriteLine(out, converter.Convert(section, *prepared));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
    return 0;
}
