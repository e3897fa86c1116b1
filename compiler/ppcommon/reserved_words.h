// The reserved words of the compiler: C keywords, punctuators, preprocessor words and the
// target's keywords, with the modes in which each is known. The front end installs them in its
// symbol table, the preprocess list in its own store; one table serves both.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdint>
#include <span>

namespace q3v::pp {

enum class When : std::uint8_t {
    Always,
    NotStrict, // not in strict-ANSI mode
    NewBanks,  // not under the old bank scheme
    OldBanks,  // only under the old bank scheme
};

struct ReservedWord {
    std::int32_t code;
    const char* word;
    When when = When::Always;
};

// The table in its order; a word's first entry also names its code in listings.
std::span<const ReservedWord> reserved_table();
// Whether the unit knows the word (strict mode and the bank scheme leave some out).
bool reserved_installed(const ReservedWord& r, const core::CommData& block);

} // namespace q3v::pp
