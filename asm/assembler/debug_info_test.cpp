// The compiler's and the preprocessor's debug lines through the statement layer: the tool
// words of the optional header, the debug entries in place of ".file", the line records of
// $DGL, the line-only mode and the check of the local labels of C sources.
#include "asm/assembler/debug_info.h"

#include "asm/assembler/assembler.h"
#include "asm/assembler/line_records.h"
#include "asm/assembler/passes.h"
#include "asm/assembler/run_test_support.h"
#include "formats/object_module.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::asm_ {
namespace {

namespace fs = std::filesystem;
namespace fm = q3v::formats;

using Result = test::AsmResult;

class DebugLines : public test::AssemblerRun {
  protected:
    DebugLines() : AssemblerRun("asm4dbg") {}

    Result assemble(const std::string& text, std::vector<std::string> options = {}) {
        const std::string src = dir_ + "/t.asm", rel = dir_ + "/t.rel";
        std::ofstream(src, std::ios::binary) << text;
        std::vector<std::string> args{"raq3v0", src, "-o" + rel, "-np"};
        args.insert(args.end(), options.begin(), options.end());
        return run_assembler(std::move(args), rel);
    }
};

const char* const kCompilerSource = "$PROCESSOR(q3v0a12)\n"
                                    "$TOL_INF 03FH, 0320H, 02H, 0200H, 1000H\n"
                                    "$DGS FIL_NAM, .file, 0, 0FFFEH, 3FH, 67H, 1, 0\n"
                                    "$DGS AUX_FIL, main.c\n"
                                    "$DGS MOD_NAM, main, 0, 0FFFEH, 0, 77H, 0, 0\n"
                                    "$DGS GLV_SYM, _main, U, 1, 24H, 2, 1, 0\n"
                                    "$DGS AUX_FUN, 0, U, U, 0, 0\n"
                                    "\tPUBLIC\t_main\n"
                                    "\tCSEG\n"
                                    "_main:\n"
                                    "$DGL 1,3\n"
                                    "$DGL 0,1\n"
                                    "\tMOV\tA, X\n"
                                    "$DGL 0,2\n"
                                    "?L1:\tNOP\n"
                                    "%s"
                                    "??ee_main:\n"
                                    "\tBR\t!_main\n"
                                    "\tEND\n";

std::string compiler_source(const std::string& extra = "") {
    char buf[1024];
    std::snprintf(buf, sizeof buf, kCompilerSource, extra.c_str());
    return buf;
}

TEST_F(DebugLines, CompilerSourceGivesHeaderWordsDebugEntriesAndFunctionLines) {
    Result r = assemble(compiler_source(), {"-nga"});
    ASSERT_EQ(r.rc, 0) << r.out;
    ASSERT_TRUE(r.has_object);
    const fm::ToolBlock& t = r.m.optional.tool;
    EXPECT_EQ(t.compiler_version, 0x0320);
    EXPECT_EQ(t.compiler_diagnostics, 2);
    EXPECT_EQ(t.flash_option, 0x0200);
    EXPECT_EQ(t.flash_start, 0x1000);
    EXPECT_EQ(t.preprocessor_version, 0);

    const auto& sy = r.m.symbols;
    ASSERT_GE(sy.size(), 6u);
    EXPECT_EQ(sy[0].name, ".file");
    EXPECT_EQ(sy[0].type, 0x3F);
    EXPECT_EQ(sy[1].file_name, "main.c");
    EXPECT_EQ(sy[2].name, "main");
    EXPECT_EQ(sy[2].storage_class, 0x77);
    EXPECT_EQ(sy[3].name, "_MAIN"); // names folded as the run folds them
    EXPECT_EQ(sy[3].section, 1);
    EXPECT_EQ(sy[3].aux_count, 1);
    // AUX_FUN: the function's size from the end label, the offset of its line records.
    EXPECT_EQ(sy[4].aux_word(1), 2u);
    ASSERT_EQ(r.m.sections.size(), 1u);
    // The first ordinary symbol follows the debug entries; "?L" labels are not written.
    EXPECT_EQ(sy[5].name, "?CSEG");
    for (const auto& e : sy)
        EXPECT_NE(e.name, "?L1");
    // The relocation against _main names its debug entry.
    ASSERT_EQ(r.m.sections[0].relocations.size(), 1u);
    EXPECT_EQ(r.m.sections[0].relocations[0].symbol, 3u);

    ASSERT_EQ(r.m.lines.size(), 3u);
    EXPECT_EQ(r.m.lines[0], (fm::LineRecord{3, 0, 0}));
    EXPECT_EQ(r.m.lines[1], (fm::LineRecord{0, 1, 0}));
    EXPECT_EQ(r.m.lines[2], (fm::LineRecord{1, 2, 0}));
    EXPECT_EQ(r.m.sections[0].line_count, 3u);
    EXPECT_EQ(r.m.flags & fm::kFlagNoLineRecords, 0);
}

// A "?L" label used as a value (a call's return address pushed, a jump table) has no
// entry of its own: its relocation names the section with the label's offset, else it
// named no symbol and linked to 0.
TEST_F(DebugLines, LocalLabelAsAValueIsRelocatedThroughItsSection) {
    Result r = assemble(compiler_source("\tMOVW\tAX,#?L1\n"), {"-nga"});
    ASSERT_EQ(r.rc, 0) << r.out;
    ASSERT_EQ(r.m.sections.size(), 1u);
    const auto& relocs = r.m.sections[0].relocations;
    ASSERT_EQ(relocs.size(), 2u);
    const fm::Relocation& label = relocs[0];
    EXPECT_EQ(label.offset, 3u); // MOV A,X and NOP, then MOVW's word
    ASSERT_LT(label.symbol, r.m.symbols.size());
    EXPECT_EQ(r.m.symbols[label.symbol].name, "?CSEG");
    EXPECT_EQ(label.addend, 1u);     // ?L1 follows the one-byte MOV A,X
    EXPECT_EQ(relocs[1].symbol, 3u); // BR !_main still names _main's entry
}

TEST_F(DebugLines, LocalLabelWithoutPrefixInCompilerSourceIsFatal) {
    Result r = assemble(compiler_source("LOOP:\tNOP\n"), {"-nga"});
    EXPECT_EQ(r.rc, 2);
    EXPECT_NE(r.out.find("F2114"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(dir_ + "/t.rel"));
}

TEST_F(DebugLines, WithSourceDebugTheCompilerLinesChangeNothing) {
    Result r = assemble(compiler_source("LOOP:\tNOP\n"), {"-ga"});
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_EQ(r.m.symbols[0].type, 0x1F);
    EXPECT_EQ(r.m.symbols[1].file_name, "t.asm");
    // The tool line is still taken.
    EXPECT_EQ(r.m.optional.tool.compiler_version, 0x0320);
}

// The compiler writes five words whatever its version word: below 0310H the flash start is
// taken when it is there, and four words are still enough.
TEST_F(DebugLines, CompilerToolLineBelowVersion0310TakesAnOptionalFlashStart) {
    struct Case {
        const char* line;
        std::uint16_t flash_start;
    } cases[] = {
        {"$TOL_INF\t03FH, 0100H, 00H, 020H, 0C00H", 0x0C00},
        {"$TOL_INF 03FH, 0100H, 00H, 020H", 0},
    };
    for (const Case& c : cases) {
        Result r = assemble(
            std::string("$PROCESSOR(q3v0a12)\n") + c.line + "\n\tCSEG\n\tNOP\n\tEND\n", {"-nga"});
        ASSERT_EQ(r.rc, 0) << c.line << "\n" << r.out;
        EXPECT_EQ(r.m.optional.tool.compiler_version, 0x0100) << c.line;
        EXPECT_EQ(r.m.optional.tool.flash_option, 0x20) << c.line;
        EXPECT_EQ(r.m.optional.tool.flash_start, c.flash_start) << c.line;
    }
}

// As the structured-assembler preprocessor writes its output.
TEST_F(DebugLines, PreprocessorOutputIsLineOnlyAndKeepsItsLabels) {
    Result r = assemble("$PROCESSOR(q3v0a12)\n"
                        "$NODEBUGA\n"
                        "$TOL_INF 2FH,380H,00,0FFFFH\n"
                        "$DGS FIL_NAM, .file,   U, 0FFFEH, 2FH, 67H, 1, 0\n"
                        "$DGS AUX_FIL, pp.s\n"
                        "\tPUBLIC\tSTART\n"
                        "$DGL 0,2\n"
                        "\tCSEG\n"
                        "$DGL 0,3\n"
                        "START:\tMOV\tA, X\n"
                        "$DGL 0,4\n"
                        "LOOP:\tNOP\n"
                        "$DGL 0,5\n"
                        "\tBR\tLOOP\n"
                        "\tEND\n");
    ASSERT_EQ(r.rc, 0) << r.out;
    ASSERT_TRUE(r.has_object);
    EXPECT_EQ(r.m.optional.tool.preprocessor_version, 0x380);
    EXPECT_EQ(r.m.optional.tool.flash_option, 0xFFFF);
    EXPECT_EQ(r.m.symbols[0].type, 0x2F);
    EXPECT_EQ(r.m.symbols[1].file_name, "pp.s");
    ASSERT_EQ(r.m.lines.size(), 4u);
    EXPECT_EQ(r.m.lines[0].line, 0);
    EXPECT_EQ(r.m.lines[1], (fm::LineRecord{0, 3, 0}));
    EXPECT_EQ(r.m.lines[2], (fm::LineRecord{1, 4, 0}));
    EXPECT_EQ(r.m.lines[3], (fm::LineRecord{2, 5, 0}));
    bool loop = false;
    for (const auto& e : r.m.symbols)
        loop |= e.name == "LOOP";
    EXPECT_TRUE(loop);
}

TEST_F(DebugLines, MalformedLinesReportE2801AndAssemblyGoesOn) {
    struct Case {
        const char* line;
    } cases[] = {
        {"$DGS NO_SUCH, x, 0, 0, 0, 0, 0, 0"},
        {"$DGS AUT_VAR, x, U16, 0, 0, 0, 0, 0"},
        {"$DGS AUT_VAR, x, 0, 0, 0, 0, 0"},
        {"$DGS AUX_BIT, 1"},
        {"$TOL_INF 1FH, 1, 2, 3"},
        {"$TOL_INF 3FH, 0310H, 0, 0"},
        {"$DGS MOD_NAM, m, 0, 0FFFEH, 0, 77H, 0, 0\n$DGL 2, 1"},
    };
    for (const Case& c : cases) {
        Result r =
            assemble(std::string("$PROCESSOR(q3v0a12)\n") + c.line + "\n\tCSEG\n\tNOP\n\tEND\n",
                     {"-nga", "-j"});
        EXPECT_EQ(r.rc, 1) << c.line;
        EXPECT_NE(r.out.find("E2801"), std::string::npos) << c.line << "\n" << r.out;
        EXPECT_TRUE(r.has_object) << c.line;
    }
}

TEST_F(DebugLines, TooManyLineRecordsIsAnError) {
    std::string src = "$PROCESSOR(q3v0a12)\n\tCSEG\n";
    for (int i = 0; i < 65536; ++i)
        src += "\tDS\t0\n"; // a line record each, no code
    src += "\tEND\n";
    Result r = assemble(src);
    EXPECT_EQ(r.rc, 1);
    EXPECT_NE(r.out.find("E2513"), std::string::npos) << r.out.substr(0, 400);
    EXPECT_FALSE(r.has_object);
}

TEST(DebugKeywords, TablePositionIsTheKind) {
    EXPECT_EQ(debug_kind_of("AUT_VAR"), kDbgAutVar);
    EXPECT_EQ(debug_kind_of("FIL_NAM"), kDbgFilNam);
    EXPECT_EQ(debug_kind_of("AUX_BLK"), kDbgAuxBlk);
    EXPECT_EQ(debug_kind_of("aux_blk"), 0);
    EXPECT_STREQ(debug_keyword(kDbgIdeFun), "IDE_FUN");
}

} // namespace
} // namespace q3v::asm_
