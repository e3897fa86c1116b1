#include "compiler/driver/passes.h"

#include <gtest/gtest.h>

namespace q3v::driver {
namespace {

int some_pass(core::CommData*) {
    return 0;
}

// F0910 names the missing passes that this compilation would call: the code generator of its
// model, the cross-reference pass only with a list, the jump optimiser only with its bit.
TEST(MissingPasses, OnlyThePassesTheCompilationCalls) {
    PassTable none;
    PassTable built;
    built.sa = built.po = built.lo = some_pass;
    const struct {
        const char* what;
        const PassTable& passes;
        std::uint8_t model;
        std::uint32_t xref, code_bits;
        const char* missing;
    } cases[] = {
        {"nothing bound, normal model", none, 1, 0, 0, "sa cg po lo"},
        {"nothing bound, static model", none, 2, 0, 0, "sa cgs po lo"},
        {"with a cross-reference list and the jump optimiser", none, 1, core::kOutFile, 0x40,
         "sa xo cg po jo lo"},
        {"front end, peephole and output pass bound", built, 1, 0, 0x40, "cg jo"},
        {"the same, static model", built, 2, core::kOutConsole, 0, "xo cgs"},
    };
    for (const auto& c : cases) {
        core::CommData b{};
        b.mem_model = c.model;
        b.xref_kind = c.xref;
        b.code_bits = c.code_bits;
        EXPECT_EQ(missing_passes(c.passes, b), c.missing) << c.what;
    }
    PassTable all = built;
    all.xo = all.cg = all.cgs = all.jo = some_pass;
    core::CommData b{};
    b.xref_kind = core::kOutFile;
    b.code_bits = 0x40;
    EXPECT_EQ(missing_passes(all, b), "");
}

} // namespace
} // namespace q3v::driver
