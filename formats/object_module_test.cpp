/*
 * Checks the object module reader and writer against each other: a sample model is written to a
 * byte vector, which is then compared at fixed offsets, damaged, or read back and compared with
 * the model. An error result converts to true when there is a fault, so ASSERT_FALSE around a read
 * or write means it succeeded. Offsets, symbol indexes and corruption entries are tied to the
 * exact size and order of the sample, so a change to the sample must be carried through all of
 * them. One table of corruptions drives two tests, with and without the symbol table being read.
 */
#include "formats/object_module.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "formats/object_test_support.h"

namespace q3v::formats {
namespace {

using namespace testing;

TEST(ObjectModule, RoundTripKeepsEveryField) {
    // Not const, because the placement offset has to be set by hand before the comparison below.
    ObjectModule m = sample_object();
    std::vector<uint8_t> bytes = written(m);
    ObjectModule back;
    // The second read runs only if the assertion fails, to fetch its message.
    ASSERT_FALSE(read_object(bytes, back)) << read_object(bytes, back).message;
    m.optional.tool.placement_offset = 88; // computed by the writer
    EXPECT_EQ(back, m);
    EXPECT_EQ(source_file_name(back), "a_long_source_name.asm");
    // The undefined external "_extern" and the local label "LOOP8CHR" must stay out of this list;
    // names come in symbol table order.
    EXPECT_EQ(public_symbol_names(back), (std::vector<std::string>{"_public_label", "BITSYM"}));
    // Writing what was read gives the same bytes.
    EXPECT_EQ(written(back), bytes);
}

TEST(ObjectModule, WriterLaysOutTheFileInOrder) {
    // The parts follow each other as header 20, optional header 128, three section headers of 52
    // (to 304), blocks 24, raw data 4, relocations 32, line records 24, symbols 200 and string
    // table 44, which makes 632.
    std::vector<uint8_t> b = written(sample_object());
    ASSERT_EQ(b.size(), 632u);
    EXPECT_EQ(get16(b, 0), kObjectMagic);
    EXPECT_EQ(get16(b, 2), 3);
    EXPECT_EQ(get32(b, 4), 1700000000u);
    EXPECT_EQ(get32(b, 8), 388u); // symbol table
    EXPECT_EQ(get32(b, 12), 10u);
    // The 68 bytes are an 8-byte head and the 60-byte block; each of the three sections then adds
    // a 20-byte placement entry, giving 128.
    EXPECT_EQ(get16(b, 16), 68 + 60);
    // Optional header: head, block, placements at 88.
    EXPECT_EQ(get16(b, 20), 0x4D12);
    EXPECT_EQ(b[26], 0x00);
    EXPECT_EQ(b[27], 0x01);
    // The placement offset counts from the start of the file: 20 + 68 = 88.
    EXPECT_EQ(get32(b, 28), 88u);
    EXPECT_EQ(get32(b, 32), 8u);
    EXPECT_EQ(get32(b, 36), 40u);
    EXPECT_EQ(get32(b, 40), 48u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[44])), "dq3v0123.q3v");
    EXPECT_EQ(get16(b, 28 + 36), kToolVersion);
    EXPECT_EQ(get16(b, 28 + 52), 0xFFFF);
    EXPECT_EQ(get16(b, 28 + 54), 1);
    // The first placement entry belongs to the code section. Its fields are the kind in 2 bytes,
    // the attribute at 90, then the address and the two range limits as 32-bit values.
    EXPECT_EQ(get16(b, 88), kPlaceRange);
    EXPECT_EQ(b[90], kAttrFixed);
    EXPECT_EQ(get32(b, 92), 0u);
    EXPECT_EQ(get32(b, 96), 0x0800u);
    EXPECT_EQ(get32(b, 100), 0x0FFFu);
    // Section 1 header at 148.
    EXPECT_EQ(get32(b, 148 + 16), 13u);
    // The header holds the true size of 3. The padding byte shows only in the offsets: raw data
    // starts at 328, and the relocations start at 332 rather than 331.
    EXPECT_EQ(get32(b, 148 + 20), 3u);
    EXPECT_EQ(get32(b, 148 + 24), 304u);
    EXPECT_EQ(get32(b, 148 + 28), 328u);
    EXPECT_EQ(get32(b, 148 + 32), 332u);
    // Two relocations of 16 bytes each lie between 332 and 364, and three line records of 8 bytes
    // then lead to the symbol table at 388.
    EXPECT_EQ(get32(b, 148 + 36), 364u);
    EXPECT_EQ(get16(b, 148 + 40), 2);
    EXPECT_EQ(get16(b, 148 + 42), 2);
    EXPECT_EQ(get16(b, 148 + 44), 3);
    EXPECT_EQ(get32(b, 148 + 46), 0x2020u);
    // Reserve-only data section: raw and block offsets 0; name cut to 8 without NUL.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[200]), 8), "DSEG_LON");
    // The section still occupies 10 bytes of memory although the file holds no data for it.
    EXPECT_EQ(get32(b, 200 + 16), 10u);
    EXPECT_EQ(get32(b, 200 + 20), 0u);
    EXPECT_EQ(get32(b, 200 + 24), 0u);
    EXPECT_EQ(get32(b, 200 + 28), 0u);
    // Bit section of 11 bits.
    EXPECT_EQ(get32(b, 252 + 16), 0x00030001u);
    // Blocks {0,0,1} {11,11,2}; raw data 01 02 00 + one byte of padding.
    EXPECT_EQ(get32(b, 304 + 12), 11u);
    EXPECT_EQ(get32(b, 304 + 20), 2u);
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 328, b.begin() + 332),
              (std::vector<uint8_t>{1, 2, 0, 0}));
    // Relocation: type, two zero bytes, offset, symbol, addend.
    EXPECT_EQ(get16(b, 348), 0x42);
    EXPECT_EQ(get16(b, 350), 0);
    EXPECT_EQ(get32(b, 352), 11u);
    EXPECT_EQ(get32(b, 356), 8u);
    EXPECT_EQ(get32(b, 360), 0x10u);
    // Line records.
    EXPECT_EQ(get32(b, 364 + 16), 11u);
    EXPECT_EQ(get16(b, 364 + 20), 12);
    EXPECT_EQ(get16(b, 364 + 22), kLineInclude);
    // ".file", its aux entry with a long name, an 8-character inline name, a long name.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[388])), ".file");
    EXPECT_EQ(get32(b, 388 + 8), 7u);
    // Special section numbers are negative 16-bit values, here -2 for a debug entry, so it refers
    // to none of the three real sections.
    EXPECT_EQ(get16(b, 388 + 12), 0xFFFE);
    EXPECT_EQ(b[388 + 16], kClassFile);
    EXPECT_EQ(b[388 + 17], 1);
    // A name too long for its field is stored as a zero word followed by its offset in the string
    // table. Offsets count the table's own length word, so the first name is at 4.
    EXPECT_EQ(get32(b, 408), 0u);
    EXPECT_EQ(get32(b, 412), 4u);
    // Eight characters fill the field without a NUL, so the length has to be given when the string
    // is built.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[388 + 6 * 20]), 8), "LOOP8CHR");
    EXPECT_EQ(get32(b, 388 + 7 * 20), 0u);
    // The source name takes 22 characters and a NUL after the length word: 4 + 23 = 27.
    EXPECT_EQ(get32(b, 388 + 7 * 20 + 4), 27u);
    // String table: padded length, names in entry order.
    EXPECT_EQ(get32(b, 588), 44u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[592])), "a_long_source_name.asm");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[615])), "_public_label");
}

