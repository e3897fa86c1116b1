/*
 * Checks the output settings taken from an environment string, the rule for the phase line, and
 * the byte sizes computed from type records. The type records sit in a small map that typesize
 * reads through a callback, so each nested type is found by its position.
 */
#include "compiler/output/frame.h"

#include <gtest/gtest.h>

#include <map>

namespace q3v::lo {
namespace {

TEST(Frame, EnvironmentSettings) {
    struct Case {
        const char* v;
        bool ins, fun;
        std::uint8_t direct;
    } cases[] = {{nullptr, true, true, 1}, {"n", false, false, 0}, {"N", false, false, 0},
                 {"a", false, true, 3},    {"F", true, false, 1},  {"x", true, true, 1},
                 {"", true, true, 1},      {"p", true, true, 1},   {"Z", true, true, 1}};
    // A null pointer stands for an unset variable and gives the same result as an empty or unknown
    // string; upper and lower case N are equal.
    for (const Case& c : cases) {
        const OutInfo o = outinfo_from(c.v);
        EXPECT_EQ(o.instruction_info, c.ins) << (c.v ? c.v : "unset");
        EXPECT_EQ(o.function_info, c.fun) << (c.v ? c.v : "unset");
        EXPECT_EQ(directass_from(c.v), c.direct) << (c.v ? c.v : "unset");
    }
    // These four results fit "first, or second and third together".
    EXPECT_TRUE(phase_line_wanted(true, false, false));
    EXPECT_FALSE(phase_line_wanted(false, false, true));
    EXPECT_TRUE(phase_line_wanted(false, true, true));
    EXPECT_FALSE(phase_line_wanted(false, true, false));
}

// list links to the element type of an array, but a pointer keeps its target's position in size.
core::TypRec type(std::uint8_t kind, std::uint32_t size = 0, std::uint32_t list = 0,
                  std::uint8_t q = 0) {
    core::TypRec t;
    t.bytes[0] = kind;
    t.bytes[1] = q;
    t.set_size(size);
    t.set_list(list);
    return t;
}

TEST(Frame, TypeSizes) {
    std::map<std::uint32_t, core::TypRec> types = {
        {1, type(core::kTyInt)},
        {2, type(core::kTyArray, 3, 1)},
        {3, type(core::kTyLong)},
        {4, type(core::kTyArray, 0xFFFFFFFF, 3)},
        {5, type(core::kTyFunc)},
        {6, type(core::kTyPointer, 5)},
        {7, type(core::kTyStruct, 0x10009)},
        {8, type(core::kTyInt, 0, 0, 6)},
        {9, type(core::kTyBit)},
        {10, type(core::kTyVoid)},
        {11, type(core::kTyPointer, 1)},
    };
    struct Case {
        std::uint32_t pos;
        bool normal, banked;
        std::uint32_t size;
    } cases[] = {{0, true, false, 0}, {1, true, false, 2}, {2, true, false, 6},
                 {4, true, false, 4}, {6, true, true, 4},  {6, true, false, 2},
                 {6, false, true, 2}, {5, true, true, 4},  {7, true, false, 9},
                 {8, true, false, 0}, {9, true, false, 1}, {10, true, false, 0},
                 {11, true, true, 2}};
    for (const Case& c : cases) {
        // Position 0 has no map entry, so at() would throw if typesize looked it up. The array of
        // 3 ints gives 3 * 2 = 6, and the one with count FFFFFFFFH gives a single long, 4.
        TypeSizeContext ctx{c.normal, c.banked, [&](std::uint32_t p) { return types.at(p); }};
        EXPECT_EQ(typesize(c.pos, ctx), c.size) << c.pos << " " << c.normal << c.banked;
    }
}

} // namespace
} // namespace q3v::lo
