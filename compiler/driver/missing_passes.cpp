#include "compiler/driver/passes.h"

namespace q3v::driver {

std::string missing_passes(const PassTable& p, const core::CommData& b) {
    // Only the passes these options call: the cross-reference pass with its list, one of the
    // two generators by memory model, the jump optimiser with its letter.
    const bool xref = b.xref_kind != core::kOutNone, stat = b.mem_model == 2;
    const bool jump = (b.code_bits & 0x40) != 0;
    const struct {
        const char* name;
        bool present;
        bool called;
    } entries[] = {{"sa", p.sa != nullptr, true},  {"xo", p.xo != nullptr, xref},
                   {"cg", p.cg != nullptr, !stat}, {"cgs", p.cgs != nullptr, stat},
                   {"po", p.po != nullptr, true},  {"jo", p.jo != nullptr, jump},
                   {"lo", p.lo != nullptr, true}};
    std::string out;
    for (const auto& e : entries) {
        if (e.present || !e.called) continue;
        if (!out.empty()) out += ' ';
        out += e.name;
    }
    return out;
}

} // namespace q3v::driver
