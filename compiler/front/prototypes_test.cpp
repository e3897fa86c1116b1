// Prototype, redeclaration and argument checks on records made directly.
#include "compiler/front/prototypes.h"

#include "compiler/core/softfloat.h"
#include "compiler/front/constants.h"
#include "compiler/front/front_test_env.h"
#include "compiler/front/types.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <initializer_list>
#include <regex>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

// Fixture that writes symbol, type, parameter and node records by hand, without lexer or parser,
// and hands their positions to the checks. The checks answer twice, through the return value and
// through messages on standard output, so the tests capture the output and compare it as a list of
// message numbers. Several checks also write into the records they compare, which is why most
// cases build fresh ones.
class PrototypesTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        yyfilename = file_;
        yylineno = 2;
        int_ = make_type(kTyInt);
    }
    // Gives the numbers of the messages that f raised, in order and separated by blanks, as in
    // "707 706"; an empty string means that f stayed silent. A failing EXPECT inside f still fails
    // the test, but its report goes into the captured output.
    std::string run(const std::function<void()>& f) {
        ::testing::internal::CaptureStdout();
        f();
        return message_numbers(::testing::internal::GetCapturedStdout());
    }
    // Like run, but keeps the whole text, for checks on the name or value that a message quotes.
    std::string run_text(const std::function<void()>& f) {
        ::testing::internal::CaptureStdout();
        f();
        return ::testing::internal::GetCapturedStdout();
    }
    // Parameter records of these types (0: untyped), chained.
    std::uint32_t params(std::initializer_list<std::uint32_t> types,
                         std::uint32_t storage = kStParam) {
        // A head of 0 is what an empty chain returns, so params({}) would mean "no prototype" and
        // not "(void)"; the latter needs one record of type void.
        std::uint32_t head = 0, tail = 0;
        for (std::uint32_t t : types) {
            std::uint32_t p = gen_para();
            ParaRec r;
            r.set_storage(storage);
            r.set_type(t);
            para_store(p, r);
            if (tail != 0) {
                // para_load gives a copy, so the link takes hold only once the changed copy is
                // stored again.
                ParaRec prev = para_load(tail);
                prev.set_next(p);
                para_store(tail, prev);
            } else {
                head = p;
            }
            tail = p;
        }
        return head;
    }
    // A list of 0 makes a function type without prototype. The attributes are written into the
    // finished record, and tests that need a bank or an extension number change the result in the
    // same way.
    std::uint32_t fn_type(std::uint32_t ret, std::uint32_t list, std::uint32_t attr = 0) {
        std::uint32_t t = make_type(kTyFunc, ret, list);
        TypRec r = typ_load(t);
        r.set_attr(attr);
        typ_store(t, r);
        return t;
    }
    std::uint32_t fn(const char* name, std::uint32_t type, std::uint32_t storage = kStExtern) {
        return make_sym(name, kClsFunction, storage, 0, type);
    }
    // Reads the type again through the symbol, so it shows attributes that chkprot has written
    // since the symbol was made.
    std::uint32_t attr_of(std::uint32_t sym) { return typ_load(sym_load(sym).type()).attr(); }
    // A 418 chain over parameter symbols.
    std::uint32_t decls(std::initializer_list<std::uint32_t> syms) {
        std::uint32_t head = 0, tail = 0;
        for (std::uint32_t s : syms) {
            std::uint32_t n = gen_snode();
            SnodeRec r = snode_load(n);
            r.set_kind(kSnDecl);
            r.set_a(s);
            snode_store(n, r);
            if (tail != 0) {
                SnodeRec prev = snode_load(tail);
                prev.set_next(n);
                snode_store(tail, prev);
            } else {
                head = n;
            }
            tail = n;
        }
        return head;
    }
    // A null name makes an unnamed parameter, as in "(void)" or "(int)": the symbol is made with
    // an empty text and its name field is then cleared to 0. A type of 0 makes an untyped
    // identifier of an old-style list.
    std::uint32_t param(const char* name, std::uint32_t type, std::uint32_t line = 1) {
        std::uint32_t s = make_sym(name ? name : "", kClsObject, kStParam, 1, type, line);
        if (name == nullptr) {
            SymRec r = sym_load(s);
            r.set_name(0);
            sym_store(s, r);
        }
        return s;
    }
    // Chains the arguments as l_make does, but without its folding and use checks, so each
    // argument reaches the check under test just as it was made.
    std::uint32_t arg_list(std::initializer_list<std::uint32_t> args) {
        std::uint32_t head = 0, tail = 0;
        for (std::uint32_t a : args) {
            std::uint32_t n = make_node(kOpArg, 0, 0, a);
            if (tail != 0) {
                EnodeRec prev = enode_load(tail);
                prev.set_right(n);
                enode_store(tail, prev);
            } else {
                head = n;
            }
            tail = n;
        }
        return head;
    }
    // An identifier node of the given type. Without a symbol it makes one called "v", which is the
    // text that a message such as 548 then quotes; passing a symbol chooses another text.
    std::uint32_t value(std::uint32_t type, std::uint32_t v = 0) {
        return make_node(kOpIdent, type, v == 0 ? make_sym("v", kClsObject, kStAuto, 1, type) : v);
    }
    std::uint32_t int_ = 0;
};