TEST(ObjectModule, ModuleWithoutSections) {
    ObjectModule m;
    // Debug entries need no real section, so they are valid in a module that has none. The
    // 14-character file name is still stored inside its auxiliary entry.
    m.symbols = {SymbolEntry::symbol(".file", 0, kSectionDebug, 0, kClassFile, 1),
                 SymbolEntry::file_name_aux("exactly14chars"),
                 SymbolEntry::symbol("M", 0, kSectionDebug, 0, kClassModule)};
    std::vector<uint8_t> b = written(m);
    // The last 4 bytes are a string table made of nothing but its length word. It is written
    // whenever there are symbols, even if no name needs it.
    ASSERT_EQ(b.size(), 20u + 68 + 60 + 4);
    EXPECT_EQ(get16(b, 16), 68);
    EXPECT_EQ(get32(b, 28), 0u); // no placement entries
    EXPECT_EQ(get32(b, 8), 88u); // symbols right after the optional header
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[108]), 14), "exactly14chars");
    EXPECT_EQ(get32(b, 148), 4u);
    ObjectModule back;
    ASSERT_FALSE(read_object(b, back));
    EXPECT_EQ(back.symbols[1].file_name, "exactly14chars");
}

TEST(ObjectModule, LoadModuleWithoutSymbols) {
    ObjectModule m;
    m.flags = kFlagLinked | kFlagNoRelocations | kFlagNoLineRecords | kFlagNoLocalSymbols;
    m.optional.entry = 0x80;
    m.optional.tool.linker_version = kToolVersion;
    Section s;
    s.name = "@@CODE";
    s.address = s.address2 = 0x80;
    s.memory_size = 5;
    s.flags = kSectionCode | kSectionJoined | 0x300;
    // The block starts at address 0x80 but at offset 0 within the section, and covers all 5 data
    // bytes.
    s.blocks = {{0x80, 0, 5}};
    s.data = {1, 2, 3, 4, 5};
    m.sections = {s};
    std::vector<uint8_t> b = written(m);
    // The linked module gets no placement entry, symbol table or string table. Headers and one
    // block end at 152, and the 5 data bytes padded to 8 bring the file to 160.
    ASSERT_EQ(b.size(), 20u + 68 + 52 + 12 + 8);
    EXPECT_EQ(get16(b, 16), 68);
    EXPECT_EQ(get32(b, 8), 0u);
    EXPECT_EQ(get32(b, 12), 0u);
    EXPECT_EQ(get32(b, 28), 0u);
    EXPECT_EQ(get32(b, 88 + 8), 0x80u);
    EXPECT_EQ(get32(b, 88 + 12), 0x80u);
    EXPECT_EQ(std::vector<uint8_t>(b.end() - 8, b.end()),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 0, 0, 0}));
    ObjectModule back;
    ASSERT_FALSE(read_object(b, back));
    EXPECT_TRUE(back.linked());
    // With no placement entries in the file, the reader leaves the section's placement at its
    // default.
    EXPECT_EQ(back.sections[0].placement, Placement{});
    EXPECT_EQ(back.sections[0].data, s.data);
    EXPECT_EQ(back.optional.entry, 0x80u);
}

