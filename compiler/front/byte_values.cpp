// Char arithmetic kept in bytes. In char-arithmetic mode an operator over char operands
// leaves its result in a byte: that byte is the low byte of what C computes in int, which is
// all an operator needs whose result is again cut to a byte (+, -, *, &, |, ^, <<, ~ and
// unary minus, and stores into chars). Where the whole value counts — a comparison, a
// division or remainder, a right shift, a shift count, a truth value, an index, a conversion
// to a wider type — an operand whose byte may differ from C's value is computed in int as C
// says; so is an operator whose operands differ in signedness where the byte operation would
// compare, divide or take a remainder in the wrong sign.
#include "compiler/front/byte_values.h"

#include "compiler/core/pass_records.h"
#include "compiler/front/makers.h"
#include "compiler/front/records.h"
#include "compiler/front/types.h"

#include <unordered_set>

namespace q3v::front {
namespace {

using namespace core;

// Unsigned int constants narrowed to unsigned char: their operators are still of unsigned
// int in C (guc | 1u is not below -1 as an int would be).
std::unordered_set<std::uint32_t> g_narrowed_unsigned;

bool byte_operator(std::uint32_t op);

// A byte operation whose C type is unsigned int: a narrowed unsigned constant or an
// unsigned bit-field (which counts as unsigned int) among its operands.
bool unsigned_in_c(std::uint32_t node) {
    if (node == 0) return false;
    if (g_narrowed_unsigned.count(node) != 0) return true;
    const EnodeRec n = enode_load(node);
    if (!isCharKind(kindOf(n.type())) || !byte_operator(n.op()))
        return promotedKind(n.type()) == kTyUint;
    switch (n.op()) {
    case kOpShl:
    case kOpShr:
    case kOpNeg:
    case kOpPlus:
    case kOpCompl:
        return unsigned_in_c(n.left());
    case kOpCond:
    case kOpComma:
        return unsigned_in_c(n.right());
    default:
        return unsigned_in_c(n.left()) || unsigned_in_c(n.right());
    }
}

bool char_kind(std::uint32_t node) {
    return node != 0 && isCharKind(kindOf(enode_load(node).type()));
}

std::uint32_t kind_of(std::uint32_t node) {
    return node != 0 ? storageKind(enode_load(node).type()) : 0;
}

// The operators whose char result is computed in a byte of their own, by the operands C
// promotes for them: both (the usual conversions, or a shift's value and count), the one
// operand, or the value chosen (?:'s arms, the comma's right side).
enum class Shape { None, Both, Shift, One, Chosen };

Shape shape(std::uint32_t op) {
    switch (op) {
    case kOpAdd:
    case kOpSub:
    case kOpMul:
    case kOpDiv:
    case kOpMod:
    case kOpAnd:
    case kOpOr:
    case kOpXor:
    case kOpArms:
        return Shape::Both;
    case kOpShl:
    case kOpShr:
        return Shape::Shift;
    case kOpNeg:
    case kOpPlus:
    case kOpCompl:
        return Shape::One;
    case kOpCond:
    case kOpComma:
        return Shape::Chosen;
    default:
        return Shape::None;
    }
}

bool byte_operator(std::uint32_t op) {
    return shape(op) != Shape::None;
}

void set_kind(std::uint32_t node, std::uint32_t kind) {
    EnodeRec n = enode_load(node);
    setKind(n.type(), kind);
}

// The kind C gives an operand after promotion: int for chars, unsigned int for an unsigned
// bit-field (a field counts as unsigned in arithmetic whatever its width).
std::uint32_t promoted(std::uint32_t node) {
    if (node == 0) return kTyInt;
    if (g_narrowed_unsigned.count(node) != 0) return kTyUint;
    return promotedKind(enode_load(node).type());
}

std::uint32_t common(std::uint32_t l, std::uint32_t r) {
    return promoted(l) == kTyUint || promoted(r) == kTyUint ? kTyUint : kTyInt;
}

// The operand taken as an int: promoted where it is a value of its own, computed in int where
// it is a byte operation.
void promote(std::uint32_t node) {
    if (!char_kind(node)) return;
    EnodeRec n = enode_load(node);
    if (byte_operator(n.op())) {
        computeInInt(node);
        return;
    }
    if (n.op() == kOpInt || n.op() == kOpChar) {
        // A char constant may hold its byte (a cast folded): its int is that byte's value.
        const std::uint32_t byte = n.value() & 0xFF;
        n.set_value(kindOf(n.type()) == kTyChar && byte >= 0x80 ? byte | 0xFFFFFF00u : byte);
        enode_store(node, n);
    }
    if (g_narrowed_unsigned.count(node) != 0)
        setKind(n.type(), kTyUint);
    else
        intExpand(n.type());
}

} // namespace

bool byteIsWhole(std::uint32_t node) {
    if (!char_kind(node)) return true;
    EnodeRec n = enode_load(node);
    const std::uint32_t l = n.left(), r = n.right();
    const std::uint32_t k = kindOf(n.type());
    // Bits follow their own rules (a target's extension), worked as they always were.
    const bool selects = n.op() == kOpCond || n.op() == kOpComma;
    if (!selects && (kind_of(l) == kTyBit || (r != 0 && kind_of(r) == kTyBit))) return true;
    switch (n.op()) {
    case kOpAdd:
    case kOpSub:
    case kOpMul:
    case kOpShl:
    case kOpNeg:
        return false;
    case kOpCompl:
        // ~ of a signed char is the byte of C's value; of an unsigned char it is not (~0 is
        // FFH in the byte, -1 in C).
        return k == kTyChar && byteIsWhole(l);
    case kOpPlus:
    case kOpShr:
        return byteIsWhole(l);
    case kOpAnd:
        // Both of one sign keep that sign; an unsigned char on either side clears the high
        // byte, as the unsigned char result says.
        return byteIsWhole(l) && byteIsWhole(r);
    case kOpOr:
    case kOpXor:
        return byteIsWhole(l) && byteIsWhole(r) && kind_of(l) == kind_of(r);
    case kOpDiv:
        // -128 / -1 is 128.
        return k == kTyUchar && byteIsWhole(l) && byteIsWhole(r);
    case kOpMod:
        return byteIsWhole(l) && byteIsWhole(r);
    case kOpArms:
        return byteIsWhole(l) && byteIsWhole(r) && kind_of(l) == k && kind_of(r) == k;
    case kOpCond:
    case kOpComma:
        return byteIsWhole(r);
    default:
        return true;
    }
}

void computeInInt(std::uint32_t node) {
    if (!char_kind(node)) return;
    EnodeRec n = enode_load(node);
    const std::uint32_t l = n.left(), r = n.right();
    std::uint32_t kind = kTyInt;
    switch (shape(n.op())) {
    case Shape::Both:
        promote(l);
        promote(r);
        kind = common(l, r);
        // As the usual conversions leave them: both operands of the result's kind (a field
        // is then converted where it is read).
        set_kind(l, kind);
        set_kind(r, kind);
        break;
    case Shape::Shift:
        promote(l);
        promote(r);
        kind = promoted(l);
        break;
    case Shape::One:
        promote(l);
        kind = promoted(l);
        break;
    case Shape::Chosen:
        promote(r);
        kind = promoted(r);
        break;
    case Shape::None:
        promote(node);
        return;
    }
    set_kind(node, kind);
}

void wholeValue(std::uint32_t node) {
    if (!charArithMode() || node == 0) return;
    if (!byteIsWhole(node) || unsigned_in_c(node)) computeInInt(node);
}

bool unsignedInC(std::uint32_t node) {
    return unsigned_in_c(node);
}

void narrowedUnsigned(std::uint32_t node) {
    g_narrowed_unsigned.insert(node);
}

void byte_values_reset() {
    g_narrowed_unsigned.clear();
}

bool signsDiffer(std::uint32_t left, std::uint32_t right) {
    const std::uint32_t lk = kind_of(left), rk = kind_of(right);
    return isCharKind(lk) && isCharKind(rk) && lk != rk;
}

} // namespace q3v::front
