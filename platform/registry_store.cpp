/*
 * Turns store text into keys and values and back. parse() cuts the text into lines, lets a section
 * line choose the current key and hands the lines below it to parse_value_line(); format() walks
 * the vectors in order, so entries come out in the order they were first added. Key and Store each
 * pair a vector with an index from folded name to position, and the two must change together.
 * After a removal the index is rebuilt, because later entries have moved.
 */
#include "platform/registry_store.h"

namespace q3v::platform::regstore {

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

constexpr char kHexDigits[] = "0123456789abcdef";

// The empty name is written as a bare @ and a name that really is @ as \@, so the two stay
// distinct. The name a=b becomes a\=b, which keeps the reader from ending it too early.
std::string escape(std::string_view s, bool is_name) {
    std::string r;
    if (is_name && s.empty()) return "@";
    if (is_name && (s[0] == '[' || s[0] == ';' || s[0] == '@')) r += '\\';
    // A string that would read as a typed value is marked as text.
    if (!is_name && (s.starts_with("dword:") || s.starts_with("hex:"))) r += '\\';
    for (char c : s) {
        switch (c) {
        case '\\': r += "\\\\"; break;
        case '\n': r += "\\n"; break;
        case '\r': r += "\\r"; break;
        case '=': r += "\\="; break;
        default: r += c;
        }
    }
    return r;
}

// Works in one pass from the left, so \\n in the file gives a backslash and an n, not a line feed.
// An unknown escape yields its second character, and a lone backslash at the end is kept.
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

// Takes exactly eight digits of either case: 0000001e becomes 30, kept as the bytes 1e 00 00 00.
std::optional<std::string> parse_dword(std::string_view s) {
    if (s.size() != 8) return std::nullopt;
    uint32_t v = 0;
    for (char c : s) {
        const int d = hex_digit(c);
        if (d < 0) return std::nullopt;
        v = v << 4 | uint32_t(d);
    }
    return dword_bytes(v);
}

// Moves three characters per pair: 0a,ff ends at i = 3, where 3 + 2 equals the size 5. Empty text
// is an empty value, but a trailing comma fails because no pair follows it.
std::optional<std::string> parse_hex(std::string_view s) {
    std::string bytes;
    if (s.empty()) return bytes;
    for (size_t i = 0;; i += 3) {
        if (i + 2 > s.size()) return std::nullopt;
        const int hi = hex_digit(s[i]), lo = hex_digit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes += char(hi << 4 | lo);
        if (i + 2 == s.size()) return bytes;
        if (s[i + 2] != ',') return std::nullopt;
    }
}

} // namespace

std::string fold(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = lower(c);
    return r;
}

std::optional<std::string> normal_key(std::string_view key) {
    while (!key.empty() && key.front() == '\\')
        key.remove_prefix(1);
    while (!key.empty() && key.back() == '\\')
        key.remove_suffix(1);
    if (key.empty()) return std::nullopt;
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '\n' || c == '\r' || c == ']' || c == '\0') return std::nullopt;
        // The outer separators are already gone, so two in a row here mean an empty component
        // inside the path.
        if (c == '\\' && i + 1 < key.size() && key[i + 1] == '\\') return std::nullopt;
    }
    return std::string(key);
}

const RegistryValue* Key::find(std::string_view name) const {
    auto it = index.find(fold(name));
    return it == index.end() ? nullptr : &values[it->second];
}

bool Key::set(const RegistryValue& value) {
    // The position offered is that of a value yet to be appended. If the folded name is present,
    // emplace leaves the entry alone and returns it, so a changed value keeps its place and its
    // first spelling.
    auto [it, added] = index.emplace(fold(value.name), values.size());
    if (added) {
        values.push_back(value);
        return true;
    }
    RegistryValue& old = values[it->second];
    if (old.type == value.type && old.data == value.data) return false;
    old.type = value.type;
    old.data = value.data;
    return true;
}

bool Key::erase(std::string_view name) {
    auto it = index.find(fold(name));
    if (it == index.end()) return false;
    values.erase(values.begin() + long(it->second));
    reindex();
    return true;
}

void Key::reindex() {
    index.clear();
    for (size_t i = 0; i < values.size(); ++i)
        index.emplace(fold(values[i].name), i);
}

