// The static model's built-in functions: the recognition table, the argument check of every
// entry, and expansions from tracker states and operand kinds that C programs reach only
// rarely (DE in use, HL taken, values held in registers across a bank switch).
#include "compiler/codegen_static/intrinsic_util.h"
#include "compiler/codegen_static/intrinsics.h"
#include "compiler/codegen_static/operand_test_env.h"

#include "compiler/core/messages.h"

namespace q3v::cgs {
namespace {

using namespace q3v::core;
using testing::Lines;

constexpr const char* kSymbols = "sym g type=uchar size=1\n"
                                 "sym w type=uint size=2\n";

class StaticBuiltins : public testing::RowTest<StaticBuiltins> {
  public:
    // The argument list of the descriptors, placed in $12 as the walk reads it; a descriptor
    // keeps the register it holds.
    ENode* arg_list(const std::vector<ENode*>& descs) {
        std::vector<std::uint32_t> pos;
        for (std::size_t i = 0; i < descs.size(); ++i)
            pos.push_back(enode(kOpInt));
        std::uint32_t next = 0;
        for (std::size_t i = descs.size(); i-- > 0;)
            next = enode(kOpArg, pos[i], next);
        for (std::size_t i = 0; i < descs.size(); ++i) {
            ENode* e = expr_node(pos[i]);
            *e = *descs[i];
            const std::uint32_t k = e->w[0];
            if ((k == kDInReg || k == kDIndirect) && cgs::isreg(e->w[8]) != kStRegVar)
                cgs::assreg(e->w[8], e, is_byte(e->w[8]) ? kTagByte : kTagWord);
        }
        return expr_node(next);
    }
    ENode* konst(std::uint32_t v, std::uint32_t kind = kTyUchar) { return node(kDIcon, kind, v); }
    ENode* var(const char* name, std::uint32_t kind) { return node(kDStatic, kind, named(name)); }
    // The call of `name` on the descriptors; the call's descriptor afterwards.
    ENode* call(const char* name, const std::vector<ENode*>& descs) {
        ENode* c = node(kOpCall, kTyVoid);
        ENode* list = descs.empty() ? nullptr : arg_list(descs);
        EXPECT_TRUE(cg_intrinsic(name, kFnCompiler, c, nullptr, list)) << name;
        return c;
    }
};

TEST_F(StaticBuiltins, RecognitionTableByNameAndFlag) {
    struct Case {
        const char* name;
        std::uint32_t attr;
        bool found;
        Expander expander = Expander::Mem;
        int code = 0;
    };
    const Case cases[] = {
        {"memcpy", kFnCompiler, true, Expander::Mem, 1},
        {"memset", kFnCompiler, true, Expander::Mem, 2},
        {"moduw", kFnCompiler, true, Expander::Divuw, 2},
        {"swap4m", kFnCompiler, true, Expander::Rot, 6},
        {"ext_tsk", kFnCompiler, true, Expander::CallSide, 0},
        {"btobcd", kFnCompiler, true, Expander::Bcd, 13},
        {"__nega", kFnCompiler, true, Expander::Acc, 20},
        {"__coma", kFnCompiler, true, Expander::Acc, 21},
        {"__setsp", kFnCompiler, true, Expander::Hrom, 258},
        {"pokew", kFnCompiler | kFnDiEi, true, Expander::Access, 13},
        {"__DI", kFnDiEi, true, Expander::Proc, 153},
        {"HALT", kFnCompiler | kFnDiEi, true, Expander::Proc, 165},
        // Only a callee with the name's own flag is expanded.
        {"memcpy", kFnDiEi, false},
        {"memcpy", 0, false},
        {"DI", kFnCompiler, false},
        {"di", kFnDiEi, false},
        // The normal model's names that the static model does not have.
        {"adbcdwe", kFnCompiler, false},
        {"vtbljp", kFnCompiler, false},
        {"ret_int", kFnCompiler, false},
        {"__BANK1", kFnCompiler, false},
        {"Memcpy", kFnCompiler, false},
    };
    for (const Case& c : cases) {
        const Builtin* b = find_builtin(c.name, c.attr);
        ASSERT_EQ(b != nullptr, c.found) << c.name;
        if (b == nullptr) continue;
        EXPECT_EQ(b->expander, c.expander) << c.name;
        EXPECT_EQ(b->code, c.code) << c.name;
    }
    // ext_tsk keeps its place in the order but is the call's to expand: nothing is written.
    ENode callee{};
    auto got =
        run([&] { EXPECT_FALSE(cg_intrinsic("ext_tsk", kFnCompiler, &callee, nullptr, nullptr)); });
    EXPECT_TRUE(got.records.empty());
    EXPECT_FALSE(cg_intrinsic("printf", kFnCompiler, &callee, nullptr, nullptr));
}

// Every entry called with one argument fewer than it reads: "no parameter NAME" and the
// abort, before anything is evaluated or written.
TEST_F(StaticBuiltins, TooFewArgumentsEndTheCompilation) {
    const std::pair<const char*, int> wants[] = {
        {"memcpy", 3},  {"memset", 3},  {"mulu", 2},       {"divuw", 2},       {"moduw", 2},
        {"rorb", 2},    {"rolb", 2},    {"rorw", 2},       {"rolw", 2},        {"swap4", 1},
        {"swap4m", 1},  {"__OPC", 1},   {"adbcdb", 2},     {"sbbcdb", 2},      {"adbcdbe", 2},
        {"sbbcdbe", 2}, {"adbcdw", 2},  {"sbbcdw", 2},     {"bcdtob", 1},      {"btobcde", 1},
        {"bcdtow", 1},  {"wtobcd", 1},  {"btobcd", 1},     {"__seta", 1},      {"__setax", 1},
        {"__setcy", 1}, {"__setsp", 1}, {"__hromcall", 3}, {"__hromcalla", 3}, {"peekb", 1},
        {"peekw", 1},   {"pokeb", 2},   {"pokew", 2},
    };
    for (const auto& [name, want] : wants) {
        TearDown();
        SetUp();
        declare(kSymbols);
        std::vector<ENode*> given;
        for (int i = 1; i < want; ++i)
            given.push_back(konst(static_cast<std::uint32_t>(i)));
        ENode* list = given.empty() ? nullptr : arg_list(given);
        ENode* c = node(kOpCall, kTyVoid);
        auto got = run([&] {
            EXPECT_THROW(cg_intrinsic(name, kFnCompiler, c, nullptr, list), core::PassAbort)
                << name;
        });
        EXPECT_NE(got.printed.find("no parameter " + std::string(name) + "]"), std::string::npos)
            << got.printed;
        EXPECT_TRUE(got.records.empty()) << name;
    }
}

TEST_F(StaticBuiltins, ExpansionsFromTrackerStates) {
    run_rows(
        kSymbols,
        {
            // The source already is the register variable in DE, which memcpy saves
            // around the loop: no load of DE.
            {"memcpy from the DE variable",
             "DE=regvar",
             [](StaticBuiltins& t) {
                 return t.call("memcpy", {t.konst(0xF000, kTyUint),
                                          t.node(kDRegVar, kTyPointer, kDE), t.konst(3, kTyUint)});
             },
             {"push/1(DE)", "movw/1(HL, 61440)", "deleted", "mov/2(C, 3)", "deleted",
              "mov/8([de], 0) 0x00000800", "mov/9([hl], 0) 0x00000800", "incw/1(DE) 0x00000800",
              "incw/1(HL) 0x00000800", "dbnz/4(C, 1, -4) 0x00000800", "label/5(L0001, 0, 0)",
              "pop/1(DE)", "movw/1(HL, 61440)"},
             "kind=1000 reg=HL ofs=0 type=pointer"},
            // Any other source comes in through AX while DE's owner is saved. The
            // fixed destination is loaded again after the loop (held back until used).
            {"memcpy with DE in use",
             "DE=regvar",
             [](StaticBuiltins& t) {
                 return t.call("memcpy", {t.konst(0xF000, kTyUint), t.var("w", kTyUint),
                                          t.konst(300, kTyUint)});
             },
             {"push/1(DE)",
              "movw/1(HL, 61440)",
              "deleted",
              "movw/11(AX, w, 0)",
              "movw/30(DE, AX)",
              "movw/1(BC, 300)",
              "deleted",
              "label/5(L0001, 0, 0)",
              "mov/0(A, C)",
              "or/0(A, B)",
              "bz/5(L0002)",
              "mov/8([de], 0)",
              "mov/9([hl], 0)",
              "decw/1(BC)",
              "incw/1(DE)",
              "incw/1(HL)",
              "br/5(L0001)",
              "label/5(L0002, 0, 0)",
              "pop/1(DE)",
              "movw/1(HL, 61440)"},
             "kind=1000 reg=HL ofs=0 type=pointer"},
            // HL taken: the address goes to DE, the word read with an increment.
            {"peekw through DE",
             "HL=busy",
             [](StaticBuiltins& t) { return t.call("peekw", {t.node(kDInReg, kTyUint, kAX)}); },
             {"movw/30(DE, AX)", "mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)"},
             "kind=1000 reg=AX ofs=0 type=uint"},
            {"pokew of a constant through DE",
             "HL=busy",
             [](StaticBuiltins& t) {
                 return t.call("pokew", {t.node(kDInReg, kTyUint, kBC), t.konst(0x1234, kTyUint)});
             },
             {"push/1(BC)", "pop/1(DE)", "movw/1(AX, 4660)", "xch/0(A, X)", "mov/9([de], 0)",
              "incw/1(DE)", "xch/0(A, X)", "mov/9([de], 0)"},
             ""},
            // SP changes with nothing saved around it (a pop would read the new stack).
            {"__setsp with live pairs",
             "BC=busy HL=busy",
             [](StaticBuiltins& t) { return t.call("__setsp", {t.var("w", kTyUint)}); },
             {"movw/11(AX, w, 0)", "movw/13()"},
             "kind=0 ofs=0 type=0"},
            // A value in a register of the current bank crosses into bank 3 on the
            // stack; the live pairs are saved before the switch and come back after.
            {"__hromcall of a value in BC",
             "HL=busy",
             [](StaticBuiltins& t) {
                 return t.call("__hromcall", {t.konst(0x8C0, kTyUint), t.konst(2),
                                              t.node(kDInReg, kTyPointer, kBC)});
             },
             {"push/1(HL)", "push/13()", "push/1(BC)", "sel/0(3)", "pop/1(HL)", "mov/2(C, 2)",
              "call/9(08C0H)", "pop/13()", "mov/21(A, 0FEE3H)", "pop/1(HL)"},
             "kind=1000 reg=A ofs=0 type=uchar"},
            // A constant divisor 0: 534, no code, the constant 0 as the value.
            {"divuw by 0",
             "",
             [](StaticBuiltins& t) {
                 return t.call("divuw", {t.var("w", kTyUint), t.konst(0)});
             },
             {},
             "kind=259 value=0 ofs=0 type=uint",
             "E0534"},
            // The carry is taken into A only when the value is used: held back.
            {"__getcy held back",
             "",
             [](StaticBuiltins& t) { return t.call("__getcy", {}); },
             {},
             "kind=1000 reg=A ofs=0 type=bit"},
            // mulu: a byte in memory comes through A, which moves the operand held
            // there to C; the one not in A goes to X.
            {"mulu with A loaded",
             "",
             [](StaticBuiltins& t) {
                 return t.call("mulu", {t.var("g", kTyUchar), t.node(kDInReg, kTyUchar, kA)});
             },
             {"mov/18(C, A)", "mov/16(A, g, 0)", "xch/0(A, C)", "mov/18(X, A)", "xch/0(A, C)",
              "mulu/4(X)"},
             "kind=1000 reg=AX ofs=0 type=uint"},
        });
}

} // namespace
} // namespace q3v::cgs
