// The registry store: a file-backed stand-in for the system registry.
//
// One text file per root key, "<ROOT>.ini" (e.g. "HKEY_LOCAL_MACHINE.ini"); its form is
// described in platform/registry_store.h. The per-user roots (HKEY_CURRENT_USER, HKEY_USERS)
// live in $XDG_CONFIG_HOME/q3v0/registry (default ~/.config/q3v0/registry), the machine-wide
// roots (HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT, HKEY_CURRENT_CONFIG) in PREFIX/etc/q3v0/registry
// of the installation the program runs from. $Q3V_REGISTRY, when set, holds every root.
// $Q3V_MACHINE_REGISTRY, when set, holds the machine-wide roots before all else: the media
// programs (which run from a medium, not from an installation) set it to the store of the
// installation they install into, and the setup programs they start inherit it.
//
// Writes take an exclusive flock on "<ROOT>.lock", read the file, change it and replace it
// atomically (temporary + rename) and raise the write counter kept in the lock file. Reads are
// cached per process: a write of any process is seen at the next read (the counter changed);
// a file changed by other means (an editor) is seen once its size, time or inode differs, at
// most a tenth of a second later. Enumeration is in file order, which is the order of
// insertion, and stays stable between calls.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::platform {

enum class RootKey { classes_root, current_user, local_machine, users, current_config };

// The value types, numbered as the system registry numbers them.
enum class ValueType : uint32_t { sz = 1, binary = 3, dword = 4 };

struct RegistryValue {
    std::string name;              // "" is the key's default value
    ValueType type = ValueType::sz;
    std::string data;              // text, raw bytes, or a number's 4 bytes little-endian
};

std::string dword_bytes(uint32_t value);
uint32_t dword_value(std::string_view four_bytes);

// "HKEY_LOCAL_MACHINE" ...; the reverse accepts any case.
std::string_view root_key_name(RootKey root);
std::optional<RootKey> root_key_from_name(std::string_view name);
// True for the machine-wide roots.
bool is_machine_root(RootKey root);

// The per-user roots' folder ($Q3V_REGISTRY, else $XDG_CONFIG_HOME/q3v0/registry, else
// $HOME/.config/q3v0/registry).
std::string registry_dir();
// The folder that holds the root's file.
std::string registry_dir(RootKey root);

// Reads. A value of another type than asked for reads as missing; so does a value in a
// store, key or file that does not exist or cannot be read.
std::optional<std::string> registry_get(RootKey root, std::string_view key, std::string_view name);
std::optional<uint32_t> registry_get_dword(RootKey root, std::string_view key,
                                           std::string_view name);
std::optional<std::string> registry_get_binary(RootKey root, std::string_view key,
                                               std::string_view name);
std::optional<RegistryValue> registry_get_value(RootKey root, std::string_view key,
                                                std::string_view name);
// The values of a key in file order; nullopt when the key does not exist.
std::optional<std::vector<RegistryValue>> registry_values(RootKey root, std::string_view key);
// The names of the key's direct subkeys in file order (an empty key: the root's top keys).
std::vector<std::string> registry_subkeys(RootKey root, std::string_view key);
size_t registry_value_count(RootKey root, std::string_view key);
// True when the key, or a key below it, is in the store.
bool registry_key_exists(RootKey root, std::string_view key);
// Every key path of the root in file order.
std::vector<std::string> registry_keys(RootKey root);
// Forgets what this process has read, so that the next read of each store looks at its file
// again. For a program that has waited for another one, which may have changed a store by
// other means than these writes (its file written by hand, its folder removed and made anew),
// and which must see that at once, not a tenth of a second later.
void registry_reread();

// Writes, each one locked rewrite of the root's file. False on failure (nothing changed);
// registry_write_error() then tells why (the file or folder and the system's reason) until
// the next write of the same thread.
bool registry_set(RootKey root, std::string_view key, std::string_view name,
                  std::string_view value);
std::string registry_write_error();
bool registry_set_dword(RootKey root, std::string_view key, std::string_view name, uint32_t value);
bool registry_set_binary(RootKey root, std::string_view key, std::string_view name,
                         std::string_view bytes);
bool registry_set_value(RootKey root, std::string_view key, const RegistryValue& value);
// Creates an empty key (and makes its file) when it does not exist.
bool registry_create_key(RootKey root, std::string_view key);
// Removes a value; true when it is gone afterwards (also when it never existed).
bool registry_delete_value(RootKey root, std::string_view key, std::string_view name);
// Removes a key with its values and its subkeys; true when it is gone afterwards.
bool registry_delete_key(RootKey root, std::string_view key);

// Many changes to one root under one lock and one rewrite. Changes are queued and made on
// commit, in order; a bad key path makes the whole commit fail and nothing is written.
class RegistryBatch {
public:
    explicit RegistryBatch(RootKey root) : root_(root) {}
    void set(std::string_view key, const RegistryValue& value);
    void set(std::string_view key, std::string_view name, std::string_view text);
    void set_dword(std::string_view key, std::string_view name, uint32_t value);
    void create_key(std::string_view key);
    void delete_value(std::string_view key, std::string_view name);
    void delete_key(std::string_view key);
    size_t size() const { return ops_.size(); }
    bool commit();
    // Commits several batches (of different roots) all or nothing: when any root's store
    // cannot be written, none is changed.
    static bool commit_all(std::span<RegistryBatch* const> batches);

private:
    enum class Op { set, create, delete_value, delete_key };
    struct Change {
        Op op;
        std::string key;
        RegistryValue value;
    };
    std::optional<bool> apply(void* store) const;
    RootKey root_;
    std::vector<Change> ops_;
};

} // namespace q3v::platform
