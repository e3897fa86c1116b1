// The symbol table list and the cross-reference list of a small module, and the scope
// records of source-level debug output.
#include "asm/assembler/symbol_list.h"

#include "asm/assembler/assembler.h"
#include "asm/assembler/line_records.h"
#include "asm/assembler/passes.h"
#include "asm/assembler/run_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::asm_ {
namespace {

namespace fs = std::filesystem;

// The $PROCESSOR line does not count in the expected statement numbers: PUBLIC is statement 1, the
// label LAB 6 and the last branch 11. LAB has the value 1 because one NOP stands before it in the
// segment.
const char* const kSource = "$PROCESSOR(q3v0a12)\n"
                            "\tPUBLIC\tLAB\n"
                            "\tEXTRN\tEXT1\n"
                            "CNT\tEQU\t12H\n"
                            "\tCSEG\n"
                            "\tNOP\n"
                            "LAB:\tNOP\n"
                            "\tBR\tLAB\n"
                            "\tCALL\t!EXT1\n"
                            "\tMOV\tA, #CNT\n"
                            "\tBR\tLAB\n"
                            "\tBR\t!NOWHERE\n"
                            "\tEND\n";

// Runs the whole assembler on kSource in the fixture's directory, so the lists are checked with
// real symbols, segments and references.
class Lists : public test::AssemblerRun {
  protected:
    Lists() : AssemblerRun("asm4lst") {}

    // Assembles kSource and returns the list section for `width`.
    std::optional<ListSection> section(std::vector<std::string> options, int width) {
        const std::string src = dir_ + "/t.asm";
        // The temporary stream closes at the end of this statement, so the source is complete on
        // disk before the assembler opens it.
        std::ofstream(src, std::ios::binary) << kSource;
        std::vector<std::string> args{"raq3v0", src, "-no", "-p" + dir_ + "/t.prn"};
        args.insert(args.end(), options.begin(), options.end());
        // Filled from inside the callback, while the Assembler is at hand, and returned by value.
        // It stays empty if the run asks for neither list.
        std::optional<ListSection> s;
        run_assembler(std::move(args), "",
                      [&](Assembler& a) { s = a.statements().symbol_list_section(width, false); });
        return s;
    }
};

// Matches only at the start of a line. Callers add a blank to short names, as in "LAB ", so that a
// longer name with the same beginning does not match. A miss returns a message, which then shows
// in the failed comparison.
std::string find_line(const ListSection& s, std::string_view start) {
    for (const std::string& l : s.lines)
        if (l.rfind(start, 0) == 0) return l;
    return "(no line starting with " + std::string(start) + ")";
}

TEST_F(Lists, CrossReferenceListShowsDeclarationDefinitionAndUses) {
    auto s = section({"-kx", "-ks"}, 132); // both: only the cross-reference list
    ASSERT_TRUE(s);
    ASSERT_GE(s->header.size(), 3u);
    EXPECT_EQ(s->header[0], "          Cross-Reference List");
    EXPECT_EQ(s->header[2], "NAME             VALUE  R ATTR  RTYP SEGNAME  XREFS");
    // PUBLIC in statement 1 is the declaration and the label in statement 6 the definition; the
    // branches in 7 and 10 are uses.
    EXPECT_EQ(find_line(*s, "LAB "),
              "LAB                1H   R ADDR  PUB  ?CSEG        1@     6#     7     10");
    EXPECT_EQ(find_line(*s, "EXT1"), "EXT1            ----H   E       EXT               2@     8");
    EXPECT_EQ(find_line(*s, "CNT "), "CNT               12H     NUM                     3#     9");
    EXPECT_EQ(find_line(*s, "NOWHERE"), "NOWHERE         ******* * ***** ****             11");
}

// LAB has four references, so the fourth, 10, must move to a second line behind 45 blanks, the
// width of the name and field columns.
TEST_F(Lists, CrossReferencesWrapAfterTheLastColumn) {
    // At width 66 three references fit a line with long names: (66 - 45) / 7.
    auto s = section({"-kx"}, 66);
    ASSERT_TRUE(s);
    std::string lab = find_line(*s, "LAB ");
    EXPECT_EQ(lab, "LAB                1H   R ADDR  PUB  ?CSEG        1@     6#     7");
    auto it = std::find(s->lines.begin(), s->lines.end(), lab);
    ASSERT_NE(it + 1, s->lines.end());
    EXPECT_EQ(*(it + 1), std::string(45, ' ') + "    10");
}

// At this width 132 / 53 gives two entries a line. The sorted order is ?CSEG, CNT, EXT1, LAB,
// NOWHERE, so the first two lines hold the first four.
TEST_F(Lists, SymbolTableListPutsFourShortOrTwoLongEntriesOnALine) {
    auto s = section({"-ks"}, 132);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->header[0], "          Symbol Table List");
    // Long names (the default) at width 132: two entries per line.
    EXPECT_EQ(s->header[2], " VALUE  ATTR  RTYP NAME                             "
                            " VALUE  ATTR  RTYP NAME");
    ASSERT_FALSE(s->lines.empty());
    // '?' sorts before the letters; the second entry of a line ends it with the whole name.
    EXPECT_EQ(s->lines[0],
              "        CSEG       ?CSEG                              12H   NUM        CNT");
    EXPECT_EQ(s->lines[1],
              "----H         EXT  EXT1                                1H   ADDR  PUB  LAB");
}

