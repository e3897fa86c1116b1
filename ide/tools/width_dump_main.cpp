// Prints the width-folding table, one line per folding code: "code kind half-width bytes"
// in hex. The table check compares it with one derived from the character set's decoding.
#include "ide/tools/search_tables.h"

#include <cstdio>

int main() {
    using namespace q3v::ide;
    for (unsigned c = kWidthFoldFirst; c <= kWidthFoldLast; ++c) {
        const WidthFold& f = GetWidthFold(uint16_t(c));
        if (f.kind == 0) continue;
        std::printf("%04X %u", c, f.kind);
        for (int i = 0; i < f.length; ++i) std::printf(" %02X", f.half[i]);
        std::printf("\n");
    }
    return 0;
}
