// The one hash of names the assembler's tables index by (keywords, registers, symbols), so a
// name read by the lexer is upper-cased and hashed once for all of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace q3v::asm_ {

// FNV-1a; never 0, which marks an empty slot.
inline uint32_t name_hash(const char* p, size_t n) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ static_cast<uint8_t>(p[i])) * 16777619u;
    return h ? h : 1;
}

// Upper-cases name into buf (room for name.size() bytes) and returns the name_hash of the
// result.
inline uint32_t upper_name_hash(std::string_view name, char* buf) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        buf[i] = c;
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return h ? h : 1;
}

// A name of at most 15 bytes, zero-padded to 16: keyword and register slots hold their
// names this way, so a lookup compares two words instead of calling a string compare.
struct ShortKey {
    static constexpr size_t kMax = 15;
    alignas(8) char c[16] = {};

    bool operator==(const ShortKey& o) const {
        uint64_t a[2], b[2];
        std::memcpy(a, c, 16);
        std::memcpy(b, o.c, 16);
        return a[0] == b[0] && a[1] == b[1];
    }
};

// upper_name_hash into a key; the name has at most ShortKey::kMax bytes.
inline uint32_t upper_key_hash(std::string_view name, ShortKey& key) {
    return upper_name_hash(name, key.c);
}

// The key of a name already in upper case; false when it is too long for one.
inline bool make_short_key(std::string_view name, ShortKey& key) {
    if (name.size() > ShortKey::kMax) return false;
    key = ShortKey{};
    std::memcpy(key.c, name.data(), name.size());
    return true;
}

} // namespace q3v::asm_
