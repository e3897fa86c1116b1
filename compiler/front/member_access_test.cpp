// Member access: the member node, the access type with the structure's qualifiers, refusals.
#include "compiler/front/front_test_env.h"
#include "compiler/front/parser.h"
#include "compiler/front/types.h"

#include <gtest/gtest.h>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

// Checks s_make against a hand-built member list: an int "a" followed by a four-element char array
// "b". SetUp makes the symbols and the list, the tests wrap that list in structure types and
// operands, and access() runs the maker while capturing its message numbers. The tests depend on
// member positions that SetUp stores anew for each of them.
class MemberAccessTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        yyfilename = file_;
        yylineno = 2;
        std::uint32_t in = make_type(kTyInt);
        std::uint32_t chars = make_type(kTyArray, 4, make_type(kTyChar));
        a_ = make_sym("a", kClsObject | kClsMember, 0, 0, in);
        b_ = make_sym("b", kClsObject | kClsMember, 0, 0, chars);
        // The list is linked back to front: b's record is stored while its next is still 0, then
        // the same local record is refilled for a and pointed at mb, which gives a, then b, then
        // the end.
        std::uint32_t mb = gen_mem(), ma = gen_mem();
        MemRec r;
        r.set_sym(b_);
        mem_store(mb, r);
        r.set_sym(a_);
        r.set_next(mb);
        mem_store(ma, r);
        members_ = ma;
    }
    std::uint32_t node(std::uint32_t op, std::uint32_t type, std::uint32_t value = 0) {
        return make_node(op, type, value);
    }
    std::uint32_t var(std::uint32_t type) {
        // The operand carries a real symbol because message 516 reads the variable's name through
        // the node's value.
        return node(kOpIdent, type, make_sym("s", kClsObject, 2, 1, type));
    }
    struct Made {
        std::uint32_t node;
        std::string messages;
    };
    Made access(std::uint32_t code, std::uint32_t operand, const char* member) {
        ParseValue pos{6, file_};
        ::testing::internal::CaptureStdout();
        std::uint32_t got = s_make(code, operand, member, &pos);
        return {got, message_numbers(::testing::internal::GetCapturedStdout())};
    }
    std::uint32_t a_ = 0, b_ = 0, members_ = 0;
};

TEST_F(MemberAccessTest, MembersOfStructuresAndPointers) {
    // Both qualifiers sit on the structure and none on a, so those found on the access type can
    // only have come from the structure.
    std::uint32_t st = make_type(kTyStruct | kTqConst | kTqVolatile, 6, members_);
    std::uint32_t s = var(st);
    Made m = access(kOpDot, s, "a");
    ASSERT_EQ(m.messages, "");
    EnodeRec n = enode_load(m.node);
    EXPECT_EQ(n.op(), kOpDot);
    EXPECT_EQ(n.left(), s);
    EXPECT_EQ(n.line(), 6u);
    EXPECT_EQ(typeIs(n.type()), kTyInt | kTqConst | kTqVolatile);
    EnodeRec mem = enode_load(n.right());
    EXPECT_EQ(mem.op(), kOpIdent);
    EXPECT_EQ(mem.value(), a_);
    EXPECT_EQ(mem.type(), sym_load(a_).type()); // the member's own record
    EXPECT_NE(n.type(), mem.type());
    // Had the qualifiers been merged into the shared record instead of a copy, a itself would now
    // be const volatile.
    EXPECT_EQ(typeIs(sym_load(a_).type()), kTyInt); // the member's type is untouched

    std::uint32_t p = var(make_type(kTyPointer, make_type(kTyStruct, 6, members_)));
    m = access(kOpArrow, p, "b");
    ASSERT_EQ(m.messages, "");
    n = enode_load(m.node);
    EXPECT_EQ(n.op(), kOpArrow);
    EXPECT_EQ(kindOf(n.type()), kTyPointer); // the array member decays
    // The char[4] member becomes a pointer whose target is the element type, not the array.
    EXPECT_EQ(kindOf(typ_load(n.type()).ref()), kTyChar);
}

TEST_F(MemberAccessTest, RefusalsReturnTheOperand) {
    std::uint32_t st = make_type(kTyStruct, 6, members_);
    // Made without a member list, which is what s_make treats as incomplete.
    std::uint32_t incomplete = make_type(kTyStruct);
    struct Case {
        const char* what;
        std::uint32_t code, operand;
        const char* member;
        const char* messages;
    };
    // The last two rows expect no message, since s_make returns such operands before it looks at
    // their type's kind.
    const Case cases[] = {
        {"no such member", kOpDot, var(st), "c", "513"},
        {"arrow on a structure", kOpArrow, var(st), "a", "514"},
        {"dot on a pointer", kOpDot, var(make_type(kTyPointer, st)), "a", "515"},
        {"dot on an int", kOpDot, var(make_type(kTyInt)), "a", "515"},
        {"incomplete variable", kOpDot, var(incomplete), "a", "516"},
        {"incomplete non-identifier", kOpDot, node(kOpCall, incomplete), "a", "737"},
        {"error node", kOpDot, e_make(), "a", ""},
        {"operand without a type", kOpArrow, gen_enode(), "a", ""},
    };
    for (const auto& c : cases) {
        Made m = access(c.code, c.operand, c.member);
        // The same position must come back, not merely an equal node.
        EXPECT_EQ(m.node, c.operand) << c.what;
        EXPECT_EQ(m.messages, c.messages) << c.what;
    }
}

} // namespace
} // namespace q3v::front
