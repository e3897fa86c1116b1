// The whole tool chain from one project, headless: the seven option plug-ins named in the
// series' registration file write the makefile, the build engine runs the staged tools on
// C, assembler and structured-assembler sources, and the simulator checks what the program
// computed in the hex file. The device is a copy of Q3V0A12 under its own chip name in a
// folder of the project's (a blank in its path), so every tool finds it by "-y" only.
#include "ide/build/build_messages.h"
#include "ide/build/make_engine.h"
#include "ide/build/testing/engine_fakes.h"
#include "ide/project/file_encoding.h"
#include "ide/project/testing/files.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/testing/staged_chain.h"
#include "ide/project/workspace.h"
#include "platform/make_text.h"
#include "platform/process.h"
#include "platform/scratch_dir_for_tests.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;
using testing::MapAddress;
using testing::Slurp;
using testing::Stage;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}


// One option set of each tool for a build mode: every output in its own folder. The
// assembler's project options (RA_OPT) are stored as its sheet writes them, keeping the case
// of symbols for the C names; the lists are the debug build's only (a load module without
// symbols has nothing to convert them with). The compiler's sets name the start-up object and
// the library the link takes.
std::string OptionSets(int mode, const std::string& stage) {
    const std::string m = " " + std::to_string(mode) + "]\r\n";
    std::string t;
    t += "[Options.CCQ3V0" + m + "Version=370\r\n";
    t += "Startup=" + stage + "/lib/s0l.rel\r\nLibrary1=cl0.lib\r\n";
    t += "Outobjectcmb0=obj/\r\nOutasmsrcchk=1\r\nOutasmsrc=1158\r\nOutasmsrccmb0=obj/\r\n";
    t += "Outasmoptall=1\r\n";
    t += "[Options.RAQ3V0" + m + "Version=200\r\nO0=obj/\r\nEtcetera0=-c____a\r\n";
    t += std::string("RA_OPT=-oobj/ ") + (mode == 0 ? "" : "-ng -nga ") + "-c____a\r\n";
    t += "[Options.STQ3V0" + m + "Version=200\r\nO0=obj/\r\n";
    t += "[Options.LKQ3V0" + m + "Version=200\r\nO0=out/demo.lmf\r\n";
    t += "P=1\r\nP0=out/demo.map\r\nKP=1\r\nKL=1\r\n";
    t += "[Options.LBQ3V0" + m + "Version=200\r\nLIBNAME0=lib/demo.lib\r\nLIST=1\r\nPUB=1\r\n";
    if (mode == 0) t += "[Options.LCNVQ3V0" + m + "Version=200\r\nLCNV_GO=1\r\nO0=lst/\r\n";
    t += "[Options.OCQ3V0" + m + "Version=200\r\nO0=out/demo.hex\r\n";
    return t;
}

