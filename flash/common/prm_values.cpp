#include "flash/common/prm_values.h"

#include <cstring>

namespace q3v::flash {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

namespace {

uint32_t dec_digits(std::string_view t) {
    uint32_t v = 0;
    for (char c : t) v = v * 10 + (c >= '0' && c <= '9' ? uint32_t(c - '0') : 0);
    return v;
}

template <typename T>
void put(uint8_t* at, T v) {
    std::memcpy(at, &v, sizeof v);
}

void put_number(const ValueSpec& spec, uint8_t* base, double d, uint64_t u, bool integral) {
    uint8_t* at = base + spec.offset;
    switch (spec.store) {
    case Store::u8: put<uint8_t>(at, uint8_t(integral ? u : uint64_t(d))); break;
    case Store::u16: put<uint16_t>(at, uint16_t(integral ? u : uint64_t(d))); break;
    case Store::u32: put<uint32_t>(at, uint32_t(integral ? u : uint64_t(d))); break;
    case Store::f32: put<float>(at, float(integral ? double(u) : d)); break;
    case Store::f64: put<double>(at, integral ? double(u) : d); break;
    case Store::text: break;
    }
}

size_t exact_length(ValueKind k) {
    switch (k) {
    case ValueKind::h2: case ValueKind::d2: return 2;
    case ValueKind::h4: case ValueKind::d4: case ValueKind::t_ms: case ValueKind::t_s: return 4;
    case ValueKind::h6: case ValueKind::v: return 6;
    case ValueKind::h8: return 8;
    case ValueKind::d9: return 9;
    default: return 0;
    }
}

} // namespace

uint32_t hex_digits(std::string_view t) {
    uint32_t v = 0;
    for (char c : t) {
        int d = hex_digit(c);
        v = v * 16 + uint32_t(d < 0 ? 0 : d);
    }
    return v;
}

uint64_t decimal_prefix(std::string_view t) {
    uint64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        v = v > 0xFFFFFFFFFFull ? v : v * 10 + uint64_t(c - '0');
    }
    return v;
}

uint64_t hex_prefix(std::string_view t) {
    uint64_t v = 0;
    for (char c : t) {
        int d = hex_digit(c);
        if (d < 0) break;
        v = v > 0xFFFFFFFFFFull ? v : v * 16 + uint64_t(d);
    }
    return v;
}

double time_code_value(uint16_t code) {
    unsigned n = ((code >> 12) & 0xF) * 100 + ((code >> 8) & 0xF) * 10 + ((code >> 4) & 0xF);
    double v = n;
    for (unsigned e = code & 0xF; e > 0; --e) v *= 10;
    return v;
}

bool store_value(const ValueSpec& spec, std::string_view t, uint8_t* base) {
    size_t want = exact_length(spec.kind);
    if (want && t.size() != want) return false;
    switch (spec.kind) {
    case ValueKind::s: {
        size_t n = std::min(t.size(), spec.size - 1);
        std::memcpy(base + spec.offset, t.data(), n);
        base[spec.offset + n] = 0;
        return true;
    }
    case ValueKind::h2: case ValueKind::h4: case ValueKind::h6: case ValueKind::h8:
        put_number(spec, base, 0, hex_digits(t), true);
        return true;
    case ValueKind::v: put_number(spec, base, 0, hex_digits(t.substr(0, 2)), true); return true;
    case ValueKind::d2: put_number(spec, base, 0, dec_digits(t), true); return true;
    case ValueKind::d4:
        put_number(spec, base, dec_digits(t.substr(0, 2)) + dec_digits(t.substr(2)) / 100.0, 0,
                   false);
        return true;
    case ValueKind::d9:
        put_number(spec, base,
                   dec_digits(t.substr(0, 3)) + dec_digits(t.substr(3, 3)) / 1000.0 +
                       dec_digits(t.substr(6)) / 1000000.0,
                   0, false);
        return true;
    case ValueKind::n: put_number(spec, base, 0, decimal_prefix(t), true); return true;
    case ValueKind::x: put_number(spec, base, 0, hex_prefix(t), true); return true;
    case ValueKind::t_ms:
        put_number(spec, base, time_code_value(uint16_t(hex_digits(t))) / 1000.0, 0, false);
        return true;
    case ValueKind::t_s:
        put_number(spec, base, time_code_value(uint16_t(hex_digits(t))) / 1000000.0, 0, false);
        return true;
    }
    return false;
}

void store_values(std::span<const ValueSpec> specs, std::span<const std::string_view> tokens,
                  uint8_t* base) {
    for (size_t i = 0; i < specs.size() && i < tokens.size(); ++i) store_value(specs[i], tokens[i], base);
}

} // namespace q3v::flash
