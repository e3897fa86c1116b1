// Wiring, jumpers, board sizes, line ends and the result codes with their log texts.
#include "panel/compilers/translator/translation_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace q3v::panel::translator {
namespace {

using testing::Design;
using testing::translate;

// One design with its expected outcome. Comparing just the end of the log leaves out the dated
// heading while still pinning the place named in the error and the message after it.
struct Case {
    const char* what;
    const char* text;
    int columns;
    Result result;
    const char* log_tail;  // the end of the log, result text included
};

TEST(TranslateErrors, WiringAndJumpers) {
    // In the first design I_02 passes 0102, crosses 0202 from left to right and leaves through
    // 0302 to O_02, while the ON above keeps to the vertical path. In the jumper designs with a
    // JPO the error is expected at X=02:Y=01, the JPO's place, although the trouble lies with the
    // JPI.
    const Case cases[] = {
        {"input to output through wires only, across a crossing",
         "INPUT\nI_02:KEY H,P1.2\nPROCESS\n0102:LINE LR\n0201:ON D\n0202:LINE UD,LR\n0302:LINE LR\nOUTPUT\n"
         "O_02:LAMP H,P4.2\n",
         3, kOk, "O_02\tLAMP\t[H]\t\t(P4.2)\t\t     0\t\t  0\n\nIt ended normally.\n"},
        {"a row-1 cell asking from above", "PROCESS\n0101:NOT D\n", 1, kWiringError,
         "\n>[X=01:Y=01]\n\nThe wiring error occurred.\n"},
        {"a wire asked for a side it does not drive",
         "INPUT\nI_01:KEY H,P1.2\nPROCESS\n0101:LINE LD\nOUTPUT\nO_01:LAMP H,P4.2\n", 1, kWiringError,
         "\n>[O_01]\n\nThe wiring error occurred.\n"},
        {"turning paths give the left signal to the bottom only",
         "INPUT\nI_01:KEY H,P1.2\nPROCESS\n0101:LINE LD,UR\nOUTPUT\nO_01:LAMP H,P4.2\n", 1, kWiringError,
         "\n>[O_01]\n\nThe wiring error occurred.\n"},
        {"a JPI without its JPO", "INPUT\nI_01:KEY H,P1.2\nPROCESS\n0101:JPI 4,L\n", 1, kJumperError,
         "\n>[X=01:Y=01]\n\nThe mistake is found in the setting of the jumper.\n"},
        {"two JPI for one JPO",
         "INPUT\nI_01:KEY H,P1.2\nI_02:KEY H,P1.3\nPROCESS\n0101:JPI 4,L\n0102:JPI 4,L\n0201:JPO 4,R\n", 2,
         kJumperError, "\n>[X=02:Y=01]\n\nThe mistake is found in the setting of the jumper.\n"},
        {"a JPO whose JPI sees nothing", "PROCESS\n0101:JPI 4,U\n0201:JPO 4,R\n", 2, kWiringError,
         "\n>[X=02:Y=01]\n\nThe wiring error occurred.\n"},
    };
    for (const Case& c : cases) {
        const auto t = translate({c.text, Route::C, c.columns});
        EXPECT_EQ(int(t.result), int(c.result)) << c.what << "\n" << t.log;
        EXPECT_TRUE(t.log.ends_with(c.log_tail)) << c.what << "\n" << t.log;
    }
}

// The cell 0101 joins its paths, so I_00 goes right to 0201 and down to 0102 as well. O_01
// therefore shows the input itself, while O_02 shows F0001, the flag of the cell in column 1, row
// 2, counted from 0 in the name.
TEST(TranslateErrors, ABranchFeedsBothWays) {
    const auto t = translate({"INPUT\nI_01:KEY H,P1.2\nPROCESS\n0101:LINE LR,LD\n0102:XYZ UR1\n0201:LINE LR\n"
                              "0202:LINE LR\nOUTPUT\nO_01:LAMP H,P4.2\nO_02:LAMP H,P4.3\n",
                              Route::C, 2});
    EXPECT_EQ(t.body(), "MOV1_\t\tI_00,KEY12\n;\nXYZ\t1 1 I_00,F0001\n;\nMOV1_\t\tP4.2,I_00\nMOV1_\t\tP4.3,F0001\n");
}

// Covers both ends of the allowed range: 99 by 99 with its last row and last cell in use is
// accepted, 100 columns or 0 rows are not.
TEST(TranslateErrors, BoardSizes) {
    const char* size_line = "パネルサイズ X = 100, Y = 40\n";
    for (bool japanese : {false, true}) {
        auto t = translate({"INPUT\nI_99:KEY H,P1.2\nPROCESS\n9999:ON D\n", Route::C, 99, 99, japanese});
        EXPECT_EQ(int(t.result), int(kOk)) << t.log;
        t = translate({"INPUT\n", Route::C, 100, 40, japanese});
        EXPECT_EQ(int(t.result), int(kLimitError));
        // The whole log is compared: the size check comes before the dated heading is added. The
        // size line is the same in both languages, and just the result message follows the flag.
        EXPECT_EQ(t.log, std::string(size_line) + result_text(kLimitError, japanese));
        t = translate({"INPUT\n", Route::Assembler, 16, 0, japanese});
        EXPECT_EQ(t.log, std::string("パネルサイズ X = 16, Y = 0\n") + result_text(kLimitError, japanese));
    }
}

// The same design with LF, CRLF and lone CR line ends must give the same macro code, declarations
// and log.
TEST(TranslateErrors, LineEndsReadAlike) {
    const std::string lf = "INPUT\nI_01:KEY H,P1.2\nPROCESS\n0101:NOT R\nOUTPUT\nO_01:LAMP L,P4.2\n";
    std::string crlf, cr;
    for (char c : lf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    const auto a = translate({lf, Route::C, 1}), b = translate({crlf, Route::C, 1}), c = translate({cr, Route::C, 1});
    // The LF run is checked against fixed text first; otherwise three equally wrong translations
    // would pass the comparison below.
    EXPECT_EQ(a.body(), "MOV1_\t\tI_00,KEY12\n;\nNOTF\t\tF0000,I_00\n;\nNOT1_\t\tP4.2,F0000\n");
    for (const auto* t : {&b, &c}) {
        EXPECT_EQ(t->macro, a.macro);
        EXPECT_EQ(t->var, a.var);
        EXPECT_EQ(t->log, a.log);
    }
}

// The first line stands before any heading and is skipped, and the indented comment does not open
// a section although it contains INPUT. "INPUTS and more" does open one, so I_02 is the only panel
// read.
TEST(TranslateErrors, SectionsAndComments) {
    const auto t = translate({"I_01:KEY H,P1.2\n  \t; INPUT comment\nINPUTS and more\nI_02:KEY H,P1.3\n", Route::C, 1});
    // The two separators after the inputs and after the cells are written even though the design
    // has no cells.
    EXPECT_EQ(t.body(), "MOV1_\t\tI_01,KEY13\n;\n;\n");
    EXPECT_TRUE(t.log.ends_with(";Input\nI_02\t KEY\t[H]\t\t(KEY13)\t\t     0\n\nIt ended normally.\n")) << t.log;
}

// The emoji is valid UTF-8, so the file is read as UTF-8 and the failure comes from converting
// that line to CP932. The log must show the line as it was given, not a partly converted form.
TEST(TranslateErrors, TextWithoutACp932FormIsASyntaxError) {
    const auto t = translate({"OUTPUT\nO_01:LCD2 L1,\xF0\x9F\x98\x80\n", Route::C, 1});
    EXPECT_EQ(int(t.result), int(kSyntaxError));
    EXPECT_TRUE(t.log.ends_with("\n>O_01:LCD2 L1,\xF0\x9F\x98\x80\n\nThe syntax error occurred.\n")) << t.log;
    // Katakana reach the generated files as CP932 bytes.
    const auto k = translate({"INPUT\nI_01:KEY H,P1.2\nPROCESS\n0101:LINE LR\nOUTPUT\nO_01:LCD 2,\"ｱｲ\"\n", Route::C, 1});
    EXPECT_NE(k.macro.find("LCD\t\tI_00,2,\xB1\xB2\n"), std::string::npos) << k.macro;
    // The log shows the same text turned back from CP932 to UTF-8.
    EXPECT_NE(k.log.find("(ｱｲ)"), std::string::npos) << k.log;
}

// 400 characters are far more than a panel line needs; the log must repeat them without a cut.
TEST(TranslateErrors, AnOffendingLineIsLoggedWhole) {
    const std::string line = "O_01:7SEG " + std::string(400, 'x');
    const auto t = translate({"OUTPUT\n" + line + "\n", Route::C, 1});
    EXPECT_EQ(int(t.result), int(kSyntaxError));
    EXPECT_TRUE(t.log.ends_with("\n>" + line + "\n\nThe syntax error occurred.\n"));
}

// The board has one display and one PWM timer: the second panel of either is refused with its line.
TEST(TranslateErrors, ASecondDisplayOrPwmOutputNamesItsLine) {
    // The first panel of each pair is accepted, so the log has to name the second. The pairs mix
    // two kinds of panel, which shows that the limit is shared between the kinds.
    struct Case {
        const char* outputs;
        const char* refused;
    } cases[] = {
        {"O_01:7SEG ;7SEG_D\nO_02:7SEG4 ;7SEG4_D\n", "O_02:7SEG4 ;7SEG4_D"},
        {"O_01:PWMO P4.2,3000Hz,75\nO_02:PWM 20Hz,10\n", "O_02:PWM 20Hz,10"},
    };
    for (const Case& k : cases)
        for (Route route : {Route::C, Route::Assembler}) {
            // Row 2 has no input panel, but that does not matter here: wiring is resolved when
            // macro code is emitted, and these designs already fail while their lines are read.
            const auto t = translate({std::string("INPUT\nI_01:SW H,P0.0\nPROCESS\n0101:LINE LR\n0102:LINE LR\nOUTPUT\n") +
                                          k.outputs,
                                      route, 1});
            EXPECT_EQ(int(t.result), int(kLimitError)) << k.refused;
            EXPECT_TRUE(t.log.ends_with(std::string("\n>") + k.refused + "\n\nThe limitation excess error occurred.\n"))
                << t.log;
        }
}

// The board has no network interface, and the older stepping motor knows two excitation
// codes: such a panel is refused with its line on both routes, never built without it.
TEST(TranslateErrors, APanelTheBoardCannotDriveNamesItsLine) {
    // The refusals come with different results, so the test asks for any failure and lets the
    // message at the end of the log tell which one it was.
    struct Case {
        const char* design;
        const char* refused;
        const char* message;
    } cases[] = {
        {"INPUT\nI_01:SW H,P0.0\nI_02:WEBIN 2\nPROCESS\n0101:LINE LR\nOUTPUT\nO_01:LAMP H,P4.2\n", "I_02:WEBIN 2",
         "The limitation excess error occurred."},
        {"INPUT\nI_01:SW H,P0.0\nPROCESS\n0101:LINE LR\nOUTPUT\nO_01:LAMP H,P4.2\nO_02:WEBOUT\n", "O_02:WEBOUT",
         "The limitation excess error occurred."},
        {"INPUT\nI_01:SW H,P0.0\nPROCESS\n0101:LINE LR\n0102:LINE LR\nOUTPUT\nO_01:SMOTO 3,100\n",
         "O_01:SMOTO 3,100", "The syntax error occurred."},
    };
    for (const Case& k : cases)
        for (Route route : {Route::C, Route::Assembler}) {
            const auto t = translate({k.design, route, 1});
            EXPECT_NE(int(t.result), int(kOk)) << k.refused;
            EXPECT_TRUE(t.log.ends_with(std::string("\n>") + k.refused + "\n\n" + k.message + "\n")) << t.log;
        }
}

// Each refused line follows an LCD2 line that is accepted, so the failure belongs to the second
// panel's own settings and not to the use of a display. The text that does not fit is a limit
// error; the other two lines are syntax errors.
TEST(TranslateErrors, AnLcdTheDisplayCannotShowNamesItsLine) {
    struct Case {
        const char* refused;
        const char* message;
    } cases[] = {
        {"O_02:LCD2 L1,1,10,1,0,\"ABCDEFGHIJKLM\"", "The limitation excess error occurred."},
        {"O_02:LCD2 L9,1,1,3,2,\"\"", "The syntax error occurred."},
        {"O_02:LCD 3,\"HELLO\"", "The syntax error occurred."},
    };
    for (const Case& k : cases)
        for (Route route : {Route::C, Route::Assembler}) {
            const auto t = translate({std::string("INPUT\nI_01:SW H,P0.0\nPROCESS\n0101:LINE LR\n0102:LINE LR\nOUTPUT\n"
                                                  "O_01:LCD2 L1,1,1,1,0,\"OK\"\n") +
                                          k.refused + "\n",
                                      route, 1});
            // The tail holds the line itself, not a place such as [O_02], which shows that it was
            // refused while reading and not while code was generated.
            EXPECT_TRUE(t.log.ends_with(std::string("\n>") + k.refused + "\n\n" + k.message + "\n")) << t.log;
        }
}

// The boards' one serial channel is UART6: a UART0 panel of any kind, placed or in the
// older forms, is refused with its line on both routes, never built without it.
TEST(TranslateErrors, AUart0PanelNamesItsLine) {
    // Inputs, a cell and outputs are all tried, because each section has its own line parser and
    // the refusal has to hold in every one.
    const char* refused[] = {
        "I_02:UARTI0 9600,8,0,0,C,65", "I_02:UARI0 B,8", "0102:UART0 3,L", "O_02:UARTO0 L9,9600,8,0,1,1",
        "O_02:UARO0",
    };
    for (const char* line : refused)
        for (Route route : {Route::C, Route::Assembler}) {
            // The first character picks the heading: 'I' for inputs, 'O' for outputs, and a digit
            // for a cell.
            const std::string section = line[0] == 'I' ? "INPUT\n" : line[0] == 'O' ? "OUTPUT\n" : "PROCESS\n";
            // The heading is repeated after a complete design, so an INPUT or PROCESS section can
            // follow OUTPUT. Everything before the added line is accepted, which leaves that line
            // as the one refused.
            const auto t = translate({"INPUT\nI_01:SW H,P0.0\nPROCESS\n0101:LINE LR\nOUTPUT\nO_01:LAMP H,P4.0\n" +
                                          section + line + "\n",
                                      route, 1});
            EXPECT_TRUE(t.log.ends_with(std::string("\n>") + line + "\n\nThe limitation excess error occurred.\n"))
                << t.log;
        }
}

// The steps share one request and one folder, and each builds on the files left by the step
// before, so their order matters.
TEST(TranslateErrors, FilesThatCannotBeReadOrWritten) {
    platform::testing::ScratchDir dir;
    TranslateRequest r;
    r.location = dir / "missing.loc";
    r.macro_code = dir / "PANEL.inc";
    r.columns = 1;
    r.rows = 1;
    EXPECT_EQ(TranslateLocationFile(r), kReadError);
    // The log is made even though the location file is missing, and it has no heading because the
    // open fails first.
    EXPECT_EQ(testing::mask_date(testing::read_lf(dir / "missing.log")),
              "Panel Location File Open Error:" + r.location + "\n" + result_text(kReadError, false));

    r.location = dir.write("ok.loc", "INPUT\nI_01:KEY H,P1.2\n");
    // A folder at the name "var.inc" makes the declarations fail, before the macro code is
    // reached.
    std::filesystem::create_directory(dir / "var.inc");
    r.japanese = true;
    EXPECT_EQ(TranslateLocationFile(r), kWriteError);
    EXPECT_TRUE(testing::read_lf(dir / "ok.log").ends_with("Flag Declare Open Error:" + dir / "var.inc" + "\n" +
                                                           result_text(kWriteError, true)));
    std::filesystem::remove(dir / "var.inc");
    r.route = Route::Assembler;
    // The folder "sub" does not exist. The macro code is written before the init code, so this
    // step leaves a "PANEL.inc" behind, which has to be removed before the link below can take its
    // name.
    r.init_code = dir / "sub/PANEL_init.inc";
    EXPECT_EQ(TranslateLocationFile(r), kWriteError);
    EXPECT_TRUE(testing::read_lf(dir / "ok.log").ends_with("Assemble File Open Error:" + r.init_code + "\n" +
                                                           result_text(kWriteError, true)));

    // A symbolic link at a file's name is refused and named in the log; what it names keeps
    // its bytes. A link at the log's own name ends the run before anything is written.
    const std::string victim = dir.write("victim.txt", "kept");
    r.route = Route::C;
    r.init_code.clear();
    std::filesystem::remove(dir / "PANEL.inc");
    std::filesystem::create_symlink(victim, dir / "PANEL.inc");
    EXPECT_EQ(TranslateLocationFile(r), kWriteError);
    EXPECT_TRUE(testing::read_lf(dir / "ok.log").ends_with("A symbolic link is in the way: " + dir / "PANEL.inc" +
                                                           "\nAssemble File Open Error:" + dir / "PANEL.inc" + "\n" +
                                                           result_text(kWriteError, true)));
    std::filesystem::remove(dir / "PANEL.inc");
    // The earlier runs left a regular log here; it must go before a link can stand at that name.
    std::filesystem::remove(dir / "ok.log");
    std::filesystem::create_symlink(victim, dir / "ok.log");
    EXPECT_EQ(TranslateLocationFile(r), kReadError);
    EXPECT_EQ(testing::read_lf(victim), "kept");
    // The macro file was removed above, so its absence shows that the run stopped before
    // generating anything.
    EXPECT_FALSE(std::filesystem::exists(dir / "PANEL.inc"));

    // No log can be made: nothing else is written either.
    r.macro_code = dir / "none/PANEL.inc";
    // The folder "none" does not exist, so opening the log's folder fails before the location file
    // is read.
    EXPECT_EQ(TranslateLocationFile(r), kReadError);
    r.location.clear();
    EXPECT_EQ(TranslateLocationFile(r), kReadError);
}

// Only the file name is searched, so the ".loc" in the folder "/a.loc" does not count, and
// "x.loc.loc" loses just its last one. Names without a usable ".loc" take the base "a.log" and
// then the usual ending, which gives "a.log.log".
TEST(TranslateErrors, LogNames) {
    const struct {
        const char* location;
        const char* log;
    } cases[] = {
        {"/a/panel.loc", "/out/panel.log"},
        {"/a/PANEL.LOC", "/out/PANEL.log"},
        {"/a.loc/x.loc.loc", "/out/x.loc.log"},
        {"/a/board", "/out/a.log.log"},
        {"/a/.loc", "/out/a.log.log"},
    };
    for (const auto& c : cases) EXPECT_EQ(log_path(c.location, "/out/PANEL.inc"), c.log) << c.location;
    // Without a folder in the macro code path, the log's path is a bare name too.
    EXPECT_EQ(log_path("panel.loc", "PANEL.inc"), "panel.log");
}

} // namespace
} // namespace q3v::panel::translator
