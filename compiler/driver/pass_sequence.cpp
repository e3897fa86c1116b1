#include "compiler/driver/pass_sequence.h"

#include <cstdio>

namespace q3v::driver {
namespace {

// A pass that is not installed ends the run there, naming every missing one.
int call(DriverState& d, PassEntry pass) {
    std::fflush(stdout);
    if (pass == nullptr) c_abort(d, 910, missing_passes(d.passes, d.block).c_str());
    return pass(&d.block);
}

// After the front end: no chip from the command line nor from the source.
void check_chip(DriverState& d) {
    if (d.block.chip_known != 0 || d.block.chip_name[0] != '\0') return;
    if (d.block.xref_kind != core::kOutNone)
        d.block.error_count = 1;
    else
        c_abort(d, 24);
}

} // namespace

int run_pass_sequence(DriverState& d, std::string_view last) {
    core::CommData& b = d.block;
    const PassTable& p = d.passes;
    // The stage of each pass ends here whether or not the pass had to run.
    auto stop_after = [&](std::string_view a, std::string_view b2 = {}) {
        return !last.empty() && (last == a || (!b2.empty() && last == b2));
    };
    if (int rc = call(d, p.sa)) return rc;
    check_chip(d);
    if (stop_after("sa")) return 0;
    if (b.xref_kind != core::kOutNone) {
        // The console gets a short line and no paging.
        const bool console = (b.xref_kind & 0x4) != 0;
        const std::uint32_t width = b.line_width, length = b.page_length;
        if (console) b.line_width = 80, b.page_length = 0;
        int rc = call(d, p.xo);
        if (console) b.line_width = width, b.page_length = length;
        if (rc) return rc;
    }
    if (stop_after("xo")) return 0;
    if (b.error_count == 0)
        if (int rc = call(d, b.mem_model == 2 ? p.cgs : p.cg)) return rc;
    if (stop_after("cg", "cgs")) return 0;
    if (b.error_count == 0)
        if (int rc = call(d, p.po)) return rc;
    if (stop_after("po")) return 0;
    if (b.error_count == 0 && (b.code_bits & 0x40) != 0)
        if (int rc = call(d, p.jo)) return rc;
    if (stop_after("jo")) return 0;
    if (int rc = call(d, p.lo)) return rc;
    if (b.chip_known == 0 && b.chip_name[0] == '\0') c_abort(d, 24);
    return 0;
}

} // namespace q3v::driver
