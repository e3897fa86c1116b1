// The symbol table: hashing, lookup by name space, hiding, the entry checks and type sizes.
#include "compiler/front/symtab.h"

#include "compiler/front/front_test_env.h"

#include <gtest/gtest.h>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

// The slot of main, worked through: 109 * 3 + 97 = 424, 424 * 3 + 105 = 1377, 1377 * 3 + 110 =
// 4241, and 4241 % 1011 is 197, which gives slot 198. The sum is reduced as an unsigned 32-bit
// number: -1 is 4294967295, whose remainder 699 gives slot 700.
TEST(Hash, Slots) {
    const struct {
        std::string name;
        std::uint32_t slot;
    } cases[] = {
        {"", 1},
        {"a", 98},
        {"main", 198},
        {"\xff", 700},                // -1 as a signed byte, not 255
        {"\x80\x81", 190},            // unsigned bytes would give 514
        {"ahzz", 1010},               // 4043 % 1011 + 1 is 1011
        {std::string(249, 'a'), 337}, //
        {std::string(300, 'a'), 337}, // only the first 249 count
    };
    for (const auto& c : cases)
        EXPECT_EQ(hash(c.name.c_str()), c.slot) << c.name.size();
}

// googletest builds a new fixture object for each test, so int_ is made anew in SetUp and no type
// number is carried from one test to the next.
class SymtabTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        int_ = make_type(kTyInt);
    }
    std::uint32_t storage_of(std::uint32_t sym) { return sym_load(sym).storage(); }
    // Returns what f writes to standard output, where the messages go. googletest allows one
    // capture at a time, so calls must not be nested, and an exception has to be caught inside f
    // or the capture would stay open.
    std::string run(const std::function<void()>& f) {
        ::testing::internal::CaptureStdout();
        f();
        return ::testing::internal::GetCapturedStdout();
    }
    std::uint32_t int_ = 0;
};

// The object and the tag named x share one list in the name map and differ by name space alone.
// The same holds for the two long names, whose first 249 characters are equal: the lookup in the
// ordinary space has to step over the reserved word, which was entered later.
TEST_F(SymtabTest, LookupByNameSpaceAndSignificantLength) {
    std::string long249(249, 'n');
    std::uint32_t x = addsym(make_sym("x", kClsObject, kStNone, 0, int_));
    std::uint32_t tag = addsym(make_sym("x", kClsStructTag, kStNone, 0, int_));
    std::uint32_t lng = addsym(make_sym(long249 + "a", kClsObject, kStNone, 0, int_));
    std::uint32_t kw = addsym(make_sym(long249 + "k", kClsReserved, kStNone, 0, 0));
    EXPECT_EQ(isdefined("x", kSpaceOrdinary), x);
    EXPECT_EQ(isdefined("x", kSpaceTag), tag);
    EXPECT_EQ(isdefined("x", kSpaceLabel), 0u);
    EXPECT_EQ(isdefined("y", kSpaceOrdinary), 0u);
    // Names that differ only after 249 characters are one name; a reserved word matches whole.
    EXPECT_EQ(isdefined((long249 + "b").c_str(), kSpaceOrdinary), lng);
    // The difference is in the 249th character, the last one that counts, so this name has a key
    // of its own and finds nothing.
    EXPECT_EQ(isdefined((std::string(248, 'n') + "mb").c_str(), kSpaceOrdinary), 0u);
    EXPECT_EQ(isdefined((long249 + "k").c_str(), kSpaceReserved), kw);
    // The key is the same as that of the reserved word, and the lookup fails in the comparison of
    // the whole names.
    EXPECT_EQ(isdefined((long249 + "kz").c_str(), kSpaceReserved), 0u);
}

// Covers both ways out of a bucket. Removing inner takes the head of the chain, and removing outer
// while top stands before it takes the walk to the predecessor. The name ahzz is in slot 1010 and
// v in slot 119, so the symbol other must come through untouched.
TEST_F(SymtabTest, InnerDeclarationHidesOuterUntilRemoved) {
    std::uint32_t outer = addsym(make_sym("v", kClsObject, kStNone, 0, int_));
    std::uint32_t other = addsym(make_sym("ahzz", kClsObject, kStNone, 0, int_));
    std::uint32_t inner = addsym(make_sym("v", kClsObject, kStAuto, 2, int_));
    EXPECT_EQ(isdefined("v", kSpaceOrdinary), inner);
    delsym(inner);
    EXPECT_EQ(isdefined("v", kSpaceOrdinary), outer);
    EXPECT_EQ(isdefined("ahzz", kSpaceOrdinary), other);
    // A symbol in the middle of its bucket.
    std::uint32_t top = addsym(make_sym("v", kClsObject, kStAuto, 1, int_));
    // Here top heads the bucket, so delsym has to rewrite the next field of top instead of moving
    // the head.
    delsym(outer);
    EXPECT_EQ(isdefined("v", kSpaceOrdinary), top);
    delsym(top);
    EXPECT_EQ(isdefined("v", kSpaceOrdinary), 0u);
    // The reserved word is in the table but must be missing from the list; the three symbols named
    // v have been removed by now.
    addsym(make_sym("while", kClsReserved, kStNone, 0, 0));
    EXPECT_EQ(file_scope_symbols(), std::vector<std::uint32_t>{other});
}