TEST(ObjectModule, SharedLongNamesAreStoredOnce) {
    // The source file name and the public label get the same text, which is too long for either
    // entry to hold inline.
    ObjectModule m = sample_object("same_name_as_symbol", "same_name_as_symbol");
    std::vector<uint8_t> shared = written(m), separate;
    ASSERT_FALSE(write_object(m, separate, ObjectWriteOptions{false}));
    // The name takes 19 characters and a NUL. Sharing gives a table of 4 + 20 = 24 bytes, separate
    // copies 44, and neither needs padding, so the difference is exactly 20.
    EXPECT_EQ(separate.size(), shared.size() + 20);
    ObjectModule a, b;
    ASSERT_FALSE(read_object(shared, a));
    ASSERT_FALSE(read_object(separate, b));
    EXPECT_EQ(a, b);
}

// Entries without auxiliary entries given as plain entries after the module's own write the
// same file as the whole table in the module: long names (one equal to a name of the module's
// own entries, shared or not), relocations that refer to a plain entry.
TEST(ObjectModule, PlainEntriesWriteAsTheirSymbolEntries) {
    for (bool share : {true, false}) {
        ObjectModule whole = sample_object("same_name_as_symbol", "same_name_as_symbol");
        whole.symbols.push_back(SymbolEntry::symbol("a_name_longer_than_8", 3, 1, 0x20C, 2));
        // Index 10 is the entry just added, so at the splits 5 and 8 this relocation points past
        // the module's own entries.
        whole.sections[0].relocations[1].symbol = 10;
        std::vector<uint8_t> expected;
        ASSERT_FALSE(write_object(whole, expected, ObjectWriteOptions{share}));
        // Entry 4 is the last auxiliary one and plain entries cannot carry any, so 5 is the
        // earliest split. At 5 the public label with the shared name becomes a plain entry, at 8
        // it stays in the module, and the last split leaves the tail empty.
        for (size_t split : {size_t{5}, size_t{8}, whole.symbols.size()}) {
            ObjectModule head = whole;
            head.symbols.resize(split);
            std::vector<PlainSymbol> tail;
            for (size_t i = split; i < whole.symbols.size(); ++i) {
                const SymbolEntry& e = whole.symbols[i];
                // The auxiliary count is dropped here, which loses nothing because these entries
                // have a count of 0.
                tail.push_back({e.name, e.value, e.section, e.type, e.storage_class});
            }
            std::vector<uint8_t> out;
            ASSERT_FALSE(write_object(head, tail, out, ObjectWriteOptions{share}));
            EXPECT_EQ(out, expected) << "share " << share << ", split at " << split;
        }
    }
}

