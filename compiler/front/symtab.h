// The symbol table: one chained hash table over the symbol records of "$11". Buckets are
// chained through the symbols' `next` field, newest first, so an inner declaration hides an
// outer one until it is removed. Entering a symbol applies the option-dependent storage rules
// and a few declaration checks, and writes its definition to the reference list.
#pragma once

#include <cstdint>
#include <vector>

namespace q3v::front {

inline constexpr std::uint32_t kHashSlots = 1011; // slots 0-1010; slot 0 is never used
inline constexpr std::uint32_t kNameSignificant = 249;

// Slot of a name: h = h * 3 + c over the first 249 characters taken as signed bytes; the slot
// is h % 1011 + 1, and 1011 becomes 1010.
std::uint32_t hash(const char* name);
// Empties the table.
void hashinit();
// Enters a symbol and runs the entry checks; returns it. 0 is an internal error (abort).
std::uint32_t addsym(std::uint32_t sym);
// Removes a symbol from its bucket; one that is not there is an internal error (abort).
void delsym(std::uint32_t sym);
// Whether the symbol is entered in the table.
bool in_table(std::uint32_t sym);
// The visible symbol of that name in that name space (0x00, 0x10, 0x20, 0x40), or 0.
std::uint32_t isdefined(const char* name, std::uint32_t space);
// Whether the static model's short-direct-area parameter option for that kind (the -R
// letters in the code word) is on.
bool sreg_param_kind(std::uint32_t kind, std::uint32_t code, std::uint32_t static_size);
// Size of a type in bytes as the front end lays it out.
std::uint32_t typsize(std::uint32_t type);

// Every symbol in the table but the reserved words, bucket by bucket. At the end of the pass
// the blocks have removed theirs, so these are the file-scope names.
std::vector<std::uint32_t> file_scope_symbols();
// Starts a compilation: the once-per-compilation message 339 may come again.
void symtab_reset();

} // namespace q3v::front