// Goes first through the forms that are refused, then through identifier lists that take their
// types from declarations. The second group reads the parameter symbols afterwards, because
// chkpara writes the types it settles into them.
TEST_F(PrototypesTest, DefinitionParameters) {
    std::uint32_t v = make_type(kTyVoid);
    std::uint32_t a = param("a", 0), b = param("b", 0);
    std::uint32_t da = param("a", make_type(kTyChar), 5);
    // (void) takes no old-style declarations
    EXPECT_EQ(run([&] { chkpara(decls({param(nullptr, v)}), 0); }), "");
    EXPECT_EQ(run([&] { chkpara(decls({param(nullptr, v)}), decls({da})); }), "706");
    // No parameters at all count like (void): a declaration after them has nothing to belong to.
    EXPECT_EQ(run([&] { chkpara(0, decls({da})); }), "706");
    // An int parameter without a name is refused in a definition, while the unnamed void above
    // passes.
    EXPECT_EQ(run([&] { chkpara(decls({param(nullptr, int_)}), 0); }), "706");
    // A typed p beside an untyped q mixes a prototype with an identifier list.
    EXPECT_EQ(run([&] { chkpara(decls({param("p", int_), param("q", 0)}), 0); }), "706");
    // Here every parameter has its type already, so an old-style declaration is one too many,
    // whatever it names.
    EXPECT_EQ(run([&] { chkpara(decls({param("p", int_)}), decls({da})); }), "706");
    EXPECT_EQ(run([&] { chkpara(decls({param("p", make_type(kTyFunc, int_))}), 0); }), "748");
    // a, b with a declaration for a only: 706, a takes char and the declaration's line,
    // b the implicit int
    std::uint32_t list = decls({a, b});
    EXPECT_EQ(run([&] { chkpara(list, decls({da})); }), "706");
    EXPECT_EQ(kindOf(sym_load(a).type()), kTyChar);
    EXPECT_EQ(sym_load(a).line(), 5u);
    EXPECT_EQ(snode_load(list).line(), 5u);
    EXPECT_EQ(kindOf(sym_load(b).type()), kTyInt);
    EXPECT_EQ(sym_load(da).refs(), 0x11u);
    // an identifier list without declarations: all int; a declaration of no identifier: 707
    std::uint32_t c = param("c", 0);
    EXPECT_EQ(run([&] { chkpara(decls({c}), 0); }), "");
    EXPECT_EQ(kindOf(sym_load(c).type()), kTyInt);
    std::uint32_t d = param("d", 0);
    // zz names no identifier of the list, which gives 707; d is then left without a declaration,
    // which gives 706. The silent case of c shows that a missing declaration is reported only when
    // the list has some declarations.
    EXPECT_EQ(run([&] { chkpara(decls({d}), decls({param("zz", int_)})); }), "707 706");
    EXPECT_EQ(kindOf(sym_load(d).type()), kTyInt);
    // declarations of function type, with an initialiser
    std::uint32_t e = param("e", 0), df = param("e", make_type(kTyFunc, int_));
    EXPECT_EQ(run([&] { chkpara(decls({e}), decls({df})); }), "748");
    std::uint32_t g = param("g", 0), dg = param("g", int_);
    // A nonzero init field is enough for the declaration to count as initialised; g still has its
    // matching declaration, so 712 comes alone.
    SymRec r = sym_load(dg);
    r.set_init(1);
    sym_store(dg, r);
    EXPECT_EQ(run([&] { chkpara(decls({g}), decls({dg})); }), "712");
}

