// The statement makers: node fields of every kind, the labels of a switch, break and continue,
// conditions, return values, goto and label definitions.
#include "compiler/front/statements.h"

#include "compiler/front/declarations.h"
#include "compiler/front/front_test_env.h"
#include "compiler/front/lexer.h"
#include "compiler/front/parser.h"
#include "compiler/front/types.h"
#include "compiler/front/use_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

class StatementsTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        hashinit();
        yyfilename = file_;
        yylineno = 2;
        decls_reset();
        statements_reset();
        fndef = 0;
        loopStk = ifCount = 0;
        w505off();
        int_ = make_type(kTyInt);
    }
    void TearDown() override {
        statements_reset();
        fndef = 0;
        loopStk = ifCount = 0;
        FrontTest::TearDown();
    }
    Pos at(std::uint32_t line) {
        positions_.push_back(std::make_unique<ParseValue>(ParseValue{line, file_}));
        return positions_.back().get();
    }
    std::uint32_t constant(std::uint32_t value, std::uint32_t type = 0) {
        return make_node(kOpInt, type ? type : make_type(kTyInt | kTqConst), value);
    }
    std::uint32_t var(const char* name, std::uint32_t type) {
        return make_node(kOpIdent, type, make_sym(name, kClsObject, kStAuto, 1, type));
    }
    // Messages as "line:number", blank-separated.
    std::string run(const std::function<void()>& f) {
        ::testing::internal::CaptureStdout();
        f();
        std::string out = ::testing::internal::GetCapturedStdout(), got;
        std::regex msg(R"(\((\d+)\) : \S+ \w+ [A-Z](\d{4}):)");
        for (std::sregex_iterator it(out.begin(), out.end(), msg), end; it != end; ++it) {
            if (!got.empty()) got += ' ';
            got += (*it)[1].str() + ":" + std::to_string(std::stoi((*it)[2]));
        }
        return got;
    }
    // A function definition node being parsed, returning `ret`.
    void in_function(std::uint32_t ret, bool is_void = false) {
        std::uint32_t ft = make_type(kTyFunc, ret);
        std::uint32_t f = make_sym("f", kClsFunction, 0, 0, ft);
        fndef = make_statement(kSnFunction, nullptr, f);
        funcTypeIsVoid = is_void ? 1 : 0;
        std::strcpy(nowFuncName, "f");
    }
    std::uint32_t int_ = 0;
    std::vector<std::unique_ptr<ParseValue>> positions_;
};

TEST_F(StatementsTest, EveryKindWithItsFields) {
    std::uint32_t c = var("c", int_), e = var("e", int_), s = constant(1);
    std::uint32_t body = ex_make(e, at(3));
    struct Case {
        std::uint32_t node, kind, a, b, c, d, line;
    };
    ++loopStk, ++loopStk, ++loopStk, ++loopStk, ++ifCount;
    std::uint32_t header = for_cond(s, c, e);
    const Case cases[] = {
        {cs_make(7, body, at(4), at(9)), kSnCompound, 7, body, 9, 0, 4},
        {ex_make(0, at(5)), kSnExpr, 0, 0, 0, 0, 5},
        {if_make(c, body, body, at(6)), kSnIf, c, body, body, 0, 6},
        {wh_make(c, body, at(7)), kSnWhile, c, body, 0, 0, 7},
        {do_make(body, c, at(8)), kSnDo, body, c, 0, 0, 8},
        {fo_make(header, body, at(9)), kSnFor, s, c, e, body, 9},
        {fo_make(for_cond(0, 0, 0), body, at(10)), kSnFor, 0, 0, 0, body, 10},
        {re_make(0, at(11)), kSnReturn, 0, 0, 0, 0, 11},
        {as_make("12", at(12), kSnAsmBlock), kSnAsmBlock, 12, 0, 0, 0, 12},
        {as_make("7", at(13), kSnAsmStmt), kSnAsmStmt, 7, 0, 0, 0, 13},
        {la_make(99, body, at(14)), kSnLabel, 99, body, 0, 0, 14},
    };
    for (const Case& k : cases) {
        SnodeRec n = snode_load(k.node);
        EXPECT_EQ(n.kind(), k.kind);
        EXPECT_EQ(n.a(), k.a) << k.kind;
        EXPECT_EQ(n.b(), k.b) << k.kind;
        EXPECT_EQ(n.c(), k.c) << k.kind;
        EXPECT_EQ(n.d(), k.d) << k.kind;
        EXPECT_EQ(n.line(), k.line) << k.kind;
        EXPECT_EQ(n.file(), file_) << k.kind;
    }
    // Each loop took back what the lexer counted: do and its while are two keywords.
    EXPECT_EQ(loopStk, 0);
    EXPECT_EQ(ifCount, 0);
    // A label refused at the nesting limit leaves the statement alone.
    EXPECT_EQ(la_make(0, body, at(15)), body);
}

