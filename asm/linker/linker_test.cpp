/*
 * Checks the linker from its small calculations up to the writing of a load module. The
 * relocation, bank and sort-key tests call plain functions, while the rest work on a Linker whose
 * device data is set by hand. Those share one flow: SetUp starts capturing stdout, add_module
 * enters modules built in memory, allocate runs the placement steps in the linker's own order, and
 * output returns the printed messages. Messages are compared as exact text, so a change of wording
 * breaks tests here.
 */
#include <gtest/gtest.h>

#include "asm/linker/allocation.h"
#include "asm/linker/context.h"

namespace q3v::link {
namespace {

namespace fm = q3v::formats;

// ---------------------------------------------------------------------------------------
// Relocation kinds, widths, ranges.

struct RelocCase {
    // One row of the table: p is the address of the field itself, s the symbol's value and a the
    // addend. The value is expected even when messages are too, since an out-of-range result is
    // still cut to its field: 123H in a byte gives 23H along with 304.
    uint16_t type;
    uint32_t p, s, a;
    uint32_t value;
    std::vector<int> messages;
};

TEST(LinkRelocation, KindsWidthsAndRanges) {
    // In these rows 304 goes with a value outside its range and 305 with an odd address that was
    // rounded down. Values above 16 bits carry a bit or bank number on top: 3FE20H is bit 3 of
    // FE20H and becomes 2030H, which is the bytes 30 20. For addr11 at 0FFFH the offset in the
    // callf area is 7FFH; its top three bits go to the first byte as 70H and the rest to the
    // second as FFH.
    const RelocCase cases[] = {
        {0x012, 0, 0x1234, 0x10, 0x1244, {}},     // word
        {0x011, 0, 0x12, 0, 0x12, {}},            // byte
        {0x011, 0, 0x123, 0, 0x23, {304}},        // byte too large for its field
        {0x021, 0, 0x100, 0, 0x00, {304}},        // disp8
        {0x0B1, 0, 0xFE20, 0, 0x20, {}},          // saddr low end
        {0x0B1, 0, 0xFF1F, 0, 0x1F, {}},          // saddr high end
        {0x0B1, 0, 0xFE1F, 0, 0x1F, {304}},       // below
        {0x0B1, 0, 0xFF20, 0, 0x20, {304}},       // above
        {0x0C1, 0, 0xFE21, 0, 0x20, {305}},       // saddrp odd
        {0x062, 0, 0x0800, 0, 0x0000, {}},        // addr11: bytes 00 00
        {0x062, 0, 0x0FFF, 0, 0xFF70, {}},        // bytes 70 FF
        {0x062, 0, 0x07FF, 0, 0xFF70, {304}},     // out of the callf area
        {0x071, 0, 0x0043, 0, 0x02, {305}},       // addr5: rounded down
        {0x071, 0, 0x0080, 0, 0x00, {304}},       // outside the callt table
        {0x081, 0, 0x12, 0, 0xED, {}},            // complemented byte
        {0x091, 0, 0x1234, 0, 0x12, {}},          // high
        {0x0A1, 0, 0x1234, 0, 0x34, {}},          // low
        {0x031, 0x100, 0x180, 0, 0x7F, {}},       // $addr16 short: +127
        {0x031, 0x100, 0x181, 0, 0x80, {304}},    // +128
        {0x031, 0x100, 0x81, 0, 0x80, {}},        // -128
        {0x031, 0x100, 0x80, 0, 0x7F, {304}},     // -129
        {0x032, 0x100, 0x200, 0, 0xFE, {}},       // $addr16 long: T - P - 2
        {0x042, 0, 0x3000, 0, 0x2FFF, {304}},     // !addr16 above the limit
        {0x0F2, 0, 0x1235, 0, 0x1234, {305}},     // even address expected
        {0x0D2, 0, 0x3FE20, 0, 0x2030, {}},       // saddr.bit: FE20H.3
        {0x0E0, 0, 0x7FE20, 0x10000, 0xFE21, {}}, // bit 7 + 1 carries
        {0x121, 0, 0x50000, 0, 0x05, {}},         // bitpos
        {0x121, 0, 0x80000, 0, 0x00, {304}},      // bit number above 7
        {0x141, 0, 0x1ABCD, 0, 0x01, {}},         // banknum
        {0x113, 0, 0x1234, 0, 0x1234, {}},        // 3-byte field: no width check
    };
    RelocContext ctx;
    // The !addr16 row depends on this limit: 3000H is one above it, and the result is held at
    // 2FFFH instead of being cut to a width.
    ctx.upper_limit = 0x2FFF;
    for (const RelocCase& c : cases) {
        RelocResult r = compute_relocation(c.type, c.p, c.s, c.a, ctx);
        // The type and symbol value are printed in hex on a failure, because the loop would
        // otherwise not tell which row went wrong.
        EXPECT_EQ(r.value, c.value) << std::hex << "type " << c.type << " s " << c.s;
        EXPECT_EQ(r.messages, c.messages) << std::hex << "type " << c.type << " s " << c.s;
    }
}

TEST(LinkRelocation, Names) {
    EXPECT_STREQ(relocation_name(0x011), "byte");
    EXPECT_STREQ(relocation_name(0x012), "word");
    EXPECT_STREQ(relocation_name(0x021), "disp8");
    // An unknown type gives an empty string and not a null pointer, so the name can go straight
    // into a message such as the type 'word' of E3301.
    EXPECT_STREQ(relocation_name(0x150), "");
}

TEST(LinkRelocation, Banks) {
    // The low 16 bits must lie in the bank window and the bits above them are the bank. 18000H has
    // 8000H below and 1 above, so it is bank 1; 7FFFH and A000H miss the window by one on either
    // side and give -1.
    RelocContext ctx;
    ctx.banked = true;
    ctx.bank_start = 0x8000;
    ctx.bank_end = 0x9FFF;
    EXPECT_EQ(bank_of(0x7FFF, ctx), -1);
    EXPECT_EQ(bank_of(0xA000, ctx), -1);
    EXPECT_EQ(bank_of(0x8000, ctx), 0);
    EXPECT_EQ(bank_of(0x18000, ctx), 1);
}

// ---------------------------------------------------------------------------------------
// A small linker fixture: device data set by hand, modules built in memory.

struct LinkFixture : ::testing::Test {
    // Each test gets a fresh Linker, so globals, segments and error counts don't carry over from
    // one to the next.
    Linker l;
    void SetUp() override {
        l.init_names();
        l.dev.loaded = true;
        l.dev.has_rom = true;
        l.dev.rom_start = 0;
        // ROM is 0 to 2FFFH, 3000H bytes in all. The allocation tests count on this size, for
        // example to make a 4000H segment impossible to place.
        l.dev.rom_end = 0x2FFF;
        l.dev.has_ram = true;
        l.dev.ram_start = 0xFD00;
        l.dev.ram_end = 0xFFFF; // extended over the SFR area
        // The RAM's own end is kept apart from ram_end, which runs on over the SFR area. The stack
        // tests expect the top to be measured from this value.
        l.dev.ram_own_end = 0xFEFF;
        l.dev.has_limit = true;
        l.dev.rom_limit = 0x2FFF;
        l.dev.upper_limit = 0x2FFF;
        l.dev.has_sfr = true;
        l.dev.sfr_start = 0xFF00;
        l.dev.sfr_end = 0xFFFF;
        l.dev.sfr_size = 0x100;
        l.opt.warning_level = 2;
        testing::internal::CaptureStdout();
    }
    // Ends the capture that SetUp began, so a test must call it exactly once. Tests that don't
    // look at the text call it too, because Google Test allows one stdout capture at a time and
    // the next SetUp would fail on an open one.
    std::string output() { return testing::internal::GetCapturedStdout(); }