// Each case passes the earlier symbol first and the later one second. A 0 comes with a message and
// a 1 with none, so most cases check both.
TEST_F(PrototypesTest, Redeclarations) {
    // callt declared, defined without
    std::uint32_t a = fn("f", fn_type(int_, 0, kFnCallt)), b = fn("f", fn_type(int_, 0));
    EXPECT_EQ(run([&] { EXPECT_EQ(chkprot(a, b), 0); }), "747");
    // another bank: 747 unless the .fin file places banks
    auto banked = [&](std::uint32_t bank) {
        std::uint32_t t = fn_type(int_, 0, kFnBanked);
        TypRec r = typ_load(t);
        r.set_bank(bank);
        typ_store(t, r);
        return fn("g", t);
    };
    EXPECT_EQ(run([&] { EXPECT_EQ(chkprot(banked(1), banked(2)), 0); }), "747");
    EXPECT_EQ(run([&] { EXPECT_EQ(chkprot(banked(1), banked(1)), 1); }), "");
    // With fin_kind at 1 neither bank 1 against bank 2 nor banked against plain is an error. It is
    // set back to 0 below, so that the later cases run under the usual rules.
    commdata.fin_kind = 1;
    EXPECT_EQ(run([&] { EXPECT_EQ(chkprot(banked(1), banked(2)), 1); }), "");
    EXPECT_EQ(run([&] { EXPECT_EQ(chkprot(banked(1), fn("g", fn_type(int_, 0))), 1); }), "");
    commdata.fin_kind = 0;
    // the earlier declaration without prototype takes the later one
    std::uint32_t old = fn("h", fn_type(int_, 0));
    std::uint32_t later = fn("h", fn_type(int_, params({int_, make_type(kTyChar)})));
    EXPECT_EQ(run([&] { EXPECT_EQ(chkprot(old, later), 1); }), "");
    // The list must be there before it is followed: its second record is the char that only the
    // later declaration had, which proves that the whole list was taken over.
    std::uint32_t list = typ_load(sym_load(old).type()).list();
    ASSERT_NE(list, 0u);
    EXPECT_EQ(kindOf(para_load(para_load(list).next()).type()), kTyChar);
    // parameter lists of different lengths or types, another return type
    EXPECT_EQ(run([&] {
                  // Three calls in one run, so three numbers: one parameter against two, int
                  // against long, and a return type of int against char.
                  chkprot(fn("i", fn_type(int_, params({int_}))),
                          fn("i", fn_type(int_, params({int_, int_}))));
                  chkprot(fn("i", fn_type(int_, params({int_}))),
                          fn("i", fn_type(int_, params({make_type(kTyLong)}))));
                  chkprot(fn("i", fn_type(int_, 0)), fn("i", fn_type(make_type(kTyChar), 0)));
              }),
              "747 747 747");
    // an array parameter and a pointer parameter agree
    EXPECT_EQ(run([&] {
                  // In C an array parameter is adjusted to a pointer to its element type, so
                  // int[3] and int * declare the same parameter and the 3 plays no part.
                  EXPECT_EQ(chkprot(fn("j", fn_type(int_, params({make_type(kTyArray, 3, int_)}))),
                                    fn("j", fn_type(int_, params({make_type(kTyPointer, int_)})))),
                            1);
              }),
              "");
    // a compiler-declared function
    EXPECT_EQ(
        run([&] { chkprot(fn("k", fn_type(int_, 0, kFnCompiler)), fn("k", fn_type(int_, 0))); }),
        "713");
    // the task and extension-table marks pass to the later type
    std::uint32_t ext = fn_type(int_, 0, kFnTask | kFnExtTable);
    TypRec er = typ_load(ext);
    // The number 9 is only in the earlier type, so finding it in the later one shows that it
    // travels together with the kFnExtTable mark.
    er.set_extno(9);
    typ_store(ext, er);
    std::uint32_t plain = fn("m", fn_type(int_, 0));
    EXPECT_EQ(run([&] { chkprot(fn("m", ext), plain); }), "");
    // Masks the two marks, so other attribute bits of the later type do not affect the result.
    EXPECT_EQ(attr_of(plain) & (kFnTask | kFnExtTable), kFnTask | kFnExtTable);
    EXPECT_EQ(typ_load(sym_load(plain).type()).extno(), 9u);
    // not functions
    EXPECT_EQ(chkprot(make_sym("x", kClsObject, 3, 0, int_), make_sym("x", kClsObject, 3, 0, int_)),
              1);
}

