// The registry store's text form and its in-memory model (used by platform/registry.cpp and
// the q3vreg tool's import and export).
//
//   ; comment
//   [SOFTWARE\KAV Tools\KAVDEV\Q3V0.LANG]
//   LIB1=/opt/q3v0/lib
//   Count=dword:0000001e
//   State=hex:0a,ff
//   @=the key's default value
//
// A section line names a key path, its components separated by '\'. Below it each line is
// name=value: "dword:" and eight hex digits is a number, "hex:" and comma-separated byte
// pairs is binary data, anything else a string. In names and string values '\' is written
// "\\", a line feed "\n", a carriage return "\r", '=' "\="; a name that begins with '[', ';'
// or '@', and a string that begins with "dword:" or "hex:", gets a '\' in front; the empty
// name (the default value) is written "@". Key paths and value names are compared without
// ASCII case; a key path must not hold a line end, ']' or an empty component. Lines that do
// not parse are skipped on reading and so dropped on the next write.
#pragma once

#include "platform/registry.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace q3v::platform::regstore {

// ASCII-lower copy: the form key paths and names are indexed by.
std::string fold(std::string_view s);

// A key path without leading or trailing '\'; nullopt when it holds a line end, ']' or an
// empty component, or is empty.
std::optional<std::string> normal_key(std::string_view key);

struct Key {
    std::string path;
    std::vector<RegistryValue> values;
    std::unordered_map<std::string, size_t> index; // folded name -> values[i]

    const RegistryValue* find(std::string_view name) const;
    // Sets a value; false when it already held exactly that.
    bool set(const RegistryValue& value);
    bool erase(std::string_view name);
    void reindex();
};

struct Store {
    std::vector<Key> keys; // in file order
    std::unordered_map<std::string, size_t> index; // folded path -> keys[i]

    const Key* find(std::string_view normal_path) const;
    Key* find(std::string_view normal_path);
    Key& ensure(std::string_view normal_path);
    // Removes the key and every key below it; false when there was none.
    bool erase_tree(std::string_view normal_path);
    void reindex();
};

// One "name=value" line's name and value; nullopt when it does not parse.
std::optional<RegistryValue> parse_value_line(std::string_view line);
std::string format_value_line(const RegistryValue& value);

// A UTF-8 byte-order mark at the start of a file is not part of its first line.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

Store parse(std::string_view text);
// The store's text; `header` is the comment line put first (without ';' and line end).
std::string format(const Store& store);

} // namespace q3v::platform::regstore
