/*
 * Checks the library writer, the full reader, the index-only reader, the single-member reader and
 * the public-symbol collector against one another and against literal bytes. Several tests start
 * from build_library, which writes three generated modules into one byte vector; they then read it
 * back, look at fixed offsets, or damage a copy and compare the fault. Libraries hold views into
 * byte vectors, so those vectors must stay alive and unresized while a library is in use. Error
 * values convert to true on a fault, so EXPECT_FALSE on a result means success.
 */
#include "formats/library_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "formats/object_test_support.h"

namespace q3v::formats {
namespace {

using namespace testing;

// lib.members[j].data views the buffer of modules[j]. Moving a Built keeps those buffers in place,
// but the spans of a copy would still point into the modules of its source.
struct Built {
    std::vector<std::vector<uint8_t>> modules;
    Library lib;
    std::vector<uint8_t> bytes;
};

// Three members: a short name, a 15-character name and a long name; the second module has
// no public symbols. Module sizes are odd, so members start at odd offsets.
Built build_library() {
    Built b;
    ObjectModule m1 = sample_object("one.asm", "_one_public");
    ObjectModule m2 = sample_object("two.asm", "x");
    // Taking both entries out of the public classes leaves the second module nothing to index, so
    // the index goes straight from member 0 to member 2.
    m2.symbols[7].storage_class = kClassLocalLabel;
    m2.symbols[9].storage_class = kClassLocalAbsolute;
    ObjectModule m3 = sample_object("three.asm", "_three");
    m3.symbols[9].name = "BIT3";
    for (auto* m : {&m1, &m2, &m3}) {
        b.modules.push_back(written(*m));
        // Must happen before the spans are taken below, because push_back may move the buffer.
        b.modules.back().push_back(0xEE); // odd size
    }
    // Lengths 5, 15 and 22: the second is the longest name that still fits the short form, the
    // third needs the long form.
    const std::string names[] = {"a.rel", "fifteen_chars.r", "a_long_module_name.rel"};
    b.lib.index_date = index_date_text(1700000500);
    for (uint32_t j = 0; j < 3; ++j) {
        LibraryMember mem;
        mem.name = names[j];
        mem.date = member_date_text(int32_t(1700000000 + j));
        mem.data = b.modules[j];
        b.lib.members.push_back(mem);
        std::vector<std::string> pubs;
        EXPECT_FALSE(module_public_symbols(b.modules[j], pubs));
        // Rising j keeps the member numbers from decreasing, as write_library demands. No entry is
        // added here for the long name, since the writer supplies it.
        for (auto& p : pubs)
            b.lib.index.push_back({p, j, false, 0});
    }
    EXPECT_FALSE(write_library(b.lib, b.bytes));
    return b;
}

// The length is explicit, so NUL bytes inside the range are kept and compared.
std::string text_at(const std::vector<uint8_t>& b, size_t off, size_t n) {
    return std::string(reinterpret_cast<const char*>(&b.at(off)), n);
}

TEST(LibraryFile, RoundTrip) {
    Built b = build_library();
    Library back;
    auto e = read_library(b.bytes, back);
    ASSERT_FALSE(e) << e.message;
    EXPECT_EQ(back.index_date, "1700000500");
    ASSERT_EQ(back.members.size(), 3u);
    for (size_t j = 0; j < 3; ++j) {
        EXPECT_EQ(back.members[j].name, b.lib.members[j].name);
        EXPECT_EQ(back.members[j].date, b.lib.members[j].date);
        EXPECT_TRUE(std::ranges::equal(back.members[j].data, b.modules[j]));
        ObjectModule m;
        EXPECT_FALSE(read_object(back.members[j].data, m)) << j;
    }
    // Symbols of each member in order; the long-name entry last of its member.
    std::vector<std::tuple<std::string, uint32_t, bool>> got;
    for (const auto& ie : back.index) {
        got.emplace_back(ie.name, ie.member, ie.member_name);
        EXPECT_EQ(ie.member_offset, back.members[ie.member].header_offset);
    }
    using T = std::tuple<std::string, uint32_t, bool>;
    EXPECT_EQ(got, (std::vector<T>{T{"_one_public", 0, false}, T{"BITSYM", 0, false},
                                   T{"_three", 2, false}, T{"BIT3", 2, false},
                                   T{"a_long_module_name.rel", 2, true}}));
    EXPECT_EQ(back.find_member("fifteen_chars.r"), 1u);
    EXPECT_EQ(back.find_member("FIFTEEN_CHARS.R"), Library::npos);
    // Members are not aligned: the first header stands at 148 and its module has an odd size, so
    // 148 + 60 + size is odd.
    EXPECT_EQ(back.members[1].header_offset % 2, 1u);

    // Writing what was read gives the same bytes.
    std::vector<uint8_t> again;
    // `back` already holds the long-name entry marked member_name. The writer ignores it and makes
    // its own, otherwise the name would appear twice.
    ASSERT_FALSE(write_library(back, again));
    EXPECT_EQ(again, b.bytes);
}

TEST(LibraryFile, Layout) {
    Built b = build_library();
    const auto& f = b.bytes;
    EXPECT_EQ(text_at(f, 0, 8), "!LIBQ3V\n");
    // Index header: empty name, date, fixed texts, size, end mark. Names "_one_public",
    // "BITSYM", "_three", "BIT3" and the long member name take 54 bytes, so 2 of padding:
    // 4 + 5 * 4 + 54 + 2 = 80.
    EXPECT_EQ(text_at(f, 8, 60), "/               1700000500  0     0     0       80        '\n");
    // The index body starts at 68 with the count, then one 4-byte offset per entry at 72 to 88,
    // then the names from 92.
    EXPECT_EQ(get32(f, 68), 5u);
    Library lib;
    ASSERT_FALSE(read_library(f, lib));
    uint32_t first = lib.members[0].header_offset;
    EXPECT_EQ(first, 68u + 80u);
    EXPECT_EQ(get32(f, 72), first);
    EXPECT_EQ(get32(f, 76), first);
    // Third entry, "_three": it already points at member 2, because member 1 contributes no entry.
    EXPECT_EQ(get32(f, 80), lib.members[2].header_offset);
    EXPECT_EQ(text_at(f, first, 16), "a.rel/          ");
    EXPECT_EQ(text_at(f, first + 16, 44),
              "1700000000  0     0     0       " + std::to_string(b.modules[0].size()) +
                  std::string(10 - std::to_string(b.modules[0].size()).size(), ' ') + "'\n");
    // Fifteen characters and the slash fill the 16-byte field, leaving no room for padding.
    EXPECT_EQ(text_at(f, lib.members[1].header_offset, 16), "fifteen_chars.r/");
    // Long form: 0, position of the text in the index, length with its NUL, 0.
    uint32_t h3 = lib.members[2].header_offset;
    EXPECT_EQ(get32(f, h3), 0u);
    uint32_t pos = get32(f, h3 + 4);
    // Absolute file offset, not relative to the index body: count, five offsets and the four
    // symbol names with their NULs come first, which gives 123.
    EXPECT_EQ(pos, 68u + 4 + 20 + 12 + 7 + 7 + 5);
    EXPECT_EQ(get32(f, h3 + 8), 23u);
    EXPECT_EQ(get32(f, h3 + 12), 0u);
    EXPECT_EQ(text_at(f, pos, 23), std::string("a_long_module_name.rel\0", 23));
    // No filler between members and none at the end.
    EXPECT_EQ(lib.members[1].header_offset, first + 60 + b.modules[0].size());
    EXPECT_EQ(f.size(), h3 + 60 + b.modules[2].size());
}

TEST(LibraryFile, EmptyLibraryIsAnEmptyFile) {
    Library lib;
    lib.index_date = "1";
    // Starts non-empty to prove that the writer clears old output; `back.index_date` below does
    // the same for the reader.
    std::vector<uint8_t> out{9};
    ASSERT_FALSE(write_library(lib, out));
    EXPECT_TRUE(out.empty());
    Library back;
    back.index_date = "x";
    ASSERT_FALSE(read_library(out, back));
    EXPECT_TRUE(back.members.empty() && back.index.empty() && back.index_date.empty());
}

TEST(LibraryFile, IndexPadding) {
    std::vector<uint8_t> mod = written(sample_object("p.asm", "x"));
    // The body is padded to a multiple of 4. "abcd" gives 4 + 4 + 5 = 13, padded to 16; "abc"
    // gives 4 + 4 + 4 = 12 and needs none.
    for (auto [name, padding] : {std::pair{"abcd", 3}, std::pair{"abc", 0}}) {
        Library lib;
        lib.index_date = "0";
        lib.members.push_back({"m.rel", "0", mod, 0, 0});
        lib.index.push_back({name, 0, false, 0});
        std::vector<uint8_t> out;
        ASSERT_FALSE(write_library(lib, out));
        size_t size = 4 + 4 + std::string(name).size() + 1 + padding;
        EXPECT_EQ(text_at(out, 8 + 48, 10),
                  std::to_string(size) + std::string(size < 10 ? 9 : 8, ' '));
        Library back;
        ASSERT_FALSE(read_library(out, back));
        EXPECT_EQ(back.members[0].header_offset, 68 + size);
    }
}

TEST(LibraryFile, IndexOnlyAndMemberAt) {
    Built b = build_library();
    std::string date;
    std::vector<IndexEntry> entries;
    ASSERT_FALSE(read_library_index(b.bytes, date, entries));
    ASSERT_EQ(entries.size(), 5u);
    LibraryMember m;
    // Entry 4 is the long-name entry, the last of member 2. A single member can be read without
    // the others, but the whole file is passed because its name text lies in the index.
    ASSERT_FALSE(read_member_at(b.bytes, entries[4].member_offset, m));
    EXPECT_EQ(m.name, "a_long_module_name.rel");
    EXPECT_TRUE(std::ranges::equal(m.data, b.modules[2]));
    // One byte further on, the size field and end mark no longer line up with the header layout.
    EXPECT_EQ(read_member_at(b.bytes, entries[4].member_offset + 1, m).fault,
              LibraryFault::BadMemberHeader);
}

TEST(LibraryFile, CorruptFilesGiveTheirFault) {
    const Built b = build_library();
    Library ok;
    ASSERT_FALSE(read_library(b.bytes, ok));
    const uint32_t m1 = ok.members[1].header_offset, m2 = ok.members[2].header_offset;
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> apply;
        LibraryFault fault;
    };
    // Positions follow from the layout: the index header is at 8, its size field at 56, its body
    // at 68. The last name's NUL is body byte 77 and the padding is 78 and 79, so filling three
    // bytes leaves no terminator. A count of 0x40000000 times 4 is 2^32, which wraps to 0 in 32
    // bits. Bytes 72 and 80 hold the first and third offsets. A long-name length of 22 instead of
    // 23 ends on the final letter, not on the NUL.
    const Case cases[] = {
        {"short magic", [](auto& f) { f.resize(5); }, LibraryFault::NotLibrary},
        {"bad magic", [](auto& f) { f[7] = '\r'; }, LibraryFault::NotLibrary},
        {"index header cut", [](auto& f) { f.resize(40); }, LibraryFault::TruncatedHeader},
        {"no index", [](auto& f) { f[8] = 'x'; }, LibraryFault::NoIndex},
        {"size not decimal", [](auto& f) { f[8 + 49] = 'z'; }, LibraryFault::BadMemberHeader},
        {"size empty", [](auto& f) { std::fill_n(f.begin() + 56, 10, ' '); },
         LibraryFault::BadMemberHeader},
        {"end mark", [](auto& f) { f[8 + 58] = '`'; }, LibraryFault::BadMemberHeader},
        {"index past end", [](auto& f) { std::copy_n("9999999   ", 10, f.begin() + 56); },
         LibraryFault::MemberPastEnd},
        {"index count overflows", [](auto& f) { put32(f, 68, 0x40000000); },
         LibraryFault::BadIndex},
        {"last name unterminated", [](auto& f) { std::fill_n(f.begin() + 68 + 77, 3, 'x'); },
         LibraryFault::BadIndex},
        {"padding not zero", [](auto& f) { f[68 + 79] = 1; }, LibraryFault::BadIndex},
        {"offsets decrease", [m2](auto& f) { put32(f, 72, m2); }, LibraryFault::BadIndexOffset},
        {"offset names no member", [m1](auto& f) { put32(f, 80, m1 + 1); },
         LibraryFault::BadIndexOffset},
        {"member cut", [](auto& f) { f.pop_back(); }, LibraryFault::MemberPastEnd},
        {"trailing bytes", [](auto& f) { f.push_back('x'); }, LibraryFault::TruncatedHeader},
        {"short name without slash", [m1](auto& f) { f[m1 + 15] = 'x'; },
         LibraryFault::BadMemberHeader},
        {"long name past end", [m2](auto& f) { put32(f, m2 + 4, 0xFFFFFFF0); },
         LibraryFault::LongNameOutOfRange},
        {"long name without NUL", [m2](auto& f) { put32(f, m2 + 8, 22); },
         LibraryFault::LongNameOutOfRange},
        {"long name empty", [m2](auto& f) { put32(f, m2 + 8, 0); },
         LibraryFault::LongNameOutOfRange},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so damage does not add up.
        std::vector<uint8_t> f = b.bytes;
        c.apply(f);
        Library lib;
        LibraryError e = read_library(f, lib);
        EXPECT_EQ(e.fault, c.fault) << c.what << ": " << e.message;
        EXPECT_FALSE(e.message.empty());
        // A failed read must leave no partly filled library behind.
        EXPECT_TRUE(lib.members.empty() && lib.index.empty()) << c.what;
    }
}

TEST(LibraryFile, TruncationsAndCorruptionsNeverCrash) {
    const Built b = build_library();
    // Starts at 1 because zero bytes are a valid empty library; every other proper prefix must
    // fail.
    for (size_t n = 1; n < b.bytes.size(); ++n) {
        Library lib;
        EXPECT_TRUE(read_library(std::span(b.bytes).first(n), lib)) << n;
    }
    // The values are NUL, space, slash, the digit 9 and 0xFF, which matter to names, padding and
    // decimal fields. The range takes in the magic, the index and the first member header.
    for (size_t i = 0; i < 400 && i < b.bytes.size(); ++i)
        for (uint8_t v : {0x00, 0x20, 0x2F, 0x39, 0xFF}) {
            std::vector<uint8_t> f = b.bytes;
            f[i] = v;
            Library lib;
            if (!read_library(f, lib)) {
                // A damaged file may still read without a fault; what it yields must then pass
                // through the writer without a crash, whatever the writer returns.
                std::vector<uint8_t> again;
                (void)write_library(lib, again);
            }
        }
}

TEST(LibraryFile, WriterRefusesWhatItCannotStore) {
    // Three zero bytes are no object module, yet the long-name case below succeeds: the writer
    // stores member data without parsing it.
    std::vector<uint8_t> mod(3, 0);
    auto lib_with = [&](std::string name) {
        Library l;
        l.index_date = "0";
        l.members.push_back({std::move(name), "0", mod, 0, 0});
        return l;
    };
    std::vector<uint8_t> out;
    EXPECT_EQ(write_library(lib_with(""), out).fault, LibraryFault::BadName);
    EXPECT_EQ(write_library(lib_with("a/b.rel"), out).fault, LibraryFault::BadName);
    // A slash ends a short name, so it is refused there, but the long form ends with a NUL and may
    // contain slashes.
    EXPECT_FALSE(write_library(lib_with("dir/with/slash/long.rel"), out));
    Library l = lib_with("a.rel");
    l.members.push_back({"b.rel", "0", mod, 0, 0});
    l.index = {{"S1", 1, false, 0}, {"S0", 0, false, 0}};
    EXPECT_EQ(write_library(l, out).fault, LibraryFault::BadOrder);
    // With two members, number 2 is one past the last.
    l.index = {{"S", 2, false, 0}};
    EXPECT_EQ(write_library(l, out).fault, LibraryFault::BadOrder);
    // The bad entry has to go first, so that the 13-character date, one more than its field holds,
    // is the only fault left.
    l.index.clear();
    l.index_date = "1234567890123";
    EXPECT_EQ(write_library(l, out).fault, LibraryFault::BadName);
}

TEST(LibraryFile, ModulePublicSymbols) {
    ObjectModule m = sample_object("f.asm", std::string(300, 'P'));
    std::vector<std::string> pubs;
    ASSERT_FALSE(module_public_symbols(written(m), pubs));
    ASSERT_EQ(pubs.size(), 2u);
    EXPECT_EQ(pubs[0], std::string(256, 'P'));

    m.symbols[0].storage_class = kClassModule;
    EXPECT_EQ(module_public_symbols(written(m), pubs).fault, ObjectFault::NoFileEntry);
    std::vector<uint8_t> bad = written(m);
    // The first entry is still not a file entry here, so BadMagic shows that the object reader's
    // fault comes first.
    put16(bad, 0, 0);
    EXPECT_EQ(module_public_symbols(bad, pubs).fault, ObjectFault::BadMagic);
}

} // namespace
} // namespace q3v::formats