// Two functions that differ only in the storage word of their one parameter. The steps depend on
// their order, because each setting of commdata stays in force until a later line replaces it.
// Four of the seven pairs give 0, which accounts for the four 747s at the end.
TEST_F(PrototypesTest, ParameterStorageMayDiffer) {
    auto pair = [&](std::uint32_t sa, std::uint32_t sb, std::uint32_t kind) {
        return chkprot(fn("f", fn_type(int_, params({make_type(kind)}, sa))),
                       fn("f", fn_type(int_, params({make_type(kind)}, sb))));
    };
    std::string out = run([&] {
        EXPECT_EQ(pair(kStParam, kStParam | kStRegister, kTyInt), 0);
        // This option alone makes a register parameter agree with a plain one; adding
        // kCodeRegParamExcluded two lines below takes that back.
        commdata.code_bits = kCodeAutoRegister;
        EXPECT_EQ(pair(kStParam, kStParam | kStRegister, kTyInt), 1);
        commdata.code_bits = kCodeAutoRegister | kCodeRegParamExcluded;
        EXPECT_EQ(pair(kStParam, kStParam | kStRegister, kTyInt), 0);
        // Replaces the register options. The sreg option for char has no effect yet, as it also
        // needs the static model set two lines further down.
        commdata.code_bits = kCodeSregParamChar;
        EXPECT_EQ(pair(kStParam, kStParam | kStSreg, kTyChar), 0); // the normal model
        // Stays for the last three pairs: char and float may now differ in sreg storage, int still
        // may not.
        commdata.mem_model = kModelStatic;
        EXPECT_EQ(pair(kStParam, kStParam | kStSreg, kTyChar), 1);
        EXPECT_EQ(pair(kStParam, kStParam | kStSreg, kTyInt), 0);
        EXPECT_EQ(pair(kStParam, kStParam | kStSreg, kTyFloat), 1); // no option needed
    });
    EXPECT_EQ(out, "747 747 747 747");
}

