// The registry store: a file-backed stand-in for the system registry.
//
// One text file per root key, "<ROOT>.ini" (e.g. "HKEY_LOCAL_MACHINE.ini"), in the folder
// $Q3V_REGISTRY, else ~/.config/q3v0/registry. Format (UTF-8, LF line ends):
//
//   ; comment
//   [SOFTWARE\KAV Tools\KAVDEV\Q3V0.LANG]
//   LIB1=/opt/q3v0/lib
//   @=the key's default value
//
// A section line names a key path, its components separated by '\'. Below it, each line is
// name=value. In names and values '\' is written "\\", a line feed "\n", a carriage return
// "\r", '=' "\="; a name that begins with '[', ';' or '@' gets a '\' in front; the empty name
// (the default value) is written "@". Key paths and value names are compared without ASCII
// case; a key path must not hold a line end, ']' or an empty component. Lines that do not
// parse are ignored on reading and dropped on the next write.
//
// Writes take an exclusive flock on "<ROOT>.lock", read the file, change it and replace it
// atomically (temporary + rename).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace q3v::platform {

enum class RootKey { classes_root, current_user, local_machine, users, current_config };

// "HKEY_LOCAL_MACHINE" ...; the reverse accepts any case.
std::string_view root_key_name(RootKey root);
std::optional<RootKey> root_key_from_name(std::string_view name);

// The store's folder ($Q3V_REGISTRY, else $HOME/.config/q3v0/registry).
std::string registry_dir();

// The string value `name` of `key` below the root; nullopt when the store, the key or the
// value does not exist.
std::optional<std::string> registry_get(RootKey root, std::string_view key, std::string_view name);
// Sets a value, creating the store folder and the key as needed. False on failure.
bool registry_set(RootKey root, std::string_view key, std::string_view name,
                  std::string_view value);
// Removes a value; true when it is gone afterwards (also when it never existed).
bool registry_delete_value(RootKey root, std::string_view key, std::string_view name);
// Removes a key with its values and its subkeys; true when it is gone afterwards.
bool registry_delete_key(RootKey root, std::string_view key);

} // namespace q3v::platform
