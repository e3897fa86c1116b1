// How the auxiliary entries of a symbol are carried into the load module.
#pragma once

#include <cstdint>

#include "formats/object_module.h"

namespace q3v::link {

// Which words of a symbol's auxiliary entries hold symbol indices of its module, and
// whether word 2 holds the file offset of a line record.
struct AuxRule {
    uint8_t index_words = 0; // bit i: word i is a symbol index (0 means none)
    bool line_word = false;  // word 2: file offset of the function's first line record
};

AuxRule aux_rule(const formats::SymbolEntry& owner);

using formats::line_records_offset;

// Adds `first_index` to the symbol indices of `aux`; returns whether word 2 is a line
// position that the caller still has to move.
bool adjust_aux(const AuxRule& rule, uint32_t first_index, formats::SymbolEntry& aux);

} // namespace q3v::link
