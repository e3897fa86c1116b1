// What a build may write and delete, with the seven registered option plug-ins and the staged
// tools: a project whose option sets or makefile name point an output at one of the build's
// inputs is refused before anything is written; Clean deletes only what a build of the
// project wrote; names the makefile cannot carry are escaped or refused.
#include "ide/build/make_engine.h"
#include "ide/build/testing/engine_fakes.h"
#include "ide/project/messages.h"
#include "ide/project/testing/files.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/testing/staged_chain.h"
#include "ide/project/workspace.h"
#include "platform/scratch_dir_for_tests.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;
using testing::Slurp;
using testing::Stage;


const char kMain[] = "unsigned char twice(unsigned char v);\n"
                     "unsigned char r;\n"
                     "void main(void)\n{\n    r = twice(21);\n}\n";
const char kUtil[] = "unsigned char twice(unsigned char v)\n{\n    return (unsigned char)(v + v);\n}\n";

class BuildOutputs : public ::testing::Test {
  protected:
    void SetUp() override {
        stage = Stage();
        ASSERT_FALSE(stage.empty());
        host.programDir = stage + "/bin";
        ASSERT_EQ(testing::RegisterShippedSeries(
                      host.registry, std::string(Q3V_SOURCE_DIR) + "/data/registry/q3v0.reg", stage)
                      .size(),
                  7u);
        engine.SetPollInterval(std::chrono::milliseconds(100));
    }
    void TearDown() override {
        if (ws.GetCurrentProject()) ws.Close();
    }
    // A workspace in folder `name` with one project of the sources (main.c and util.c unless
    // given) and `options` added to its project file (the linker's output names by default).
    void Open(const std::string& name, const std::string& options,
              std::vector<std::pair<std::string, std::string>> sources = {}) {
        if (ws.GetCurrentProject()) ws.Close();
        if (sources.empty()) sources = {{"main.c", kMain}, {"util.c", kUtil}};
        folder = dir / name;
        fs::create_directories(folder + "/demo/out");
        std::string list;
        int n = 0;
        for (const auto& [file, text] : sources) {
            dir.write(name + "/demo/" + file, text);
            list += "Source" + std::to_string(++n) + "=" + file + "\r\n";
        }
        std::string prj = "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + folder + "/demo/" +
                          "\r\nTitle=demo\r\nSeries=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\n" + list +
                          "[Options.CCQ3V0 0]\r\nVersion=370\r\nStartup=" + stage +
                          "/lib/s0l.rel\r\nLibrary1=cl0.lib\r\n" + options;
        if (options.find("[Options.LKQ3V0 0]") == std::string::npos)
            prj += "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=out/demo.lmf\r\nP=1\r\nP0=out/demo.map\r\n";
        if (options.find("[Options.OCQ3V0 0]") == std::string::npos)
            prj += "[Options.OCQ3V0 0]\r\nVersion=200\r\nO0=out/demo.hex\r\n";
        dir.write(name + "/demo/demo.prj", prj);
        dir.write(name + "/w.prw", "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=demo/demo.prj\r\n");
        std::string path = folder + "/w.prw";
        host.shown.clear();
        ASSERT_TRUE(ws.OpenWorkSpace(path, 0));
        ASSERT_NE(ws.GetCurrentProject(), nullptr);
    }
    bool Build(int kind = kBuildBuild) {
        if (!engine.StartBuild(kind, {}, true)) return false;
        return testing::RunUntilIdle(dispatcher, engine, std::chrono::seconds(120));
    }
    std::string In(const std::string& file) { return folder + "/demo/" + file; }
    std::string Log() { return Slurp(In("demo.plg")); }
    std::string Shown() {
        std::string ids;
        for (const auto& s : host.shown) {
            ids += std::to_string(s.id);
            for (const std::string& a : s.args) ids += " [" + a + "]";
            ids += "\n";
        }
        return ids;
    }

    platform::testing::ScratchDir dir;
    std::string stage, folder;
    testing::RecordingHost host;
    CWorkSpace ws{host};
    ui::ManualDispatcher dispatcher;
    testing::RecordingFrame frame;
    CMakeEngine engine{ws, frame};
};