// addsym(0) stops before it loads a record. The symbol lost has a record but was never entered, so
// delsym finds no predecessor and aborts. Both must end in the exception PassAbort.
TEST_F(SymtabTest, InternalErrorsAbortThePass) {
    std::string out = run([&] { EXPECT_THROW(addsym(0), PassAbort); });
    EXPECT_NE(out.find("Illegal symbol.] "), std::string::npos) << out;
    EXPECT_NE(out.find("C0101"), std::string::npos) << out;
    std::uint32_t lost = make_sym("lost", kClsObject, kStNone, 0, int_);
    out = run([&] { EXPECT_THROW(delsym(lost), PassAbort); });
    EXPECT_NE(out.find("[ sym<"), std::string::npos) << out;
    EXPECT_NE(out.find("Can't delete symbol.] "), std::string::npos) << out;
    // One error is counted for each of the two aborts. The unary plus hands over a copy of the
    // value, since EXPECT_EQ takes its arguments by reference.
    EXPECT_EQ(+commdata.error_count, 2u);
}

// The flag must go from both symbols while the message comes for the first one alone. With the
// static model and a common area of 8 bytes the same storage word passes unchanged.
TEST_F(SymtabTest, TemporaryAreaOnlyInTheStaticModelWithACommonArea) {
    std::uint32_t a = make_sym("a", kClsObject, kStAuto | kStTempArea, 1, int_);
    std::uint32_t b = make_sym("b", kClsObject, kStAuto | kStTempArea, 1, int_);
    std::string out = run([&] {
        addsym(a);
        addsym(b);
    });
    EXPECT_EQ(storage_of(a), kStAuto);
    EXPECT_EQ(storage_of(b), kStAuto);
    EXPECT_EQ(out,
              "t.c(1) : CCQ3V0 error E0339: Temporary-area storage needs the static model with a "
              "common area\n"); // once
    // Both settings are needed: the entry check drops the flag if either the model or the size of
    // the common area does not fit.
    commdata.mem_model = kModelStatic;
    commdata.static_size = 8;
    std::uint32_t c = addsym(make_sym("c", kClsObject, kStAuto | kStTempArea, 1, int_));
    EXPECT_EQ(storage_of(c), kStAuto | kStTempArea);
}

// An array is the kind where the storage class decides: as a parameter it keeps the register flag,
// as an automatic object it loses it with warning 721.
TEST_F(SymtabTest, RegisterVariablesOfScalarKindsOnly) {
    const struct {
        std::uint32_t kind;
        std::uint32_t sclass;
        bool kept;
    } cases[] = {
        {kTyChar, kStAuto, true},   {kTyLdouble, kStAuto, true}, {kTyBit, kStAuto, true},
        {kTyEnum, kStAuto, true},   {kTyPointer, kStAuto, true}, {kTyArray, kStParam, true},
        {kTyArray, kStAuto, false}, {kTyStruct, kStAuto, false}, {kTyField, kStAuto, false},
        {kTyFunc, kStParam, false},
    };
    for (const auto& c : cases) {
        // The symbols of the loop all have the name r and pile up in one bucket; addsym does not
        // object to a name that is already there.
        std::uint32_t s = make_sym("r", kClsObject, c.sclass | kStRegister, 1, make_type(c.kind));
        std::string out = run([&] { addsym(s); });
        EXPECT_EQ((storage_of(s) & kStRegister) != 0, c.kept) << c.kind;
        EXPECT_EQ(out.find("W0721") != std::string::npos, !c.kept) << c.kind << out;
    }
}

