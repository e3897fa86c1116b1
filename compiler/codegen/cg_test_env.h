// Test fixture of the code generator: a temporary $30, the normal model bound, a symbol
// table in memory, a released tracker, and the records read back as text.
#pragma once

#include "compiler/codegen/emitter.h"
#include "compiler/codegen/normal_model.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/record/symbols.h"
#include "compiler/codegen/record/text_form.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/core_test_env.h"
#include "compiler/core/record_file.h"

#include <functional>
#include <string>
#include <vector>

namespace q3v::cg::testing {

class CgTest : public core::testing::CoreTest {
  public:
    void SetUp() override {
        CoreTest::SetUp();
        oprfile = core::vcreate("$30", 120);
        bind_model(&model_);
        bind_symbols(&syms_);
        for (auto& r : regtbl)
            r = RegRec{};
        regreset();
        hl_regreset();
        aryoptflag = t_questflag = 1;
        hluseflag = atvaraccessf = rt67rvarf = 0;
        FLocal = ParamSize = func_type = 0;
        cg_fileidx = 0;
        cg_lineno = 7;
        peepholeopt = 1;
        oprinit();
        for (auto& p : winpos)
            p = 0;
        noderegsave = -1;
        releasing = relfail = 0;
    }
    void TearDown() override {
        bind_symbols(nullptr);
        oprfile = -1;
        CoreTest::TearDown();
    }
    std::uint32_t sym(SymbolDecl d) { return syms_.declare(d); }
    // An operand node holding register r.
    static ENode reg_node(std::uint32_t r, std::uint32_t kind = 1000) {
        ENode e;
        e.w[0] = kind;
        e.reg() = r;
        return e;
    }
    // What the body printed (internal-check lines, messages) on standard output and error.
    static std::string printed(const std::function<void()>& body) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        body();
        std::string out = ::testing::internal::GetCapturedStdout();
        return out + ::testing::internal::GetCapturedStderr();
    }
    // The records of $30 without the assembler comments ("" for none).
    std::vector<std::string> records() const {
        std::vector<std::string> out;
        for (std::uint32_t p = 1; p < core::vgetpos(oprfile); p += kRecWords) {
            std::string s = format_op(p, get_op(oprfile, p), syms_).substr(6);
            out.push_back(s.substr(0, s.find(" ;")));
        }
        return out;
    }

    NormalModel model_;
    MemorySymbols syms_;
};

} // namespace q3v::cg::testing