    // Builds a module without reading a file and enters its symbols at once, so merge errors are
    // printed during this call. Three entries go ahead of the caller's symbols: the .file symbol,
    // its auxiliary entry and the module name. The first symbol passed in therefore has index 3,
    // which relocations must use.
    Module& add_module(const std::string& file, std::vector<fm::Section> sections,
                       std::vector<fm::SymbolEntry> symbols) {
        auto m = std::make_unique<Module>();
        m->file = file;
        m->obj.sections = std::move(sections);
        m->obj.symbols.push_back(fm::SymbolEntry::symbol(".file", 0, -2, 0, fm::kClassFile, 1));
        m->obj.symbols.push_back(fm::SymbolEntry::file_name_aux(file));
        m->obj.symbols.push_back(fm::SymbolEntry::symbol(file, 0, -2, 0, fm::kClassModule));
        for (auto& s : symbols)
            m->obj.symbols.push_back(s);
        // The raw pointer stays good after the move into l.modules, since the Module lives on the
        // heap and only the owning pointer moves. For the same reason the returned reference
        // survives later add_module calls.
        Module* mp = m.get();
        mp->sections.resize(mp->obj.sections.size());
        for (size_t i = 0; i < mp->sections.size(); ++i) {
            mp->sections[i].module = mp;
            // Points into the module's own section vector, so obj.sections must not grow or shrink
            // after this loop.
            mp->sections[i].sec = &mp->obj.sections[i];
            // Numbers start at 1 to match the section number in a symbol entry, where 0 means a
            // reference without a definition.
            mp->sections[i].number = int(i + 1);
            mp->sections[i].name = mp->obj.sections[i].name;
            mp->sections[i].blocks = mp->obj.sections[i].blocks;
        }
        l.modules.push_back(std::move(m));
        l.enter_symbols(*mp);
        return *mp;
    }

