#include "platform/registry.h"

#include "platform/open_file.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace q3v::platform {

namespace {

constexpr std::array<std::string_view, 5> kRootNames = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                                        "HKEY_LOCAL_MACHINE", "HKEY_USERS",
                                                        "HKEY_CURRENT_CONFIG"};

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool equal_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

struct Value {
    std::string name;
    std::string data;
};
struct Key {
    std::string path;
    std::vector<Value> values;
};
using Store = std::vector<Key>;

// A key path without leading or trailing '\'; nullopt when it holds a line end, ']' or an
// empty component.
std::optional<std::string> normal_key(std::string_view key) {
    while (!key.empty() && key.front() == '\\')
        key.remove_prefix(1);
    while (!key.empty() && key.back() == '\\')
        key.remove_suffix(1);
    if (key.empty()) return std::nullopt;
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '\n' || c == '\r' || c == ']') return std::nullopt;
        if (c == '\\' && i + 1 < key.size() && key[i + 1] == '\\') return std::nullopt;
    }
    return std::string(key);
}

std::string escape(std::string_view s, bool is_name) {
    std::string r;
    if (is_name && s.empty()) return "@";
    if (is_name && (s[0] == '[' || s[0] == ';' || s[0] == '@')) r += '\\';
    for (char c : s) {
        switch (c) {
        case '\\':
            r += "\\\\";
            break;
        case '\n':
            r += "\\n";
            break;
        case '\r':
            r += "\\r";
            break;
        case '=':
            r += "\\=";
            break;
        default:
            r += c;
        }
    }
    return r;
}

std::string unescape(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\\' && i + 1 < s.size()) {
            c = s[++i];
            if (c == 'n')
                c = '\n';
            else if (c == 'r')
                c = '\r';
        }
        r += c;
    }
    return r;
}

std::string store_file(RootKey root) {
    return registry_dir() + "/" + std::string(root_key_name(root)) + ".ini";
}

Store parse(std::string_view text) {
    Store store;
    Key* cur = nullptr;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            cur = nullptr;
            if (line.back() != ']') continue;
            auto key = normal_key(line.substr(1, line.size() - 2));
            if (!key) continue;
            for (Key& k : store)
                if (equal_nocase(k.path, *key)) cur = &k;
            if (!cur) {
                store.push_back({*key, {}});
                cur = &store.back();
            }
            continue;
        }
        if (!cur) continue;
        // The name ends at the first '=' that is not escaped.
        size_t eq = std::string_view::npos;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\')
                ++i;
            else if (line[i] == '=') {
                eq = i;
                break;
            }
        }
        if (eq == std::string_view::npos) continue;
        const std::string_view raw_name = line.substr(0, eq);
        std::string name = raw_name == "@" ? std::string() : unescape(raw_name);
        std::string data = unescape(line.substr(eq + 1));
        bool replaced = false;
        for (Value& v : cur->values) {
            if (equal_nocase(v.name, name)) {
                v.data = std::move(data);
                replaced = true;
                break;
            }
        }
        if (!replaced) cur->values.push_back({std::move(name), std::move(data)});
    }
    return store;
}

std::string format(const Store& store) {
    std::string out = "; q3v0 registry store\n";
    for (const Key& k : store) {
        out += '[';
        out += k.path;
        out += "]\n";
        for (const Value& v : k.values) {
            out += escape(v.name, true);
            out += '=';
            out += escape(v.data, false);
            out += '\n';
        }
    }
    return out;
}

