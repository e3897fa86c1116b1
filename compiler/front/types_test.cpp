// The type helpers on real records: conversions, compatibility, lvalues, decay and sizes.
#include "compiler/front/types.h"

#include "compiler/front/front_test_env.h"

#include <gtest/gtest.h>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

class TypesTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        yyfilename = file_;
        yylineno = 3;
    }
    std::uint32_t field(std::uint32_t kind, std::uint32_t pos, std::uint32_t width) {
        return make_type(kind, pos | (width << 8));
    }
    std::uint32_t node(std::uint32_t op, std::uint32_t type, std::uint32_t value = 0) {
        return make_node(op, type, value);
    }
    std::uint32_t var(const char* name, std::uint32_t type, std::uint32_t storage = 2) {
        std::uint32_t sym = make_sym(name, kClsObject, storage, 1, type);
        std::uint32_t t = typeCopy(type);
        castPtr(t);
        return node(kOpIdent, t, sym);
    }
    std::uint32_t kind_of_node(std::uint32_t n) { return typeIs(enode_load(n).type()); }
    std::string captured(const std::function<void()>& f) {
        ::testing::internal::CaptureStdout();
        f();
        return message_numbers(::testing::internal::GetCapturedStdout());
    }
};

constexpr std::uint32_t C = kTqConst;

TEST_F(TypesTest, UsualArithmeticConversions) {
    // An operand is a variable of the kind, or with is_const an int-like constant of the value.
    struct Side {
        std::uint32_t kind;
        bool is_const;
        std::uint32_t value;
    };
    struct Case {
        Side left, right;
        bool char_arith;
        std::uint32_t result, left_after, right_after;
    };
    const Side chr{kTyChar, false, 0}, uchr{kTyUchar, false, 0}, in{kTyInt, false, 0};
    const Case cases[] = {
        // char arithmetic keeps char operands and narrows small constants next to them
        {chr, {kTyInt, true, 1}, true, kTyChar, kTyChar, kTyChar},
        {uchr, {kTyInt, true, 200}, true, kTyUchar, kTyUchar, kTyUchar},
        {uchr, {kTyInt, true, 300}, true, kTyInt, kTyInt, kTyInt},
        {chr, {kTyUint, true, 100}, true, kTyUchar, kTyChar, kTyUchar},
        {chr, {kTyInt, true, 200}, true, kTyInt, kTyInt, kTyInt},
        {uchr, uchr, true, kTyUchar, kTyUchar, kTyUchar},
        {chr, chr, true, kTyChar, kTyChar, kTyChar},
        // both constants: no narrowing, ordinary promotion
        {{kTyChar, true, 1}, {kTyInt, true, 1}, true, kTyInt, kTyInt, kTyInt},
        // outside char arithmetic everything narrower than int promotes to int
        {chr, {kTyInt, true, 1}, false, kTyInt, kTyInt, kTyInt},
        {uchr, uchr, false, kTyInt, kTyInt, kTyInt},
        {{kTyShort, false, 0}, in, false, kTyInt, kTyInt, kTyInt},
        {{kTyUshort, false, 0}, in, false, kTyUint, kTyUint, kTyUint},
        {in, {kTyUint, false, 0}, false, kTyUint, kTyUint, kTyUint},
        {{kTyUint, false, 0}, {kTyLong, false, 0}, false, kTyLong, kTyLong, kTyLong},
        {{kTyLong, false, 0}, {kTyUlong, false, 0}, false, kTyUlong, kTyUlong, kTyUlong},
        {{kTyEnum, false, 0}, in, false, kTyInt, kTyInt, kTyInt},
        {in, {kTyEnum, false, 0}, false, kTyInt, kTyInt, kTyInt},
        // floating wins, left before right
        {in, {kTyFloat, false, 0}, false, kTyFloat, kTyFloat, kTyFloat},
        {{kTyDouble, false, 0}, {kTyLong, false, 0}, false, kTyDouble, kTyDouble, kTyDouble},
    };
    for (const auto& c : cases) {
        commdata.code_bits = c.char_arith ? kCodeCharArith : 0;
        auto make = [&](const Side& s) {
            return s.is_const ? node(kOpInt, make_type(s.kind | C), s.value)
                              : var("v", make_type(s.kind));
        };
        std::uint32_t l = make(c.left), r = make(c.right);
        std::uint32_t got = typeConv(0, l, r);
        SCOPED_TRACE(::testing::Message()
                     << c.left.kind << "/" << c.left.value << " with " << c.right.kind << "/"
                     << c.right.value << " char_arith " << c.char_arith);
        EXPECT_EQ(got & 0xFF, c.result);
        EXPECT_EQ(kind_of_node(l) & 0xFF, c.left_after);
        EXPECT_EQ(kind_of_node(r) & 0xFF, c.right_after);
        // qualifier bits survive the conversion
        EXPECT_EQ(kind_of_node(l) & C, c.left.is_const ? C : 0u);
    }
}

