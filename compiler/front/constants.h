// The constant makers: each gives a constant node its value and a new const type by the
// target's rules (16-bit int, 32-bit long, floating constants at single precision, strings in
// the symbol file, character constants of at most two bytes). An error node is left unchanged.
#pragma once

#include <cstdint>

namespace q3v::front {

void icon_val(std::uint32_t node, const char* text);
void fcon_val(std::uint32_t node, const char* text);
// `bytes` is the string after the lexer's escape processing, `length` its byte count.
void scon_val(std::uint32_t node, const char* bytes, std::uint32_t length);
// `text` is what stands between the quotes.
void ccon_val(std::uint32_t node, const char* text);

} // namespace q3v::front
