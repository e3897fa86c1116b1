// The expression makers beyond the operator table: folding as nodes are built, casts,
// sizeof over declared types, pointer steps, subscripts, lvalues and the address operator,
// identifiers, the checks the makers call, and error nodes passing through.
#include "compiler/front/getchip.h"
#include "compiler/front/makers_test_env.h"
#include "compiler/front/records.h"
#include "compiler/front/target_decls.h"
#include "compiler/front/use_checks.h"

#include <gtest/gtest.h>

namespace q3v::front {
namespace {

using namespace core;

// The fixture declares one symbol for each kind of type the makers tell apart, so the tests can
// write operands as short source text. The sizes rest on a 2-byte int, a 2-byte pointer and a
// 4-byte long.
class Makers : public testing::MakersTest {
  protected:
    void SetUp() override {
        MakersTest::SetUp();
        declare("i", type(kTyInt));
        declare("f", type(kTyFloat));
        declare("p", type(kTyPointer, type(kTyInt)));
        declare("pp", type(kTyPointer, type(kTyPointer, type(kTyInt))));
        // The inner array is the row: 3 rows of 4 ints, 8 bytes a row and 24 in all.
        declare("a2", type(kTyArray, type(kTyArray, type(kTyInt), 4), 3));
        declare("av", type(kTyArray, type(kTyInt), 4));
        // The pointed-to array has no element count, which is what makes arithmetic on pa fail
        // with message 741.
        declare("pa", type(kTyPointer, type(kTyArray, type(kTyInt), kArrayNoSize)), kStExtern);
        declare("fn", type(kTyFunc, type(kTyPointer, type(kTyInt))), kStNone);
        declare("bf", field(kTyField, 0, 3));
        declare("b", type(kTyBit), kStAuto | kStSreg);
        // The member is a long whose value field, 6, is its offset in the structure. With a base
        // of 0x100 its address is 0x106.
        member_ = make_sym("m", kClsObject | kClsMember, 0, 0, make_type(kTyLong));
        SymRec m = sym_load(member_);
        m.set_value(6);
        sym_store(member_, m);
        // The structure does not refer to the member symbol directly: its list leads to a member
        // record, and that record names the symbol.
        std::uint32_t mem = gen_mem();
        MemRec mr;
        mr.set_sym(member_);
        mem_store(mem, mr);
        struct_ = type(kTyStruct);
        TypRec st = typ_load(struct_);
        st.set_size(10);
        st.set_list(mem);
        typ_store(struct_, st);
        declare("s", struct_);
        // This structure gets neither a size nor a member list, so it stays incomplete for the
        // sizeof and address tests.
        declare("inc", type(kTyStruct));
    }
    std::uint32_t cast(std::uint32_t target, std::uint32_t expr) {
        // The target type takes the place of the left operand, which is where ruleCast looks for
        // it.
        return bin(kOpCast, target, expr);
    }
    // The operand that is 0 tells ruleSizeof which form it has: no left operand for an expression,
    // no right operand for a type.
    std::uint32_t size_of(std::uint32_t expr) { return bin(kOpSizeof, 0, expr); }
    std::uint32_t size_of_type(std::uint32_t t) { return bin(kOpSizeof, t, 0); }
    std::uint32_t value(std::uint32_t pos) { return node(pos).value(); }
    std::uint32_t member_ = 0, struct_ = 0;
};

// Each case must leave one kOpInt node with the folded value and the listed messages.
TEST_F(Makers, FoldingAsNodesAreBuilt) {
    struct Case {
        const char* what;
        // A function and not a finished node, so that the expression is built inside run() and its
        // messages end up in messages_.
        std::function<std::uint32_t()> make;
        std::uint32_t value;
        const char* messages;
    };
    auto num = [&](const char* t) { return operand(t); };
    // Values wrap to the width of their type: 300 - 256 is 44, 70000 - 65536 is 4464, and 1 << 16
    // leaves nothing in 16 bits. (char)200 is sign-extended to 0xFFFFFFC8. A pointer to int steps
    // by 2, so 0x100 + 1 is 0x102.
    const Case cases[] = {
        {"(unsigned char)300", [&] { return cast(type(kTyUchar), num("300")); }, 44, ""},
        {"(char)200", [&] { return cast(type(kTyChar), num("200")); }, 0xFFFFFFC8, ""},
        {"(int)70000L", [&] { return cast(type(kTyInt), num("70000L")); }, 4464, ""},
        {"1 << 16", [&] { return bin(kOpShl, num("1"), num("16")); }, 0, ""},
        {"1 << 15", [&] { return bin(kOpShl, num("1"), num("15")); }, 0x8000, ""},
        {"-8 >> 20", [&] { return bin(kOpShr, num("-8"), num("20")); }, 0xFFFFFFFF, ""},
        {"-2147483648 / -1", [&] { return bin(kOpDiv, num("-2147483648"), num("-1")); }, 0x80000000,
         ""},
        {"0xFFFFu + 1u", [&] { return bin(kOpAdd, num("0xFFFFu"), num("1u")); }, 0, ""},
        {"(0xFFFFu + 1u) == 0",
         [&] { return bin(kOpEq, bin(kOpAdd, num("0xFFFFu"), num("1u")), num("0")); }, 1, ""},
        {"0 && i", [&] { return bin(kOpAndAnd, num("0"), num("i")); }, 0, ""},
        {"1 || i", [&] { return bin(kOpOrOr, num("1"), num("i")); }, 1, ""},
        {"1 ? 5 : 6", [&] { return bin(kOpCond, num("1"), bin(kOpArms, num("5"), num("6"))); }, 5,
         ""},
        {"0 ? 5 : 6", [&] { return bin(kOpCond, num("0"), bin(kOpArms, num("5"), num("6"))); }, 6,
         ""},
        {"-0.0f == 0.0f", [&] { return bin(kOpEq, num("-0.0f"), num("0.0f")); }, 1, ""},
        {"~0u", [&] { return un(kOpCompl, num("0u")); }, 0xFFFF, ""},
        {"!3", [&] { return un(kOpNot, num("3")); }, 0, ""},
        {"sizeof (int) * 3", [&] { return bin(kOpMul, size_of_type(type(kTyInt)), num("3")); }, 6,
         ""},
        {"(int *)0x100 + 1",
         [&] { return bin(kOpAdd, cast(type(kTyPointer, type(kTyInt)), num("0x100")), num("1")); },
         0x102, ""},
        {"&((struct S *)0x100)->m + 0",
         [&] {
             // The member's address is a constant as well, 0x100 + 6, and adding 0 makes the
             // additive rule fold it.
             std::uint32_t base = cast(type(kTyPointer, struct_), num("0x100"));
             return bin(kOpAdd, un(kOpAddr, s_make(kOpArrow, base, "m", &at_)), num("0"));
         },
         0x106, ""},
    };
    // The index of a failing case is not printed, so its source text is added to each check.
    for (const Case& c : cases) {
        std::uint32_t n = run(c.make);
        EXPECT_EQ(node(n).op(), kOpInt) << c.what;
        EXPECT_EQ(value(n), c.value) << c.what;
        EXPECT_EQ(messages_, c.messages) << c.what;
    }
    charArith(true);
    // Kept to a byte the result would be 400 - 256 = 144.
    std::uint32_t n = run([&] { return bin(kOpShl, cast(type(kTyUchar), num("200")), num("1")); });
    // A constant shifted folds as C shifts it, in int, bytes kept or not.
    EXPECT_EQ(value(n), 400u) << "(unsigned char)200 << 1 in char arithmetic";
}

// Covers constants that must not be folded quietly. Division and remainder by zero keep their
// operator, and the float products are reported when they leave the range.
TEST_F(Makers, WhatDoesNotFold) {
    std::uint32_t n = run([&] { return bin(kOpDiv, operand("7"), operand("0")); });
    EXPECT_EQ(node(n).op(), kOpDiv);
    EXPECT_EQ(messages_, "534");
    // The left operand is a variable here, so the zero on the right is enough for message 534.
    n = run([&] { return bin(kOpMod, operand("i"), operand("0")); });
    EXPECT_EQ(node(n).op(), kOpMod);
    EXPECT_EQ(messages_, "534");
    // The product would be 1e60, above the largest float, which is about 3.4e38.
    n = run([&] { return bin(kOpMul, operand("1.0e30f"), operand("1.0e30f")); });
    EXPECT_EQ(messages_, "314");
    // The product would be 1e-60, below the smallest float.
    n = run([&] { return bin(kOpMul, operand("1.0e-30f"), operand("1.0e-30f")); });
    EXPECT_EQ(messages_, "315");
    // The clamped count of a signed right shift is what the right operand holds.
    std::uint32_t count = operand("20");
    // The count was built outside the lambda so that its node can be read afterwards: the maker
    // changes it from 20 to 15.
    run([&] { return bin(kOpShr, operand("-8"), count); });
    EXPECT_EQ(value(count), 15u);
    // The address folds with the type of the address expression.
    std::uint32_t base = cast(type(kTyPointer, struct_), operand("0x100"));
    // The sum must be a pointer to long, the member's type, and not a pointer to the structure
    // that the base was cast to.
    std::uint32_t sum = bin(kOpAdd, un(kOpAddr, s_make(kOpArrow, base, "m", &at_)), operand("0"));
    EXPECT_EQ(kindOf(node(sum).type()), kTyPointer);
    EXPECT_EQ(kindOf(typ_load(node(sum).type()).ref()), kTyLong);
}

// The table checks the messages of ruleCast, and the lines after it check the types and values a
// cast leaves behind.
TEST_F(Makers, Casts) {
    struct Case {
        const char* what;
        std::uint32_t target;
        const char* operand;
        const char* messages;
    };
    std::uint32_t cp = type(kTyPointer, type(kTyChar));
    // The limit for a constant made into a pointer is 0xFFFF: that value passes, and 70000 is
    // refused with or without the L. Pointers convert to and from int without a message, but a
    // float or a structure does not.
    const Case cases[] = {
        {"(char *)70000L", cp, "70000L", "531"},
        {"(char *)70000", cp, "70000", "531"},
        {"(char *)4660L", cp, "4660L", ""},
        {"(char *)0xFFFF", cp, "0xFFFF", ""},
        {"(char *)1.5f", cp, "1.5f", "531"},
        {"(char *)p", cp, "p", ""},
        {"(int)p", type(kTyInt), "p", ""},
        {"(bit *)i", type(kTyPointer, type(kTyBit)), "i", "523"},
        {"(struct S)i", struct_, "i", "531"},
        {"(int)s", type(kTyInt), "s", "531"},
        {"(void)s", type(kTyVoid), "s", ""},
        {"(bit)b", type(kTyBit), "b", ""},
    };
    for (const Case& c : cases) {
        // The operand is built before run(), so messages_ holds what the cast reports.
        std::uint32_t o = operand(c.operand);
        run([&] { return cast(c.target, o); });
        EXPECT_EQ(messages_, c.messages) << c.what;
    }
    std::uint32_t n = cast(struct_, operand("i"));
    EXPECT_EQ(kindOf(node(n).type()), kTyInt) << "a refused cast keeps the operand's type";
    // The operand's position is kept because ruleCast writes the masked value into the operand's
    // own node: 5 & 1 is 1.
    std::uint32_t five = operand("5");
    n = cast(type(kTyBit), five);
    EXPECT_EQ(value(five), 1u) << "a bit takes the constant's lowest bit";
    EXPECT_EQ(kindOf(node(n).type()), kTyBit);
    // The cast names a pointer to int[4], and in the node's type the row has become a pointer.
    n = cast(type(kTyPointer, type(kTyArray, type(kTyInt), 4)), operand("p"));
    EXPECT_EQ(kindOf(typ_load(node(n).type()).ref()), kTyPointer) << "the target is decayed";
}

// Sizes must come from the declarations and not from the decayed types in the nodes.
TEST_F(Makers, SizeofFromDeclaredTypes) {
    struct Case {
        const char* what;
        std::function<std::uint32_t()> make;
        std::uint32_t size;
        const char* messages;
    };
    // a2 is 3 * 4 * 2 = 24 bytes and a row of it is 8; *&a2 leads back to the whole array. fn
    // returns int *, so *fn() is a 2-byte int. A refused operand gives 0 together with its
    // message.
    const Case cases[] = {
        {"sizeof *a2", [&] { return size_of(un(kOpDeref, operand("a2"))); }, 8, ""},
        {"sizeof a2", [&] { return size_of(operand("a2")); }, 24, ""},
        {"sizeof **a2", [&] { return size_of(un(kOpDeref, un(kOpDeref, operand("a2")))); }, 2, ""},
        {"sizeof a2[1]", [&] { return size_of(bin(kOpIndex, operand("a2"), operand("1"))); }, 8,
         ""},
        {"sizeof *&a2", [&] { return size_of(un(kOpDeref, un(kOpAddr, operand("a2")))); }, 24, ""},
        {"sizeof *pp", [&] { return size_of(un(kOpDeref, operand("pp"))); }, 2, ""},
        {"sizeof *fn()", [&] { return size_of(un(kOpDeref, bin(kOpCall, operand("fn"), 0))); }, 2,
         ""},
        {"sizeof *(long *)p",
         [&] { return size_of(un(kOpDeref, cast(type(kTyPointer, type(kTyLong)), operand("p")))); },
         4, ""},
        {"sizeof \"abc\"", [&] { return size_of(operand("\"abc\"")); }, 4, ""},
        {"sizeof i", [&] { return size_of(operand("i")); }, 2, ""},
        {"sizeof s.m", [&] { return size_of(s_make(kOpDot, operand("s"), "m", &at_)); }, 4, ""},
        {"sizeof (int)", [&] { return size_of_type(type(kTyInt)); }, 2, ""},
        {"sizeof fn", [&] { return size_of(operand("fn")); }, 0, "530"},
        {"sizeof (function)", [&] { return size_of_type(type(kTyFunc, type(kTyInt))); }, 0, "530"},
        {"sizeof inc", [&] { return size_of(operand("inc")); }, 0, "529"},
        {"sizeof (void)", [&] { return size_of_type(type(kTyVoid)); }, 0, "529"},
        {"sizeof bf", [&] { return size_of(operand("bf")); }, 0, "519"},
        {"sizeof b", [&] { return size_of(operand("b")); }, 0, "523"},
        {"sizeof (bit)", [&] { return size_of_type(type(kTyBit)); }, 0, "523"},
    };
    for (const Case& c : cases) {
        std::uint32_t n = run(c.make);
        EXPECT_EQ(node(n).op(), kOpInt) << c.what;
        // The type word is the same for all cases, the refused ones included, since ruleSizeof
        // sets the constant's type on the path they share.
        EXPECT_EQ(typeIs(node(n).type()), 0x206u) << c.what;
        EXPECT_EQ(value(n), c.size) << c.what;
        EXPECT_EQ(messages_, c.messages) << c.what;
    }
}

// Each shape is measured twice: with no error counted the internal check must stop the pass, and
// with one counted sizeof must still give a constant.
TEST_F(Makers, SizeofOfShapesNoMakerBuilds) {
    // An indirection of an int, and of a sum of ints: internal checks, unless an error was
    // reported already (the maker of such an indirection reports 403).
    std::uint32_t in = make_type(kTyInt);
    // make_node stores the node without running a maker's rules, which is how an indirection of a
    // plain int can exist here.
    auto deref_int = [&] { return make_node(kOpDeref, in, 0, operand("i")); };
    auto deref_sum = [&] {
        return make_node(kOpDeref, in, 0, make_node(kOpAdd, in, 0, operand("i"), operand("i")));
    };
    struct Case {
        std::function<std::uint32_t()> expr;
        const char* text;
    };
    const Case cases[] = {{deref_int, "Illegal type."}, {deref_sum, "Illegal node."}};
    for (const Case& c : cases) {
        std::uint32_t e = c.expr();
        // The count decides whether the internal check fires, so it is set before both halves of
        // the case.
        commdata.error_count = 0;
        ::testing::internal::CaptureStdout();
        EXPECT_THROW(size_of(e), PassAbort);
        std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.text), std::string::npos) << out;
        commdata.error_count = 1;
        // The expression is built afresh, so this half does not depend on what the aborted pass
        // did to the first tree.
        std::uint32_t n = size_of(c.expr());
        EXPECT_EQ(node(n).op(), kOpInt);
    }
}

