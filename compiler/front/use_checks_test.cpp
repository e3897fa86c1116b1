// The use, access and effect checks on symbols and nodes made directly.
#include "compiler/front/use_checks.h"

#include "compiler/front/front_test_env.h"
#include "compiler/front/types.h"

#include <gtest/gtest.h>

#include <functional>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

// Builds symbols and nodes by hand, so each check can be called without parsing any source.
class UseChecksTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        yyfilename = file_;
        yylineno = 2;
        // The watch is static state shared by all tests in the process; a lock left by one test
        // would leak into the next.
        w505off();
    }
    std::uint32_t node(std::uint32_t op, std::uint32_t type, std::uint32_t value = 0,
                       std::uint32_t left = 0, std::uint32_t right = 0) {
        return make_node(op, type, value, left, right);
    }
    std::uint32_t sym(const char* name, std::uint32_t storage, std::uint32_t kind = kTyInt) {
        std::uint32_t s = make_sym(name, kClsObject, storage, 1, make_type(kind));
        SymRec r = sym_load(s);
        // Starts the symbol as named only, the state in which refCheck reports it and which the
        // first read or assignment replaces.
        r.set_refs(kRefNamed);
        sym_store(s, r);
        return s;
    }
    std::uint32_t id(std::uint32_t s) {
        return node(kOpIdent, make_type(kindOf(sym_load(s).type())), s);
    }
    // Returns just the message numbers printed while f runs, separated by spaces, so an empty
    // string means no message.
    std::string run(const std::function<void()>& f) {
        ::testing::internal::CaptureStdout();
        f();
        return message_numbers(::testing::internal::GetCapturedStdout());
    }
    std::uint32_t refs(std::uint32_t s) { return sym_load(s).refs(); }
};

TEST_F(UseChecksTest, ReadsBeforeTheFirstAssignment) {
    // Storage classes 2 and 4 are tracked for 503, class 0 is not.
    std::uint32_t a = sym("a", 2), b = sym("b", 2), g = sym("g", 0), p = sym("p", 4);
    // a + b: both read, neither assigned
    EXPECT_EQ(run([&] { refSet(kOpAdd, id(a), id(b), file_, 3); }), "503 503");
    // Exact equality shows that the named mark was cleared and not merely added to.
    EXPECT_EQ(refs(a), kRefRead);
    // again: still not assigned, reported at each read
    EXPECT_EQ(run([&] { refSet(kOpNeg, id(a), 0, file_, 4); }), "503");
    // a = b assigns a (no 503 for the target) and reads b
    EXPECT_EQ(run([&] { refSet(kOpAssign, id(a), id(b), file_, 5); }), "503");
    EXPECT_EQ(refs(a), kRefRead | kRefAssigned);
    // The assignment above set the assigned bit, so two reads of a in one operator are now quiet.
    EXPECT_EQ(run([&] { refSet(kOpMul, id(a), id(a), file_, 6); }), "");
    // file-scope variables are not tracked; a cast is looked through
    EXPECT_EQ(run([&] { refSet(kOpNot, node(kOpCast, 0, 0, 0, id(g)), 0, file_, 7); }), "");
    // Being untracked only suppresses the message; the read bit is still set, and on the symbol
    // beneath the cast.
    EXPECT_EQ(refs(g), kRefRead);
    // a compound assignment reads its target and counts a use
    std::uint32_t uses = sym_load(p).uses();
    // The 503 shows that the target is read before the same operator marks it as assigned.
    EXPECT_EQ(run([&] { refSet(kOpAddAssign, id(p), node(kOpInt, 0, 1), file_, 8); }), "503");
    EXPECT_EQ(refs(p), kRefRead | kRefAssigned);
    EXPECT_EQ(sym_load(p).uses(), uses + 1);
    // the address of a variable marks it read without a message
    std::uint32_t c = sym("c", 2);
    EXPECT_EQ(run([&] { refSet(kOpAddr, id(c), 0, file_, 9); }), "");
    // The address leaves c without the assigned bit, so an ordinary read afterwards would still
    // give 503.
    EXPECT_EQ(refs(c), kRefRead);
}

