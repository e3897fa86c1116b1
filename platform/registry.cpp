#include "platform/registry.h"

#include "platform/install_layout.h"
#include "platform/locked_rewrite.h"
#include "platform/open_file.h"
#include "platform/registry_generation.h"
#include "platform/registry_store.h"

#include <array>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace q3v::platform {

namespace {

using regstore::Key;
using regstore::normal_key;
using regstore::Store;

constexpr std::array<std::string_view, 5> kRootNames = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                                        "HKEY_LOCAL_MACHINE", "HKEY_USERS",
                                                        "HKEY_CURRENT_CONFIG"};

std::string store_file(RootKey root) {
    return registry_dir(root) + "/" + std::string(root_key_name(root)) + ".ini";
}

// "<dir>/<ROOT>.ini" -> "<dir>/<ROOT>.lock".
std::string lock_file_of(const std::string& store) {
    return store.substr(0, store.size() - 4) + ".lock";
}

// The read cache: one parsed store per file, kept while the file is the same one (a write
// replaces the file, so its inode changes) with the same size and time.
struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    timespec mtime{};
    bool operator==(const Stamp& o) const {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec;
    }
};
struct CacheEntry {
    Stamp stamp;
    std::shared_ptr<const Store> store;
    uint64_t generation = 0; // of the lock file when the stamp was taken
    std::chrono::steady_clock::time_point checked{};
};
// A file changed without a writer of ours (edited by hand) is seen within this time.
constexpr auto kRecheckAfter = std::chrono::milliseconds(100);
std::mutex g_cache_lock;
std::unordered_map<std::string, CacheEntry>& cache() {
    static std::unordered_map<std::string, CacheEntry> c;
    return c;
}

const std::shared_ptr<const Store>& empty_store() {
    static const std::shared_ptr<const Store> s = std::make_shared<const Store>();
    return s;
}

// The store of a file as it is now; an absent file is an empty store, an unreadable one
// nullptr.
std::shared_ptr<const Store> load(const std::string& file) {
    // No writer of ours has replaced the file since it was read, and it was looked at a
    // moment ago: the cached store stands, without a system call.
    const auto now = std::chrono::steady_clock::now();
    const std::string lock = lock_file_of(file);
    const volatile uint64_t* counter = regstore::generation_counter(lock, false);
    const uint64_t generation = counter ? *counter : 0;
    {
        std::lock_guard guard(g_cache_lock);
        auto it = cache().find(file);
        if (counter && it != cache().end() && it->second.generation == generation &&
            now - it->second.checked < kRecheckAfter)
            return it->second.store;
    }
    regstore::generation_counter(lock, true);
    struct stat st;
    if (::stat(file.c_str(), &st) != 0) return errno == ENOENT ? empty_store() : nullptr;
    const Stamp stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    {
        std::lock_guard guard(g_cache_lock);
        auto it = cache().find(file);
        if (it != cache().end() && it->second.stamp == stamp) {
            it->second.generation = generation;
            it->second.checked = now;
            return it->second.store;
        }
    }
    auto data = read_file(file);
    if (!data) return errno == ENOENT ? empty_store() : nullptr;
    auto store = std::make_shared<const Store>(regstore::parse(
        std::string_view(reinterpret_cast<const char*>(data->data()), data->size())));
    // Keep it only when the file did not change while it was read.
    struct stat after;
    if (::stat(file.c_str(), &after) == 0 &&
        Stamp{after.st_dev, after.st_ino, after.st_size, after.st_mtim} == stamp) {
        std::lock_guard guard(g_cache_lock);
        cache()[file] = {stamp, store, generation, now};
    }
    return store;
}

