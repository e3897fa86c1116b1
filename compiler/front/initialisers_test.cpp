// Initialisers: the shape of 416 trees built through act42/act43, the match against the
// declared type, array sizes completed, and the messages of act48.
#include "compiler/front/initialisers.h"

#include "compiler/front/declarations.h"
#include "compiler/front/front_test_env.h"
#include "compiler/front/parser.h"
#include "compiler/front/types.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

// Builds types, symbols and trees directly, without the lexer or the grammar, and checks the
// records and the message numbers that result.
class InitialisersTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        hashinit();
        yyfilename = file_;
        yylineno = 2;
        // The remembered list end is a global and survives from one test to the next within a
        // process.
        initialisers_reset();
        int_ = make_type(kTyInt);
        ch_ = make_type(kTyChar);
    }
    // Returns the numbers of the messages printed while `f` runs, in order and separated by
    // blanks, such as "750 751"; an empty string means that none came.
    std::string run(const std::function<void()>& f) {
        ::testing::internal::CaptureStdout();
        f();
        return message_numbers(::testing::internal::GetCapturedStdout());
    }
    // An element: an integer constant, wrapped as the grammar does.
    std::uint32_t e(std::uint32_t v = 1) {
        // Makes a new node on each call. act43 links elements through their right field, so one
        // node used in two lists would join them.
        return act42(make_node(kOpInt, make_type(kTyInt | kTqConst), v));
    }
    // The node's value is the text length plus the closing zero byte, which is what initShape
    // takes as the string length: "abc" gives 4.
    std::uint32_t str(const char* text) {
        std::uint32_t t = make_type(kTyPointer, make_type(kTyChar | kTqConst));
        return act42(make_node(kOpString, t, static_cast<std::uint32_t>(std::strlen(text) + 1)));
    }
    // A braced list of elements.
    std::uint32_t braces(std::initializer_list<std::uint32_t> elements) {
        // Starting from 0 makes act43 return the first element as the head, and the later calls
        // keep that head.
        std::uint32_t list = 0;
        for (std::uint32_t x : elements)
            list = act43(list, x);
        return act42(list);
    }
    // The defaults describe a file-level object without a storage class; a block-level one needs
    // level 1 or more.
    std::uint32_t var(const char* name, std::uint32_t type, std::uint32_t storage = kStNone,
                      std::uint32_t level = 0) {
        return make_sym(name, kClsObject, storage, level, type, 7);
    }
    // For an array the size field holds the element count, with kArrayNoSize for a missing one;
    // for structures and unions the tests pass a size there.
    std::uint32_t array(std::uint32_t count, std::uint32_t elem) {
        return make_type(kTyArray, count, elem);
    }
    // Chains one member record per type in the given order, which matters for unions because the
    // match uses the first. An empty list returns 0.
    std::uint32_t members(std::initializer_list<std::uint32_t> types) {
        std::uint32_t head = 0, tail = 0;
        for (std::uint32_t t : types) {
            std::uint32_t m = gen_mem();
            MemRec r;
            r.set_sym(make_sym("m", kClsObject | kClsMember, 0, 0, t));
            mem_store(m, r);
            if (tail != 0) {
                // The previous record was already stored, so its link has to be set by loading,
                // changing and storing it again.
                MemRec prev = mem_load(tail);
                prev.set_next(m);
                mem_store(tail, prev);
            } else {
                head = m;
            }
            tail = m;
        }
        return head;
    }
    // Reads the raw count, so an array that stayed without a size shows kArrayNoSize; arrayElems
    // would give 0.
    std::uint32_t count_of(std::uint32_t sym) { return typ_load(sym_load(sym).type()).size(); }
    std::uint32_t int_ = 0, ch_ = 0;
};

TEST_F(InitialisersTest, TypeCounts) {
    std::uint32_t pair = make_type(kTyStruct, 4, members({int_, int_}));
    // Its flattened count is 2 for the pair, 3 for the chars and 1 for the int, 6 in all; its
    // depth is 2 because pair and array each add one level below it.
    std::uint32_t nested = make_type(kTyStruct, 10, members({pair, array(3, ch_), int_}));
    std::uint32_t u = make_type(kTyUnion, 4, members({array(2, int_), ch_}));
    EXPECT_EQ(memberCount(typ_load(pair).list()), 2u);
    EXPECT_EQ(memberCount(typ_load(nested).list()), 6u);
    EXPECT_EQ(arrayElems(array(3, array(2, int_))), 6u);
    EXPECT_EQ(arrayElems(array(2, pair)), 4u);
    EXPECT_EQ(arrayElems(array(kArrayNoSize, int_)), 0u);
    EXPECT_EQ(arrayElems(int_), 0u);
    EXPECT_EQ(typeDepth(int_), 0u);
    EXPECT_EQ(typeDepth(pair), 1u);
    EXPECT_EQ(typeDepth(nested), 2u);
    EXPECT_EQ(typeDepth(u), 2u); // through its first member
    EXPECT_EQ(typeDepth(array(2, array(2, pair))), 3u);
    // A structure without members still accepts one pair of braces.
    EXPECT_EQ(typeDepth(make_type(kTyStruct, 0, 0)), 1u);
}

