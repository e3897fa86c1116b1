// The letter options: what is accepted, and the code bits and fields each letter sets.
#include "compiler/driver/cross_checks.h"
#include "compiler/driver/letters.h"

#include <gtest/gtest.h>

namespace q3v::driver {
namespace {

// Only the syntax is tested here. Upper case is accepted because the parser lowers each character,
// and W3 passes although apply_q raises message 65 for it. "ms4" fails because 'm' cannot come
// before its letter.
TEST(Letters, AcceptedAndRefused) {
    struct Case {
        LetterOption option;
        const char* text;
        bool ok;
    } cases[] = {
        {LetterOption::Q, "cjlvw", true},      {LetterOption::Q, "C2L4X3W3", true},
        {LetterOption::Q, "l5", false},        {LetterOption::Q, "c3", false},
        {LetterOption::Q, "j1", false},        {LetterOption::Q, "z", false},
        {LetterOption::R, "bcd1mk2sm4", true}, {LetterOption::R, "dmk", true},
        {LetterOption::R, "d3", false},        {LetterOption::R, "d1mm", false},
        {LetterOption::R, "ms4", false},       {LetterOption::K, "cdfiln", true},
        {LetterOption::K, "x", false},         {LetterOption::Z, "abcefilnprsd2m1", true},
        {LetterOption::Z, "d3", false},        {LetterOption::Z, "a1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse_letters(c.option, c.text).has_value(), c.ok) << c.text;
}

// Each case starts from 0x201, the value fill_block gives the normal model. For "cjlvw", c and j
// lead to 0x40249, l clears bit 0 to give 0x40248, then v and w add 0x1000000 and 0x800000, making
// 0x1840248.
TEST(Letters, CodeBits) {
    struct Case {
        const char* q;
        const char* r;
        std::uint32_t bits;
        std::uint8_t level;
    } cases[] = {
        {"cjlvw", "", 0x1840248, 1}, {"c2", "", 0x209, 0},       {"l3", "", 0x80220, 0},
        {"x1", "", 0x1840249, 1},    {"x3", "", 0x19c0268, 1},   {"w2", "", 0x800201, 2},
        {"r1", "", 0x1, 0},          {"", "d1m", 0x3201, 0},     {"", "d", 0xf201, 0},
        {"", "k2", 0x40000301, 0},   {"", "sm4", 0x3c000201, 0}, {"", "b", 0x20201, 0},
    };
    for (const Case& c : cases) {
        DriverState d;
        d.block.code_bits = 0x201;
        apply_q(d, *parse_letters(LetterOption::Q, c.q));
        apply_r(d, *parse_letters(LetterOption::R, c.r));
        // The unary plus makes a temporary, so no reference is bound to a field of the packed
        // block, and byte-sized fields print as numbers.
        EXPECT_EQ(+d.block.code_bits, c.bits) << c.q << c.r;
        EXPECT_EQ(+d.block.warn_opt_level, c.level) << c.q << c.r;
    }
}

TEST(Letters, ZFieldsAndKBits) {
    DriverState d;
    // An odd size, so that the 'd' letter has something to round up: 3 must become 4.
    d.block.static_size = 3;
    apply_z(d, *parse_letters(LetterOption::Z, "abcpd2efilm2r"));
    const core::CommData& b = d.block;
    EXPECT_EQ(+b.portability, 1);
    EXPECT_EQ(+b.flag_26875, 0);
    EXPECT_EQ(+b.lang_ext, 3);
    EXPECT_EQ(+b.debug_opt, 1);
    EXPECT_EQ(+b.debug_info_lvl, 2);
    EXPECT_EQ(+b.static_size, 4);
    EXPECT_EQ(+b.flash_table, 1);
    EXPECT_EQ(+b.promo_ext, 3);
    EXPECT_EQ(+b.mem_mode, 2);
    // The block starts zeroed, so the only code bit is the one set by 'r'.
    EXPECT_EQ(+b.code_bits, 0x2u);
    EXPECT_EQ(d.given.kanji_letters, 1);
    EXPECT_EQ(k_bits(*parse_letters(LetterOption::K, "fln")), 0x34);
    EXPECT_EQ(k_bits(*parse_letters(LetterOption::K, "cd")), 0x03);
}

// The block is filled by hand here, so the flags are tested without the parser or the apply
// functions.
TEST(Letters, ObjectOptionFlags) {
    core::CommData b{};
    b.code_bits = 0x9000;
    EXPECT_EQ(object_option_flags(b), 0x30);
    b.code_bits = 0x7000 | 0x2; // Rd2 with m, and Zr
    // These fields hold what -Zi with -Zl, -Zf, the static model and -MF store, so the expected
    // value combines flags from several sources in one call.
    b.promo_ext = 3;
    b.flash_table = 1;
    b.mem_model = 2;
    b.fin_kind = 1;
    EXPECT_EQ(object_option_flags(b),
              0x1000 | 4 | 0x20 | 0x40 | 0x80 | 0x400 | 0x200 | 0x2000 | 0x4000);
}

} // namespace
} // namespace q3v::driver
