// Shorthands that the rule tables are written in.
#pragma once

#include "compiler/optimize/predicates.h"
#include "compiler/optimize/rules.h"

#include <initializer_list>

namespace q3v::po::pat {

// opcode/mode(a, b, c) with kAny for an open field.
constexpr Pat R(int op, std::int64_t mode = kAny, std::int64_t a = kAny, std::int64_t b = kAny,
                std::int64_t c = kAny) {
    return {op, kUnchecked, mode, a, b, c};
}
// Either of two opcodes.
constexpr Pat R2(int op, int alt, std::int64_t mode = kAny, std::int64_t a = kAny,
                 std::int64_t b = kAny, std::int64_t c = kAny) {
    return {op, alt, mode, a, b, c};
}
inline constexpr Pat kAnyRec{kAny};
inline constexpr Pat kOpen{};

inline bool one_of(std::uint32_t v, std::initializer_list<std::uint32_t> set) {
    for (std::uint32_t s : set)
        if (v == s) return true;
    return false;
}

inline cg::OpRec& c0() {
    return cur();
}
inline cg::OpRec& p(int k) {
    return pk(k);
}
// Whether none of the registers holds a value in cur's flags word: the rows that leave one
// of them with another value than the code they replace need it.
inline bool free_after(std::initializer_list<std::uint32_t> regs) {
    for (std::uint32_t r : regs)
        if (isreg(r, c0().flags) != 0) return false;
    return true;
}

// A byte operation with destination A in any mode but the register form.
inline bool a_load(int k) {
    return isaopt(p(k)) && p(k).mode != 0;
}

} // namespace q3v::po::pat
