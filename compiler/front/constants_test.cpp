// The constant makers on real nodes: values, types and messages by the target's rules.
#include "compiler/front/constants.h"

#include "compiler/core/softfloat.h"
#include "compiler/front/front_test_env.h"

#include <gtest/gtest.h>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

class ConstantTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        yyfilename = file_;
        yylineno = 7;
    }
    struct Made {
        std::uint32_t value;
        std::uint32_t kind; // kind word of the type
        std::string messages;
        EnodeRec node;
    };
    template <class F> Made make(F f) {
        std::uint32_t node = gen_enode();
        ::testing::internal::CaptureStdout();
        f(node);
        std::string out = ::testing::internal::GetCapturedStdout();
        Made m{};
        m.node = enode_load(node);
        m.value = m.node.value();
        m.kind = m.node.type() ? typ_load(m.node.type()).kind() : 0;
        m.messages = message_numbers(out);
        return m;
    }
    std::uint32_t file_ = 0;
};

constexpr std::uint32_t C = 0x200; // const bit

TEST_F(ConstantTest, IntegerTypesAndValues) {
    struct Case {
        const char* text;
        bool static_model;
        std::uint32_t value, kind;
        const char* messages;
    };
    const Case cases[] = {
        {"32767", false, 32767, kTyInt, ""},
        {"32768", false, 32768, kTyLong, ""},
        {"0x8000", false, 0x8000, kTyUint, ""},
        {"0XFFFF", false, 0xFFFF, kTyUint, ""},
        {"0x10000", false, 0x10000, kTyLong, ""},
        {"4294967295", false, 4294967295u, kTyUlong, ""},
        {"2147483648", false, 0x80000000u, kTyUlong, ""},
        {"65535u", false, 65535, kTyUint, ""},
        {"65536u", false, 65536, kTyUlong, ""},
        {"5l", false, 5, kTyLong, ""},
        {"5UL", false, 5, kTyUlong, ""},
        {"0x80000000L", false, 0x80000000u, kTyUlong, ""},
        {"0b101", false, 5, kTyInt, ""},
        {"017", false, 15, kTyInt, ""},
        {"0", false, 0, kTyInt, ""},
        {"4294967296", false, 0, kTyInt, ""}, // wraps in 32 bits
        {"100000", true, static_cast<std::uint32_t>(-31072), kTyInt, "335"},
        {"65536u", true, 0, kTyUint, "335"},
        {"32767", true, 32767, kTyInt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        commdata.mem_model = c.static_model ? kModelStatic : 1;
        Made m = make([&](std::uint32_t n) { icon_val(n, c.text); });
        EXPECT_EQ(m.value, c.value);
        EXPECT_EQ(m.kind, c.kind | C);
        EXPECT_EQ(m.messages, c.messages);
    }
}

TEST_F(ConstantTest, CharacterConstants) {
    struct Case {
        const char* text;
        bool plain_unsigned;
        std::uint32_t value;
        const char* messages;
    };
    const Case cases[] = {
        {"a", false, 'a', ""},
        {"\xE9", false, static_cast<std::uint32_t>(-23), ""},
        {"\xE9", true, 233, ""},
        {"ab", false, 0x6162, ""},
        {"abc", false, 0x6263, "316"},
        {"\\x041", false, 0x41, ""},
        {"\\x123", false, 0x123, "314"}, // the value of all the digits
        {"\\x", false, 'x', "327"},
        {"\\101", false, 65, ""},
        {"\\400", false, 256, "314"},
        {"\\q", false, 'q', "328"},
        {"\\n\\t", false, 0x0A09, ""},
        {"\\'", false, '\'', ""},
        {"\\377", false, static_cast<std::uint32_t>(-1), ""},
        {"\\377\\377", false, static_cast<std::uint32_t>(-1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        commdata.code_bits = c.plain_unsigned ? kCodeCharUnsigned : 0;
        Made m = make([&](std::uint32_t n) { ccon_val(n, c.text); });
        EXPECT_EQ(m.value, c.value);
        EXPECT_EQ(m.kind, kTyInt | C);
        EXPECT_EQ(m.messages, c.messages);
    }
}

TEST_F(ConstantTest, StringsStoreTheirBytesWithTheTerminator) {
    for (bool plain_unsigned : {false, true}) {
        commdata.code_bits = plain_unsigned ? kCodeCharUnsigned : 0;
        Made m = make([](std::uint32_t n) { scon_val(n, "5\0chrs", 5); });
        EXPECT_EQ(m.value, 6u);
        std::uint8_t bytes[6];
        vget(vmsym, m.node.extra(), bytes, 6);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 6), std::string("5\0chr\0", 6));
        TypRec ptr = typ_load(m.node.type());
        EXPECT_EQ(ptr.kind(), kTyPointer);
        EXPECT_EQ(typ_load(ptr.ref()).kind(), (plain_unsigned ? kTyUchar : kTyChar) | C);
    }
}

TEST_F(ConstantTest, FloatingConstantsHoldSingleValues) {
    struct Case {
        const char* text;
        bool static_model;
        std::uint32_t hi, lo; // the stored double
        const char* messages;
    };
    const Case cases[] = {
        {"1.5f", false, 0x3FF80000, 0, ""},
        {"0.1f", false, 0x3FB99999, 0xA0000000, ""}, // 0.1 rounded to single precision
        {"0.1", false, 0x3FB99999, 0xA0000000, "760"},
        {"1e300f", false, 0x7FF00000, 0, "314"}, // too large for a float
        {"1e-300f", false, 0, 0, "315"},         // too small for a float
        {"1e400f", false, 0x7FF00000, 0, "314"}, // too large for a double
        {"1e-400f", false, 0, 0, "315"},         // too small for a double
        {"2.0F", true, 0x40000000, 0, "334"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        commdata.mem_model = c.static_model ? kModelStatic : 1;
        Made m = make([&](std::uint32_t n) { fcon_val(n, c.text); });
        std::uint8_t bytes[8];
        vget(vmsym, m.value, bytes, 8);
        EXPECT_EQ(load_le(bytes + 4, 4), c.hi);
        EXPECT_EQ(load_le(bytes, 4), c.lo);
        EXPECT_EQ(m.kind, kTyDouble | C);
        EXPECT_EQ(m.messages, c.messages);
    }
}

TEST_F(ConstantTest, ErrorNodesAreLeftAlone) {
    std::uint32_t node = e_make();
    EnodeRec before = enode_load(node);
    icon_val(node, "5");
    fcon_val(node, "5.0f");
    scon_val(node, "x", 1);
    ccon_val(node, "x");
    EnodeRec after = enode_load(node);
    EXPECT_EQ(before.bytes, after.bytes);
}

} // namespace
} // namespace q3v::front