// Covers steps over targets of unknown size, then differences and steps of constant pointers.
TEST_F(Makers, PointerSteps) {
    run([&] { return bin(kOpAdd, operand("pa"), operand("1")); });
    EXPECT_EQ(messages_, "741");
    // The message has to name the object whose declaration lacks the count.
    EXPECT_NE(out_.find("'pa'"), std::string::npos) << out_;
    std::uint32_t unknown = type(kTyPointer, type(kTyArray, type(kTyInt), kArrayNoSize));
    run([&] { return bin(kOpSub, cast(unknown, operand("p")), operand("1")); });
    EXPECT_EQ(messages_, "741");
    EXPECT_NE(out_.find("'(cast type)'"), std::string::npos) << out_;
    run([&] { return bin(kOpAdd, operand("a2"), operand("1")); });
    EXPECT_EQ(messages_, "") << "a complete row";
    // The difference of two constant pointers counts elements.
    std::uint32_t ip = type(kTyPointer, type(kTyLong));
    std::uint32_t n = run([&] {
        // The second cast has its own copy of the type, so the two operands match without sharing
        // a type record. A long has 4 bytes: (0x108 - 0x100) / 4 is 2.
        return bin(kOpSub, cast(ip, operand("0x108")), cast(typeCopy(ip), operand("0x100")));
    });
    EXPECT_EQ(node(n).op(), kOpInt);
    EXPECT_EQ(value(n), 2u);
    EXPECT_EQ(kindOf(node(n).type()), kTyInt);
    // A pointer to rows steps by rows.
    std::uint32_t rows = type(kTyPointer, type(kTyArray, type(kTyInt), 4));
    // A row of 4 ints has 8 bytes, so one step from 0x100 leads to 0x108.
    n = bin(kOpAdd, cast(rows, operand("0x100")), operand("1"));
    EXPECT_EQ(value(n), 0x108u);
    // The distance 0x20 is 32 bytes, or 4 rows of 8.
    n = bin(kOpSub, cast(typeCopy(rows), operand("0x120")), cast(typeCopy(rows), operand("0x100")));
    EXPECT_EQ(value(n), 4u);
}

