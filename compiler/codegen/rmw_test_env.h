// Test support of the read-modify-write generators: operands described as rows (state,
// symbol or register or value, offset, kind, a bit-field's position and width), one call, the
// records, the node afterwards and the internal-check text compared.
#pragma once

#include "compiler/codegen/operand_test_env.h"
#include "compiler/codegen/operators.h"

namespace q3v::cg::testing {

// The symbols every row may name: short-direct and static bytes, words and longs, frame
// variables, an SFR.
inline constexpr const char* kRmwSymbols = "sym s type=char size=1\n"
                                           "sym c type=char size=1\n"
                                           "sym w type=int size=2\n"
                                           "sym x type=int size=2\n"
                                           "sym g type=long size=4\n"
                                           "sym h type=long size=4\n"
                                           "sym f type=float size=4\n"
                                           "sym P0 type=uchar size=1\n";

struct Opnd {
    std::uint32_t state = 0, kind = 0;
    const char* sym = nullptr; // a symbol operand, or null
    std::uint32_t reg_or_value = 0, offset = 0;
    std::uint32_t field = 0; // bit-field: position | width << 8
};

class RmwTest : public OperandTest {
  public:
    struct Row {
        const char* name;
        std::uint32_t code_bits;
        const char* regs;
        Opnd dst, src;
        std::function<void(ENode&, ENode&)> call;
        std::vector<std::string> want;
        const char* after;
        const char* check = ""; // internal-check text, or "" for none
        bool value_used = true;
        bool aborts = false;
    };
    ENode make(const Opnd& o) {
        ENode n = node(o.state, o.kind, o.sym ? named(o.sym) : o.reg_or_value, o.offset);
        if (o.sym == nullptr && !holds_reg(o.state) && o.state != kRegVarOp)
            n_sym(&n) = o.reg_or_value;
        if (o.state == kAbsolute) n_sym(&n) = 0, n_ofs(&n) = o.reg_or_value;
        if (o.sym != nullptr && holds_reg(o.state)) n_reg(&n) = o.reg_or_value;
        if (o.field != 0) n_type(&n) = LiveBinder::type(o.kind, o.field, 0, 0);
        if (o.state == kRtArea) assreg(n_reg(&n), &holder_, kHalf);
        if (holds_reg(o.state) && o.state != kRtArea) owns(n);
        return n;
    }
    void run_rows(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            TearDown();
            SetUp();
            t_questflag = 0;
            aryoptflag = 0;
            context({r.code_bits, 0, false});
            declare(kRmwSymbols);
            tracker(r.regs);
            ENode d = make(r.dst), s = make(r.src);
            // The area's owner is the operand itself.
            for (ENode* e : {&d, &s})
                if (e->w[0] == kRtArea) assreg(n_reg(e), e, kHalf);
            const std::uint32_t first = core::vgetpos(oprfile);
            bool aborted = false;
            Outcome got;
            got.printed = printed(
                [&] {
                    r.call(d, s);
                    // The value is wanted: the pending records are written.
                    oprmode(0);
                    if (r.value_used)
                        cemit2(0, 0);
                    else
                        oprinit();
                },
                &aborted);
            const auto all = records();
            got.records.assign(all.begin() + static_cast<long>((first - 1) / kRecWords), all.end());
            if (r.value_used && !got.records.empty()) got.records.pop_back();
            EXPECT_EQ(aborted, r.aborts) << r.name;
            // An abort leaves the last records in the emitter's window.
            if (!r.aborts) {
                std::string all;
                for (const std::string& rec : got.records)
                    all += "\"" + rec + "\", ";
                EXPECT_EQ(got.records, r.want) << r.name << "\n" << all;
            }
            if (*r.after) {
                EXPECT_EQ(node_text(d), r.after) << r.name;
            }
            if (*r.check == 0)
                EXPECT_EQ(got.printed, "") << r.name;
            else
                EXPECT_NE(got.printed.find(r.check), std::string::npos)
                    << r.name << ": " << got.printed;
        }
    }
    ENode holder_;
};

inline auto incdec(std::uint32_t op) {
    return [op](ENode& d, ENode&) { cg_incdec(op, &d); };
}

} // namespace q3v::cg::testing
