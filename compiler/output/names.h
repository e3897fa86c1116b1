// The output pass's name tables: standard-library routines, pseudo-register names and the
// run-time routine names as the object and the assembler source spell them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace q3v::lo {

struct LibName {
    std::string_view name;
    std::uint8_t flags;
};

inline constexpr int kStdLibCount = 30;
const LibName& std_lib(int index);
// Index of a standard-library name, or -1.
int std_lib_index(std::string_view name);

// Name of a pseudo-register (32-137); empty for a number without one.
std::string_view saddrsym(std::uint32_t number);

} // namespace q3v::lo

namespace q3v::lo {

// The decorated name of a library routine, "!" first: the prefix chosen by the entry's
// flag byte and the common block's library-variant byte.
std::string putlib(std::string_view name, std::uint8_t flags, std::uint8_t lib_variant);
// The same for entries of the two tables; the run-time routines by the number that
// pseudo-operation 200 carries, named by the back end's one routine list.
std::string putlib_std(int index, std::uint8_t lib_variant);
std::string putlib_rt(std::uint32_t number, std::uint8_t lib_variant);

} // namespace q3v::lo
