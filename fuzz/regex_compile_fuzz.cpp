// Search patterns: any bytes, prepared as a regular expression under each folding setting,
// compile or fail silently; a compiled pattern matches fixed lines both ways and reports a
// match inside the line. Nothing crashes or hangs.
#include "ide/tools/search_engine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::ide;
    static const std::string kLines[] = {
        "",
        "abcabc aaa",
        "\x95\x5C\x5C\x5C x\x83\x7C|",  // double-byte characters with 0x5C and 0x7C trails
        "\x82\xA0\x83\x4B\xB6\xDE\x82\x60",
        std::string(5119, 'a'),
        std::string("a\0b", 3),
    };
    const std::string pattern(reinterpret_cast<const char*>(data), size);
    static CSearchEngine engine;
    for (int fold = 0; fold < 4; ++fold) {
        engine.m_Special = 1;
        engine.m_Double = fold & 1;
        engine.m_MatchCase = (fold >> 1) & 1;
        for (int direction = 0; direction < 2; ++direction) {
            engine.m_Direction = direction;
            engine.TakeOptions();
            if (!engine.PreparePattern(pattern)) break;
            for (const std::string& line : kLines) {
                for (int start : {0, 1, -1}) {
                    if (direction && start < 0) continue;
                    const int n = engine.LoadText(line, start);
                    int column = -1, rx = -1;
                    if (engine.MatchInLine(&column, &rx, n, start) != kMatchFound) continue;
                    if (column < 0 || size_t(column) > line.size() || rx < 0 ||
                        engine.MatchLength() < 0 ||
                        size_t(column) + size_t(engine.MatchLength()) > line.size())
                        std::abort();
                }
            }
        }
    }
    return 0;
}
