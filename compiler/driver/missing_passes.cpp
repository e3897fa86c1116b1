#include "compiler/driver/passes.h"

namespace q3v::driver {

std::string missing_passes(const PassTable& p) {
    const struct {
        const char* name;
        bool present;
    } entries[] = {{"sa", p.sa != nullptr},   {"xo", p.xo != nullptr}, {"cg", p.cg != nullptr},
                   {"cgs", p.cgs != nullptr}, {"po", p.po != nullptr}, {"jo", p.jo != nullptr},
                   {"lo", p.lo != nullptr}};
    std::string out;
    for (const auto& e : entries) {
        if (e.present) continue;
        if (!out.empty()) out += ' ';
        out += e.name;
    }
    return out;
}

} // namespace q3v::driver
