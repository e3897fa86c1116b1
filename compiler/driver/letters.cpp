/*
 * Turns the text of a letter option into a list of letters and applies that list to the common
 * data block. parse_letters checks the syntax against one rule table per option and changes no
 * state, so a caller can refuse a bad text before anything takes effect. The apply functions then
 * work through the list in order, which lets a later letter override bits of an earlier one. They
 * modify the existing code bits, so the caller must set the model's starting value first. What the
 * cross-checks need later is noted in d.given.
 */
#include "compiler/driver/letters.h"

#include <cctype>
#include <cstring>

namespace q3v::driver {
namespace {

// Accepted letters: the digits that may follow, and whether an 'm' may stand beside the digit.
struct LetterRule {
    char letter;
    // Each character is one permitted digit, not a number: "124" allows 1, 2 or 4. An empty string
    // allows none.
    const char* digits;
    bool m;
};

const LetterRule kQRules[] = {{'c', "12", false},  {'l', "1234", false}, {'r', "12", false},
                              {'w', "123", false}, {'x', "123", false},  {'e', "", false},
                              {'h', "", false},    {'j', "", false},     {'m', "", false},
                              {'u', "", false},    {'v', "", false}};
const LetterRule kRRules[] = {
    {'b', "", false}, {'c', "", false}, {'d', "124", true}, {'k', "124", true}, {'s', "124", true}};
const LetterRule kKRules[] = {{'c', "", false}, {'d', "", false}, {'f', "", false},
                              {'i', "", false}, {'l', "", false}, {'n', "", false}};
const LetterRule kZRules[] = {
    {'a', "", false}, {'b', "", false},   {'c', "", false},  {'e', "", false}, {'f', "", false},
    {'i', "", false}, {'l', "", false},   {'n', "", false},  {'p', "", false}, {'r', "", false},
    {'s', "", false}, {'d', "12", false}, {'m', "12", false}};

// Code bits of -Q: cleared first, then set; level is the warning-optimisation level (-1: kept).
struct QEffect {
    char letter;
    // Compared exactly with the parsed digit, so a letter written alone needs its own row with
    // digit 0.
    char digit;
    std::uint32_t clear;
    std::uint32_t set;
    int level;
};

// Example: l3 on 0x201 clears 0x100001, leaving 0x200, then sets 0x80020, which gives 0x80220.
const QEffect kQEffects[] = {
    {'c', 0, 0, 0x40008, -1},
    {'c', '1', 0, 0x40008, -1},
    {'c', '2', 0x40000, 0x8, -1},
    {'e', 0, 0, 0x2000000, -1},
    {'h', 0, 0, 0x400, -1},
    {'j', 0, 0, 0x40, -1},
    {'l', 0, 0x180021, 0, -1},
    {'l', '1', 0x180021, 0, -1},
    {'l', '2', 0x180001, 0x20, -1},
    {'l', '3', 0x100001, 0x80020, -1},
    {'l', '4', 0x1, 0x180020, -1},
    {'m', 0, 0, 0x10000, -1},
    {'r', 0, 0x200, 0x10, -1},
    {'r', '2', 0x200, 0x10, -1},
    {'r', '1', 0x210, 0, -1},
    {'u', 0, 0, 0x4, -1},
    {'v', 0, 0, 0x1000000, -1},
    {'w', 0, 0, 0x800000, 1},
    {'w', '1', 0, 0x800000, 1},
    {'w', '2', 0, 0x800000, 2},
    {'w', '3', 0, 0x800000, 2},
    {'x', 0, 0x180021, 0x1840048, 1},
    {'x', '2', 0x180021, 0x1840048, 1},
    {'x', '1', 0x180020, 0x1840049, 1},
    {'x', '3', 0x1, 0x19c0068, 1},
};

// Size letters of -R (d, k, s): bits by digit (0: the letter alone), and the bit of 'm'.
struct REffect {
    char letter;
    char digit;
    std::uint32_t clear;
    std::uint32_t set;
};

// A letter alone equals digit 4 together with 'm': for d, 0xe000 plus the 'm' bit 0x1000 is
// 0xf000.
const REffect kREffects[] = {
    {'d', '1', 0xc000, 0x2000},
    {'d', '2', 0x8000, 0x6000},
    {'d', '4', 0, 0xe000},
    {'d', 0, 0, 0xf000},
    {'k', '1', 0xc0000000, 0x100},
    {'k', '2', 0x80000000, 0x40000100},
    {'k', '4', 0, 0xc0000100},
    {'k', 0, 0, 0xc0000180},
    {'s', '1', 0x30000000, 0x8000000},
    {'s', '2', 0x20000000, 0x18000000},
    {'s', '4', 0, 0x38000000},
    {'s', 0, 0, 0x3c000000},
};

struct RMBit {
    char letter;
    std::uint32_t bit;
};
const RMBit kRMBits[] = {{'d', 0x1000}, {'k', 0x80}, {'s', 0x4000000}};

// The position of a letter is its bit number in k_bits, so reordering this string changes the
// result.
const char kKLetters[] = "cdfiln"; // content bits 1, 2, 4, 8, 0x10, 0x20 in this order

template <std::size_t N> const LetterRule* find_rule(const LetterRule (&rules)[N], char c) {
    for (const LetterRule& r : rules)
        if (r.letter == c) return &r;
    return nullptr;
}

const LetterRule* rule_for(LetterOption option, char c) {
    switch (option) {
    case LetterOption::Q:
        return find_rule(kQRules, c);
    case LetterOption::R:
        return find_rule(kRRules, c);
    case LetterOption::K:
        return find_rule(kKRules, c);
    case LetterOption::Z:
        return find_rule(kZRules, c);
    }
    return nullptr;
}

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF, which a signed char can hold.
char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

} // namespace

// Reads greedily: a letter, then its optional digit and 'm'. Anything left over must start a new
// letter, so "l5" fails when '5' is looked up as a letter. One failure discards the whole list,
// while an empty text gives an empty list, not nullopt.
std::optional<std::vector<Letter>> parse_letters(LetterOption option, std::string_view text) {
    std::vector<Letter> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const LetterRule* rule = rule_for(option, lower(text[i]));
        if (rule == nullptr) return std::nullopt;
        Letter l;
        l.letter = rule->letter;
        ++i;
        auto next = [&] { return i < text.size() ? lower(text[i]) : '\0'; };
        // The 'm' may come before or after the digit, so "sm4" and "s4m" parse alike. This test
        // takes the first form, and also 'm' without a digit.
        if (rule->m && next() == 'm') {
            l.m = true;
            ++i;
        }
        // The test for '\0' must come first, because strchr also finds the terminator and would
        // accept the end of the text as a digit.
        if (next() != '\0' && std::strchr(rule->digits, next()) != nullptr) {
            l.digit = next();
            ++i;
        }
        // Only one 'm' is taken per letter. In "d1mm" the second is looked up as a letter of its
        // own, which -R does not have, so the text is refused.
        if (rule->m && !l.m && l.digit != 0 && next() == 'm') {
            l.m = true;
            ++i;
        }
        out.push_back(l);
    }
    return out;
}

