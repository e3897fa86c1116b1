/*
 * Tests build_object on small units made by hand. A case's setup fills a Unit, build turns it into
 * an object module through the unit writer and its symbol table, and the module is then examined
 * directly, as written bytes, as a dump against a golden file, or through a real link whose map is
 * searched. The cases in kCases are shared by the dump, padding and link tests, so changing one
 * affects all three.
 */
#include "compiler/output/lo_test_env.h"
#include "compiler/output/symtab.h"
#include "compiler/output/unit.h"
#include "compiler/output/xcoff.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace q3v::lo::test {
namespace {

// A unit as a fixture gives it: the device, the common block's object fields, the staged
// contents and the vectors and function-table entries by handler name.
struct Unit {
    ObjectConfig cfg;
    std::vector<std::pair<std::uint16_t, std::string>> vectors;     // address, handler
    std::vector<std::tuple<std::uint16_t, std::string, bool>> ftbl; // slot, function, banked
    // Runs late in build, when the writer's parts and the section table exist; it may be left
    // empty.
    std::function<void(UnitParts&, SectionTable&)> fill;
    std::vector<int> raised;
};

ObjectConfig device(const char* chip) {
    ObjectConfig c;
    c.time_stamp = 0x12345678;
    // This device has banks 0 to 2 with a window of 0x8000 to 0x9FFF. Any other name gets the
    // unbanked setup, whose bank_count of 0 also selects 3-byte function-table entries.
    if (std::string(chip) == "q3v0b48") {
        c.chip_code = 0x2B48;
        c.bank_count = 3;
        c.window_start = 0x8000;
        c.window_end = 0x9FFF;
        c.last_bank_end = 0x9FFF;
    } else {
        c.chip_code = 0x2A12;
    }
    c.device_file = std::string("d") + chip + ".q3v";
    c.device_version = 0x0110;
    c.device_word2 = 0x0102;
    c.device_word3 = 0x0203;
    c.device_word4 = 0x04050607;
    return c;
}

// Follows a fixed order: file symbols, externals, the case's fill, chain symbols, then the copy of
// the symbol table. Entries put into the table after that copy would be absent from the module.
formats::ObjectModule build(Unit& u) {
    SectionTable tab(u.cfg.e_mode);
    UnitWriter w(u.cfg);
    UnitParts& parts = w.parts;
    std::vector<VectorSlot> vs;
    std::vector<FtblSlot> fs;
    // The slots start with symbol 0 because gen_filename needs the lists before the handlers have
    // symbols; the indexes are filled in below.
    for (auto& [addr, name] : u.vectors)
        vs.push_back({addr, 0});
    for (auto& [slot, name, banked] : u.ftbl)
        fs.push_back({slot, 0, banked});
    SymbolTable& syms = w.symbols;
    w.file_group = {"src/unit.c", "UNIT", true};
    syms.gen_filename(u.cfg, tab, w.file_group, vs, fs, &w.chain);
    auto ext = [&](const std::string& n) {
        return syms.put_symentry(formats::SymbolEntry::symbol(n, 0, 0, 0, 2));
    };
    for (std::size_t i = 0; i < vs.size(); ++i)
        vs[i].symbol = ext(u.vectors[i].second);
    for (std::size_t i = 0; i < fs.size(); ++i)
        fs[i].symbol = ext(std::get<1>(u.ftbl[i]));
    // Needed only where banked entries can occur; otherwise rt_bcalle stays kNoSymbol.
    if (u.cfg.bank_count && !fs.empty()) parts.rt_bcalle = syms.gen_rtlib(253, 0);
    // Copied only now, when the symbol indexes are in place; an earlier copy would hold zeros.
    parts.vectors = vs;
    parts.ftbl = fs;
    // Section changes made here reach build_object, but come after gen_filename was given the
    // table.
    if (u.fill) u.fill(parts, tab);
    w.write_chain_symbols(); // the vectors' "_@vect" symbols
    parts.symbols = syms.entries();
    bool errors = false;
    // Any raised message counts as an error and warnings are reported as absent, so the
    // diagnostics word can only be 0 or 1.
    ObjectMessages msgs{[&](int n) {
                            u.raised.push_back(n);
                            errors = true;
                        },
                        [&] { return std::make_pair(errors, false); }};
    return build_object(u.cfg, tab, parts, msgs);
}

std::string dump_of(const formats::ObjectModule& m, const TempDir& dir, const std::string& name) {
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(formats::write_object(m, bytes, {false}));
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the tool opens it. The checks are EXPECT because a gtest ASSERT cannot be used in a
    // function that returns a value.
    std::ofstream(dir.file(name + ".rel"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::string log;
    EXPECT_EQ(run_tool("q3vdump", {name + ".rel"}, log, dir.path), 0) << log;
    return log;
}

void expect_golden(const std::string& name, const std::string& text) {
    expect_golden_file(name + ".dump", text);
}

struct Case {
    const char* name;
    std::function<void(Unit&)> setup;
    // The exact list expected, in order; an empty list means that any message fails the case.
    std::vector<int> messages;
};

const std::vector<Case> kCases = {
    {"empty", [](Unit&) {}, {}},
    {"even_sections",
     [](Unit& u) {
         // 0x0E is 02H | 04H | 08H: constants, data and short-direct data are all even.
         u.cfg.section_options = 0x0E;
         u.fill = [](UnitParts& p, SectionTable&) {
             const std::uint8_t k[] = {1, 2, 3};
             p.staging.cdata.put(k, 3);
             p.staging.idata.put(k, 2);
             p.staging.sidata.put(k, 1);
             // Only the sizes of gdata and sdata reach the object, so no bytes are given.
             p.staging.gdata.put(nullptr, 6);
             p.staging.sdata.put(nullptr, 4);
             // One whole byte and three bits, so the section size is packed as 0x30001.
             p.bittop = 11;
         };
     },
     {}},
    {"zf_mode",
     [](Unit& u) {
         u.cfg.e_mode = true;
         u.cfg.vector_base = 0x1000;
         // Slots 0 and 2, thus two groups, placed at 0x1000 and 0x1000 + 4 * 3 / 2 = 0x1006.
         u.vectors = {{0, "_h0"}, {4, "_h1"}};
         u.fill = [](UnitParts& p, SectionTable&) {
             const std::uint8_t k[] = {0xC1, 0, 0};
             p.staging.caltdata.put(k, 2);
             p.staging.clf.put(k, 1);
         };
     },
     {}},
    {"fixed_and_padding",
     [](Unit& u) {
         u.fill = [](UnitParts& p, SectionTable& t) {
             // One section with contents and one without get fixed addresses, while the code below
             // stays relocatable. Five constant bytes are deliberately no multiple of 4, which the
             // padding test relies on.
             t[kSecCnst].absolute = true;
             t[kSecCnst].address = 0x2000;
             t[kSecData].absolute = true;
             t[kSecData].address = 0xFD00;
             const std::uint8_t k[] = {1, 2, 3, 4, 5};
             p.staging.cdata.put(k, 5);
             p.staging.gdata.put(nullptr, 3);
             p.staging.obj.put(k, 3);
         };
     },
     {}},
    {"vectors_0_2_4",
     [](Unit& u) {
         // Adjoining slots 0, 1, 2 give a single section of 6 bytes.
         u.vectors = {{0, "_h0"}, {2, "_h1"}, {4, "_h2"}};
     },
     {}},
    {"vectors_0_4",
     [](Unit& u) {
         // Slot 1 is absent, so a second section starts at address 4.
         u.vectors = {{0, "_h0"}, {4, "_h1"}};
     },
     {}},
    {"ftbl_a12",
     [](Unit& u) {
         // Slots 0 and 1 share a section; the gap at 2 makes slot 3 open another.
         u.ftbl = {{0, "_f0", false}, {1, "_f1", false}, {3, "_f3", false}};
     },
     {}},
    {"ftbl_b48",
     [](Unit& u) {
         u.cfg = device("q3v0b48");
         // Both entry forms in one group: 8 bytes through the bank call, then a branch filled up
         // to 8, 16 bytes in total.
         u.ftbl = {{0, "_f0", true}, {1, "_f1", false}};
     },
     {}},
    {"bank_b48",
     [](Unit& u) {
         u.cfg = device("q3v0b48");
         // A nonzero bank_func is what makes bank_function() true, so the bank section gets
         // written.
         u.cfg.bank_func = 1;
         u.cfg.unit_bank = 1;
         u.fill = [](UnitParts& p, SectionTable&) {
             const std::uint8_t k[] = {0xAF};
             p.staging.bank.put(k, 1);
             p.staging.obj.put(k, 1);
         };
     },
     {}},
};

const std::vector<Case> kTooLarge = {
    {"bank_too_large",
     [](Unit& u) {
         u.cfg = device("q3v0b48");
         u.cfg.bank_func = 1;
         u.cfg.unit_bank = 2;
         // Bank 2 is the last of three, so its limit is 0x9FFF - 0x8000 + 1 = 0x2000 bytes, which
         // 0x4001 exceeds.
         u.fill = [](UnitParts& p, SectionTable&) { p.staging.bank.put(nullptr, 0x4001); };
     },
     {115}},
    {"code_too_large",
     [](Unit& u) {
         u.fill = [](UnitParts& p, SectionTable&) {
             // The two code sections are summed: 0xF000 + 0x1000 = 0x10000, one more than the
             // 0xFFFF allowed without banks.
             p.staging.obj.put(nullptr, 0xF000);
             p.staging.clf.put(nullptr, 0x1000);
         };
     },
     {110}},
};

// The unit of a case on q3v0a12 unless the case names another device, and its messages.
formats::ObjectModule build_case(const Case& c) {
    Unit u;
    u.cfg = device("q3v0a12");
    // Setup runs after the default device is set, so a case may replace the whole configuration.
    c.setup(u);
    formats::ObjectModule m = build(u);
    EXPECT_EQ(u.raised, c.messages) << c.name;
    return m;
}

TEST(Xcoff, CodeTooLargeForItsArea) {
    for (const Case& c : kTooLarge) {
        const formats::ObjectModule m = build_case(c);
        // Bit 0 is errors and bit 1 warnings; the raised message must show in the header.
        EXPECT_EQ(m.optional.tool.compiler_diagnostics, 1) << c.name;
    }
}

TEST(Xcoff, GoldenDumps) {
    TempDir dir;
    for (const Case& c : kCases)
        expect_golden(c.name, dump_of(build_case(c), dir, c.name));
}

TEST(Xcoff, HeaderValuesOfAnEmptyUnit) {
    Unit u;
    u.cfg = device("q3v0a12");
    std::vector<std::uint8_t> bytes;
    ASSERT_FALSE(formats::write_object(build(u), bytes, {false}));
    platform::ByteReader r(bytes);
    const formats::FileHeader fh = formats::decode_file_header(r);
    // Just the fixed sections: no bank, vector or function-table section is added for an empty
    // unit.
    EXPECT_EQ(fh.section_count, 11);
    EXPECT_EQ(fh.optional_header_size, 288);
    // Debug level 0 gives 8, no line records 4, no relocations 1.
    EXPECT_EQ(fh.flags, 8 | 4 | 1);
    // Section headers follow the placement entries at 20 + 288.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[308]), 6), "@@BITS");
}

// Raw data is padded to a multiple of 4: 5 bytes of constants take 8 bytes of the file.
TEST(Xcoff, RawDataIsPaddedToWords) {
    Unit u;
    u.cfg = device("q3v0a12");
    for (const Case& c : kCases)
        if (std::string(c.name) == "fixed_and_padding") c.setup(u);
    std::vector<std::uint8_t> bytes;
    ASSERT_FALSE(formats::write_object(build(u), bytes, {false}));
    platform::ByteReader r(bytes);
    r.seek(308);
    std::vector<formats::SectionHeader> sh;
    for (int i = 0; i < 11; ++i)
        sh.push_back(formats::decode_section_header(r));
    EXPECT_EQ(sh[sn_cnst - 1].raw_data_size, 5u);
    // The sections between constants and code have no contents in this case, so the code bytes
    // come straight after the padded constants.
    EXPECT_EQ(sh[sn_code - 1].raw_data_offset, sh[sn_cnst - 1].raw_data_offset + 8);
    EXPECT_EQ(sh[sn_data - 1].raw_data_offset, 0u); // no contents in the file
    EXPECT_EQ(sh[sn_data - 1].memory_size, 3u);
}

} // namespace
} // namespace q3v::lo::test

namespace q3v::lo::test {
namespace {

// Each fixture object links with a module that defines its externals; the map shows the
// sections where their placement entries put them.
TEST(Xcoff, FixtureObjectsLink) {
    // Map lines read name, module, address, size. For ftbl_a12 the table starts at 96 = 0060H, and
    // slot 3 is at 96 + 3 * 3 = 0069H. The banked table also needs @@bcalle among the publics,
    // because its first entry refers to it. A line without an address leaves the linker free to
    // place the section.
    struct Link {
        const char* name;
        const char* chip;
        const char* publics;
        std::vector<const char*> map_lines;
    } links[] = {
        {"vectors_0_2_4", "q3v0a12", "_h0, _h1, _h2", {"@@VECT00 UNIT 0000H 0006H"}},
        {"vectors_0_4",
         "q3v0a12",
         "_h0, _h1",
         {"@@VECT00 UNIT 0000H 0002H", "@@VECT04 UNIT 0004H 0002H"}},
        {"ftbl_a12",
         "q3v0a12",
         "_f0, _f1, _f3",
         {"@EXT00 UNIT 0060H 0006H", "@EXT03 UNIT 0069H 0003H"}},
        {"fixed_and_padding",
         "q3v0a12",
         "",
         {"@@CNST UNIT 2000H 0005H", "@@DATA UNIT FD00H 0003H", "@@CODE UNIT"}},
        {"ftbl_b48", "q3v0b48", "_f0, _f1, @@bcalle", {"@EXT00 UNIT 00060H 00010H"}},
        {"bank_b48", "q3v0b48", "", {"@@BANK1 UNIT 18000H 00001H"}},
    };
    TempDir dir;
    for (const Link& l : links) {
        const Case* c = nullptr;
        for (const Case& k : kCases)
            if (std::string(k.name) == l.name) c = &k;
        // Stops the test on a name that is not in kCases, before c is dereferenced.
        ASSERT_NE(c, nullptr) << l.name;
        Unit u;
        u.cfg = device("q3v0a12");
        c->setup(u);
        std::vector<std::uint8_t> bytes;
        ASSERT_FALSE(formats::write_object(build(u), bytes, {false}));
        const std::string obj = std::string(l.name) + ".rel";
        std::ofstream(dir.file(obj), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Writes an assembler module for the same chip that defines each public name as a label on
        // a RETI, enough to resolve the object's externals.
        std::string src = std::string("$PROCESSOR(") + l.chip + ")\n\tNAME\tDEFS\n";
        if (*l.publics) src += std::string("\tPUBLIC\t") + l.publics + "\n";
        src += "\tCSEG\n";
        std::string names = l.publics;
        // Cuts the list at commas and drops leading blanks: "_h0, _h1" gives _h0 and _h1. An empty
        // list skips the loop, and the last name leaves it through the break.
        for (std::size_t at = 0; !names.empty();) {
            std::size_t comma = names.find(',', at);
            std::string n =
                names.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
            while (!n.empty() && n[0] == ' ')
                n.erase(0, 1);
            src += n + ":\tRETI\n";
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        src += "\tEND\n";
        std::ofstream(dir.file("defs.asm")) << src;
        std::string log;
        // Fatal, since the link below needs defs.rel. The source is overwritten for each entry, so
        // it must be assembled anew every time.
        ASSERT_EQ(run_tool("raq3v0", {"defs.asm", "-np", "-c____a"}, log, dir.path), 0) << log;
        const std::string map = std::string(l.name) + ".map";
        EXPECT_EQ(run_tool("lkq3v0",
                           {obj, "defs.rel", "-o" + std::string(l.name) + ".lmf", "-p" + map}, log,
                           dir.path),
                  0)
            << l.name << "\n"
            << log;
        std::ifstream mf(dir.file(map));
        std::string text;
        // Squeezes runs of blanks to one, so the expected lines do not depend on the map's column
        // widths. Line ends are kept.
        for (char ch : std::string{std::istreambuf_iterator<char>(mf), {}})
            if (ch != ' ' || (!text.empty() && text.back() != ' ')) text += ch;
        for (const char* line : l.map_lines)
            EXPECT_NE(text.find(line), std::string::npos) << l.name << " " << line << "\n" << text;
    }
}

} // namespace
} // namespace q3v::lo::test

namespace q3v::lo::test {
namespace {

// Each even-alignment bit moves only its own sections to even addresses.
TEST(Xcoff, EachAlignmentBitHasItsSections) {
    struct Case {
        std::uint8_t bit;
        // CALT is in every list because these units are not in the -ZF mode, where its evenness
        // does not depend on the option bits.
        std::vector<SecNumber> even; // sections flagged 8000H
    } cases[] = {{0x00, {sn_calt}},
                 {0x02, {sn_cnst, sn_calt}},
                 {0x04, {sn_r_init, sn_init, sn_data, sn_calt}},
                 {0x08, {sn_r_inis, sn_inis, sn_dats, sn_calt}}};
    for (const Case& c : cases) {
        Unit u;
        u.cfg = device("q3v0a12");
        u.cfg.section_options = c.bit;
        const formats::ObjectModule m = build(u);
        for (int n = sn_bits; n <= sn_calf; ++n) {
            const bool even = std::find(c.even.begin(), c.even.end(), n) != c.even.end();
            // The mask isolates the arrangement. Comparing with even checks both ways: a section
            // flagged without being listed fails as well.
            EXPECT_EQ((m.sections[std::size_t(n - 1)].flags & 0xF000) == 0x8000, even)
                << "bit " << int(c.bit) << " section " << n;
            const formats::Placement& p = m.sections[std::size_t(n - 1)].placement;
            // CALT, INIS and DATS are left out because their placements also carry an address
            // range; the other even sections share one plain placement.
            if (even && n != sn_calt && n != sn_inis && n != sn_dats) {
                EXPECT_EQ(p, (formats::Placement{2, 20, 2, 0, 0, 0})) << int(c.bit) << " " << n;
            }
        }
        const formats::Placement& dats = m.sections[sn_dats - 1].placement;
        // Only bit 08H switches the short-direct placement, from kind 4 to kind 6; the other bits
        // must leave it alone.
        EXPECT_EQ(dats.kind, c.bit == 0x08 ? 6 : 4) << int(c.bit);
        EXPECT_EQ(dats.attribute, c.bit == 0x08 ? 13 : 12) << int(c.bit);
    }
}

} // namespace
} // namespace q3v::lo::test