TEST_F(StatementsTest, SwitchLabels) {
    swStk.push_back({0, 0});
    std::string out = run([&] {
        for (int i = 0; i < 257; ++i)
            ca_make(constant(static_cast<std::uint32_t>(i)), 0, at(3));
    });
    EXPECT_EQ(out, "");
    EXPECT_EQ(run([&] { ca_make(constant(300), 0, at(4)); }), "4:607");
    EXPECT_EQ(run([&] { de_make(0, at(5)); }), "5:607");
    swStk.back() = {0, 0};
    EXPECT_EQ(run([&] {
                  de_make(0, at(6));
                  de_make(0, at(7));
              }),
              "7:609");
    // A case value must be an integer constant, casts looked through.
    std::uint32_t cast = make_node(kOpCast, int_, 0, make_type(kTyChar), constant(1));
    EXPECT_EQ(run([&] { ca_make(cast, 0, at(8)); }), "");
    EXPECT_EQ(run([&] { ca_make(var("v", int_), 0, at(9)); }), "9:606");
    EXPECT_EQ(run([&] { ca_make(make_node(kOpFloat, make_type(kTyFloat)), 0, at(10)); }), "10:606");
    std::uint32_t value = constant(3);
    std::uint32_t node = ca_make(value, 77, at(11));
    EXPECT_EQ(snode_load(node).a(), value);
    EXPECT_EQ(snode_load(node).b(), 77u);
    swStk.clear();
    EXPECT_EQ(run([&] {
                  ca_make(constant(1), 0, at(12));
                  de_make(0, at(13));
              }),
              "12:604 13:608");
}

