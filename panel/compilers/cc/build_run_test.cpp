// The build run and the two scripts and the makefile, each run by the real sh and GNU make,
// on stand-in tools that note their calls, in a folder whose path holds a blank and a quote.
#include "panel/compilers/cc/build_run.h"

#include "panel/compilers/cc/files_for_tests.h"
#include "panel/compilers/cc/module_lists.h"
#include "panel/compilers/cc/path_tools.h"
#include "panel/compilers/cc/stand_in_tools_for_tests.h"
#include "platform/process.h"
#include "platform/run_files.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace q3v::panel::cc {
namespace {

namespace fs = std::filesystem;
using platform::testing::ScopedEnv;

struct Bench {
    platform::testing::ScratchDir scratch;
    std::string bin = scratch / "tool's bin";
    std::string calls = scratch / "calls";
    ScopedEnv calls_env{"CALLS", calls.c_str()};
    // Empty means that no step fails, whatever the surrounding environment holds. A test that
    // wants a failure sets FAIL again in an inner scope.
    ScopedEnv fail_env{"FAIL", ""};
    ProjectValues v;

    explicit Bench(const std::string& name = "pan%el") {
        WriteStandInTools(bin);
        v.name = name;
        v.output_folder = scratch / "Panel Out/it's here";
        v.work_folder = scratch / "work place";
        v.device = v.device_text = "Q3V0E60";
        v.tools = {"/opt/q3v0", "/opt/q3v0/inc", "/opt/q3v0/lib/", "/opt/q3v0/dev/", bin};
        v.sources = ModuleLists::SourceModules();
        v.libraries = {"LumoQ3V0RW5"};
        fs::create_directories(v.output_folder + "/obj");
        fs::create_directories(v.output_folder + "/src");
        // The scratch folder takes relative paths, so this prefix repeats the tail of
        // output_folder and has to change together with it.
        for (const auto& m : v.sources) scratch.write("Panel Out/it's here/src/" + m + ".c", "");
        fs::create_directories(v.work_folder);
        scratch.write("Panel Out/it's here/" + v.name + ".prj", "");
        // The generated scripts, makefile and command files come from here, so the project values
        // must be complete by now. Any line the writer logs counts as a test failure.
        EXPECT_TRUE(WriteProjectFiles(v, [](const std::string& l) { ADD_FAILURE() << l; }));
    }
    std::string out(const std::string& name) const { return v.output_folder + "/" + name; }
    std::string err() const { return slurp(v.work_folder + "/" + v.name + ".err"); }
    // Leftovers of an earlier build. The two objects differ in case because the extension is
    // matched without regard to it. The folder named like an object must survive, and must not
    // make the clean-up count as failed.
    void stale() const {
        for (const char* f : {"obj/old.rel", "obj/OLD.REL"}) scratch.write("Panel Out/it's here/" + std::string(f), "stale");
        scratch.write("Panel Out/it's here/" + v.name + ".lmf", "stale");
        scratch.write("Panel Out/it's here/" + v.name + ".hex", "stale");
        fs::create_directory(out("obj/folder.rel"));
    }
    // The calls as "<tool> <argument>", each checked to run in the output folder.
    std::vector<std::string> Calls() const {
        std::vector<std::string> list;
        std::istringstream in(slurp(calls));
        for (std::string line; std::getline(in, line);) {
            // A noted line reads like "ccq3v0 -fmain.pcc in" and then the folder. The separator is
            // four characters long, so the folder starts at at + 4 and the call is what stands
            // before at.
            const auto at = line.find(" in ");
            EXPECT_EQ(line.substr(at + 4), v.output_folder) << line;
            list.push_back(line.substr(0, at));
        }
        // Each call of this method returns only what ran since the last one. After a run that
        // starts no tool the file is absent, and the list is expected to be empty.
        fs::remove(calls);
        return list;
    }
    // The order counts, since the tests compare whole lists: nine compiles in the order of
    // v.sources, then the link, then the conversion, eleven steps in all.
    std::vector<std::string> AllSteps() const {
        std::vector<std::string> steps;
        for (const auto& m : v.sources) steps.push_back("ccq3v0 -f" + m + ".pcc");
        steps.push_back("lkq3v0 -f" + v.name + ".plk");
        steps.push_back("ocq3v0 -f" + v.name + ".poc");
        return steps;
    }
    int Run(std::vector<std::string> argv, const std::string& folder) const {
        platform::ProcessOptions p;
        p.argv = std::move(argv);
        p.working_folder = folder;
        p.capture_output = true;
        const auto r = platform::run_process(p);
        return r.exit_code;
    }
};

// Keeps the steps up to and including last. It must be one of the steps, because the erase starts
// one past the place where it is found. With the timer compile, the third step, three entries
// remain.
std::vector<std::string> upto(std::vector<std::string> steps, const std::string& last) {
    steps.erase(std::find(steps.begin(), steps.end(), last) + 1, steps.end());
    return steps;
}

TEST(RunBuild, RunsEveryStepInTheOutputFolderAndAppendsTheirOutput) {
    Bench b;
    b.stale();
    ScopedEnv path{"PATH", (b.bin + ":" + std::getenv("PATH")).c_str()};
    const BuildOutcome r = RunBuild(b.v, ErrorLog(b.v.work_folder + "/" + b.v.name + ".err"));
    EXPECT_TRUE(r.built);
    EXPECT_EQ(b.Calls(), b.AllSteps());
    // The text comes from the objects through the load module, so it also shows that the stale hex
    // file was replaced. The objects are joined by name, which puts common ahead of main although
    // main is compiled first.
    EXPECT_EQ(slurp(b.out(b.v.name + ".hex")).substr(0, 12), "rel of commo"); // the objects in name order
    EXPECT_FALSE(fs::exists(b.out("obj/old.rel")));
    EXPECT_FALSE(fs::exists(b.out("obj/OLD.REL")));
    EXPECT_TRUE(fs::is_directory(b.out("obj/folder.rel")));
    // An exact match: tool output enters the log as it came, without the prefix of the log's own
    // lines, and a successful build adds no line of its own.
    EXPECT_EQ(b.err(), "compiling main\ncompiling common\ncompiling timer\ncompiling int\ncompiling port\n"
                       "compiling watchdogtimer\ncompiling system\ncompiling systeminit\ncompiling panel\n"
                       "converted\n");
}

TEST(RunBuild, StopsAtTheFirstFailedStepTakesItsStatusAndLeavesNoLoadModule) {
    struct Case {
        const char* fail;
        const char* last_step;
        int status;
        const char* message;
    } cases[] = {
        {"timer", "ccq3v0 -ftimer.pcc", 2, "src/timer.c(3) : error E0711: Syntax error\n"},
        {"panel", "ccq3v0 -fpanel.pcc", 2, "src/panel.c(3) : error E0711: Syntax error\n"},
        {"link", "lkq3v0 -fpan%el.plk", 3, "undefined symbol\n"},
    };
    for (const auto& c : cases) {
        Bench b;
        b.stale();
        ScopedEnv path{"PATH", (b.bin + ":" + std::getenv("PATH")).c_str()};
        // Replaces the empty FAIL that Bench set, for this round of the loop only.
        ScopedEnv fail{"FAIL", c.fail};
        const BuildOutcome r = RunBuild(b.v, ErrorLog(b.v.work_folder + "/" + b.v.name + ".err"));
        EXPECT_FALSE(r.built) << c.fail;
        EXPECT_EQ(r.status, c.status) << c.fail;
        EXPECT_EQ(r.failed_step, c.last_step);
        EXPECT_EQ(b.Calls(), upto(b.AllSteps(), c.last_step)) << c.fail;
        // The stale files are gone before the build, the failed link's module after it.
        EXPECT_FALSE(fs::exists(b.out(b.v.name + ".lmf"))) << c.fail;
        EXPECT_FALSE(fs::exists(b.out(b.v.name + ".hex"))) << c.fail;
        const std::string err = b.err();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        const std::string command = QuoteBlankPathParts(b.v.output_folder) + "/makeprj.sh\r\n";
        EXPECT_NE(err.find("]  " + command), std::string::npos) << err;
        // The log sets two blanks after its bracket and RunBuild's text begins with two more,
        // hence four here and two before the command path above.
        EXPECT_NE(err.find("]    (" + std::string(c.last_step) + ": " + std::to_string(c.status) + ")\r\n"),
                  std::string::npos)
            << err;
        // Only the path parts that hold a blank are quoted, each by itself; the apostrophe stays
        // as it is.
        EXPECT_NE(command.find("/\"Panel Out\"/\"it's here\"/makeprj.sh"), std::string::npos) << command;
    }
}

TEST(RunBuild, AToolThatCannotBeStartedFailsTheBuild) {
    Bench b;
    fs::remove(b.bin + "/ocq3v0");
    ScopedEnv path{"PATH", b.bin.c_str()};
    const BuildOutcome r = RunBuild(b.v, ErrorLog(b.v.work_folder + "/" + b.v.name + ".err"));
    EXPECT_FALSE(r.built);
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.failed_step, "ocq3v0 -fpan%el.poc");
    EXPECT_NE(b.err().find("ocq3v0: No such file or directory\r\n"), std::string::npos) << b.err();
    EXPECT_FALSE(fs::exists(b.out(b.v.name + ".lmf")));
}

