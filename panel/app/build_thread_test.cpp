/*
 * Runs the build worker against stub programs and compares the text it reports, the command lines
 * the stubs logged and the files left behind. Most tests use BuildFixture: they plan the stubs,
 * adjust `setup`, queue the answers to the write question and call Build. The last test goes
 * through the designer's document and frame instead, so the worker's setup comes from the board
 * files and the settings. Results of 1 and 0 tell whether the writer step was reached.
 */
#include "panel/app/build_fixture_for_tests.h"
#include "panel/app/zentro_fixture_for_tests.h"
#include "panel/app/zentro_strings.h"

#include "platform/process.h"

#include <csignal>
#include <filesystem>

namespace q3v::panel::app {
namespace {

using testing::BuildFixture;
using Lines = std::vector<std::string>;

// The text of a build that goes right through, with the worker's "\r\n" shown as "\n". The figure
// 6699 is hexadecimal 1A2B, and the empty lines around it come from RunBuild, not from the
// message.
const char* const kGoodText = "The compilation started.\n"
                              "Pass1...\n"
                              "Pass2...\n"
                              "Pass3...\n"
                              "The compilation terminated.\n"
                              "\n"
                              "Use ROM size 6699byte\n"
                              "\n"
                              "Flash Memory Programmer started.\n"
                              "Flash Memory Programmer terminated.\n";

// The first map has two matching lines and must give the first, not the 16 of "10H". A figure of 0
// has to stay distinct from no figure, and a line with "bytes" in place of the full phrase does
// not count.
TEST(RomFigure, FromTheFirstRealDataLine) {
    struct Case {
        const char* map;
        std::optional<long> figure;
    } cases[] = {
        {"*** Link information ***\n  1A2BH byte(s) real data\n    10H byte(s) real data\n", 6699},
        {"   1a2bH byte(s) real data\r\n", 6699},
        {"    0H byte(s) real data\n", 0},
        {"*** Link information ***\n  1A2BH bytes\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RomFigureFromMap(c.map), c.figure) << c.map;
}

// The full path with the write accepted: pass texts, compiler and writer arguments, the ROM
// figure, the copied HEX file and the cleaned work folder.
TEST_F(BuildFixture, TextsArgumentsRomFigureAndTheWrite) {
    GoodCompiler();
    Stub("writerstub", "exit 0\n");
    // Files of an earlier build in the work folder go; the board folder is not touched.
    for (const char* f : {"work/BASE.asm", "work/old.inc", "work/PANEL.log", "work/x.LOC", "work/y.err",
                          "work/keep.txt", "board/BASE.asm"})
        dir.write(f, "x");
    // The answer must be queued before Build, because the worker stops at the question until it is
    // answered.
    prompts.Expect(kBtBuildCompleted, ui::kIdOk);
    EXPECT_EQ(1, Build());
    EXPECT_EQ(Text(), kGoodText);
    EXPECT_EQ(messages.texts.front(), "") << "the first text clears the tab";
    EXPECT_EQ(messages.roms, std::vector<int>{6699});
    // Two calls, in this order. "stdin=eof" shows that each program found its input already at its
    // end, so a tool that asks a question cannot hold up the build.
    EXPECT_EQ(Calls(), (Lines{"panelstub | @/work | @/work/lamp.loc | -o | @/work/lamp | -w | @/work | -t | @/board | "
                              "-x | 16 | -y | 40 | -c2 | stdin=eof",
                              "writerstub | @/work | /C3 | /W2 | /P | @/board/Q3V0E60.prm | @/designs/lamp.hex | "
                              "stdin=eof"}));
    // The copy is written after "*.loc" files are deleted, so it is there although x.LOC went;
    // that name also shows that case is ignored.
    EXPECT_EQ(Read("work/lamp.loc"), setup.location_text);
    EXPECT_EQ(Read("designs/lamp.hex"), ":00000001FF\n");
    for (const char* gone : {"work/BASE.asm", "work/old.inc", "work/PANEL.log", "work/x.LOC", "work/y.err"})
        EXPECT_FALSE(std::filesystem::exists(dir / gone)) << gone;
    EXPECT_TRUE(std::filesystem::exists(dir / "work/keep.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "board/BASE.asm"));
    // The worker does not set this itself: it posts SetBuildNeeded(false), so the flag changes
    // only when the post has run.
    EXPECT_FALSE(doc.m_bBuildNeeded);
}

// The pass lines differ in form between the languages, so they are spelled out here.
TEST_F(BuildFixture, JapaneseTexts) {
    GoodCompiler();
    // A writer that ends with 3 changes only the last line to "code=3"; the build still returns 1.
    Stub("writerstub", "exit 3\n");
    setup.japanese = true;
    prompts.Expect(kBtBuildCompleted, ui::kIdOk);
    EXPECT_EQ(1, Build());
    EXPECT_EQ(Text(), "コンパイルを開始しました。\n"
                      "---------- Pass1 ----------\n"
                      "---------- Pass2 ----------\n"
                      "---------- Pass3 ----------\n"
                      "コンパイルが終了しました。\n\n"
                      "使用 ROM サイズ 6699byte\n\n"
                      "フラッシュメモリプログラマを起動しました。\n"
                      "フラッシュへの書き込みでエラーが発生しました。code=3\n");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "ビルドが完了しました。\r\nフラッシュメモリへの書き込みを開始します。");
}

// Without changes the passes still print their lines but start nothing, and the HEX file and map
// of the first build serve again.
TEST_F(BuildFixture, ASecondBuildWithoutChangesOffersTheOldHex) {
    GoodCompiler();
    Stub("writerstub", "exit 0\n");
    prompts.Expect(kBtBuildCompleted, ui::kIdOk).Expect(kBtBuildCompleted, ui::kIdCancel);
    EXPECT_EQ(1, Build());
    ASSERT_FALSE(doc.m_bBuildNeeded);
    // Removes the first build's calls, so the check below sees only what the second one starts.
    std::filesystem::remove(dir / "stub/calls.log");
    setup.build_needed = doc.m_bBuildNeeded;
    // Returns 0 because of the Cancel answer, not because a pass failed.
    EXPECT_EQ(0, Build());
    EXPECT_EQ(Text(), "The compilation started.\nPass1...\nPass2...\nPass3...\nThe compilation terminated.\n"
                      "\nUse ROM size 6699byte\n\nFlash Memory Programmer was canceled.\n");
    EXPECT_TRUE(Calls().empty()) << "no compiler, no command, no writer";
    EXPECT_EQ(Read("designs/lamp.hex"), ":00000001FF\n");
    EXPECT_FALSE(doc.m_bBuildNeeded) << "Cancel leaves the flag clear";
}

// The ends of builds that stop: the text after "The compilation started.\n".
TEST_F(BuildFixture, StopsAndTheirTexts) {
    // The first row has the stop line twice: RunDesignCheck reports it for a path without '/', and
    // RunBuild reports it again for the failed check. In "(,2)" the name is empty and 2 is ENOENT.
    struct Case {
        const char* name;
        std::function<void(BuildFixture&)> arrange;
        const char* tail;
    } cases[] = {
        {"location path without a folder",
         [](BuildFixture& f) { f.setup.location_file = "lamp.loc"; },
         "The compilation stopped.\nThe compilation stopped.\n"},
        {"design check with the board's text",
         [](BuildFixture& f) {
             // A report text takes the place of "Error found.", which the next row shows for an
             // empty report.
             f.setup.design_ok = false;
             f.setup.design_report = "P2.0 is used twice.";
         },
         "Pass1...\nP2.0 is used twice.\nThe compilation stopped.\n"},
        {"design check without a text",
         [](BuildFixture& f) { f.setup.design_ok = false; },
         "Pass1...\nError found.\nThe compilation stopped.\n"},
        {"no panel compiler",
         [](BuildFixture& f) { f.setup.panel_compiler = ""; },
         "Pass1...\nPass2...\nCommand execution error.\n(,2)\n\nThe compilation stopped.\n"},
        {"panel compiler failing shows its error log",
         [](BuildFixture& f) { f.Stub("panelstub", "write lamp.err E0102 syntax error in line 3\nexit 3\n"); },
         "Pass1...\nPass2...\n\nE0102 syntax error in line 3\n\nThe compilation stopped.\n"},
        {"panel compiler failing without an error log shows its translation log",
         [](BuildFixture& f) {
             // The stub writes relative to its current folder, the work folder, so this file is
             // lamp.log in the output folder "lamp". It is shown because no *.err file is there.
             f.Stub("panelstub", "write lamp/lamp.log >0101:CLK R1,0.10 The syntax error occurred.\nexit 3\n");
         },
         "Pass1...\nPass2...\n\n>0101:CLK R1,0.10 The syntax error occurred.\n\nThe compilation stopped.\n"},
        {"no HEX file",
         [](BuildFixture& f) { f.Stub("panelstub", "exit 0\n"); },
         "Pass1...\nPass2...\nPass3...\nHEX file was not created.\n"},
        {"HEX file of size 0",
         [](BuildFixture& f) { f.Stub("panelstub", "empty lamp/lamp.hex\n"); },
         "Pass1...\nPass2...\nPass3...\nHEX file was not created.\n"},
        {"a command that cannot start",
         [](BuildFixture& f) {
             // The two empty lines after the message come from ShowErrorFile: build.err was
             // created before the start failed, so an empty file is shown between two line ends.
             // The message names the command as configured, with ${DEVICE} unfilled.
             f.GoodCompiler();
             f.setup.build_commands = {"nosuchtool -x ${DEVICE}"};
         },
         "Pass1...\nPass2...\nPass3...\nCommand execution error.\n(nosuchtool -x ${DEVICE},2)\n\n\n"
         "The compilation stopped.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty call log and a default setup that SetUp fills again, so a
        // change made by one row does not reach the next. The compiler stub succeeds unless the
        // row replaces its plan.
        std::filesystem::remove(dir / "stub/calls.log");
        setup = BuildSetup();
        SetUp();
        Stub("panelstub", "exit 0\n");
        dir.write("designs/lamp.hex", "old");
        c.arrange(*this);
        EXPECT_EQ(0, Build());
        EXPECT_EQ(Text(), std::string("The compilation started.\n") + c.tail);
        EXPECT_EQ(Read("designs/lamp.hex"), "old") << "the old HEX file stays";
        EXPECT_TRUE(messages.roms.empty());
    }
}

// The output folder holds both HEX names and the copy must come from BASE.hex. The map is
// BASE.map, while the figure is read from lamp.map, so its 10H is ignored.
TEST_F(BuildFixture, TheBoardsBaseHexWinsAndNoMapGivesNoFigure) {
    Stub("panelstub", "write lamp/lamp.hex :lamp\nwrite lamp/BASE.hex :base\nwrite lamp/BASE.map 10H byte(s) real data\n");
    prompts.Expect(kBtBuildCompleted, ui::kIdCancel);
    EXPECT_EQ(0, Build());
    EXPECT_EQ(Read("designs/lamp.hex"), ":base\n");
    EXPECT_EQ(Text(), "The compilation started.\nPass1...\nPass2...\nPass3...\nThe compilation terminated.\n"
                      "Flash Memory Programmer was canceled.\n");
    EXPECT_TRUE(messages.roms.empty()) << "the map is named after the design";
}

TEST_F(BuildFixture, BoardCommandsPlaceholdersAndTheirErrorFile) {
    GoodCompiler();
    // The project folder takes the output; a command may begin with a placeholder.
    std::filesystem::create_directories(dir / "projects/lamp");
    // An existing project folder moves the output from work/lamp to projects/lamp, which the -o
    // argument below confirms.
    setup.project_folder = dir / "projects";
    Stub("tool", "print first output\n", "projects/lamp");
    Stub("cmd2", "print second output\neprint and its error\nexit 1\n");
    // Covers a placeholder in the program name, a quoted word that loses its quotes, an empty
    // command that is skipped, and a bare name. ${DEVICE} arrives without its first two
    // characters, as "V0E60".
    setup.build_commands = {"${OUTPUTPATH}/tool \"${OUTPUTFILE}.rel\" -c${DEVICE}", "", "cmd2 ${OUTPUTFILE}"};
    // The compiler runs in the work folder, so the path to the output climbs out of it first.
    Stub("panelstub", "write ../projects/lamp/lamp.hex :1\n");
    EXPECT_EQ(0, Build());
    EXPECT_EQ(Calls(), (Lines{"panelstub | @/work | @/work/lamp.loc | -o | @/projects/lamp | -w | @/work | -t | @/board | "
                              "-x | 16 | -y | 40 | -c2 | stdin=eof",
                              "tool | @/projects/lamp | @/projects/lamp/lamp.rel | -cV0E60 | stdin=eof",
                              "cmd2 | @/projects/lamp | @/projects/lamp/lamp | stdin=eof"}));
    // "first output" is gone because the second command overwrote the file. Standard output and
    // standard error share it.
    EXPECT_EQ(Read("work/build.err"), "second output\nand its error\n");
    // The empty line before the stop line arises because the file ends with a line end and
    // ShowErrorFile adds another.
    EXPECT_EQ(Text(), "The compilation started.\nPass1...\nPass2...\nPass3...\n\nsecond output\nand its error\n\n"
                      "The compilation stopped.\n");
}

// The stub prints and then waits without end, so only the limit can finish it. The line it printed
// must still reach build.err, and 110 is ETIMEDOUT on Linux.
TEST_F(BuildFixture, AHangingCommandIsEndedByTheLimit) {
    GoodCompiler();
    // ChildLimit reads the variable each time a program is started, so setting it before Build is
    // enough.
    setenv("Q3V_BUILD_LIMIT_S", "1", 1);
    Stub("hangstub", "print waiting\nhang\n");
    setup.build_commands = {"hangstub"};
    EXPECT_EQ(0, Build());
    EXPECT_EQ(Text(), "The compilation started.\nPass1...\nPass2...\nPass3...\nCommand execution error.\n"
                      "(hangstub,110)\n\nwaiting\n\nThe compilation stopped.\n");
}

TEST_F(BuildFixture, BuildsInARowJoinBeforeTheWorkerGoes) {
    // The document's way: a new worker for each build, the previous one deleted first.
    GoodCompiler();
    Stub("writerstub", "exit 0\n");
    prompts.Expect(kBtBuildCompleted, ui::kIdOk).Expect(kBtBuildCompleted, ui::kIdOk);
    std::unique_ptr<CBuildThread> worker;
    for (int i = 0; i < 2; ++i) {
        // The assignment deletes the previous worker, whose destructor joins its thread, before
        // Build uses the new one.
        worker = std::make_unique<CBuildThread>();
        // `setup` serves both rounds, and the second must run the compiler again to give the same
        // full text.
        setup.build_needed = true;
        EXPECT_EQ(1, Build(*worker));
        EXPECT_EQ(Text(), kGoodText);
    }
}

// RunBuild returns right after the empty first text, so not even the start line is posted.
TEST_F(BuildFixture, NoWorkFolderEndsAtOnce) {
    setup.work_folder = "";
    EXPECT_EQ(0, Build());
    EXPECT_EQ(messages.texts, Lines{""});
}

// The link beside the designer is found under "panelcc" and under "panelcc.exe". "q3vsim" is not
// there and stays bare for the PATH lookup, and a word with '/' is not looked up at all.
TEST(ResolveProgram, BesideTheDesignerThenPath) {
    platform::testing::ScratchDir dir;
    std::filesystem::create_symlink(ZENTRO_BUILD_STUB, dir / "panelcc");
    struct Case {
        const char* word;
        std::string resolved;
    } cases[] = {
        {"panelcc", dir / "panelcc"},
        {"panelcc.exe", dir / "panelcc"},
        {"q3vsim", "q3vsim"},
        {"/usr/bin/env", "/usr/bin/env"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveProgram(c.word, dir.path() + "/"), c.resolved) << c.word;
}

} // namespace
} // namespace q3v::panel::app

namespace q3v::panel::app {
namespace {

// The designer's own way: the document's Build & Write on the frame state, the worker made
// by the frame's factory, everything it reads taken from the application's board record and
// settings (a copy of the assembler board whose compiler, commands and writer are stubs).
TEST(BuildThroughTheFrame, TheRecordsReachTheWorkerAndTheFrameLeavesItsCompilingState) {
    namespace fs = std::filesystem;
    platform::testing::ScratchDir stubs;
    fs::create_directories(stubs / "sysfs");
    platform::testing::ScopedEnv stub_dir("STUB_DIR", stubs.path().c_str());
    platform::testing::ScopedEnv sysfs("Q3V_SYSFS", (stubs / "sysfs").c_str());
    // Puts the link into the program folder, where ResolveProgram finds a bare name, and the plan
    // into STUB_DIR, where the stub program looks for it.
    const auto stub = [&](const testing::ZentroAccount& a, const std::string& name, const std::string& plan) {
        fs::create_symlink(ZENTRO_BUILD_STUB, a.Program() + "/" + name);
        std::ofstream(stubs / (name + ".plan")) << plan;
    };
    // Prepares the account for the designer: the board files get stub names, and the design and
    // the COM port setting are put in place.
    testing::StartedDesigner d({"-eng"}, [&](const testing::ZentroAccount& a) {
        for (const char* name : {"board.xml", "board_e.xml"}) {
            const std::string path = a.Program() + "/TARGET/Target1/" + name;
            std::ifstream in(path);
            std::stringstream text;
            text << in.rdbuf();
            std::string xml = text.str();
            // Each text is replaced once. The blank kept at the end of the command names leaves
            // their arguments in place, so the stubs receive the board's real ones.
            for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
                     {"var=\"panelasm\"", "var=\"panelstub\""},
                     {"var=\"raq3v0 ", "var=\"cmdstub "},
                     {"var=\"lkq3v0 ", "var=\"cmdstub "},
                     {"var=\"ocq3v0 ", "var=\"cmdstub "},
                     {"var=\"q3vflash\"", "var=\"writerstub /W4\""}}) {
                const size_t at = xml.find(from);
                // Stops here when a board file no longer has the expected text; otherwise the
                // replacement would be attempted at npos and throw.
                ASSERT_NE(at, std::string::npos) << from;
                xml.replace(at, from.size(), to);
            }
            std::ofstream(path) << xml;
        }
        stub(a, "panelstub", "exit 0\n");
        // All three commands play this plan in the output folder. The map carries the design's
        // name "gates", so its figure is found: hexadecimal 0800 is 2048.
        stub(a, "cmdstub", "write BASE.hex :00000001FF\nwrite gates.map    0800H byte(s) real data\n");
        stub(a, "writerstub", "exit 0\n");
        fs::create_directories(a / "designs");
        fs::copy_file(std::string(Q3V_SOURCE_DIR) + "/tests/gui/zentro-build-write/gates.loc", a / "designs/gates.loc");
        // The 5 comes back as "/C5" in the writer's call, which shows that the setting reached the
        // worker.
        platform::registry_set_dword(platform::RootKey::current_user, std::string(kDesignerKey) + "\\Settings",
                                     "WriteCOM", 5);
    });
    ASSERT_TRUE(d.started);
    ASSERT_TRUE(d.doc->OnOpenDocument(d.account / "designs/gates.loc"));
    d.doc->SetBuildRunnerFactory([] { return std::make_unique<CBuildThread>(); });
    d.prompts.Expect(kBtBuildCompleted, ui::kIdOk);
    // The first round builds and writes; the second has no changes and its write is refused.
    for (int build = 0; build < 2; ++build) {
        d.doc->OnBuild();
        EXPECT_TRUE(d.frame->IsCompiling());
        // This thread plays the UI thread. The worker's posts and its write question run only
        // inside RunPending, so without this loop the worker would wait for an answer that never
        // comes.
        while (d.frame->IsCompiling()) {
            d.dispatcher.WaitForQueued(1, std::chrono::milliseconds(50));
            d.dispatcher.RunPending();
        }
        // Queued only after the first round, so a second question during that round could not use
        // up this answer.
        if (build == 0) d.prompts.Expect(kBtBuildCompleted, ui::kIdCancel);
    }
    std::string text = d.frame->GetOutputBar().BuildText();
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
    // Only the second build's text is left, since the empty first text of each build clears the
    // one before.
    EXPECT_EQ(text, "The compilation started.\nPass1...\nPass2...\nPass3...\nThe compilation terminated.\n\n"
                    "Use ROM size 2048byte\n\nFlash Memory Programmer was canceled.\n");
    EXPECT_EQ(d.window.panes[kZsRomPane], " ROM Capacity :   4Kbyte");
    EXPECT_EQ(d.doc->m_nRomEstimate, 2048);
    EXPECT_FALSE(d.doc->IsBuildNeeded());
    // The first build ran everything; the second, without changes, nothing.
    std::vector<std::string> calls;
    std::ifstream log(stubs / "calls.log");
    for (std::string line; std::getline(log, line);) calls.push_back(d.account.Relative(line));
    const std::string work = "$T/state/q3v0/zentro/Work", out = "$T/home/Documents/Zentro Lumo/Project/gates";
    // "-eng" is passed on because the designer was started with it. One compiler call, three
    // commands and one writer call belong to the first build.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "panelstub | " + work + " | " + work + "/gates.loc | -o | " + out + " | -w | " + work +
                             " | -t | $T/prog/TARGET/Target1 | -x | 16 | -y | 40 | -c1 | -eng | stdin=eof",
                         "cmdstub | " + out + " | BASE.asm | stdin=eof",
                         "cmdstub | " + out + " | BASE.rel | -oBASE.lmf | -pBASE.map | -aSTART | -s | -kp | stdin=eof",
                         "cmdstub | " + out + " | BASE.lmf | -nu | stdin=eof",
                         "writerstub | " + work + " | /W4 | /C5 | /P | $T/prog/TARGET/Target1/Q3V0E60.prm | " +
                             "$T/designs/gates.hex | stdin=eof"}));
}

} // namespace
} // namespace q3v::panel::app
