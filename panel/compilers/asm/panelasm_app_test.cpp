/*
 * Checks the command-line parser by table, the naming of the location copy, and one complete run
 * in a scratch folder. The parser cases need no files; the complete run uses the design and board
 * folder given by the two Q3V_PANEL_ASM macros.
 */
#include "panel/compilers/asm/panelasm_app.h"

#include "platform/nofollow_folder.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace q3v::panel::asmroute {
namespace {

// Flattens the parsed arguments into one line, so a table row can state every field at once. "j=-"
// means that neither language switch was given, which differs from "j=0" for "-eng".
std::string show(const std::optional<AsmCompileArgs>& a) {
    if (!a) return "error";
    return a->location + " o=" + a->output_folder + " w=" + a->work_folder + " t=" + a->board_folder +
           " x=" + std::to_string(a->columns) + " y=" + std::to_string(a->rows) +
           " c=" + std::to_string(int(a->clock)) + " j=" + (a->japanese ? (*a->japanese ? "1" : "0") : "-");
}

// Rows with repeated switches show that the last one wins: "-c3" followed by "-c1" gives c=0.
// "-C3", "-c4" and "-q" are unknown and leave the earlier "-c2" in force.
TEST(PanelAsmArgs, Table) {
    const struct {
        std::vector<std::string> args;
        const char* parsed;
    } cases[] = {
        {{"panelasm"}, "error"},
        {{"panelasm", "a.loc"}, "error"},
        {{"panelasm", "a.loc", "-o", "out", "-t", "b"}, "a.loc o=out w= t=b x=0 y=0 c=0 j=-"},
        {{"panelasm", "a.loc", "-o", "out", "-t", "b", "-x", "16", "-y", "40x", "-w", "wk", "-jpn"},
         "a.loc o=out w=wk t=b x=16 y=40 c=0 j=1"},
        {{"panelasm", "a.loc", "-c3", "-o", "out", "-c1", "-t", "b", "-eng"}, "a.loc o=out w= t=b x=0 y=0 c=0 j=0"},
        {{"panelasm", "a.loc", "-o", "out", "-t", "b", "-c2", "-C3", "-c4", "-q"}, "a.loc o=out w= t=b x=0 y=0 c=1 j=-"},
        {{"panelasm", "a.loc", "-o", "out", "-t", "b", "-x", "0"}, "error"},
        {{"panelasm", "a.loc", "-o", "out", "-t", "b", "-x", "cols"}, "error"},
        // A value switch takes the next argument, whatever it is.
        {{"panelasm", "a.loc", "-o", "-t", "-t", "b"}, "a.loc o=-t w= t=b x=0 y=0 c=0 j=-"},
        {{"panelasm", "a.loc", "-o", "out", "-t", "b", "-y"}, "error"},
        {{"panelasm", "a.loc", "-t", "b"}, "error"},
        {{"panelasm", "a.loc", "-o", "out"}, "error"},
        {{"panelasm", "a.loc", "-o", "", "-t", "b"}, "error"},
        {{"panelasm", "a.loc", "-o", "o1", "-t", "b", "-o", "o2", "-x", "3", "-x", "5"},
         "a.loc o=o2 w= t=b x=5 y=0 c=0 j=-"},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        EXPECT_EQ(show(ParseArguments(c.args)), c.parsed) << line;
    }
}

TEST(PanelAsmArgs, LocationNames) {
    EXPECT_EQ(location_name("/d/panel.loc"), "panel");
    EXPECT_EQ(location_name("/d/Panel.LOC"), "Panel");
    // The folder part goes first, so "/x.loc" cannot be mistaken for the end of the name.
    EXPECT_EQ(location_name("/x.loc/a.loc.loc"), "a.loc");
    EXPECT_EQ(location_name("/x.loc/board"), "board");
    EXPECT_EQ(location_name("design.loc"), "design");
}

// Old results "BASE.*" and "*.inc" are cleared, but never the design the run reads, even
// when it stands in the output folder under such a name.
TEST(CompilePanel, ClearsOldResultsButNotItsOwnDesign) {
    platform::testing::ScratchDir d;
    std::filesystem::create_directory(d / "out");
    const std::string design = *platform::read_regular_file(Q3V_PANEL_ASM_DESIGN);
    // The copy of the design would get this very name, so source and target of the copy are the
    // same file.
    d.write("out/BASE.loc", design);
    d.write("out/BASE.hex", "old");
    d.write("out/old.inc", "old");
    EXPECT_EQ(CompilePanel({"panelasm", d / "out/BASE.loc", "-o", d / "out", "-t", Q3V_PANEL_ASM_BOARD, "-x", "3",
                            "-y", "4", "-eng"}),
              0);
    // Compares the content, since a file emptied by copying it onto itself would still exist.
    EXPECT_EQ(platform::read_regular_file(d / "out/BASE.loc"), design);
    EXPECT_FALSE(std::filesystem::exists(d / "out/BASE.hex"));
    EXPECT_FALSE(std::filesystem::exists(d / "out/old.inc"));
    // PANEL.inc matches "*.inc" too, so finding it shows that clearing happened before the
    // translation.
    EXPECT_TRUE(std::filesystem::exists(d / "out/PANEL.inc"));
}

} // namespace
} // namespace q3v::panel::asmroute