// Reads the store of a root; an absent file is an empty store, an unreadable one nullopt.
std::optional<Store> load(RootKey root) {
    auto data = read_file(store_file(root));
    if (!data) {
        if (errno == ENOENT) return Store{};
        return std::nullopt;
    }
    return parse(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
}

bool make_dirs(const std::string& dir) {
    for (size_t i = 1; i <= dir.size(); ++i) {
        if (i < dir.size() && dir[i] != '/') continue;
        const std::string part = dir.substr(0, i);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return is_dir(dir);
}

bool write_all(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Runs `change` on the store of a root under the lock and saves the result atomically.
template <typename F> bool update(RootKey root, F change) {
    const std::string dir = registry_dir();
    if (!make_dirs(dir)) return false;
    const std::string lock_name = dir + "/" + std::string(root_key_name(root)) + ".lock";
    const int lock = ::open(lock_name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) return false;
    bool ok = false;
    while (flock(lock, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(lock);
            return false;
        }
    }
    if (auto store = load(root)) {
        if (!change(*store)) {
            ok = true; // nothing to write
        } else {
            const std::string file = store_file(root);
            std::string temp = file + ".XXXXXX";
            const int fd = mkostemp(temp.data(), O_CLOEXEC);
            if (fd >= 0) {
                ok = write_all(fd, format(*store)) && fsync(fd) == 0;
                fchmod(fd, 0644);
                ok = (::close(fd) == 0) && ok;
                ok = ok && std::rename(temp.c_str(), file.c_str()) == 0;
                if (!ok) ::unlink(temp.c_str());
            }
        }
    }
    flock(lock, LOCK_UN);
    ::close(lock);
    return ok;
}

Key* find_key(Store& store, std::string_view key) {
    for (Key& k : store)
        if (equal_nocase(k.path, key)) return &k;
    return nullptr;
}

} // namespace

std::string_view root_key_name(RootKey root) {
    return kRootNames[size_t(root)];
}

std::optional<RootKey> root_key_from_name(std::string_view name) {
    for (size_t i = 0; i < kRootNames.size(); ++i)
        if (equal_nocase(kRootNames[i], name)) return RootKey(i);
    return std::nullopt;
}

std::string registry_dir() {
    if (const char* d = std::getenv("Q3V_REGISTRY"); d && *d) return d;
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h)
        home = h;
    else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        home = pw->pw_dir;
    return home + "/.config/q3v0/registry";
}

std::optional<std::string> registry_get(RootKey root, std::string_view key, std::string_view name) {
    const auto k = normal_key(key);
    if (!k) return std::nullopt;
    auto store = load(root);
    if (!store) return std::nullopt;
    Key* found = find_key(*store, *k);
    if (!found) return std::nullopt;
    for (Value& v : found->values)
        if (equal_nocase(v.name, name)) return std::move(v.data);
    return std::nullopt;
}

bool registry_set(RootKey root, std::string_view key, std::string_view name,
                  std::string_view value) {
    const auto k = normal_key(key);
    if (!k) return false;
    return update(root, [&](Store& store) {
        Key* found = find_key(store, *k);
        if (!found) {
            store.push_back({*k, {}});
            found = &store.back();
        }
        for (Value& v : found->values) {
            if (equal_nocase(v.name, name)) {
                if (v.data == value) return false;
                v.data.assign(value);
                return true;
            }
        }
        found->values.push_back({std::string(name), std::string(value)});
        return true;
    });
}

bool registry_delete_value(RootKey root, std::string_view key, std::string_view name) {
    const auto k = normal_key(key);
    if (!k) return false;
    return update(root, [&](Store& store) {
        Key* found = find_key(store, *k);
        if (!found) return false;
        for (size_t i = 0; i < found->values.size(); ++i) {
            if (equal_nocase(found->values[i].name, name)) {
                found->values.erase(found->values.begin() + long(i));
                return true;
            }
        }
        return false;
    });
}

bool registry_delete_key(RootKey root, std::string_view key) {
    const auto k = normal_key(key);
    if (!k) return false;
    return update(root, [&](Store& store) {
        const size_t before = store.size();
        std::erase_if(store, [&](const Key& e) {
            if (e.path.size() < k->size()) return false;
            if (!equal_nocase(std::string_view(e.path).substr(0, k->size()), *k)) return false;
            return e.path.size() == k->size() || e.path[k->size()] == '\\';
        });
        return store.size() != before;
    });
}

} // namespace q3v::platform
