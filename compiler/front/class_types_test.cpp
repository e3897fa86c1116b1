// Specifier lists: the combination table in any word order, the modes that change kinds,
// storage-class pairs, repeated qualifiers, and the merging of function qualifiers.
#include "compiler/front/decl_test_env.h"

namespace q3v::front {
namespace {

using namespace core;
using testing::DeclTest;

// Builds declaration specifier lists from words, merges function qualifiers, and checks the
// records and messages that come out. In the list tests, specifiers turns a word list into a
// record number; class_type_rec then gives its code and storage, and class_type_type leads to the
// type whose kind is compared. Messages raised inside a captured callback come back as numbers
// joined by spaces, so "330 331" means two messages in that order, and an empty string means none.
// Several tests change the shared commdata options, which the calls after them depend on.
constexpr int kVoid = 293, kChar = 267, kShort = 284, kInt = 280, kLong = 281, kFloat = 276,
              kDouble = 272, kSigned = 285, kUnsigned = 292;

class SpecifierTest : public DeclTest {};

TEST_F(SpecifierTest, CombinationsGiveTheirCodeAndKindInAnyOrder) {
    struct Case {
        std::initializer_list<Word> words;
        int code;
        std::uint32_t kind;
        const char* messages;
    };
    // A refused combination ends with code -1, message 719 and kind int, so the declaration still
    // has a usable type. A lone static also ends with -1 and int but no message: -1 by itself
    // therefore does not signal an error.
    const Case cases[] = {
        {{ty(kUnsigned), ty(kShort), ty(kInt)}, 456, kTyUshort, ""},
        {{ty(kShort), ty(kUnsigned), ty(kInt)}, 456, kTyUshort, ""},
        {{ty(kInt), ty(kShort), ty(kUnsigned)}, 456, kTyUshort, ""},
        {{ty(kInt), ty(kUnsigned), ty(kShort)}, 456, kTyUshort, ""},
        {{ty(kSigned), ty(kLong), ty(kInt)}, 455, kTyLong, ""},
        {{ty(kUnsigned), ty(kChar)}, 452, kTyUchar, ""},
        {{ty(kChar), ty(kSigned)}, 451, kTyChar, ""},
        {{ty(kLong), ty(kDouble)}, 453, kTyLdouble, ""},
        {{ty(kDouble), ty(kLong)}, 453, kTyLdouble, ""},
        {{ty(kUnsigned)}, kUnsigned, kTyUint, ""},
        {{ty(kLong), ty(kLong)}, -1, kTyInt, "719"},
        {{ty(kVoid), ty(kInt)}, -1, kTyInt, "719"},
        {{ty(kFloat), ty(kShort)}, -1, kTyInt, "719"},
        {{ty(kUnsigned), ty(kSigned)}, -1, kTyInt, "719"},
        {{st(1)}, -1, kTyInt, ""}, // static alone declares int
    };
    for (const Case& c : cases) {
        std::uint32_t rec = 0;
        std::string msgs = captured([&] { rec = specifiers(c.words); });
        const ClassType& r = class_type_rec(rec);
        // The label is the expected code, so the four rows that give 456 share it; the failing row
        // has to be found from its other values.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(msgs, c.messages);
        EXPECT_EQ(r.specifier, c.code);
        EXPECT_EQ(typ(r.type).kind(), c.kind);
    }
    // These calls test one step each: the code gathered so far and the next word go in, the new
    // code comes out. -1 is both the empty start, from which kLong gives its own 281, and the
    // answer to a refused word.
    EXPECT_EQ(spec_combine(449, kUnsigned), 456);
    EXPECT_EQ(spec_combine(454, kInt), -1); // codes without a row take nothing more
    EXPECT_EQ(spec_combine(-1, kLong), kLong);
}

// `signed` written marks the type, and a bit-field declared with it (directly or through a
// typedef's copy of the record) reads signed; plain and unsigned ones do not.
TEST_F(SpecifierTest, SignedWordsMarkTheTypeAndItsBitFields) {
    struct Case {
        std::initializer_list<Word> words;
        bool marked;
    };
    const Case cases[] = {
        {{ty(kSigned)}, true},
        {{ty(kInt), ty(kSigned)}, true},
        {{ty(kSigned), ty(kChar)}, true},
        {{ty(kInt)}, false},
        {{ty(kChar)}, false},
        {{ty(kUnsigned), ty(kInt)}, false},
        {{ty(kUnsigned), ty(kChar)}, false},
    };
    for (const Case& c : cases) {
        const std::uint32_t base = class_type_type(specifiers(c.words));
        SCOPED_TRACE(typ(base).kind());
        EXPECT_EQ((typ(base).repr() & kReprSigned) != 0, c.marked);
        // The member symbol is given an unsigned field kind in each case, so a signed answer can
        // come only from the base type passed to set_mem. Running the copy as well proves that
        // copy_type_record carries the mark along.
        for (std::uint32_t b : {base, copy_type_record(base)}) {
            std::uint32_t member = dw_symbol(declarator("f"));
            SymRec m = sym_load(member);
            m.set_type(make_type(kTyUfield, 3 << 8));
            sym_store(member, m);
            set_mem(member, 0, b);
            EXPECT_EQ(field_is_signed(typ(sym_load(member).type())), c.marked);
        }
    }
}

TEST_F(SpecifierTest, RepeatedQualifierRaises719OnceAndKeepsTheType) {
    std::uint32_t rec = 0;
    EXPECT_EQ(captured([&] { rec = specifiers({qu(0x200), qu(0x200), ty(kInt)}); }), "719");
    EXPECT_EQ(typ(class_type_type(rec)).kind(), kTqConst | kTyInt);
    // Qualifiers on either side of the type word are gathered together: 0x100 before long and
    // 0x200 after it give both volatile and const.
    rec = specifiers({qu(0x100), ty(kLong), qu(0x200)});
    EXPECT_EQ(typ(class_type_type(rec)).kind(), kTqConst | kTqVolatile | kTyLong);
}

TEST_F(SpecifierTest, StorageClassPairs) {
    struct Case {
        std::initializer_list<Word> words;
        int storage;
        const char* messages;
    };
    // Storage words that may stand together are joined bit by bit, so 1, 0x20 and 0x200 give 0x221
    // in each order listed. In the rows with 712 the last word of the list survives: 2 then 0x10
    // leaves 0x10, and 1 then 3 leaves 3.
    const Case cases[] = {
        {{st(1), st(3), ty(kInt)}, 3, "712"}, // the word read first stays
        {{st(1), st(0x20), ty(kInt)}, 0x21, ""},
        {{st(0x20), st(1), ty(kInt)}, 0x21, ""},
        {{st(1), st(0x20), st(0x200)}, 0x221, ""},
        {{st(0x200), st(0x20), st(1)}, 0x221, ""},
        {{st(0x20), st(0x200), st(1)}, 0x221, ""},
        {{st(0x400), st(0x20)}, 0x420, ""},
        {{st(2), st(0x10)}, 0x10, "712"},
        {{st(0x42), ty(kInt)}, 0, ""},
        {{st(0x42), st(1)}, 1, "712"},
    };
    for (const Case& c : cases) {
        std::uint32_t rec = 0;
        std::string msgs = captured([&] { rec = specifiers(c.words); });
        SCOPED_TRACE(c.storage);
        EXPECT_EQ(msgs, c.messages);
        EXPECT_EQ(class_type_rec(rec).storage, c.storage);
    }
    // The word 0x42 leaves storage at 0 and is recorded in typedef_marker instead, so code looking
    // for a typedef must read that field.
    EXPECT_EQ(class_type_rec(specifiers({st(0x42), ty(kInt)})).typedef_marker, kStTypedefMarker);
}

TEST_F(SpecifierTest, ModesMapKindsWithTheirMessagesOnce) {
    commdata.promo_ext = kPromoIntToChar | 0x2;
    std::string msgs = captured([&] {
        // The mappings do not chain: long stops at int and is not carried on to char, although int
        // itself becomes char here. Unsignedness survives each step.
        EXPECT_EQ(typ(class_type_type(specifiers({ty(kInt)}))).kind(), kTyChar);
        EXPECT_EQ(typ(class_type_type(specifiers({ty(kUnsigned), ty(kShort)}))).kind(), kTyUchar);
        EXPECT_EQ(typ(class_type_type(specifiers({ty(kSigned)}))).kind(), kTyChar);
        EXPECT_EQ(typ(class_type_type(specifiers({ty(kLong)}))).kind(), kTyInt);
        EXPECT_EQ(typ(class_type_type(specifiers({ty(kUnsigned), ty(kLong)}))).kind(), kTyUint);
    });
    // Five lists were built, yet each number appears once.
    EXPECT_EQ(msgs, "330 331");
    commdata.code_bits |= kCodeCharUnsigned;
    EXPECT_EQ(typ(class_type_type(specifiers({ty(kShort), ty(kInt)}))).kind(), kTyUchar);
    // Puts the whole option block back from the fixture's block_, so the promotion and char
    // settings made above do not leak into the static-model checks.
    commdata = block_;
    commdata.mem_model = kModelStatic;
    msgs = captured([&] {
        EXPECT_EQ(typ(class_type_type(specifiers({ty(kFloat)}))).kind(), kTyFloat);
        EXPECT_EQ(typ(class_type_type(specifiers({ty(kDouble)}))).kind(), kTyDouble);
    });
    // Unlike 330 and 331, this message repeats, once for the float and once for the double, and
    // both kinds stay as written.
    EXPECT_EQ(msgs, "334 334");
}

TEST_F(SpecifierTest, AQualifierOverAnIncompleteTagGoesIntoACopyThatCompletionReaches) {
    std::uint32_t tag = act18(kClsStructTag, "S", 0); // the tag's own record, no members yet
    // Word 288 takes its type from the global type_info, so this must be set before the two lists
    // are built.
    type_info = sym(tag).type();
    std::uint32_t plain = specifiers({ty(288)});
    std::uint32_t konst = specifiers({qu(0x200), ty(288)});
    EXPECT_EQ(class_type_type(plain), type_info);
    std::uint32_t copy = class_type_type(konst);
    // The unqualified use shares the tag's own record, while the const one needs a separate
    // record: setting const in place would make each use of S const. The test stops here if they
    // are the same, as the later comparisons would prove nothing.
    ASSERT_NE(copy, type_info);
    EXPECT_EQ(typ(copy).kind(), kTqConst | kTyStruct);
    EXPECT_EQ(typ(type_info).kind(), kTyStruct);
    // A typedef of the incomplete tag copies it too.
    std::uint32_t named = copy_type_record(type_info);

    std::uint32_t dw = declarator("m");
    std::uint32_t member = dw_symbol(dw);
    std::uint32_t list = set_mem(member, 0, make_type(kTyInt));
    // Completing the tag fills the existing record and returns it, and must also reach the copies
    // made while it was empty. The single int member gives all three the size 2.
    std::uint32_t done = set_tag(tag, list);
    EXPECT_EQ(done, type_info);
    for (std::uint32_t t : {type_info, copy, named}) {
        EXPECT_EQ(typ(t).list(), list);
        EXPECT_EQ(typ(t).size(), 2u);
    }
    EXPECT_EQ(typ(copy).kind(), kTqConst | kTyStruct);
}

class FuncQualTest : public DeclTest {};

TEST_F(FuncQualTest, MergingTable) {
    struct Case {
        std::uint32_t old_word, added, result;
        const char* messages;
    };
    // Order matters where two qualifiers exclude each other: the old one stays and 701 is raised,
    // as with callt and callf. Interrupt with callt raises 772 but keeps both bits. Norec replaces
    // pascal silently in either order, and pascal is dropped even when norec itself is refused
    // because of noauto.
    const Case cases[] = {
        {kFnCallt, kFnCallf, kFnCallt, "701"},
        {kFnCallf, kFnCallt, kFnCallf, "701"},
        {kFnCallt, kFnCallt, kFnCallt, "701"},
        {kFnCallt, kFnNorec, kFnCallt | kFnNorec, ""},
        {kFnInterrupt, kFnCallt, kFnInterrupt | kFnCallt, "772"},
        {kFnCallt, kFnInterrupt, kFnInterrupt | kFnCallt, "772"},
        {kFnInterrupt, kFnInterruptBrk, kFnInterrupt | kFnInterruptBrk, "774"},
        {kFnInterrupt, kFnInterrupt, kFnInterrupt, "701"},
        {kFnNorec, kFnPascal, kFnNorec, ""},
        {kFnPascal, kFnNorec, kFnNorec, ""},
        {kFnPascal | kFnNoauto, kFnNorec, kFnNoauto, "701"},
        {kFnNoauto, kFnMxcall, kFnNoauto, "701"},
        {kFnNorec, kFnNoauto, kFnNorec, "701"},
        {kFnCallt, kFnFlash, kFnCallt, "701"},
        {kFnPascal, kFnCallt, kFnPascal | kFnCallt, ""},
    };
    for (const Case& c : cases) {
        std::uint32_t got = 0;
        std::string msgs = captured([&] { got = CheckFuncQual(c.old_word, c.added); });
        SCOPED_TRACE(std::to_string(c.old_word) + " " + std::to_string(c.added));
        EXPECT_EQ(got, c.result);
        EXPECT_EQ(msgs, c.messages);
    }
}

TEST_F(FuncQualTest, StaticModelNotesEachQualifierOnce) {
    commdata.mem_model = kModelStatic;
    // Norec, noauto and pascal account for the three messages. The second call with norec and the
    // second with pascal add none, and neither callt nor callf gets a message of its own.
    std::string msgs = captured([&] {
        CheckFuncQual(kFnNorec, kFnCallt);
        CheckFuncQual(kFnCallt, kFnNorec);
        CheckFuncQual(kFnNoauto, kFnCallt);
        CheckFuncQual(kFnPascal, kFnCallt);
        CheckFuncQual(kFnPascal, kFnCallf);
    });
    EXPECT_EQ(msgs, "333 333 333");
}

TEST_F(FuncQualTest, OldBankSpecificationDropsTheBankNumber) {
    commdata.old_bank_spec = 1;
    // The old word 0x20003 comes back as 0x20000, losing its low 3, and the merge raises 701.
    std::string msgs = captured([&] { EXPECT_EQ(CheckFuncQual(0x20003, kFnCallt), 0x20000u); });
    EXPECT_EQ(msgs, "701");
}

} // namespace
} // namespace q3v::front