// Checks the tree that ruleSubscript builds, the exchange of array and index, and the two
// refusals.
TEST_F(Makers, Subscripts) {
    // The operands are built first so that their positions can be looked for in the finished tree.
    std::uint32_t av = operand("av"), one = operand("1");
    std::uint32_t n = run([&] { return bin(kOpIndex, av, one); });
    EXPECT_EQ(messages_, "");
    EnodeRec e = node(n);
    EXPECT_EQ(e.op(), kOpDeref);
    EXPECT_EQ(kindOf(e.type()), kTyInt);
    EnodeRec sum = node(e.left());
    EXPECT_EQ(sum.op(), kOpAdd);
    // The sum refers to the operand nodes themselves and not to copies.
    EXPECT_EQ(sum.left(), av);
    EXPECT_EQ(sum.right(), one);
    EXPECT_EQ(kindOf(sum.type()), kTyPointer);
    // The integer on the left is taken as the index.
    n = run([&] { return bin(kOpIndex, one, av); });
    EXPECT_EQ(node(node(n).left()).left(), av);
    // One subscript on the two-dimensional array gives a row, and the row has the type of a
    // pointer.
    EXPECT_EQ(kindOf(node(bin(kOpIndex, operand("a2"), operand("1"))).type()), kTyPointer);
    run([&] { return bin(kOpIndex, operand("p"), operand("f")); });
    EXPECT_EQ(messages_, "507");
    EXPECT_NE(out_.find("'p'"), std::string::npos) << out_;
    // The maker exchanges the operands because i is the integer. The index is then valid, and it
    // is f in the array's place that is refused.
    run([&] { return bin(kOpIndex, operand("i"), operand("f")); });
    EXPECT_EQ(messages_, "306") << "i[f] is f[i]";
    run([&] { return bin(kOpIndex, operand("f"), operand("1")); });
    EXPECT_EQ(messages_, "306");
    // Two pointers leave no integer to serve as the index, so the index check answers first.
    run([&] { return bin(kOpIndex, operand("av"), operand("p")); });
    EXPECT_EQ(messages_, "507");
}

