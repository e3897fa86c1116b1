// The whole way from a project to a hex file, headless: the workspace writes the makefile
// from four fake-plug-in copies whose rules call the real compiler, assembler, linker and
// converter of the staged tree; the build engine runs them; the simulator checks what the
// program computed at the addresses of the link map.
#include "ide/build/make_engine.h"
#include "ide/build/testing/engine_fakes.h"
#include "ide/project/testing/files.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/testing/staged_chain.h"
#include "ide/project/workspace.h"
#include "platform/process.h"
#include "platform/scratch_dir_for_tests.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace q3v::ide {
namespace {

using testing::MapAddress;
using testing::Slurp;
using testing::Stage;

// Fixture that sets up one project, with two C sources and one assembler source, in a scratch
// folder for each test. SetUp registers the plug-ins, writes the sources and creates the project;
// a test then calls Build, reads back what ran through Commands, and checks the program through
// ExpectResults.
class BuildChain : public ::testing::Test {
  protected:
    void SetUp() override {
        stage = Stage();
        // A fatal failure here keeps the test body from running. Commands also relies on a
        // non-empty stage: an empty one would match every log line, and its replacement loop would
        // never end.
        ASSERT_FALSE(stage.empty());
        bin = stage + "/bin";
        host.programDir = bin;
        host.registry["S\\Name"] = "Q3V0";
        host.registry["S\\Dev"] = "DevS";
        // Entry i of kTools becomes value Tool(i+1), so Tool1 names lib/cc.so and Tool4 names
        // lib/oc.so. The files themselves appear only with the Plugin calls below.
        for (int i = 0; i < 4; ++i)
            host.registry["S\\Tool" + std::to_string(i + 1)] =
                dir / ("lib/" + std::string(kTools[i]) + ".so");
        host.registry["DevS\\Dir"] = stage + "/dev";
        host.registry["DevS\\Q3V0A12"] = "dq3v0a12.q3v";
        // The commands name the staged files, in double quotes when their path has a blank.
        auto q = [](const std::string& path) {
            return path.find(' ') == std::string::npos ? path : "\"" + path + "\"";
        };
        // %B stands for a source's base name, so main.c gives the target main.rel and the command
        // argument main.c.
        Plugin("cc", "desc 1 0 1 0 520 c\nexe " + bin + "/ccq3v0\ntext 9 %B.rel\n"
                     "text 6 %B.rel : %B.c %I%n%t" + q(bin + "/ccq3v0") + " -cq3v0a12 %B.c\n");
        Plugin("ra", "desc 1 0 1 0 520 asm\nexe " + bin + "/raq3v0\ntext 9 %B.rel\n"
                     "text 6 %B.rel : %B.asm %I%n%t" + q(bin + "/raq3v0") + " -c____a %B.asm\n");
        Plugin("lk", "desc 1 1 1 1 520 rel\nexe " + bin + "/lkq3v0\ntext 9 demo.lmf\n"
                     "text 6 demo.lmf : $(OBJS)%n%t" + q(bin + "/lkq3v0") + " " +
                         q(stage + "/lib/s0l.rel") +
                         " %I -bcl0.lib -s -odemo.lmf -pdemo.map -kp\n");
        Plugin("oc", "desc 1 2 1 0 520 lmf\nexe " + bin + "/ocq3v0\n"
                     "text 6 demo.hex : demo.lmf%n%t" + q(bin + "/ocq3v0") + " demo.lmf -nu\n");
        // Makes cfg.h a prerequisite of main.c alone, which is why a newer header later recompiles
        // main.c and leaves util.c as it is.
        dir.write("lib/cc.inc", "main.c: cfg.h\n");

        std::filesystem::create_directories(dir / "demo");
        dir.write("demo/cfg.h", "#define SCALE 3\n");
        dir.write("demo/main.c",
                  "#include \"cfg.h\"\n"
                  "unsigned char add_bytes(const unsigned char *p, unsigned char n);\n"
                  "unsigned char twice(unsigned char v);\n"
                  "const unsigned char table[8] = {1, 2, 3, 4, 5, 6, 7, 8};\n"
                  "unsigned char total;\n"
                  "unsigned char scaled;\n"
                  "void main(void)\n"
                  "{\n"
                  "    total = add_bytes(table, 8);\n"
                  "    scaled = twice(total) + SCALE;\n"
                  "}\n");
        dir.write("demo/util.c",
                  "unsigned char twice(unsigned char v)\n{\n    return (unsigned char)(v + v);\n}\n");
        // The copy is renamed, so its object is table.rel although the routine it supplies is
        // add_bytes.
        std::filesystem::copy_file(std::string(Q3V_SOURCE_DIR) + "/examples/edges/add_bytes.asm",
                                   dir / "demo/table.asm");
        ASSERT_TRUE(ws.CreateProject(dir / "w.prw", dir / "demo/", "G", dir / "demo/demo.prj",
                                     "demo", "S", "Q3V0A12"));
        CPrjEntry* e = ws.GetCurrentProject();
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->tools.GetToolCount(), 4);
        e->data.SetMakeFileName("demo.mak");
        // The order of this list decides the order of the compile commands and of the objects in
        // the link command that the tests compare.
        for (const char* s : {"main.c", "util.c", "table.asm"})
            e->data.AddFile(dir / ("demo/" + std::string(s)), kKindSource);
        engine.SetPollInterval(std::chrono::milliseconds(100));
    }
    // Each plug-in is the same fake library under another name, with its table beside it under the
    // same base name. copy_file throws when the target exists, so a name can be used only once per
    // scratch folder.
    void Plugin(const std::string& name, const std::string& table) {
        std::filesystem::create_directories(dir / "lib");
        std::filesystem::copy_file(FAKEPLUGIN_PATH, dir / ("lib/" + name + ".so"));
        dir.write("lib/" + name + ".tbl", table);
    }
    // The assertions leave only this helper, so a test goes on after a failed build and its own
    // checks fail too.
    void Build() {
        ASSERT_TRUE(engine.StartBuild(kBuildBuild, {}, true));
        ASSERT_TRUE(testing::RunUntilIdle(dispatcher, engine, std::chrono::seconds(60)));
    }
    // The commands the build ran, in order, with the staged folder written as @STAGE@.
    std::vector<std::string> Commands() {
        std::vector<std::string> out;
        std::istringstream in(Slurp(dir / "demo/demo.plg"));
        for (std::string line; std::getline(in, line);) {
            // Keeps the lines that begin with the staged path, quoted or plain, which drops tool
            // messages and the totals line.
            if (line.rfind(stage, 0) != 0 && line.rfind("\"" + stage, 0) != 0)
                continue;
            // getline splits at the line feed only, so a CR LF log leaves the CR on the line.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Strips the quotes a path with a blank received, so one expected text fits any stage
            // location. This has to come before the next loop, which replaces the path these
            // patterns search for.
            for (const std::string& s : {"\"" + stage + "/bin/ccq3v0\"", "\"" + stage + "/bin/raq3v0\"",
                                         "\"" + stage + "/bin/lkq3v0\"", "\"" + stage + "/bin/ocq3v0\"",
                                         "\"" + stage + "/lib/s0l.rel\""})
                if (size_t at = line.find(s); at != std::string::npos)
                    line.replace(at, s.size(), s.substr(1, s.size() - 2));
            for (size_t at; (at = line.find(stage)) != std::string::npos;)
                line.replace(at, stage.size(), "@STAGE@");
            out.push_back(line);
        }
        return out;
    }
    // The simulator on the hex file: total and scaled at their map addresses.
    void ExpectResults(const std::string& total, const std::string& scaled) {
        // Both values are hexadecimal text. The map lists C names with a leading underscore, hence
        // _total and _scaled.
        std::string map = Slurp(dir / "demo/demo.map");
        std::string t = MapAddress(map, "_total"), s = MapAddress(map, "_scaled");
        ASSERT_FALSE(t.empty()) << map;
        ASSERT_FALSE(s.empty()) << map;
        platform::ProcessOptions o;
        o.argv = {bin + "/q3vsim", "-d", "q3v0a12", "demo.hex", "--expect", t + "=" + total,
                  "--expect", s + "=" + scaled};
        // demo.hex is given as a relative name, so the simulator has to run in the project folder.
        o.working_folder = dir / "demo";
        o.capture_output = true;
        platform::RunResult r = platform::run_process(o);
        EXPECT_EQ(r.exit_code, 0) << r.output;
    }

