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

// The address a `movw rp,#...` record without a symbol names by its work-area code: codes 32
// to 50 are the end of an interrupt function's pseudo-register block (the 24 bytes from
// _@RTARG0, then the register variables, as the start-up lays them out), counted from
// _@RTARG0 so that the last register-variable words need no name of their own; any other
// code is its work area.
struct WorkAddress {
    std::uint32_t code = 0, offset = 0;
};
inline constexpr std::uint32_t kBlockFirst = 130; // _@RTARG0
inline constexpr bool is_block_end(std::uint32_t code) {
    return code >= 32 && code <= 50;
}
inline constexpr WorkAddress work_address(std::uint32_t code) {
    if (is_block_end(code)) return {kBlockFirst, 24 + code - 32};
    return {code, 0};
}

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
