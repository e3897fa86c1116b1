// Type sizes and structure layouts: member offsets, bit-field positions, padding, limits.
#include "compiler/codegen/gen_test_env.h"

namespace q3v::cg {
namespace {

using namespace q3v::core;

class Layout : public testing::GenTest {};

// For kTyField and kTyUfield the width counts, and 0 is then a real zero-width field; for other
// kinds it is ignored.
struct Member {
    std::uint32_t kind;
    std::uint32_t width; // bit fields
};

struct LayoutCase {
    const char* name;
    std::uint32_t kind; // struct or union
    std::vector<Member> members;
    bool align, reversed;
    std::uint32_t size;
    // One entry per member, bit fields included: a field's offset is that of its storage unit, so
    // fields sharing a unit repeat it.
    std::vector<std::uint32_t> offsets;
    std::vector<std::uint32_t> bitpos; // of the bit fields, in order
};

// In the 4, 4, 12 case the first two fields use 8 of 16 bits; 12 more do not fit, so the third
// opens a unit at offset 2 and the size is 4. Reversed positions count from the top, 16 - start -
// width: 16 - 0 - 4 = 12, 16 - 4 - 4 = 8 and 16 - 0 - 12 = 4.
TEST_F(Layout, StructuresAndUnions) {
    const LayoutCase cases[] = {
        {"char, int aligned", kTyStruct, {{kTyChar, 0}, {kTyInt, 0}}, true, false, 4, {0, 2}, {}},
        {"char, int packed", kTyStruct, {{kTyChar, 0}, {kTyInt, 0}}, false, false, 3, {0, 1}, {}},
        {"int, char aligned: padded at the end",
         kTyStruct,
         {{kTyInt, 0}, {kTyChar, 0}},
         true,
         false,
         4,
         {0, 2},
         {}},
        {"chars only stay odd",
         kTyStruct,
         {{kTyChar, 0}, {kTyChar, 0}, {kTyChar, 0}},
         true,
         false,
         3,
         {0, 1, 2},
         {}},
        {"16-bit fields 4, 4, 12",
         kTyStruct,
         {{kTyUfield, 4}, {kTyUfield, 4}, {kTyUfield, 12}},
         true,
         false,
         4,
         {0, 0, 2},
         {0, 4, 0}},
        {"16-bit fields 4, 4, 12 reversed",
         kTyStruct,
         {{kTyUfield, 4}, {kTyUfield, 4}, {kTyUfield, 12}},
         true,
         true,
         4,
         {0, 0, 2},
         {12, 8, 4}},
        {"a full 16-bit unit closes",
         kTyStruct,
         {{kTyUfield, 16}, {kTyUfield, 1}},
         false,
         false,
         4,
         {0, 2},
         {0, 0}},
        {"zero width closes a unit in use",
         kTyStruct,
         {{kTyUfield, 3}, {kTyUfield, 0}, {kTyUfield, 3}},
         false,
         false,
         4,
         {0, 0, 2},
         {0, 3, 0}},
        {"8-bit fields 3 and 6 take two bytes",
         kTyStruct,
         {{kTyField, 3}, {kTyField, 6}},
         false,
         false,
         2,
         {0, 1},
         {0, 0}},
        {"8-bit field then 16-bit field",
         kTyStruct,
         {{kTyField, 3}, {kTyUfield, 3}},
         true,
         false,
         4,
         {0, 2},
         {0, 0}},
        {"field unit closed before a member",
         kTyStruct,
         {{kTyUfield, 3}, {kTyChar, 0}},
         true,
         false,
         4,
         {0, 2},
         {0}},
        {"union: the largest member",
         kTyUnion,
         {{kTyChar, 0}, {kTyLong, 0}},
         true,
         false,
         4,
         {0, 0},
         {}},
        {"union of a byte field and a char",
         kTyUnion,
         {{kTyField, 3}, {kTyChar, 0}},
         true,
         false,
         1,
         {0, 0},
         {0}},
        {"union of a word field",
         kTyUnion,
         {{kTyUfield, 5}, {kTyChar, 0}},
         true,
         true,
         2,
         {0, 0},
         {11}},
    };
    for (const LayoutCase& c : cases) {
        // The two values differ in bit 0 alone, so that bit switches member alignment while the
        // other flags stay the same.
        block_.reg_flags = c.align ? 15 : 14;
        block_.code_bits = c.reversed ? 0x20000 : 0;
        std::vector<std::uint32_t> types;
        for (const Member& m : c.members)
            types.push_back(m.kind == kTyUfield || m.kind == kTyField ? field(m.kind, m.width)
                                                                      : typ(m.kind));
        const std::uint32_t t = aggregate(c.kind, types);
        // This call must come before the reads below: it performs the layout that stores the size,
        // the member offsets and the bit positions they check.
        EXPECT_EQ(typesize(t), c.size) << c.name;
        EXPECT_EQ(typ_load(t).size(), c.size) << c.name;
        std::vector<std::uint32_t> offsets, bits;
        for (std::size_t i = 0; i < types.size(); ++i) {
            offsets.push_back(sym_load(member_sym(t, i)).value());
            // The bit position is kept in the field's type record, not in the member symbol, so
            // two fields of equal width still need separate types.
            const std::uint32_t k = typ_load(types[i]).kind_code();
            if (k == kTyUfield || k == kTyField) bits.push_back(typ_load(types[i]).bitpos());
        }
        EXPECT_EQ(offsets, c.offsets) << c.name;
        EXPECT_EQ(bits, c.bitpos) << c.name;
        EXPECT_EQ(sym_load(typ_load(t).tag()).done(), kDoneMark) << c.name;
    }
}

TEST_F(Layout, NestingArraysAndLimits) {
    const std::uint32_t ch = typ(kTyChar), lg = typ(kTyLong);
    // An inner structure after a bit field: its own layout does not disturb the outer one.
    const std::uint32_t inner = aggregate(kTyStruct, {ch, int_});
    // The field's unit takes bytes 0 and 1, the 4-byte inner structure 2 to 5 and the char byte 6;
    // the 7 bytes are padded to 8.
    const std::uint32_t outer = aggregate(kTyStruct, {field(kTyUfield, 3), inner, ch});
    EXPECT_EQ(typesize(outer), 8u);
    EXPECT_EQ(sym_load(member_sym(outer, 1)).value(), 2u);
    EXPECT_EQ(sym_load(member_sym(outer, 2)).value(), 6u);
    // A laid-out structure keeps its size (the tag is marked).
    EXPECT_EQ(typesize(outer), 8u);
    EXPECT_EQ(typesize(typ(kTyArray, 3, inner)), 12u);
    // An array without a length reports 2, as a data pointer does, and not the 4 bytes of its
    // element.
    EXPECT_EQ(typesize(typ(kTyArray, kArrayNoSize, inner)), 2u);

    // 40,000 longs: 160,000 bytes, no 32-bit wrap: 111 and size 0.
    std::string out = printed([&] { EXPECT_EQ(typesize(typ(kTyArray, 40000, lg)), 0u); });
    EXPECT_NE(out.find("E0111"), std::string::npos) << out;
    // 2^16 elements of 2^16 bytes would wrap to 0 in 32 bits.
    const std::uint32_t big = typ(kTyArray, 0x8000, ch);
    out = printed([&] { EXPECT_EQ(typesize(typ(kTyArray, 0x20000, big)), 0u); });
    EXPECT_NE(out.find("E0111"), std::string::npos) << out;

    // A structure from 65,536 bytes: 111 at file scope, 108 for a block-scope tag; 65535.
    const std::uint32_t half = typ(kTyArray, 40000, ch);
    out = printed([&] { EXPECT_EQ(typesize(aggregate(kTyStruct, {half, half})), 65535u); });
    EXPECT_NE(out.find("E0111"), std::string::npos) << out;
    // The last argument makes the tag a block-scope one, which changes the error number but not
    // the resulting size.
    out = printed([&] { EXPECT_EQ(typesize(aggregate(kTyStruct, {half, half}, 1)), 65535u); });
    EXPECT_NE(out.find("E0108"), std::string::npos) << out;
}

TEST_F(Layout, ScalarsPointersAndEnumerations) {
    const struct {
        std::uint32_t kind;
        std::uint32_t size;
    } scalars[] = {{kTyVoid, 0},   {kTyChar, 1},   {kTyUchar, 1},  {kTyShort, 2},
                   {kTyUshort, 2}, {kTyInt, 2},    {kTyUint, 2},   {kTyLong, 4},
                   {kTyUlong, 4},  {kTyFloat, 4},  {kTyDouble, 4}, {kTyLdouble, 4},
                   {kTyField, 1},  {kTyUfield, 2}, {kTyBit, 1},    {kTyInter, 0}};
    for (const auto& s : scalars)
        EXPECT_EQ(typesize(typ(s.kind)), s.size) << s.kind;
    // The same two types are measured without banks and then with them; their sizes follow the
    // current block and are not remembered from the first call.
    const std::uint32_t fn = typ(kTyFunc, typ(kTyVoid));
    const std::uint32_t fp = typ(kTyPointer, fn), dp = typ(kTyPointer, int_);
    EXPECT_EQ(typesize(fp), 2u);
    EXPECT_EQ(typesize(fn), 2u);
    block_.bank_count = 2;
    EXPECT_EQ(typesize(fp), 4u);
    EXPECT_EQ(typesize(fn), 4u);
    EXPECT_EQ(typesize(dp), 2u);
    // Banks are switched off again so that the checks below run under the plain model.
    block_.bank_count = 0;

    // Enumeration constants whose value node is a constant get the value.
    const std::uint32_t a = sym("A", int_, 0, int_const(7)), b = sym("B", int_, 0, int_const(9));
    // Both indices are taken before either record is stored, because the first record has to name
    // the second as its successor.
    const std::uint32_t ma = memget(), mb = memget();
    MemRec r;
    r.set_sym(a);
    r.set_next(mb);
    mem_store(ma, r);
    r.set_sym(b);
    // The same MemRec is reused, so its link must be cleared: otherwise the second record would
    // point to itself and the enumerator list would never end.
    r.set_next(0);
    mem_store(mb, r);
    // Sizing the enumeration is what writes 7 and 9 into the symbols, so it has to precede the two
    // value checks.
    EXPECT_EQ(typesize(typ(kTyEnum, 2, ma, sym("e", 0, 0, 0, kClsEnumTag))), 2u);
    EXPECT_EQ(sym_load(a).value(), 7u);
    EXPECT_EQ(sym_load(b).value(), 9u);

    // An impossible kind: internal check and the abort point.
    bool aborted = false;
    // Kind 15 is sized neither by the core nor by the switch, so the call ends in cg_fatal; the
    // flag passed to printed records that it was cut short.
    const std::string out = printed([&] { typesize(typ(15)); }, &aborted);
    EXPECT_TRUE(aborted);
    EXPECT_NE(out.find("typesize: unknown type"), std::string::npos) << out;
}

} // namespace
} // namespace q3v::cg
