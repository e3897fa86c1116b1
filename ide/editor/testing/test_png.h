// Small true-colour PNG pictures for tests, made without an image library: the pixels are
// stored uncompressed in the zlib stream.
#pragma once

#include "ide/editor/picture_item.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace q3v::ide::testing {

inline void PutBe32(std::string& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out += char(uint8_t(v >> (8 * i)));
}

inline void PutPngChunk(std::string& out, const char* type, const std::string& data) {
    PutBe32(out, uint32_t(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    PutBe32(out, PngCrc32(body));
}

// A width x height picture of one colour (RGB).
inline std::string MakeTestPng(int width, int height, uint8_t r = 0x20, uint8_t g = 0x80,
                               uint8_t b = 0xC0) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    PutBe32(ihdr, uint32_t(width));
    PutBe32(ihdr, uint32_t(height));
    ihdr += char(8);   // bit depth
    ihdr += char(2);   // true colour
    ihdr += std::string(3, '\0');
    PutPngChunk(out, "IHDR", ihdr);
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0'; // no filter
        for (int x = 0; x < width; ++x) {
            raw += char(r);
            raw += char(g);
            raw += char(b);
        }
    }
    std::string z("\x78\x01", 2);
    size_t pos = 0;
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z += char(last ? 1 : 0);
        z += char(n & 0xFF);
        z += char(n >> 8);
        z += char(~n & 0xFF);
        z += char((~n >> 8) & 0xFF);
        z.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    uint32_t a = 1, bsum = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        bsum = (bsum + a) % 65521;
    }
    PutBe32(z, (bsum << 16) | a);
    PutPngChunk(out, "IDAT", z);
    PutPngChunk(out, "IEND", "");
    return out;
}

} // namespace q3v::ide::testing