TEST_F(UseChecksTest, NamedOnlyExpression) {
    std::uint32_t a = sym("a", 2), f = sym("f", 0);
    // refCheck leaves the flags alone, so a is still named only when its word is replaced below.
    EXPECT_EQ(run([&] { refCheck(id(a)); }), "503");
    EXPECT_EQ(run([&] { refCheck(id(f)); }), "");
    SymRec s = sym_load(a);
    s.set_refs(kRefAssigned);
    sym_store(a, s);
    EXPECT_EQ(run([&] { refCheck(id(a)); }), "");
}

TEST_F(UseChecksTest, SfrAccessMarksOnlyTheCurrentOperator) {
    // These values have a zero storage class, which keeps 503 out of the expected messages; only
    // the access bits differ.
    std::uint32_t ro = sym("ro", 0x40, kTyUchar), wo = sym("wo", 0x80, kTyUchar);
    std::uint32_t rw = sym("rw", 0xC0, kTyUchar);
    struct Case {
        const char* what;
        std::uint32_t op, first, second;
        const char* messages;
    };
    // The rows run in order on the same three symbols, and the order matters. The quiet read of ro
    // after its 407, and the quiet assignments to wo after each 408, pass only if the offending
    // bit was cleared.
    const Case cases[] = {
        {"read-only incremented", kOpPreInc, ro, 0, "407"},
        {"read-only read", kOpAdd, ro, rw, ""},
        {"write-only compound-assigned", kOpOrAssign, wo, rw, "408"},
        {"write-only assigned", kOpAssign, wo, rw, ""},
        {"write-only read on the right", kOpAssign, rw, wo, "408"},
        {"write-only assigned again", kOpAssign, wo, rw, ""},
        {"read-write incremented", kOpPostInc, rw, 0, ""},
    };
    for (const auto& c : cases) {
        // The increments pass no second operand, and id(0) would try to load a symbol for it.
        std::uint32_t second = c.second ? id(c.second) : 0;
        EXPECT_EQ(run([&] { refSet(c.op, id(c.first), second, file_, 3); }), c.messages) << c.what;
    }
    EXPECT_EQ(refs(wo) & kRefRead, 0u);
    EXPECT_EQ(refs(ro) & kRefAssigned, 0u);
}

TEST_F(UseChecksTest, SfrBitRights) {
    // bit 0 readable, bit 1 writable, bit 2 both, bit 3 neither
    std::uint32_t desc = node(kOpValue, 0, 0x1 | (0x2 << 2) | (0x3 << 4));
    // Both access bits are set, so the SFR as a whole permits everything and the messages can come
    // only from the rights of the bits.
    std::uint32_t p = sym("P0", 0xC0, kTyUchar);
    SymRec s = sym_load(p);
    // The descriptor is found through init; its value is 1 + 8 + 48 = 0x39, two bits for each SFR
    // bit.
    s.set_init(desc);
    sym_store(p, s);
    auto bit = [&](std::uint32_t n) { return node(kOpBit, make_type(kTyBit), n, id(p)); };
    struct Case {
        std::uint32_t op, number;
        const char* messages;
    };
    // An increment needs both rights: on write-only bit 1 the read fails with 408, on read-only
    // bit 0 the write fails with 407. Bit 3 has neither right and gives a single 409.
    const Case cases[] = {
        {kOpAssign, 0, "407"}, {kOpAssign, 1, ""},    {kOpAssign, 3, "409"},
        {kOpNot, 0, ""},       {kOpNot, 1, "408"},    {kOpPreInc, 1, "408"},
        {kOpPreInc, 0, "407"}, {kOpXorAssign, 2, ""}, {kOpNot, 3, "409"},
    };
    for (const auto& c : cases) {
        // Assignments must have a second operand, or refSet calls internal_abort; the constant 1
        // adds no message of its own.
        std::uint32_t second = c.op == kOpAssign || c.op == kOpXorAssign ? node(kOpInt, 0, 1) : 0;
        EXPECT_EQ(run([&] { refSet(c.op, bit(c.number), second, file_, 3); }), c.messages)
            << c.op << " bit " << c.number;
    }
    // a bit read on the right is checked for reading
    EXPECT_EQ(run([&] { refSet(kOpAssign, id(sym("x", 0)), bit(1), file_, 3); }), "408");
}

