// One escape sequence of a character constant or string literal, shared by the lexer's
// string expansion and the "#if" character values.
#pragma once

#include "compiler/core/msg_format.h"

namespace q3v::pp {

using EscapeReport = void (*)(int number, core::MsgArg arg);

// p points after the backslash; reads the escape, moves p past it and returns its value
// (hexadecimal escapes keep all their digits' value, octal ones at most three digits).
// Raises 327 (\x without digits), 314 (out of range), 328 (unknown escape).
unsigned escape_value(const unsigned char*& p, EscapeReport report);

} // namespace q3v::pp