// Two conditions have to hold: the char or the struct option must be on at all, and the option for
// the kind of the parameter as well. That is why int with the int and long options alone stays
// out, while a pointer with the char and int options goes in.
TEST_F(SymtabTest, StaticModelSregParametersByOption) {
    commdata.mem_model = kModelStatic;
    const struct {
        std::uint32_t code;
        std::uint32_t kind;
        std::uint16_t static_size;
        bool sreg;
    } cases[] = {
        {kCodeSregParamChar, kTyChar, 0, true},
        {kCodeSregParamChar, kTyInt, 0, false},
        {kCodeSregParamChar | kCodeSregParamInt, kTyPointer, 0, true},
        {kCodeSregParamChar | kCodeSregParamInt, kTyArray, 0, true},
        {kCodeSregParamChar | kCodeSregParamLong, kTyUlong, 0, true},
        {kCodeSregParamInt | kCodeSregParamLong, kTyInt, 0, false}, // neither char nor struct
        {kCodeSregParamStruct, kTyStruct, 4, true},
        {kCodeSregParamStruct, kTyUnion, 0, false}, // no common area
        {kCodeSregParamChar | kCodeSregParamInt | kCodeSregParamLong, kTyFloat, 0, false},
    };
    for (const auto& c : cases) {
        // The options are read at the moment of entry, so they must be set before addsym is
        // called.
        commdata.code_bits = c.code;
        commdata.static_size = c.static_size;
        std::uint32_t p = addsym(make_sym("p", kClsObject, kStParam, 1, make_type(c.kind)));
        EXPECT_EQ((storage_of(p) & kStSreg) != 0, c.sreg) << std::hex << c.code << " " << c.kind;
    }
    // Not at level 0, not without a type, not when already a register variable.
    commdata.code_bits = kCodeSregParamChar;
    // One condition of the check fails in each of these three: the level of top is 0, untyped has
    // type 0, and reg already has the register flag. The model is still the static one here.
    std::uint32_t top = addsym(make_sym("q", kClsObject, kStParam, 0, make_type(kTyChar)));
    std::uint32_t untyped = addsym(make_sym("q", kClsObject, kStParam, 1, 0));
    std::uint32_t reg =
        addsym(make_sym("q", kClsObject, kStParam | kStRegister, 1, make_type(kTyChar)));
    EXPECT_EQ(storage_of(top), kStParam);
    EXPECT_EQ(storage_of(untyped), kStParam);
    EXPECT_EQ(storage_of(reg), kStParam | kStRegister);
    // The normal model never does it.
    commdata.mem_model = 1;
    std::uint32_t normal = addsym(make_sym("q", kClsObject, kStParam, 1, make_type(kTyChar)));
    EXPECT_EQ(storage_of(normal), kStParam);
}

// With the option on, automatic objects and parameters of integer, enumeration and pointer kinds
// become register variables, and so do array parameters. The exclusion switch holds back
// parameters alone: with it the int parameter stays in memory and the automatic enum still gets
// the flag.
TEST_F(SymtabTest, AutomaticRegisterAllocation) {
    const struct {
        std::uint32_t code;
        std::uint32_t storage;
        std::uint32_t kind;
        bool reg;
    } cases[] = {
        {kCodeAutoRegister, kStAuto, kTyInt, true},
        {kCodeAutoRegister, kStAuto, kTyUlong, true},
        {kCodeAutoRegister, kStAuto, kTyFloat, false},
        {kCodeAutoRegister, kStAuto, kTyStruct, false},
        {kCodeAutoRegister, kStAuto | kStSreg, kTyInt, false},
        {kCodeAutoRegister, kStParam, kTyPointer, true},
        {kCodeAutoRegister, kStParam, kTyArray, true},
        {kCodeAutoRegister | kCodeRegParamExcluded, kStParam, kTyInt, false},
        {kCodeAutoRegister | kCodeRegParamExcluded, kStAuto, kTyEnum, true},
        {kCodeAutoRegister, kStStatic, kTyInt, false},
        {0, kStAuto, kTyInt, false},
    };
    for (const auto& c : cases) {
        commdata.code_bits = c.code;
        std::uint32_t s = addsym(make_sym("v", kClsObject, c.storage, 1, make_type(c.kind)));
        EXPECT_EQ((storage_of(s) & kStRegister) != 0, c.reg)
            << std::hex << c.code << " " << c.storage << " " << std::dec << c.kind;
    }
}