void apply_q(DriverState& d, const std::vector<Letter>& letters) {
    for (const Letter& l : letters) {
        for (const QEffect& e : kQEffects) {
            if (e.letter != l.letter || e.digit != l.digit) continue;
            d.block.code_bits = (d.block.code_bits & ~e.clear) | e.set;
            // A level of -1 leaves the value from earlier letters, so in "w2c" the level stays 2.
            if (e.level >= 0) d.block.warn_opt_level = static_cast<std::uint8_t>(e.level);
            break;
        }
        if (l.letter == 'c') d.given.Qc = true;
        if (l.letter == 'm') d.given.Qm = true;
        if (l.letter == 'r') d.given.Qr = true;
        // Raised after the row for w3 has been applied, so the bits and level 2 are already in the
        // block.
        if (l.letter == 'w' && l.digit == '3') c_abort(d, 65);
    }
}

void apply_r(DriverState& d, const std::vector<Letter>& letters) {
    for (const Letter& l : letters) {
        if (l.letter == 'b') d.block.code_bits |= 0x20000;
        // Clears bit 0 alone: the starting value 15 becomes 14.
        if (l.letter == 'c') d.block.reg_flags &= static_cast<std::uint8_t>(~1u);
        if (l.letter == 'k') d.given.Rk = true;
        for (const REffect& e : kREffects)
            if (e.letter == l.letter && e.digit == l.digit)
                d.block.code_bits = (d.block.code_bits & ~e.clear) | e.set;
        // The 'm' bit is added after the digit's bits. Example: d1m on 0x201 gives 0x2201 from the
        // digit, then 0x3201.
        if (l.m)
            for (const RMBit& m : kRMBits)
                if (m.letter == l.letter) d.block.code_bits |= m.bit;
    }
}

// Repeated letters change nothing, as the bits are ORed. Example: "fln" has positions 2, 4 and 5,
// so 0x4, 0x10 and 0x20 make 0x34.
std::uint8_t k_bits(const std::vector<Letter>& letters) {
    std::uint8_t bits = 0;
    for (const Letter& l : letters)
        if (const char* p = std::strchr(kKLetters, l.letter))
            bits |= static_cast<std::uint8_t>(1u << (p - kKLetters));
    return bits;
}

// Needs static_size and code_bits to be final beforehand: 'd' adjusts the first and 'r' adds a bit
// to the second, so a later assignment would lose both.
void apply_z(DriverState& d, const std::vector<Letter>& letters) {
    core::CommData& b = d.block;
    GivenLetters& g = d.given;
    for (const Letter& l : letters) {
        switch (l.letter) {
        case 'a':
            b.portability = 1, g.Za = true;
            break;
        case 'b':
            b.flag_26875 = 0;
            break;
        case 'c':
            b.lang_ext |= 2, g.Zc = true;
            break;
        case 'p':
            b.lang_ext |= 1, g.Zp = true;
            break;
        case 'd':
            b.debug_opt = 1;
            b.debug_info_lvl = l.digit == '2' ? 2 : 1;
            // An odd size goes up by one, 3 to 4; even sizes, including 0, stay. A repeated 'd'
            // therefore adds nothing more.
            if (b.static_size & 1) ++b.static_size; // the debug information needs it even
            g.Zd = true;
            break;
        case 'e':
            // For e, n and s the last letter decides the kanji value, while the counter grows with
            // each one, repeats included, so that more than one can be noticed afterwards.
            ++g.kanji_letters, g.kanji = 4;
            break;
        case 'n':
            ++g.kanji_letters, g.kanji = 1;
            break;
        case 's':
            ++g.kanji_letters, g.kanji = 2;
            break;
        case 'f':
            b.flash_table = 1, g.Zf = true;
            break;
        case 'i':
            // Letters i and l share this field as bits 1 and 2, so both together give 3.
            b.promo_ext |= 1, g.Zi = true;
            break;
        case 'l':
            b.promo_ext |= 2, g.Zl = true;
            break;
        case 'm':
            b.mem_mode = l.digit == '2' ? 2 : 1, g.Zm = true;
            break;
        case 'r':
            b.code_bits |= 0x2, g.Zr = true;
            break;
        default:
            break;
        }
    }
}

} // namespace q3v::driver
