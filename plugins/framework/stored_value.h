// How a stored value is taken: a damaged value (not a whole number, binary bytes, longer than
// a value may be) reads as missing, so the item keeps its default.
#pragma once

#include "plugins/framework/option_schema.h"

#include <optional>
#include <string>

namespace q3v::plugin {

// Longest value a key may hold.
inline constexpr size_t kMaxStoredValue = 16703;

std::optional<int> StoredInteger(const std::optional<std::string>& value);
std::optional<std::string> StoredText(const std::optional<std::string>& value);
// The key id of the schema's "Version" key.
int VersionKeyId(const OptionSchema& schema);

} // namespace q3v::plugin
