// Entries of the generated project's INI-format files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::panel::cc {

// Sets the key of the section to the value, creating the file, section or key; an empty
// value removes the key and leaves the rest of the section alone. True when written.
bool WriteProfileEntry(std::string_view section, std::string_view key, std::string_view value,
                       const std::string& file);

struct ProfileEntry {
    std::string section, key, value;
};

// A file's text with the entries set in order as WriteProfileEntry sets each; nullopt when
// an entry cannot stand in the file (a line end in it, a ']' in a section name ...).
std::optional<std::string> ProfileTextWithEntries(const std::string& text, const std::vector<ProfileEntry>& entries);

} // namespace q3v::panel::cc
