/*
 * Turns a window rectangle and a maximised flag into one line of text and back. FormatPrjPos
 * writes the fields and ParsePrjPos reads them through ReadField, testing the result against a
 * default such as DefaultPrjRect computes. No state is kept between calls.
 */
#include "ide/project/windows/prj_pos.h"

#include "ide/util/app_util.h"

#include <vector>

namespace q3v::ide {

PrjRect DefaultPrjRect(int maxWidth, int maxHeight, int frameWidth, int frameHeight) {
    PrjRect r;
    r.right = (maxWidth - 2 * frameWidth) / 3;
    r.bottom = maxHeight - 2 * frameHeight;
    return r;
}

std::string FormatPrjPos(bool maximized, const PrjRect& n) {
    std::string value = maximized ? "1" : "0";
    // The cast lets a negative coordinate survive: -8 is written as 4294967288, and ReadField
    // casts that back to -8.
    for (int32_t v : {n.top, n.bottom, n.left, n.right}) {
        char digits[16];
        util::FormatUInt(digits, static_cast<uint32_t>(v));
        value += ',';
        value += digits;
    }
    return value;
}

namespace {

// A field of digits only, as FormatUInt writes them (at most ten digits, below 2^32).
bool ReadField(std::string_view field, int32_t& out) {
    if (field.empty() || field.size() > 10) return false;
    uint64_t v = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    if (v > 0xFFFFFFFFu) return false;
    out = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
}

} // namespace

int ParsePrjPos(std::string_view value, const PrjRect& d, PrjRect& rect, bool& maximized) {
    rect = d;
    if (value.empty()) return 0;
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        // After four commas the rest stays one field, so in a value with six numbers the fifth
        // field holds a comma and ReadField rejects it.
        const size_t comma = fields.size() < 4 ? value.find(',', start) : std::string_view::npos;
        fields.push_back(value.substr(start, comma == std::string_view::npos ? value.npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    maximized = fields[0] == "1";
    PrjRect r;
    if (fields.size() != 5 || !ReadField(fields[1], r.top) || !ReadField(fields[2], r.bottom) ||
        !ReadField(fields[3], r.left) || !ReadField(fields[4], r.right))
        return 1;
    // With a default whose right edge is 400, a left edge up to 1200 passes and 1201 falls back to
    // the default.
    const bool refused = r.top > d.bottom || r.bottom < d.top || r.bottom <= r.top ||
                         r.left > 3 * d.right || r.right < d.left || r.right <= r.left;
    if (!refused) rect = r;
    return 1;
}

} // namespace q3v::ide