TEST(ObjectModule, WriterChecksPlainEntries) {
    struct Case {
        const char* what;
        PlainSymbol entry;
        // Relocations number the module's 10 entries first and the plain entries after them, so
        // the single plain entry has index 10 and 11 is out of range.
        uint32_t relocation_symbol;
        ObjectFault fault;
    };
    const Case cases[] = {
        {"section number", {"LATE", 0, 4, 0, kClassLocalLabel}, 6, ObjectFault::BadSectionNumber},
        {"NUL in name", {std::string_view("a\0b", 3), 0, 1, 0, 2}, 6, ObjectFault::BadName},
        {"relocation past the plain entries",
         {"LATE", 0, 1, 0, 2},
         11,
         ObjectFault::BadSymbolIndex},
        {"relocation to a plain entry", {"LATE", 0, 1, 0, 2}, 10, ObjectFault::None},
    };
    for (const auto& c : cases) {
        ObjectModule m = sample_object();
        m.sections[0].relocations[0].symbol = c.relocation_symbol;
        // Filled beforehand so that a refused write can be seen to leave the caller's buffer as it
        // was.
        std::vector<uint8_t> out{1, 2, 3};
        EXPECT_EQ(write_object(m, std::span(&c.entry, 1), out).fault, c.fault) << c.what;
        if (c.fault != ObjectFault::None) {
            EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3})) << c.what;
        }
    }
}

// A file handed out in pieces is the file written whole: a module of several pieces (large raw
// data, many relocations, line records and entries, plain ones among them), and one that fits
// a piece. A module the writer refuses gives the sink nothing.
TEST(ObjectModule, SinkGetsTheFileInPieces) {
    struct Pieces {
        std::vector<uint8_t> bytes;
        size_t calls = 0;
    };
    // The lambda captures nothing and gets its state through the context pointer. It copies each
    // piece during the call, so it does not rely on the span staying valid afterwards.
    auto sink = [](void* ctx, std::span<const uint8_t> piece) {
        auto& p = *static_cast<Pieces*>(ctx);
        p.bytes.insert(p.bytes.end(), piece.begin(), piece.end());
        ++p.calls;
    };
    ObjectModule big = sample_object();
    Section& code = big.sections[0];
    code.data.resize(100000, 0x5A);
    // One block must now cover all the data, since the sample's two blocks describe only 3 bytes.
    code.blocks = {{0, 0, 100000}};
    code.memory_size = 100000;
    for (uint32_t i = 0; i < 20000; ++i)
        code.relocations.push_back({reloc_type(kRelocWord, 1), i * 4, 6, 0});
    for (uint16_t i = 0; i < 10000; ++i)
        big.lines.push_back({i, uint16_t(i + 1), kLineMainSource});
    // The sample's 3 line records are still at the front, so the code section's window becomes
    // 10003 records starting at 0.
    code.line_count = uint32_t(big.lines.size());
    std::vector<PlainSymbol> plain;
    // All names are stored before any plain entry refers to one, because growing this vector later
    // could move the characters.
    std::vector<std::string> names;
    for (int i = 0; i < 5000; ++i)
        names.push_back((i % 2 ? "long_plain_name_" : "P") + std::to_string(i));
    for (const std::string& n : names)
        plain.push_back({n, 1, 1, 0, kClassLocalLabel});
    const ObjectModule small = sample_object();
    for (const ObjectModule* m : {static_cast<const ObjectModule*>(&big), &small}) {
        std::vector<uint8_t> whole;
        ASSERT_FALSE(write_object(*m, plain, whole));
        Pieces got;
        ASSERT_FALSE(write_object(*m, plain, sink, &got));
        EXPECT_EQ(got.bytes, whole);
        // More than one call is expected exactly when the file is larger than 131072 bytes; the
        // test does not fix the number of calls or the size of a piece.
        EXPECT_EQ(got.calls > 1, whole.size() > 2 * 64 * 1024) << got.calls;
    }
    ObjectModule bad = sample_object();
    bad.symbols[6].section = 4;
    Pieces none;
    EXPECT_EQ(write_object(bad, plain, sink, &none).fault, ObjectFault::BadSectionNumber);
    // No call at all means the model is checked before the first piece goes out, so a sink never
    // has to undo part of a file.
    EXPECT_EQ(none.calls, 0u);
}

