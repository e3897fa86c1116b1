#include "panel/compilers/cc/profile_entry.h"

#include "platform/profile.h"

#include <optional>

namespace q3v::panel::cc {

bool WriteProfileEntry(std::string_view section, std::string_view key, std::string_view value,
                       const std::string& file) {
    return platform::profile_write_string(file, section, key,
                                          value.empty() ? std::nullopt : std::optional<std::string_view>(value));
}

} // namespace q3v::panel::cc
