#include "compiler/codegen/record/names.h"
#include "compiler/codegen/record/optable.h"
#include "compiler/codegen/record/symbols.h"
#include "compiler/codegen/record/text_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace q3v::cg {
namespace {

TEST(OpRecord, FieldsLieAtTheirOffsets) {
    OpRec r{0x0A, 0x05, 0x11223344, 0x55667788, 0x99AABBCC, 0xDDEEFF01};
    std::uint8_t b[kOpRecSize];
    encode(r, b);
    const std::uint8_t want[kOpRecSize] = {0x0A, 0x05, 0x44, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66,
                                           0x55, 0xCC, 0xBB, 0xAA, 0x99, 0x01, 0xFF, 0xEE, 0xDD};
    EXPECT_EQ(std::memcmp(b, want, kOpRecSize), 0);
    EXPECT_EQ(decode_op(b), r);

    InfoRec i{7, 0x01020304, 0xFFFFFFFF, 6, 24};
    std::uint8_t c[kInfoRecSize];
    encode(i, c);
    EXPECT_EQ(c[0], 7);
    EXPECT_EQ(c[1], 0x04);
    EXPECT_EQ(c[5], 0xFF);
    EXPECT_EQ(c[13], 24);
    EXPECT_EQ(decode_info(c), i);
}

TEST(RoutineNames, IndexToNameList) {
    struct Case {
        std::uint32_t n;
        const char* name;
        std::uint8_t flags;
    } cases[] = {{0, "", 0},        {4, "", 0},         {5, "cumul", 0},    {30, "cscmp", 0},
                 {108, "btol", 0},  {118, "", 0},       {120, "chkstk", 8}, {157, "mulu", 0},
                 {171, "mulue", 0}, {172, "divuwe", 0}, {257, "frev", 0},   {260, "fdiv", 0x11},
                 {261, "frev", 0},  {262, "fadd", 1},   {280, "btof", 1},   {281, "", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(rt_name(c.n), c.name) << c.n;
        EXPECT_EQ(rt_flags(c.n), c.flags) << c.n;
    }
    int named = 0;
    for (std::uint32_t i = 0; i < kRtCount; ++i)
        named += !rt_name(i).empty();
    EXPECT_EQ(named, 217); // 282 entries, 65 of them without a name
    EXPECT_EQ(rt_number("fadd"), 262u);
    EXPECT_EQ(rt_number("frev"), std::nullopt); // shared: the number must be given
    EXPECT_EQ(rt_number("frev#261"), 261u);
    EXPECT_EQ(rt_number("frev#262"), std::nullopt);
    EXPECT_TRUE(rt_name_shared(257));
    EXPECT_FALSE(rt_name_shared(262));
}

// Values for an operand of each kind; `zero` picks the forms that follow a zero symbol.
std::uint32_t sample(Kind k, bool zero, std::uint32_t sym, std::uint32_t text) {
    switch (k) {
    case Kind::Reg:
        return zero ? 17 : 2;
    case Kind::Num:
        return zero ? 0xFFFFFFFD : 300;
    case Kind::Sym:
        return zero ? 0 : sym;
    case Kind::Area:
        return zero ? 44 : 3;
    case Kind::Code:
        return 138;
    case Kind::Addr:
        return zero ? 0xFF1F : 0xFE20;
    case Kind::Lab:
        return zero ? 5 : 0x8005;
    case Kind::Bit:
        return 0x0305;
    case Kind::Mem:
        return zero ? 29 : 16;
    case Kind::Rt:
        return zero ? 257 : 5;
    case Kind::Disp:
        return zero ? 7 : 0xFFFFFFFA;
    case Kind::Text:
        return text;
    case Kind::None:
        return 0;
    }
    return 0;
}

// Every opcode with every mode it takes, once with symbols and once without, and the flags
// of a record: written as text and read back, every byte comes back.
TEST(TextForm, EveryOpcodeAndModeRoundTrips) {
    MemorySymbols syms;
    SymbolDecl x{.name = "x"};
    std::uint32_t sym = syms.declare(x);
    std::uint32_t text = syms.text("a.c");
    TextUnit unit;
    unit.symbols.push_back(x);
    int n = 0;
    for (const OpInfo& op : all_ops()) {
        for (const ModeForm& m : op.modes) {
            if (m.mode < kAnyMode) continue; // a named opcode that is never written
            std::uint8_t mode = static_cast<std::uint8_t>(m.mode == kAnyMode ? 0x5A : m.mode);
            // A wildcard after listed modes must not take one of them.
            if (m.mode == kAnyMode && mode_form(op, mode) != &m) mode = 0xEE;
            for (bool zero : {false, true}) {
                OpRec r{op.op, mode, 0, 0, 0, zero ? 0u : 0x00201800u};
                std::uint32_t* v[3] = {&r.op1, &r.op2, &r.op3};
                for (int i = 0; i < 3; ++i) {
                    bool z = zero;
                    if (m.kind[i] == Kind::Area || m.kind[i] == Kind::Disp)
                        z = i > 0 && *v[i - 1] == 0;
                    *v[i] = sample(m.kind[i], z, sym, text);
                }
                unit.ops.push_back(r);
                ++n;
            }
        }
    }
    unit.ops.push_back({0, 0, 0, 0, 0, 0});          // deleted
    unit.ops.push_back({0, 0, 0, 0, 0, 0x0100});     // deleted by cmodify: flags stay
    unit.ops.push_back({0, 3, 1, 2, 0xFFFFFFFF, 4}); // zeroed op only
    for (std::uint8_t k = 1; k <= 7; ++k)
        unit.infos.push_back({k, k == 3 || k == 4 || k == 7 ? 1u : 0u, k == 5 ? 0xFFFFFFFF : text,
                              k * 3u, k == 7 ? 24u : 0u});
    EXPECT_GT(n, 300);

    std::string written = format_unit(unit, syms);
    MemorySymbols back_syms;
    TextUnit back;
    TextError err;
    ASSERT_TRUE(parse_text(written, "all.txt", back_syms, back, err)) << err.message();
    ASSERT_EQ(back.ops.size(), unit.ops.size());
    for (std::size_t i = 0; i < unit.ops.size(); ++i) {
        std::uint8_t a[kOpRecSize], b[kOpRecSize];
        encode(unit.ops[i], a);
        encode(back.ops[i], b);
        EXPECT_EQ(std::memcmp(a, b, kOpRecSize), 0) << format_op(position_of(i), unit.ops[i], syms);
    }
    EXPECT_EQ(back.infos, unit.infos);
    EXPECT_EQ(back.symbols, unit.symbols);
    EXPECT_EQ(format_unit(back, back_syms), written);

    // The reviewed text of every opcode and mode, also the records tool's fixture.
    const std::string golden = std::string(Q3V_CGRECORD_TESTDATA) + "/every_op.txt";
    if (std::getenv("Q3V_UPDATE_GOLDEN") != nullptr) std::ofstream(golden) << written;
    std::ifstream in(golden);
    EXPECT_EQ(written, std::string(std::istreambuf_iterator<char>(in), {}));
}

// The lines as a reviewer reads them.
TEST(TextForm, LinesByOperandKind) {
    MemorySymbols syms;
    std::uint32_t x = syms.declare({.name = "x", .storage = 0x20, .size = 2});
    std::uint32_t f = syms.text("main");
    struct Case {
        OpRec rec;
        const char* line;
    } cases[] = {
        {{1, 1, 0, 5, 0, 0}, "00001 movw/1(AX, 5) ; movw ax,#5"},
        {{1, 4, 0, x, 0, 3}, "00001 movw/4(AX, x, 0) 0x00000003 ; movw ax,_x"},
        {{1, 2, 0, 44, 0x1234, 0}, "00001 movw/2(0, _@KREG12, 4660) ; movw _@KREG12,#4660"},
        {{10, 19, 17, 0xFE1F, 0, 0}, "00001 mov/19(A, 0FE1FH) ; mov a,!0FE1FH"},
        {{10, 9, 16, 44, 0, 0}, "00001 mov/9([hl+n], 44) ; mov [hl+n],a"},
        {{70, 5, 0x8005, 0, 0, 0}, "00001 br/5(L0005!) ; br L0005!"},
        {{90, 4, 18, 1, 0xFFFFFFFB, 0}, "00001 dbnz/4(C, 1, -5) ; dbnz c,-5"},
        {{90, 4, 19, 0, 12, 0}, "00001 dbnz/4(B, 0, L0012) ; dbnz b,L0012"},
        {{200, 1, 157, 0, 0, 0}, "00001 rtcall/1(mulu) ; callt [@@mulu]"},
        {{200, 0, 261, 0, 0, 0}, "00001 rtcall/0(frev#261) ; call !@@frev"},
        {{200, 0, 9, 0, 0, 0}, "00001 rtcall/0(9) ; call !9"},
        {{0, 0, 0, 0, 0, 0x200}, "00001 deleted 0x00000200"},
        {{207, 5, 3, 0, 1, 0}, "00001 label/5(L0003, 0, 1) ; L0003:"},
        {{22, 1, 2, 0, 0, 0}, "00001 incw/1(DE) ; incw de"},
        {{60, 0xC0, 0xC0, 0, 0, 0}, "00001 push/192(192) ; push kreg 192"},
        {{209, 0, f, 0, 0, 0}, "00001 asm/0(\"main\") ; #asm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format_op(1, c.rec, syms), c.line);
    EXPECT_EQ(format_info(6, {3, f, 0, 12, 0}, syms), "00006 info function(\"main\", 0, 12)");
    EXPECT_EQ(format_info(6, {5, 0xFFFFFFFF, 0, 0, 0}, syms), "00006 info return(-1)");
    EXPECT_EQ(format_info(6, {7, 0, 2, 4, 5}, syms), "00006 info param(0, DE, 4, 5)");
}

// Texts keep every byte: quotes, backslashes, parentheses, commas and control characters.
TEST(TextForm, QuotedTextsKeepTheirBytes) {
    MemorySymbols syms;
    const std::string odd = "a\"b\\c),d\r\n\xFF";
    std::uint32_t t = syms.text(odd);
    TextUnit unit;
    unit.ops.push_back({209, 0, t, 0, 0, 0});
    unit.infos.push_back({3, t, t, 1, 0});
    std::string written = format_unit(unit, syms);
    EXPECT_EQ(written, "00001 asm/0(\"a\\\"b\\\\c),d\\x0D\\x0A\\xFF\") ; #asm\n"
                       "00001 info function(\"a\\\"b\\\\c),d\\x0D\\x0A\\xFF\", "
                       "\"a\\\"b\\\\c),d\\x0D\\x0A\\xFF\", 1)\n");
    MemorySymbols back_syms;
    TextUnit back;
    TextError err;
    ASSERT_TRUE(parse_text(written, "q.txt", back_syms, back, err)) << err.message();
    EXPECT_EQ(back_syms.text_at(back.ops[0].op1), odd);
    EXPECT_EQ(format_op(1, {209, 0, syms.text(""), 0, 0, 0}, syms), "00001 asm/0(\"\") ; #asm");
    EXPECT_EQ(back.infos[0].a, back.infos[0].b);
    EXPECT_FALSE(parse_text("asm/0(\"a\"b\")", "q.txt", back_syms, back, err));
}

TEST(TextForm, BadFixturesNameFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"movq/1(AX, 5)", "t.txt(1) : error: unknown mnemonic 'movq'"},
        {"\nxchw/1(AX, 5)", "t.txt(2) : error: xchw has no mode 1"},
        {"cvtbw/0()", "t.txt(1) : error: cvtbw has no mode 0"},
        {"br/5(AX)", "t.txt(1) : error: operand 1 of br/5 is a label, not 'AX'"},
        {"movw/1(L0005, 5)", "t.txt(1) : error: operand 1 of movw/1 is a register, not 'L0005'"},
        {"movw/1(QX, 5)", "t.txt(1) : error: unknown register 'QX'"},
        {"movw/1(AX, 12x)", "t.txt(1) : error: bad number '12x'"},
        {"movw/1(AX, 0x1FFFFFFFF)", "t.txt(1) : error: bad number '0x1FFFFFFFF'"},
        {"movw/x(AX, 1)", "t.txt(1) : error: bad number 'x'"},
        {"movw/4(AX, y, 0)", "t.txt(1) : error: unknown symbol 'y'"},
        {"rtcall/0(frev)", "t.txt(1) : error: unknown run-time routine 'frev'"},
        {"movw/1(AX, 5, 0, 1)", "t.txt(1) : error: movw/1 takes at most 3 operands"},
        {"00006 nop/0()", "t.txt(1) : error: position 6 where 1 is next"},
        {"movw/1(AX, 5) zz", "t.txt(1) : error: bad flags 'zz'"},
        {"info lunch(1)", "t.txt(1) : error: unknown information kind 'lunch'"},
        {"sym x size=two", "t.txt(1) : error: bad number 'two'"},
        {"sym x colour=1", "t.txt(1) : error: unknown key 'colour'"},
        {"sym x\nsym x", "t.txt(2) : error: symbol 'x' declared twice"},
        {"sym AX", "t.txt(1) : error: bad symbol name 'AX'"},
        {"sym L0003", "t.txt(1) : error: bad symbol name 'L0003'"},
        {"sym 0a", "t.txt(1) : error: bad symbol name '0a'"},
        {"mov/2(A, 5", "t.txt(1) : error: missing ')'"},
    };
    for (const Case& c : cases) {
        MemorySymbols syms;
        TextUnit unit;
        TextError err;
        EXPECT_FALSE(parse_text(c.text, "t.txt", syms, unit, err)) << c.text;
        EXPECT_EQ(err.message(), c.message) << c.text;
    }
}

TEST(TextForm, PositionsCommentsAndBlankLines) {
    MemorySymbols syms;
    TextUnit unit;
    TextError err;
    const char* text = "# a fixture\n\nsym v class=65 storage=0x222 type=array elem=char size=4"
                       " address=0xFE31 number=1\r\n00001 nop/0()\n  mov/2(E, 0FFH) ; mov e,#255\n"
                       "00011 mov/5(A, v, 1) 0x10\n00001 info unit()\n";
    ASSERT_TRUE(parse_text(text, "t.txt", syms, unit, err)) << err.message();
    ASSERT_EQ(unit.ops.size(), 3u);
    EXPECT_EQ(unit.ops[1], (OpRec{10, 2, 20, 255, 0, 0}));
    EXPECT_EQ(unit.ops[2], (OpRec{10, 5, 17, syms.symbol("v"), 1, 0x10}));
    ASSERT_EQ(unit.symbols.size(), 1u);
    EXPECT_EQ(unit.symbols[0].storage, 0x222);
    EXPECT_EQ(unit.symbols[0].type_kind, 20);
    EXPECT_EQ(unit.symbols[0].elem_kind, 1);
    EXPECT_EQ(unit.symbols[0].address, 0xFE31);
    EXPECT_EQ(unit.symbols[0].number, 1);
    EXPECT_EQ(unit.infos.size(), 1u);
}

} // namespace
} // namespace q3v::cg
