/*
 * Drives the jump optimiser over the record file: jomain opens the handles, jump_main gets each
 * function from nextfunc and hands it to optimise_function, and js carries the function position
 * and source line between them.
 */
#include "compiler/optimize/jump/jomain.h"

#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"
#include "compiler/optimize/jump/lists.h"
#include "compiler/optimize/jump/records.h"
#include "compiler/optimize/jump/rules.h"
#include "compiler/optimize/optmain.h"
#include "compiler/optimize/state.h"

#include <algorithm>
#include <cstdio>

namespace q3v::jo {

bool nextfunc(const core::CommData& b, std::uint32_t& from) {
    cg::OpRec r;
    // from is the caller's own position: it stays on the begin record found, so the caller must
    // step past it.
    for (; record_at(from, r); from += cg::kRecWords) {
        if (r.op == kOpLine) {
            js.fileidx = r.op1;
            js.lineno = r.op2;
        }
        if (!is_func_begin(r.op)) continue;
        const char* name = po::fnameDisp(b, r.op1);
        if ((r.mode & kModeHasAsm) != 0) {
            // The cleared bit is written back even though the function is skipped with error 915.
            r.mode &= std::uint8_t(~kModeHasAsm);
            put_record(from, r);
            core::error(915, js.fileidx, int(js.lineno), name);
            continue;
        }
        js.funcpos = from;
        return true;
    }
    return false;
}

void jump_main(const core::CommData& b) {
    js.fileidx = js.lineno = 0;
    std::uint32_t from = 1;
    while (nextfunc(b, from)) {
        try {
            optimise_function();
        } catch (const FunctionAbort&) {
            free_lists();
            core::error(922, js.fileidx, int(js.lineno));
            // The search goes on from the record that stopped the function.
            from = std::uint32_t(js.curpos);
        }
        // The larger position wins, so a stop before funcpos cannot find the same function again:
        // stopped at 11 with funcpos 6, the search resumes at 16.
        from = std::uint32_t(std::max<Pos>(from, js.funcpos)) + cg::kRecWords;
    }
}

void jomain(core::CommData& b) {
    reset_state();
    core::msginit();
    if (b.verbose != 0) {
        std::printf("Phase:jump optimizer\n");
        std::fflush(stdout);
    }
    if ((b.code_bits & kCodeJumpOpt) != 0) {
        po::vmasm = core::vopen("$30");
        po::vmsym = core::vopen("$11");
        core::setvmsym(po::vmsym);
        jump_main(b);
        core::vclose(po::vmasm, 1);
        core::vclose(po::vmsym, 1);
        po::vmasm = po::vmsym = -1;
    }
    free_lists();
    core::msgshut();
}

} // namespace q3v::jo