    // Makes a zero-filled section with a single block over all its bytes. A section of size 0 gets
    // no block at all, which the empty callf and empty short-direct cases rely on.
    static fm::Section code(const std::string& name, uint32_t size, uint32_t flags = 0x20) {
        fm::Section s;
        s.name = name;
        s.flags = flags;
        s.memory_size = size;
        s.data.assign(size, 0);
        if (size) s.blocks.push_back({0, 0, size});
        return s;
    }

    // Runs the placement steps in the order run() uses, leaving out directives, the abort check
    // and the steps after the output is numbered. Modules have to be added before, and stack
    // symbols or the load module are made by the test afterwards.
    void allocate() {
        l.default_areas();
        l.default_segments();
        l.areas_into_spaces();
        l.special_segments();
        l.default_memory_areas();
        l.allocate();
        l.option_bytes();
        l.number_output();
    }
};

// ---------------------------------------------------------------------------------------
// Symbol merge rules.

TEST_F(LinkFixture, MultipleDefinitionNamesSecondAndFirstFile) {
    // Both files define _x in their section 1. The message comes from the second add_module and
    // names the newcomer first, then the file that holds the definition.
    add_module("a.rel", {code("C", 2)}, {fm::SymbolEntry::symbol("_x", 0, 1, 0, 32)});
    add_module("b.rel", {code("C", 2)}, {fm::SymbolEntry::symbol("_x", 0, 1, 0, 32)});
    EXPECT_EQ(output(), "RAQ3V0 error E3404: Multiple symbol definition '_x' in file 'b.rel'. "
                        "First defined in file 'a.rel'\n");
}

TEST_F(LinkFixture, TypeMismatchAndItsExemption) {
    // The definition has type 0. The reference in b.rel has type 0 as well and differs only in its
    // last argument, so it passes; the one in c.rel has 40H and is the single error counted.
    add_module("a.rel", {code("C", 2)}, {fm::SymbolEntry::symbol("_f", 0, 1, 0, 32, 0, 0)});
    add_module("b.rel", {}, {fm::SymbolEntry::symbol("_f", 0, 0, 0, 2, 0, 2)});    // exempt
    add_module("c.rel", {}, {fm::SymbolEntry::symbol("_f", 0, 0, 0x40, 2, 0, 0)}); // bit 6
    EXPECT_EQ(output(), "RAQ3V0 error E3403: Symbol '_f' unmatched type in file 'c.rel'. First "
                        "defined in file 'a.rel'\n");
    EXPECT_EQ(l.rep.errors(), 1);
}

TEST_F(LinkFixture, ReferenceThenDefinitionTakesTheDefinition) {
    add_module("a.rel", {}, {fm::SymbolEntry::symbol("_y", 0, 0, 0, 2)});
    // With the reference alone _y is open. The later definition fills in the same global entry, so
    // both its file and its value 3 replace what the reference left there.
    EXPECT_TRUE(l.any_undefined());
    add_module("b.rel", {code("C", 4)}, {fm::SymbolEntry::symbol("_y", 3, 1, 0, 32)});
    EXPECT_FALSE(l.any_undefined());
    const GlobalSymbol& g = l.globals[l.lookup("_y")];
    EXPECT_EQ(g.def_file, "b.rel");
    EXPECT_EQ(g.value, 3u);
    output();
}

TEST_F(LinkFixture, DuplicateModuleName) {
    // The clash comes from the module name that add_module puts in as the third symbol entry;
    // neither module has sections or symbols of its own.
    add_module("a.rel", {}, {});
    add_module("a.rel", {}, {});
    EXPECT_EQ(output(), "RAQ3V0 error E3410: Multiple module name definition 'a.rel' in file "
                        "'a.rel'. First defined in file 'a.rel'\n");
}

// ---------------------------------------------------------------------------------------
// Allocation.

TEST_F(LinkFixture, TwoSectionsOfOneNameAreJoined) {
    // Flag 2000H lets sections join without a gap, so CODE is 5 + 3 = 8 bytes and its second part
    // starts at 5. ODD lacks the flag: its second part moves from 5 up to 8, and the size is 8 + 3
    // = 11.
    add_module("a.rel", {code("CODE", 5, 0x2020)}, {});
    add_module("b.rel", {code("CODE", 3, 0x2020)}, {});
    add_module("c.rel", {code("ODD", 5)}, {});
    add_module("d.rel", {code("ODD", 3)}, {});
    allocate();
    Segment* s = l.find_segment("CODE");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->size, 8u);
    EXPECT_EQ(s->sections[1]->offset, 5u);
    EXPECT_GE(s->address, 0x80u); // free code never goes below the option bytes
    Segment* o = l.find_segment("ODD");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->sections[1]->offset, 8u); // no arrangement: next multiple of 4
    EXPECT_EQ(o->size, 11u);
    EXPECT_EQ(output(), "");
}