// Covers which operands have an address, which message refuses the others, and what the operator
// leaves on the symbol.
TEST_F(Makers, AddressOperator) {
    std::uint32_t fn = operand("fn");
    // For a function the operator adds no node: the operand itself comes back along with message
    // 528.
    EXPECT_EQ(run([&] { return un(kOpAddr, fn); }), fn);
    EXPECT_EQ(messages_, "528");
    struct Case {
        const char* what;
        std::function<std::uint32_t()> operand;
        const char* messages;
    };
    std::uint32_t ip = type(kTyPointer, type(kTyInt));
    // A constant gives 524, even through a cast, and other values without a place in memory give
    // 525. An indirection of a constant pointer has an address.
    const Case cases[] = {
        {"&5", [&] { return operand("5"); }, "524"},
        {"&(int)5", [&] { return cast(type(kTyInt), operand("5")); }, "524"},
        {"&(int)i", [&] { return cast(type(kTyInt), operand("i")); }, "525"},
        {"&*(int *)0x100", [&] { return un(kOpDeref, cast(ip, operand("0x100"))); }, ""},
        {"&(i + 1)", [&] { return bin(kOpAdd, operand("i"), operand("1")); }, "525"},
        {"&inc", [&] { return operand("inc"); }, "525"},
        {"&bf", [&] { return operand("bf"); }, "527"},
        {"&b", [&] { return operand("b"); }, "523"},
        {"&s.m", [&] { return s_make(kOpDot, operand("s"), "m", &at_); }, ""},
        {"&i", [&] { return operand("i"); }, ""},
    };
    for (const Case& c : cases) {
        std::uint32_t o = c.operand();
        std::uint32_t n = run([&] { return un(kOpAddr, o); });
        EXPECT_EQ(messages_, c.messages) << c.what;
        // A refused operand still gets an address node of pointer type, so the expression around
        // it can be checked further.
        EXPECT_EQ(node(n).op(), kOpAddr) << c.what;
        EXPECT_EQ(kindOf(node(n).type()), kTyPointer) << c.what;
    }
    std::uint32_t i = isdefined("i", kSpaceOrdinary);
    // Taking the address is noted on the symbol, and not just in the expression's tree.
    EXPECT_EQ(sym_load(i).addrof(), 1u);
    std::uint32_t n = un(kOpAddr, operand("i"));
    EXPECT_EQ(kindOf(typ_load(node(n).type()).ref()), kTyInt);
}

