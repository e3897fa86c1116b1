/*
 * Sets entries in INI-format text, either directly in a file or in a text held in memory, through
 * the platform's profile functions. Both ways pass values through value_or_removal, so an empty
 * value means removal in each.
 */
#include "panel/compilers/cc/profile_entry.h"

#include "platform/profile.h"

#include <optional>

namespace q3v::panel::cc {
namespace {

// The result is a view of the caller's characters, so the value must outlive its use.
std::optional<std::string_view> value_or_removal(std::string_view value) {
    return value.empty() ? std::nullopt : std::optional<std::string_view>(value);
}

} // namespace

bool WriteProfileEntry(std::string_view section, std::string_view key, std::string_view value,
                       const std::string& file) {
    return platform::profile_write_string(file, section, key, value_or_removal(value));
}

std::optional<std::string> ProfileTextWithEntries(const std::string& text, const std::vector<ProfileEntry>& entries) {
    std::vector<platform::ProfileSetting> settings;
    settings.reserve(entries.size());
    // Order is kept, so that entries take effect in the sequence given.
    for (const auto& e : entries) settings.push_back({e.section, e.key, value_or_removal(e.value)});
    return platform::profile_text_with(text, settings);
}

} // namespace q3v::panel::cc
