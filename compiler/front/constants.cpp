// Integer, floating, string and character constants.
#include "compiler/front/constants.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_access.h"
#include "compiler/core/record_file.h"
#include "compiler/core/softfloat.h"
#include "compiler/front/front_state.h"
#include "compiler/front/records.h"

#include <string>
#include <unordered_set>

namespace q3v::front {

using core::EnodeRec;

namespace {

// Turns the text of constants into the value and type of an expression node. Each maker loads a
// copy of the node, leaves at once if it is an error node, and writes the result back with
// enode_store at the end. Integer and character values sit in the node itself, while floating and
// string data go into vmsym and the node keeps their position. Messages use the current yyfilename
// and yylineno, so a maker must run while these still point at the constant. icon_val also leaves
// a mark in g_long_min that negates_to_long reads until constants_reset clears it.
constexpr std::uint32_t kConst = 0x200;

void raise(int number, core::MsgArg arg = {}) {
    core::error(number, yyfilename, static_cast<int>(yylineno), arg);
}

bool static_model() {
    return commdata.mem_model == kModelStatic;
}

std::uint32_t const_type(std::uint32_t kind) {
    return newType(kind | kConst);
}

// Loads the node unless it is an error node.
bool load(std::uint32_t node, EnodeRec& n) {
    n = core::enode_load(node);
    return n.op() != core::kOpError;
}

// 99 is above each base used here, so a suffix letter or the closing zero byte ends the digit
// loops without a separate test. In 0x1Ful the F is still a digit and the u stops the scan.
int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// The integer type of a constant by its suffix, base and value.
std::uint32_t integer_kind(std::uint32_t value, bool is_long, bool is_unsigned, bool decimal) {
    if (is_long && is_unsigned) return core::kTyUlong;
    if (is_long) return value < 0x80000000u ? core::kTyLong : core::kTyUlong;
    if (is_unsigned) return value < 0x10000u ? core::kTyUint : core::kTyUlong;
    // Without a suffix the base matters: 40000 in decimal becomes long, while the same value
    // written 0x9C40 becomes unsigned int.
    if (value < 32768u) return core::kTyInt;
    if (value >= 0x80000000u) return core::kTyUlong;
    if (!decimal && value <= 0xFFFFu) return core::kTyUint;
    return core::kTyLong;
}

} // namespace

void check_float_status(int status) {
    if (status & fp::FP_OVERFLOW)
        raise(314);
    else if (status & fp::FP_UNDERFLOW)
        raise(315);
}

fp::FpDouble round_to_single(const fp::FpDouble& d) {
    std::uint32_t single = 0;
    check_float_status(fp::cvtdf(&d, &single));
    fp::FpDouble out{};
    check_float_status(fp::cvtfd(&single, &out));
    return out;
}

std::uint32_t store_double(const fp::FpDouble& d) {
    std::uint8_t bytes[8];
    // The low word goes first, each word in little-endian order; load_double relies on this same
    // layout.
    core::store_le(bytes, 4, d.lo);
    core::store_le(bytes + 4, 4, d.hi);
    std::uint32_t pos = core::v_alloc(vmsym, 8);
    core::vput(vmsym, pos, bytes, 8);
    return pos;
}

fp::FpDouble load_double(std::uint32_t pos) {
    std::uint8_t bytes[8] = {};
    if (pos != 0) core::vget(vmsym, pos, bytes, 8);
    return {core::load_le(bytes, 4), core::load_le(bytes + 4, 4)};
}

namespace {
// The keys are bare node numbers, so a mark kept into a later pass could be taken for that of
// another node with the same number.
std::unordered_set<std::uint32_t> g_long_min;
} // namespace

bool negates_to_long(std::uint32_t node) {
    return g_long_min.count(node) != 0;
}
void constants_reset() {
    g_long_min.clear();
}

void icon_val(std::uint32_t node, const char* text) {
    EnodeRec n;
    if (!load(node, n)) return;
    const char* p = text;
    unsigned base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    } else if (p[0] == '0' && (p[1] == 'b' || p[1] == 'B')) {
        base = 2;
        p += 2;
    } else if (p[0] == '0') {
        base = 8;
        ++p;
    }
    std::uint32_t value = 0;
    for (; *p != 0; ++p) {
        int d = digit_value(*p);
        if (d >= static_cast<int>(base)) break;
        value = value * base + static_cast<std::uint32_t>(d);
    }
    bool is_long = false, is_unsigned = false;
    for (; *p != 0; ++p) {
        if (*p == 'l' || *p == 'L') is_long = true;
        if (*p == 'u' || *p == 'U') is_unsigned = true;
    }
    std::uint32_t kind = integer_kind(value, is_long, is_unsigned, base == 10);
    // Must come before the static-model reduction below, which would cut 0x80000000 down to 0 and
    // lose the case.
    if (!is_unsigned && value == 0x80000000u) g_long_min.insert(node);
    if (static_model() && kind == core::kTyLong) {
        raise(335);
        kind = core::kTyInt;
        // Keeps the low 16 bits and extends their sign: 40000 is 0x9C40 and becomes -25536. The
        // unsigned branch only masks, so 0x12345678UL becomes 0x5678.
        value = static_cast<std::uint32_t>(static_cast<std::int16_t>(value & 0xFFFF));
    } else if (static_model() && kind == core::kTyUlong) {
        raise(335);
        kind = core::kTyUint;
        value &= 0xFFFF;
    }
    n.set_type(const_type(kind));
    n.set_value(value);
    core::enode_store(node, n);
}