// The steps build on each other: r is put back into its register before each new attempt, while
// the frame counters carry on from the step before.
TEST_F(Makers, RegisterVariableLosesItsRegister) {
    std::uint32_t r = declare("r", type(kTyLong), kStAuto | kStRegister);
    std::uint32_t rp = declare("rp", type(kTyInt), kStParam | kStRegister);
    auto storage = [](std::uint32_t s) { return sym_load(s).storage(); };
    run([&] { return un(kOpAddr, operand("r")); });
    EXPECT_EQ(messages_, "526") << "without automatic register allocation";
    EXPECT_EQ(storage(r) & kStRegister, kStRegister);

    // With this bit set, taking the address moves the variable out of its register instead of
    // reporting 526.
    commdata.code_bits |= kCodeAutoRegister;
    dclstkidx = 1;
    // The current block starts at offset 4. The long needs 4 bytes, so the offset must become 8
    // and the local size of the frame must grow by 4.
    offstk[1] = 4;
    run([&] { return un(kOpAddr, operand("r")); });
    EXPECT_EQ(messages_, "");
    EXPECT_EQ(storage(r) & kStRegister, 0u);
    EXPECT_EQ(offstk[1], 8u);
    EXPECT_EQ(frame.local, 4u);
    EXPECT_EQ(frame.max_local, 4u);

    // Register bytes the frame holds already take it.
    SymRec s = sym_load(r);
    // The address operator cleared the register flag, so it is set again for the next attempt.
    s.set_storage(kStAuto | kStRegister);
    sym_store(r, s);
    // The variable's 4 bytes are taken from these 6, which leaves 2, and the block offset stays at
    // 8.
    frame.reg_in_frame = 6;
    run([&] { return un(kOpAddr, operand("r")); });
    EXPECT_EQ(frame.reg_in_frame, 2u);
    EXPECT_EQ(offstk[1], 8u);

    // In an initialiser the variable keeps its place.
    s.set_storage(kStAuto | kStRegister);
    sym_store(r, s);
    // The register flag is cleared here too, but the 2 bytes counted in the frame must not change.
    frame.in_initialiser = true;
    run([&] { return un(kOpAddr, operand("r")); });
    EXPECT_EQ(storage(r) & kStRegister, 0u);
    EXPECT_EQ(frame.reg_in_frame, 2u);
    frame.in_initialiser = false;

    run([&] { return un(kOpAddr, operand("rp")); });
    EXPECT_EQ(messages_, "");
    EXPECT_EQ(storage(rp) & kStRegister, 0u) << "a parameter leaves its register";
    s = sym_load(rp);
    // The parameter has just lost its register, so the flag is set again before the refusal is
    // tried.
    s.set_storage(kStParam | kStRegister);
    sym_store(rp, s);
    commdata.code_bits |= 0x400000;
    run([&] { return un(kOpAddr, operand("rp")); });
    EXPECT_EQ(messages_, "526") << "a parameter keeps it under 0x400000";
    // dclstkidx is a global, so it is put back to 0 at the end.
    dclstkidx = 0;
}

