/*
 * Turns stored texts into option values, with damaged ones read as missing, and finds the key id
 * of the version item, or 0 without one.
 */
#include "plugins/framework/stored_value.h"

#include <charconv>

namespace q3v::plugin {

std::optional<int> StoredInteger(const std::optional<std::string>& value) {
    // Eleven characters are just enough for "-2147483648".
    if (!value || value->empty() || value->size() > 11)
        return std::nullopt;
    int v = 0;
    const char* first = value->data();
    const char* last = first + value->size();
    const auto [end, ec] = std::from_chars(first, last, v);
    // from_chars reads "12x" as 12 and stops, so the end must be compared to refuse it.
    if (ec != std::errc() || end != last)
        return std::nullopt;
    return v;
}

std::optional<std::string> StoredText(const std::optional<std::string>& value) {
    if (!value || value->size() > kMaxStoredValue)
        return std::nullopt;
    for (unsigned char c : *value)
        if (c < 0x20 && c != '\t')
            return std::nullopt;
    return value;
}

int VersionKeyId(const OptionSchema& schema) {
    for (const auto& key : schema.write_order)
        if (key.item == kVersionItem)
            return key.key_id;
    return 0;
}

} // namespace q3v::plugin
