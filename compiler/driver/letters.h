// The letter options -Q, -R, -K and -Z: which letters each accepts and what each does to the
// common data block.
#pragma once

#include "compiler/driver/driver_state.h"

#include <optional>
#include <string_view>
#include <vector>

namespace q3v::driver {

// One letter as written: the letter (lower case), its digit (0: none) and an 'm' beside it.
struct Letter {
    char letter = 0;
    char digit = 0;
    bool m = false;
};

enum class LetterOption { Q, R, K, Z };

// The letters of a value, or nullopt when one is not accepted by the option.
std::optional<std::vector<Letter>> parse_letters(LetterOption option, std::string_view text);

// The effects on the block (code bits and the fields the letters name); records what the
// cross-checks need in d.given. Raises message 65 for -Qw3.
void apply_q(DriverState& d, const std::vector<Letter>& letters);
void apply_r(DriverState& d, const std::vector<Letter>& letters);
std::uint8_t k_bits(const std::vector<Letter>& letters);
void apply_z(DriverState& d, const std::vector<Letter>& letters);

} // namespace q3v::driver
