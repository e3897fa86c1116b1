// Test surroundings of the peephole pass: record files built by `q3vrec build` from a text
// fixture into the test's temporary folder, opened as the pass opens them.
#pragma once

#include "compiler/codegen/record/oprec.h"
#include "compiler/core/core_test_env.h"
#include "compiler/optimize/state.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace q3v::po::test {

class PoTest : public core::testing::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        ::unsetenv("POQ3OPTF");
        reset_state();
    }
    void TearDown() override {
        reset_state();
        CoreTest::TearDown();
    }
    // Writes BASE.$11, .$30 and .$31 in the temporary folder from the fixture text; false
    // when the tool failed.
    bool build(const std::string& text, const std::string& base = "CC000001") {
        const std::string src = dir_ + "/unit.txt";
        std::ofstream(src) << text;
        // The staged folder may hold a blank: every path in single quotes.
        const std::string cmd = "'" + std::string(Q3V_STAGE_BIN) + "/q3vrec' build '" + src +
                                "' -o '" + dir_ + "/tmp/" + base + "' > '" + dir_ +
                                "/build.log' 2>&1";
        return std::system(cmd.c_str()) == 0;
    }
    // Builds the fixture and opens $30 and $11 as the pass does.
    void open(const std::string& text) {
        ASSERT_TRUE(build(text)) << text;
        vmasm = core::vopen("$30");
        vmsym = core::vopen("$11");
        core::setvmsym(vmsym);
    }
    // The fixture of the driver's tests: an ordinary function, an interrupt function of each
    // kind, runs of zeroed records between records and between functions.
    static std::string two_kinds() {
        return "sym main class=67 storage=0x0 type=int size=2\n"
               "sym isr class=67 storage=0x0 type=int size=2\n"
               "sym isr2 class=67 storage=0x0 type=int size=2\n"
               "func/0(main, 4, 2)\nentry/0(L0001, 8, 0)\nprologue/0(0, 0, 0)\n"
               "movw/1(AX, 5) 0x2000\ndeleted\ndeleted\nmov/0(A, X) 0x2003\n"
               "line/0(1, 3) 0x2000\nblockend/0(3) 0x2000\nret/0()\nfuncend/0(L0001, 8, 0)\n"
               "deleted\ndeleted\n"
               "func/4(isr, 0, 0)\nentry/0(L0002, 0, 0)\ninc/4(A)\ndeleted\nreti/0()\n"
               "funcend/0(L0002, 0, 0)\n"
               "func/8(isr2, 0, 0)\nentry/0(L0003, 0, 0)\nreti/0()\nfuncend/0(L0003, 0, 0)\n";
    }
    // The records of a one-function fixture between its entry label and its end record.
    std::vector<cg::OpRec> body_records() const {
        std::vector<cg::OpRec> all = records();
        if (all.size() < 3) return {};
        return {all.begin() + 2, all.end() - 1};
    }
    // Every record of $30 in order.
    std::vector<cg::OpRec> records() const {
        std::vector<cg::OpRec> out;
        for (std::uint32_t p = 1; p + cg::kRecWords <= core::vgetpos(vmasm); p += cg::kRecWords)
            out.push_back(cg::get_op(vmasm, p));
        return out;
    }
};

} // namespace q3v::po::test
