/*
 * Turns numbers and flag bytes into the symbol names that the output pass writes. The two wrappers
 * at the end fetch an entry's name and flags, one from the table here and one through the cg
 * functions, and hand them to putlib, which picks a prefix and joins it on. Pseudo-register names
 * take another path: a table built on the first request and only read after that, with one range
 * served from a fixed list.
 */
#include "compiler/output/names.h"

#include "compiler/codegen/record/names.h"

#include <array>

namespace q3v::lo {
namespace {

// An entry's position is the index that std_lib_index returns and putlib_std takes, so inserting
// one renumbers those after it.
constexpr LibName kStdLibs[kStdLibCount] = {
    {"setjmp", 0x44},   {"sprintf", 0x4C},      {"sscanf", 0x4C},   {"strtol", 0x44},
    {"strtoul", 0x44},  {"abs", 0x42},          {"div", 0x51},      {"labs", 0x42},
    {"ldiv", 0x51},     {"itoa", 0x44},         {"ltoa", 0x44},     {"ultoa", 0x44},
    {"qsort", 0x44},    {"memcpy", 0x44},       {"memmove", 0x44},  {"strcpy", 0x44},
    {"strncpy", 0x44},  {"strcat", 0x44},       {"strncat", 0x44},  {"strtok", 0x44},
    {"memset", 0x44},   {"isxdigit", 0x40},     {"_tolower", 0x40}, {"_toupper", 0x40},
    {"strerror", 0x40}, {"printf", 0x48},       {"scanf", 0x48},    {"vprintf", 0x48},
    {"vsprintf", 0x48}, {"__assertfail", 0x48},
};

constexpr std::string_view kNrarg[8] = {"_@NRARG0", "_@NRARG0+1", "_@NRARG1", "_@NRARG1+1",
                                        "_@NRARG2", "_@NRARG2+1", "_@NRARG3", "_@NRARG3+1"};

// "_@KREG00".."_@KREG15", "_@KREGP0".., "_@NRAT00".., "_@RTARG0"..: a prefix and a number.
struct Run {
    std::uint32_t first, last;
    std::string_view prefix;
    bool two_digits;
};
constexpr Run kRuns[] = {{32, 47, "_@KREG", true},
                         {48, 55, "_@KREGP", false},
                         {80, 87, "_@NRAT", true},
                         {130, 137, "_@RTARG", false}};

using NameBuf = std::array<char, 12>;
std::array<NameBuf, 138> build_names() {
    // The zero fill ends each name, as the longest take 8 of the 12 characters, and leaves numbers
    // outside the runs as empty strings.
    std::array<NameBuf, 138> out{};
    for (const Run& r : kRuns)
        for (std::uint32_t n = r.first; n <= r.last; ++n) {
            NameBuf& b = out[n];
            std::size_t i = 0;
            for (char c : r.prefix)
                b[i++] = c;
            const std::uint32_t k = n - r.first;
            if (r.two_digits) b[i++] = char('0' + k / 10);
            b[i++] = char('0' + k % 10);
        }
    return out;
}

} // namespace

const LibName& std_lib(int index) {
    return kStdLibs[index];
}

int std_lib_index(std::string_view name) {
    for (int i = 0; i < kStdLibCount; ++i)
        if (kStdLibs[i].name == name) return i;
    return -1;
}

std::string_view saddrsym(std::uint32_t number) {
    // The returned views point into this static table, so they stay valid after the call.
    static const std::array<NameBuf, 138> names = build_names();
    if (number >= 64 && number <= 71) return kNrarg[number - 64];
    if (number >= names.size()) return {};
    return std::string_view(names[number].data());
}

} // namespace q3v::lo

namespace q3v::lo {

std::string putlib(std::string_view name, std::uint8_t flags, std::uint8_t lib_variant) {
    if (name == "cprep" || name == "cdisp") return "!_@" + std::string(name);
    const char* prefix = nullptr;
    // Only bits set in both bytes select a prefix. For div, flags 0x51 with variant 0x10 give 16
    // and "!?@"; variant 0x04 gives 0, and the default case then takes "!_" because flag 0x40 is
    // set.
    switch (flags & lib_variant & 0x7F) {
    case 1:
    case 2:
        prefix = "!@_";
        break;
    case 4:
        prefix = "!@?";
        break;
    case 8:
        prefix = "!_@";
        break;
    case 12:
        prefix = "!_?";
        break;
    case 16:
        prefix = "!?@";
        break;
    case 17:
        prefix = "!?_";
        break;
    case 32:
        prefix = "!??";
        break;
    default:
        // Selector 0, and combinations no variant library has: the routine's plain name.
        prefix = (flags & 0x40) ? "!_" : "!@@";
        break;
    }
    return prefix + std::string(name);
}

std::string putlib_std(int index, std::uint8_t lib_variant) {
    return putlib(std_lib(index).name, std_lib(index).flags, lib_variant);
}

std::string putlib_rt(std::uint32_t number, std::uint8_t lib_variant) {
    return putlib(cg::rt_name(number), cg::rt_flags(number), lib_variant);
}

} // namespace q3v::lo