// Follows a name from its text to its node: undeclared names, use counts, decay, a symbol without
// a type, and named constants.
TEST_F(Makers, Identifiers) {
    std::uint32_t n = run([&] { return operand("zz"); });
    EXPECT_EQ(messages_, "");
    EXPECT_EQ(node(n).op(), kOpIdent);
    // An undeclared name becomes an int without a message, and the next check shows that no symbol
    // was entered for it.
    EXPECT_EQ(word(n), kTyInt);
    EXPECT_EQ(isdefined("zz", kSpaceOrdinary), 0u);
    // Under this flag the assumed type of an undeclared name is char, and kCodeCharUnsigned then
    // makes it unsigned char.
    commdata.promo_ext |= kPromoIntToChar;
    EXPECT_EQ(kind(operand("zz")), kTyChar);
    commdata.code_bits |= kCodeCharUnsigned;
    EXPECT_EQ(kind(operand("zz")), kTyUchar);
    commdata.promo_ext = 0;
    commdata.code_bits = 0;

    std::uint32_t i = isdefined("i", kSpaceOrdinary);
    SymRec s = sym_load(i);
    // Flags and count start from zero, so the two operands below account for everything that is
    // found in them.
    s.set_refs(0);
    s.set_uses(0);
    sym_store(i, s);
    operand("i");
    operand("i");
    EXPECT_EQ(sym_load(i).refs(), kRefNamed);
    // The flag word records that the name was used, and the counter how often.
    EXPECT_EQ(sym_load(i).uses(), 2u);

    // Array, function and other types.
    EXPECT_EQ(kind(operand("av")), kTyPointer);
    std::uint32_t f = operand("fn");
    EXPECT_EQ(kind(f), kTyPointer);
    // A function's name gives a pointer to the function, which is why ruleSizeof looks at the
    // symbol to recognise it.
    EXPECT_EQ(kindOf(typ_load(node(f).type()).ref()), kTyFunc);
    EXPECT_NE(node(operand("i")).type(), sym_load(i).type()) << "a copy";

    // The last argument is the type. With 0 the symbol has none, so naming it reports 711 and the
    // node is treated as an int.
    std::uint32_t untyped = make_sym("nt", kClsObject, kStAuto, 1, 0);
    addsym(untyped);
    std::snprintf(nowFuncName, sizeof nowFuncName, "%s", "main");
    n = run([&] { return operand("nt"); });
    EXPECT_EQ(messages_, "711");
    EXPECT_EQ(word(n), kTyInt);

    std::uint32_t seven = make_node(kOpInt, make_type(kTyInt | kTqConst), 7);
    // A symbol's value leads to a holder node, and the holder's left operand is the constant
    // itself.
    std::uint32_t holder = make_node(kOpValue, 0, 0, seven);
    std::uint32_t red = make_sym("RED", kClsObject, kStNone, 0, make_type(0x605));
    s = sym_load(red);
    s.set_value(holder);
    sym_store(red, s);
    addsym(red);
    n = operand("RED");
    // The name is replaced by its constant, so no identifier node remains. The type word differs
    // from the 0x605 of the symbol.
    EXPECT_EQ(node(n).op(), kOpInt);
    EXPECT_EQ(value(n), 7u);
    EXPECT_EQ(word(n), 0x205u);
}