// An unsigned field meets an int as unsigned int whatever its width, so `f - 5` of a small
// field wraps and never compares below 0.
TEST_F(TypesTest, BitFieldsCountAsStorageAndRankAsUnsigned) {
    struct Case {
        std::uint32_t pos, width, storage, promoted;
    };
    const Case cases[] = {
        {8, 8, kTyUchar, kTyUint}, {6, 4, kTyUint, kTyUint},  {0, 8, kTyUchar, kTyUint},
        {4, 4, kTyUchar, kTyUint}, {0, 16, kTyUint, kTyUint}, {8, 9, kTyUint, kTyUint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "field " << c.pos << ":" << c.width);
        std::uint32_t f = field(kTyUfield, c.pos, c.width);
        EXPECT_EQ(storageKind(f), c.storage);
        EXPECT_EQ(bitSize(f), c.width);
        commdata.code_bits = 0;
        std::uint32_t l = var("f", f), r = var("i", make_type(kTyInt));
        EXPECT_EQ(typeConv(0, l, r), c.promoted);
    }
}

TEST_F(TypesTest, ConstantBesideFloatingBecomesFloatingConstant) {
    std::uint32_t l = var("x", make_type(kTyFloat));
    std::uint32_t r = node(kOpInt, make_type(kTyUint | C), 0xFFFF);
    EXPECT_EQ(typeConv(0, l, r) & 0xFF, kTyFloat);
    EnodeRec rr = enode_load(r);
    EXPECT_EQ(rr.op(), kOpFloat);
    EXPECT_EQ(typeIs(rr.type()), kTyFloat | C);
}

