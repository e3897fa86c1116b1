/*
 * Exercises the symbol table through its public calls and reads the entries back by position. The
 * heading group puts the file entry at 0, its file name at 1, the module at 2 and the section
 * symbols from 3 on, and the tests rely on those places. Renamed sections are fed from an
 * in-memory chain of section records.
 */
#include "compiler/output/symtab.h"

#include <gtest/gtest.h>

#include <map>

namespace q3v::lo {
namespace {

// The two lead-byte ranges of Shift-JIS; the 0x82 in the cases below falls into the first.
int sjis_lead(int b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

TEST(Symtab, ModuleNameIsCutWithoutSplittingACharacter) {
    struct Case {
        std::string name;
        bool kanji;
        std::string want;
    } cases[] = {
        {"UNIT", false, "UNIT"},
        {"ABCDEFGHIJ", false, "ABCDEFGH"},
        {"ABCDEFG\x82\xA0", true, "ABCDEFG"}, // 7 bytes and a double-byte character
        {"ABCDEF\x82\xA0Z", true, "ABCDEF\x82\xA0"},
        {"ABCDEFG\x82\xA0", false, "ABCDEFG\x82"}, // without the kanji mode: bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(module_symbol_name(c.name, c.kanji ? sjis_lead : nullptr), c.want) << c.name;
    SymbolTable t;
    // The same cut must take place when the lead test reaches the table through the file group.
    t.gen_filename(ObjectConfig{}, SectionTable(false), {"u.c", "ABCDEFG\x82\xA0", true, sjis_lead},
                   {}, {});
    EXPECT_EQ(t.entries()[2].name, "ABCDEFG");
}

TEST(Symtab, FileEntryNamesTheSourceBaseName) {
    // Longer than the 14 bytes the short form keeps, so the two modes give different names.
    const std::string longname = "a_source_file_of_23.c.x"; // 23 characters
    struct Case {
        bool long_names;
        std::string want;
    } cases[] = {{true, longname}, {false, longname.substr(0, 14)}};
    for (const Case& c : cases) {
        SymbolTable t;
        ObjectConfig cfg;
        t.gen_filename(cfg, SectionTable(false), {"dir/sub/" + longname, "M", c.long_names}, {},
                       {});
        ASSERT_GE(t.entries().size(), 3u);
        EXPECT_EQ(t.entries()[0].name, ".file");
        EXPECT_EQ(t.entries()[2].name, "M");
        // The directories are gone in both modes, and the cut applies to what remains after the
        // last slash.
        EXPECT_EQ(t.entries()[1].file_name, c.want);
        // A second call writes nothing.
        const std::size_t n = t.entries().size();
        // A different source name is passed, yet the group already written has to stay as it is.
        t.gen_filename(cfg, SectionTable(false), {"x.c", "M", true}, {}, {});
        EXPECT_EQ(t.entries().size(), n);
        EXPECT_EQ(t.entries()[t.sx_code()].name, "@@CODE");
    }
}

TEST(Symtab, WorkAreaSymbolsAndTheirValues) {
    struct Case {
        std::uint32_t code;
        const char* name;
        std::uint32_t value;
    } cases[] = {{32, "_@KREG00", 0x1000},  {47, "_@KREG15", 0x100F},  {64, "_@NRARG0", 0x1010},
                 {80, "_@NRAT00", 0x1020},  {130, "_@RTARG0", 0x104C}, {137, "_@RTARG7", 0x1053},
                 {139, "_@RTARG2", 0x104E}, {143, "_@RTARG4", 0x1050}};
    for (const Case& c : cases) {
        // A fresh table for each case, so a slot filled by one code cannot supply the result for
        // another that shares it.
        SymbolTable t;
        const std::uint32_t i = t.gen_saddrsym(c.code);
        EXPECT_EQ(t.entries()[i].name, c.name) << c.code;
        // 139 and 143 have the names and values of 132 and 134: 2 * 139 + 0xF38 = 0x104E and 4 *
        // 143 + 0xE14 = 0x1050.
        EXPECT_EQ(t.entries()[i].value, c.value) << c.code;
        EXPECT_EQ(t.gen_saddrsym(c.code), i) << c.code; // once per location
    }
}

// A data section renamed in the source gets one more symbol per name its records give, each
// name once in a row; file-start records and the base name add none, a record without a name
// is reported, and a chain that comes back on itself ends.
TEST(Symtab, RenamedDataSectionsGetTheirNames) {
    const std::map<std::uint32_t, SectionRecordView> recs = {
        {10, {true, "MYDATA", 5, 20}}, {20, {true, "MYDATA", 7, 30}}, {30, {true, "@@DATA", 9, 40}},
        {40, {false, "", 3, 50}},      {50, {true, "OTHER", 0, 60}},  {60, {true, "SECOND", 2, 70}},
        {70, {true, "MYDATA", 4, 10}},
    };
    std::vector<std::string> internal;
    FileGroup fg{"u.c",
                 "M",
                 true,
                 nullptr,
                 [&](std::uint32_t pos) -> std::optional<SectionRecordView> {
                     // Position 99 is not in the map and stands for a record out of reach, which
                     // ends that section's walk after its base name.
                     auto it = recs.find(pos);
                     if (it == recs.end()) return std::nullopt;
                     return it->second;
                 },
                 [&](const char* text) { internal.push_back(text); }};
    SectionTable tab(false);
    tab[kSecData].first_record = 10;
    tab[kSecBits].first_record = 99; // beyond the file
    SymbolTable t;
    t.gen_filename(ObjectConfig{}, tab, fg, {}, {});
    std::vector<std::pair<std::string, std::int16_t>> names;
    // Starts after the file entry, its auxiliary entry and the module symbol.
    for (std::size_t i = 3; i < t.entries().size(); ++i)
        names.emplace_back(t.entries()[i].name, t.entries()[i].section);
    // The added names follow their section's base symbol directly and carry its section number.
    const std::vector<std::pair<std::string, std::int16_t>> want = {
        {"@@BITS", sn_bits},     {"@@CNST", sn_cnst}, {"@@R_INIT", sn_r_init}, {"@@INIT", sn_init},
        {"@@DATA", sn_data},     {"MYDATA", sn_data}, {"SECOND", sn_data},     {"MYDATA", sn_data},
        {"@@R_INIS", sn_r_inis}, {"@@INIS", sn_inis}, {"@@DATS", sn_dats},     {"@@CALT", sn_calt},
        {"@@CODE", sn_code},     {"@@CALF", sn_calf}};
    EXPECT_EQ(names, want);
    // The bits section is handled before the data section, so the report for position 99 comes
    // ahead of the one for the nameless record 40.
    EXPECT_EQ(internal, (std::vector<std::string>{"gen_sectname2:section record beyond $11",
                                                  "gen_sectname2:sec.name is NULL"}));
    EXPECT_EQ(t.entries()[t.sx_code()].name, "@@CODE");
}

} // namespace
} // namespace q3v::lo