// An output that is a source, an include file the scan found, the project file or a source
// under another name (a link): the build does not start, F0132 names the output and the
// input, and nothing is written: the victim keeps its bytes, no makefile, no object.
TEST_F(BuildOutputs, AnOutputThatIsAnInputRefusesTheBuild) {
    struct Case {
        const char* name;
        std::string options;
        const char* output; // below the project folder
        const char* input;
        const char* header = "cfg.h"; // the file main.c includes
    } cases[] = {
        {"load_module_main", "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=main.c\r\n", "main.c",
         "main.c"},
        {"makefile_main", "[Tools]\r\nMakeFile=main.c\r\n", "main.c", "main.c"},
        {"header", "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=cfg.h\r\n", "cfg.h", "cfg.h"},
        {"hex_project", "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=out/demo.lmf\r\n"
                        "[Options.OCQ3V0 0]\r\nVersion=200\r\nO0=demo.prj\r\n",
         "demo.prj", "demo.prj"},
        {"link", "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=other.lmf\r\n", "other.lmf", "main.c"},
        // The link map, and the parameter files the plug-ins write for the compiler and the
        // linker, are outputs as well.
        {"map_util", "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=out/demo.lmf\r\nP=1\r\nP0=util.c\r\n",
         "util.c", "util.c"},
        {"map_folder", "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=out/demo.lmf\r\nP=1\r\nP0=.\r\n",
         "s0l.map", "s0l.map", "s0l.map"},
        {"compiler_parameters", "", "main.pcc", "main.pcc", "main.pcc"},
        {"linker_parameters", "", "main.plk", "main.plk", "main.plk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string main = "#include \"" + std::string(c.header) + "\"\n" + kMain;
        Open(c.name, c.options,
             {{"main.c", main}, {"util.c", kUtil}, {c.header, "#define X 1\n"}});
        if (std::string(c.name) == "link") fs::create_symlink("main.c", In("other.lmf"));
        const std::string victim = Slurp(In(c.input));
        EXPECT_FALSE(Build());
        ASSERT_FALSE(host.shown.empty());
        EXPECT_EQ(host.shown.back().id, msg::kF0132) << Shown();
        EXPECT_EQ(host.shown.back().args, (std::vector<std::string>{In(c.output), In(c.input)}))
            << Shown();
        // The project file gains its include section from the scan and the end mark of its
        // save; nothing replaces it.
        if (std::string(c.input) == "demo.prj") {
            std::string now = Slurp(In(c.input));
            if (const size_t key = now.find("\r\nFileEnd=1\r\n"); key != std::string::npos)
                now.erase(key + 2, 11);
            EXPECT_EQ(now.substr(0, victim.size()), victim);
        } else
            EXPECT_EQ(Slurp(In(c.input)), victim);
        EXPECT_FALSE(fs::exists(In("demo.mak")));
        EXPECT_FALSE(fs::exists(In("main.rel")));
        if (std::string(c.input) != "main.pcc") {
            EXPECT_FALSE(fs::exists(In("main.pcc")));
        }
        EXPECT_FALSE(engine.IsBuilding());
    }
}

// Clean deletes what the build wrote; a document elsewhere that the project names as its load
// module afterwards, and a file of the build's changed since, stay. An output outside the
// project folder is named in full in the build's log.
TEST_F(BuildOutputs, CleanDeletesOnlyWhatABuildOfTheProjectWrote) {
    Open("clean", "");
    ASSERT_TRUE(Build()) << Shown();
    ASSERT_EQ(engine.GetErrorFlag(), 0) << Log();
    for (const char* f : {"main.rel", "util.rel", "out/demo.lmf", "out/demo.map", "out/demo.hex"})
        ASSERT_TRUE(fs::exists(In(f))) << f << "\n" << Log();
    // The user edits the map after the build: it is no longer the build's file.
    dir.write("clean/demo/out/demo.map", "my notes\n");
    ws.CleanCurProject();
    for (const char* f : {"main.rel", "util.rel", "out/demo.lmf", "out/demo.hex", "demo.plg"})
        EXPECT_FALSE(fs::exists(In(f))) << f;
    EXPECT_EQ(Slurp(In("out/demo.map")), "my notes\n");
    EXPECT_EQ(Slurp(In("main.c")), kMain);

    // A document in another folder named as the load module, and the project's own source.
    fs::create_directories(dir / "elsewhere");
    dir.write("elsewhere/letter.txt", "dear\n");
    const std::string letter = dir / "elsewhere/letter.txt";
    int n = 0;
    for (const std::string& o : {letter, std::string("main.c")}) {
        SCOPED_TRACE(o);
        Open("named" + std::to_string(++n), "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=" + o + "\r\n");
        ws.CleanCurProject();
        EXPECT_EQ(Slurp(letter), "dear\n");
        EXPECT_EQ(Slurp(In("main.c")), kMain);
    }

    // A build whose load module lies outside the project folder names it in its log.
    Open("outside", "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=" + dir / "elsewhere/demo.lmf" + "\r\n");
    ASSERT_TRUE(Build()) << Shown();
    EXPECT_NE(Log().find(std::string(buildmsg::kOutsideOutputText) + dir / "elsewhere/demo.lmf\n"),
              std::string::npos)
        << Log();
    EXPECT_TRUE(fs::exists(dir / "elsewhere/demo.lmf")) << Slurp(In("main.plk"));
    ws.CleanCurProject();
    EXPECT_FALSE(fs::exists(dir / "elsewhere/demo.lmf"));
    EXPECT_EQ(Slurp(letter), "dear\n");
}

// A tool folder that lacks the converter: its plug-in takes the one on PATH, as it looks
// there after the tool folder, and the build says which converter it runs. The tools found in
// the tool folder are not named.
TEST_F(BuildOutputs, AToolFromOutsideTheToolFolderIsNamedInTheLog) {
    // An installation of its own beside the staged one: its plug-ins are the staged ones.
    const std::string tools = dir / "inst/bin";
    fs::create_directories(tools);
    fs::create_directory_symlink(stage + "/lib", dir / "inst/lib");
    for (const auto& e : fs::directory_iterator(stage + "/bin"))
        if (e.path().filename() != "ocq3v0")
            fs::create_symlink(e.path(), tools + "/" + e.path().filename().string());
    host.programDir = tools;
    const char* old = std::getenv("PATH");
    const std::string saved = old ? old : "";
    ::setenv("PATH", (stage + "/bin:" + saved).c_str(), 1);
    Open("path", "");
    const bool built = Build();
    ::setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(built) << Shown();
    EXPECT_EQ(engine.GetErrorFlag(), 0) << Log();
    const std::string note = buildmsg::kOtherToolText;
    EXPECT_NE(Log().find(note + stage + "/bin/ocq3v0\n"), std::string::npos) << Log();
    size_t first = Log().find(note);
    EXPECT_EQ(Log().find(note, first + 1), std::string::npos) << Log();
    EXPECT_TRUE(fs::exists(In("out/demo.hex"))) << Log();
}

// A '$' in a source's name is a plain character of the name all the way to the tools (no
// macro, no command); '#' and ';' cannot stand in the makefile and the parameter files: the
// build refuses them with E1711 before any file is written.
TEST_F(BuildOutputs, DollarsInSourceNamesBuildAndOtherMarksAreRefused) {
    Open("dollar", "", {{"x$(CC).c", kMain}, {"a$(touch X).c", kUtil}});
    ASSERT_TRUE(Build()) << Shown();
    EXPECT_EQ(engine.GetErrorFlag(), 0) << Log();
    EXPECT_TRUE(fs::exists(In("x$(CC).rel"))) << Log();
    EXPECT_TRUE(fs::exists(In("a$(touch X).rel"))) << Log();
    EXPECT_TRUE(fs::exists(In("out/demo.hex"))) << Log();
    EXPECT_FALSE(fs::exists(In("X")));
    EXPECT_FALSE(fs::exists(folder + "/X"));

    for (const char* name : {"a#b.c", "a;b.c"}) {
        SCOPED_TRACE(name);
        Open(std::string("mark") + (name[1] == '#' ? "1" : "2"), "",
             {{"main.c", kMain}, {name, kUtil}});
        EXPECT_FALSE(Build());
        ASSERT_FALSE(host.shown.empty());
        EXPECT_EQ(host.shown.back().id, msg::kE1711) << Shown();
        EXPECT_EQ(host.shown.back().args, std::vector<std::string>{In(name)});
        EXPECT_FALSE(fs::exists(In("demo.mak")));
        EXPECT_FALSE(fs::exists(In("main.pcc")));
        EXPECT_EQ(Slurp(In(name)), kUtil);
    }
}

} // namespace
} // namespace q3v::ide
