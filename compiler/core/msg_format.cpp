/*
 * Expands printf-style message texts with typed arguments, without handing the text itself to
 * snprintf. Each conversion is parsed, rebuilt as a spec that matches the argument's real type,
 * and formatted alone. Whatever cannot be matched is copied to the output as written, so a damaged
 * text or a wrong argument gives odd output instead of undefined behaviour.
 */
#include "compiler/core/msg_format.h"

#include <cinttypes>
#include <cstdio>

namespace q3v::core {
namespace {

bool is_flag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Reads up to three digits; a larger number makes the conversion invalid.
bool read_number(std::string_view fmt, std::size_t& i, int& value) {
    // No digits at all is valid and gives 0, which is how width and precision stay optional.
    value = 0;
    std::size_t start = i;
    while (i < fmt.size() && is_digit(fmt[i])) {
        value = value * 10 + (fmt[i] - '0');
        // Stops at the fourth digit, so value cannot overflow: "1000" fails here, "300" at the
        // final range test.
        if (++i - start > 3) return false;
    }
    return value <= 255;
}

// Conversions outside this list and 's', such as %n, %f or %p, are not accepted.
bool wants_int(char c) {
    return c == 'd' || c == 'i' || c == 'u' || c == 'x' || c == 'X' || c == 'o' || c == 'c';
}

} // namespace

void format_checked(std::string& out, std::string_view fmt, std::span<const MsgArg> args) {
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < fmt.size()) {
        char c = fmt[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        // Kept so that the conversion can be copied unchanged if it has to be refused.
        std::size_t start = i++;
        if (i < fmt.size() && fmt[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Parse the conversion into a clean spec that snprintf gets with one typed value.
        std::string spec = "%";
        bool ok = true;
        while (i < fmt.size() && is_flag(fmt[i]))
            spec += fmt[i++];
        int num = 0;
        std::size_t ws = i;
        ok = read_number(fmt, i, num);
        // The digits are copied as written, so an absent width stays absent in the spec. A '*' is
        // not a digit and ends up as an unknown conversion, so snprintf never looks for an extra
        // argument.
        spec.append(fmt.substr(ws, i - ws));
        if (ok && i < fmt.size() && fmt[i] == '.') {
            ++i;
            std::size_t ps = i;
            ok = read_number(fmt, i, num);
            spec += '.';
            spec.append(fmt.substr(ps, i - ps));
        }
        // A length such as "ld" is dropped because the 64-bit one is added below.
        while (ok && i < fmt.size() && (fmt[i] == 'h' || fmt[i] == 'l'))
            ++i; // sizes are ours
        // At the end of the text conv is NUL, which is not a known conversion, so a lone '%' is
        // copied.
        char conv = i < fmt.size() ? fmt[i] : '\0';
        bool known = conv == 's' || wants_int(conv);
        if (!ok || !known) {
            // Not a conversion we accept: copy up to and including the offending character.
            std::size_t end = i < fmt.size() ? i + 1 : i;
            // No argument is used up here; the next accepted conversion still gets it.
            out.append(fmt.substr(start, end - start));
            i = end;
            continue;
        }
        ++i;
        std::string_view literal = fmt.substr(start, i - start);
        if (next >= args.size() || args[next].kind == MsgArg::Kind::None) {
            out.append(literal);
            ++next;
            continue;
        }
        // The slot is used up even if its kind does not fit, so later conversions keep their own
        // arguments. "%d %s" with "abc" and 5 comes out as "%d %s".
        const MsgArg& a = args[next++];
        char buf[600];
        int n = -1;
        if (conv == 's') {
            if (a.kind != MsgArg::Kind::Text) {
                out.append(literal);
                continue;
            }
            spec += 's';
            n = std::snprintf(buf, sizeof buf, spec.c_str(), a.text ? a.text : "(null)");
            // snprintf returns the full length even when it cuts, so n >= 600 means that the
            // buffer holds only part of the text.
            if (n >= static_cast<int>(sizeof buf)) {
                // A long text: format again into a string of the right size.
                std::string big(static_cast<std::size_t>(n) + 1, '\0');
                std::snprintf(big.data(), big.size(), spec.c_str(), a.text ? a.text : "(null)");
                // The extra byte was for the terminating NUL and must not reach the output.
                big.resize(static_cast<std::size_t>(n));
                out += big;
                continue;
            }
        } else {
            if (a.kind == MsgArg::Kind::Text) {
                out.append(literal);
                continue;
            }
            if (conv == 'c') {
                spec += 'c';
                // Only the low byte is passed on: 321 (0x141) prints as 'A'.
                int v = a.kind == MsgArg::Kind::Int ? static_cast<int>(a.ival & 0xff)
                                                    : static_cast<int>(a.uval & 0xff);
                n = std::snprintf(buf, sizeof buf, spec.c_str(), v);
            } else if (conv == 'd' || conv == 'i') {
                spec += PRId64;
                std::int64_t v =
                    a.kind == MsgArg::Kind::Int ? a.ival : static_cast<std::int64_t>(a.uval);
                n = std::snprintf(buf, sizeof buf, spec.c_str(), v);
            } else {
                // An Int of -1 under %x prints as ffffffff, not as sixteen f digits.
                spec += conv == 'u' ? PRIu64 : conv == 'o' ? PRIo64 : conv == 'x' ? PRIx64 : PRIX64;
                // A negative int shown unsigned is taken as its 32-bit pattern, as callers
                // pass 32-bit values.
                std::uint64_t v =
                    a.kind == MsgArg::Kind::UInt
                        ? a.uval
                        : (a.ival < 0 && a.ival >= INT32_MIN ? static_cast<std::uint32_t>(a.ival)
                                                             : static_cast<std::uint64_t>(a.ival));
                n = std::snprintf(buf, sizeof buf, spec.c_str(), v);
            }
        }
        // A negative result means that formatting failed and buf cannot be used.
        if (n < 0) {
            out.append(literal);
        } else {
            // n excludes the NUL, so at most 599 characters can be taken from buf.
            out.append(buf, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buf - 1));
        }
    }
}

// Starts from an empty string; the overload above appends to what out already holds.
std::string format_checked(std::string_view fmt, std::span<const MsgArg> args) {
    std::string out;
    format_checked(out, fmt, args);
    return out;
}

} // namespace q3v::core