TEST_F(LinkFixture, FixedSectionAndUnplaceable) {
    fm::Section at = code("VEC", 2, 0x1020);
    at.placement.kind = fm::kPlaceFixed;
    at.placement.attribute = 1;
    at.placement.address = 0;
    add_module("a.rel", {at, code("BIG", 0x4000)}, {});
    allocate();
    EXPECT_EQ(l.find_segment("VEC")->address, 0u);
    // The segment stays in the list with placed unset, and VEC keeps its address. Code that walks
    // the segments must therefore test placed before using an address.
    EXPECT_FALSE(l.find_segment("BIG")->placed);
    EXPECT_EQ(output(), "RAQ3V0 error E3206: Segment 'BIG' can't allocate to memory - ignored\n");
}

// An empty callf segment may start past its range: ordinary code may already cover the whole
// callf area (a large program), and a segment without bytes needs none of it.
TEST_F(LinkFixture, EmptyCallfSegmentPlacedPastCodeCoveringItsRange) {
    fm::Section calf = code("@@CALF", 0, 0x2020);
    calf.placement.kind = fm::kPlaceRange;
    calf.placement.attribute = 4;
    calf.placement.range_low = 0x800;
    calf.placement.range_high = 0xFFF;
    // CODE starts at or above 80H, so its 1000H bytes run past FFFH and leave nothing of
    // 800H-FFFH. From 80H it ends at 107FH, and the empty segment lands at 1080H.
    add_module("a.rel", {code("@@CODE", 0x1000, 0x2020), calf}, {});
    allocate();
    EXPECT_EQ(output(), "");
    Segment* c = l.find_segment("@@CODE");
    Segment* f = l.find_segment("@@CALF");
    ASSERT_TRUE(c && f);
    EXPECT_TRUE(f->placed);
    EXPECT_EQ(f->address, c->address + 0x1000);
}

TEST_F(LinkFixture, UserSegmentSuppressesOptionBytes) {
    // The device defines bytes 0, 1 and 4, and byte n lies at 80H + n. OPT covers 80H and 81H, so
    // only the segment for byte 4 is generated, at 84H.
    l.dev.option_defined = {true, true, false, false, true};
    fm::Section at = code("OPT", 2, 0x1020);
    at.placement.kind = fm::kPlaceFixed;
    at.placement.attribute = 1;
    at.placement.address = 0x80;
    add_module("a.rel", {at}, {});
    allocate();
    EXPECT_EQ(l.find_segment("?CSEGOB0"), nullptr);
    EXPECT_EQ(l.find_segment("?CSEGOB1"), nullptr);
    ASSERT_NE(l.find_segment("?CSEGOB4"), nullptr);
    EXPECT_EQ(l.find_segment("?CSEGOB4")->address, 0x84u);
    output();
}

// The option bytes and the security ID of a device that has them are never given to other
// segments; a fixed segment that reaches into them from outside is an error naming both.
struct ReservedCase {
    const char* name; // of the test case
    const char* what;
    int fixed_at; // -1: relocatable code
    uint32_t size;
    bool secur_id; // a security-ID segment in the input too
    uint32_t address;
    bool generated_ob0; // ?CSEGOB0 made by the linker
    const char* message;
};
// Google Test finds this by the type's namespace and prints the text for a parameter instead of
// its raw bytes. It has to stay in the same namespace as the struct.
void PrintTo(const ReservedCase& c, std::ostream* os) {
    *os << c.what;
}
struct ReservedBytes : LinkFixture, ::testing::WithParamInterface<ReservedCase> {};