const Key* Store::find(std::string_view path) const {
    auto it = index.find(fold(path));
    return it == index.end() ? nullptr : &keys[it->second];
}

Key* Store::find(std::string_view path) {
    auto it = index.find(fold(path));
    return it == index.end() ? nullptr : &keys[it->second];
}

// The reference points into the vector and holds until a key is added or removed.
Key& Store::ensure(std::string_view path) {
    auto [it, added] = index.emplace(fold(path), keys.size());
    if (added) keys.push_back({std::string(path), {}, {}});
    return keys[it->second];
}

bool Store::erase_tree(std::string_view path) {
    const std::string f = fold(path);
    const size_t before = keys.size();
    // Removing a\b also takes a\b\c, where a separator follows the prefix, but leaves a\bc.
    std::erase_if(keys, [&](const Key& k) {
        const std::string kf = fold(k.path);
        return kf == f || (kf.size() > f.size() && kf.starts_with(f) && kf[f.size()] == '\\');
    });
    if (keys.size() == before) return false;
    reindex();
    return true;
}

void Store::reindex() {
    index.clear();
    for (size_t i = 0; i < keys.size(); ++i)
        index.emplace(fold(keys[i].path), i);
}

std::optional<RegistryValue> parse_value_line(std::string_view line) {
    // The name ends at the first '=' that is not escaped.
    size_t eq = std::string_view::npos;
    // Skips the character after a backslash: in a\=b=c the '=' at 2 is passed over and the one at
    // 4 ends the name.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '=') {
            eq = i;
            break;
        }
    }
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view raw_name = line.substr(0, eq), raw = line.substr(eq + 1);
    RegistryValue v;
    v.name = raw_name == "@" ? std::string() : unescape(raw_name);
    // Tested before unescaping, so \dword:x stays a string. A known prefix with bad digits drops
    // the line instead of turning it into text.
    if (raw.starts_with("dword:")) {
        auto d = parse_dword(raw.substr(6));
        if (!d) return std::nullopt;
        v.type = ValueType::dword;
        v.data = std::move(*d);
    } else if (raw.starts_with("hex:")) {
        auto d = parse_hex(raw.substr(4));
        if (!d) return std::nullopt;
        v.type = ValueType::binary;
        v.data = std::move(*d);
    } else {
        v.type = ValueType::sz;
        v.data = unescape(raw);
    }
    return v;
}

std::string format_value_line(const RegistryValue& v) {
    std::string out = escape(v.name, true);
    out += '=';
    switch (v.type) {
    case ValueType::dword: {
        const uint32_t n = dword_value(v.data);
        out += "dword:";
        for (int shift = 28; shift >= 0; shift -= 4)
            out += kHexDigits[(n >> shift) & 15];
        break;
    }
    case ValueType::binary:
        out += "hex:";
        for (size_t i = 0; i < v.data.size(); ++i) {
            if (i) out += ',';
            // The cast matters where char is signed: the byte ff would otherwise be negative and
            // index outside the digits.
            out += kHexDigits[uint8_t(v.data[i]) >> 4];
            out += kHexDigits[uint8_t(v.data[i]) & 15];
        }
        break;
    case ValueType::sz:
        out += escape(v.data, false);
        break;
    }
    return out;
}

Store parse(std::string_view text) {
    Store store;
    Key* cur = nullptr;
    size_t pos = text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            // Cleared before the line is checked, so values under a malformed section are dropped
            // and do not land in the key above it.
            cur = nullptr;
            if (line.back() != ']') continue;
            // A repeated section finds its existing key again, so the values merge and the later
            // of two equal names wins. ensure() may move the vector's contents, but cur is
            // replaced by its result at once.
            if (auto key = normal_key(line.substr(1, line.size() - 2))) cur = &store.ensure(*key);
            continue;
        }
        if (!cur) continue;
        if (auto v = parse_value_line(line)) cur->set(*v);
    }
    return store;
}

std::string format(const Store& store) {
    std::string out = "; q3v0 registry store\n";
    for (const Key& k : store.keys) {
        out += '[';
        out += k.path;
        out += "]\n";
        for (const RegistryValue& v : k.values) {
            out += format_value_line(v);
            out += '\n';
        }
    }
    return out;
}

} // namespace q3v::platform::regstore