TEST_F(UseChecksTest, ExpressionStatementWatch) {
    // Follows the order of a real statement: build, free, check. refCheck(0) names no symbol but
    // still takes a locked watch from 2 to 1, the state in which w505check reports.
    auto statement = [&](const std::function<void()>& build) {
        return run([&] {
            build();
            refCheck(0);
            w505check(file_);
        });
    };
    EXPECT_EQ(statement([&] { w505lock(kOpAdd, 4); }), "505");
    EXPECT_EQ(statement([&] {
                  w505lock(kOpAdd, 4);
                  w505off(); // the sum was parenthesised, or assigned
              }),
              "");
    EXPECT_EQ(statement([] {}), "");
    // the message is at the line of the first locking operator
    ::testing::internal::CaptureStdout();
    w505lock(kOpAdd, 6);
    w505lock(kOpMul, 7);
    w505free();
    w505check(file_);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("t.c(6)"), std::string::npos) << out;
}

TEST_F(UseChecksTest, ParenthesesNegativeConstantsAndConditions) {
    std::uint32_t in = make_type(kTyInt);
    std::uint32_t band = node(kOpAnd, in), eq = node(kOpEq, in);
    std::uint32_t paren_band = node(kOpAnd, in);
    {
        EnodeRec r = enode_load(paren_band);
        r.set_paren(1);
        enode_store(paren_band, r);
    }
    std::uint32_t c = node(kOpInt, in, 3);
    // The left operand is an unparenthesised & under ==; the next call has the mix on the right
    // instead.
    EXPECT_EQ(run([&] { ambiguousOp(kOpEq, band, c); }), "522");
    EXPECT_EQ(run([&] { ambiguousOp(kOpAnd, c, eq); }), "522");
    EXPECT_EQ(run([&] { ambiguousOp(kOpEq, paren_band, c); }), "");
    // The same operator nested in itself needs no parentheses, and + in the next call is not among
    // the operators that count as a mix.
    EXPECT_EQ(run([&] { ambiguousOp(kOpAnd, band, c); }), "");
    EXPECT_EQ(run([&] { ambiguousOp(kOpEq, node(kOpAdd, in), c); }), "");

    std::uint32_t uc = node(kOpIdent, make_type(kTyUchar));
    // 0xFFFFFFFF is -1 when read as signed. Swapping the sides must give the same result, while
    // 255 is in range.
    EXPECT_EQ(run([&] { outRangeComp(uc, node(kOpInt, in, 0xFFFFFFFF)); }), "540");
    EXPECT_EQ(run([&] { outRangeComp(node(kOpInt, in, 0xFFFFFFFF), uc); }), "540");
    EXPECT_EQ(run([&] { outRangeComp(uc, node(kOpInt, in, 255)); }), "");
    // Both sides are signed here, so the constant is never examined.
    EXPECT_EQ(run([&] { outRangeComp(node(kOpIdent, in), node(kOpInt, in, 0xFFFFFFFF)); }), "");
    // A bit-field counts as unsigned unless it was declared signed.
    std::uint32_t field = make_type(kTyUfield, 4 << 8), sfield = make_type(kTyUfield, 4 << 8);
    TypRec st = typ_load(sfield);
    st.set_repr(kReprSigned);
    typ_store(sfield, st);
    EXPECT_EQ(run([&] { outRangeComp(node(kOpDot, field), node(kOpInt, in, 0xFFFFFFFF)); }), "540");
    EXPECT_EQ(run([&] { outRangeComp(node(kOpDot, sfield), node(kOpInt, in, 0xFFFFFFFF)); }), "");

    // The plain assignment and the |= form are the two ends of the accepted range.
    EXPECT_EQ(run([&] { isAssign(node(kOpAssign, in), file_, 3); }), "504");
    EXPECT_EQ(run([&] { isAssign(node(kOpOrAssign, in), file_, 3); }), "504");
    EXPECT_EQ(run([&] { isAssign(node(kOpEq, in), file_, 3); }), "");
}

} // namespace
} // namespace q3v::front