TEST_F(InitialisersTest, Shapes) {
    InitShape s = initShape(e());
    EXPECT_EQ(s.leaves, 1u);
    EXPECT_EQ(s.top, 1u);
    EXPECT_EQ(s.depth, 0);
    // Four leaves in all, three elements in the outer list, and two levels because of the inner
    // pair.
    s = initShape(braces({e(), braces({e(), e()}), e()}));
    EXPECT_EQ(s.leaves, 4u);
    EXPECT_EQ(s.top, 3u);
    EXPECT_EQ(s.depth, 2);
    EXPECT_TRUE(s.constant);
    // 15 nested braces pass, 16 give 759 once
    std::uint32_t deep = e();
    // The plain element has depth 0 and each turn adds one pair, so the loop ends at exactly 15.
    for (int i = 0; i < 15; ++i)
        deep = braces({deep});
    EXPECT_EQ(run([&] { initShape(deep); }), "");
    // Two more pairs make 17 levels, and the message still appears only once, as the sixteenth
    // level is passed.
    EXPECT_EQ(run([&] { initShape(braces({braces({deep})})); }), "759");
}

TEST_F(InitialisersTest, ArraysTakeTheirSize) {
    struct Case {
        std::uint32_t type;
        std::uint32_t init;
        std::uint32_t count;
        const char* messages;
    };
    // Each row builds its own array type, because the match writes the count into the type record
    // and a shared one would arrive in the next row already sized. Three leaves over rows of two
    // give a count of 2, both for inner arrays and for structures. The row with "750 750" gets one
    // message from the general depth test and one from the branch for scalar elements, and its
    // size stays unset.
    const Case cases[] = {
        {array(kArrayNoSize, ch_), str("abc"), 4, ""},
        {array(kArrayNoSize, ch_), braces({str("abc")}), 4, ""},
        {array(kArrayNoSize, int_), braces({e(1), e(2), e(3)}), 3, ""},
        {array(kArrayNoSize, array(2, int_)), braces({e(), e(), e()}), 2, ""},
        {array(kArrayNoSize, array(2, int_)), braces({braces({e()}), braces({e()}), braces({e()})}),
         3, ""},
        {array(kArrayNoSize, array(4, ch_)), braces({str("ab"), str("cd")}), 2, ""},
        {array(kArrayNoSize, make_type(kTyStruct, 4, members({int_, int_}))),
         braces({e(), e(), e()}), 2, ""},
        {array(kArrayNoSize, make_type(kTyStruct, 4, members({int_, int_}))),
         braces({braces({e()}), braces({e()}), braces({e()})}), 3, ""},
        {array(kArrayNoSize, int_), e(), 1, "751"},
        {array(kArrayNoSize, array(2, int_)), e(), 1, "751"},
        {array(kArrayNoSize, int_), braces({braces({e()})}), kArrayNoSize, "750 750"},
        {array(kArrayNoSize, make_type(kTyUnion, 2, members({int_, ch_}))), braces({e(), e()}), 2,
         ""},
        {array(2, int_), braces({e(), e()}), 2, ""},
        {array(2, int_), braces({e(), e(), e()}), 2, "756"},
        {array(2, array(2, int_)), braces({e(), e(), e(), e()}), 2, ""},
        {array(2, array(2, int_)), braces({e(), e(), e(), e(), e()}), 2, "756"},
    };
    for (const Case& c : cases) {
        std::uint32_t a = var("a", c.type);
        // The streamed difference is the row number in the table, shown when a check fails.
        EXPECT_EQ(run([&] { act48(a, c.init); }), c.messages) << &c - cases;
        EXPECT_EQ(count_of(a), c.count) << &c - cases;
        // Holds for the rows with messages too: act48 stores the tree and counts the use after a
        // failed match.
        EXPECT_EQ(sym_load(a).init(), c.init);
        EXPECT_EQ(sym_load(a).refs(), 0x10u);
        EXPECT_EQ(sym_load(a).uses(), 1u);
    }
}

