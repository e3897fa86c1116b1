// Private-profile files (INI files of sections and keys), read and written the way the
// option plug-ins and the tools' own settings expect: sections and keys compared without
// ASCII case, blanks around names and values trimmed, a value in matching single or double
// quotes unquoted, the first matching section and key win. A written key replaces the old
// line, a new key goes after the last key of its section, a new section at the end; lines
// the writer adds end in CR LF and every other line is kept byte for byte. There is no cache,
// so every read sees the file as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace q3v::platform {

// The value, or `default_value` when the file, section or key is missing.
std::string profile_get_string(const std::string& file, std::string_view section,
                               std::string_view key, std::string_view default_value);
// The same into a buffer of `size` bytes: at most size - 1 bytes and a terminator; returns
// the number of bytes placed (without the terminator).
size_t profile_get_string(const std::string& file, std::string_view section, std::string_view key,
                          std::string_view default_value, char* out, size_t size);
// The leading decimal number of the value (with a sign), else `default_value`.
int profile_get_int(const std::string& file, std::string_view section, std::string_view key,
                    int default_value);
// The section names, and a section's key names, in file order (first spelling of each).
std::vector<std::string> profile_sections(const std::string& file);
std::vector<std::string> profile_keys(const std::string& file, std::string_view section);
// A section read whole: each line that is not blank, trimmed, comment lines included, in file
// order (the first section of the name only); empty when the section is missing.
std::vector<std::string> profile_section_lines(const std::string& file, std::string_view section);
// A section's keys and their values, parsed as profile_get_string parses them, in file order
// (the first section of the name only); empty when the section is missing. Readers of many
// keys of one section read the file once with it.
std::vector<std::pair<std::string, std::string>> profile_section_values(const std::string& file,
                                                                        std::string_view section);

// Writes `value` for the key; a missing value deletes the key, a missing key deletes the
// section with its keys. A section, key or value that would break the file's lines is
// refused (a section with CR, LF or ']', a key with CR, LF, '=' or a leading '[', a value
// with CR or LF): false, nothing changed. With nothing given at all, nothing is done (the
// store keeps no cache to flush) and the answer is true.
bool profile_write_string(const std::string& file, std::optional<std::string_view> section,
                          std::optional<std::string_view> key,
                          std::optional<std::string_view> value);

// Several keys of one file set in one rewrite, each as profile_write_string sets it, in
// order. A refused setting refuses them all: false, nothing changed.
struct ProfileSetting {
    std::string_view section;
    std::optional<std::string_view> key, value;
};
bool profile_write_strings(const std::string& file, const std::vector<ProfileSetting>& settings);
// The same settings applied to a file's text in memory, for a caller that writes the file
// itself; nullopt when a setting is refused. `changed` (when given) tells whether any did.
std::optional<std::string> profile_text_with(std::string text, const std::vector<ProfileSetting>& settings,
                                             bool* changed = nullptr);

// The checks the writers share (CIniText as well): true when the text can stand as it is.
bool profile_section_name_ok(std::string_view section);
bool profile_key_name_ok(std::string_view key);
bool profile_value_ok(std::string_view value);

} // namespace q3v::platform