    static constexpr const char* kTools[4] = {"cc", "ra", "lk", "oc"};
    // Declaration order matters: host is built before ws, and ws and frame before the engine that
    // takes them. Destruction runs in reverse, so the scratch folder goes last.
    platform::testing::ScratchDir dir;
    std::string stage, bin;
    testing::RecordingHost host;
    CWorkSpace ws{host};
    ui::ManualDispatcher dispatcher;
    testing::RecordingFrame frame;
    CMakeEngine engine{ws, frame};
};

TEST_F(BuildChain, ProjectToHexThenUpToDateThenOneHeaderNewer) {
    Build();
    EXPECT_EQ(engine.GetErrorFlag(), 0) << Slurp(dir / "demo/demo.plg");
    EXPECT_EQ(Commands(), (std::vector<std::string>{
                              "@STAGE@/bin/ccq3v0 -cq3v0a12 main.c",
                              "@STAGE@/bin/ccq3v0 -cq3v0a12 util.c",
                              "@STAGE@/bin/raq3v0 -c____a table.asm",
                              "@STAGE@/bin/lkq3v0 @STAGE@/lib/s0l.rel main.rel util.rel "
                              "table.rel -bcl0.lib -s -odemo.lmf -pdemo.map -kp",
                              "@STAGE@/bin/ocq3v0 demo.lmf -nu"}));
    std::string log = Slurp(dir / "demo/demo.plg");
    EXPECT_NE(log.find("\nBuild Total error(s) : 0  Total warning(s) : 0 \n"), std::string::npos)
        << log;
    ASSERT_TRUE(std::filesystem::exists(dir / "demo/demo.hex"));
    // The table sums to 1+2+...+8 = 36 = 0x24; doubled that is 72, and adding SCALE 3 gives 75 =
    // 0x4B.
    ExpectResults("24", "4B");

    // Again: nothing to do.
    Build();
    // An empty list also shows that the log holds only the latest build, since the first build's
    // five commands are gone.
    EXPECT_TRUE(Commands().empty());
    EXPECT_NE(Slurp(dir / "demo/demo.plg").find(buildmsg::kUpToDateText), std::string::npos);

    // The header changes: main.c, the link and the conversion run again.
    dir.write("demo/cfg.h", "#define SCALE 5\n");
    Build();
    EXPECT_EQ(Commands(), (std::vector<std::string>{
                              "@STAGE@/bin/ccq3v0 -cq3v0a12 main.c",
                              "@STAGE@/bin/lkq3v0 @STAGE@/lib/s0l.rel main.rel util.rel "
                              "table.rel -bcl0.lib -s -odemo.lmf -pdemo.map -kp",
                              "@STAGE@/bin/ocq3v0 demo.lmf -nu"}));
    // total stays 36, while scaled becomes 72 + 5 = 77 = 0x4D, so the new header value reached the
    // hex file.
    ExpectResults("24", "4D");
}

TEST_F(BuildChain, ACompileErrorStopsBeforeTheLink) {
    dir.write("demo/util.c", "unsigned char twice(unsigned char v)\n{\n    return v +;\n}\n");
    Build();
    EXPECT_EQ(engine.GetErrorFlag(), 1);
    std::vector<std::string> commands = Commands();
    // table.asm comes after the broken util.c, so the third command shows that the remaining
    // objects are still built after an error.
    ASSERT_EQ(commands.size(), 3u); // both compiles and the assembly; no link
    std::string log = Slurp(dir / "demo/demo.plg");
    EXPECT_NE(log.find("util.c"), std::string::npos);
    // Searches the whole log, not just the command lines that Commands keeps.
    EXPECT_EQ(log.find("lkq3v0"), std::string::npos);
    // Requires the totals line to be present; otherwise the next check would also pass on a log
    // without one.
    EXPECT_NE(log.find("Build Total error(s) : "), std::string::npos) << log;
    EXPECT_EQ(log.find("Build Total error(s) : 0 "), std::string::npos) << log;
}

} // namespace
} // namespace q3v::ide
