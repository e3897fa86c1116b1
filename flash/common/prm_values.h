// The value kinds of a parameter file's data lines and the tables that say where each value
// of a key or PMT type is stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace q3v::flash {

enum class ValueKind {
    s,   // text, copied
    h2,  // exactly 2 hex digits
    h4,
    h6,
    h8,
    d2,  // exactly 2 decimal digits
    d4,  // AABB: AA + BB / 100
    d9,  // AAABBBCCC: AAA + BBB / 1,000 + CCC / 1,000,000
    n,   // decimal, any length
    x,   // hex, any length
    v,   // exactly 6 characters, the first two read as hex
    t_ms, // time code as N x 10^E / 1,000
    t_s,  // time code as N x 10^E / 1,000,000
};

enum class Store { u8, u16, u32, f32, f64, text };

struct ValueSpec {
    ValueKind kind;
    Store store;
    size_t offset;    // from the start of the record or slot
    size_t size = 0;  // text fields: the field's size, NUL included
};

// Stores the tokens in order into `base`; a token of a length its kind does not take, and a
// missing token, leave the field as it was.
void store_values(std::span<const ValueSpec> specs, std::span<const std::string_view> tokens,
                  uint8_t* base);
// One token by its kind; false when its length does not fit the kind.
bool store_value(const ValueSpec& spec, std::string_view token, uint8_t* base);

// The value of a hex digit, -1 for another character.
int hex_digit(char c);
uint32_t hex_digits(std::string_view token);      // a non-hex character counts as 0
uint64_t decimal_prefix(std::string_view token);  // leading digits, saturating
uint64_t hex_prefix(std::string_view token);      // leading hex digits, saturating
double time_code_value(uint16_t code);            // N x 10^E

} // namespace q3v::flash
