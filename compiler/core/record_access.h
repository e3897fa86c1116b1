// Typed access to the records of the symbol file and the node file (the slots registered
// with setvmsym and setvmnode). The record layouts belong to the front end.
#pragma once

#include "compiler/core/export.h"

#include <cstdint>

namespace q3v::core {

inline constexpr std::uint32_t kEnodeSize = 44;
inline constexpr std::uint32_t kSnodeSize = 32;
inline constexpr std::uint32_t kSymSize = 53;
inline constexpr std::uint32_t kTypSize = 23;
inline constexpr std::uint32_t kVectSize = 14;
inline constexpr std::uint32_t kParaSize = 9;
inline constexpr std::uint32_t kMemSize = 8;
inline constexpr std::uint32_t kInitSize = 8;
inline constexpr std::uint32_t kSecSize = 30;

#define Q3V_CORE_RECORD_FAMILY(f)                                                                  \
    Q3V_CORE_API std::uint32_t f##get();                                                           \
    Q3V_CORE_API void f##put(std::uint32_t pos, const void* rec);                                  \
    Q3V_CORE_API void f##ref(std::uint32_t pos, void* rec);
Q3V_CORE_RECORD_FAMILY(enode)
Q3V_CORE_RECORD_FAMILY(snode)
Q3V_CORE_RECORD_FAMILY(sym)
Q3V_CORE_RECORD_FAMILY(typ)
Q3V_CORE_RECORD_FAMILY(vect)
Q3V_CORE_RECORD_FAMILY(para)
Q3V_CORE_RECORD_FAMILY(mem)
Q3V_CORE_RECORD_FAMILY(init)
Q3V_CORE_RECORD_FAMILY(sec)
#undef Q3V_CORE_RECORD_FAMILY

// Stores the text with its NUL in the symbol file; returns its position.
Q3V_CORE_API std::uint32_t vmstrdup(const char* text);

} // namespace q3v::core