class WholeChain : public ::testing::Test {
  protected:
    void SetUp() override {
        stage = Stage();
        ASSERT_FALSE(stage.empty());
        bin = stage + "/bin";
        host.programDir = bin;
        if (!toolFolder.empty()) {
            // The environment's installation: the staged tree reached through this name (the
            // plug-ins lie beside the tool folder).
            fs::create_directory_symlink(stage, dir / toolFolder);
            host.programDir = dir / toolFolder + "/bin";
        }
        tools = testing::RegisterShippedSeries(
            host.registry, std::string(Q3V_SOURCE_DIR) + "/data/registry/q3v0.reg", stage);
        ASSERT_EQ(tools.size(), 7u);

        for (const char* d : {"my dev", "obj", "out", "lst", "lib"})
            fs::create_directories(dir / ("demo/" + std::string(d)));
        // The project's own device: the Q3V0A12 description with another chip name.
        std::string device = Slurp(stage + "/dev/dq3v0a12.q3v");
        ASSERT_FALSE(device.empty());
        ReplaceAll(device, "Q3V0A12", "Q3V0Z12");
        dir.write("demo/my dev/dq3v0z12.q3v", device);
        host.registry["Q3V0.OX.DEV\\Q3V0Z12"] = dir / "demo/my dev/dq3v0z12.q3v";

        dir.write("demo/cfg.h", "#define SCALE 3\n");
        // results[0]: the sum of the table plus the bias of ports.inc (1+2+...+8 + 5 = 41 = 29H);
        // results[1]: how many bytes of calc.s's table are 80H or above (3); results[2]: the
        // sum times SCALE (7BH).
        dir.write("demo/main.c",
                  "#include \"cfg.h\"\n"
                  "unsigned char add_biased(const unsigned char *p, unsigned char n);\n"
                  "unsigned char count_big(void);\n"
                  "const unsigned char table[8] = {1, 2, 3, 4, 5, 6, 7, 8};\n"
                  "unsigned char results[3];\n"
                  "void main(void)\n"
                  "{\n"
                  "    results[0] = add_biased(table, 8);\n"
                  "    results[1] = count_big();\n"
                  "    results[2] = results[0] * SCALE;\n"
                  "}\n");
        dir.write("demo/ports.inc", "; The value added to every sum.\nBIAS\tEQU\t5\n");
        dir.write("demo/" + utilSource,
                  "; unsigned char add_biased(const unsigned char *p, unsigned char n): the sum\n"
                  "; of n bytes plus BIAS. p comes in AX, n on the stack; the result goes in C.\n"
                  "$INCLUDE(ports.inc)\n"
                  "\tNAME\tUTIL\n"
                  "\tPUBLIC\t_add_biased\n"
                  "\tCSEG\n"
                  "_add_biased:\n"
                  "\tPUSH\tHL\n"
                  "\tPUSH\tAX\n"
                  "\tMOVW\tAX, SP\n"
                  "\tMOVW\tHL, AX\n"
                  "\tMOV\tA, [HL+6]\n"
                  "\tMOV\tB, A\n"
                  "\tPOP\tHL\n"
                  "\tMOV\tA, #BIAS\n"
                  "LOOP:\tADD\tA, [HL]\n"
                  "\tINCW\tHL\n"
                  "\tDBNZ\tB, $LOOP\n"
                  "\tMOV\tC, A\n"
                  "\tPOP\tHL\n"
                  "\tRET\n"
                  "\tEND\n");
        writeCalc("080H");

        std::string prj = "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir / "demo/" +
                          "\r\nTitle=demo\r\nSeries=Q3V0.OX\r\nDevice=Q3V0Z12\r\n"
                          "[SrcFile]\r\nSource1=main.c\r\nSource2=" + utilSource +
                          "\r\nSource3=" + calcSource + "\r\n" +
                          OptionSets(0, stage) + OptionSets(1, stage);
        dir.write("demo/demo.prj", prj);
        dir.write("w.prw", "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=demo/demo.prj\r\n");
        std::string path = dir / "w.prw";
        ASSERT_TRUE(ws.OpenWorkSpace(path, 0)) << ShownMessages();
        CPrjEntry* e = ws.GetCurrentProject();
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->tools.GetToolCount(), 7) << ShownMessages();
        engine.SetPollInterval(std::chrono::milliseconds(100));
    }
    // calc.s: count_big, the structured loop over its table; `first` is the table's first byte.
    void writeCalc(const std::string& first) {
        dir.write("demo/" + calcSource,
                  "; unsigned char count_big(void): how many bytes of the table are 80H or above,\n"
                  "; returned in C.\n"
                  "\tNAME\tCALC\n"
                  "\tPUBLIC\t_count_big\n"
                  "\tDSEG\tSADDR\n"
                  "I:\tDS\t1\n"
                  "\tCSEG\n"
                  "_count_big:\n"
                  "\tPUSH\tHL\n"
                  "\tHL = #TABLE\n"
                  "\tC = #0 (A)\n"
                  "\tfor (I = #0; I < #8; I++)\n"
                  "\t\tA = [HL]\n"
                  "\t\tif (A >= #80H)\n"
                  "\t\t\tC++\n"
                  "\t\tendif\n"
                  "\t\tHL++\n"
                  "\tnext\n"
                  "\tPOP\tHL\n"
                  "\tRET\n"
                  "TABLE:\tDB\t" +
                      first + ", 7FH, 0FFH, 01H, 0C0H, 10H, 20H, 30H\n\tEND\n");
    }
    void Build() {
        ASSERT_TRUE(engine.StartBuild(kBuildBuild, {}, true));
        ASSERT_TRUE(testing::RunUntilIdle(dispatcher, engine, std::chrono::seconds(120)));
    }
    std::string Log() { return Slurp(dir / "demo/demo.plg"); }
    // The commands the build ran, in order, the staged folder as @STAGE@ and the scratch
    // folder as @W@.
    std::vector<std::string> Commands() {
        std::vector<std::string> out;
        std::istringstream in(Log());
        for (std::string line; std::getline(in, line);) {
            if (line.rfind(stage, 0) != 0 && line.rfind("\"" + stage, 0) != 0 &&
                line.rfind("\"" + host.programDir, 0) != 0)
                continue;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(Neutral(line));
        }
        return out;
    }
    std::string Neutral(std::string text) {
        // The linker names the start-up object relative to the project folder.
        ReplaceAll(text, fs::path(stage).lexically_relative(dir / "demo").string(), "@STAGE@");
        ReplaceAll(text, stage, "@STAGE@");
        // The folders also as a makefile's rules name them (blanks escaped).
        ReplaceAll(text, platform::make_escape(dir.path()).value_or(dir.path()), "@W@");
        ReplaceAll(text, platform::make_escape(stage).value_or(stage), "@STAGE@");
        ReplaceAll(text, dir.path(), "@W@");
        // A staged tree with a blank in its path (a clone in such a folder) puts the tools'
        // and its files' paths in double quotes: the words as a tree without one gives them.
        if (stage.find(' ') != std::string::npos)
            text = std::regex_replace(text, std::regex(R"re("((@STAGE@|\$\(TOOLDIR\))/[^"\s]*)")re"),
                                      "$1");
        return text;
    }
    // A written file against its reviewed copy in testdata/whole_chain.
    void Golden(const std::string& file, const std::string& golden) {
        std::string got = Neutral(Slurp(dir / ("demo/" + file)));
        std::string path =
            std::string(Q3V_SOURCE_DIR) + "/ide/project/testdata/whole_chain/" + golden;
        if (std::getenv("Q3V_UPDATE_GOLDEN")) {
            fs::create_directories(fs::path(path).parent_path());
            std::ofstream(path, std::ios::binary) << got;
            return;
        }
        EXPECT_EQ(got, Slurp(path)) << file;
    }
    // The simulator on the hex file: the three results at the map's address of `results`.
    void ExpectResults(const std::string& bytes) {
        std::string map = Slurp(dir / "demo/out/demo.map");
        std::string at = MapAddress(map, "_results");
        ASSERT_FALSE(at.empty()) << map;
        platform::ProcessOptions o;
        o.argv = {bin + "/q3vsim", "-d",       dir / "demo/my dev/dq3v0z12.q3v",
                  "out/demo.hex",  "--expect", at + "=" + bytes};
        o.working_folder = dir / "demo";
        o.capture_output = true;
        platform::RunResult r = platform::run_process(o);
        EXPECT_EQ(r.exit_code, 0) << r.output;
    }
    std::string ShownMessages() {
        std::string ids;
        for (const auto& s : host.shown) {
            ids += std::to_string(s.id);
            for (const std::string& a : s.args)
                ids += " [" + a + "]";
            ids += "\n";
        }
        return ids;
    }
    void ExpectRuleFiles(const std::string& prefix);
    // The makefile's rules: every line from the goal line (or the first target) on.
    static std::string Rules(const std::string& makefile) {
        std::istringstream in(makefile);
        std::string out;
        bool rules = false;
        for (std::string line; std::getline(in, line);) {
            rules = rules || line.rfind("GOAL :", 0) == 0 || line.rfind("obj/", 0) == 0;
            if (rules) out += line + "\n";
        }
        return out;
    }
    bool Has(const std::string& file) { return fs::exists(dir / ("demo/" + file)); }
    // GNU make on the written makefile in a copy of the project without any output: every
    // goal is made (the lists named here), the hex file byte for byte the environment's and
    // right on the simulator, and a second run finds everything up to date. The make run,
    // its output neutral.
    platform::RunResult MakeCleanCopy(const std::vector<std::string>& lists);

    // The assembler and the structured-assembler source of the project; the environment's
    // installation below the scratch folder when set (else the staged tree), its bin folder
    // the tool folder.
    std::string utilSource = "util.asm";
    std::string calcSource = "calc.s";
    std::string toolFolder;
    platform::testing::ScratchDir dir;
    std::string stage, bin;
    std::vector<std::string> tools;
    testing::RecordingHost host;
    CWorkSpace ws{host};
    ui::ManualDispatcher dispatcher;
    testing::RecordingFrame frame;
    CMakeEngine engine{ws, frame};
};

// The parameter files the rules of the current mode wrote, each against its reviewed copy.
void WholeChain::ExpectRuleFiles(const std::string& prefix) {
    for (const char* f : {"demo.mak", "main.pcc", "main.pra", "util.pra", "calc.pst", "calc.pra",
                          "main.plk", "main.sub", "demo.poc"})
        Golden(f, prefix + f);
}

TEST_F(WholeChain, SourcesToHexListsAndLibraryThenUpToDateThenOneSourceNewer) {
    Build();
    EXPECT_EQ(engine.GetErrorFlag(), 0) << Log();
    EXPECT_NE(Log().find("\nBuild Total error(s) : 0  Total warning(s) : 0 \n"), std::string::npos)
        << Log();
    // The goal is the hex file: the link, the library, the lists and the conversion follow
    // the three sources in the order of the registration.
    EXPECT_EQ(Commands(), (std::vector<std::string>{
                              "@STAGE@/bin/ccq3v0 -fmain.pcc", "@STAGE@/bin/raq3v0 -fmain.pra",
                              "@STAGE@/bin/raq3v0 -futil.pra", "@STAGE@/bin/stq3v0 -fcalc.pst",
                              "@STAGE@/bin/raq3v0 -fcalc.pra", "@STAGE@/bin/lkq3v0 -fmain.plk",
                              "@STAGE@/bin/lbq3v0e main.sub -y\"@W@/demo/my dev/\"",
                              "@STAGE@/bin/lcnvq3v0 -robj/main.rel -lout/demo.lmf -olst/ main.prn",
                              "@STAGE@/bin/lcnvq3v0 -robj/util.rel -lout/demo.lmf -olst/ util.prn",
                              "@STAGE@/bin/lcnvq3v0 -robj/calc.rel -lout/demo.lmf -olst/ calc.prn",
                              "@STAGE@/bin/ocq3v0 -fdemo.poc"}));
    ExpectRuleFiles("debug/");
    Golden("demo.prj", "debug/demo.prj");
    ASSERT_TRUE(Has("out/demo.hex")) << Log();
    ExpectResults("29037B");
    for (const char* f : {"obj/main.rel", "obj/util.rel", "obj/calc.rel", "lst/main.p",
                          "lst/util.p", "lst/calc.p", "lib/demo.lib"})
        EXPECT_TRUE(Has(f)) << f;
    // The absolute lists carry the addresses of the link: each routine where the map has it.
    const std::string map = Slurp(dir / "demo/out/demo.map");
    for (const auto& [list, name] :
         {std::pair{"lst/util.p", "_add_biased"}, std::pair{"lst/calc.p", "_count_big"},
          std::pair{"lst/main.p", "_main"}}) {
        std::string at = MapAddress(map, name);
        if (!at.empty() && (at.back() == 'H' || at.back() == 'h')) at.pop_back();
        ASSERT_FALSE(at.empty()) << name;
        const std::string text = Slurp(dir / ("demo/" + std::string(list)));
        const size_t label = text.find(std::string(name) + ":");
        ASSERT_NE(label, std::string::npos) << list;
        const size_t line = text.rfind('\n', label) + 1;
        EXPECT_EQ(text.substr(line, label - line).find(at.substr(at.size() - 4)), 12u)
            << list << ": " << text.substr(line, label - line + 12);
    }
    // The library's list ("-public") names the publics of the three modules.
    const std::string log = Neutral(Log());
    const size_t listed = log.find("lbq3v0e main.sub");
    ASSERT_NE(listed, std::string::npos);
    for (const char* name : {"_main", "_results", "_table", "_add_biased", "_count_big"})
        EXPECT_NE(log.find(name, listed), std::string::npos) << name << "\n" << log;

    // Again: nothing to do, and nothing the build wrote before is written again (each set
    // back to an older time first, which a rewrite would not keep).
    const char* written[] = {"demo.mak", "demo.prj", "main.pcc", "main.pra", "calc.pst",
                             "main.plk", "main.sub", "demo.poc"};
    const auto old = fs::last_write_time(dir / "demo/main.c") - std::chrono::hours(24);
    for (const char* f : written)
        fs::last_write_time(dir / ("demo/" + std::string(f)), old);
    Build();
    EXPECT_TRUE(Commands().empty()) << Log();
    EXPECT_NE(Log().find(buildmsg::kUpToDateText), std::string::npos) << Log();
    for (const char* f : written)
        EXPECT_EQ(fs::last_write_time(dir / ("demo/" + std::string(f))), old) << f;

    // calc.s newer: its two steps, the link, the library, the lists and the hex file.
    writeCalc("05H");
    fs::last_write_time(dir / "demo/calc.s",
                        fs::file_time_type::clock::now() + std::chrono::seconds(5));
    Build();
    EXPECT_EQ(Commands(), (std::vector<std::string>{
                              "@STAGE@/bin/stq3v0 -fcalc.pst", "@STAGE@/bin/raq3v0 -fcalc.pra",
                              "@STAGE@/bin/lkq3v0 -fmain.plk",
                              "@STAGE@/bin/lbq3v0e main.sub -y\"@W@/demo/my dev/\"",
                              "@STAGE@/bin/lcnvq3v0 -robj/main.rel -lout/demo.lmf -olst/ main.prn",
                              "@STAGE@/bin/lcnvq3v0 -robj/util.rel -lout/demo.lmf -olst/ util.prn",
                              "@STAGE@/bin/lcnvq3v0 -robj/calc.rel -lout/demo.lmf -olst/ calc.prn",
                              "@STAGE@/bin/ocq3v0 -fdemo.poc"}))
        << Log();
    ExpectResults("29027B");
}

platform::RunResult WholeChain::MakeCleanCopy(const std::vector<std::string>& lists) {
    const fs::path copy = dir / "copy";
    fs::create_directories(copy);
    for (const auto& e : fs::recursive_directory_iterator(dir / "demo")) {
        const fs::path rel = e.path().lexically_relative(dir / "demo");
        const std::string top = rel.begin()->string();
        const std::string ext = rel.extension().string();
        if (e.is_directory()) {
            fs::create_directories(copy / rel);
        } else if (top != "obj" && top != "out" && top != "lst" && top != "lib" &&
                   ext != ".prn" && ext != ".sym" && ext != ".plg") {
            fs::copy_file(e.path(), copy / rel);
        }
    }
    auto make = [&](std::vector<std::string> extra) {
        platform::ProcessOptions o;
        o.argv = {"/usr/bin/make", "-f", "demo.mak"};
        o.argv.insert(o.argv.end(), extra.begin(), extra.end());
        o.working_folder = copy;
        o.capture_output = true;
        return platform::run_process(o);
    };
    platform::RunResult r = make({});
    EXPECT_EQ(r.exit_code, 0) << r.output << Slurp(copy / "demo.mak");
    r.output = Neutral(r.output);
    for (const std::string& f : lists)
        EXPECT_TRUE(fs::exists(copy / f)) << f << "\n" << r.output;
    for (const char* f : {"out/demo.lmf", "lib/demo.lib"})
        EXPECT_TRUE(fs::exists(copy / f)) << f << "\n" << r.output;
    const std::string hex = Slurp(copy / "out/demo.hex");
    EXPECT_FALSE(hex.empty()) << r.output;
    EXPECT_EQ(hex, Slurp(dir / "demo/out/demo.hex"));
    EXPECT_EQ(make({"-q"}).exit_code, 0) << "not up to date after the build";

    const std::string at = MapAddress(Slurp(copy / "out/demo.map"), "_results");
    EXPECT_FALSE(at.empty());
    platform::ProcessOptions o;
    o.argv = {bin + "/q3vsim", "-d",       copy / "my dev/dq3v0z12.q3v",
              "out/demo.hex",  "--expect", at + "=29037B"};
    o.working_folder = copy;
    o.capture_output = true;
    platform::RunResult sim = platform::run_process(o);
    EXPECT_EQ(sim.exit_code, 0) << sim.output;
    return r;
}

// The makefile the environment wrote, run by GNU make on a copy of the project without any
// output.
TEST_F(WholeChain, TheWrittenMakefileBuildsACleanCopyWithGnuMake) {
    if (!fs::exists("/usr/bin/make"))
        GTEST_SKIP() << "no GNU make";
    Build();
    ASSERT_EQ(engine.GetErrorFlag(), 0) << Log();
    platform::RunResult r = MakeCleanCopy({"lst/main.p", "lst/util.p", "lst/calc.p"});
    // Each command once: the compiler and the assembler run once for main.c.
    for (const char* once : {"ccq3v0 -fmain.pcc", "raq3v0 -fmain.pra"}) {
        size_t first = r.output.find(once);
        ASSERT_NE(first, std::string::npos) << once << "\n" << r.output;
        EXPECT_EQ(r.output.find(once, first + 1), std::string::npos) << once << "\n" << r.output;
    }
}

// Sources whose names hold a blank and Japanese, and a tool folder with a blank: the
// environment builds them (and finds them up to date after), and GNU make reads the names of
// the makefile it wrote as the same files and starts the tools it names.
class WholeChainNames : public WholeChain {
  protected:
    WholeChainNames() {
        utilSource = "sum util.asm";
        calcSource = "表 計算.s";
        toolFolder = "my tools";
    }
};

TEST_F(WholeChainNames, TheEnvironmentAndGnuMakeBuildTheSameHex) {
    Build();
    ASSERT_EQ(engine.GetErrorFlag(), 0) << Log();
    ExpectResults("29037B");
    for (const char* f : {"obj/sum util.rel", "obj/表 計算.rel", "lst/sum util.p", "lst/表 計算.p"})
        EXPECT_TRUE(Has(f)) << f << "\n" << Log();
    const std::string makefile = Slurp(dir / "demo/demo.mak");
    EXPECT_NE(makefile.find("obj/sum\\ util.rel : sum\\ util.asm $(DEP_sum_util_asm)"),
              std::string::npos)
        << makefile;
    EXPECT_NE(makefile.find(" lst/表\\ 計算.p "), std::string::npos) << makefile;
    EXPECT_NE(makefile.find("TOOLDIR = " + dir / "my tools/bin\r\n"), std::string::npos) << makefile;
    EXPECT_NE(makefile.find("RA = \"$(TOOLDIR)/raq3v0\"\r\n"), std::string::npos) << makefile;
    EXPECT_NE(Log().find("\"" + dir / "my tools/bin/raq3v0\" -f\"sum util.pra\""),
              std::string::npos)
        << Log();
    Build();
    EXPECT_TRUE(Commands().empty()) << Log();
    if (!fs::exists("/usr/bin/make"))
        GTEST_SKIP() << "no GNU make";
    platform::RunResult r = MakeCleanCopy({"lst/main.p", "lst/sum util.p", "lst/表 計算.p"});
    EXPECT_NE(r.output.find("-f\"sum util.pra\""), std::string::npos) << r.output;
}

TEST_F(WholeChain, SectionsThePluginsAddStayBeforeTheClosingSection) {
    // The environment writes the project with its end mark; then every plug-in stores the
    // sets of a new build mode, sections the file did not have.
    const std::string path = dir / "demo/demo.prj";
    ASSERT_TRUE(ws.SaveProject(ws.GetCurrentProject())) << ShownMessages();
    const std::string saved = Slurp(path);
    ASSERT_TRUE(saved.starts_with("[VorazorOvazeri]\r\nFileEnd=1\r\n")) << saved;
    ASSERT_TRUE(saved.ends_with("\r\n[FileEnd]\r\n")) << saved;
    ASSERT_EQ(saved.find(" 2]"), std::string::npos) << saved;
    ASSERT_TRUE(ws.AddCurPrjBuildMode("Trial", "Release Build")) << ShownMessages();
    ASSERT_TRUE(ws.SaveAllToolOptions()) << ShownMessages();
    const std::string after = Slurp(path);
    for (const char* tool : {"CCQ3V0", "RAQ3V0", "STQ3V0", "LKQ3V0", "LBQ3V0", "OCQ3V0"})
        EXPECT_NE(after.find("\r\n[Options." + std::string(tool) + " 2]\r\n"), std::string::npos)
            << tool << "\n" << after;
    EXPECT_TRUE(after.ends_with("\r\n[FileEnd]\r\n")) << after;
    EXPECT_EQ(after.find("[FileEnd]"), after.size() - 11) << after;
    EXPECT_FALSE(FileLooksDamaged(path));
    // The file opens again, with the plug-ins' new mode.
    ws.Close();
    std::string workspace = dir / "w.prw";
    ASSERT_TRUE(ws.OpenWorkSpace(workspace, 0)) << ShownMessages();
    ASSERT_EQ(ws.GetProjectCount(), 1) << ShownMessages();
    ws.SetCurPrjBuildMode("Trial");
    EXPECT_EQ(ws.GetCurrentProject()->data.GetBuildMode(), "Trial");
}

TEST_F(WholeChain, ReleaseModeOfEveryPluginThenASaveKeepsEveryRule) {
    ws.SetCurPrjBuildMode("Release Build");
    Build();
    EXPECT_EQ(engine.GetErrorFlag(), 0) << Log();
    // The lists are the debug build's only.
    EXPECT_EQ(Commands(), (std::vector<std::string>{
                              "@STAGE@/bin/ccq3v0 -fmain.pcc", "@STAGE@/bin/raq3v0 -fmain.pra",
                              "@STAGE@/bin/raq3v0 -futil.pra", "@STAGE@/bin/stq3v0 -fcalc.pst",
                              "@STAGE@/bin/raq3v0 -fcalc.pra", "@STAGE@/bin/lkq3v0 -fmain.plk",
                              "@STAGE@/bin/lbq3v0e main.sub -y\"@W@/demo/my dev/\"",
                              "@STAGE@/bin/ocq3v0 -fdemo.poc"}));
    // Every plug-in writes its Release set: no debugging information anywhere.
    ExpectRuleFiles("release/");
    for (const char* f : {"main.pcc", "main.pra", "util.pra", "calc.pst", "calc.pra", "main.plk"})
        EXPECT_NE(Slurp(dir / ("demo/" + std::string(f))).find("-ng"), std::string::npos) << f;
    ExpectResults("29037B");

    // Code 8 to every plug-in, then the makefile anew: the same rules and the same goal.
    const std::string before = Rules(Slurp(dir / "demo/demo.mak"));
    EXPECT_EQ(before.rfind("GOAL : ", 0), 0u) << before;
    ASSERT_TRUE(ws.SaveAllToolOptions()) << ShownMessages();
    Golden("demo.prj", "saved.prj");
    ASSERT_TRUE(ws.GenerateMakeFile(true)) << ShownMessages();
    Golden("demo.mak", "saved.mak");
    EXPECT_EQ(Rules(Slurp(dir / "demo/demo.mak")), before);
}

} // namespace
} // namespace q3v::ide
