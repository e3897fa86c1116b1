// A project as large as the linker can take, headless, through the seven registered option
// plug-ins: a C main and as many assembler modules as fit the linker's 1,024 input files
// beside the start-up object. The link's inputs go through its parameter file; the simulator
// checks values of the first, a middle and the last module in the hex file. One module more
// and the linker plug-in says so while the makefile is written: nothing is built.
#include "ide/build/make_engine.h"
#include "ide/build/testing/engine_fakes.h"
#include "ide/project/testing/files.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/testing/staged_chain.h"
#include "ide/project/workspace.h"
#include "platform/process.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;
using testing::MapAddress;
using testing::Slurp;

// The byte module i holds.
int ModuleValue(int i) {
    return (i * 7 + 3) & 0xFF;
}

std::string ModuleName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "m%04d", i);
    return name;
}

class LargeLink : public ::testing::Test {
  protected:
    // A project of main.c and `modules` assembler sources, opened in the workspace.
    void Open(int modules) {
        stage = testing::Stage();
        ASSERT_FALSE(stage.empty());
        host.programDir = stage + "/bin";
        ASSERT_EQ(testing::RegisterShippedSeries(
                      host.registry, std::string(Q3V_SOURCE_DIR) + "/data/registry/q3v0.reg", stage)
                      .size(),
                  7u);
        for (const char* d : {"big/obj", "big/out"})
            fs::create_directories(dir / d);
        const int last = modules - 1, middle = modules / 2;
        dir.write("big/main.c", "extern const unsigned char " + Value(0) + ", " + Value(middle) +
                                    ", " + Value(last) +
                                    ";\nunsigned char results[3];\nvoid main(void)\n{\n"
                                    "    results[0] = " + Value(0) + ";\n    results[1] = " +
                                    Value(middle) + ";\n    results[2] = " + Value(last) + ";\n}\n");
        std::string sources = "Source1=main.c\r\n";
        for (int i = 0; i < modules; ++i) {
            const std::string name = ModuleName(i);
            dir.write("big/" + name + ".asm", "\tNAME\tM" + name.substr(1) + "\n\tPUBLIC\t_" +
                                                 Value(i) + "\n\tCSEG\n_" + Value(i) + ":\tDB\t" +
                                                 std::to_string(ModuleValue(i)) + "\n\tEND\n");
            sources += "Source" + std::to_string(i + 2) + "=" + name + ".asm\r\n";
        }
        std::string sets;
        for (int m = 0; m < 2; ++m) {
            const std::string s = " " + std::to_string(m) + "]\r\nVersion=";
            sets += "[Options.CCQ3V0" + s + "370\r\nStartup=" + stage +
                    "/lib/s0l.rel\r\nLibrary1=cl0.lib\r\nOutobjectcmb0=obj/\r\n";
            sets += "[Options.RAQ3V0" + s + "200\r\nO0=obj/\r\nEtcetera0=-c____a\r\n"
                    "RA_OPT=-oobj/ -c____a\r\n";
            sets += "[Options.LKQ3V0" + s + "200\r\nO0=out/big.lmf\r\nP=1\r\nP0=out/big.map\r\n"
                    "KP=1\r\n";
            sets += "[Options.OCQ3V0" + s + "200\r\nO0=out/big.hex\r\n";
        }
        dir.write("big/big.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir / "big/" +
                                     "\r\nTitle=big\r\nSeries=Q3V0.OX\r\nDevice=Q3V0A12\r\n"
                                     "[SrcFile]\r\n" + sources + sets);
        dir.write("w.prw", "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=big/big.prj\r\n");
        std::string workspace = dir / "w.prw";
        ASSERT_TRUE(ws.OpenWorkSpace(workspace, 0));
        ASSERT_NE(ws.GetCurrentProject(), nullptr);
        ASSERT_EQ(ws.GetCurrentProject()->tools.GetToolCount(), 7);
        engine.SetPollInterval(std::chrono::milliseconds(100));
    }
    static std::string Value(int i) { return "v" + ModuleName(i).substr(1); }
    void Build() {
        ASSERT_TRUE(engine.StartBuild(kBuildBuild, {}, true));
        ASSERT_TRUE(testing::RunUntilIdle(dispatcher, engine, std::chrono::seconds(280)));
    }
    std::string Log() { return Slurp(dir / "big/big.plg"); }
    size_t Lines(const std::string& text) {
        std::istringstream in(text);
        size_t n = 0;
        for (std::string line; std::getline(in, line);)
            n += !line.empty() && line != "\r";
        return n;
    }

