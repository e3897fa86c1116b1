// Declaring symbols at file and block level, declarator chains, and the declaration levels:
// frame offsets, the end of a level and the labels of a function.
#include "compiler/front/decl_test_env.h"
#include "compiler/front/frame.h"
#include "compiler/front/symtab.h"

#include <vector>

namespace q3v::front {
namespace {

using namespace core;
using testing::DeclTest;

// Codes passed to ty(). Two further codes, 263 and 288, are written inline in the tests that first
// set type_info to the type they should yield.
constexpr int kChar = 267, kInt = 280, kLong = 281, kFloat = 276, kVoid = 293, kBit = 348;

// Tests act44, mostly through declare(). The declarator helpers return a declarator record, not a
// symbol, so their results go through dw_symbol before act44 sees them.
class DeclareTest : public DeclTest {
  protected:
    // A function declarator with no parameter list.
    std::uint32_t function(const char* name, std::uint32_t level = 0, std::uint32_t q = 0) {
        std::uint32_t dw = declarator(name, level);
        return act25(dw, 0, q);
    }
    // Reads the stored record each time, so it shows what act44 wrote and not an older copy.
    std::uint32_t storage_of(std::uint32_t s) { return sym(s).storage(); }
    // An array declarator of n elements.
    std::uint32_t array(const char* name, std::uint32_t level, std::int32_t n) {
        return act24(declarator(name, level), icon(n));
    }
};

// A bit variable ends with kStSreg whatever was written. Legal static and extern stay beside it,
// and rejected classes are wiped.
TEST_F(DeclareTest, BitVariables) {
    struct Case {
        const char* what;
        std::uint8_t model;
        std::initializer_list<Word> words;
        std::uint32_t level, storage;
        const char* messages;
    };
    // The static model changes one result: an unqualified bit in a block becomes static there,
    // while in model 1 it has no class. Register and auto both give 712 and leave kStSreg alone.
    const Case cases[] = {
        {"file level", 1, {ty(kBit)}, 0, kStSreg, ""},
        {"in a block", 1, {ty(kBit)}, 1, kStSreg, ""},
        {"in a block, static model", 2, {ty(kBit)}, 1, kStSreg | kStStatic, ""},
        {"register", 1, {st(0x10), ty(kBit)}, 1, kStSreg, "712"},
        {"auto", 1, {st(2), ty(kBit)}, 1, kStSreg, "712"},
        {"static", 1, {st(1), ty(kBit)}, 1, kStSreg | kStStatic, ""},
        {"extern", 1, {st(3), ty(kBit)}, 1, kStSreg | kStExtern, ""},
        {"const", 1, {qu(0x200), ty(kBit)}, 0, kStSreg, "763"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the declaration, as act44 reads the model while settling the storage.
        commdata.mem_model = c.model;
        std::uint32_t s = 0;
        std::string msgs = captured([&] {
            // The case's index makes the name unique, b0, b1 and so on; a repeated name would
            // bring the redeclaration rules into play.
            std::string name = std::string("b") + std::to_string(&c - cases);
            s = declare(name.c_str(), specifiers(c.words), c.level);
        });
        EXPECT_EQ(msgs, c.messages);
        EXPECT_EQ(storage_of(s), c.storage);
        // An exact comparison, so it also proves that the const of the last case was taken off the
        // type.
        EXPECT_EQ(typ(sym(s).type()).kind(), kTyBit);
    }
}

// Checks the messages and the storage word left behind, since most of these errors still produce a
// usable symbol.
TEST_F(DeclareTest, StorageRules) {
    struct Case {
        const char* what;
        std::initializer_list<Word> words;
        std::uint32_t level;
        bool is_function;
        std::uint32_t storage;
        const char* messages;
    };
    // Three kinds of recovery appear. The sreg object in a block keeps 0x20 despite 710. Auto and
    // register at file level fail chkclass, which resets the storage to 0. The auto function is
    // refused early and never gets a storage word.
    const Case cases[] = {
        {"sreg function", {st(0x20), ty(kInt)}, 0, true, kStExtern, "761"},
        {"static function in a block", {st(1), ty(kInt)}, 1, true, kStStatic, "703"},
        {"auto function", {st(2), ty(kInt)}, 0, true, 0, "703"},
        {"function in a block", {ty(kInt)}, 1, true, kStExtern, ""},
        {"sreg const object", {st(0x20), qu(0x200), ty(kInt)}, 0, false, 0, "761"},
        {"sreg object in a block", {st(0x20), ty(kInt)}, 1, false, 0x20, "710"},
        {"static sreg object in a block", {st(1), st(0x20), ty(kInt)}, 1, false, 0x21, ""},
        {"extern sreg object in a block", {st(3), st(0x20), ty(kInt)}, 1, false, 0x23, ""},
        {"direct-map object in a block", {st(0x200), ty(kInt)}, 1, false, 0x200, "710"},
        {"auto at file level", {st(2), ty(kInt)}, 0, false, 0, "710"},
        {"register at file level", {st(0x10), ty(kInt)}, 0, false, 0, "710"},
        {"register in a block", {st(0x10), ty(kInt)}, 1, false, 0x10, ""},
        {"register void", {st(0x10), ty(kVoid)}, 1, false, 0, "720 721"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint32_t s = 0;
        std::string name = std::string("s") + std::to_string(&c - cases);
        std::string msgs = captured([&] {
            std::uint32_t spec = specifiers(c.words);
            // Functions need the extra act25 step, so this test builds the declarator itself and
            // calls act44 directly.
            std::uint32_t dw =
                c.is_function ? function(name.c_str(), c.level) : declarator(name.c_str(), c.level);
            s = act44(dw_symbol(dw), spec, c.level);
        });
        EXPECT_EQ(msgs, c.messages);
        EXPECT_EQ(storage_of(s), c.storage);
    }
}

TEST_F(DeclareTest, AutomaticObjectsOfNoautoAndMxcallFunctions) {
    // These two globals make the declarations count as lying inside a function with the given
    // attributes; no function is actually declared.
    inFuncDef = 1;
    funcAttr = kFnMxcall;
    EXPECT_EQ(captured([&] { declare("a", specifiers({ty(kInt)}), 1); }), "716");
    // A static object takes no automatic storage, so the same attribute raises nothing.
    EXPECT_EQ(captured([&] { declare("s", specifiers({st(1), ty(kInt)}), 1); }), "");
    funcAttr = kFnNoauto;
    EXPECT_EQ(captured([&] { declare("b", specifiers({ty(kInt)}), 1); }), "");
    // For kFnNoauto the attribute is not enough: 716 appears once this code bit is set as well.
    commdata.code_bits = kCodeRegParamExcluded;
    EXPECT_EQ(captured([&] { declare("c", specifiers({ty(kInt)}), 1); }), "716");
}

TEST_F(DeclareTest, ReturnTypesOfQualifiedFunctions) {
    // The long and the float fail small_return and give one 704 each; the char under kFnMxcall
    // passes. Three functions therefore yield two messages.
    std::string msgs = captured([&] {
        act44(dw_symbol(function("f1", 0, kFnFlashf)), specifiers({ty(kLong)}), 0);
        act44(dw_symbol(function("f2", 0, kFnMxcall)), specifiers({ty(kChar)}), 0);
        act44(dw_symbol(function("f3", 0, kFnMxcall)), specifiers({ty(kFloat)}), 0);
    });
    EXPECT_EQ(msgs, "704 704");
    EXPECT_NE(isdefined("__hromcall", kSpaceOrdinary), 0u); // the flash-call helpers
    commdata.mem_model = kModelStatic;
    // Builds struct R with one int member, so that the tag is complete and tagCheck adds no 737.
    // The type then reaches the specifiers through type_info and code 288.
    std::uint32_t tag = act18(kClsStructTag, "R", 0);
    set_tag(tag, set_mem(dw_symbol(declarator("m")), 0, make_type(kTyInt)));
    type_info = sym(tag).type();
    EXPECT_EQ(captured([&] { act44(dw_symbol(function("f4")), specifiers({ty(288)}), 0); }), "783");
}

TEST_F(DeclareTest, ArraysOverTheLimitAndWithoutSize) {
    // 40000 two-byte ints are 80000 bytes, over the limit of 65535. The level picks the number:
    // 111 at file level, 108 in a block. 30000 ints take 60000 bytes and pass.
    EXPECT_EQ(captured([&] { act44(dw_symbol(array("a", 0, 40000)), specifiers({ty(kInt)}), 0); }),
              "111");
    EXPECT_EQ(captured([&] { act44(dw_symbol(array("b", 1, 40000)), specifiers({ty(kInt)}), 1); }),
              "108");
    EXPECT_EQ(captured([&] { act44(dw_symbol(array("c", 0, 30000)), specifiers({ty(kInt)}), 0); }),
              "");
    // The absent size is reported by act49, not by act44, so both calls are needed. The extern
    // array may leave its size open, which is why two arrays give a single 741.
    std::string msgs = captured([&] {
        std::uint32_t e = act44(dw_symbol(act24(declarator("e"), 0)), specifiers({ty(kInt)}), 0);
        act49(0, e);
        std::uint32_t x =
            act44(dw_symbol(act24(declarator("x"), 0)), specifiers({st(3), ty(kInt)}), 0);
        act49(0, x);
    });
    EXPECT_EQ(msgs, "741");
    // An array takes its element's qualifiers.
    std::uint32_t k = act44(dw_symbol(array("k", 0, 2)), specifiers({qu(0x200), ty(kInt)}), 0);
    // The const was written on the int, and act44 copied it to the array's own type record.
    EXPECT_EQ(typ(sym(k).type()).kind(), kTqConst | kTyArray);
}

// Checks which code bits make auto_placement add kStSreg without the program asking for it.
TEST_F(DeclareTest, AutomaticPlacementGroups) {
    struct Case {
        const char* what;
        std::uint32_t code;
        std::uint8_t model;
        std::initializer_list<Word> words;
        std::uint32_t level;
        bool placed;
    };
    // Bits 12 to 15 serve file-level and extern objects, bit 27 a static char in a block, and bit
    // 8 an automatic char under the static model. The int with bit 14 alone stays out because
    // neither bit 12 nor bit 13 makes the group active; the long is placed since bit 12 does.
    const Case cases[] = {
        {"file char, external 1-byte", 1u << 13, 1, {ty(kChar)}, 0, true},
        {"file const char", 1u << 13, 1, {qu(0x200), ty(kChar)}, 0, false},
        {"file int, group active", (1u << 13) | (1u << 14), 1, {ty(kInt)}, 0, true},
        {"file int, group inactive", 1u << 14, 1, {ty(kInt)}, 0, false},
        {"file long", (1u << 12) | (1u << 15), 1, {ty(kLong)}, 0, true},
        {"file float never", 0xF000, 1, {ty(kFloat)}, 0, false},
        {"extern in a block", 1u << 13, 1, {st(3), ty(kChar)}, 1, true},
        {"static in a block", 1u << 27, 1, {st(1), ty(kChar)}, 1, true},
        {"static in a block, external bits", 1u << 13, 1, {st(1), ty(kChar)}, 1, false},
        {"auto, static model", 1u << 8, 2, {ty(kChar)}, 1, true},
        {"auto, normal model", 1u << 8, 1, {ty(kChar)}, 1, false},
        {"register auto, static model", 1u << 8, 2, {st(0x10), ty(kChar)}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The code word and the model are both read during the declaration, so they are set for
        // each case before declare runs.
        commdata.code_bits = c.code;
        commdata.mem_model = c.model;
        std::string name = std::string("p") + std::to_string(&c - cases);
        std::uint32_t s = declare(name.c_str(), specifiers(c.words), c.level);
        // Compares the placement bit alone, since the class bits differ from case to case.
        EXPECT_EQ((storage_of(s) & kStSreg) != 0, c.placed);
    }
}

TEST_F(DeclareTest, RedeclarationsAtFileLevel) {
    // The line counter stands in for the scanner, so the two declarations of x get different
    // positions to tell apart.
    yylineno = 1;
    std::uint32_t x1 = declare("x", specifiers({st(3), ty(kInt)}));
    yylineno = 2;
    std::uint32_t x2 = declare("x", specifiers({ty(kInt)}));
    // Both declarations share one symbol, which now has the position and the empty class of the
    // second.
    EXPECT_EQ(x2, x1);
    EXPECT_EQ(sym(x1).line(), 2u);
    EXPECT_EQ(storage_of(x1), kStNone);

    std::uint32_t y1 = declare("y", specifiers({st(1), ty(kInt)}));
    std::uint32_t y2 = 0;
    // After the conflict a separate symbol comes back, so the caller can go on, but the name still
    // leads to the first.
    EXPECT_EQ(captured([&] { y2 = declare("y", specifiers({ty(kInt)})); }), "713");
    EXPECT_NE(y2, y1);
    EXPECT_EQ(isdefined("y", kSpaceOrdinary), y1); // the second is not entered
    declare("z", specifiers({ty(kInt)}));
    EXPECT_EQ(captured([&] { declare("z", specifiers({st(1), ty(kInt)})); }), "713");
    // The types and classes agree here; the differing kStSreg bit alone is the conflict.
    EXPECT_EQ(captured([&] { declare("z", specifiers({st(0x20), ty(kInt)})); }), "713");
    // A second extern leaves the first declaration alone.
    std::uint32_t w = declare("w", specifiers({st(1), ty(kInt)}));
    EXPECT_EQ(declare("w", specifiers({st(3), ty(kInt)})), w);
    EXPECT_EQ(storage_of(w), kStStatic);

    std::uint32_t f1 = act44(dw_symbol(function("f")), specifiers({ty(kInt)}), 0);
    // The second declaration returns the first symbol, so there is one symbol for f when the
    // static one below conflicts with it.
    EXPECT_EQ(act44(dw_symbol(function("f")), specifiers({ty(kInt)}), 0), f1);
    EXPECT_EQ(captured([&] {
                  act44(dw_symbol(function("f")), specifiers({st(1), ty(kInt)}), 0);
              }),
              "713");
}

// In a block the level of the earlier symbol decides between an error and hiding, unlike at file
// level, where declarations merge.
TEST_F(DeclareTest, RedeclarationsInBlocks) {
    std::uint32_t g = declare("g", specifiers({ty(kInt)}));
    // Extern in the block gives back the file-level symbol itself and creates no new entry.
    EXPECT_EQ(declare("g", specifiers({st(3), ty(kInt)}), 1), g);
    std::uint32_t a1 = declare("a", specifiers({ty(kInt)}), 1);
    std::uint32_t a2 = 0;
    // Both declarations are at level 1, so 713 is reported. Unlike at file level, the second
    // symbol is entered and becomes the one found.
    EXPECT_EQ(captured([&] { a2 = declare("a", specifiers({ty(kLong)}), 1); }), "713");
    EXPECT_EQ(isdefined("a", kSpaceOrdinary), a2);
    EXPECT_EQ(typ(sym(a2).type()).kind(), kTyInt); // it took over the first one
    // One level deeper the same declaration is legal: it gets its own symbol with no message and
    // hides the others.
    std::uint32_t a3 = declare("a", specifiers({ty(kLong)}), 2);
    EXPECT_EQ(isdefined("a", kSpaceOrdinary), a3);
    EXPECT_NE(a1, a3);
    // Two typedefs of one type at one level are both entered silently.
    declare("T", specifiers({st(0x42), ty(kInt)}), 1);
    EXPECT_EQ(captured([&] { declare("T", specifiers({st(0x42), ty(kInt)}), 1); }), "");
}

TEST_F(DeclareTest, TypedefNamesInLaterDeclarations) {
    std::uint32_t t = declare("byte", specifiers({st(0x42), ty(kChar)}));
    EXPECT_EQ(sym(t).cls(), kClsTypedef);
    // Stands in for the scanner, which would meet the typedef name; code 263 then uses this type
    // in the specifiers.
    type_info = get_typ("byte", kSpaceOrdinary);
    std::uint32_t v = declare("v", specifiers({qu(0x200), ty(263)}));
    EXPECT_EQ(typ(sym(v).type()).kind(), kTqConst | kTyChar);
    EXPECT_EQ(typ(sym(t).type()).kind(), kTyChar); // the typedef's own type is left alone
    // An unknown name gives 711 and a zero type.
    EXPECT_EQ(captured([&] { EXPECT_EQ(get_typ("nothing", kSpaceOrdinary), 0u); }), "711");
}

// Five appends to one list run through the remembered tail in act49, where a wrong tail would lose
// or reorder nodes.
TEST_F(DeclareTest, DeclarationNodesChainInOrder) {
    std::uint32_t list = 0;
    std::vector<std::uint32_t> syms;
    for (int i = 0; i < 5; ++i) {
        std::uint32_t s = declare(("n" + std::to_string(i)).c_str(), specifiers({ty(kInt)}));
        syms.push_back(s);
        // The returned head goes back in each time; the first call starts from zero and creates
        // the list.
        list = act49(list, s);
    }
    std::size_t i = 0;
    for (std::uint32_t at = list; at != 0; at = snode_load(at).next(), ++i) {
        // Stops the test before syms is read past its end, should the chain be longer than
        // expected or loop.
        ASSERT_LT(i, syms.size());
        EXPECT_EQ(snode_load(at).kind(), kSnDecl);
        EXPECT_EQ(snode_load(at).a(), syms[i]);
    }
    // Catches a chain that is too short, which the loop alone would accept.
    EXPECT_EQ(i, syms.size());
}

class DeclaratorTest : public DeclTest {};

TEST_F(DeclaratorTest, ChainsReadFromTheNameOutward) {
    // int *a[3]: array, pointer, int
    std::uint32_t dw = act21(act29(0, 0), act24(declarator("a"), icon(3)));
    // The int is linked at the far end of the chain, behind the array and the pointer, because
    // act44 adds the specifier type last.
    std::uint32_t a = act44(dw_symbol(dw), specifiers({ty(kInt)}), 0);
    TypRec t = typ(sym(a).type());
    EXPECT_EQ(t.kind(), kTyArray);
    EXPECT_EQ(t.size(), 3u);
    EXPECT_EQ(typ(t.list()).kind(), kTyPointer);
    EXPECT_EQ(typ(typ(t.list()).ref()).kind(), kTyInt);
    // int (*b)[3]: pointer, array, int
    dw = act24(act23(act29(0, 0), declarator("b")), icon(3));
    std::uint32_t b = act44(dw_symbol(dw), specifiers({ty(kInt)}), 0);
    t = typ(sym(b).type());
    EXPECT_EQ(t.kind(), kTyPointer);
    EXPECT_EQ(typ(t.ref()).kind(), kTyArray);
    EXPECT_EQ(typ(typ(t.ref()).list()).kind(), kTyInt);
    // The end of the chain is the int reached through the pointer and the array.
    EXPECT_EQ(lastDerived(sym(b).type()), typ(t.ref()).list());
}

// Each limit is tried on both sides: 12 pointers pass and the 13th gives 738; 11 array dimensions
// pass and the 12th gives 742.
TEST_F(DeclaratorTest, Limits) {
    std::string msgs = captured([&] {
        std::uint32_t p = 0;
        for (int i = 0; i < 12; ++i)
            p = act29(0, p);
    });
    EXPECT_EQ(msgs, "");
    msgs = captured([&] {
        std::uint32_t p = 0;
        for (int i = 0; i < 13; ++i)
            p = act29(0, p);
    });
    EXPECT_EQ(msgs, "738");
    msgs = captured([&] {
        std::uint32_t dw = declarator("d");
        for (int i = 0; i < 12; ++i)
            act24(dw, icon(1));
    });
    EXPECT_EQ(msgs, "742");
    msgs = captured([&] {
        std::uint32_t dw = declarator("e");
        for (int i = 0; i < 11; ++i)
            act24(dw, icon(1));
    });
    EXPECT_EQ(msgs, "");
    // The order of the calls is the order read from the name: g()[3] is a function returning an
    // array, h[3]() an array of functions, and k()() a function returning a function. The middle
    // one has its own number, 743.
    EXPECT_EQ(captured([&] { act24(act25(declarator("g"), 0, 0), icon(3)); }), "704");
    EXPECT_EQ(captured([&] { act25(act24(declarator("h"), icon(3)), 0, 0); }), "743");
    EXPECT_EQ(captured([&] { act25(act25(declarator("k"), 0, 0), 0, 0); }), "704");
}

TEST_F(DeclaratorTest, ArraySizes) {
    struct Case {
        std::uint32_t expr;
        std::uint32_t count;
        const char* messages;
    };
    // A rejected size leaves the count at 0. A zero expression means that no size was written,
    // which is legal here and marked by kArrayNoSize, so the two stay distinguishable.
    const Case cases[] = {
        {icon(5), 5, ""},
        {icon(0), 0, "744"},
        {icon(-1), 0, "740"},
        {make_node(kOpFloat, make_type(kTyFloat)), 0, "539"},
        {make_node(kOpString, 0), 0, "539"},
        {make_node(kOpIdent, make_type(kTyInt)), 0, "739"},
        {0, kArrayNoSize, ""},
    };
    for (const Case& c : cases) {
        // A fresh array type for each case, so no count can be left over from the one before.
        std::uint32_t a = make_type(kTyArray);
        EXPECT_EQ(captured([&] { arraySize(a, c.expr, 0); }), c.messages);
        EXPECT_EQ(typ(a).size(), c.count);
    }
}

// Covers named parameters through act32, unnamed ones through act31, function declarators through
// act33, and the closing "..." through act30.
TEST_F(DeclaratorTest, ParametersAndTheirChecks) {
    std::string msgs = captured([&] {
        std::uint32_t p = act32(specifiers({st(1), ty(kInt)}), declarator("x"));
        // The static class is reported and then replaced by the parameter class. The parameter
        // also starts as assigned, though nothing in the function has written it.
        EXPECT_EQ(sym(p).storage(), kStParam);
        EXPECT_EQ(sym(p).level(), 1u);
        EXPECT_EQ(sym(p).refs(), kRefAssigned);
    });
    EXPECT_EQ(msgs, "710");
    EXPECT_EQ(captured([&] { act31(specifiers({ty(kBit)})); }), "706");
    EXPECT_EQ(captured([&] { act31(specifiers({st(0x20), ty(kInt)})); }), "706");
    // A named bit parameter passes without a message at this stage; the 706 for it comes from
    // isvoid, as ClassAndVoidChecks shows.
    EXPECT_EQ(captured([&] { act32(specifiers({ty(kBit)}), declarator("b")); }), "");
    // A function parameter becomes a pointer to the function.
    std::uint32_t fp = act33(specifiers({ty(kInt)}), act40(0, 0));
    EXPECT_EQ(typ(sym(fp).type()).kind(), kTyPointer);
    EXPECT_EQ(typ(typ(sym(fp).type()).ref()).kind(), kTyFunc);
    // "..." closes the list outside the static model.
    ParseValue pos{4, file_};
    // The "..." becomes one more symbol at the end of the list, recognised by its type kind.
    std::uint32_t list = act30(act31(specifiers({ty(kInt)})), &pos);
    EXPECT_EQ(typ(sym(sym(list).next()).type()).kind(), kTyEtc);
    // The same list is used again, so the changed model alone accounts for 781.
    commdata.mem_model = kModelStatic;
    EXPECT_EQ(captured([&] { act30(list, &pos); }), "781");
}

TEST_F(DeclaratorTest, PascalDefaultAndLocalFunctionPointers) {
    // Turns on the default convention, which the checks below see as kFnPascal.
    commdata.code_bits = 0x2;
    // Follows ref() until it meets a function type, so it serves a function as well as a pointer
    // to one; a chain without a function would not end properly.
    auto attr_of = [&](std::uint32_t dw) {
        std::uint32_t t = sym(dw_symbol(dw)).type();
        while (typ(t).kind() != kTyFunc)
            t = typ(t).ref();
        return typ(t).attr();
    };
    auto void_list = [&] { return act31(specifiers({ty(kVoid)})); };
    // The default reaches a function without a parameter list. One with (void) does not get it,
    // and an explicit kFnNorec stands alone without it.
    EXPECT_EQ(attr_of(act25(declarator("f"), 0, 0)), kFnPascal);
    EXPECT_EQ(attr_of(act25(declarator("g"), void_list(), 0)), 0u);
    EXPECT_EQ(attr_of(act25(declarator("h"), 0, kFnNorec)), kFnNorec);
    // a list ending in "..." loses the keyword with 793
    ParseValue pos{4, file_};
    std::uint32_t etc = act30(act31(specifiers({ty(kInt)})), &pos);
    std::uint32_t attr = 0;
    EXPECT_EQ(captured([&] { attr = attr_of(act25(declarator("v"), etc, kFnPascal)); }), "793");
    EXPECT_EQ(attr, 0u);
    // int (*fp)(void) in a block: the qualifiers go, the default convention comes.
    std::uint32_t dw = act25(act23(act29(0, 0), declarator("fp", 1)), void_list(), kFnCallt);
    EXPECT_EQ(sym(dw_symbol(dw)).cls(), kClsObject);
    EXPECT_EQ(attr_of(dw), kFnPascal);
    commdata.code_bits = 0;
    // With the default turned off the same block-level pointer ends with no attributes, which
    // shows that its callt was dropped and not merely replaced.
    dw = act25(act23(act29(0, 0), declarator("fq", 1)), void_list(), kFnCallt);
    EXPECT_EQ(attr_of(dw), 0u);
    dw = act25(act23(act29(0, 0), declarator("fr", 0)), void_list(), kFnCallt);
    EXPECT_EQ(attr_of(dw), kFnCallt); // at file level it keeps them
}

TEST_F(DeclaratorTest, BankWordsWithoutTheOldSpecification) {
    std::uint32_t attr = 0;
    std::string msgs = captured([&] {
        // Without the old specification the bank word is reported and removed, while the other
        // attribute in the same argument survives.
        std::uint32_t dw = act25(declarator("f"), 0, kFnBanked | kFnNorec);
        attr = typ(sym(dw_symbol(dw)).type()).attr();
    });
    EXPECT_EQ(msgs, "342");
    EXPECT_EQ(attr, kFnNorec);
    commdata.old_bank_spec = 1;
    // Under the old specification the argument 0x20005 is split: the attribute comes out as
    // kFnBanked and the low part as bank 5.
    std::uint32_t dw = act25(declarator("g"), 0, 0x20005);
    EXPECT_EQ(typ(sym(dw_symbol(dw)).type()).attr(), kFnBanked);
    EXPECT_EQ(typ(sym(dw_symbol(dw)).type()).bank(), 5u);
}

TEST_F(DeclaratorTest, InternalChecksRaise101AndGoOn) {
    std::uint32_t in = make_type(kTyInt);
    // An int has no place to link a further type to, so the chain comes back unchanged after the
    // message.
    EXPECT_EQ(captured([&] { EXPECT_EQ(typ_lnk(in, make_type(kTyChar)), in); }), "101");
    std::uint32_t chain = make_type(kTyArray);
    // act29 expects a pointer chain; given an array it reports 101 and hands the same chain back.
    EXPECT_EQ(captured([&] { EXPECT_EQ(act29(0, chain), chain); }), "101");
}

// Tests the handling of declaration levels on symbols built by hand. They bypass act44 and are not
// in the symbol table until a test or the tested function enters them.
class ScopeTest : public DeclTest {
  protected:
    // A declaration node of a new symbol.
    std::uint32_t decl(const char* name, std::uint32_t storage, std::uint32_t type,
                       std::uint32_t level = 1, std::uint32_t cls = kClsObject) {
        std::uint32_t s = make_sym(name, cls, storage, level, type);
        std::uint32_t n = gen_snode();
        SnodeRec r = snode_load(n);
        r.set_kind(kSnDecl);
        r.set_a(s);
        snode_store(n, r);
        return n;
    }
    // Links the nodes in the order given; the zero head makes the first node the start of the
    // list.
    std::uint32_t chain(std::initializer_list<std::uint32_t> nodes) {
        std::uint32_t head = 0;
        for (std::uint32_t n : nodes)
            head = st_lnk(head, n);
        return head;
    }
    // The value field holds the offset that setOffset or setParamOffset has assigned.
    std::uint32_t value(std::uint32_t node) { return sym(snode_load(node).a()).value(); }
    std::uint32_t storage(std::uint32_t node) { return sym(snode_load(node).a()).storage(); }
    void SetUp() override {
        DeclTest::SetUp();
        int_ = make_type(kTyInt);
        long_ = make_type(kTyLong);
    }
    std::uint32_t int_ = 0, long_ = 0;
};

TEST_F(ScopeTest, ParameterOffsets) {
    std::uint32_t a = decl("a", kStParam, int_), r = decl("r", kStParam | kStRegister, int_),
                  s = decl("s", kStParam | kStSreg, long_), d = decl("d", kStParam, long_);
    std::uint32_t params = chain({a, r, s, d});
    // Two bytes each for a and r put d at 4, and its four bytes end at 8. The sreg parameter s
    // takes no room in the count.
    EXPECT_EQ(setParamOffset(params), 8u);
    EXPECT_EQ(value(a), 0u);
    EXPECT_EQ(value(d), 4u);
    commdata.code_bits = 0x10; // the 12-byte register area
    // With this code bit the register parameter no longer takes stack room either, so d moves down
    // to 2 and the total drops to 6. The same list can be laid out twice.
    EXPECT_EQ(setParamOffset(params), 6u);
    EXPECT_EQ(value(d), 2u);
}

TEST_F(ScopeTest, AutomaticOffsetsAndTheRegisterArea) {
    // Selects the level whose register total is kept in regstk[1].
    dclstkidx = 1;
    funcparamsize = 0;
    std::uint32_t a = decl("a", kStAuto, int_), b = decl("b", kStAuto, long_);
    std::uint32_t r1 = decl("r1", kStAuto | kStRegister, make_type(kTyChar));
    std::uint32_t r2 = decl("r2", kStAuto | kStRegister, int_);
    // The result covers the automatic objects: two bytes for a and four for b. The register
    // variables are counted in regstk instead.
    EXPECT_EQ(setOffset(chain({a, b, r1, r2})), 6u);
    EXPECT_EQ(value(a), 0u);
    EXPECT_EQ(value(b), 2u);
    EXPECT_EQ(regstk[1], 4u); // 1, made even for the int, then 2
    EXPECT_EQ(storage(r2) & kStRegister, kStRegister);
    // The six bytes of automatic objects plus the four of the register area.
    EXPECT_EQ(frame.local, 10u);
    EXPECT_EQ(frame.max_local, 10u);

    // With the automatic switch a register variable fits the 2-byte area only while the
    // frame is empty; the next one loses its register bit and takes frame space.
    decls_reset();
    // Both resets are needed between the parts, or the totals of the previous layout would run
    // into the next.
    frame_reset();
    commdata.code_bits = kCodeAutoRegister;
    dclstkidx = 1;
    std::uint32_t f1 = decl("f1", kStAuto | kStRegister, int_);
    std::uint32_t f2 = decl("f2", kStAuto | kStRegister, int_);
    // f1 fills the two-byte area, so f2 takes the first two bytes of the frame, at offset 0.
    EXPECT_EQ(setOffset(chain({f1, f2})), 2u);
    EXPECT_EQ(storage(f1), kStAuto | kStRegister);
    EXPECT_EQ(storage(f2), kStAuto);
    EXPECT_EQ(value(f2), 0u);

    // The 12-byte area takes six ints; the seventh goes to the frame.
    decls_reset();
    frame_reset();
    commdata.code_bits = kCodeAutoRegister | 0x10;
    dclstkidx = 1;
    std::vector<std::uint32_t> regs;
    std::uint32_t head = 0;
    for (int i = 0; i < 7; ++i) {
        regs.push_back(decl(("g" + std::to_string(i)).c_str(), kStAuto | kStRegister, int_));
        head = st_lnk(head, regs.back());
    }
    // Six ints of two bytes fill the 12 bytes exactly, leaving two bytes of frame for the seventh.
    EXPECT_EQ(setOffset(head), 2u);
    EXPECT_EQ(storage(regs[5]), kStAuto | kStRegister);
    EXPECT_EQ(storage(regs[6]), kStAuto);
    EXPECT_EQ(regstk[1], 12u);

    // A local declared register carries the register bit alone: it counts all the same, and
    // more than HL holds puts every one of them into the frame size.
    decls_reset();
    frame_reset();
    commdata.code_bits = 0;
    dclstkidx = 1;
    std::uint32_t e1 = decl("e1", kStRegister, int_);
    std::uint32_t e2 = decl("e2", kStRegister, make_type(kTyChar));
    // No automatic bytes are returned, yet the register total is 4: two for the int and one for
    // the char, rounded up to an even size. That total then appears in both frame fields.
    EXPECT_EQ(setOffset(chain({e1, e2})), 0u);
    EXPECT_EQ(regstk[1], 4u);
    EXPECT_EQ(frame.local, 4u);
    EXPECT_EQ(frame.reg_in_frame, 4u);
    EXPECT_EQ(storage(e2), kStRegister);
}

// Ends a level holding symbols with different reference bits and classes, and checks the messages
// as well as which names survive.
TEST_F(ScopeTest, EndOfALevel) {
    std::uint32_t unused = decl("unused", kStAuto, int_);
    std::uint32_t written = decl("written", kStAuto, int_);
    std::uint32_t param = decl("param", kStParam, int_);
    std::uint32_t ext = decl("ext", kStExtern, int_);
    std::uint32_t used = decl("used", kStAuto, int_);
    std::uint32_t fn = decl("fn", kStExtern, make_type(kTyFunc), 1, kClsFunction);
    // The nodes only refer to the symbols; entering them here is what gives the end of the level
    // something to remove.
    for (std::uint32_t n : {unused, written, param, ext, used, fn})
        addsym(snode_load(n).a());
    // sym() yields a copy of the record, so the changed bits have to be stored back.
    auto set_refs = [&](std::uint32_t n, std::uint32_t refs) {
        SymRec s = sym(snode_load(n).a());
        s.set_refs(refs);
        sym_store(snode_load(n).a(), s);
    };
    set_refs(written, kRefAssigned);
    set_refs(param, kRefAssigned);
    set_refs(used, kRefAssigned | kRefRead);
    // The index names the current level and the list hangs at that index; dcl_stack_del reads both
    // and steps the index back to 0.
    dclstkidx = 1;
    dclstk[1] = chain({unused, written, param, ext, used, fn});
    EXPECT_EQ(captured([] { dcl_stack_del(); }), "309 310 749");
    EXPECT_EQ(dclstkidx, 0u);
    EXPECT_EQ(isdefined("unused", kSpaceOrdinary), 0u);
    EXPECT_EQ(isdefined("fn", kSpaceOrdinary), snode_load(fn).a()); // still visible
    // A function declared in a block moves to file level when the block ends, so later code still
    // finds it.
    EXPECT_EQ(sym(snode_load(fn).a()).level(), 0u);
}

TEST_F(ScopeTest, TheLevelsNameLimit) {
    auto names = [&](int count) {
        std::uint32_t head = 0;
        for (int i = 0; i < count; ++i) {
            std::uint32_t n = decl(("v" + std::to_string(i)).c_str(), kStAuto, int_);
            SymRec s = sym(snode_load(n).a());
            // Marking the names as read keeps usage messages out of the captured text, which
            // should hold the limit's messages alone.
            s.set_refs(kRefRead);
            sym_store(snode_load(n).a(), s);
            head = st_lnk(head, n);
        }
        return captured([&] { dcl_del(head); });
    };
    EXPECT_EQ(names(255), "");
    EXPECT_EQ(names(258), "305 305 305"); // the 256th and every later one
}

TEST_F(ScopeTest, LabelsOfAFunction) {
    // Three states are compared: defined but never referenced, referenced but undefined, and both
    // defined and referenced. They lead to 340, 711 and no message.
    std::uint32_t defined_unused = make_sym("l1", kClsLabel, kStAuto, 1, 0);
    std::uint32_t undefined = make_sym("l2", kClsLabelUndefined, kStAuto, 1, 0);
    std::uint32_t fine = make_sym("l3", kClsLabel, kStAuto, 1, 0);
    SymRec s = sym(undefined);
    s.set_refs(1);
    sym_store(undefined, s);
    s = sym(fine);
    s.set_refs(1);
    sym_store(fine, s);
    for (std::uint32_t l : {defined_unused, undefined, fine}) {
        addsym(l);
        EXPECT_TRUE(label_push(l));
    }
    // The labels come from the stack filled by label_push and not from a list, so pushing them
    // above is required.
    EXPECT_EQ(captured([] { label_del(); }), "340 711");
    EXPECT_EQ(isdefined("l3", kSpaceLabel), 0u);
    // The full capacity is available again, which also proves that label_del emptied the stack.
    // The same label may be pushed repeatedly, and one push too many returns false.
    for (std::size_t i = 0; i < kLabelStackMax; ++i)
        EXPECT_TRUE(label_push(fine));
    EXPECT_FALSE(label_push(fine));
}

TEST_F(ScopeTest, ClassAndVoidChecks) {
    std::uint32_t t = make_sym("t", kClsObject, kStTempArea, 0, int_);
    // chkclass returns 0 on failure, the result on which act44 clears the storage word.
    EXPECT_EQ(captured([&] { EXPECT_EQ(chkclass(t), 0); }), "710");
    std::uint32_t ok = make_sym("ok", kClsObject, kStStatic, 0, int_);
    EXPECT_EQ(chkclass(ok), 1);
    std::uint32_t v = make_sym("v", kClsObject, 0, 0, make_type(kTyArray, 2, make_type(kTyVoid)));
    // The check looks through the array to its void element, so an array of void counts as void.
    EXPECT_EQ(captured([&] { EXPECT_EQ(isvoid(v), 1); }), "720");
    std::uint32_t bitp = make_sym("b", kClsObject, kStParam, 1, make_type(kTyBit));
    // A result of 0 means "not void", not "no error": the bit parameter is reported with 706 all
    // the same.
    EXPECT_EQ(captured([&] { EXPECT_EQ(isvoid(bitp), 0); }), "706");
    std::uint32_t dm = make_sym("d", kClsObject, kStParam | kStDirectMap, 1, int_);
    EXPECT_EQ(captured([&] { isvoid(dm); }), "706");
    // The model is changed last, because the structure parameter is rejected with 782 under the
    // static model.
    commdata.mem_model = kModelStatic;
    std::uint32_t sp = make_sym("s", kClsObject, kStParam, 1, make_type(kTyStruct));
    EXPECT_EQ(captured([&] { isvoid(sp); }), "782");
}

TEST_F(ScopeTest, EnteringALevelsNames) {
    std::uint32_t a = decl("a", kStAuto, int_), b = decl("a", kStAuto, int_);
    // Unlike ScopeTest's other lists, this one is entered by the tested function itself. The
    // duplicate is reported, but both go in and the later one is found first.
    EXPECT_EQ(captured([&] { dcl_hash(chain({a, b})); }), "713");
    EXPECT_EQ(isdefined("a", kSpaceOrdinary), snode_load(b).a());
}

} // namespace
} // namespace q3v::front