// A declared bit must be read as a bit of the byte register at the same address, so the tree names
// P0 and not CY.
TEST_F(Makers, NamedBitIsABitOfItsByteRegister) {
    target_decls_reset();
    // The node list and the links are global and are cleared before the device's registers are
    // entered.
    startNode = 0;
    reset_links();
    // P0 and CY share the address 0xFF00, and CY is bit 5 there. The shared address is what ties
    // the bit to its byte.
    build_device("chip Q3VY\ncode 0x2A50\nmem rom 0 0x7FFF\n"
                 "sfr P0 0xFF00 byte byte=rw bits=rw\n"
                 "sfr CY 0xFF00 bit bit=rw bit5=rw bitno=5\n"
                 "value INTP0 6 1 0 0\n",
                 "q3vy");
    // The later checks need the device to be known and both symbols to exist, so these are
    // assertions that end the test.
    ASSERT_NE(chipIdno("q3vy"), 0);
    ::testing::internal::CaptureStdout();
    makeSFRnode();
    ::testing::internal::GetCapturedStdout();
    std::uint32_t p0 = isdefined("P0", kSpaceOrdinary), cy = isdefined("CY", kSpaceOrdinary);
    ASSERT_NE(p0, 0u);
    ASSERT_NE(cy, 0u);
    std::uint32_t n = run([&] { return operand("CY"); });
    EXPECT_EQ(messages_, "");
    EnodeRec e = node(n);
    EXPECT_EQ(e.op(), kOpBit);
    // The bit's number is kept in the node's value, and the left operand is the byte register.
    EXPECT_EQ(e.value(), 5u);
    EXPECT_EQ(kindOf(e.type()), kTyBit);
    EnodeRec reg = node(e.left());
    EXPECT_EQ(reg.op(), kOpIdent);
    EXPECT_EQ(reg.value(), p0);
    // The reference is marked on the byte register, while the use is counted on the bit's own
    // symbol.
    EXPECT_EQ(sym_load(p0).refs() & kRefNamed, kRefNamed);
    EXPECT_EQ(sym_load(p0).bitref(), 1u);
    EXPECT_EQ(sym_load(cy).uses(), 1u);
    startNode = 0;
}

// The bit has an address and a bit number but there is no byte register for it, so building the
// operand must stop the pass with message 101.
TEST_F(Makers, BitSfrWithoutItsByteRegister) {
    target_decls_reset();
    std::uint32_t bit = declare("CY", type(kTyBit), kStSfrMask);
    SymRec s = sym_load(bit);
    s.set_value(0x7E);
    s.set_level(3);
    sym_store(bit, s);
    ::testing::internal::CaptureStdout();
    EXPECT_THROW(operand("CY"), PassAbort);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("based sfr not found 'CY'"), std::string::npos) << out;
    EXPECT_EQ(message_numbers(out), "101");
}

// x carries its state from step to step: it is unassigned at first, and the assignment below ends
// the 503 messages for the rest of the test.
TEST_F(Makers, ChecksOnTheOperators) {
    // Read before the first assignment.
    declare("x", type(kTyInt), kStAuto, 0);
    run([&] { return bin(kOpAdd, operand("x"), operand("1")); });
    EXPECT_EQ(messages_, "503");
    // Each read is reported separately, so using x twice gives the message twice.
    run([&] { return bin(kOpAdd, operand("x"), operand("x")); });
    EXPECT_EQ(messages_, "503 503");
    run([&] { return bin(kOpAssign, operand("x"), operand("1")); });
    EXPECT_EQ(messages_, "");
    run([&] { return bin(kOpAdd, operand("x"), operand("1")); });
    EXPECT_EQ(messages_, "");
    // Assigned twice and never read: the flag word says assigned only.
    std::uint32_t y = declare("y", type(kTyInt), kStAuto, 0);
    bin(kOpAssign, operand("y"), operand("1"));
    bin(kOpAssign, operand("y"), operand("2"));
    // Two assignments leave just the assigned flag, though both are counted as uses.
    EXPECT_EQ(sym_load(y).refs(), kRefAssigned);
    EXPECT_EQ(sym_load(y).uses(), 2u);

    // The expression-statement watch.
    w505off();
    // Repeats what a statement does with its expression: build it, check its references, then ask
    // whether its value went unused.
    auto statement = [&](const std::function<std::uint32_t()>& build) {
        return run([&] {
            std::uint32_t e = build();
            refCheck(e);
            w505check(file_);
            return e;
        });
    };
    // The sum is computed and dropped, which gives 505. The next two steps show that parentheses
    // or an assignment prevent it.
    statement([&] { return bin(kOpAdd, operand("i"), operand("x")); });
    EXPECT_EQ(messages_, "505");
    statement([&] { return p_make(bin(kOpAdd, operand("i"), operand("x"))); });
    EXPECT_EQ(messages_, "");
    statement(
        [&] { return bin(kOpAssign, operand("i"), bin(kOpAdd, operand("i"), operand("x"))); });
    EXPECT_EQ(messages_, "");

    // Operator mixes.
    run([&] { return bin(kOpAnd, operand("i"), bin(kOpEq, operand("x"), operand("1"))); });
    EXPECT_EQ(messages_, "522");
    run([&] { return bin(kOpAnd, operand("i"), p_make(bin(kOpEq, operand("x"), operand("1")))); });
    EXPECT_EQ(messages_, "");
    w505off();
}