TEST_P(ReservedBytes, AreKeptForTheirOwnSegments) {
    const ReservedCase& c = GetParam();
    l.dev.option_defined = {true, true, true, true, true};
    l.dev.security_id = true;
    // A negative fixed_at makes relocatable code with flag 2000H; any other value makes a fixed
    // section with flag 1000H, and 0 would be a valid address.
    fm::Section user = code("USER", c.size, c.fixed_at < 0 ? 0x2020 : 0x1020);
    if (c.fixed_at >= 0) {
        user.placement.kind = fm::kPlaceFixed;
        user.placement.attribute = 1;
        user.placement.address = uint32_t(c.fixed_at);
    }
    std::vector<fm::Section> secs{user};
    if (c.secur_id) {
        fm::Section si = code("?CSEGSI", 10, 0x2020);
        si.placement.kind = fm::kPlaceRange;
        si.placement.attribute = fm::kAttrSecurId;
        si.placement.range_low = 0x85;
        si.placement.range_high = 0x8E;
        // The security ID goes in front, so relocatable user code that follows it in the input
        // must still land behind it.
        secs.insert(secs.begin(), si);
    }
    add_module("a.rel", secs, {});
    allocate();
    EXPECT_EQ(l.find_segment("USER")->address, c.address);
    EXPECT_EQ(l.find_segment("?CSEGOB0") != nullptr, c.generated_ob0);
    if (c.secur_id) {
        EXPECT_EQ(l.find_segment("?CSEGSI")->address, 0x85u);
    }
    EXPECT_EQ(output(), c.message);
}

// The option bytes take 80H-84H and the security ID 85H-8EH, so free code starts at 8FH. OwnBytes
// fills exactly those 15 bytes and is accepted. FromBelow covers 7EH-81H and IntoSecurityId
// 8AH-91H; each crosses an edge of the reserved bytes and is reported, but keeps its address.
INSTANTIATE_TEST_SUITE_P(
    LinkFixture, ReservedBytes,
    ::testing::Values(
        ReservedCase{"Relocatable", "relocatable code goes behind them", -1, 4, false, 0x8F, true,
                     ""},
        ReservedCase{"BehindSecurityId", "and behind the input's security ID", -1, 4, true, 0x8F,
                     true, ""},
        ReservedCase{"OwnBytes", "the program's own bytes at 80H", 0x80, 15, false, 0x80, false,
                     ""},
        ReservedCase{"FromBelow", "code reaching in from below", 0x7E, 4, false, 0x7E, false,
                     "RAQ3V0 error E3211: Segment 'USER' overlaps the device's bytes of "
                     "segment '?CSEGOB0'\n"},
        ReservedCase{"IntoSecurityId", "code reaching into the security ID", 0x8A, 8, false, 0x8A,
                     true,
                     "RAQ3V0 error E3211: Segment 'USER' overlaps the device's bytes of "
                     "segment '?CSEGSI'\n"}),
    [](const ::testing::TestParamInfo<ReservedCase>& i) { return std::string(i.param.name); });

// The reserved RAM (here two records, FEC0H-FEDFH and FEE0H-FEFFH, as a device with a
// monitor work area below the register banks has) is never given to a segment: short
// direct data, bits and free data in the RAM stop below it. A segment at a fixed address there is
// the program's own name for those bytes and stays.
struct ResramCase {
    const char* name;
    uint32_t flags;   // of the section
    uint16_t kind;    // placement kind
    uint32_t address; // fixed address, or the alignment
    uint32_t size;
    bool placed;
    uint32_t at; // where it goes when placed
};
void PrintTo(const ResramCase& c, std::ostream* os) {
    *os << c.name;
}
struct ReservedRam : LinkFixture, ::testing::WithParamInterface<ResramCase> {};

