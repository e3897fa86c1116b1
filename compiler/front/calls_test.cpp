// Calls through the real makers: the call node, implicit declarations, the callers' kinds,
// the leaf flag, names that are no values, and the comma operator.
#include "compiler/front/declarations.h"
#include "compiler/front/makers_test_env.h"
#include "compiler/front/statements.h"

#include <gtest/gtest.h>

namespace q3v::front {
namespace {

using namespace core;
using testing::MakersTest;

class CallsTest : public MakersTest {
  protected:
    void SetUp() override {
        MakersTest::SetUp();
        // fndef and the statement state are globals, so a test that went inside a function would
        // otherwise leave the next one there too.
        statements_reset();
        fndef = 0;
    }
    void TearDown() override {
        fndef = 0;
        MakersTest::TearDown();
    }
    // A function entered in the table with that attribute word and parameter records.
    std::uint32_t function(const std::string& name, std::uint32_t attr, std::uint32_t params = 0,
                           std::uint32_t ret = 0) {
        std::uint32_t ft = type(kTyFunc, ret != 0 ? ret : type(kTyInt));
        TypRec t = typ_load(ft);
        // The attribute word belongs to the function's type record and not to its symbol, because
        // function_attr reads it from there.
        t.set_attr(attr);
        t.set_list(params);
        typ_store(ft, t);
        std::uint32_t s = make_sym(name, kClsFunction, kStExtern, 0, ft);
        return addsym(s);
    }
    // Being inside the definition of a function with that attribute word.
    void inside(std::uint32_t attr) {
        // act46 finds the caller through fndef and the node's a field, so a bare function node is
        // enough and no body is needed.
        std::uint32_t f = function("current", attr);
        std::uint32_t node = gen_snode();
        SnodeRec n = snode_load(node);
        n.set_kind(kSnFunction);
        n.set_a(f);
        snode_store(node, n);
        fndef = node;
        std::strcpy(nowFuncName, "current");
    }
    std::uint32_t call(const std::string& name, std::uint32_t args = 0) {
        // Each run starts with no messages, and the numbers it raises stand in messages_ in order,
        // with a space between them.
        return run([&] { return act46(operand(name), args, &at_); });
    }
    std::uint32_t args(std::initializer_list<const char*> texts) {
        std::uint32_t list = 0;
        for (const char* t : texts)
            list = list == 0 ? l_make(kOpArg, operand(t), 0) : l_make(kOpArg, list, operand(t));
        return list;
    }
};

TEST_F(CallsTest, TheCallNode) {
    // There is no parameter list, so the two arguments are not counted, and outside the static
    // model a plain function without a prototype raises nothing.
    function("g", 0, 0, type(kTyLong));
    std::uint32_t c = call("g", args({"1", "2"}));
    EXPECT_EQ(messages_, "");
    EnodeRec n = node(c);
    EXPECT_EQ(n.op(), kOpCall);
    EXPECT_EQ(kind(c), kTyLong);
    EXPECT_EQ(kindOf(node(n.left()).type()), kTyFunc); // the pointer level is gone
    EXPECT_EQ(node(n.right()).op(), kOpArg);
    // without arguments
    c = call("g");
    EXPECT_EQ(node(c).op(), kOpCall);
    EXPECT_EQ(node(c).right(), 0u);
}

TEST_F(CallsTest, ImplicitDeclarationOnce) {
    // The name is unknown here, so the call must both raise 745 and leave an extern int function
    // in the table for the second call to find.
    std::uint32_t c = call("g", args({"1"}));
    EXPECT_EQ(messages_, "745");
    std::uint32_t g = isdefined("g", kSpaceOrdinary);
    ASSERT_NE(g, 0u);
    SymRec s = sym_load(g);
    EXPECT_EQ(s.cls(), kClsFunction);
    EXPECT_EQ(s.storage(), kStExtern);
    EXPECT_EQ(kindOf(s.type()), kTyFunc);
    EXPECT_EQ(typ_load(s.type()).implicit(), 1u);
    EXPECT_EQ(kind(c), kTyInt);
    call("g", args({"2", "3"}));
    EXPECT_EQ(messages_, ""); // declared now, and without a prototype nothing is counted
    // the static model says 785
    commdata.mem_model = kModelStatic;
    // A fresh name is needed, since g is declared by now and would not reach the implicit
    // declaration.
    call("h");
    EXPECT_EQ(messages_, "785");
}

TEST_F(CallsTest, CallersOfTheirKinds) {
    function("plain", 0);
    function("builtin", kFnCompiler);
    function("noproto_norec", kFnNorec);
    function("noproto_flashf", kFnFlashf);
    function("intr", kFnInterrupt);
    function("task", kFnTask);
    // A caller of 0 is an ordinary function, so those rows test the callee's kind, and the others
    // test the caller's. The rows without arguments show that 543 and 552 depend on arguments
    // being passed.
    struct Case {
        std::uint32_t caller;
        const char* callee;
        bool with_args;
        const char* messages;
    };
    const Case cases[] = {
        {kFnNorec, "plain", false, "512"},  {kFnNorec, "builtin", false, ""},
        {kFnMxcall, "plain", false, "512"}, {kFnFlashf, "plain", false, "550"},
        {kFnFlashf, "builtin", false, ""},  {0, "noproto_norec", true, "543"},
        {0, "noproto_norec", false, ""},    {0, "noproto_flashf", true, "552"},
        {0, "intr", false, "773"},          {0, "task", false, "775"},
    };
    for (const Case& c : cases) {
        inside(c.caller);
        call(c.callee, c.with_args ? args({"1"}) : 0);
        EXPECT_EQ(messages_, c.messages) << c.callee << " from " << c.caller;
    }
}

TEST_F(CallsTest, LeafAndRecursionInTheStaticModel) {
    commdata.mem_model = kModelStatic;
    function("builtin", kFnCompiler);
    function("plain", 0, 0);
    inside(0);
    // The compiler function has to come first: act46 clears the leaf flag and does not set it
    // again, so after the plain call a kept flag could no longer be seen.
    call("builtin");
    EXPECT_EQ(leaffuncf, 1u);
    call("plain");
    EXPECT_EQ(leaffuncf, 0u);
    // inside() entered its function under this name, so the callee's symbol is the caller's own
    // and the call is a direct recursion.
    call("current");
    EXPECT_EQ(messages_, "549");
}

TEST_F(CallsTest, NotAFunction) {
    declare("x", type(kTyInt));
    std::uint32_t fn = operand("x");
    std::uint32_t got = run([&] { return act46(fn, 0, &at_); });
    EXPECT_EQ(messages_, "307");
    EXPECT_NE(out_.find("'x'"), std::string::npos);
    // The expression comes back unchanged, without a call node around it.
    EXPECT_EQ(got, fn);
    // A constant has no symbol, so the message carries a blank where the name would stand.
    std::uint32_t one = operand("1");
    got = run([&] { return act46(one, 0, &at_); });
    EXPECT_EQ(messages_, "307");
    EXPECT_NE(out_.find("' '"), std::string::npos);
}

// __set_il's internal checks raise 101 and hand back the callee; nothing ends the pass.
TEST_F(CallsTest, InterruptLevelInternalChecks) {
    std::uint32_t inter = type(kTyInter);
    // Two parameter records, an int linked to an interrupt source, so that the call passes its
    // argument checks and 101 is the only message.
    std::uint32_t p = gen_para();
    ParaRec r;
    r.set_type(type(kTyInt));
    std::uint32_t p2 = gen_para();
    ParaRec r2;
    r2.set_type(inter);
    para_store(p2, r2);
    r.set_next(p2);
    para_store(p, r);
    function("__set_il", kFnCompiler, p, type(kTyVoid));
    std::uint32_t src = make_sym("INTFAR", kClsObject, kStExtern, 0, inter);
    SymRec s = sym_load(src);
    s.set_value(0x30); // its flags would be MK1L and PR1L, which this unit does not declare
    sym_store(src, s);
    addsym(src);
    std::uint32_t fn = operand("__set_il");
    // Level 0 chooses the mask table, and 0x30 gives (48 - 4) / 16 = 2, so MK1L is looked up and
    // not found.
    std::uint32_t got = run([&] { return act46(fn, args({"0", "INTFAR"}), &at_); });
    EXPECT_EQ(messages_, "101");
    EXPECT_NE(out_.find("action3"), std::string::npos);
    // The callee's node is not yet turned into the flag register when this lookup fails.
    EXPECT_EQ(got, fn);
}

TEST_F(CallsTest, NamesThatAreNoValues) {
    std::uint32_t td = make_sym("T", kClsTypedef, 0, 0, type(kTyInt));
    addsym(td);
    run([&] { return act47(operand("T")); });
    // A typedef name is reported twice, first as no value and then as a type; the undeclared name
    // below gets the first message alone.
    EXPECT_EQ(messages_, "711 308");
    run([&] { return act47(operand("nowhere")); });
    EXPECT_EQ(messages_, "711");
    declare("v", type(kTyInt));
    run([&] { return act47(operand("v")); });
    EXPECT_EQ(messages_, "");
}

TEST_F(CallsTest, TheCommaTakesTheRightOperand) {
    declare("a", type(kTyInt));
    declare("c", type(kTyChar));
    std::uint32_t left = operand("a");
    at_ = {7, file_};
    std::uint32_t right = operand("c");
    std::uint32_t comma = act45(left, right);
    EnodeRec n = node(comma);
    EXPECT_EQ(n.op(), kOpComma);
    EXPECT_EQ(n.left(), left);
    EXPECT_EQ(n.right(), right);
    EXPECT_EQ(n.line(), 7u);
    EXPECT_EQ(kind(comma), kTyChar);
    EXPECT_NE(n.type(), node(right).type()); // a copy
}

} // namespace
} // namespace q3v::front