bool make_dirs(const std::string& dir) {
    for (size_t i = 1; i <= dir.size(); ++i) {
        if (i < dir.size() && dir[i] != '/') continue;
        const std::string part = dir.substr(0, i);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return is_dir(dir);
}


// Runs `change` on a copy of the root's store under the lock and saves the result
// atomically. `change` answers false when it changed nothing, nullopt when the request is
// refused (nothing is written, the result is false).
thread_local std::string g_write_error;

bool write_failed(const std::string& what) {
    g_write_error = what + ": " + std::strerror(errno);
    return false;
}

template <typename F> bool update(RootKey root, F change) {
    g_write_error.clear();
    const std::string dir = registry_dir(root);
    if (!make_dirs(dir)) return write_failed("cannot create the folder " + dir);
    const std::string lock_name = dir + "/" + std::string(root_key_name(root)) + ".lock";
    const int lock = ::open(lock_name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) return write_failed("cannot write " + lock_name);
    while (flock(lock, LOCK_EX) != 0) {
        if (errno != EINTR) {
            write_failed("cannot lock " + lock_name);
            ::close(lock);
            return false;
        }
    }
    bool ok = false;
    const std::string file = store_file(root);
    if (auto current = load(file)) {
        Store store = *current;
        const std::optional<bool> changed = change(store);
        if (!changed) {
            ok = false;
            g_write_error = "the request was refused (a bad key or value)";
        } else if (!*changed) {
            ok = true; // nothing to write
        } else {
            std::string temp = file + ".XXXXXX";
            const int fd = mkostemp(temp.data(), O_CLOEXEC);
            if (fd < 0) {
                write_failed("cannot write " + file);
            } else {
                ok = write_fully(fd, regstore::format(store)) && fsync(fd) == 0;
                fchmod(fd, 0644);
                ok = (::close(fd) == 0) && ok;
                if (!ok) write_failed("cannot write " + file);
                if (ok && std::rename(temp.c_str(), file.c_str()) != 0) ok = write_failed("cannot replace " + file);
                if (!ok) ::unlink(temp.c_str());
                if (ok) regstore::raise_generation(lock);
                struct stat st;
                if (ok && ::stat(file.c_str(), &st) == 0) {
                    // The next read of this process need not parse what it just wrote.
                    const volatile uint64_t* counter =
                        regstore::generation_counter(lock_file_of(file), true);
                    std::lock_guard guard(g_cache_lock);
                    cache()[file] = {Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim},
                                     std::make_shared<const Store>(std::move(store)),
                                     counter ? *counter : 0, std::chrono::steady_clock::now()};
                }
            }
        }
    } else {
        write_failed("cannot read " + file);
    }
    flock(lock, LOCK_UN);
    ::close(lock);
    return ok;
}

// A key of the root's current store, with the store that holds it; `key` null when the
// path is bad, the store unreadable or the key missing.
struct FoundKey {
    std::shared_ptr<const Store> store;
    const Key* key = nullptr;
};
FoundKey find_key(RootKey root, std::string_view key) {
    const auto k = normal_key(key);
    if (!k) return {};
    FoundKey f{load(store_file(root)), nullptr};
    if (f.store) f.key = f.store->find(*k);
    return f;
}

std::optional<RegistryValue> get_typed(RootKey root, std::string_view key, std::string_view name,
                                       std::optional<ValueType> type) {
    const FoundKey found = find_key(root, key);
    if (!found.key) return std::nullopt;
    const RegistryValue* v = found.key->find(name);
    if (!v || (type && v->type != *type)) return std::nullopt;
    return *v;
}

} // namespace

std::string dword_bytes(uint32_t v) {
    return {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
}

uint32_t dword_value(std::string_view b) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4 && i < b.size(); ++i)
        v |= uint32_t(uint8_t(b[i])) << (8 * i);
    return v;
}

std::string_view root_key_name(RootKey root) {
    return kRootNames[size_t(root)];
}

std::optional<RootKey> root_key_from_name(std::string_view name) {
    for (size_t i = 0; i < kRootNames.size(); ++i)
        if (regstore::fold(kRootNames[i]) == regstore::fold(name)) return RootKey(i);
    return std::nullopt;
}

bool is_machine_root(RootKey root) {
    return root == RootKey::local_machine || root == RootKey::classes_root ||
           root == RootKey::current_config;
}

std::string registry_dir() {
    if (const char* d = std::getenv("Q3V_REGISTRY"); d && *d) return d;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/')
        return std::string(x) + "/q3v0/registry";
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h)
        home = h;
    else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        home = pw->pw_dir;
    return home + "/.config/q3v0/registry";
}

std::string registry_write_error() { return g_write_error; }

std::string registry_dir(RootKey root) {
    if (const char* d = std::getenv("Q3V_REGISTRY"); d && *d) return d;
    if (is_machine_root(root)) return installed_folder("etc") + "q3v0/registry";
    return registry_dir();
}

std::optional<std::string> registry_get(RootKey root, std::string_view key, std::string_view name) {
    auto v = get_typed(root, key, name, ValueType::sz);
    return v ? std::optional(std::move(v->data)) : std::nullopt;
}

std::optional<uint32_t> registry_get_dword(RootKey root, std::string_view key,
                                           std::string_view name) {
    auto v = get_typed(root, key, name, ValueType::dword);
    return v ? std::optional(dword_value(v->data)) : std::nullopt;
}

std::optional<std::string> registry_get_binary(RootKey root, std::string_view key,
                                               std::string_view name) {
    auto v = get_typed(root, key, name, ValueType::binary);
    return v ? std::optional(std::move(v->data)) : std::nullopt;
}

std::optional<RegistryValue> registry_get_value(RootKey root, std::string_view key,
                                                std::string_view name) {
    return get_typed(root, key, name, std::nullopt);
}

std::optional<std::vector<RegistryValue>> registry_values(RootKey root, std::string_view key) {
    const FoundKey found = find_key(root, key);
    if (!found.key) return std::nullopt;
    return found.key->values;
}

