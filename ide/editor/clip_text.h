// The text form of layered lines on the clipboard: marker lines around layers, CR LF line
// ends, and the side table that carries what the text cannot (flags, file names) for a paste
// of the editor's own unchanged copy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

inline constexpr char kLayerOpenMarker[] = ";~{";
inline constexpr char kLayerCloseMarker[] = ";~}";
// Copies of this many bytes or more are refused.
inline constexpr size_t kMaxCopyBytes = 0xFE0001;

struct ClipLineRecord {
    uint32_t flags = 0;
    uint16_t length = 0;
    uint16_t sum = 0; // the bytes as signed 8-bit values, summed in 16 bits
    std::string name; // the included-file name, empty when none
    friend bool operator==(const ClipLineRecord&, const ClipLineRecord&) = default;
};

struct ClipSideTable {
    bool plain = true; // false: an image copy
    std::vector<ClipLineRecord> records;
    friend bool operator==(const ClipSideTable&, const ClipSideTable&) = default;
};

std::string EncodeSideTable(const ClipSideTable& table);
// False when the block is not a side table.
bool DecodeSideTable(std::string_view block, ClipSideTable& table);

uint16_t ByteSum(std::string_view bytes);

// One line of clipboard text; CR, LF and CR LF end lines alike, a zero byte ends the text,
// and a line end before the end of the text makes no empty line after it.
struct ClipLine {
    std::string text;
    bool cut = false; // longer than a line may be: cut to the limit, a split character dropped
};
std::vector<ClipLine> SplitClipLines(std::string_view text, size_t maxBytes);
// A CR or LF before the end of the text (or its zero byte).
bool HasLineBreak(std::string_view text);
// Layers the text opens and does not close (";~{" lines minus ";~}" lines, compared without
// regard to case).
int OpenLayerBalance(std::string_view text);
// Marker lines at the start of a clipboard line: +1 opens, -1 closes, 0 none.
int MarkerOf(std::string_view line);

} // namespace q3v::ide