// chktyps does more than compare: where the earlier array has no size, it fills in the size of the
// later one. The first call therefore decides what the next ones find in a.
TEST_F(PrototypesTest, ArraySizesFromTheLaterDeclaration) {
    std::uint32_t a = make_sym("a", kClsObject, 3, 0, make_type(kTyArray, kArrayNoSize, int_));
    // The storage is 0 here and 3 in a, and the two still match: class and type structure count,
    // storage does not.
    std::uint32_t b = make_sym("a", kClsObject, 0, 0, make_type(kTyArray, 5, int_));
    EXPECT_EQ(chktyps(a, b), 1);
    EXPECT_EQ(typ_load(sym_load(a).type()).size(), 5u);
    // a has held size 5 since the first call, so 6 now conflicts; before that call it would have
    // been accepted.
    EXPECT_EQ(chktyps(a, make_sym("a", kClsObject, 0, 0, make_type(kTyArray, 6, int_))), 0);
    // The types agree again, 5 against 5, so the 0 comes from the class alone.
    EXPECT_EQ(chktyps(a, make_sym("a", kClsFunction, 0, 0, make_type(kTyArray, 5, int_))), 0);
    // Qualifiers are part of the type: const int and int differ.
    EXPECT_EQ(chktyps(make_sym("c", kClsObject, 0, 0, make_type(kTyInt | kTqConst)),
                      make_sym("c", kClsObject, 0, 0, int_)),
              0);
    // through a function's return type
    std::uint32_t f =
        fn("f", fn_type(make_type(kTyPointer, make_type(kTyArray, kArrayNoSize, int_)), 0));
    std::uint32_t g = fn("f", fn_type(make_type(kTyPointer, make_type(kTyArray, 4, int_)), 0));
    EXPECT_EQ(run([&] { EXPECT_EQ(chkprot(f, g), 1); }), "");
    // Follows the type of f to its return type, a pointer, then to the array behind it, whose
    // missing size has become the 4 from g.
    EXPECT_EQ(typ_load(typ_load(typ_load(sym_load(f).type()).ref()).ref()).size(), 4u);
}

// First pairs of declarations through chkprot, then single definitions through chkExpPara. In
// both, 771 answers a return type other than void and 770 a parameter list other than (void).
TEST_F(PrototypesTest, InterruptShapes) {
    std::uint32_t v = make_type(kTyVoid);
    auto intr = [&](std::uint32_t attr, std::uint32_t ret, std::uint32_t list) {
        return fn("h", fn_type(ret, list, attr));
    };
    // void_ret and void_list hold for both declarations of a row, so the two agree with each other
    // and a message can only concern the interrupt shape. later_list set to false leaves the later
    // one without a prototype.
    struct Case {
        std::uint32_t earlier_attr, later_attr;
        bool void_ret, void_list, later_list;
        const char* messages;
    };
    // The interrupt attribute may be missing from the later declaration, as in the second row, but
    // not from the earlier one: the same pair reversed gives 747.
    const Case cases[] = {
        {kFnInterrupt, kFnInterrupt, true, true, true, ""},
        {kFnInterrupt, 0, true, true, true, ""},
        {kFnInterrupt | kFnCallt, kFnInterrupt, true, true, true, "771"}, // low bytes differ
        {kFnCallt, kFnInterrupt, true, true, true, "772"},
        {kFnInterrupt, kFnInterruptBrk, true, true, true, "774"},
        {0, kFnInterrupt, true, true, true, "747"},
        {kFnInterrupt, kFnInterrupt, false, true, true, "771"},
        {kFnInterrupt, kFnInterrupt, true, false, true, "770"},
        {kFnInterrupt, kFnInterrupt, true, true, false, ""},
    };
    for (const Case& c : cases) {
        std::uint32_t ret = c.void_ret ? v : int_;
        std::uint32_t a = intr(c.earlier_attr, ret, params({c.void_list ? v : int_}));
        std::uint32_t b =
            intr(c.later_attr, ret, c.later_list ? params({c.void_list ? v : int_}) : 0);
        // The difference of the two pointers prints the index of a failing row, counted from 0.
        EXPECT_EQ(run([&] { chkprot(a, b); }), c.messages) << &c - cases;
    }
    // both get the union of the interrupt bits; an earlier list is made (void)
    std::uint32_t a = intr(kFnInterrupt, v, 0), b = intr(kFnInterrupt | kFnDefined, v, params({v}));
    EXPECT_EQ(run([&] { EXPECT_EQ(chkprot(a, b), 1); }), "");
    EXPECT_NE(attr_of(a) & kFnDefined, 0u);
    EXPECT_NE(typ_load(sym_load(a).type()).list(), 0u);
    // an untyped first parameter takes the other's type; a second parameter is refused
    EXPECT_EQ(run([&] {
                  // Type 0 in the later list is no conflict with void, as it is filled in from the
                  // earlier one.
                  chkprot(intr(kFnInterrupt, v, params({v})), intr(kFnInterrupt, v, params({0})));
              }),
              "");
    EXPECT_EQ(
        run([&] {
            chkprot(intr(kFnInterrupt, v, params({v})), intr(kFnInterrupt, v, params({v, v})));
        }),
        "770");
    // the definition's own shape
    EXPECT_EQ(run([&] {
                  // Five definitions, two messages: an int return, then an int parameter. (void)
                  // and an empty list both pass, and without an interrupt attribute the last one
                  // is not examined, although its return and parameter are both int.
                  chkExpPara(kFnInterrupt, intr(kFnInterrupt, int_, params({v})));
                  chkExpPara(kFnInterrupt, intr(kFnInterrupt, v, params({int_})));
                  chkExpPara(kFnInterrupt, intr(kFnInterrupt, v, params({v})));
                  chkExpPara(kFnInterrupt, intr(kFnInterrupt, v, 0));
                  chkExpPara(0, intr(0, int_, params({int_})));
              }),
              "771 770");
}

