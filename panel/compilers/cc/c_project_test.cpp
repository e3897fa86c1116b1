/*
 * Checks the C text made from short strings, the pull-up bits taken from single lines, and the
 * files written in a scratch folder. generate runs the conversion without files; whole strings are
 * compared in many places, so line ends and blank lines count. The file test changes its inputs
 * between runs, so its steps depend on their order.
 */
#include "panel/compilers/cc/c_project.h"

#include "panel/compilers/cc/files_for_tests.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::panel::cc {
namespace {

struct Code {
    PanelCode code;
    std::vector<std::string> pull_ups;
};

// A new converter for each call keeps usage counts from carrying over between tests.
Code generate(std::string_view var_inc, std::string_view panel_inc, std::vector<std::string> pull_ups = {}) {
    LineConverter converter;
    Code c;
    c.pull_ups = std::move(pull_ups);
    c.code = GeneratePanelCode(var_inc, panel_inc, converter, c.pull_ups);
    return c;
}

// What panel.c gets when no macro line produces text. The blank line in panel_init0 parts
// SECT_DECLARE from SECT_INIT0, the one in panel parts SECT_INIT from SECT_PROC.
constexpr const char* kFrame = "\r\nvoid panel_init0()\r\n{\r\n\r\n}\r\n\r\nvoid panel(void)\r\n{\r\n\r\n}\r\n";

TEST(GeneratePanelCode, EmptyMacroCodeGivesTheBareFrame) {
    const Code c = generate("", "");
    EXPECT_TRUE(c.code.declarations_ok);
    // The blank line comes from writing "\r\n" alone, which gets no second line end.
    EXPECT_EQ(c.code.declarations, "/*--- Variable declaration ---*/\r\n\r\n/*----------------------------*/\r\n");
    EXPECT_EQ(c.code.functions, kFrame);
}

TEST(GeneratePanelCode, DeclarationsOfInputAndCellFlags) {
    // Only I_01 and F0102 are declared; comment, P_, FBT, W, BT and empty lines are passed over.
    // Only the cell flag gets an initial value.
    const Code c = generate(";\r\nP_FLAG\t\tBSEG\r\n  I_01\t\tDBIT ;x\r\nFBT00\t\tDBIT\r\nF0102\t\tDBIT\r\nW00:\t\tDS\t2\r\n"
                            "BT00\t\tDBIT\r\n\r\n",
                            "");
    EXPECT_EQ(c.code.declarations, "/*--- Variable declaration ---*/\r\n\tUCHAR I_01;\r\n\tUCHAR F0102 = 0;\r\n\r\n"
                                   "/*----------------------------*/\r\n");
}

TEST(GeneratePanelCode, UnknownDeclarationLineStopsAfterTheFirstStage) {
    // fON fails because the prefixes are case-sensitive. Reading stops there, so I_02 is not
    // declared, and the ANDF line gives no function text.
    const Code c = generate("I_01\t\tDBIT\r\nfON\t\tDBIT\r\nI_02\t\tDBIT\r\n", "ANDF\t\tF0001,fON,I_01\r\n");
    EXPECT_FALSE(c.code.declarations_ok);
    EXPECT_EQ(c.code.unknown_line, "fON\t\tDBIT");
    EXPECT_EQ(c.code.declarations, "/*--- Variable declaration ---*/\r\n\tUCHAR I_01;\r\n\r\n"
                                   "/*----------------------------*/\r\n");
    EXPECT_EQ(c.code.functions, "");
}

TEST(GeneratePanelCode, CommentsAreCutExceptInLcdTexts) {
    // In the ANDF line everything from ';' on is a comment; in the LCD line the ';' belongs to the
    // text shown.
    const Code c = generate("", "ANDF\t\tF0001,fON,I_01 ;F0009\r\nLCD\t\t1,F0002,a;b\r\n");
    // The blank before the comment stays.
    EXPECT_NE(c.code.functions.find("\tAND_PROC( fON,I_01 , F0001 );\r\n"), std::string::npos) << c.code.functions;
    EXPECT_EQ(c.code.functions.find("F0009"), std::string::npos);
    // The declaration shows the whole text, ";" included.
    EXPECT_NE(c.code.declarations.find("{ 0x61,0x3B,0x62,0x00 };\t/* \"a;b\" */"), std::string::npos)
        << c.code.declarations;
}

TEST(GeneratePanelCode, LcdTextsMustBeCp932) {
    // Katakana as CP932 bytes pass as they are.
    EXPECT_TRUE(generate("", "LCD\t\t1,F0002,\xB1\x83\x41\r\n").code.bad_text.empty());
    // 0x81 opens a two-byte CP932 character and no second byte follows.
    const Code c = generate("", "LCD\t\t1,F0002,\x81\r\n");
    EXPECT_EQ(c.code.bad_text, "LCD\t\t1,F0002,\x81");
    EXPECT_EQ(c.code.declarations, "");
}

TEST(ApplyPullUp, SetsTheBitOfTheNamedPin) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> before, after;
    } cases[] = {
        {{"DGIN\t\t0 1 P3.2,PU1,I_01"}, {"0", "", "", "0"}, {"0", "", "", "4"}},
        {{"DGIN\t\t0 1 P3.2,PU1,I_01", "DGOUT\t\t1 0 P3.0,PU1,F0001"}, {"", "", "", "0"}, {"", "", "", "5"}},
        // No "PU1", another macro, a port without a register, a port past the list.
        {{"DGIN\t\t0 1 P3.2,30,I_01"}, {"", "", "", "0"}, {"", "", "", "0"}},
        {{"MOVF\t\tP3.2,PU1"}, {"", "", "", "0"}, {"", "", "", "0"}},
        {{"DGIN\t\t0 1 P1.2,PU1,I_01"}, {"", "", "", "0"}, {"", "", "", "0"}},
        {{"DGIN\t\t0 1 P12.7,PU1,I_01"}, {"0"}, {"0"}},
        {{"DGIN\t\t0 1 P0.40,PU1,I_01", "DGIN"}, {"0"}, {"0"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> pull_ups = c.before;
        for (const auto& l : c.lines) ApplyPullUp(l, pull_ups);
        EXPECT_EQ(pull_ups, c.after) << c.lines[0];
    }
}

TEST(GenerateCSources, AppendsToTheBoardsFilesAndNamesAFileItCannotRead) {
    platform::testing::ScratchDir d;
    std::filesystem::create_directories(d / "src");
    std::filesystem::create_directories(d / "include");
    d.write("src/panel.c", "HEAD\r\n");
    d.write("include/config.h", "C\r\n");
    d.write("include/panel.h", "P\r\n");
    d.write("var.inc", "I_01\t\tDBIT\r\n");
    std::vector<std::string> log;
    ProjectRequest r;
    r.output_folder = d.path();
    // PANEL.inc is not there yet. The check of panel.c further down shows that this failed run
    // wrote nothing, as HEAD is followed by one copy of the code.
    EXPECT_FALSE(GenerateCSources(r, [&](const std::string& l) { log.push_back(l); }));
    EXPECT_EQ(log, std::vector<std::string>{"  (Cannot read " + d.path() + "/PANEL.inc)"});
    d.write("PANEL.inc", "");
    log.clear();
    EXPECT_TRUE(GenerateCSources(r, [&](const std::string& l) { log.push_back(l); }));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(slurp(d / "src/panel.c"), "HEAD\r\n/*--- Variable declaration ---*/\r\n\tUCHAR I_01;\r\n\r\n/*----------------------------*/\r\n" +
                              std::string(kFrame));
    // An unknown declaration line: the first stage is appended, then the generation ends.
    d.write("src/panel.c", "");
    // X9 has none of the known prefixes; I_01 before it is still declared.
    d.write("var.inc", "I_01\t\tDBIT\r\nX9\t\tDBIT\r\n");
    log.clear();
    EXPECT_FALSE(GenerateCSources(r, [&](const std::string& l) { log.push_back(l); }));
    EXPECT_EQ(log, std::vector<std::string>{"  (Unknown line in " + d.path() + "/var.inc: X9\t\tDBIT)"});
    EXPECT_EQ(slurp(d / "src/panel.c"), "/*--- Variable declaration ---*/\r\n\tUCHAR I_01;\r\n\r\n/*----------------------------*/\r\n");
    // Without the unknown line the run gets past panel.c to the headers.
    d.write("var.inc", "I_01\t\tDBIT\r\n");
    // A header the board lacks is not created.
    std::filesystem::remove(d / "include/panel.h");
    log.clear();
    EXPECT_FALSE(GenerateCSources(r, [&](const std::string& l) { log.push_back(l); }));
    EXPECT_EQ(log, std::vector<std::string>{"  (Cannot write " + d.path() + "/include/panel.h)"});
    EXPECT_FALSE(std::filesystem::exists(d / "include/panel.h"));
}

} // namespace
} // namespace q3v::panel::cc