TEST_P(ReservedRam, IsNeverGivenToASegment) {
    const ResramCase& c = GetParam();
    // The higher range comes first here, and the cases still expect FEC0H, the start of the lower
    // one, to be the limit.
    l.dev.resram_ranges = {{0xFEE0, 0xFEFF}, {0xFEC0, 0xFEDF}};
    fm::Section low = code("LOW", 0x130, 0x2040); // FD00H-FE2FH: FE30H-FEBFH stays free
    low.placement.kind = fm::kPlaceFixed;
    low.placement.attribute = 1;
    low.placement.address = 0xFD00;
    fm::Section s = code("SEG", c.size, c.flags);
    s.placement.kind = c.kind;
    // The kind is tested bit by bit, so a range combined with an alignment still gets attribute
    // 12. A kind of 0 leaves the attribute at 0 for free data.
    s.placement.attribute = c.kind & fm::kPlaceFixed ? 1 : c.kind & fm::kPlaceRange ? 12 : 0;
    s.placement.address = c.address;
    s.placement.range_low = 0xFE20;
    s.placement.range_high = 0xFEFF;
    add_module("a.rel", {low, s}, {});
    allocate();
    Segment* seg = l.find_segment("SEG");
    EXPECT_EQ(seg->placed, c.placed);
    if (c.placed) {
        EXPECT_EQ(seg->address, c.at);
    }
    EXPECT_EQ(output(), c.placed ? ""
                                 : "RAQ3V0 error E3206: Segment 'SEG' can't allocate to "
                                   "memory - ignored\n");
}

// LOW leaves FE30H-FEBFH, which is 90H bytes. A size of 90H fits to the last byte and 91H must
// fail, whether the segment is short direct data, bits or free data. FixedAcrossTheBoundary runs
// from FEB8H to FEC7H, over the start of the reserved RAM, and is placed all the same.
INSTANTIATE_TEST_SUITE_P(
    LinkFixture, ReservedRam,
    ::testing::Values(
        ResramCase{"ShortDirectFillsUpToThem", 0x2040, fm::kPlaceRange, 0, 0x90, true, 0xFE30},
        ResramCase{"ShortDirectOneByteMore", 0x2040, fm::kPlaceRange, 0, 0x91, false, 0},
        ResramCase{"EvenShortDirectOneByteMore", 0x2040, fm::kPlaceRange | fm::kPlaceAlign, 2, 0x91,
                   false, 0},
        ResramCase{"BitsOneByteMore", 0x2060, fm::kPlaceRange, 0, 0x91, false, 0},
        ResramCase{"EmptyShortDirect", 0x2040, fm::kPlaceRange, 0, 0, true, 0xFE30},
        ResramCase{"FreeDataUpToThem", 0x2040, 0, 0, 0x90, true, 0xFE30},
        ResramCase{"FreeDataOneByteMore", 0x2040, 0, 0, 0x91, false, 0},
        ResramCase{"FixedOnTheBanks", 0x1040, fm::kPlaceFixed, 0xFEE0, 8, true, 0xFEE0},
        ResramCase{"FixedAcrossTheBoundary", 0x1040, fm::kPlaceFixed, 0xFEB8, 0x10, true, 0xFEB8}),
    [](const ::testing::TestParamInfo<ResramCase>& i) { return std::string(i.param.name); });

// Symbol values of an object module are offsets in their section, also in a section at a
// fixed address; a linked input's values are addresses already.
TEST_F(LinkFixture, SymbolsMoveFromTheirSectionToItsAddress) {
    fm::Section at = code("TAB", 4, 0x1020);
    at.placement.kind = fm::kPlaceFixed;
    at.placement.attribute = 1;
    at.placement.address = 0x2000;
    fm::Section data = code("VARS", 4, 0x1040);
    data.placement = at.placement;
    data.placement.address = 0xFD40;
    // The third argument of each symbol is the section number, so T2 moves with TAB to 2000H + 2
    // and V1 with VARS to FD40H + 1. C1 is in free code, which starts at 80H, and ends up at 81H.
    add_module("a.rel", {at, data, code("CODE", 2, 0x2020)},
               {fm::SymbolEntry::symbol("T2", 2, 1, 0, 38),
                fm::SymbolEntry::symbol("V1", 1, 2, 0, 38),
                fm::SymbolEntry::symbol("C1", 1, 3, 0, 38)});
    allocate();
    EXPECT_EQ(l.globals[l.lookup("T2")].value, 0x2002u);
    EXPECT_EQ(l.globals[l.lookup("V1")].value, 0xFD41u);
    EXPECT_EQ(l.globals[l.lookup("C1")].value, 0x81u);
    fm::Section linked = at;
    linked.address = 0x2000; // a load module's section
    // A copy of the TAB entry is pointed at a section that already has an address. Its value 2003H
    // must come back as it is; adding the section address again would give 4003H.
    InSection from_lmf = l.modules.back()->sections[0];
    from_lmf.sec = &linked;
    EXPECT_EQ(moved_value(from_lmf, 0x2003, false), 0x2003u);
    EXPECT_EQ(output(), "");
}