TEST_F(Lists, NoListOptionGivesNoSection) {
    EXPECT_FALSE(section({"-nks", "-nkx"}, 132));
}

// Scope records as includes and macro expansions announce themselves.
TEST(Scopes, IncludePairAndEmptyMacroExpansion) {
    Settings s;
    s.input = "t.asm";
    std::ostringstream out;
    Assembler a(std::move(s), out);
    LineRecords l(a);
    l.begin_pass(2);
    l.segment_entered(1, true, 0);
    l.statement_line(1, 0, 5);
    l.code_emitted(1);
    l.end_statement();
    l.include_begin("dir/sub.inc");
    l.statement_line(1, 1, 1);
    l.code_emitted(2);
    l.end_statement();
    l.include_end();
    l.macro_begin("EMPTY");
    l.macro_end(); // produced nothing: both records go again
    l.macro_begin("ADDX");
    l.statement_line(1, 3, 9);
    l.code_emitted(2);
    l.end_statement();
    l.macro_end();
    l.close_open_scopes();

    const auto& sc = l.scopes();
    // The code segment, the include pair and the ADDX pair make five. EMPTY leaves nothing behind,
    // not even a gap in the indexes: ADDX starts at 10, directly after the include pair's 5 to 9.
    ASSERT_EQ(sc.size(), 5u);
    EXPECT_EQ(sc[0].kind, ScopeKind::CodeSegment);
    EXPECT_EQ(sc[1].kind, ScopeKind::IncludeBegin);
    EXPECT_EQ(sc[1].name, "sub.inc");
    EXPECT_EQ(sc[1].entry_index, 5u);
    EXPECT_EQ(sc[2].kind, ScopeKind::IncludeEnd);
    EXPECT_EQ(sc[2].entry_index, 8u); // the pair advances the index by 5
    EXPECT_EQ(sc[2].partner, 5u);
    EXPECT_EQ(sc[3].kind, ScopeKind::MacroBegin);
    EXPECT_EQ(sc[3].entry_index, 10u);
    EXPECT_EQ(sc[4].partner, 10u);
    EXPECT_EQ(l.scope_entry_count(), 11u);

    const auto& r = l.records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], (formats::LineRecord{3, 0, 0}));
    // From here on, the first two numbers are the second and third arguments of the matching
    // statement_line call. The third tells where the line stood: 0 in the main text, 2 in the
    // include, 1 in the macro.
    EXPECT_EQ(r[1], (formats::LineRecord{0, 5, 0}));
    EXPECT_EQ(r[2], (formats::LineRecord{1, 1, 2}));
    EXPECT_EQ(r[3], (formats::LineRecord{3, 9, 1}));

    std::vector<formats::SymbolEntry> e;
    l.append_scope_entries(e);
    // Each entry_index above is 3 more than the entry's place in this vector: .bi at 2 has 5, .ei
    // at 5 has 8 and ADDX at 7 has 10.
    ASSERT_EQ(e.size(), 11u);
    EXPECT_EQ(e[0].name, ".asm");
    EXPECT_EQ(e[2].name, ".bi");
    EXPECT_EQ(e[2].aux_count, 2);
    EXPECT_EQ(e[4].file_name, "sub.inc");
    EXPECT_EQ(e[5].name, ".ei");
    EXPECT_EQ(e[7].name, "ADDX");
    EXPECT_EQ(e[9].name, ".em");
}

TEST(Scopes, RepeatBlockGivesOneRecordOfItsEnclosingKind) {
    Settings s;
    s.input = "t.asm";
    std::ostringstream out;
    Assembler a(std::move(s), out);
    LineRecords l(a);
    l.begin_pass(2);
    l.segment_entered(1, true, 0);
    l.macro_begin("M");
    l.repeat_begin(4, 7);
    for (int i = 0; i < 3; ++i) {
        l.statement_line(1, 4 + static_cast<uint32_t>(i), 8);
        l.code_emitted(1);
        l.end_statement();
    }
    l.repeat_end();
    l.macro_end();
    const auto& r = l.records();
    ASSERT_EQ(r.size(), 2u);
    // The one record carries the 4 and 7 given to repeat_begin, and the 1 of the macro around the
    // block.
    EXPECT_EQ(r[1], (formats::LineRecord{4, 7, 1}));
}

} // namespace
} // namespace q3v::asm_
