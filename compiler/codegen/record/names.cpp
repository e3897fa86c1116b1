/*
 * Translates between the numbers used in records and their text names, in both directions, for
 * registers and work areas, memory operands, runtime routines and function information kinds. The
 * tables are constant and searched from the front, so there is no state and no required call
 * order. An unknown number gives an empty name and an unknown name gives nullopt, which callers
 * have to check. Routines differ from the rest: they are indexed by number, carry flags, and may
 * share a name, in which case the text needs the number as well.
 */
#include "compiler/codegen/record/names.h"

#include <array>
#include <charconv>

namespace q3v::cg {
namespace {

struct Named {
    std::uint32_t number;
    std::string_view name;
};

// Location codes; 112-117 (a word in the work area from byte n) appear in the static
// model's function information.
constexpr Named kRegs[] = {
    {0, "AX"},          {1, "BC"},          {2, "DE"},          {3, "HL"},
    {4, "SP"},          {10, "BCDE"},       {11, "AXBC"},       {15, "CY"},
    {16, "X"},          {17, "A"},          {18, "C"},          {19, "B"},
    {20, "E"},          {21, "D"},          {22, "L"},          {23, "H"},
    {32, "_@KREG00"},   {33, "_@KREG01"},   {34, "_@KREG02"},   {35, "_@KREG03"},
    {36, "_@KREG04"},   {37, "_@KREG05"},   {38, "_@KREG06"},   {39, "_@KREG07"},
    {40, "_@KREG08"},   {41, "_@KREG09"},   {42, "_@KREG10"},   {43, "_@KREG11"},
    {44, "_@KREG12"},   {45, "_@KREG13"},   {46, "_@KREG14"},   {47, "_@KREG15"},
    {48, "_@KREGP0"},   {49, "_@KREGP1"},   {50, "_@KREGP2"},   {51, "_@KREGP3"},
    {52, "_@KREGP4"},   {53, "_@KREGP5"},   {54, "_@KREGP6"},   {55, "_@KREGP7"},
    {64, "_@NRARG0"},   {65, "_@NRARG0+1"}, {66, "_@NRARG1"},   {67, "_@NRARG1+1"},
    {68, "_@NRARG2"},   {69, "_@NRARG2+1"}, {70, "_@NRARG3"},   {71, "_@NRARG3+1"},
    {80, "_@NRAT00"},   {81, "_@NRAT01"},   {82, "_@NRAT02"},   {83, "_@NRAT03"},
    {84, "_@NRAT04"},   {85, "_@NRAT05"},   {86, "_@NRAT06"},   {87, "_@NRAT07"},
    {112, "_@NRAT00W"}, {113, "_@NRAT01W"}, {114, "_@NRAT02W"}, {115, "_@NRAT03W"},
    {116, "_@NRAT04W"}, {117, "_@NRAT05W"}, {130, "_@RTARG0"},  {131, "_@RTARG1"},
    {132, "_@RTARG2"},  {133, "_@RTARG3"},  {134, "_@RTARG4"},  {135, "_@RTARG5"},
    {136, "_@RTARG6"},  {137, "_@RTARG7"},  {138, "_@RTARGW0"}, {139, "_@RTARGW2"},
    {140, "_@RTARGW4"}, {141, "_@RTARGW6"}, {142, "_@RTARGL0"}, {143, "_@RTARGL4"},
    {144, "_@KREGL00"}, {145, "_@KREGL02"}, {146, "_@KREGL04"}, {147, "_@KREGL06"},
    {148, "_@KREGL08"}, {149, "_@KREGL10"}, {150, "_@KREGL12"},
};

// The part from # on keeps names apart that would otherwise be equal: codes 5, 28 and 32 all stand
// for [hl]. Without it mem_code would find only the first of them; mem_asm cuts it off again.
constexpr Named kMems[] = {
    {4, "[de]"},     {5, "[hl]"},       {11, "[hl+b]"},    {16, "[hl+n]"},    {27, "[hl+c]"},
    {28, "[hl]#28"}, {29, "[hl+b]#29"}, {30, "[hl+c]#30"}, {31, "[hl+n]#31"}, {32, "[hl]#32"},
};

constexpr Named kInfoKinds[] = {
    {1, "unit"},   {2, "unitend"},   {3, "function"}, {4, "call"},
    {5, "return"}, {6, "endparams"}, {7, "param"},
};

struct Routine {
    std::string_view name;
    std::uint8_t flags = 0;
};

// Each Q3V_RT line of the included list fills the element at its own number, so the list may have
// gaps; those keep an empty name and flags 0. As the table is built at compile time, a number
// outside kRtCount does not compile.
constexpr std::array<Routine, kRtCount> make_routines() {
    std::array<Routine, kRtCount> t{};
#define Q3V_RT(n, name, flags) t[n] = {name, flags};
#include "compiler/codegen/record/rt_routines.def"
#undef Q3V_RT
    return t;
}
constexpr std::array<Routine, kRtCount> kRoutines = make_routines();

// Returns the first match; an empty view means the number is not in the table.
template <std::size_t N> std::string_view name_of(const Named (&t)[N], std::uint32_t n) {
    for (const Named& e : t)
        if (e.number == n) return e.name;
    return {};
}

template <std::size_t N>
std::optional<std::uint32_t> number_of(const Named (&t)[N], std::string_view name) {
    for (const Named& e : t)
        if (e.name == name) return e.number;
    return std::nullopt;
}

} // namespace

std::string_view reg_name(std::uint32_t number) {
    return name_of(kRegs, number);
}
std::optional<std::uint32_t> reg_number(std::string_view name) {
    return number_of(kRegs, name);
}
// The range has gaps, so the name lookup is needed as well: 55 is an area code, 56 is not.
bool is_area_code(std::uint32_t number) {
    return number >= 32 && number <= 150 && !reg_name(number).empty();
}

std::string_view mem_name(std::uint32_t code) {
    return name_of(kMems, code);
}
std::optional<std::uint32_t> mem_code(std::string_view name) {
    return number_of(kMems, name);
}
std::string_view mem_asm(std::uint32_t code) {
    std::string_view n = mem_name(code);
    // For "[hl+b]#29" this gives "[hl+b]". Without a # find returns npos and substr keeps the
    // whole name, which also covers the empty name of an unknown code.
    return n.substr(0, n.find('#'));
}

std::string_view rt_name(std::uint32_t number) {
    return number < kRtCount ? kRoutines[number].name : std::string_view{};
}

// Tells whether the bare name is ambiguous, that is, whether rt_number would refuse it without its
// number. Unnamed entries are not counted as sharing.
bool rt_name_shared(std::uint32_t number) {
    std::string_view n = rt_name(number);
    if (n.empty()) return false;
    for (std::uint32_t i = 0; i < kRtCount; ++i)
        if (i != number && kRoutines[i].name == n) return true;
    return false;
}

std::optional<std::uint32_t> rt_number(std::string_view name) {
    // Two spellings are accepted: the bare name, or name#number for one particular routine.
    std::size_t hash = name.find('#');
    if (hash != std::string_view::npos) {
        std::uint32_t n = 0;
        std::string_view digits = name.substr(hash + 1);
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The digits must be a complete decimal number: an empty string, a trailing letter or an
        // overflow is refused. The range test comes before the table access, and the name must
        // agree with the entry at that number.
        if (ec != std::errc() || p != digits.data() + digits.size() || n >= kRtCount ||
            kRoutines[n].name != name.substr(0, hash))
            return std::nullopt;
        return n;
    }
    std::optional<std::uint32_t> found;
    for (std::uint32_t i = 0; i < kRtCount; ++i) {
        // Skipping unnamed entries keeps an empty string from matching the gaps in the table.
        if (kRoutines[i].name.empty() || kRoutines[i].name != name) continue;
        if (found) return std::nullopt; // a shared name needs its number
        found = i;
    }
    return found;
}

// A number out of range gives 0, the same as a routine without flags.
std::uint8_t rt_flags(std::uint32_t number) {
    return number < kRtCount ? kRoutines[number].flags : 0;
}

std::string_view info_kind_name(std::uint8_t kind) {
    return name_of(kInfoKinds, kind);
}
std::optional<std::uint8_t> info_kind(std::string_view name) {
    auto n = number_of(kInfoKinds, name);
    // The cast loses nothing, since the kinds in the table run from 1 to 7.
    return n ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*n)) : std::nullopt;
}

} // namespace q3v::cg
