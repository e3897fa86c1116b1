// Intel-HEX and Motorola-S files into the 2 MiB program image.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace q3v::flash {

inline constexpr uint32_t kImageSize = 0x200000;

struct HexImageResult {
    uint32_t error = 0;     // 0, 2 (bad record, junk, no end record) or 3 (outside the image)
    uint32_t start = 0;     // lowest data address rounded down to 16
    uint32_t highest = 0;   // last data byte's address
    uint32_t size = 0;      // start to highest inclusive, rounded up to 256
    bool stopped = false;   // `stop` was raised while parsing
    // On failure: the line (from 1) of the record that failed and what was wrong with it.
    uint32_t line = 0;
    const char* reason = "";
};

// Called for every data record that lands in the image: its first address and its length.
using HexDataVisitor = std::function<void(uint32_t address, uint32_t size)>;

// Parses records one after another from the start of `file` (CR LF, LF or nothing between
// them) into `image` (kImageSize bytes, filled with 0xFF by the caller). Checksums are
// checked; nothing is read or written outside the file and the image.
HexImageResult parse_hex(std::span<const uint8_t> file, uint8_t* image,
                         const std::atomic<bool>* stop = nullptr, const HexDataVisitor& on_data = {});

// "line 12: checksum does not match" (or the reason alone when no line applies).
std::string hex_failure_text(const HexImageResult& r);

} // namespace q3v::flash
