/*
 * Checks the packing of function-start records, its reversal while copying, and the count that
 * fix_filesym stores. The copy test feeds gen_lineno's output to copy_lno, so both must agree on
 * where the index bytes lie.
 */
#include "compiler/output/lines.h"

#include <gtest/gtest.h>

namespace q3v::lo {
namespace {

using formats::SymbolEntry;

TEST(Lines, OrdinaryAndFunctionStartRecords) {
    std::vector<formats::LineRecord> f;
    EXPECT_TRUE(gen_lineno(f, 0, 0x30, 0, 25, 0));
    EXPECT_TRUE(f.empty()); // no debug information, nothing written
    EXPECT_TRUE(gen_lineno(f, 1, 0x30, 0, 25, 0));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], (formats::LineRecord{0x30, 25, 0}));
    EXPECT_TRUE(gen_lineno(f, 1, 0x40, 7, 0, 0x010203));
    EXPECT_EQ(f[1], (formats::LineRecord{0x01000007, 0, 0x0302}));
    // 0x1000000 is the first position that needs more than 24 bits.
    EXPECT_FALSE(gen_lineno(f, 1, 0x40, 0x1000000, 0, 1));
    EXPECT_EQ(f.size(), 3u); // written all the same
}

TEST(Lines, CopyPatchesTheFunctionAuxEntry) {
    std::vector<SymbolEntry> syms(5, SymbolEntry::symbol("x", 0, 10, 0x20, 2));
    syms[3] = SymbolEntry::symbol("_main", 0, 10, 0x20, 32, 1);
    syms[4] = SymbolEntry::aux_entry();
    std::vector<formats::LineRecord> f;
    gen_lineno(f, 1, 0, 3, 12, 0);
    // The last argument, 3, is the index copy_lno looks up: entry 3 is _main and entry 4 its aux
    // entry. As the second record it lands at 0x400 plus one record of 8 bytes.
    gen_lineno(f, 1, 0, 3, 0, 3);
    gen_lineno(f, 1, 2, 0, 13, 0);
    const auto out = copy_lno(f, 0x400, syms);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1], (formats::LineRecord{3, 0, 0})); // bytes 3, 6 and 7 cleared
    EXPECT_EQ(syms[4].aux_word(2), 0x408u);            // its own file offset
}

// In the second-to-last case the leading class 2 entry does not stop the count, since the first
// entry's class is never looked at.
TEST(Lines, FixFilesymCountsToTheFirstStop) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> classes; // after gsympos
        std::uint32_t want;
    } cases[] = {
        // The value counts the entries from gsympos up to the first external one.
        {"static found", {0, 3, 0, 2, 3}, 7},
        {"no static: unchanged", {0, 0}, 5},
        {"the first entry is always counted", {2, 3}, 6},
        {"public function with debug type", {0, 32}, 5},
    };
    for (const Case& c : cases) {
        // Ten entries fill indexes 0 to 9, so the listed classes start at gsympos 10.
        std::vector<SymbolEntry> syms(10, SymbolEntry::symbol("s", 0, 0, 0, 120));
        syms[0] = SymbolEntry::symbol(".file", 5, -2, 0, 103, 1);
        syms[1] = SymbolEntry::aux_entry();
        for (std::uint8_t k : c.classes)
            syms.push_back(SymbolEntry::symbol("v", 0, 1, 0, k));
        fix_filesym(syms, 0, 10, 0);
        EXPECT_EQ(syms[0].value, c.want) << c.name;
    }
}

} // namespace
} // namespace q3v::lo