TEST(RunBuild, OldObjectsAreNotRemovedThroughALinkInTheObjectFoldersPlace) {
    Bench b;
    fs::remove_all(b.out("obj"));
    fs::create_directory(b.scratch / "elsewhere");
    const std::string kept = b.scratch.write("elsewhere/kept.rel", "not ours");
    fs::create_directory_symlink(b.scratch / "elsewhere", b.out("obj"));
    // With no tool to be found the build could not succeed in any case, so the content of the kept
    // file is what shows that the link was not followed.
    ScopedEnv path{"PATH", "/nonexistent"};
    EXPECT_FALSE(RunBuild(b.v, ErrorLog(b.v.work_folder + "/" + b.v.name + ".err")).built);
    EXPECT_EQ(slurp(kept), "not ours");
}

TEST(RunBuild, TheTranslatorsFilesAreRemovedAndNothingElse) {
    Bench b;
    for (const char* f : {"PANEL.inc", "PANEL.loc", "var.inc", "pan%el.loc", "pan%el.log"})
        b.scratch.write("Panel Out/it's here/" + std::string(f), "x");
    RemoveIntermediateFiles(b.v.output_folder);
    for (const char* f : {"PANEL.inc", "PANEL.loc", "var.inc"}) EXPECT_FALSE(fs::exists(b.out(f))) << f;
    for (const char* f : {"pan%el.loc", "pan%el.log", "pan%el.prj", "makeprj.sh"}) EXPECT_TRUE(fs::exists(b.out(f))) << f;
    // A design named PANEL read from the output folder is the run's input, no file of its own.
    b.scratch.write("Panel Out/it's here/PANEL.loc", "design");
    // A path noted as input is spared by the removal. The note outlives this call, so it is
    // cleared afterwards to keep it from reaching other tests in the same process.
    platform::note_input(b.out("PANEL.loc"));
    RemoveIntermediateFiles(b.v.output_folder);
    platform::forget_run_files();
    EXPECT_EQ(slurp(b.out("PANEL.loc")), "design");
}

