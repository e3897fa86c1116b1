#include "platform/registry.h"

#include "platform/env.h"
#include "platform/install_layout.h"
#include "platform/locked_rewrite.h"
#include "platform/open_file.h"
#include "platform/registry_generation.h"
#include "platform/registry_store.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <dirent.h>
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
// nullptr. With `look` the file is looked at whatever the cache holds: a writer changes the
// store as the file holds it, not as it was read a moment ago.
std::shared_ptr<const Store> load(const std::string& file, bool look = false) {
    // No writer of ours has replaced the file since it was read, and it was looked at a
    // moment ago: the cached store stands, without a system call.
    const auto now = std::chrono::steady_clock::now();
    const std::string lock = lock_file_of(file);
    const volatile uint64_t* counter = regstore::generation_counter(lock, false);
    const uint64_t generation = counter ? *counter : 0;
    if (!look) {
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


// Why the last write of this thread failed: the file or folder and the system's reason.
thread_local std::string g_write_error;

bool write_failed(const std::string& what) {
    g_write_error = what + ": " + std::strerror(errno);
    return false;
}

// A change of one root's store made and written to a temporary under the root's lock, not yet
// in place: finish() renames it over the store, abandon() drops it. Either releases the lock.
struct PreparedUpdate {
    int lock = -1;
    std::string file, temp;
    Store store;
    bool changed = false;

    PreparedUpdate() = default;
    PreparedUpdate(const PreparedUpdate&) = delete;
    PreparedUpdate& operator=(const PreparedUpdate&) = delete;
    PreparedUpdate(PreparedUpdate&& o) noexcept
        : lock(std::exchange(o.lock, -1)), file(std::move(o.file)), temp(std::move(o.temp)),
          store(std::move(o.store)), changed(o.changed) {}
    ~PreparedUpdate() { abandon(); }

    void unlock() {
        if (lock < 0) return;
        flock(lock, LOCK_UN);
        ::close(lock);
        lock = -1;
    }
    void abandon() {
        if (!temp.empty()) ::unlink(temp.c_str());
        temp.clear();
        unlock();
    }
    bool finish() {
        bool ok = true;
        if (!temp.empty()) {
            ok = std::rename(temp.c_str(), file.c_str()) == 0;
            if (!ok) write_failed("cannot replace " + file);
            if (!ok) ::unlink(temp.c_str());
            temp.clear();
            if (ok) {
                regstore::raise_generation(lock);
                struct stat st;
                if (::stat(file.c_str(), &st) == 0) {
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
        unlock();
        return ok;
    }
};

// Copies of the store that a writer killed between its temporary and its rename left behind
// ("<ROOT>.ini.XXXXXX"). Called under the root's lock, when no other writer can be at work.
void remove_stale_copies(const std::string& file) {
    const size_t slash = file.rfind('/');
    const std::string dir = file.substr(0, slash), base = file.substr(slash + 1) + ".";
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name.size() != base.size() + 6 || !name.starts_with(base)) continue;
        bool pattern = true;
        for (char c : name.substr(base.size()))
            pattern = pattern && (std::isalnum(static_cast<unsigned char>(c)) != 0);
        if (pattern) ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

// Runs `change` on a copy of the root's store under the lock and writes the result to a
// temporary beside the store. `change` answers false when it changed nothing, nullopt when
// the request is refused. Nullopt when refused or when anything fails (nothing written).
template <typename F> std::optional<PreparedUpdate> prepare(RootKey root, F change) {
    g_write_error.clear();
    const std::string dir = registry_dir(root);
    if (!make_dirs(dir)) return write_failed("cannot create the folder " + dir), std::nullopt;
    PreparedUpdate u;
    const std::string lock_name = dir + "/" + std::string(root_key_name(root)) + ".lock";
    u.lock = ::open(lock_name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (u.lock < 0) return write_failed("cannot write " + lock_name), std::nullopt;
    while (flock(u.lock, LOCK_EX) != 0) {
        if (errno != EINTR) {
            write_failed("cannot lock " + lock_name);
            ::close(u.lock);
            u.lock = -1;
            return std::nullopt;
        }
    }
    u.file = store_file(root);
    remove_stale_copies(u.file);
    auto current = load(u.file, true);
    if (!current) return write_failed("cannot read " + u.file), std::nullopt;
    u.store = *current;
    const std::optional<bool> changed = change(u.store);
    if (!changed) {
        g_write_error = "the request was refused (a bad key or value)";
        return std::nullopt;
    }
    u.changed = *changed;
    if (!u.changed) return u; // nothing to write
    std::string temp = u.file + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return write_failed("cannot write " + u.file), std::nullopt;
    u.temp = temp;
    bool ok = write_fully(fd, regstore::format(u.store)) && fsync(fd) == 0;
    fchmod(fd, 0644);
    ok = (::close(fd) == 0) && ok;
    if (!ok) return write_failed("cannot write " + u.file), std::nullopt;
    return u;
}

// prepare() and finish() at once: false when refused or when anything fails.
template <typename F> bool update(RootKey root, F change) {
    std::optional<PreparedUpdate> u = prepare(root, change);
    return u && u->finish();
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
    return home_dir() + "/.config/q3v0/registry";
}

std::string registry_write_error() { return g_write_error; }

std::string registry_dir(RootKey root) {
    if (is_machine_root(root))
        if (const char* d = std::getenv("Q3V_MACHINE_REGISTRY"); d && *d) return d;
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

void registry_reread() {
    std::lock_guard guard(g_cache_lock);
    cache().clear();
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

// The batch's changes applied to a store: nullopt when a key path is bad, else whether
// anything changed.
std::optional<bool> RegistryBatch::apply(void* where) const {
    Store& store = *static_cast<Store*>(where);
    bool changed = false;
    for (const Change& c : ops_) {
        auto k = normal_key(c.key);
        if (!k) return std::nullopt;
        switch (c.op) {
        case Op::set:
            changed = store.ensure(*k).set(c.value) || changed;
            break;
        case Op::create:
            if (!store.find(*k)) {
                store.ensure(*k);
                changed = true;
            }
            break;
        case Op::delete_value:
            if (Key* key = store.find(*k)) changed = key->erase(c.value.name) || changed;
            break;
        case Op::delete_key:
            changed = store.erase_tree(*k) || changed;
            break;
        }
    }
    return changed;
}

bool RegistryBatch::commit() {
    RegistryBatch* self = this;
    return commit_all({&self, 1});
}

bool RegistryBatch::commit_all(std::span<RegistryBatch* const> batches) {
    // Every store is written to its temporary under its lock first (the locks taken in root
    // order, as every writer takes them); only when all are ready do they go into place.
    std::vector<RegistryBatch*> order(batches.begin(), batches.end());
    std::erase_if(order, [](RegistryBatch* b) { return !b || b->ops_.empty(); });
    std::stable_sort(order.begin(), order.end(), [](const RegistryBatch* a, const RegistryBatch* b) {
        return static_cast<int>(a->root_) < static_cast<int>(b->root_);
    });
    std::vector<PreparedUpdate> ready;
    for (RegistryBatch* b : order) {
        std::optional<PreparedUpdate> u =
            prepare(b->root_, [&](Store& store) { return b->apply(&store); });
        if (!u) return false; // the ones made so far are dropped with `ready`
        ready.push_back(std::move(*u));
    }
    bool ok = true;
    for (PreparedUpdate& u : ready)
        ok = u.finish() && ok;
    if (ok)
        for (RegistryBatch* b : order)
            b->ops_.clear();
    return ok;
}

} // namespace q3v::platform
