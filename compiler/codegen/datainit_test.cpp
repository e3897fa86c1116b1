// The data items of static initialisers: scalar writers with their range checks, strings,
// structures with bit fields, unions, arrays, addresses and direct-map variables.
#include "compiler/codegen/gen_test_env.h"

namespace q3v::cg {
namespace {

using namespace q3v::core;
using Lines = std::vector<std::string>;

// Runs the initial-data writer on one variable at a time and compares the records it leaves. In
// those records the second number of var/0 is a count of data items and the third is the
// variable's size in bytes. A rejected scalar therefore shows as var/0(v, 0, size) with nothing
// after it.
class DataInit : public testing::GenTest {
  public:
    // Defines a variable of the type with the initialiser; its records and what it printed.
    Lines define(std::uint32_t type, std::uint32_t init, std::string* out = nullptr,
                 std::uint32_t storage = 0) {
        const std::uint32_t v = sym("v", type, storage, init);
        // The position is taken before the call because the record file keeps what earlier calls
        // in the same test wrote. Positions count words from 1, so (start - 1) / kRecWords is the
        // index of the first new record.
        const std::uint32_t start = vgetpos(oprfile);
        const std::string text =
            printed([&] { define_with_init(v, init, typesize(sym_load(v).type())); });
        // Assigned, not appended, so a test that reuses one string sees the messages of its latest
        // call alone.
        if (out != nullptr) *out = text;
        Lines all = records(), mine;
        for (std::size_t i = (start - 1) / kRecWords; i < all.size(); ++i)
            mine.push_back(all[i]);
        return mine;
    }
    // Wraps a single node in a one-element list, the form in which unbraced initialisers are
    // passed here. A bare node is used once, to provoke E0751 on a structure.
    std::uint32_t value(std::uint32_t node) { return list({node}, false); }
};

TEST_F(DataInit, ScalarsAndTheirRanges) {
    const std::uint32_t dbl = core::vmstrdup("12345678"); // 8 bytes for a double
    const double d = -2.25;
    // The eight characters only reserve room; the bytes of the double replace them, and dbl then
    // serves as the operand of kOpFloat. As a four-byte float -2.25 is C0100000H, so the words are
    // 0 and 49168, low word first.
    vput(vmsym_, dbl, &d, 8);
    struct Case {
        const char* name;
        std::uint32_t kind;
        std::uint32_t node;
        Lines want;
        const char* message;
    } cases[] = {
        {"char -128", kTyChar, int_const(-128), {"var/0(v, 1, 1)", "const/1(128)"}, nullptr},
        {"char 255", kTyUchar, int_const(255), {"var/0(v, 1, 1)", "const/1(255)"}, nullptr},
        {"char 256", kTyChar, int_const(256), {"var/0(v, 1, 1)", "const/1(0)"}, "W0401"},
        {"char -129", kTyChar, int_const(-129), {"var/0(v, 1, 1)", "const/1(127)"}, "W0401"},
        {"int -32768", kTyInt, int_const(-32768), {"var/0(v, 1, 2)", "const/2(32768)"}, nullptr},
        {"uint 65535", kTyUint, int_const(65535), {"var/0(v, 1, 2)", "const/2(65535)"}, nullptr},
        {"int 70000", kTyInt, int_const(70000), {"var/0(v, 1, 2)", "const/2(4464)"}, "W0401"},
        {"long", kTyLong, int_const(-2), {"var/0(v, 1, 4)", "const/3(65534, 65535)"}, nullptr},
        {"float from int",
         kTyFloat,
         int_const(1),
         {"var/0(v, 1, 4)", "const/3(0, 16256)"},
         nullptr},
        {"double as float",
         kTyDouble,
         enode(kOpFloat, 0, 0, dbl),
         {"var/0(v, 1, 4)", "const/3(0, 49168)"},
         nullptr},
        {"cast of a float to int",
         kTyInt,
         enode(kOpCast, int_, enode(kOpFloat, 0, 0, dbl)),
         {"var/0(v, 1, 2)", "const/2(65534)"},
         nullptr},
        {"char from a string", kTyChar, string_const("s"), {"var/0(v, 0, 1)"}, "E0751"},
        {"long from a string", kTyLong, string_const("s"), {"var/0(v, 0, 4)"}, "E0751"},
        {"int from a variable",
         kTyInt,
         enode(kOpIdent, 0, 0, sym("x", int_)),
         {"var/0(v, 0, 2)"},
         "E0750"},
    };
    // A value out of range is still written, cut to the width of its type: 70000 - 65536 gives
    // 4464, and -129 gives 127 in a byte. Cases without a message must print nothing at all, which
    // also catches unwanted warnings.
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(define(typ(c.kind), value(c.node), &out), c.want) << c.name;
        if (c.message)
            EXPECT_NE(out.find(c.message), std::string::npos) << c.name << ": " << out;
        else
            EXPECT_EQ(out, "") << c.name;
    }
}

// The last operand of const/8 is the number of bytes taken from the literal, terminator included
// if there is room. An array of exactly three drops the zero of "abc" and warns, one of four holds
// it, and one of ten adds a const/0 filler of 10 - 4 = 6 bytes.
TEST_F(DataInit, StringsIntoCharArrays) {
    const std::uint32_t ch = typ(kTyChar);
    std::string out;
    EXPECT_EQ(define(typ(kTyArray, 3, ch), value(string_const("abc")), &out),
              (Lines{"var/0(v, 1, 3)", "const/8(0, \"abc\", 3)"}));
    EXPECT_NE(out.find("W0320"), std::string::npos) << out;
    EXPECT_EQ(define(typ(kTyArray, 4, ch), value(string_const("abc")), &out),
              (Lines{"var/0(v, 1, 4)", "const/8(0, \"abc\", 4)"}));
    EXPECT_EQ(out, "");
    EXPECT_EQ(define(typ(kTyArray, 10, ch), value(string_const("abc"))),
              (Lines{"var/0(v, 2, 10)", "const/8(0, \"abc\", 4)", "const/0(6)"}));
    // In braces, as the only element.
    EXPECT_EQ(define(typ(kTyArray, 3, ch), list({string_const("ab")})),
              (Lines{"var/0(v, 1, 3)", "const/8(0, \"ab\", 3)"}));
    // A pointer gets the literal's own label.
    const std::uint32_t label = labelno;
    // The label number was read before the call, so the literal must take the next free one. The
    // literal's own const/10 record is not included in the count of var/0, which stays 1 for the
    // pointer.
    EXPECT_EQ(define(typ(kTyPointer, ch), value(string_const("hi"))),
              (Lines{"var/0(v, 1, 2)",
                     "const/10(L" + std::string(4 - std::to_string(label).size(), '0') +
                         std::to_string(label) + ", \"hi\", 3)",
                     "const/7(L" + std::string(4 - std::to_string(label).size(), '0') +
                         std::to_string(label) + ", 0, 0)"}));
}

TEST_F(DataInit, AggregatesAndLeftOverElements) {
    const std::uint32_t ch = typ(kTyChar);
    const std::uint32_t s = aggregate(kTyStruct, {ch, int_});
    // The int needs an even offset, so a one-byte filler follows the char. The filler counts as an
    // item, which makes three for two members.
    EXPECT_EQ(define(s, list({int_const(1), int_const(2)})),
              (Lines{"var/0(v, 3, 4)", "const/1(1)", "const/0(1)", "const/2(2)"}));
    // Missing members are zero-filled.
    EXPECT_EQ(define(s, list({int_const(1)})),
              (Lines{"var/0(v, 2, 4)", "const/1(1)", "const/0(3)"}));
    std::string out;
    // A surplus member is an error on the structure, E0757, while surplus array elements give
    // E0756.
    define(s, list({int_const(1), int_const(2), int_const(3)}), &out);
    EXPECT_NE(out.find("E0757"), std::string::npos) << out;

    // Bit fields 4, 4, 12 with values masked to their widths.
    const std::uint32_t b =
        aggregate(kTyStruct, {field(kTyUfield, 4), field(kTyUfield, 4), field(kTyUfield, 12)});
    // 0x1F is cut to 15 and the second field adds 2 << 4, giving 47 in the first word. Twelve bits
    // do not fit in the eight left there, so the third field opens a new word.
    EXPECT_EQ(define(b, list({int_const(0x1F), int_const(2), int_const(3)})),
              (Lines{"var/0(v, 2, 4)", "const/2(47)", "const/2(3)"}));

    const std::uint32_t u = aggregate(kTyUnion, {ch, typ(kTyLong)});
    // The value goes to the first member, the char, and the filler brings the union up to the four
    // bytes of its long.
    EXPECT_EQ(define(u, list({int_const(5)})),
              (Lines{"var/0(v, 2, 4)", "const/1(5)", "const/0(3)"}));

    // Arrays of structures with and without inner braces.
    const std::uint32_t as = typ(kTyArray, 2, s);
    // The second structure takes its members straight from the outer list. That list ends after
    // the 3, so one filler covers both the alignment byte and the missing int, 1 + 2 = 3 bytes.
    EXPECT_EQ(define(as, list({list({int_const(1), int_const(2)}, false), int_const(3)})),
              (Lines{"var/0(v, 5, 8)", "const/1(1)", "const/0(1)", "const/2(2)", "const/1(3)",
                     "const/0(3)"}));
    define(typ(kTyArray, 2, int_), list({int_const(1), int_const(2), int_const(3)}), &out);
    // Surplus elements in the outermost list are reported under the variable's name.
    EXPECT_NE(out.find("E0756 [v|"), std::string::npos) << out;
    // An inner list with too many elements names "array".
    define(typ(kTyArray, 2, typ(kTyArray, 1, int_)),
           list({list({int_const(1), int_const(2)}, false)}), &out);
    EXPECT_NE(out.find("E0756 [array|"), std::string::npos) << out;
    // No list at all.
    define(s, int_const(4), &out);
    EXPECT_NE(out.find("E0751"), std::string::npos) << out;
}

TEST_F(DataInit, AddressesAndDirectMap) {
    const std::uint32_t ch = typ(kTyChar), pi = typ(kTyPointer, int_);
    const std::uint32_t x = sym("x", int_), arr = sym("arr", typ(kTyArray, 4, int_));
    EXPECT_EQ(define(pi, value(enode(kOpAddr, enode(kOpIdent, 0, 0, x), 0, 0, pi))),
              (Lines{"var/0(v, 1, 2)", "const/6(x, 0)"}));
    // The 3 counts elements, so with two-byte ints the record carries a byte offset of 6.
    EXPECT_EQ(define(pi, value(enode(kOpAdd, enode(kOpIdent, 0, 0, arr, pi), int_const(3), 0, pi))),
              (Lines{"var/0(v, 1, 2)", "const/6(arr, 6)"}));
    // A static local: its label; an automatic: 753 and a zero word.
    const std::uint32_t k = sym("k", int_, kStStatic);
    // SymRec is a working copy: the level and the label number take effect only once sym_store has
    // written it back.
    SymRec st = sym_load(k);
    st.set_level(2);
    st.set_done2(42);
    sym_store(k, st);
    EXPECT_EQ(define(pi, value(enode(kOpAddr, enode(kOpIdent, 0, 0, k)))),
              (Lines{"var/0(v, 1, 2)", "const/7(L0042, 0, " + std::to_string(k) + ")"}));
    const std::uint32_t a = sym("a", int_, kStAuto);
    SymRec as = sym_load(a);
    as.set_level(2);
    sym_store(a, as);
    std::string out;
    EXPECT_EQ(define(pi, value(enode(kOpAddr, enode(kOpIdent, 0, 0, a))), &out),
              (Lines{"var/0(v, 1, 2)", "const/2(0)"}));
    EXPECT_NE(out.find("E0753 [a|"), std::string::npos) << out;

    // Functions: the compiler's own give 750; with banks a pointer takes bank and kind bytes.
    const std::uint32_t fn = typ(kTyFunc, typ(kTyVoid)), pf = typ(kTyPointer, fn);
    const std::uint32_t f = sym("f", fn, kStExtern, 0, kClsFunction);
    EXPECT_EQ(define(pf, value(enode(kOpIdent, 0, 0, f))),
              (Lines{"var/0(v, 1, 2)", "const/6(f, 0)"}));
    const std::uint32_t own =
        sym("own", typ(kTyFunc, typ(kTyVoid), 0, kFnCompiler), kStExtern, 0, kClsFunction);
    define(pf, value(enode(kOpIdent, 0, 0, own)), &out);
    EXPECT_NE(out.find("E0750"), std::string::npos) << out;
    // With banks the function pointer grows from two bytes to four, made of the address word,
    // const/9 for the bank and const/1 for the kind, hence three items.
    block_.bank_count = 2;
    const std::uint32_t fb =
        sym("fb", typ(kTyFunc, typ(kTyVoid), 0, kFnBanked), kStExtern, 0, kClsFunction);
    EXPECT_EQ(define(pf, value(enode(kOpIdent, 0, 0, fb))),
              (Lines{"var/0(v, 3, 4)", "const/6(fb, 0)", "const/9(fb)", "const/1(1)"}));
    // The same function name is refused for an int, even though a pointer to function accepts it.
    define(int_, value(enode(kOpIdent, 0, 0, fb)), &out);
    EXPECT_NE(out.find("E0750"), std::string::npos) << out;
    block_.bank_count = 0;

    // Direct map: the constant is the address, no data.
    const std::uint32_t dm = sym("dm", ch, kStDirectMap, value(int_const(0xFF10)));
    // Called directly and not through define, because the test needs the symbol afterwards: the
    // result is in its record, not in the data.
    printed([&] { define_with_init(dm, sym_load(dm).init(), 1); });
    EXPECT_EQ(sym_load(dm).absaddr(), 0xFF10u);
    EXPECT_EQ(sym_load(dm).storage(), kStDirectMap | kStSreg);
    EXPECT_NE(typ_load(sym_load(dm).type()).kind() & kTqVolatile, 0u);
    // The volatile qualifier has to go on a separate type record; set on the shared char type it
    // would make every other char volatile too.
    EXPECT_EQ(typ_load(ch).kind() & kTqVolatile, 0u) << "the shared char type stays as it was";
    // The address of a variable is no plain constant, so it cannot place a direct-map variable.
    define(ch, value(enode(kOpAddr, enode(kOpIdent, 0, 0, x))), &out, kStDirectMap);
    EXPECT_NE(out.find("E0539"), std::string::npos) << out;
}

} // namespace
} // namespace q3v::cg
