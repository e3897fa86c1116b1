#include "compiler/driver/passes.h"

namespace q3v::driver {

std::string missing_passes(const PassTable& p, const core::CommData& b) {
    // Only the passes that this compilation calls: one code generator, the cross-reference
    // pass with its list, the jump optimiser with its option bit.
    const bool is_static = b.mem_model == 2;
    const struct {
        const char* name;
        bool called, present;
    } entries[] = {
        {"sa", true, p.sa != nullptr},       {"xo", b.xref_kind != core::kOutNone, p.xo != nullptr},
        {"cg", !is_static, p.cg != nullptr}, {"cgs", is_static, p.cgs != nullptr},
        {"po", true, p.po != nullptr},       {"jo", (b.code_bits & 0x40) != 0, p.jo != nullptr},
        {"lo", true, p.lo != nullptr}};
    std::string out;
    for (const auto& e : entries) {
        if (!e.called || e.present) continue;
        if (!out.empty()) out += ' ';
        out += e.name;
    }
    return out;
}

} // namespace q3v::driver