TEST_F(InitialisersTest, ScalarsStructuresAndUnions) {
    // The rows can share this type, since the match writes only to array records.
    std::uint32_t pair = make_type(kTyStruct, 4, members({int_, int_}));
    struct Case {
        std::uint32_t type;
        std::uint32_t init;
        const char* messages;
    };
    // Two messages in a row come from two separate steps. The structure without members has 1 leaf
    // against 0 members, giving 757 in the match, and act48 then adds 751 because the type is
    // incomplete.
    const Case cases[] = {
        {int_, e(), ""},
        {int_, braces({e()}), ""},
        {int_, braces({e(), e()}), "750 751"},
        {int_, braces({braces({e()})}), ""}, // one leaf: braces do not matter
        {pair, e(), "751"},
        {pair, braces({e(), e()}), ""},
        {pair, braces({e(), e(), e()}), "757"},
        {pair, braces({braces({e()}), e()}), "750"},
        {make_type(kTyStruct, 0, 0), braces({e()}), "757 751"}, // incomplete as well
        {make_type(kTyUnion, 2, members({int_, ch_})), braces({e()}), ""},
        {make_type(kTyUnion, 2, 0), braces({e()}), "750 751"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run([&] { act48(var("s", c.type), c.init); }), c.messages) << &c - cases;
}

TEST_F(InitialisersTest, ConstantsAndPlaces) {
    std::uint32_t x = var("x", int_, kStAuto, 1);
    // The identifier node carries its symbol as its value, which is where the search for the named
    // object ends.
    auto ident = [&](std::uint32_t sym) { return make_node(kOpIdent, sym_load(sym).type(), sym); };
    // The conditional operator alone makes the shape non-constant; its operands do not matter.
    auto cond = [&] { return act42(make_node(kOpCond, int_, 0, ident(x))); };
    auto address = [&](std::uint32_t sym) {
        return act42(make_node(kOpAddr, make_type(kTyPointer, int_), 0, ident(sym)));
    };
    // a non-constant initialiser at file level, or of an aggregate
    EXPECT_EQ(run([&] { act48(var("a", int_), cond()); }), "751");
    // An automatic scalar may take a run-time value, so the same initialiser that fails at file
    // level passes here.
    EXPECT_EQ(run([&] { act48(var("b", int_, kStAuto, 1), cond()); }), "");
    // Also automatic, but an array: its elements have to be constant even in a block.
    EXPECT_EQ(run([&] { act48(var("c", array(1, int_), kStAuto, 1), act42(act43(0, cond()))); }),
              "751");
    // a static local from the address of an automatic; extern in a block
    EXPECT_EQ(run([&] { act48(var("p", make_type(kTyPointer, int_), kStStatic, 1), address(x)); }),
              "753");
    // A file-level static object has a fixed address, so taking it does not mark the shape as
    // automatic and 753 stays away.
    std::uint32_t g = var("g", int_, kStStatic, 0);
    EXPECT_EQ(run([&] { act48(var("q", make_type(kTyPointer, int_), kStStatic, 1), address(g)); }),
              "");
    EXPECT_EQ(run([&] { act48(var("e", int_, kStExtern, 1), e()); }), "751");
    // a second file-level initialiser; an initialised function
    std::uint32_t twice = var("t", int_);
    EXPECT_EQ(run([&] { act48(twice, e()); }), "");
    // The first call left its tree on the symbol, and that is what this second call detects at
    // level 0.
    EXPECT_EQ(run([&] { act48(twice, e()); }), "713");
    std::uint32_t f = make_sym("f", kClsFunction, 0, 0, make_type(kTyFunc, int_));
    // Only 758 is expected, since the test for an incomplete type is not made for a function.
    EXPECT_EQ(run([&] { act48(f, e()); }), "758");
}

TEST_F(InitialisersTest, UndeclaredNamesBecomeZero) {
    // Class 0 and type 0 describe a name that the parser met without a declaration.
    std::uint32_t u = make_sym("nothing", 0, 0, 0, 0, 4);
    std::uint32_t id = make_node(kOpIdent, 0, u);
    std::uint32_t w = 0;
    EXPECT_EQ(run([&] { w = act42(id); }), "752");
    // The original node is loaded again to show that it was changed in place and not replaced.
    EnodeRec n = enode_load(id);
    EXPECT_EQ(n.op(), kOpInt);
    EXPECT_EQ(n.value(), 0u);
    EXPECT_EQ(kindOf(n.type()), kTyInt);
    EXPECT_EQ(enode_load(w).op(), kOpValue);
    EXPECT_EQ(enode_load(w).left(), id);
}

TEST_F(InitialisersTest, ListsChainThroughRight) {
    std::uint32_t a = e(1), b = e(2), c = e(3);
    // The second append walks from the head and remembers `b` as the end; the third starts there.
    std::uint32_t list = act43(act43(act43(0, a), b), c);
    EXPECT_EQ(list, a);
    EXPECT_EQ(enode_load(a).right(), b);
    EXPECT_EQ(enode_load(b).right(), c);
    EXPECT_EQ(enode_load(c).right(), 0u);
    // another list does not take the remembered end
    std::uint32_t d = e(4), f = e(5);
    // The remembered list is still the one that begins with `a`, so this append must start from
    // `d` itself.
    EXPECT_EQ(act43(d, f), d);
    EXPECT_EQ(enode_load(d).right(), f);
    EXPECT_EQ(enode_load(c).right(), 0u);
}

} // namespace
} // namespace q3v::front
