// Function definitions on records made directly: the static model's register variables, the
// old-style parameter declarations, the end of a definition.
#include "compiler/front/functions.h"

#include "compiler/front/declarations.h"
#include "compiler/front/frame.h"
#include "compiler/front/front_test_env.h"
#include "compiler/front/parser.h"
#include "compiler/front/statements.h"
#include "compiler/front/types.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

// Fixture whose helpers build symbol and node records directly, so no source text is parsed. SetUp
// selects the static model, because select_registers is tested for it; a test of other behaviour
// sets commdata.mem_model itself.
class FunctionsTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        hashinit();
        yyfilename = file_;
        yylineno = 9;
        decls_reset();
        statements_reset();
        commdata.mem_model = kModelStatic;
    }
    // fndef is a global that definitions set, so it is cleared here to keep a node number of one
    // test out of the next.
    void TearDown() override {
        fndef = 0;
        FrontTest::TearDown();
    }
    // Returns the numbers of the messages f prints, as text; an empty string means that f reported
    // nothing.
    std::string run(const std::function<void()>& f) {
        ::testing::internal::CaptureStdout();
        f();
        return message_numbers(::testing::internal::GetCapturedStdout());
    }
    // The use count is set in a local record and takes effect through sym_store. All these symbols
    // are named "v", so the tests tell them apart by the returned number alone.
    std::uint32_t var(std::uint32_t kind, std::uint32_t storage, std::uint32_t uses) {
        std::uint32_t s = make_sym("v", kClsObject, storage, 1, make_type(kind));
        SymRec r = sym_load(s);
        r.set_uses(uses);
        sym_store(s, r);
        return s;
    }
    // Links one kSnDecl node per symbol, in list order, and returns the first node, or 0 for an
    // empty list. A node's next link is written only when its successor exists, which is why the
    // tail is kept.
    std::uint32_t chain(std::initializer_list<std::uint32_t> syms) {
        std::uint32_t head = 0, tail = 0;
        for (std::uint32_t s : syms) {
            std::uint32_t n = gen_snode();
            SnodeRec r = snode_load(n);
            r.set_kind(kSnDecl);
            r.set_a(s);
            snode_store(n, r);
            if (tail != 0) {
                SnodeRec p = snode_load(tail);
                p.set_next(n);
                snode_store(tail, p);
            } else {
                head = n;
            }
            tail = n;
        }
        return head;
    }
    // The choice is visible only in the storage bits, so the symbol is loaded afresh for each
    // question.
    bool in_register(std::uint32_t s) { return (sym_load(s).storage() & kStRegister) != 0; }
    bool in_sreg(std::uint32_t s) { return (sym_load(s).storage() & kStSreg) != 0; }
};

TEST_F(FunctionsTest, RegisterVariablesOfTheStaticModel) {
    const std::uint32_t reg_auto = kStAuto | kStRegister;
    // register int a, b: the more used one keeps its register
    std::uint32_t a = var(kTyInt, reg_auto, 1), b = var(kTyInt, reg_auto, 3);
    // With 1 use against 3, b wins and a loses its kStRegister bit: two ints do not both fit,
    // while the two chars below do.
    select_registers(0, chain({a, b}));
    EXPECT_FALSE(in_register(a));
    EXPECT_TRUE(in_register(b));
    // register char a, b: both fit
    std::uint32_t c = var(kTyChar, reg_auto, 1), d = var(kTyChar, reg_auto, 1);
    select_registers(0, chain({c, d}));
    EXPECT_TRUE(in_register(c));
    EXPECT_TRUE(in_register(d));
    // equal uses: a pointer goes first; parameters are offered before locals
    std::uint32_t p = var(kTyPointer, kStParam | kStRegister, 2), i = var(kTyInt, reg_auto, 2);
    select_registers(chain({p}), chain({i}));
    EXPECT_TRUE(in_register(p));
    EXPECT_FALSE(in_register(i));
    // Both are locals here and the int stands first in the chain, so the tie at 2 uses is settled
    // by the type and not by the position.
    std::uint32_t i2 = var(kTyInt, reg_auto, 2), p2 = var(kTyPointer, reg_auto, 2);
    select_registers(0, chain({i2, p2}));
    EXPECT_FALSE(in_register(i2));
    EXPECT_TRUE(in_register(p2));
    // a long never fits; an unused variable is never chosen
    std::uint32_t l = var(kTyLong, reg_auto, 9), z = var(kTyChar, reg_auto, 0);
    // Nine uses do not help the long. z is a char and would fit, so its use count of 0 is what
    // keeps it out.
    select_registers(0, chain({l, z}));
    EXPECT_FALSE(in_register(l));
    EXPECT_FALSE(in_register(z));
}