// Each row sets the parser's state and the options, enters one symbol and names the message
// expected. The rows with message 716 depend on being inside a definition, those with a function
// attribute and level 0 on the type of the symbol, and the two bit rows on the type alone.
TEST_F(SymtabTest, DeclarationChecks) {
    std::uint32_t fn = make_type(kTyFunc);
    std::uint32_t fnptr = make_type(kTyPointer, fn);
    // Array and pointer are both passed through on the way to the function type, so a function
    // attribute is accepted on this type.
    std::uint32_t fnptrs = make_type(kTyArray, 3, fnptr);
    std::uint32_t bits = make_type(kTyArray, 4, make_type(kTyBit));
    std::uint32_t bitptr = make_type(kTyPointer, make_type(kTyBit));
    const struct {
        const char* what;
        std::uint32_t func_attr, in_def, code, cls, storage, level, type;
        const char* message; // expected message number, "" for none
    } cases[] = {
        {"auto in noauto with exclusion", kFnNoauto, 1, kCodeRegParamExcluded, kClsObject, kStAuto,
         1, int_, "E0716"},
        {"auto in noauto without exclusion", kFnNoauto, 1, 0, kClsObject, kStAuto, 1, int_, ""},
        {"auto in __mxcall", kFnMxcall, 1, 0, kClsObject, kStAuto, 1, int_, "E0716"},
        {"static in __mxcall", kFnMxcall, 1, 0, kClsObject, kStStatic, 1, int_, ""},
        {"auto outside a definition", kFnMxcall, 0, 0, kClsObject, kStAuto, 1, int_, ""},
        {"callt pointer to function", kFnCallt, 0, 0, kClsObject, kStNone, 0, fnptr, ""},
        {"pascal array of pointers to function", kFnPascal, 0, 0, kClsObject, kStNone, 0, fnptrs,
         ""},
        {"callt int", kFnCallt, 0, 0, kClsObject, kStNone, 0, int_, "E0712"},
        {"flash pointer to function", kFnFlash, 0, 0, kClsObject, kStNone, 0, fnptr, "E0712"},
        {"callt typedef", kFnCallt, 0, 0, kClsTypedef, kStNone, 0, fnptr, "E0712"},
        {"callt function", kFnCallt, 0, 0, kClsFunction, kStExtern, 0, fn, ""},
        {"array of bits", 0, 0, 0, kClsObject, kStNone, 0, bits, "E0712"},
        {"pointer to bit", 0, 0, 0, kClsObject, kStAuto, 1, bitptr, "E0712"},
    };
    for (const auto& c : cases) {
        funcAttr = c.func_attr;
        inFuncDef = c.in_def;
        commdata.code_bits = c.code;
        std::uint32_t s = make_sym("d", c.cls, c.storage, c.level, c.type);
        std::string out = run([&] { addsym(s); });
        // The search starts at position 24 to pass the colon of "t.c(1) :" at position 7 and reach
        // the one after the number, at 27. If nothing was written, find gives npos, the length
        // becomes 0, and the comparison fails without an exception.
        if (*c.message == '\0')
            EXPECT_EQ(out, "") << c.what;
        else
            EXPECT_EQ(out.substr(0, out.find(':', 24) + 1),
                      std::string("t.c(1) : CCQ3V0 error ") + c.message + ":")
                << c.what << ": " << out;
    }
}

// Most rows take one branch of the switch each. The nested array is worked out from the inside:
// int[3] is 6 bytes, and two of those are 12.
TEST_F(SymtabTest, TypeSizes) {
    // Only the low 16 bits of a struct's size count: 0x1000A gives 10, and the array of three
    // below gives 30.
    std::uint32_t s10 = make_type(kTyStruct, 0x1000A);
    const struct {
        const char* what;
        std::uint32_t type;
        std::uint32_t size;
    } cases[] = {
        {"none", 0, 0},
        {"void", make_type(kTyVoid), 0},
        {"char", make_type(kTyChar), 1},
        {"uchar with bit 7", make_type(kTyUchar | 0x80), 1},
        {"const volatile int", make_type(kTyInt | kTqConst | kTqVolatile), 2},
        {"enumeration constant", make_type(kTyInt | kTqConst | kTqEnumConst), 0},
        {"enum", make_type(kTyEnum, 2), 2},
        {"long", make_type(kTyLong), 4},
        {"ldouble", make_type(kTyLdouble), 4},
        {"field", make_type(kTyField), 0},
        {"bit", make_type(kTyBit), 0},
        {"inter", make_type(kTyInter), 0},
        {"label", make_type(kTyLabel), 0},
        {"etc", make_type(kTyEtc), 0},
        {"struct low 16 bits", s10, 10},
        {"union", make_type(kTyUnion, 7), 7},
        {"int[10]", make_type(kTyArray, 10, int_), 20},
        {"int[]", make_type(kTyArray, kArrayNoSize, int_), 0},
        {"struct[3]", make_type(kTyArray, 3, s10), 30},
        {"long[0x40000000] is capped", make_type(kTyArray, 0x40000000, make_type(kTyLong)),
         0x7FFFFFFF},
        {"int[2][3]", make_type(kTyArray, 2, make_type(kTyArray, 3, int_)), 12},
        {"pointer", make_type(kTyPointer, int_), 2},
        {"function", make_type(kTyFunc), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typsize(c.type), c.size) << c.what;
    // Kind 15 falls through to the default branch. The message shows the whole kind word, 15 + 512
    // = 527, and must stand before the internal-error text. That error is not an abort: typsize
    // returns 0.
    std::uint32_t bad = make_type(15 | kTqConst);
    std::string out = run([&] { EXPECT_EQ(typsize(bad), 0u); });
    EXPECT_EQ(out.rfind("sym typsize: unknown type 527\n[ sym<", 0), 0u) << out;
    EXPECT_NE(out.find("C0101"), std::string::npos) << out;
}

} // namespace
} // namespace q3v::front