// Each row of the table is one call of a function g, with the parameter records of its type, the
// argument chain and its attributes. The rows go from the number of arguments to the match of each
// argument with its parameter.
TEST_F(PrototypesTest, CallArguments) {
    std::uint32_t ch = make_type(kTyChar), lng = make_type(kTyLong), v = make_type(kTyVoid);
    // etc stands for the "..." at the end of a list: with {int, etc} both one and three arguments
    // are accepted.
    std::uint32_t etc = make_type(kTyEtc), inter = make_type(kTyInter);
    // The two structure types differ only in their last value, 7 against 8, and that is enough for
    // 511.
    std::uint32_t st = make_type(kTyStruct, 2, 7), st2 = make_type(kTyStruct, 2, 8);
    std::uint32_t pint = make_type(kTyPointer, int_), pch = make_type(kTyPointer, ch);
    // A constant 0 of integer type is a null pointer constant, so a pointer parameter takes it
    // without a message, while the int variable iv gets 511.
    std::uint32_t zero = make_node(kOpInt, make_type(kTyInt | kTqConst), 0);
    struct Case {
        std::uint32_t params, args, attr;
        const char* text; // messages with their texts, "number:text"
    };
    // Turns each message into its number and, if it quotes something, the first quoted text: a
    // line with "0510: ... 'g'" becomes "510:g". stoi drops the leading zero, and the character
    // class before the quote cannot cross a line end, so a message never takes the quoted text of
    // the next one.
    auto numbers_and_texts = [&](const std::string& out) {
        std::string got;
        std::regex msg(R"([A-Z](\d{4}): [^\n']*(?:'([^']*)')?)");
        for (std::sregex_iterator it(out.begin(), out.end(), msg), end; it != end; ++it) {
            if (!got.empty()) got += ' ';
            got += std::to_string(std::stoi((*it)[1]));
            // An unmatched group means that nothing was quoted and adds no colon, which keeps it
            // apart from a quoted blank, shown as "511: ".
            if ((*it)[2].matched) got += ":" + (*it)[2].str();
        }
        return got;
    };
    // One node serves in many rows and even twice in one list: the chain runs through the kOpArg
    // nodes, so the argument itself is not linked.
    std::uint32_t iv = value(int_);
    const Case cases[] = {
        {params({v}), arg_list({iv}), 0, "508"},
        {params({v}), 0, 0, ""},
        {0, arg_list({iv, iv}), 0, ""}, // no prototype: nothing to count against
        {params({int_}), arg_list({iv, iv}), 0, "508"},
        {params({int_, int_}), arg_list({iv}), 0, "509"},
        {params({int_, int_}), arg_list({iv}), kFnCompiler, "546:g"},
        {params({int_, etc}), arg_list({iv}), 0, ""},
        {params({int_, etc}), arg_list({iv, iv, iv}), 0, ""},
        {params({int_, etc}), arg_list({iv, iv}), kFnNorec, "544"},
        {params({0, int_}), arg_list({value(st), iv}), 0, ""}, // untyped passed over
        {params({ch}), arg_list({iv}), 0, "401"},
        {params({lng}), arg_list({iv}), 0, ""},
        {params({st}), arg_list({value(st)}), 0, ""},
        {params({st}), arg_list({value(st2)}), 0, "511:g"},
        {params({st}), arg_list({value(inter, make_sym("INTP0", kClsObject, 0, 0, inter))}), 0,
         "547:INTP0"},
        {params({pint}), arg_list({value(pint)}), 0, ""},
        {params({pint}), arg_list({value(pch)}), 0, "510:g"},
        {params({pint}), arg_list({zero}), 0, ""},
        {params({pint}), arg_list({iv}), 0, "511:g"},
        {params({pint}), arg_list({value(make_type(kTyArray, 2, int_))}), 0, ""},
        {params({int_}), arg_list({value(pint)}), 0, "511:g"},
        {params({make_type(kTyArray, 2, int_)}), arg_list({value(pint)}), 0, ""},
        {params({inter}), arg_list({value(pint)}), 0, "548:v"},
        {params({inter}), arg_list({make_node(kOpInt, make_type(kTyInt | kTqConst), 12)}), 0,
         "548:12"},
        {params({int_}), arg_list({value(inter, make_sym("INTP1", kClsObject, 0, 0, inter))}), 0,
         "547:INTP1"},
        {params({make_type(kTyBit)}), arg_list({value(st)}), 0, "511:g"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers_and_texts(run_text([&] { chkparanum(c.params, c.args, "g", c.attr); })),
                  c.text)
            << &c - cases;
    // an unnamed callee shows a blank
    EXPECT_EQ(
        numbers_and_texts(run_text([&] { chkparanum(params({st}), arg_list({iv}), nullptr, 0); })),
        "511: ");
    // void arguments
    EXPECT_EQ(run([&] { chkVoid(arg_list({iv, value(v), make_node(kOpError, v)}), "g"); }), "541");
}

TEST_F(PrototypesTest, ArgumentTexts) {
    // Splits the double into two words, low word first: 1.5 is 0x3FF8000000000000, so it is stored
    // as 0 and 0x3FF80000. The node keeps the position that store_double returns.
    auto fcon = [&](double d) {
        std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
        return make_node(
            kOpFloat, make_type(kTyFloat),
            store_double(fp::FpDouble{std::uint32_t(bits), std::uint32_t(bits >> 32)}));
    };
    struct Case {
        std::uint32_t node;
        const char* text;
    };
    // An integer is shown by its type, so 0xFFFFFFFF as int is -1, and a char appears as its
    // number, 65 and not A. Each of the four floating texts is eight characters long: -3.14159265
    // loses its last digits and 12345678 is rounded to 12345680. An operator or position 0 has no
    // text and gives one blank.
    const Case cases[] = {
        {make_node(kOpInt, make_type(kTyInt), 0xFFFFFFFF), "-1"},
        {make_node(kOpInt, make_type(kTyUint), 40000), "40000"},
        {make_node(kOpChar, make_type(kTyChar), 65), "65"},
        {make_node(kOpIdent, int_, make_sym("count", kClsObject, 2, 1, int_)), "count"},
        {fcon(1.5), "1.500000"},
        {fcon(-3.14159265), "-3.14159"},
        {fcon(0.00125), "0.001250"},
        {fcon(12345678.0), "12345680"},
        {make_node(kOpAdd, int_), " "},
        {0, " "},
    };
    for (const Case& c : cases) {
        // argument_text takes a reference to an array of 32 characters, so a buffer of another
        // size does not compile.
        char buf[32];
        argument_text(c.node, buf);
        EXPECT_STREQ(buf, c.text);
    }
}

} // namespace
} // namespace q3v::front
