#include "compiler/codegen/intrinsics.h"
#include "compiler/core/pass_records.h"

#include <gtest/gtest.h>

namespace q3v::cg {
namespace {

using core::kFnCompiler;
using core::kFnDiEi;

// Names looked up under an attribute word and the unit's bank set-up: the entry found, or
// none (the call is compiled normally).
TEST(Intrinsics, Recognition) {
    struct Case {
        const char* name;
        std::uint32_t attr;
        bool old_banks;
        std::uint32_t banks;
        bool found;
        Handler h;
        int number;
    } cases[] = {
        {"memcpy", kFnCompiler, false, 0, true, Handler::Mem, 1},
        {"memset", kFnCompiler, false, 0, true, Handler::Mem, 2},
        {"moduw", kFnCompiler, false, 0, true, Handler::Divuw, 2},
        {"swap4m", kFnCompiler, false, 0, true, Handler::Rot, 6},
        {"__absa", kFnCompiler, false, 0, true, Handler::RegAcc, 22},
        {"__getcy", kFnCompiler, false, 0, true, Handler::RegAcc, 6},
        {"btobcd", kFnCompiler, false, 0, true, Handler::Bcd, 13},
        {"pokew", kFnCompiler, false, 0, true, Handler::Acc, 13},
        {"__setsp", kFnCompiler, false, 0, true, Handler::Hrom, 258},
        {"ext_tsk", kFnCompiler, false, 0, true, Handler::Rtos, 3},
        // Table jumps only under the old bank scheme.
        {"ctbljp", kFnCompiler, true, 0, true, Handler::Tbljp, 2},
        {"ctbljp", kFnCompiler, false, 4, false, Handler::Tbljp, 0},
        // Bank names by number, below the count only, written as %d writes them.
        {"__BANK0", kFnCompiler, false, 4, true, Handler::Bank, 0},
        {"__BANK3", kFnCompiler, false, 4, true, Handler::Bank, 3},
        {"__BANK4", kFnCompiler, false, 4, false, Handler::Bank, 0},
        {"__BANK03", kFnCompiler, false, 4, false, Handler::Bank, 0},
        {"__BANK", kFnCompiler, false, 4, false, Handler::Bank, 0},
        {"__BANK1x", kFnCompiler, false, 4, false, Handler::Bank, 0},
        {"__BANK1", kFnCompiler, false, 0, false, Handler::Bank, 0},
        // Processor control needs the built-in attribute; the compiler-declared one does not
        // make DI an intrinsic, nor the reverse for memcpy.
        {"DI", kFnDiEi, false, 0, true, Handler::Proc, 153},
        {"__EI", kFnDiEi, false, 0, true, Handler::Proc, 152},
        {"NOP", kFnDiEi, false, 0, true, Handler::Proc, 142},
        {"STOP", kFnDiEi, false, 0, true, Handler::Proc, 166},
        {"DI", kFnCompiler, false, 0, false, Handler::Proc, 0},
        {"memcpy", kFnDiEi, false, 0, false, Handler::Mem, 0},
        // Exact names only.
        {"memcpy2", kFnCompiler, false, 0, false, Handler::Mem, 0},
        {"di", kFnDiEi, false, 0, false, Handler::Proc, 0},
        {"muluw", kFnCompiler, false, 0, false, Handler::Mulu, 0},
    };
    for (const Case& c : cases) {
        const Intrinsic* in = find_intrinsic(c.name, c.attr, c.old_banks, c.banks);
        ASSERT_EQ(in != nullptr, c.found) << c.name;
        if (in == nullptr) continue;
        EXPECT_EQ(in->handler, c.h) << c.name;
        EXPECT_EQ(in->number, c.number) << c.name;
    }
}

} // namespace
} // namespace q3v::cg