// The stack ends below the reserved RAM, measured from the RAM's own end and not from the
// end of the SFR area that extends it.
struct StackTop : LinkFixture, ::testing::WithParamInterface<uint32_t> {};

TEST_P(StackTop, EndsBelowTheReservedRam) {
    const uint32_t reserved = GetParam();
    l.dev.resram15 = reserved;
    l.opt.stack_area = "RAM";
    add_module("a.rel", {code("CODE", 2, 0x2020)}, {});
    allocate();
    l.make_stack_symbols();
    // FF00H is one past the RAM's own end. Reserving 20H gives FEE0H and 40H gives FEC0H, while
    // the other end stays at the start of the RAM, which holds no data here.
    EXPECT_EQ(l.globals[l.lookup("_@STBEG")].value, 0xFF00u - reserved);
    EXPECT_EQ(l.globals[l.lookup("_@STEND")].value, 0xFD00u);
    output();
}

INSTANTIATE_TEST_SUITE_P(LinkFixture, StackTop, ::testing::Values(0u, 0x20u, 0x40u));

TEST(LinkAllocation, SortKeyOrder) {
    Segment fixed, relo, secur, calf;
    fixed.attribute = 1;
    fixed.placement.kind = 1;
    relo.flags = 0x20;
    secur.attribute = 23;
    calf.name = "@@CALF";
    // Lower keys sort first. The three comparisons form a chain, so together they fix the whole
    // order: security ID, fixed, relocatable, callf.
    EXPECT_LT(segment_order_key(secur), segment_order_key(fixed));
    EXPECT_LT(segment_order_key(fixed), segment_order_key(relo));
    EXPECT_LT(segment_order_key(relo), segment_order_key(calf));
}

// ---------------------------------------------------------------------------------------
// Directive file.

TEST_F(LinkFixture, DirectiveMemoryAndMerge) {
    // Only the name is needed, as the prefix of the messages; the text is set directly and no file
    // is read.
    l.opt.directive_file = "l.dr";
    add_module("a.rel", {code("CODE", 4)}, {});
    l.directive_text = "memory ROM : ( 0, 1000H ) ; comment\n"
                       "MEMORY ROM : (0, 100)\n"
                       "MEMORY EXT : RW (4000H, 100D) / REGULAR\n"
                       "Merge X : = ROM\n"
                       "MERGE CODE : AT (100H) = ROM\n"
                       "MEMORY Z : (12AB , 1)\n";
    l.parse_directives();
    EXPECT_EQ(output(), "l.dr(2) : RAQ3V0 error E3110: Memory area 'ROM' already defined\n"
                        "l.dr(4) : RAQ3V0 error E3102: Directive syntax error\n"
                        "l.dr(6) : RAQ3V0 error E3114: Illegal number\n");
    ASSERT_NE(l.find_area("EXT"), nullptr);
    EXPECT_EQ(l.find_area("EXT")->start, 0x4000u);
    EXPECT_EQ(l.find_area("EXT")->size, 100u);
    EXPECT_EQ(l.find_area("ROM")->size, 0x1000u);
    Segment* s = l.find_segment("CODE");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->address_given);
    EXPECT_EQ(s->placement.address, 0x100u);
    EXPECT_TRUE(l.rep.abort);
}

TEST_F(LinkFixture, DirectiveMergeChecks) {
    l.opt.directive_file = "l.dr";
    fm::Section at = code("FIX", 2, 0x1020);
    at.placement.kind = fm::kPlaceFixed;
    at.placement.address = 0x200;
    add_module("a.rel", {at}, {});
    // NONE matches no segment and its message carries no file and line. FIX already has a fixed
    // address, so AT is refused. R2 would run from 7FF0H to 800FH and is rejected as out of range.
    l.directive_text = "MERGE NONE : = ROM\nMERGE FIX : AT(300H)\nMEMORY R2 : (7FF0H, 20H)\n";
    l.parse_directives();
    EXPECT_EQ(output(), "RAQ3V0 error E3210: Segment 'NONE' is not exist - ignored\n"
                        "l.dr(2) : RAQ3V0 error E3209: Segment 'FIX' may not change arrangement\n"
                        "l.dr(3) : RAQ3V0 error E3116: Memory area 'R2' definition out of range\n");
}