TEST_F(TypesTest, CompatibilityOfTypes) {
    std::uint32_t members = gen_mem(), other_members = gen_mem();
    std::uint32_t s1 = make_type(kTyStruct, 4, members), s1b = make_type(kTyStruct, 4, members);
    std::uint32_t s2 = make_type(kTyStruct, 4, other_members);
    std::uint32_t vd = make_type(kTyVoid), in = make_type(kTyInt), ch = make_type(kTyChar);
    auto ptr = [&](std::uint32_t to) {
        std::uint32_t p = make_type(kTyPointer);
        TypRec t = typ_load(p);
        t.set_ref(to);
        typ_store(p, t);
        return p;
    };
    auto param = [&](std::uint32_t type, std::uint32_t next) {
        std::uint32_t p = gen_para();
        ParaRec r;
        r.set_type(type);
        r.set_next(next);
        para_store(p, r);
        return p;
    };
    auto func = [&](std::uint32_t ret, std::uint32_t params) {
        std::uint32_t f = make_type(kTyFunc, 0, params);
        TypRec t = typ_load(f);
        t.set_ref(ret);
        typ_store(f, t);
        return f;
    };
    struct Case {
        const char* what;
        std::uint32_t a, b;
        int match;
    };
    const Case cases[] = {
        {"int int", in, in, 1},
        {"const int int", make_type(kTyInt | C), in, 1},
        {"int char", in, ch, 0},
        {"two enumerations", make_type(kTyEnum), make_type(kTyEnum), 1},
        {"same structure declaration", s1, s1b, 1},
        {"different structures", s1, s2, 0},
        {"void pointer", ptr(vd), ptr(in), 1},
        {"pointer to void right", ptr(ch), ptr(vd), 1},
        {"pointers to int and char", ptr(in), ptr(ch), 0},
        {"arrays of 3 and unknown", make_type(kTyArray, 3, in),
         make_type(kTyArray, kArrayNoSize, in), 1},
        {"arrays of 3 and 4", make_type(kTyArray, 3, in), make_type(kTyArray, 4, in), 0},
        {"fields same place", field(kTyUfield, 2, 3), field(kTyUfield, 2, 3), 1},
        {"fields other width", field(kTyUfield, 2, 3), field(kTyUfield, 2, 4), 0},
        {"function without list", func(in, 0), func(in, param(in, param(ch, 0))), 1},
        {"function same list", func(in, param(in, 0)), func(in, param(in, 0)), 1},
        {"function other parameter", func(in, param(in, 0)), func(in, param(ch, 0)), 0},
        {"function longer list", func(in, param(in, 0)), func(in, param(in, param(ch, 0))), 0},
        {"function other return", func(in, 0), func(ch, 0), 0},
        {"no type", 0, in, 0},
        {"pointer without target", make_type(kTyPointer), ptr(in), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isMatch(c.a, c.b), c.match) << c.what;
}

TEST_F(TypesTest, TwoDimensionalArrayDecaysToPointerToPointer) {
    std::uint32_t in = make_type(kTyInt);
    std::uint32_t row = make_type(kTyArray, 4, in);
    std::uint32_t arr = make_type(kTyArray, 3, row);
    std::uint32_t copy = typeCopy(arr);
    castPtr(copy);
    TypRec top = typ_load(copy);
    EXPECT_EQ(top.kind_code(), kTyPointer);
    EXPECT_EQ(top.list(), 0u);
    TypRec next = typ_load(top.ref());
    EXPECT_EQ(next.kind_code(), kTyPointer);
    EXPECT_EQ(kindOf(next.ref()), kTyInt);
    // the declared type is untouched and not shared
    EXPECT_EQ(kindOf(arr), kTyArray);
    EXPECT_EQ(kindOf(typ_load(arr).list()), kTyArray);
    EXPECT_NE(top.ref(), row);
}

TEST_F(TypesTest, ModifiableLvaluesAndTheirMessages) {
    std::uint32_t in = make_type(kTyInt);
    std::uint32_t arr = make_type(kTyArray, 3, in);
    struct Case {
        const char* what;
        std::uint32_t node;
        int modifiable;
        const char* messages; // of constModError when not modifiable
    };
    std::uint32_t deref_ptr = node(kOpDeref, make_type(kTyInt));
    {
        EnodeRec d = enode_load(deref_ptr);
        std::uint32_t p = make_type(kTyPointer);
        TypRec pt = typ_load(p);
        pt.set_ref(in);
        typ_store(p, pt);
        d.set_left(var("p", p));
        enode_store(deref_ptr, d);
    }
    const Case cases[] = {
        {"int variable", var("i", in), 1, ""},
        {"const variable", var("k", make_type(kTyInt | C)), 0, "406"},
        {"array variable", var("a", arr), 0, "405"},
        {"array parameter", var("pa", arr, 4), 1, ""},
        {"call", node(kOpCall, make_type(kTyInt)), 0, "405"},
        {"string", node(kOpString, make_type(kTyPointer)), 0, "405"},
        {"sum", node(kOpAdd, make_type(kTyInt)), 0, "405"},
        {"post increment", node(kOpPostInc, make_type(kTyInt)), 0, "405"},
        {"no type", node(kOpIdent, 0), 0, "405"},
        {"indirection of a pointer", deref_ptr, 1, ""},
        {"incomplete structure", var("s", make_type(kTyStruct)), 0, "405"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isModLval(c.node), c.modifiable) << c.what;
        if (!c.modifiable) {
            EXPECT_EQ(captured([&] { constModError(c.node, file_, 9); }), c.messages) << c.what;
        }
    }
}

TEST_F(TypesTest, CompletenessAddressabilityAndNull) {
    std::uint32_t in = make_type(kTyInt);
    std::uint32_t open = make_type(kTyArray, kArrayNoSize, in);
    struct Case {
        const char* what;
        std::uint32_t type;
        int incomplete;
    };
    const Case cases[] = {
        {"void", make_type(kTyVoid), 1},
        {"int", in, 0},
        {"structure without members", make_type(kTyStruct, 4), 1},
        {"structure of size 0", make_type(kTyStruct, 0, gen_mem()), 1},
        {"complete structure", make_type(kTyStruct, 4, gen_mem()), 0},
        {"array of unknown size", open, 1},
        {"array of 3", make_type(kTyArray, 3, in), 0},
        {"no type", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isIncomplete(0, c.type), c.incomplete) << c.what;
    // an identifier's declared array type counts, not its decayed node type
    EXPECT_EQ(isIncomplete(var("o", open), 0), 1);
    EXPECT_EQ(isAddressable(var("i", in)), 1);
    EXPECT_EQ(isAddressable(var("s", make_type(kTyStruct))), 0);
    EXPECT_EQ(isAddressable(var("v", make_type(kTyVoid))), 0);
    EXPECT_EQ(isAddressable(node(kOpCast, in)), 0);
    EXPECT_EQ(isAddressable(node(kOpCall, in)), 0);
    EXPECT_EQ(isNull(node(kOpInt, make_type(kTyInt | C), 0)), 1);
    EXPECT_EQ(isNull(node(kOpInt, make_type(kTyInt | C), 1)), 0);
    EXPECT_EQ(isNull(node(kOpIdent, in, 0)), 0);
}

TEST_F(TypesTest, LossCheckAndBitSizes) {
    std::uint32_t ch = make_type(kTyChar), lg = make_type(kTyLong), in = make_type(kTyInt);
    struct Case {
        const char* what;
        std::uint32_t target, source;
        const char* messages;
    };
    const Case cases[] = {
        {"char from int", ch, var("i", in), "401"},
        {"int from char", in, var("c", ch), ""},
        {"long from float", lg, var("f", make_type(kTyFloat)), "401"},
        {"char from int constant", ch, node(kOpInt, make_type(kTyInt | C), 300), ""},
        {"bit-field from long", field(kTyUfield, 0, 3), var("l", lg), ""},
        {"int from long", in, var("l", lg), "401"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(captured([&] { signCheck(c.target, c.source); }), c.messages) << c.what;

    struct Size {
        std::uint32_t kind, bits;
    };
    const Size sizes[] = {{kTyChar, 8},  {kTyUchar, 8},    {kTyShort, 16}, {kTyEnum, 16},
                          {kTyUint, 16}, {kTyLong, 32},    {kTyFloat, 32}, {kTyLdouble, 32},
                          {kTyBit, 1},   {kTyPointer, 16}, {kTyStruct, 0}, {kTyVoid, 0}};
    for (const auto& s : sizes)
        EXPECT_EQ(bitSize(make_type(s.kind)), s.bits) << s.kind;
}

TEST_F(TypesTest, BankFunctionPointersNeedTheNormalModelAndBanks) {
    std::uint32_t fn = make_type(kTyFunc);
    std::uint32_t ptr = make_type(kTyPointer, fn);
    std::uint32_t data = make_type(kTyPointer, make_type(kTyInt));
    struct Case {
        std::uint8_t model, banks;
        std::uint32_t type;
        int bank;
    };
    const Case cases[] = {
        {1, 2, fn, 1}, {1, 2, ptr, 1}, {1, 2, data, 0}, {1, 0, ptr, 0}, {kModelStatic, 2, ptr, 0},
    };
    for (const auto& c : cases) {
        commdata.mem_model = c.model;
        commdata.bank_count = c.banks;
        EXPECT_EQ(isbankptr(c.type), c.bank);
        EXPECT_EQ(bitSize(c.type) == 32, c.bank == 1 && c.type != fn);
    }
}

TEST_F(TypesTest, OperandErrorsNameTheOperatorAndTheKind) {
    struct Case {
        std::uint32_t op, kind;
        const char* messages;
        const char* spelling;
    };
    const Case cases[] = {
        {kOpPostInc, kTyFloat, "533 521", "++"}, {kOpLt, kTyStruct, "533 518", "<"},
        {kOpAdd, kTyUnion, "533 517", "+"},      {kOpNeg, kTyPointer, "533 520", "-"},
        {kOpShrAssign, kTyInt, "533", ">>="},    {kOpArms, kTyInt, "533", "?:"},
        {kOpComma, kTyInt, "533", " "},
    };
    for (const auto& c : cases) {
        std::uint32_t n = node(kOpIdent, make_type(c.kind));
        EXPECT_EQ(captured([&] { error533(c.op, n, file_, 4); }), c.messages) << c.op;
        EXPECT_STREQ(opSpelling(c.op), c.spelling);
    }
}

TEST_F(TypesTest, DefaultKindFollowsIntToCharMode) {
    commdata.promo_ext = 0;
    EXPECT_EQ(defaultKind(), kTyInt);
    commdata.promo_ext = kPromoIntToChar;
    EXPECT_EQ(defaultKind(), kTyChar);
    commdata.code_bits = kCodeCharUnsigned;
    EXPECT_EQ(defaultKind(), kTyUchar);
}

} // namespace
} // namespace q3v::front
