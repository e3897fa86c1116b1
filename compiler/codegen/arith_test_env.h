// Test support of the two-operand generators: rows of a left and a right operand in chosen
// states, the generator called with the row's operator, the records and the left node after.
#pragma once

#include "compiler/codegen/operand_test_env.h"

namespace q3v::cg::testing {

using Lines = std::vector<std::string>;

// An operand: its state, type kind, and a symbol, a register or a constant's value.
struct Opd {
    std::uint32_t state = kOpIcon, kind = core::kTyInt;
    const char* sym = nullptr;
    std::uint32_t reg_or_value = 0, offset = 0;
    std::uint32_t bit = 0;
};
inline Opd reg(std::uint32_t kind, std::uint32_t r) {
    return {kInReg, kind, nullptr, r, 0};
}
inline Opd con(std::uint32_t kind, std::uint32_t v) {
    return {kOpIcon, kind, nullptr, v, 0};
}
inline Opd var(std::uint32_t state, std::uint32_t kind, const char* sym, std::uint32_t ofs = 0) {
    return {state, kind, sym, 0, ofs};
}

// Symbols of every storage the rows use.
inline constexpr const char* kArithSymbols = "sym c type=char size=1\n"
                                             "sym uc type=uchar size=1\n"
                                             "sym i type=int size=2\n"
                                             "sym u type=uint size=2\n"
                                             "sym j type=int size=2\n"
                                             "sym l type=long size=4\n"
                                             "sym ul type=ulong size=4\n";

class ArithTest : public OperandTest {
  public:
    struct Row {
        const char* name;
        Context ctx;
        const char* regs;
        std::uint32_t opcode;
        Opd left, right;
        Lines want;
        const char* after;
        const char* check = ""; // internal-check text, or "" for none
    };
    using Call = std::function<void(std::uint32_t, ENode*, ENode*)>;

    ENode make(const Opd& o) {
        ENode n = node(o.state, o.kind, o.sym ? named(o.sym) : o.reg_or_value, o.offset);
        if (o.sym == nullptr && !holds_reg(o.state) && o.state != kRegVarOp)
            n_sym(&n) = o.reg_or_value;
        if (o.sym != nullptr && (holds_reg(o.state) || o.state == kRegVarOp))
            n_reg(&n) = o.reg_or_value;
        n_bit(&n) = o.bit;
        return n;
    }
    void run_rows(const std::vector<Row>& rows, const Call& call) {
        for (const Row& r : rows) {
            TearDown();
            SetUp();
            context(r.ctx);
            declare(kArithSymbols);
            tracker(r.regs);
            ENode l = make(r.left), rt = make(r.right);
            if (holds_reg(l.w[0]) && l.w[0] != kRtArea) owns(l);
            if (holds_reg(rt.w[0]) && rt.w[0] != kRtArea) owns(rt);
            auto got = run([&] { call(r.opcode, &l, &rt); });
            EXPECT_EQ(got.records, r.want) << r.name;
            EXPECT_EQ(node_text(l), r.after) << r.name;
            if (*r.check == 0)
                EXPECT_EQ(got.printed, "") << r.name;
            else
                EXPECT_NE(got.printed.find(r.check), std::string::npos)
                    << r.name << ": " << got.printed;
        }
    }
};

} // namespace q3v::cg::testing
