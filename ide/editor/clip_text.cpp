/*
 * Splits clipboard text into lines and packs the side table into a byte block and back. Text is
 * split at its line ends, each line cut to a byte limit without halving a double-byte character,
 * and layer markers are counted on the split lines. The side table is written field by field, low
 * byte first, and read in the same order through a reader that remembers a failed read, so encoder
 * and decoder have to change together.
 */
#include "ide/editor/clip_text.h"

#include <cstring>

namespace q3v::ide {

namespace {

void put16(std::string& s, uint32_t v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

struct Reader {
    std::string_view s;
    size_t at = 0;
    bool ok = true;
    uint32_t get(int bytes) {
        // The subtraction cannot wrap: the position moves only after its bytes were found to be
        // there, here and for the names in DecodeSideTable.
        if (s.size() - at < size_t(bytes)) {
            ok = false;
            return 0;
        }
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= uint32_t(uint8_t(s[at + size_t(i)])) << (8 * i);
        at += size_t(bytes);
        return v;
    }
};

bool isLead(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

} // namespace

std::string EncodeSideTable(const ClipSideTable& table) {
    std::string s = "QSDT";
    s += char(table.plain ? 1 : 0);
    put32(s, uint32_t(table.records.size()));
    for (const ClipLineRecord& r : table.records) {
        put32(s, r.flags);
        put16(s, r.length);
        put16(s, r.sum);
        put16(s, uint32_t(r.name.size()));
        s += r.name;
    }
    return s;
}

bool DecodeSideTable(std::string_view block, ClipSideTable& table) {
    if (block.substr(0, 5).size() < 5 || block.substr(0, 4) != "QSDT") return false;
    Reader r{block, 5};
    table = {};
    table.plain = block[4] != 0;
    const uint32_t n = r.get(4);
    // The count only bounds the loop; nothing is reserved from it, so a count larger than the
    // block can hold ends at the first short read.
    for (uint32_t i = 0; r.ok && i < n; ++i) {
        ClipLineRecord rec;
        rec.flags = r.get(4);
        rec.length = uint16_t(r.get(2));
        rec.sum = uint16_t(r.get(2));
        const uint32_t len = r.get(2);
        // substr would silently shorten a name that runs past the end, so its length is checked
        // first.
        if (!r.ok || block.size() - r.at < len) return false;
        rec.name = std::string(block.substr(r.at, len));
        r.at += len;
        table.records.push_back(std::move(rec));
    }
    return r.ok && r.at == block.size();
}

uint16_t ByteSum(std::string_view bytes) {
    int32_t sum = 0;
    for (char c : bytes) sum += int8_t(c);
    return uint16_t(sum);
}

std::vector<ClipLine> SplitClipLines(std::string_view text, size_t maxBytes) {
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    std::vector<ClipLine> lines;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        ClipLine line;
        std::string_view part = text.substr(i, end - i);
        if (part.size() > maxBytes) {
            line.cut = true;
            size_t keep = 0;
            // Walks from the start since a trail byte can lie in the lead range. With limit 3,
            // "ab" and a double-byte character keep 2 bytes, as 2 + 2 passes the limit.
            while (keep < maxBytes) {
                const size_t step = isLead(uint8_t(part[keep])) ? 2 : 1;
                if (keep + step > maxBytes) break;
                keep += step;
            }
            part = part.substr(0, keep);
        }
        line.text = std::string(part);
        lines.push_back(std::move(line));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++end;
        i = end + 1;
    }
    return lines;
}

bool HasLineBreak(std::string_view text) {
    for (char c : text) {
        if (c == '\0') return false;
        if (c == '\r' || c == '\n') return true;
    }
    return false;
}

int MarkerOf(std::string_view line) {
    if (line.size() < 3 || line[0] != ';' || line[1] != '~') return 0;
    return line[2] == '{' ? 1 : line[2] == '}' ? -1 : 0;
}

int OpenLayerBalance(std::string_view text) {
    int balance = 0;
    for (const ClipLine& l : SplitClipLines(text, std::string_view::npos)) {
        // The whole line has to match here, while MarkerOf looks at the first three bytes: ";~}x"
        // closes there and counts nothing here.
        if (l.text == kLayerOpenMarker) ++balance;
        else if (l.text == kLayerCloseMarker) --balance;
    }
    return balance;
}

} // namespace q3v::ide
