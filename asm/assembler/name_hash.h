// The hashes and short keys of names the assembler's tables index by: name_hash for symbols,
// key_hash of an upper-cased ShortKey for keywords and registers.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace q3v::asm_ {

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

// The bytes of a name of at most 16 bytes as two little-endian words, zero past its end:
// a few overlapping loads instead of a copy of variable length.
inline void load_short(const char* p, size_t n, uint64_t& lo, uint64_t& hi) {
    static_assert(std::endian::native == std::endian::little);
    auto load = [p](size_t at, size_t bytes) {
        uint64_t w = 0;
        std::memcpy(&w, p + at, bytes);
        return w;
    };
    hi = 0;
    if (n >= 8) {
        lo = load(0, 8);
        if (n > 8) hi = load(n - 8, 8) >> (8 * (16 - n));
    } else if (n >= 4) {
        lo = load(0, 4) | load(n - 4, 4) << (8 * (n - 4));
    } else if (n > 0) {
        lo = load(0, 1) | load(n / 2, 1) << (8 * (n / 2)) | load(n - 1, 1) << (8 * (n - 1));
    } else {
        lo = 0;
    }
}

namespace detail {
constexpr uint64_t kNameMul = 0x9E3779B97F4A7C15u;
inline void name_mix(uint64_t& h, uint64_t w) {
    h = (h ^ w) * kNameMul;
    h ^= h >> 32;
}
// The hash's last step: the words of the last up to sixteen bytes.
inline uint32_t name_hash_end(uint64_t h, uint64_t lo, uint64_t hi) {
    name_mix(h, lo);
    name_mix(h, hi);
    const auto r = static_cast<uint32_t>(h);
    return r ? r : 1;
}
} // namespace detail

// Eight bytes at a time, the last up to sixteen through overlapping loads, so a short name
// costs a few multiplies whatever its length; never 0, which marks an empty slot.
inline uint32_t name_hash(const char* p, size_t n) {
    uint64_t h = n * detail::kNameMul;
    for (; n > 16; p += 8, n -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        detail::name_mix(h, w);
    }
    uint64_t lo, hi;
    load_short(p, n, lo, hi);
    return detail::name_hash_end(h, lo, hi);
}

// name_hash of the n bytes a key holds, from its words (they are zero past the name).
inline uint32_t name_hash(const ShortKey& key, size_t n) {
    uint64_t lo, hi;
    std::memcpy(&lo, key.c, 8);
    std::memcpy(&hi, key.c + 8, 8);
    return detail::name_hash_end(n * detail::kNameMul, lo, hi);
}

// A word with its bytes 'a'..'z' in upper case (bytes from 0x80 on are left alone).
inline uint64_t upper_word(uint64_t w) {
    constexpr uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
    const uint64_t low7 = w & ~kHigh;                        // the adds below cannot carry
    const uint64_t from_a = low7 + (0x80 - 'a') * kOnes;     // high bit: byte >= 'a'
    const uint64_t past_z = low7 + (0x80 - 'z' - 1) * kOnes; // high bit: byte > 'z'
    return w ^ ((from_a & ~past_z & ~w & kHigh) >> 2);       // 0x80 >> 2 is the case bit
}

// Upper-cases a name of at most ShortKey::kMax bytes into a key, eight bytes at a time.
inline void upper_short_key(std::string_view name, ShortKey& key) {
    uint64_t lo, hi;
    load_short(name.data(), name.size(), lo, hi);
    lo = upper_word(lo);
    hi = upper_word(hi);
    std::memcpy(key.c, &lo, 8);
    std::memcpy(key.c + 8, &hi, 8);
}

// The hash of a key, from its two words (never 0, which marks an empty slot): the keyword
// and register tables index by it, so a name is looked up without a pass over its bytes.
inline uint32_t key_hash(const ShortKey& key) {
    uint64_t a, b;
    std::memcpy(&a, key.c, 8);
    std::memcpy(&b, key.c + 8, 8);
    const uint32_t h =
        static_cast<uint32_t>((a * 0x9E3779B97F4A7C15u ^ b * 0xC2B2AE3D27D4EB4Fu) >> 32);
    return h ? h : 1;
}

namespace detail {
// The bytes of the first n of sixteen, for n from 0 to 16, as two words of masks.
struct KeyMask {
    uint64_t lo, hi;
};
constexpr KeyMask key_mask(size_t n) {
    auto bytes = [](size_t k) { return k >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * k)) - 1; };
    return {bytes(n), n > 8 ? bytes(n - 8) : 0};
}
inline constexpr KeyMask kKeyMasks[17] = {
    key_mask(0),  key_mask(1),  key_mask(2),  key_mask(3),  key_mask(4),  key_mask(5),
    key_mask(6),  key_mask(7),  key_mask(8),  key_mask(9),  key_mask(10), key_mask(11),
    key_mask(12), key_mask(13), key_mask(14), key_mask(15), key_mask(16)};
} // namespace detail

// upper_short_key for a name of name characters (letters, digits, '?', '@', '_') of at most
// ShortKey::kMax bytes with sixteen bytes readable from its start (what follows the name is
// masked off): two loads, no test of the length. Of these characters only the lower-case
// letters are 0x61 or above, so one add finds them.
inline void upper_name_key(const char* p, size_t n, ShortKey& key) {
    constexpr uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
    uint64_t lo, hi;
    std::memcpy(&lo, p, 8);
    std::memcpy(&hi, p + 8, 8);
    lo &= detail::kKeyMasks[n].lo;
    hi &= detail::kKeyMasks[n].hi;
    lo ^= ((lo + (0x80 - 'a') * kOnes) & kHigh) >> 2; // a byte of at most 'z' cannot carry
    hi ^= ((hi + (0x80 - 'a') * kOnes) & kHigh) >> 2;
    std::memcpy(key.c, &lo, 8);
    std::memcpy(key.c + 8, &hi, 8);
}

// The key of a name already in upper case; false when it is too long for one.
inline bool make_short_key(std::string_view name, ShortKey& key) {
    if (name.size() > ShortKey::kMax) return false;
    key = ShortKey{};
    std::memcpy(key.c, name.data(), name.size());
    return true;
}

} // namespace q3v::asm_
