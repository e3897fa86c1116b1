// Every field of every record, written through its accessor, changes exactly its own bytes
// (little-endian) and reads back; the dumpers' field lists name the same bytes.
#include "compiler/core/pass_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace q3v::core {
namespace {

// One row of the table that both looping tests walk. The record types differ, so each row hides
// its type behind two callables, which lets a single loop handle them all. Offset and width are in
// bytes, and offset counts from the start of the record's byte array.
struct FieldCase {
    const char* record;
    const char* field;
    unsigned offset;
    unsigned width;
    std::size_t size;
    // Fills a record with `fill`, writes `v` through the setter; returns the bytes and what
    // the getter reads back.
    std::function<std::pair<std::vector<std::uint8_t>, std::uint32_t>(
        const std::vector<std::uint8_t>& fill, std::uint32_t v)>
        write;
    // Fetches the record's own field list, so that it can be compared with the offset and width
    // written by hand in this row.
    std::function<std::span<const RecordField>()> list;
};

// Builds one row from a record type and a field name. The field name is pasted into the setter
// call and used as the getter, so it must match both accessors exactly. Each call works on a new
// record whose bytes are first overwritten from the fill; the fill must therefore be no longer
// than the record, or the copy would run past its end.
#define FIELD(Rec, fld, off, w)                                                                    \
    FieldCase {                                                                                    \
#Rec, #fld, off, w, Rec::kSize,                                                            \
            [](const std::vector<std::uint8_t>& fill, std::uint32_t v) {                           \
                Rec r;                                                                             \
                std::copy(fill.begin(), fill.end(), r.bytes.begin());                              \
                r.set_##fld(v);                                                                    \
                return std::make_pair(std::vector<std::uint8_t>(r.bytes.begin(), r.bytes.end()),   \
                                      r.fld());                                                    \
            },                                                                                     \
            [] { return Rec::fields(); }       \
    }

// The table is built on the first call and then shared by reference. Offsets and widths are
// literals, not taken from the record's list, so a shifted field shows up as a mismatch. A new
// field needs a row here to be covered by the loops. Rows may overlap, as size, ref, bitpos and
// width do in the type record, because every write starts from a new record.
const std::vector<FieldCase>& cases() {
    static const std::vector<FieldCase> c = {
        // Symbol record, 53 bytes.
        FIELD(SymRec, name, 0, 4),
        FIELD(SymRec, cls, 4, 1),
        FIELD(SymRec, storage, 5, 2),
        FIELD(SymRec, level, 7, 1),
        FIELD(SymRec, value, 8, 4),
        FIELD(SymRec, type, 12, 4),
        FIELD(SymRec, init, 16, 4),
        FIELD(SymRec, next, 20, 4),
        FIELD(SymRec, refs, 24, 4),
        FIELD(SymRec, file, 28, 4),
        FIELD(SymRec, line, 32, 4),
        FIELD(SymRec, done, 36, 4),
        FIELD(SymRec, done2, 40, 4),
        FIELD(SymRec, uses, 44, 4),
        FIELD(SymRec, regno, 48, 1),
        FIELD(SymRec, addrof, 49, 1),
        FIELD(SymRec, bitref, 50, 1),
        FIELD(SymRec, absaddr, 51, 2),
        // Type record, 23 bytes, with its overlays.
        FIELD(TypRec, kind, 0, 4),
        FIELD(TypRec, size, 4, 4),
        FIELD(TypRec, ref, 4, 4),
        FIELD(TypRec, bitpos, 4, 1),
        FIELD(TypRec, width, 5, 1),
        FIELD(TypRec, list, 8, 4),
        FIELD(TypRec, tag, 12, 4),
        FIELD(TypRec, attr, 12, 4),
        FIELD(TypRec, repr, 16, 4),
        FIELD(TypRec, bank, 16, 1),
        FIELD(TypRec, vect, 17, 4),
        FIELD(TypRec, extno, 21, 1),
        FIELD(TypRec, implicit, 22, 1),
        // Interrupt vector, 14 bytes.
        FIELD(VectRec, offset, 0, 2),
        FIELD(VectRec, next, 2, 4),
        FIELD(VectRec, bank, 6, 1),
        FIELD(VectRec, stack, 7, 4),
        FIELD(VectRec, stack_offset, 11, 2),
        FIELD(VectRec, bank_high, 13, 1),
        // Parameter 9, member 8, initialiser 8.
        FIELD(ParaRec, storage, 0, 1),
        FIELD(ParaRec, type, 1, 4),
        FIELD(ParaRec, next, 5, 4),
        FIELD(MemRec, sym, 0, 4),
        FIELD(MemRec, next, 4, 4),
        FIELD(InitRec, word0, 0, 4),
        FIELD(InitRec, word1, 4, 4),
        // Section, 30 bytes.
        FIELD(SecRec, name, 0, 4),
        FIELD(SecRec, kind, 4, 1),
        FIELD(SecRec, has_addr, 5, 1),
        FIELD(SecRec, addr, 6, 4),
        FIELD(SecRec, file, 10, 4),
        FIELD(SecRec, line, 14, 4),
        FIELD(SecRec, next, 18, 4),
        FIELD(SecRec, text_begun, 22, 4),
        FIELD(SecRec, used, 26, 4),
        // Inline assembler text block, 132 bytes.
        FIELD(AsmRec, next, 0, 4),
        // Statement node 32, expression node 44.
        FIELD(SnodeRec, kind, 0, 4),
        FIELD(SnodeRec, file, 4, 4),
        FIELD(SnodeRec, line, 8, 4),
        FIELD(SnodeRec, next, 12, 4),
        FIELD(SnodeRec, a, 16, 4),
        FIELD(SnodeRec, b, 20, 4),
        FIELD(SnodeRec, c, 24, 4),
        FIELD(SnodeRec, d, 28, 4),
        FIELD(EnodeRec, op, 0, 4),
        FIELD(EnodeRec, file, 4, 4),
        FIELD(EnodeRec, line, 8, 4),
        FIELD(EnodeRec, left, 12, 4),
        FIELD(EnodeRec, right, 16, 4),
        FIELD(EnodeRec, type, 20, 4),
        FIELD(EnodeRec, value, 24, 4),
        FIELD(EnodeRec, extra, 28, 4),
        FIELD(EnodeRec, paren, 32, 4),
        FIELD(EnodeRec, spare1, 36, 4),
        FIELD(EnodeRec, spare2, 40, 4),
        // Macro record 32, parameter/argument record 12.
        FIELD(MacRec, name_len, 0, 4),
        FIELD(MacRec, name, 4, 4),
        FIELD(MacRec, body_len, 8, 4),
        FIELD(MacRec, body, 12, 4),
        FIELD(MacRec, nparams, 16, 4),
        FIELD(MacRec, params, 20, 4),
        FIELD(MacRec, file, 24, 4),
        FIELD(MacRec, line, 28, 4),
        FIELD(MacParamRec, next, 0, 4),
        FIELD(MacParamRec, len, 4, 4),
        FIELD(MacParamRec, text, 8, 4),
        // Reference record, 12 bytes.
        FIELD(RefRec, pos, 0, 4),
        FIELD(RefRec, file, 4, 4),
        FIELD(RefRec, line, 8, 4),
    };
    return c;
}

// Names the row in failure messages, for example "SymRec.storage", since one loop covers many
// fields.
std::string label(const FieldCase& c) {
    return std::string(c.record) + "." + c.field;
}

TEST(PassRecords, EachFieldWritesExactlyItsBytes) {
    for (const FieldCase& c : cases()) {
        std::vector<std::uint8_t> fill(c.size);
        // Multiplying by the odd number 7 gives every byte of a record its own value (A0, A7, AE,
        // B5 and so on), because no record reaches 256 bytes. A stray write or a shifted byte is
        // then visible.
        for (std::size_t i = 0; i < c.size; ++i)
            fill[i] = static_cast<std::uint8_t>(0xA0 ^ (i * 7));
        // The four bytes all differ, which exposes a wrong byte order, and each has its top bit
        // set, which exposes a narrow getter that sign-extends.
        const std::uint32_t v = 0x89ABCDEF;
        auto [got, back] = c.write(fill, v);
        // Width 4 is handled apart because shifting a 32-bit value by 32 is undefined. For width 2
        // the mask is 0xFFFF, so the getter must return 0xCDEF.
        const std::uint32_t mask = c.width == 4 ? 0xFFFFFFFF : (1u << (8 * c.width)) - 1;
        EXPECT_EQ(back, v & mask) << label(c);
        for (std::size_t i = 0; i < c.size; ++i) {
            if (i >= c.offset && i < c.offset + c.width) {
                // The lowest byte comes first: storage, at offset 5 with width 2, must leave EF in
                // byte 5 and CD in byte 6.
                auto want = static_cast<std::uint8_t>(v >> (8 * (i - c.offset)));
                EXPECT_EQ(got[i], want) << label(c) << " byte " << i;
            } else {
                EXPECT_EQ(got[i], fill[i]) << label(c) << " touched byte " << i;
            }
        }
    }
}

// The check runs from the table to the list: each row must appear in its record's list, while
// extra list entries do not fail.
TEST(PassRecords, FieldListsNameTheSameBytes) {
    for (const FieldCase& c : cases()) {
        // Without this flag a field absent from the list would pass silently, as the comparisons
        // inside the loop would never run.
        bool found = false;
        for (const RecordField& f : c.list())
            if (std::string(f.name) == c.field) {
                found = true;
                EXPECT_EQ(f.offset, c.offset) << label(c);
                EXPECT_EQ(f.width, c.width) << label(c);
            }
        EXPECT_TRUE(found) << label(c);
    }
}

TEST(PassRecords, OverlaysReadTheSameBytes) {
    TypRec t;
    t.set_kind(kTyFunc);
    t.set_bank(3);
    t.set_vect(0x11223344);
    // extno and implicit sit at bytes 21 and 22, beyond the four bytes of repr, so these writes
    // must not change the value checked next.
    t.set_extno(7);
    t.set_implicit(1);
    // Bytes 16 to 19 hold 03 44 33 22; the top byte of vect, 11, falls in byte 20, outside repr.
    EXPECT_EQ(t.repr(), 0x22334403u); // bank and the low three bytes of vect
    // Stores 04 05 00 00 from byte 4, so bitpos reads the first byte, width the second and size
    // all four.
    t.set_ref(0x0504);
    EXPECT_EQ(t.bitpos(), 4u);
    EXPECT_EQ(t.width(), 5u);
    EXPECT_EQ(t.size(), 0x0504u);
    t.set_attr(kFnInterrupt | kFnDefined);
    EXPECT_EQ(t.tag(), 0x6000u);
    t.set_kind(kTyInt | kTqConst | kTqEnumConst);
    // The qualifier bits share the kind word with the type code, and kind_code must strip them.
    // They remain stored: byte 1 holds bits 8 to 15 of the word, and 0x06 there means bits 9 and
    // 10 are set.
    EXPECT_EQ(t.kind_code(), kTyInt);
    EXPECT_EQ(t.bytes[1], 0x06);
}

TEST(PassRecords, NamesAndShapes) {
    const struct {
        std::uint32_t kind;
        std::string_view name;
    } kinds[] = {
        {kTyVoid, ""},       {kTyChar, "char"}, {kTyLdouble, "ldouble"}, {kTyBit, "bit"}, {15, ""},
        {kTyInter, "inter"}, {kTyFunc, "func"}, {kTyLabel, ""},          {kTyEtc, "etc"}, {25, ""}};
    for (const auto& k : kinds)
        EXPECT_EQ(type_kind_name(k.kind), k.name) << k.kind;
    EXPECT_EQ(section_kind_name(0), "@@CODE");
    EXPECT_EQ(section_kind_name(10), "@@CNST");
    EXPECT_EQ(section_kind_name(11), "");
    // This must be an ASSERT, because the next line dereferences the pointer and an EXPECT would
    // carry on with null.
    ASSERT_NE(statement_shape(kSnFunction), nullptr);
    EXPECT_EQ(statement_shape(kSnFunction)->slot[0], Link::Sym);
    // An unknown kind yields null instead of an empty shape, so a caller must test the result
    // before using its slots.
    EXPECT_EQ(statement_shape(328), nullptr);
    EXPECT_EQ(expression_shape(kOpCast)->slot[0], Link::Type);
    EXPECT_EQ(expression_shape(kOpString)->slot[3], Link::Text);
    EXPECT_EQ(expression_shape(1000), nullptr);
}

// The text area is the 128 bytes left of the 132-byte block after the 4-byte next field.
TEST(PassRecords, AsmBlockText) {
    AsmRec a;
    std::string full(128, 'x');
    std::copy(full.begin(), full.end(), a.text());
    // The view has to stop at the end of the area by itself; a plain search for a terminator would
    // read past the record.
    EXPECT_EQ(a.text_view().size(), 128u); // a full block has no NUL
    // With a NUL inside, the view ends just before it, even though more x characters follow.
    a.text()[3] = 0;
    EXPECT_EQ(a.text_view(), "xxx");
}

} // namespace
} // namespace q3v::core
