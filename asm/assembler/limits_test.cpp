// Limits the assembler checks at the end of a run, on whole runs.
#include "asm/assembler/run_test_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace q3v::asm_ {
namespace {

class Limits : public test::AssemblerRun {
  protected:
    Limits() : AssemblerRun("asmlimit") {}
};

// The module name is a symbol too: `equs` EQU symbols make equs + 1 in the table.
TEST_F(Limits, SymbolCountIsCheckedBeforeTheObjectModuleIsWritten) {
    struct Case {
        unsigned equs;
        int rc;
        bool overflow;
    };
    const Case cases[] = {{65534, 0, false}, {65535, 1, true}, {65600, 1, true}};
    for (const Case& c : cases) {
        const std::string src = dir_ + "/t.asm", rel = dir_ + "/t.rel";
        {
            std::ofstream f(src, std::ios::binary);
            f << "$PROCESSOR(q3v0a12)\n";
            for (unsigned i = 0; i < c.equs; ++i)
                f << 'S' << i << "\tEQU\t" << (i & 0xFFFF) << "\n";
            f << "\tEND\n";
        }
        test::AsmResult r = run_assembler({"raq3v0", src, "-o" + rel, "-np"}, rel);
        EXPECT_EQ(r.rc, c.rc) << c.equs;
        EXPECT_EQ(r.out.find("F2108: Symbol table overflow") != std::string::npos, c.overflow)
            << c.equs << r.out;
        EXPECT_EQ(r.has_object, !c.overflow) << c.equs;
    }
}

} // namespace
} // namespace q3v::asm_
