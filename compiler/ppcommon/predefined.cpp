#include "compiler/ppcommon/pp_common.h"

#include <cstdio>

namespace q3v::pp {
namespace {

constexpr std::uint32_t kCodeCharUnsignedBit = 0x4; // plain char is unsigned
constexpr std::uint32_t kCodeMobileBit = 0x10000;   // the "__MOBILE__" mode
constexpr std::uint8_t kStaticModel = 2;

std::string month_day_year(const core::CommData& b) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char buf[32];
    std::snprintf(buf, sizeof buf, "\"%s %2u %4u\"", kMonths[b.time_parts[1] % 12],
                  b.time_parts[2] % 100, (b.time_parts[0] + 1900) % 10000);
    return buf;
}

std::string hours_minutes_seconds(const core::CommData& b) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "\"%02u:%02u:%02u\"", b.time_parts[3] % 100,
                  b.time_parts[4] % 100, b.time_parts[5] % 100);
    return buf;
}

// The predefined macros in their order: name, body, and whether the unit has it.
struct Predefined {
    const char* name;
    std::string (*body)(const core::CommData&);
    bool (*wanted)(const core::CommData&);
};
bool always(const core::CommData&) {
    return true;
}
std::string one(const core::CommData&) {
    return "1";
}
const Predefined kPredefined[] = {
    {"__LINE__", one, always},
    {"__FILE__",
     [](const core::CommData& b) {
         return pp::quoted_file_name(std::string(core::field_text(b.source_name)).c_str());
     },
     always},
    {"__DATE__", month_day_year, always},
    {"__TIME__", hours_minutes_seconds, always},
    {"__STDC__", one, [](const core::CommData& b) { return b.portability != 0; }},
    {"__V0__", one, always},
    {"__DOUBLE_IS_32BITS__", [](const core::CommData&) { return std::string(); }, always},
    {"__MOBILE__", one,
     [](const core::CommData& b) { return (b.code_bits & kCodeMobileBit) != 0; }},
    {"__CHAR_UNSIGNED__", one,
     [](const core::CommData& b) { return (b.code_bits & kCodeCharUnsignedBit) != 0; }},
    {"__STATIC_MODEL__", one, [](const core::CommData& b) { return b.mem_model == kStaticModel; }},
    {"__FROM_INT_TO_CHAR__", one, [](const core::CommData& b) { return (b.promo_ext & 1) != 0; }},
    {"__FROM_LONG_TO_INT__", one, [](const core::CommData& b) { return (b.promo_ext & 2) != 0; }},
};

} // namespace

std::vector<PredefinedMacro> predefined_macros(const core::CommData& b) {
    std::vector<PredefinedMacro> out;
    for (const Predefined& p : kPredefined)
        if (p.wanted(b)) out.push_back({p.name, p.body(b)});
    if (b.chip_known != 0) out.push_back({std::string(core::field_text(b.chip_macro)), "1"});
    return out;
}

} // namespace q3v::pp
