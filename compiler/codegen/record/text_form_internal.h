// Tables shared by the text-form writer and reader.
#pragma once

#include "compiler/codegen/record/optable.h"

#include <cstdint>
#include <string_view>

namespace q3v::cg::text {

// Operand kinds of the function-information record by kind (A, B, C, D).
inline const Kind* info_kinds(std::uint8_t kind) {
    using K = Kind;
    static constexpr Kind kNum[4] = {K::None, K::None, K::None, K::None};
    static constexpr Kind kNamed[4] = {K::Text, K::Text, K::Num, K::None};
    static constexpr Kind kRet[4] = {K::Reg, K::None, K::None, K::None};
    static constexpr Kind kParam[4] = {K::Text, K::Reg, K::Num, K::Num};
    switch (kind) {
    case 3:
    case 4:
        return kNamed;
    case 5:
        return kRet;
    case 7:
        return kParam;
    default:
        return kNum;
    }
}

struct TypeName {
    std::uint8_t kind;
    std::string_view name;
};
inline constexpr TypeName kTypeNames[] = {
    {1, "char"},     {2, "uchar"},     {3, "short"},      {4, "ushort"},   {5, "int"},
    {6, "uint"},     {7, "long"},      {8, "ulong"},      {9, "float"},    {10, "double"},
    {11, "ldouble"}, {12, "bitfield"}, {13, "ubitfield"}, {14, "bit"},     {16, "struct"},
    {17, "union"},   {18, "enum"},     {20, "array"},     {21, "pointer"}, {22, "function"},
};

} // namespace q3v::cg::text