TEST_F(StatementsTest, WhatTheSwitchBodyStartsWith) {
    std::uint32_t x = var("x", int_);
    auto body_of = [&](std::uint32_t first) { return cs_make(0, first, at(3), at(9)); };
    std::uint32_t assignment = ex_make(make_node(kOpAssign, int_, 0, x, constant(1)), at(4));
    ++loopStk;
    std::uint32_t loop = wh_make(x, 0, at(5));
    std::uint32_t label = make_statement(kSnCase, at(6), constant(1));
    struct Case {
        std::uint32_t body;
        const char* messages;
    };
    const Case cases[] = {
        {body_of(assignment), "4:615"},
        {body_of(loop), "5:613"},
        {body_of(0), "3:615"},
        {body_of(body_of(label)), ""},
        {body_of(make_statement(kSnDefault, at(6))), ""},
        {body_of(make_statement(kSnLabel, at(6))), ""},
        {assignment, "4:615"},
        {0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run([&] { sw_make(x, c.body, at(2)); }), c.messages);
}

TEST_F(StatementsTest, BreakAndContinueOutside) {
    EXPECT_EQ(run([&] {
                  br_make(at(3));
                  co_make(at(4));
              }),
              "3:620 4:620");
    swStk.push_back({0, 0});
    EXPECT_EQ(run([&] {
                  br_make(at(5));
                  co_make(at(6));
              }),
              "6:620");
    swStk.clear();
    ++loopStk;
    EXPECT_EQ(run([&] {
                  br_make(at(7));
                  co_make(at(8));
              }),
              "");
    EXPECT_EQ(snode_load(br_make(at(9))).kind(), kSnBreak);
    EXPECT_EQ(snode_load(co_make(at(9))).kind(), kSnContinue);
}

TEST_F(StatementsTest, Conditions) {
    std::uint32_t x = var("x", int_);
    std::uint32_t st = make_type(kTyStruct, 2, 1);
    std::uint32_t assign = make_node(kOpAssign, int_, 0, x, constant(1));
    std::uint32_t bit = make_node(kOpIdent, make_type(kTyBit));
    std::uint32_t fl = make_node(kOpIdent, make_type(kTyFloat));
    std::uint32_t ptr = make_node(kOpIdent, make_type(kTyPointer, int_));
    std::uint32_t s = make_node(kOpIdent, st);
    std::uint32_t err = make_node(kOpError, make_type(kTyVoid));
    struct Case {
        std::uint32_t cond;
        const char* loops;   // if, while, do, for
        const char* switch_; // switch
    };
    const Case cases[] = {
        {assign, "3:504 3:504 3:504 3:504", ""},
        {bit, "", ""},
        {fl, "", "3:538"},
        {ptr, "", "3:538"},
        {s, "3:538 3:538 3:538 3:538", "3:538"},
        {err, "", ""},
    };
    for (const Case& c : cases) {
        loopStk = 3;
        ifCount = 1;
        EXPECT_EQ(run([&] {
                      if_make(c.cond, 0, 0, at(3));
                      wh_make(c.cond, 0, at(3));
                      do_make(0, c.cond, at(3));
                      fo_make(for_cond(0, c.cond, 0), 0, at(3));
                  }),
                  c.loops);
        EXPECT_EQ(run([&] { sw_make(c.cond, 0, at(3)); }), c.switch_);
    }
    // A for header without a condition checks nothing.
    EXPECT_EQ(run([&] { fo_make(for_cond(assign, 0, assign), 0, at(4)); }), "");
}

TEST_F(StatementsTest, ReturnValues) {
    std::uint32_t x = var("x", int_);
    in_function(int_);
    EXPECT_EQ(run([&] { re_make(0, at(3)); }), "");
    EXPECT_EQ(retCount, 0u);
    EXPECT_EQ(run([&] { re_make(x, at(4)); }), "");
    EXPECT_EQ(retCount, 1u);
    in_function(make_type(kTyVoid), true);
    EXPECT_EQ(run([&] { re_make(constant(1), at(5)); }), "5:621");
    EXPECT_EQ(run([&] { re_make(0, at(6)); }), "");
    // Outside a function nothing is checked.
    fndef = 0;
    EXPECT_EQ(run([&] { re_make(constant(1), at(7)); }), "");
}

TEST_F(StatementsTest, ReturnValueRules) {
    std::uint32_t ch = make_type(kTyChar), fl = make_type(kTyFloat), bit = make_type(kTyBit);
    std::uint32_t s1 = make_type(kTyStruct, 2, 11), s2 = make_type(kTyStruct, 2, 12);
    auto ptr = [&](std::uint32_t to) { return make_type(kTyPointer, to); };
    auto value = [&](std::uint32_t type) { return make_node(kOpIdent, type, 1); };
    struct Case {
        std::uint32_t target, value;
        const char* messages;
    };
    const Case cases[] = {
        {int_, value(fl), ""},
        {ch, value(int_), ""},
        {bit, value(int_), ""},
        {int_, value(bit), ""}, // a bit converts to 0 or 1 either way
        {bit, value(bit), ""},
        {s1, value(s1), ""},
        {s1, value(s2), "3:404"},
        {s1, value(int_), "3:404"},
        {ptr(int_), value(ptr(int_)), ""},
        {ptr(int_), value(ptr(make_type(kTyVoid))), ""},
        {ptr(int_), value(ptr(ch)), "3:411"},
        {ptr(s1), value(ptr(s2)), "3:413"},
        {ptr(int_), constant(0), ""},
        {ptr(int_), constant(5), "3:410"},
        {ptr(int_), value(int_), "3:410"},
        {ptr(int_), value(fl), "3:532"},
        {int_, value(ptr(int_)), "3:410"},
        {bit, value(s1), "3:402"},
        {int_, value(s1), "3:402"},
    };
    for (const Case& c : cases) {
        in_function(c.target);
        EXPECT_EQ(run([&] { re_make(c.value, at(3)); }), c.messages) << &c - cases;
    }
}

TEST_F(StatementsTest, GotoAndLabels) {
    std::uint32_t g = 0;
    EXPECT_EQ(run([&] { g = go_make("out", at(3)); }), "");
    std::uint32_t label = snode_load(g).a();
    SymRec s = sym_load(label);
    EXPECT_EQ(s.cls(), kClsLabelUndefined);
    EXPECT_EQ(s.refs(), 1u);
    EXPECT_EQ(s.line(), 3u);
    EXPECT_EQ(kindOf(s.type()), kTyLabel);
    // The definition later resolves to the same symbol.
    EXPECT_EQ(act5("out", 2, at(5)), label);
    s = sym_load(label);
    EXPECT_EQ(s.cls(), kClsLabel);
    EXPECT_EQ(s.level(), 2u);
    EXPECT_EQ(s.line(), 5u);
    EXPECT_EQ(run([&] { act5("out", 2, at(6)); }), "6:713");
    // A goto to a defined label names it.
    std::uint32_t again = go_make("out", at(7));
    EXPECT_EQ(snode_load(again).a(), label);
}

TEST_F(StatementsTest, ThirtyThreeLabelsAFunction) {
    std::string out = run([&] {
        for (int i = 0; i < 33; ++i)
            ASSERT_NE(go_make(("l" + std::to_string(i)).c_str(), at(3)), 0u);
    });
    EXPECT_EQ(out, "");
    // The 34th forward goto disappears.
    EXPECT_EQ(run([&] { EXPECT_EQ(go_make("l33", at(4)), 0u); }), "4:603");
    EXPECT_EQ(isdefined("l33", kSpaceLabel), 0u);
    // A 34th defined label is returned but neither kept nor entered.
    std::uint32_t l = 0;
    EXPECT_EQ(run([&] { l = act5("m", 1, at(5)); }), "5:603");
    EXPECT_NE(l, 0u);
    EXPECT_EQ(isdefined("m", kSpaceLabel), 0u);
}

} // namespace
} // namespace q3v::front