// The old form: magic 0x1178, no 60-byte block, placement entries at 28.
TEST(ObjectModule, ReadsOldForm) {
    platform::ByteWriter w;
    // The symbol table follows the file header, the 28-byte optional header, one section header,
    // one block and the padded raw data, which puts it at 116.
    const uint32_t sym = 20 + 28 + 52 + 12 + 4;
    encode_file_header(w, {kObjectMagicOld, 1, 12345, sym, 3, 28, 0});
    OptionalHeader oh;
    oh.chip_code = 0x77;
    oh.has_tool_block = false;
    encode_optional_header(w, oh);
    encode_placement(w, {kPlaceAlign, kAttrUnit, 2, 0, 0, 0});
    SectionHeader sh;
    sh.name = "CODE";
    sh.memory_size = 2;
    sh.raw_data_size = 2;
    // Blocks start at 100 and, one 12-byte block later, raw data at 112.
    sh.block_offset = 20 + 28 + 52;
    sh.raw_data_offset = sh.block_offset + 12;
    sh.block_count = 1;
    sh.flags = kSectionCode;
    encode_section_header(w, sh);
    encode_block(w, {0, 0, 2});
    // Two data bytes and two of padding, which keep the symbol table at 116; the recorded raw size
    // stays 2.
    w.bytes(std::vector<uint8_t>{0xAB, 0xCD, 0, 0});
    RawSymbol s;
    std::copy_n(".file", 5, s.name.begin());
    s.section = kSectionDebug;
    s.storage_class = kClassFile;
    s.aux_count = 1;
    encode_symbol(w, s);
    // The auxiliary entry is written as plain text filling the full 20 bytes of a symbol entry.
    w.fixed_text("old.asm", 20);
    RawSymbol mod;
    std::copy_n("OLD", 3, mod.name.begin());
    mod.section = kSectionDebug;
    mod.storage_class = kClassModule;
    encode_symbol(w, mod);
    w.u32(4);

    ObjectModule m;
    auto e = read_object(w.data(), m);
    ASSERT_FALSE(e) << e.message;
    EXPECT_TRUE(m.old_form());
    EXPECT_EQ(m.magic, kObjectMagicOld);
    EXPECT_EQ(m.optional.chip_code, 0x77);
    ASSERT_EQ(m.sections.size(), 1u);
    EXPECT_EQ(m.sections[0].placement.kind, kPlaceAlign);
    EXPECT_EQ(m.sections[0].placement.address, 2u);
    EXPECT_EQ(m.sections[0].data, (std::vector<uint8_t>{0xAB, 0xCD}));
    EXPECT_EQ(source_file_name(m), "old.asm");

    // Written again, it takes the current form and reads back the same apart from that.
    std::vector<uint8_t> b = written(m);
    EXPECT_EQ(get16(b, 0), kObjectMagic);
    // The current form adds the 60-byte block to the 28 bytes of the old one.
    EXPECT_EQ(get16(b, 16), 88);
    ObjectModule again;
    ASSERT_FALSE(read_object(b, again));
    EXPECT_EQ(again.sections, m.sections);
    EXPECT_EQ(again.symbols, m.symbols);
}

