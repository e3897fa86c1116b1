// The formatter of message texts. Texts come from a data file, so each printf-style
// conversion is checked against the kind of argument supplied: a conversion that does not
// match (or has no argument) is copied literally and never reads a wrong argument.
#pragma once

#include "compiler/core/export.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace q3v::core {

struct MsgArg {
    enum class Kind : std::uint8_t { None, Text, Int, UInt };
    Kind kind = Kind::None;
    const char* text = nullptr;
    std::int64_t ival = 0;
    std::uint64_t uval = 0;

    constexpr MsgArg() = default;
    constexpr MsgArg(std::nullptr_t) : kind(Kind::Text) {}
    constexpr MsgArg(const char* t) : kind(Kind::Text), text(t) {}
    constexpr MsgArg(int v) : kind(Kind::Int), ival(v) {}
    constexpr MsgArg(long v) : kind(Kind::Int), ival(v) {}
    constexpr MsgArg(long long v) : kind(Kind::Int), ival(v) {}
    constexpr MsgArg(unsigned v) : kind(Kind::UInt), uval(v) {}
    constexpr MsgArg(unsigned long v) : kind(Kind::UInt), uval(v) {}
    constexpr MsgArg(unsigned long long v) : kind(Kind::UInt), uval(v) {}
    constexpr MsgArg(char v) : kind(Kind::Int), ival(static_cast<unsigned char>(v)) {}
};

// Appends fmt with the arguments filled in to out. Accepted conversions: %% and
// %[-+ #0]*[width][.prec][h|l|ll](d|i|u|x|X|o|c|s); width and precision up to 255.
Q3V_CORE_API void format_checked(std::string& out, std::string_view fmt,
                                 std::span<const MsgArg> args);
Q3V_CORE_API std::string format_checked(std::string_view fmt, std::span<const MsgArg> args);

} // namespace q3v::core
