// Test surroundings of the jump optimiser: record fixtures built by `q3vrec build` and
// opened as the pass opens them (the peephole pass's surroundings, whose record handles
// both optimisers share).
#pragma once

#include "compiler/optimize/jump/lists.h"
#include "compiler/optimize/po_test_env.h"

#include <string>

namespace q3v::jo::test {

class JoTest : public po::test::PoTest {
  protected:
    void SetUp() override {
        PoTest::SetUp();
        reset_state();
    }
    void TearDown() override {
        reset_state();
        PoTest::TearDown();
    }
    // A function f around the body lines, with its symbol.
    static std::string function(const std::string& body, const std::string& name = "f") {
        return "sym " + name + " class=67 storage=0x0 type=int size=2\n" + "func/0(" + name +
               ", 0, 0)\nentry/0(L0001, 0, 0)\n" + body + "funcend/0(L0001, 0, 0)\n";
    }
    // Opens the fixture and builds the lists of its first function.
    void lists_of(const std::string& text) {
        open(text);
        js.funcpos = 1;
        make_lst();
    }
};

} // namespace q3v::jo::test