// ---------------------------------------------------------------------------------------
// Writing: relocation of a paired bit-instruction field at the very end of a block.

TEST_F(LinkFixture, PairedRecordsEndingAtBlockEndArePatched) {
    fm::Section s = code("C", 4);
    // Two records at offset 2, each two bytes wide: the field is offsets 2-3, inside the block.
    s.relocations.push_back({0x0E2, 2, 3, 0});
    s.relocations.push_back({0x0D2, 2, 0xFFFFFFFF, 0x05});
    fm::Section d;
    d.name = "FLAGS";
    d.flags = 0x40;
    d.memory_size = 1;
    d.placement.kind = fm::kPlaceFixed;
    d.placement.attribute = 1;
    d.placement.address = 0xFE20;
    d.flags |= 0x1000;
    // An object module's symbol values are offsets in their section, also at a fixed address.
    add_module("a.rel", {s, d}, {fm::SymbolEntry::symbol("F", 0, 2, 0, 6)});
    l.modules.back()->obj.sections[0].relocations[0].symbol = 3; // "F"
    allocate();
    l.write_load_module();
    // Silence is the check: a field taken to pass the end of the block would print E3301, as in
    // the next test.
    EXPECT_EQ(output(), "");
}

TEST_F(LinkFixture, FieldPastBlockEndIsRefused) {
    fm::Section s = code("C", 4);
    // A two-byte field at offset 3 needs offsets 3 and 4, but the block ends at 3. The link
    // reports it as an ordinary error and doesn't throw.
    s.relocations.push_back({0x012, 3, 0xFFFFFFFF, 0x1234});
    add_module("a.rel", {s}, {});
    allocate();
    l.write_load_module();
    EXPECT_EQ(output(), "RAQ3V0 error E3301: Relocatable object code address out of range (file "
                        "'a.rel', segment 'C', address    0H, type 'word')\n");
}

TEST_F(LinkFixture, NonZeroRelocationPaddingEndsTheLink) {
    fm::Section s = code("C", 4);
    s.relocations.push_back({0x012, 0, 0xFFFFFFFF, 0x1234});
    add_module("a.rel", {s}, {});
    // The record itself fits, at offsets 0-1 of a four-byte block, so this flag alone ends the
    // link. Allocation doesn't look at it; the stop comes when the module is written.
    l.modules.back()->sections[0].bad_relocation_pad = true;
    allocate();
    EXPECT_THROW(l.write_load_module(), FatalEnd);
    EXPECT_EQ(output(), "RAQ3V0 error F3101: 'a.rel' invalid input file (or made by different "
                        "hostmachine)\nProgram Aborted.\n");
}

TEST_F(LinkFixture, TooManyGlobalsIsReportedWhenModulesAreWritten) {
    std::vector<fm::SymbolEntry> syms;
    // 10000H symbols are one more than a 16-bit number can count. Section number -1 gives them
    // values that belong to no section, as the module has none.
    for (int i = 0; i < 0x10000; ++i)
        syms.push_back(fm::SymbolEntry::symbol("_s" + std::to_string(i), 0, -1, 0, 32));
    add_module("a.rel", {}, syms); // the first pass takes them all
    // The list holds one entry that is not a symbol, hence the 1 taken off.
    EXPECT_EQ(l.globals.size() - 1, 0x10000u);
    allocate();
    EXPECT_THROW(l.write_load_module(), FatalEnd);
    EXPECT_EQ(output(), "RAQ3V0 error F3423: Too many public symbol\nProgram Aborted.\n");
}

TEST_F(LinkFixture, FileLocalSectionNamedByAMergeTakesItsSourceName) {
    // Must be set before add_module, which is where the renaming happens. Of the two sections
    // called LOC, the one with flag 1000H takes the file name after a star, and the other keeps
    // its plain name.
    l.names["*LOC"] = 2;
    fm::Section local = code("LOC", 2, 0x20 | 0x1000);
    fm::Section shared = code("LOC", 2, 0x20);
    Module& m = add_module("a.rel", {local, shared}, {});
    EXPECT_EQ(m.sections[0].name, "LOC*a.rel");
    EXPECT_EQ(m.sections[1].name, "LOC");
    output();
}

} // namespace
} // namespace q3v::link