void fcon_val(std::uint32_t node, const char* text) {
    EnodeRec n;
    if (!load(node, n)) return;
    if (static_model()) raise(334);
    std::size_t len = std::char_traits<char>::length(text);
    // The length test comes first so that empty text is not indexed at -1.
    if (len == 0 || (text[len - 1] != 'f' && text[len - 1] != 'F')) raise(760);
    fp::FpDouble d{};
    check_float_status(fp::fpatof(text, &d));
    std::uint32_t single = 0;
    check_float_status(fp::cvtdf(&d, &single));
    // Widening back needs no status check, since a double holds each single value exactly. The
    // node thus gets a double type and an 8-byte slot, but only single precision.
    fp::cvtfd(&single, &d);
    std::uint32_t pos = store_double(d);
    n.set_type(const_type(core::kTyDouble));
    n.set_value(pos);
    core::enode_store(node, n);
}

void scon_val(std::uint32_t node, const char* bytes, std::uint32_t length) {
    EnodeRec n;
    if (!load(node, n)) return;
    // The count includes the closing zero byte, so "ab" takes three bytes and the node's value is
    // 3. Zero bytes inside the string survive because the length is passed in, not measured.
    std::uint32_t count = length + 1;
    std::string stored(bytes, length);
    stored.push_back(0);
    std::uint32_t pos = core::v_alloc(vmsym, count);
    core::vput(vmsym, pos, stored.data(), count);
    n.set_value(count);
    n.set_extra(pos);
    bool plain_unsigned = (commdata.code_bits & kCodeCharUnsigned) != 0;
    std::uint32_t pointer = gen_typ();
    core::TypRec t = core::typ_load(pointer);
    t.set_kind(core::kTyPointer);
    // The const belongs to the character type, not to the pointer, and the character kind follows
    // the option for plain char.
    t.set_ref(const_type(plain_unsigned ? core::kTyUchar : core::kTyChar));
    core::typ_store(pointer, t);
    n.set_type(pointer);
    core::enode_store(node, n);
}

namespace {

int octal(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// One character of a character constant, its escape expanded; p moves past it.
std::uint32_t char_code(const char*& p) {
    unsigned char c = static_cast<unsigned char>(*p++);
    // A backslash at the very end stands for itself; reading on for an escape letter would step
    // past the closing zero byte.
    if (c != '\\' || *p == 0) return c;
    char e = *p++;
    switch (e) {
    case 'n':
        return 10;
    case 't':
        return 9;
    case 'v':
        return 11;
    case 'b':
        return 8;
    case 'r':
        return 13;
    case 'f':
        return 12;
    case 'a':
        return 7;
    case '\\':
    case '\'':
    case '"':
    case '?':
        return static_cast<unsigned char>(e);
    case 'x': {
        std::uint32_t value = 0;
        int digits = 0, significant = 0;
        for (; digit_value(*p) < 16; ++p, ++digits) {
            value = (value << 4) | static_cast<std::uint32_t>(digit_value(*p));
            // Leading zeros do not count towards the limit: \x0041 has two significant digits and
            // passes, \x123 has three and raises 314. The value is returned uncut, and ccon_val
            // reduces it later.
            if (significant > 0 || *p != '0') ++significant;
        }
        if (digits == 0) {
            raise(327);
            return 'x';
        }
        if (significant >= 3) raise(314);
        return value;
    }
    default:
        if (octal(e) >= 0) {
            std::uint32_t value = static_cast<std::uint32_t>(octal(e));
            // At most three octal digits are taken, so \1234 is \123 followed by the character 4.
            // Three digits can still exceed a byte: \400 is 256 and raises 314.
            for (int i = 1; i < 3 && octal(*p) >= 0; ++i)
                value = value * 8 + static_cast<std::uint32_t>(octal(*p++));
            if (value > 255) raise(314);
            return value;
        }
        raise(328, std::string(1, e).c_str());
        return static_cast<unsigned char>(e);
    }
}

} // namespace

void ccon_val(std::uint32_t node, const char* text) {
    EnodeRec n;
    if (!load(node, n)) return;
    std::uint32_t value = 0, code = 0;
    int count = 0;
    for (const char* p = text; *p != 0; ++count) {
        code = char_code(p);
        // The first character ends up in the high byte: ab gives 0x6162. With more than two, 316
        // is raised and the mask below keeps the last two, so abc gives 0x6263.
        value = value * 256 + code;
    }
    if (count > 2) raise(316);
    bool plain_unsigned = (commdata.code_bits & kCodeCharUnsigned) != 0;
    // A single character with its top bit set is negative when plain char is signed: \x80 becomes
    // 0xFF80, that is -128, but stays 128 when plain char is unsigned. Two-character constants
    // skip this step, as their high byte is already in use.
    if (count == 1 && (code & 0x80) && !plain_unsigned) value |= 0xFF00;
    n.set_value(static_cast<std::uint32_t>(static_cast<std::int16_t>(value & 0xFFFF)));
    n.set_type(const_type(core::kTyInt));
    core::enode_store(node, n);
}

} // namespace q3v::front