TEST(BuildScripts, MakeprjRunsTheSameStepsFromAnyFolderAndStopsAtAFailure) {
    for (const char* fail : {"", "port", "link"}) {
        Bench b;
        b.stale();
        ScopedEnv f{"FAIL", fail};
        const int status = b.Run({"sh", b.out("makeprj.sh")}, b.scratch.path());
        const auto calls = b.Calls();
        if (!*fail) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(calls, b.AllSteps());
            EXPECT_EQ(slurp(b.out(b.v.name + ".hex")).substr(0, 12), "rel of commo");
        } else {
            EXPECT_EQ(status, std::string(fail) == "link" ? 3 : 2) << fail;
            EXPECT_EQ(calls.back(), std::string(fail) == "link" ? "lkq3v0 -fpan%el.plk" : "ccq3v0 -fport.pcc");
            EXPECT_FALSE(fs::exists(b.out(b.v.name + ".hex")));
        }
        EXPECT_FALSE(fs::exists(b.out("obj/old.rel")));
        EXPECT_NE(b.err().find("compiling main\n"), std::string::npos);
    }
}

TEST(BuildScripts, MakeBuildsThroughTheMakefileAndThenFindsItUpToDate) {
    Bench b;
    EXPECT_EQ(b.Run({"sh", "make.sh"}, b.v.output_folder), 0) << b.err();
    EXPECT_EQ(b.Calls(), b.AllSteps());
    EXPECT_EQ(slurp(b.out(b.v.name + ".hex")).substr(0, 12), "rel of commo");
    EXPECT_NE(b.err().find("ccq3v0 -fmain.pcc\n"), std::string::npos) << b.err(); // make's echo
    EXPECT_EQ(b.Run({"make", "-f", b.v.name + ".mak", b.v.name + ".hex"}, b.v.output_folder), 0);
    // The calls of the first build were already taken, so an empty list means that the second make
    // started no tool.
    EXPECT_TRUE(b.Calls().empty());
    // A compile that fails stops make before the link.
    fs::remove(b.out("obj/timer.rel"));
    // Only timer's object is missing, so make repeats that one compile, and its failure keeps the
    // link out of the list.
    ScopedEnv fail{"FAIL", "timer"};
    EXPECT_NE(b.Run({"sh", "make.sh"}, b.v.output_folder), 0);
    EXPECT_EQ(b.Calls(), std::vector<std::string>{"ccq3v0 -ftimer.pcc"});
}

// A name with make's and the shell's own characters: the makefile's rules carry "$" as "$$"
// and its recipes quote the word, so make builds the same files as the build run.
TEST(BuildScripts, MakeCarriesANameWithMakesAndTheShellsCharacters) {
    Bench b("a$(CC)b$x'q");
    const std::string mak = slurp(b.out(b.v.name + ".mak"));
    EXPECT_NE(mak.find("TITLE = a$$(CC)b$$x'q\r\n"), std::string::npos) << mak;
    // Make turns each "$$" into "$" and the shell then removes the quotes. The sequence '\''
    // closes the quoted word, adds a literal quote and opens it again, so the tool receives
    // -fa$(CC)b$x'q.poc. The "$" of $(OC) stays single because that variable is meant to expand.
    EXPECT_NE(mak.find("a$$(CC)b$$x'q.hex : a$$(CC)b$$x'q.lmf\r\n\t$(OC) '-fa$$(CC)b$$x'\\''q.poc'\r\n"),
              std::string::npos)
        << mak;
    EXPECT_EQ(b.Run({"sh", "make.sh"}, b.v.output_folder), 0) << b.err();
    // The expected steps carry the plain name, so a match shows that both layers of quoting were
    // undone.
    EXPECT_EQ(b.Calls(), b.AllSteps());
    EXPECT_EQ(slurp(b.out(b.v.name + ".hex")).substr(0, 12), "rel of commo");
}

} // namespace
} // namespace q3v::panel::cc