// Covers the direction of access, first for whole registers and then for single bits with their
// own rights.
TEST_F(Makers, SfrAccessRights) {
    declare("RO", type(kTyUchar), kStSfrRead);
    declare("WO", type(kTyUchar), kStSfrWrite);
    // An increment writes its operand, which a read-only register refuses with 407.
    run([&] { return un(kOpPreInc, operand("RO")); });
    EXPECT_EQ(messages_, "407");
    run([&] { return bin(kOpAdd, operand("RO"), operand("1")); });
    EXPECT_EQ(messages_, "") << "the flags mark only the current operator";
    // The compound assignment has to read the register before writing it, so a write-only one
    // gives 408. The plain assignment further down only writes and passes.
    run([&] { return bin(kOpOrAssign, operand("WO"), operand("1")); });
    EXPECT_EQ(messages_, "408");
    run([&] { return bin(kOpAssign, operand("WO"), operand("1")); });
    EXPECT_EQ(messages_, "");

    // Bit 0 readable, bit 1 writable, bit 2 neither.
    std::uint32_t port = declare("PT", type(kTyUchar), kStSfrMask);
    SymRec s = sym_load(port);
    // Each bit has a field of two bits in this value: 1 in the lowest field for bit 0, and 2
    // shifted by 2 for bit 1, which makes 9. The field of bit 2 stays 0.
    s.set_init(make_node(kOpValue, 0, 0x1 | (0x2 << 2)));
    sym_store(port, s);
    auto bit = [&](const char* text) { return bit_make(operand("PT"), text, &at_); };
    run([&] { return bin(kOpAssign, bit(".0"), operand("1")); });
    EXPECT_EQ(messages_, "407");
    run([&] { return bin(kOpAssign, bit(".1"), operand("1")); });
    EXPECT_EQ(messages_, "");
    // Bit 2 has no rights at all, so a plain read is enough for message 409.
    run([&] { return un(kOpNot, bit(".2")); });
    EXPECT_EQ(messages_, "409");
}

// An operand that is already an error must make the whole expression an error without a further
// message, whichever maker receives it and on whichever side.
TEST_F(Makers, ErrorNodesPassThrough) {
    struct Case {
        const char* what;
        // The error node is passed in, so that each case can put it in a different place.
        std::function<std::uint32_t(std::uint32_t)> make;
    };
    const Case cases[] = {
        {"e + i", [&](std::uint32_t e) { return bin(kOpAdd, e, operand("i")); }},
        {"i = e", [&](std::uint32_t e) { return bin(kOpAssign, operand("i"), e); }},
        {"(int)e", [&](std::uint32_t e) { return cast(type(kTyInt), e); }},
        {"sizeof e", [&](std::uint32_t e) { return size_of(e); }},
        {"-e", [&](std::uint32_t e) { return un(kOpNeg, e); }},
        {"&e", [&](std::uint32_t e) { return un(kOpAddr, e); }},
        {"*e", [&](std::uint32_t e) { return un(kOpDeref, e); }},
        {"e[1]", [&](std::uint32_t e) { return bin(kOpIndex, e, operand("1")); }},
        {"e.m", [&](std::uint32_t e) { return s_make(kOpDot, e, "m", &at_); }},
        {"e ? 1 : 2",
         [&](std::uint32_t e) {
             return bin(kOpCond, e, bin(kOpArms, operand("1"), operand("2")));
         }},
        {"i ? e : 2",
         [&](std::uint32_t e) {
             return bin(kOpCond, operand("i"), bin(kOpArms, e, operand("2")));
         }},
    };
    for (const Case& c : cases) {
        std::uint32_t n = run([&] {
            std::uint32_t e = e_make();
            // A negation is put around each result to show that the error also passes through the
            // next maker above.
            return u_make(kOpNeg, c.make(e), &at_);
        });
        EXPECT_EQ(node(n).op(), kOpError) << c.what;
        EXPECT_EQ(messages_, "") << c.what;
    }
}

} // namespace
} // namespace q3v::front
