// The reference lists for the cross-reference pass: ".$17" (macros of "$13") and ".$18"
// (symbols of "$11"), 12-byte records {position, file, line} in source order. Nothing happens
// unless the cross-reference list is requested.
#pragma once

#include <cstdint>

namespace q3v::front {

inline constexpr int kXrefOpen = 1;
inline constexpr int kXrefClose = 2;
inline constexpr int kXrefMacro = 3;  // append to ".$17"
inline constexpr int kXrefSymbol = 4; // append to ".$18"

void putXref(int mode, std::uint32_t a = 0, std::uint32_t b = 0, std::uint32_t c = 0);

// Closes a reference-list stream of this library (for safclose); 0, or EOF when it is none.
int xref_close_stream(void* stream);

} // namespace q3v::front
