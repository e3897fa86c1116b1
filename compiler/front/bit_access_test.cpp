// Bit access on short-direct-area variables and SFRs: bit numbers by kind and the refusals.
#include "compiler/front/front_test_env.h"
#include "compiler/front/parser.h"
#include "compiler/front/types.h"

#include <gtest/gtest.h>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

class BitAccessTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        yyfilename = file_;
        yylineno = 2;
    }
    // Makes a node that refers to a new symbol "x" of the given storage and kind. Another op gives
    // a node that differs from a plain variable in its operator alone.
    std::uint32_t ident(std::uint32_t storage, std::uint32_t kind, std::uint32_t op = kOpIdent) {
        std::uint32_t s = make_sym("x", kClsObject, storage, 0, make_type(kind));
        return make_node(op, make_type(kind), s);
    }
};

TEST_F(BitAccessTest, BitNumbersByKindAndStorage) {
    // bit_make tests storage as a mask: 0x20 and 0xC0 are accepted, while 2 shares no bit with
    // either.
    constexpr std::uint32_t sdata = 0x20, sfr = 0xC0, autov = 2;
    struct Case {
        const char* what;
        std::uint32_t storage, kind;
        const char* text;
        bool built; // a bit node comes back (else the operand itself)
        std::uint32_t bit;
        const char* messages;
    };
    // A wrong bit number or kind is reported but still builds a node. Char with ".12" fails
    // because bits 8 to 15 need at least a short, and the bit falls back to 0. An SFR of int kind
    // with ".1" gets its message for the kind alone, so bit 1 stays. Only the automatic variable,
    // refused for its storage, returns the operand.
    const Case cases[] = {
        {"sreg int .3", sdata, kTyInt, ".3", true, 3, ""},
        {"sreg int 3", sdata, kTyInt, "3", true, 3, ""},
        {"sreg int .12", sdata, kTyInt, ".12", true, 12, ""},
        {"sreg char .12", sdata, kTyChar, ".12", true, 0, "523"},
        {"sreg char .7", sdata, kTyUchar, ".7", true, 7, ""},
        {"sreg long 20", sdata, kTyLong, "20", true, 20, ""},
        {"sreg int 20", sdata, kTyInt, "20", true, 0, "523"},
        {"sreg long 32", sdata, kTyUlong, "32", true, 0, "523"},
        {"SFR .7", sfr, kTyUchar, ".7", true, 7, ""},
        {"SFR 8", sfr, kTyUchar, "8", true, 0, "523"},
        {"SFR 20", sfr, kTyUchar, "20", true, 0, "523"},
        {"SFR of int kind", sfr, kTyInt, ".1", true, 1, "523"},
        {"three digits", sdata, kTyInt, ".123", true, 0, "523"},
        {"not a number", sdata, kTyInt, ".1e", true, 0, "523"},
        {"period alone", sdata, kTyInt, ".", true, 0, "523"},
        {"sreg struct", sdata, kTyStruct, ".1", true, 1, "523"},
        {"automatic variable", autov, kTyInt, ".1", false, 0, "523"},
    };
    for (const auto& c : cases) {
        std::uint32_t operand = ident(c.storage, c.kind);
        ParseValue pos{9, file_};
        ::testing::internal::CaptureStdout();
        std::uint32_t got = bit_make(operand, c.text, &pos);
        std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(message_numbers(out), c.messages) << c.what;
        if (*c.messages) {
            EXPECT_NE(out.find("t.c(9)"), std::string::npos) << c.what << out;
        }
        // Holds for the refused automatic variable too, since bit_make marks the symbol before it
        // looks at the storage.
        EXPECT_EQ(sym_load(enode_load(operand).value()).bitref(), 1u) << c.what;
        if (!c.built) {
            EXPECT_EQ(got, operand) << c.what;
            continue;
        }
        EnodeRec n = enode_load(got);
        EXPECT_EQ(n.op(), kOpBit) << c.what;
        EXPECT_EQ(n.left(), operand) << c.what;
        EXPECT_EQ(n.value(), c.bit) << c.what;
        EXPECT_EQ(n.line(), 9u) << c.what;
        EXPECT_EQ(typeIs(n.type()), kTyBit) << c.what;
    }
}

TEST_F(BitAccessTest, OtherOperandsComeBack) {
    ParseValue pos{4, file_};
    // Storage and kind would both be accepted here, so the message can only come from the
    // operator.
    std::uint32_t sum = ident(0x20, kTyInt, kOpAdd);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(bit_make(sum, ".1", &pos), sum);
    EXPECT_EQ(message_numbers(::testing::internal::GetCapturedStdout()), "523");
    // an error node passes without a second message
    std::uint32_t err = e_make();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(bit_make(err, ".1", &pos), err);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    // so does an operand without a type
    std::uint32_t untyped = gen_enode();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(bit_make(untyped, ".1", &pos), untyped);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

} // namespace
} // namespace q3v::front
