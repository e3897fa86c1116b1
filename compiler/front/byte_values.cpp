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

namespace q3v::front {
namespace {

using namespace core;

bool char_kind(std::uint32_t node) {
    return node != 0 && isCharKind(kindOf(enode_load(node).type()));
}

std::uint32_t kind_of(std::uint32_t node) {
    return node != 0 ? storageKind(enode_load(node).type()) : 0;
}

// The operators whose char result is computed in a byte of their own.
bool byte_operator(std::uint32_t op) {
    switch (op) {
    case kOpAdd:
    case kOpSub:
    case kOpMul:
    case kOpDiv:
    case kOpMod:
    case kOpAnd:
    case kOpOr:
    case kOpXor:
    case kOpShl:
    case kOpShr:
    case kOpNeg:
    case kOpPlus:
    case kOpCompl:
    case kOpArms:
    case kOpCond:
    case kOpComma:
        return true;
    default:
        return false;
    }
}

void set_int(std::uint32_t node) {
    EnodeRec n = enode_load(node);
    setKind(n.type(), kTyInt);
}

// The operand taken as an int: promoted where it is a value of its own, computed in int where
// it is a byte operation.
void promote(std::uint32_t node) {
    if (!char_kind(node)) return;
    EnodeRec n = enode_load(node);
    if (byte_operator(n.op()))
        computeInInt(node);
    else
        intExpand(n.type());
}

} // namespace

bool byteIsWhole(std::uint32_t node) {
    if (!char_kind(node)) return true;
    EnodeRec n = enode_load(node);
    const std::uint32_t l = n.left(), r = n.right();
    const std::uint32_t k = kindOf(n.type());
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
    switch (n.op()) {
    case kOpAdd:
    case kOpSub:
    case kOpMul:
    case kOpDiv:
    case kOpMod:
    case kOpAnd:
    case kOpOr:
    case kOpXor:
    case kOpShl:
    case kOpShr:
    case kOpArms:
        promote(n.left());
        promote(n.right());
        break;
    case kOpNeg:
    case kOpPlus:
    case kOpCompl:
        promote(n.left());
        break;
    case kOpCond:
    case kOpComma:
        promote(n.right());
        break;
    default:
        intExpand(n.type());
        return;
    }
    set_int(node);
}

void wholeValue(std::uint32_t node) {
    if (!charArithMode() || node == 0) return;
    if (!byteIsWhole(node)) computeInInt(node);
}

bool signsDiffer(std::uint32_t left, std::uint32_t right) {
    const std::uint32_t lk = kind_of(left), rk = kind_of(right);
    return isCharKind(lk) && isCharKind(rk) && lk != rk;
}

} // namespace q3v::front