TEST(ObjectModule, OldMagicWithCurrentFormReadsAlike) {
    std::vector<uint8_t> b = written(sample_object());
    // The old magic alone does not select the old form: with an optional header of 128 bytes for
    // three sections, the current layout is still read.
    put16(b, 0, kObjectMagicOld);
    ObjectModule m;
    ASSERT_FALSE(read_object(b, m));
    EXPECT_EQ(m.magic, kObjectMagicOld);
    EXPECT_EQ(m.sections.size(), 3u);
}

struct Corruption {
    // Also the key by which the test without symbols looks up the entry, so a renamed case must be
    // renamed there too.
    const char* what;
    void (*apply)(std::vector<uint8_t>&);
    // The fault has to be the one reported first. A changed section count, for instance, shows up
    // as a wrong optional header size, because 128 bytes fit only three sections.
    ObjectFault fault;
};

// Offsets refer to the sample's layout (see WriterLaysOutTheFileInOrder).
const Corruption kCorruptions[] = {
    {"short header", [](auto& b) { b.resize(19); }, ObjectFault::TruncatedHeader},
    {"section headers cut", [](auto& b) { b.resize(200); }, ObjectFault::TruncatedHeader},
    {"bad magic", [](auto& b) { put16(b, 0, 0x1149); }, ObjectFault::BadMagic},
    {"optional header size", [](auto& b) { put16(b, 16, 70); }, ObjectFault::BadOptionalHeaderSize},
    {"section count", [](auto& b) { put16(b, 2, 0xFFFF); }, ObjectFault::BadOptionalHeaderSize},
    {"raw data past end", [](auto& b) { put32(b, 148 + 28, 0xFFFFFF00); },
     ObjectFault::AreaPastEnd},
    {"raw data size overflows", [](auto& b) { put32(b, 148 + 20, 0xFFFFFFFF); },
     ObjectFault::CountOverflow},
    {"blocks in headers", [](auto& b) { put32(b, 148 + 24, 4); }, ObjectFault::AreaInHeaders},
    {"relocations past end", [](auto& b) { put16(b, 148 + 42, 0xFFFF); }, ObjectFault::AreaPastEnd},
    {"line records past end", [](auto& b) { put32(b, 148 + 36, 630); }, ObjectFault::AreaPastEnd},
    {"block longer than data", [](auto& b) { put32(b, 304 + 8, 3); }, ObjectFault::BadBlocks},
    {"symbol count overflows", [](auto& b) { put32(b, 12, 0xFFFFFFFF); },
     ObjectFault::CountOverflow},
    {"symbol table past end", [](auto& b) { put32(b, 8, 0x7FFFFFF0); }, ObjectFault::AreaPastEnd},
    {"symbol table in headers", [](auto& b) { put32(b, 8, 0); }, ObjectFault::AreaInHeaders},
    {"string table length 3", [](auto& b) { put32(b, 588, 3); }, ObjectFault::BadStringTable},
    {"string table past end", [](auto& b) { put32(b, 588, 48); }, ObjectFault::BadStringTable},
    {"string table missing", [](auto& b) { b.resize(590); }, ObjectFault::BadStringTable},
    {"name offset past table", [](auto& b) { put32(b, 388 + 7 * 20 + 4, 44); },
     ObjectFault::StringOutOfRange},
    {"name offset in length word", [](auto& b) { put32(b, 388 + 7 * 20 + 4, 2); },
     ObjectFault::StringOutOfRange},
    {"name unterminated", [](auto& b) { std::fill(b.begin() + 615, b.end(), 'x'); },
     ObjectFault::UnterminatedString},
    {"aux count past end", [](auto& b) { b[388 + 9 * 20 + 17] = 1; }, ObjectFault::BadAuxCount},
    {"section number too big", [](auto& b) { put16(b, 388 + 6 * 20 + 12, 4); },
     ObjectFault::BadSectionNumber},
    {"section number -3", [](auto& b) { put16(b, 388 + 6 * 20 + 12, 0xFFFD); },
     ObjectFault::BadSectionNumber},
    {"relocation symbol past end", [](auto& b) { put32(b, 356, 10); }, ObjectFault::BadSymbolIndex},
    {"relocation names aux entry", [](auto& b) { put32(b, 356, 1); }, ObjectFault::BadSymbolIndex},
};

