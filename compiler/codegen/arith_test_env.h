// Test support of the two-operand generators: a row gives the pass context, the tracker
// state and both operands; the generator is called and its records, the left node afterwards
// and any internal-check text are compared.
#pragma once

#include "compiler/codegen/operand_test_env.h"
#include "compiler/codegen/operators.h"

#include <functional>

namespace q3v::cg::testing {

using Lines = std::vector<std::string>;

// An operand of a row: its state, type kind, symbol name (or null), register or constant
// value, and offset.
struct Opd {
    std::uint32_t state, kind;
    const char* sym = nullptr;
    std::uint32_t value = 0, offset = 0;
    std::uint32_t bit = 0; // a bit operand's bit number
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

class ArithTest : public OperandTest {
  public:
    // Symbols the rows name.
    static constexpr const char* kSymbols = "sym i type=int size=2\n"
                                            "sym j type=int size=2\n"
                                            "sym u type=uint size=2\n"
                                            "sym uc type=uchar size=1\n"
                                            "sym ud type=uchar size=1\n"
                                            "sym c type=char size=1\n"
                                            "sym d type=char size=1\n"
                                            "sym l type=long size=4\n"
                                            "sym m type=long size=4\n"
                                            "sym f type=float size=4\n"
                                            "sym sd type=int size=2 storage=0x20\n"
                                            "sym ucs type=uchar size=1 storage=0x20\n"
                                            "sym fa type=int size=2 storage=0x2 offset=4\n"
                                            "sym fb type=int size=2 storage=0x2 offset=8\n"
                                            "sym fc type=uchar size=1 storage=0x2 offset=10\n"
                                            "sym P0 type=uchar size=1\n"
                                            "sym ul type=ulong size=4\n";
    struct Row {
        const char* name;
        Context ctx;
        const char* regs;
        Opd left, right;
        std::function<void(ENode&, ENode&)> call;
        Lines want;
        const char* after;      // the left node afterwards
        const char* check = ""; // internal-check text, or "" for none
    };
    ENode make(const Opd& o) {
        ENode n = node(o.state, o.kind, o.sym ? named(o.sym) : o.value, o.offset);
        if (o.sym == nullptr && !holds_reg(o.state) && o.state != kRegVarOp) n_sym(&n) = o.value;
        if (o.sym != nullptr && (holds_reg(o.state) || o.state == kRegVarOp)) {
            n_reg(&n) = o.value;
            n_sym(&n) = named(o.sym);
        }
        n_bit(&n) = o.bit;
        return n;
    }
    void run_rows(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            TearDown();
            SetUp();
            context(r.ctx);
            declare(kSymbols);
            tracker(r.regs);
            ENode l = make(r.left), rt = make(r.right);
            for (ENode* n : {&l, &rt})
                if (holds_reg(n->w[0]) && n->w[0] != kRtArea) owns(*n);
            for (ENode* n : {&l, &rt})
                if (n->w[0] == kRtArea) assreg(n_reg(n), n, n_reg(n) >= RTL0 ? kHalf : kWord);
            auto got = run([&] { r.call(l, rt); });
            EXPECT_EQ(got.records, r.want) << r.name;
            EXPECT_EQ(node_text(l), r.after) << r.name;
            if (*r.check == 0)
                EXPECT_EQ(got.printed, "") << r.name;
            else
                EXPECT_NE(got.printed.find(r.check), std::string::npos)
                    << r.name << ": " << got.printed;
        }
    }
    // Rows of generators that take the operator code.
    struct OpRow {
        const char* name;
        Context ctx;
        const char* regs;
        std::uint32_t opcode;
        Opd left, right;
        Lines want;
        const char* after;
        const char* check = "";
    };
    using OpCall = std::function<void(std::uint32_t, ENode*, ENode*)>;
    void run_rows(const std::vector<OpRow>& rows, const OpCall& call) {
        std::vector<Row> plain;
        for (const OpRow& r : rows)
            plain.push_back({r.name, r.ctx, r.regs, r.left, r.right,
                             [&call, op = r.opcode](ENode& l, ENode& rt) { call(op, &l, &rt); },
                             r.want, r.after, r.check});
        run_rows(plain);
    }
};

} // namespace q3v::cg::testing