std::vector<std::string> registry_subkeys(RootKey root, std::string_view key) {
    std::string prefix;
    if (!key.empty() && key.find_first_not_of('\\') != std::string_view::npos) {
        const auto k = normal_key(key);
        if (!k) return {};
        prefix = regstore::fold(*k) + "\\";
    }
    const auto store = load(store_file(root));
    if (!store) return {};
    std::vector<std::string> names;
    std::unordered_map<std::string, bool> seen;
    for (const Key& k : store->keys) {
        const std::string f = regstore::fold(k.path);
        if (!f.starts_with(prefix) || f.size() == prefix.size()) continue;
        const size_t end = k.path.find('\\', prefix.size());
        std::string child = k.path.substr(prefix.size(), end - prefix.size());
        if (seen.emplace(regstore::fold(child), true).second) names.push_back(std::move(child));
    }
    return names;
}

size_t registry_value_count(RootKey root, std::string_view key) {
    const auto v = registry_values(root, key);
    return v ? v->size() : 0;
}

bool registry_key_exists(RootKey root, std::string_view key) {
    const auto k = normal_key(key);
    if (!k) return false;
    const auto store = load(store_file(root));
    if (!store) return false;
    if (store->find(*k)) return true;
    const std::string prefix = regstore::fold(*k) + "\\";
    for (const Key& e : store->keys)
        if (regstore::fold(e.path).starts_with(prefix)) return true;
    return false;
}

std::vector<std::string> registry_keys(RootKey root) {
    std::vector<std::string> out;
    if (const auto store = load(store_file(root)))
        for (const Key& k : store->keys)
            out.push_back(k.path);
    return out;
}

bool registry_set_value(RootKey root, std::string_view key, const RegistryValue& value) {
    RegistryBatch batch(root);
    batch.set(key, value);
    return batch.commit();
}

bool registry_set(RootKey root, std::string_view key, std::string_view name,
                  std::string_view value) {
    return registry_set_value(root, key, {std::string(name), ValueType::sz, std::string(value)});
}

bool registry_set_dword(RootKey root, std::string_view key, std::string_view name,
                        uint32_t value) {
    return registry_set_value(root, key, {std::string(name), ValueType::dword, dword_bytes(value)});
}

bool registry_set_binary(RootKey root, std::string_view key, std::string_view name,
                         std::string_view bytes) {
    return registry_set_value(root, key,
                              {std::string(name), ValueType::binary, std::string(bytes)});
}

bool registry_create_key(RootKey root, std::string_view key) {
    RegistryBatch batch(root);
    batch.create_key(key);
    return batch.commit();
}

bool registry_delete_value(RootKey root, std::string_view key, std::string_view name) {
    RegistryBatch batch(root);
    batch.delete_value(key, name);
    return batch.commit();
}

bool registry_delete_key(RootKey root, std::string_view key) {
    RegistryBatch batch(root);
    batch.delete_key(key);
    return batch.commit();
}

void RegistryBatch::set(std::string_view key, const RegistryValue& value) {
    ops_.push_back({Op::set, std::string(key), value});
}

void RegistryBatch::set(std::string_view key, std::string_view name, std::string_view text) {
    set(key, {std::string(name), ValueType::sz, std::string(text)});
}

void RegistryBatch::set_dword(std::string_view key, std::string_view name, uint32_t value) {
    set(key, {std::string(name), ValueType::dword, dword_bytes(value)});
}

void RegistryBatch::create_key(std::string_view key) {
    ops_.push_back({Op::create, std::string(key), {}});
}

void RegistryBatch::delete_value(std::string_view key, std::string_view name) {
    ops_.push_back({Op::delete_value, std::string(key), {std::string(name), ValueType::sz, {}}});
}

void RegistryBatch::delete_key(std::string_view key) {
    ops_.push_back({Op::delete_key, std::string(key), {}});
}

bool RegistryBatch::commit() {
    std::vector<std::string> keys;
    for (const Change& c : ops_) {
        auto k = normal_key(c.key);
        if (!k) return false;
        keys.push_back(std::move(*k));
    }
    const bool ok = update(root_, [&](Store& store) -> std::optional<bool> {
        bool changed = false;
        for (size_t i = 0; i < ops_.size(); ++i) {
            const Change& c = ops_[i];
            switch (c.op) {
            case Op::set:
                changed = store.ensure(keys[i]).set(c.value) || changed;
                break;
            case Op::create:
                if (!store.find(keys[i])) {
                    store.ensure(keys[i]);
                    changed = true;
                }
                break;
            case Op::delete_value:
                if (Key* k = store.find(keys[i])) changed = k->erase(c.value.name) || changed;
                break;
            case Op::delete_key:
                changed = store.erase_tree(keys[i]) || changed;
                break;
            }
        }
        return changed;
    });
    if (ok) ops_.clear();
    return ok;
}

} // namespace q3v::platform