TEST(ObjectModule, CorruptFilesGiveTheirFault) {
    const std::vector<uint8_t> good = written(sample_object());
    for (const auto& c : kCorruptions) {
        std::vector<uint8_t> b = good;
        c.apply(b);
        ObjectModule m;
        ObjectError e = read_object(b, m);
        EXPECT_EQ(e.fault, c.fault) << c.what << ": " << e.message;
        EXPECT_FALSE(e.message.empty()) << c.what;
        // A failed read leaves the model empty, even when the fault lies in the symbols at the end
        // of the file.
        EXPECT_TRUE(m.sections.empty() && m.symbols.empty()) << c.what;
    }
}

// A reader that leaves the symbol table out still checks everything else; the faults that
// lie in the symbol and string tables alone go unseen and the sections read as before.
TEST(ObjectModule, ReadWithoutSymbolsSkipsOnlyTheSymbolTable) {
    const std::vector<uint8_t> good = written(sample_object());
    ObjectModule full;
    ASSERT_FALSE(read_object(good, full));
    // The relocation to an auxiliary entry is listed because only the symbol entries show which
    // ones are auxiliary. A relocation to index 10 is not listed: the count in the file header is
    // enough to reject it.
    const std::set<std::string> in_symbol_table = {
        "symbol count overflows",    "symbol table past end",      "symbol table in headers",
        "string table length 3",     "string table past end",      "string table missing",
        "name offset past table",    "name offset in length word", "name unterminated",
        "aux count past end",        "section number too big",     "section number -3",
        "relocation names aux entry"};
    ObjectReadOptions no_symbols;
    no_symbols.symbols = false;
    for (const auto& c : kCorruptions) {
        std::vector<uint8_t> b = good;
        c.apply(b);
        ObjectModule m;
        ObjectError e = read_object(b, m, no_symbols);
        if (!in_symbol_table.count(c.what)) {
            EXPECT_EQ(e.fault, c.fault) << c.what << ": " << e.message;
            continue;
        }
        EXPECT_FALSE(e) << c.what << ": " << e.message;
        // The table is left out even where the damage did not touch it.
        EXPECT_TRUE(m.symbols.empty()) << c.what;
        if (c.fault == ObjectFault::BadSymbolIndex) continue; // its relocation was changed
        EXPECT_EQ(m.sections, full.sections) << c.what;
        EXPECT_EQ(m.lines, full.lines) << c.what;
    }
}

TEST(ObjectModule, EveryTruncationFails) {
    const std::vector<uint8_t> good = written(sample_object());
    // Even losing only the final padding must fail, because the string table's length of 44 still
    // reaches to byte 632.
    for (size_t n = 0; n < good.size(); ++n) {
        ObjectModule m;
        EXPECT_TRUE(read_object(std::span(good).first(n), m)) << n;
    }
}

// Any byte changed to any of a few values: the reader either accepts or reports a fault;
// under a sanitizer build this also proves it never reads outside the file.
TEST(ObjectModule, CorruptedBytesNeverCrash) {
    const std::vector<uint8_t> good = written(sample_object());
    for (size_t i = 0; i < good.size(); ++i)
        for (uint8_t v : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            std::vector<uint8_t> b = good;
            b[i] = v;
            ObjectModule m;
            ObjectError e = read_object(b, m);
            // Whatever the reader accepts must also be a model the writer can hold, so the
            // reader's checks may not be looser than the writer's.
            if (!e) {
                std::vector<uint8_t> again;
                EXPECT_FALSE(write_object(m, again)) << i;
            }
        }
}