    platform::testing::ScratchDir dir;
    std::string stage;
    testing::RecordingHost host;
    CWorkSpace ws{host};
    ui::ManualDispatcher dispatcher;
    testing::RecordingFrame frame;
    CMakeEngine engine{ws, frame};
};

// 1,022 modules, main.c and the start-up object: the linker's 1,024 inputs, all in main.plk.
TEST_F(LargeLink, AsManyInputsAsTheLinkerTakesGoThroughItsParameterFile) {
    const int modules = 1022;
    ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
    Open(modules);
    Build();
    ASSERT_EQ(engine.GetErrorFlag(), 0) << Log().substr(Log().size() > 4000 ? Log().size() - 4000 : 0);
    EXPECT_TRUE(prompts.shown().empty());
    // The rule names the parameter file only; the file holds the device word, the start-up
    // module's lines and every object, one a line.
    const std::string plk = Slurp(dir / "big/main.plk");
    EXPECT_NE(plk.find("obj/main.rel\r\n"), std::string::npos);
    EXPECT_NE(plk.find("obj/" + ModuleName(modules - 1) + ".rel\r\n"), std::string::npos);
    // The tool's path is quoted when the staged folder holds a blank.
    EXPECT_TRUE(Log().find("lkq3v0 -fmain.plk") != std::string::npos ||
                Log().find("lkq3v0\" -fmain.plk") != std::string::npos)
        << Log().substr(Log().size() > 4000 ? Log().size() - 4000 : 0);
    EXPECT_GE(Lines(plk), static_cast<size_t>(modules + 2));

    const std::string at = MapAddress(Slurp(dir / "big/out/big.map"), "_results");
    ASSERT_FALSE(at.empty());
    char bytes[8];
    std::snprintf(bytes, sizeof bytes, "%02X%02X%02X", ModuleValue(0), ModuleValue(modules / 2),
                  ModuleValue(modules - 1));
    platform::ProcessOptions o;
    o.argv = {stage + "/bin/q3vsim", "-d", stage + "/dev/dq3v0a12.q3v", "out/big.hex",
              "--expect", at + "=" + bytes};
    o.working_folder = dir / "big";
    o.capture_output = true;
    platform::RunResult r = platform::run_process(o);
    EXPECT_EQ(r.exit_code, 0) << r.output;
}

// One module more: the link would have 1,025 inputs. The linker plug-in names the limit while
// the makefile is written; the refused link stops the build before its first step: no
// makefile, no build started, nothing compiled or assembled.
TEST_F(LargeLink, OneInputBeyondTheLinkersLimitIsRefusedBeforeTheBuild) {
    const int modules = 1023;
    ui::ScriptedPrompts prompts([](const std::string&) {});
    Open(modules);
    EXPECT_FALSE(ws.GenerateMakeFile(true));
    ASSERT_EQ(prompts.shown().size(), 1u);
    const ui::PromptRequest& p = prompts.shown().front();
    EXPECT_EQ(p.id % 10000, 1333);
    EXPECT_NE(p.text.find("1024"), std::string::npos) << p.text;
    EXPECT_NE(p.text.find("1025"), std::string::npos) << p.text;
    EXPECT_NE(p.text.find(dir / "big/out/big.lmf"), std::string::npos) << p.text;
    EXPECT_FALSE(fs::exists(dir / "big/big.mak"));
    EXPECT_FALSE(fs::exists(dir / "big/main.plk"));

    // Build: the same refusal, and the build does not start.
    EXPECT_FALSE(engine.StartBuild(kBuildBuild, {}, true));
    ASSERT_TRUE(testing::RunUntilIdle(dispatcher, engine, std::chrono::seconds(60)));
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown().back().id % 10000, 1333);
    EXPECT_FALSE(fs::exists(dir / "big/big.mak"));
    EXPECT_TRUE(fs::is_empty(dir / "big/obj"));
    EXPECT_TRUE(fs::is_empty(dir / "big/out"));
    EXPECT_EQ(Log().find("raq3v0"), std::string::npos) << Log();
}

} // namespace
} // namespace q3v::ide