TEST_F(FunctionsTest, ShortDirectVariablesFillTheRest) {
    const std::uint32_t reg_auto = kStAuto | kStRegister;
    // Makes new symbols on every call, because select_registers changes the storage bits of those
    // it is given. The result holds the register bits of r, s1, s2 and taken, then the
    // short-direct bits of s1 and s2.
    auto fill = [&](std::uint32_t code) {
        commdata.code_bits = code;
        std::uint32_t r = var(kTyChar, reg_auto, 5);
        std::uint32_t s1 = var(kTyChar, kStAuto | kStSreg, 4);
        std::uint32_t s2 = var(kTyChar, kStAuto | kStSreg, 6);
        std::uint32_t taken = var(kTyChar, kStAuto | kStSreg, 9);
        SymRec t = sym_load(taken);
        // With 9 uses this is the most used variable of the chain, so only its taken address can
        // explain that it gets no register.
        t.set_addrof(1);
        sym_store(taken, t);
        select_registers(0, chain({r, s1, s2, taken}));
        return std::vector<bool>{in_register(r),     in_register(s1), in_register(s2),
                                 in_register(taken), in_sreg(s1),     in_sreg(s2)};
    };
    // with both code bits the more used sreg char takes the byte left
    EXPECT_EQ(fill(0x41000000), (std::vector<bool>{true, false, true, false, true, false}));
    // One code bit without the other moves neither variable: r keeps its register, and s1 and s2
    // keep kStSreg. With both bits s2, at 6 uses against 4, trades kStSreg for a register.
    EXPECT_EQ(fill(0x01000000), (std::vector<bool>{true, false, false, false, true, true}));
    EXPECT_EQ(fill(0x40000000), (std::vector<bool>{true, false, false, false, true, true}));
}

TEST_F(FunctionsTest, OldStyleDeclarationsBecomeParameters) {
    std::uint32_t a = var(kTyInt, kStRegister, 0);
    std::uint32_t b = var(kTyInt, kStStatic, 0);
    std::uint32_t f = make_sym("f", kClsFunction, 0, 0, make_type(kTyFunc));
    EXPECT_EQ(run([&] { act4(chain({a, b, f})); }), "710");
    // The register bit survives next to kStParam, while the static storage of b is replaced and
    // not combined. The function symbol in the same chain keeps its storage of 0.
    EXPECT_EQ(sym_load(a).storage(), kStParam | kStRegister);
    EXPECT_EQ(sym_load(b).storage(), kStParam);
    EXPECT_EQ(sym_load(a).level(), 1u);
    EXPECT_EQ(sym_load(f).storage(), 0u);
}

TEST_F(FunctionsTest, TheEndOfADefinition) {
    commdata.mem_model = 1;
    // Puts the globals in the state of a definition in progress: fndef holds the new node and
    // funcTypeIsVoid follows the return type. retCount is left alone, so a test sets it
    // afterwards.
    auto definition = [&](std::uint32_t ret) {
        std::uint32_t ft = make_type(kTyFunc, make_type(ret));
        std::uint32_t node = gen_snode();
        SnodeRec n = snode_load(node);
        n.set_kind(kSnFunction);
        n.set_a(make_sym("f", kClsFunction, 0, 0, ft));
        snode_store(node, n);
        fndef = node;
        funcTypeIsVoid = ret == kTyVoid ? 1 : 0;
        return node;
    };
    std::uint32_t node = definition(kTyInt);
    frame.max_local = 5;
    // An int function that has counted no return gets 622. The second argument, 77, must arrive in
    // field c of the same node.
    EXPECT_EQ(run([&] { EXPECT_EQ(act3(node, 77), node); }), "622");
    SnodeRec n = snode_load(node);
    EXPECT_EQ(n.c(), 77u);
    EXPECT_EQ(n.d(), 6u); // the local area rounded up to even
    EXPECT_EQ(frame.max_local, 0u);
    EXPECT_EQ(fndef, 0u);
    node = definition(kTyVoid);
    EXPECT_EQ(run([&] { act3(node, 0); }), "");
    node = definition(kTyInt);
    // One counted return is enough to silence 622. act3 clears the count, so the next definition
    // starts from 0.
    retCount = 1;
    EXPECT_EQ(run([&] { act3(node, 0); }), "");
    EXPECT_EQ(retCount, 0u);
    // the static model stores the leaf flag
    commdata.mem_model = kModelStatic;
    node = definition(kTyVoid);
    // The flag goes into field d, where the other model keeps the local size. act3 then sets it
    // back to 1, which is why the next definition stores 1 without any setting here.
    leaffuncf = 0;
    act3(node, 0);
    EXPECT_EQ(snode_load(node).d(), 0u);
    EXPECT_EQ(leaffuncf, 1u);
    node = definition(kTyVoid);
    act3(node, 0);
    EXPECT_EQ(snode_load(node).d(), 1u);
    // a failed definition: only the reset
    EXPECT_EQ(run([&] { EXPECT_EQ(act3(0, 5), 0u); }), "");
}

} // namespace
} // namespace q3v::front
