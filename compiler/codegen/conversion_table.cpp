// The class dispatchers: which converter takes an operand of a source kind to char, int,
// long, float or bit, as one table.
#include "compiler/codegen/conversions.h"

#include "compiler/codegen/conversions_internal.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/shared/bit_values.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cg {
namespace {

using namespace core;
using namespace conv;

// Source classes of the table's rows.
enum Source : unsigned {
    kChar,
    kUchar,
    kInt,
    kUint,
    kLong,
    kFloat,
    kBit,
    kArray,
    kNear,     // a near pointer
    kFunction, // a function without banks
    kBanked,   // a banked function pointer or function
    kOther,
    kSources
};
// Target classes, the table's columns.
enum Target : unsigned { kToChar, kToInt, kToLong, kToFloat, kToBit, kTargets };

using Conv = void (*)(ENode*, std::uint32_t mode);

void none(ENode*, std::uint32_t) {}
void no_conversion(ENode*, std::uint32_t) {
    cg_error(402);
}

// An array's or function's address as the value.
void address(ENode* node) {
    cg_iload(node);
}
// The address of an array or function reached through a pointer (or in the frame) loaded;
// a static or short-direct array names its address.
void address_when_reached(ENode* node) {
    const std::uint32_t s = node->w[0];
    if (cg_basename(node) == kTyArray && (s == kShortDirect || s == kStatic))
        node->w[0] = kAddrConst;
    else if (s == kIndirect || s == kFrame)
        cg_iload(node);
}

template <void (*F)(ENode*)> void modeless(ENode* node, std::uint32_t) {
    F(node);
}
void long_area(ENode* node, std::uint32_t mode) {
    long_for_mode(node, mode, "conv2long: illegal register");
}
void float_area(ENode* node, std::uint32_t mode) {
    long_for_mode(node, mode, "conv2float: illegal register");
}
void address_to_char(ENode* node, std::uint32_t) {
    address(node);
    int2char(node);
}
void array_to_bit(ENode* node, std::uint32_t) {
    if (node->w[0] == kIndirect) cg_iload(node);
    int2bit(node);
}

constexpr Conv kTable[kSources][kTargets] = {
    // char, int, long, float, bit
    {none, modeless<char2int>, char2long, modeless<char2float>, modeless<char2bit>},
    {none, modeless<uchar2int>, uchar2long, modeless<char2float>, modeless<char2bit>},
    {modeless<int2char>, none, int2long, modeless<int2float>, modeless<int2bit>},
    {modeless<int2char>, none, uint2long, modeless<int2float>, modeless<int2bit>},
    {modeless<long2char>, modeless<long2int>, long_area, modeless<long2float>, modeless<long2bit>},
    {modeless<float2char>, modeless<float2int>, float2long, float_area, modeless<float2bit>},
    {modeless<bit2char>, modeless<bit2int>, modeless<bit2long>, modeless<bit2float>, none},
    {address_to_char, modeless<address_when_reached>, uint2long, modeless<int2float>, array_to_bit},
    {modeless<int2char>, none, uint2long, modeless<int2float>, modeless<int2bit>},
    {address_to_char, modeless<address_when_reached>, no_conversion, no_conversion, no_conversion},
    {modeless<long2char>, modeless<long2int>, banked_to_long, modeless<long2float>,
     modeless<long2bit>},
    {no_conversion, no_conversion, no_conversion, no_conversion, no_conversion},
};

Source source_of(const ENode* node, std::uint32_t kind) {
    switch (kind) {
    case kTyChar:
        return kChar;
    case kTyUchar:
        return kUchar;
    case kTyShort:
    case kTyInt:
    case kTyEnum:
        return kInt;
    case kTyUshort:
    case kTyUint:
        return kUint;
    case kTyLong:
    case kTyUlong:
        return kLong;
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
        return kFloat;
    case kTyBit:
        return kBit;
    case kTyArray:
        return kArray;
    case kTyPointer:
    case kTyFunc:
        if (is_bank_ptr(node->w[5])) return kBanked;
        return kind == kTyFunc ? kFunction : kNear;
    default:
        return kOther;
    }
}

void convert(ENode* node, Target to, std::uint32_t mode) {
    std::uint32_t k = cg_basename(node);
    if (k == kTyField || k == kTyUfield) {
        // A field of the short direct area is a bit operand at the field's position.
        if (to == kToBit && node->w[0] == kShortDirect) {
            n_bit(node) = typ_load(n_type(node)).bitpos();
            settype(node, kTyBit);
            return;
        }
        cg_bfload(node);
        k = cg_basename(node);
    }
    kTable[source_of(node, k)][to](node, mode);
}

} // namespace

void conv2char(ENode* node) {
    convert(node, kToChar, 0);
}
void conv2int(ENode* node) {
    convert(node, kToInt, 0);
}
void conv2long(ENode* node, std::uint32_t mode) {
    convert(node, kToLong, mode);
}
void conv2float(ENode* node, std::uint32_t mode) {
    convert(node, kToFloat, mode);
}
void conv2bit(ENode* node) {
    convert(node, kToBit, 0);
}

} // namespace q3v::cg