TEST(ObjectModule, HeaderOnlyReadChecksMagicFirst) {
    std::vector<uint8_t> b = written(sample_object());
    FileHeader h;
    EXPECT_FALSE(read_file_header(b, h));
    EXPECT_EQ(h.section_count, 3);
    // Clears the high byte of the little-endian magic.
    b[1] = 0;
    EXPECT_EQ(read_file_header(b, h).fault, ObjectFault::BadMagic);
    // The magic is still damaged here, so this also pins the order: a header that is too short is
    // reported before its magic is judged.
    EXPECT_EQ(read_file_header(std::span(b).first(10), h).fault, ObjectFault::TruncatedHeader);
}

TEST(ObjectModule, WriterRefusesModelsTheFormatCannotHold) {
    struct Case {
        const char* what;
        // Each change breaks one rule of the sample. Entry 3 has exactly one auxiliary entry, so a
        // count of 2 claims an ordinary entry and 0 leaves entry 4 without an owner. Dropping a
        // data byte leaves 2 for blocks that need 3, and 0x10000 relocations exceed the 16-bit
        // count in the section header.
        void (*apply)(ObjectModule&);
        ObjectFault fault;
    };
    const Case cases[] = {
        {"missing aux entry", [](ObjectModule& m) { m.symbols[3].aux_count = 2; },
         ObjectFault::BadAuxCount},
        {"orphan aux entry", [](ObjectModule& m) { m.symbols[3].aux_count = 0; },
         ObjectFault::BadAuxCount},
        {"relocation symbol", [](ObjectModule& m) { m.sections[0].relocations[0].symbol = 99; },
         ObjectFault::BadSymbolIndex},
        {"line window", [](ObjectModule& m) { m.sections[0].line_count = 4; },
         ObjectFault::BadLineWindow},
        {"blocks beyond data", [](ObjectModule& m) { m.sections[0].data.pop_back(); },
         ObjectFault::BadBlocks},
        {"section number", [](ObjectModule& m) { m.symbols[6].section = 4; },
         ObjectFault::BadSectionNumber},
        {"NUL in name", [](ObjectModule& m) { m.symbols[7].name = std::string("a\0b", 3); },
         ObjectFault::BadName},
        {"too many relocations", [](ObjectModule& m) { m.sections[0].relocations.resize(0x10000); },
         ObjectFault::CountOverflow},
    };
    for (const auto& c : cases) {
        ObjectModule m = sample_object();
        c.apply(m);
        std::vector<uint8_t> out{1, 2, 3};
        EXPECT_EQ(write_object(m, out).fault, c.fault) << c.what;
        EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3})) << c.what;
    }
}

TEST(ObjectModule, RelocationTypeWord) {
    // 321 is 0x141 and 232 is 0xE8; in these samples the low hex digit carries the width and the
    // digits above it the kind.
    EXPECT_EQ(reloc_kind(321), kRelocBankNum);
    EXPECT_EQ(reloc_width(321), 1);
    EXPECT_EQ(reloc_type(kRelocBitArith, 8), 232);
    // 17 and 18 are 0x11 and 0x12, the same kind with widths 1 and 2, so the name depends on the
    // width as well.
    EXPECT_STREQ(relocation_kind_name(17), "byte");
    EXPECT_STREQ(relocation_kind_name(18), "word");
    EXPECT_STREQ(relocation_kind_name(0x21), "disp8");
    EXPECT_STREQ(relocation_kind_name(0x22), "disp16");
    EXPECT_STREQ(relocation_kind_name(274), "datapos");
    // An unknown kind gives a null pointer, which callers must test before using it as text.
    EXPECT_EQ(relocation_kind_name(0x100), nullptr);
    EXPECT_EQ(relocation_attribute_name(kAttrSecurId), "SECUR_ID");
    EXPECT_EQ(relocation_attribute_name(kAttrBank0 + 3), "BANK3");
    EXPECT_EQ(relocation_attribute_name(2), "");
}

} // namespace
} // namespace q3v::formats
