// The other family's dump and stack-size tools, run for real as the stand-in programs of
// tests/fakes/programs: their checks, job files, results with backups and the Esc cancel.
#include "ide/build/other_family_tools.h"
#include "platform/process.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/esc_watch.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;
using platform::testing::ScopedEnv;
using platform::testing::ScratchDir;

// Gives "" for a missing file as well as for an empty one; fs::exists tells them apart.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The scratch folder's path stands as "<dir>" in the golden files.
void ExpectGolden(std::string got, const std::string& dir, const std::string& name) {
    // The search starts over after each replacement and ends when no occurrence is left, so `dir`
    // must be neither empty nor a part of "<dir>".
    for (size_t at; (at = got.find(dir)) != std::string::npos;)
        got.replace(at, dir.size(), "<dir>");
    const std::string path = std::string(Q3V_BUILD_TESTDATA) + "/other_family/" + name;
    // Any value of the variable, even an empty one, rewrites the golden file and skips the
    // comparison.
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << got;
        return;
    }
    EXPECT_EQ(got, Read(path)) << "Q3V_UPDATE_GOLDEN=1 rewrites " << path;
}

// Sets a file's modification time to `seconds` after a fixed moment.
void Stamp(const std::string& path, int seconds) {
    // Only the differences between stamps matter: the tests use 10 for sources, 15 or 20 for what
    // is made from them and 30 for a file that is too new. A file that was written but not stamped
    // has the current time and is newer than all of these.
    const timespec t[2] = {{1700000000 + seconds, 0}, {1700000000 + seconds, 0}};
    // ASSERT_EQ needs a function returning void, and on failure it leaves this helper only, not
    // the test that called it.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), t, 0), 0) << path;
}

// Records each message as "id/detail", followed by the first argument if there is one, such as
// "2165/3642 /x/zdump". Tests compare the whole list, so an unexpected extra message fails them
// too.
struct Messages : MessageSink {
    int ShowMessageBox(int id, int detail, const std::vector<std::string>& args, int) override {
        shown.push_back(std::to_string(id) + "/" + std::to_string(detail) +
                        (args.empty() ? "" : " " + args[0]));
        return 1;
    }
    std::vector<std::string> shown;
};

// A project "app.prj" in prj/ with sources, an include, a load module and objects, all up to
// date; its plug-in folder holds the stand-ins.
struct Project : OtherFamilyProject {
    // Members are initialised in the order they are declared, and later ones build on earlier
    // ones: `folder` on `dir`, `prj` on `folder`, `logEnv` on `log`. Moving one up would make it
    // read a member that does not exist yet.
    ScratchDir dir;
    std::string folder = dir / "prj";
    std::string prj = folder + "/app.prj";
    std::vector<std::string> sources, includes;
    std::string tools = Q3V_FAKE_PROGRAMS;
    std::vector<std::string> status, opened;
    Messages messages;
    // Both callbacks hold `this`, so a Project has to stay where it was built; a copy would still
    // report to the original.
    OtherFamilyScreen screen{[this](const std::string& s) { status.push_back(s); },
                             [this](const std::string& p) { opened.push_back(p); }};
    std::string log = dir / "fake.log";
    ScopedEnv logEnv{"Q3V_FAKE_LOG", log.c_str()};

    Project() {
        fs::create_directories(folder);
        Write("app.prj", "[Project]\r\nName=app\r\n");
        sources = {Write("main.c", "int main;"), Write("util.c", "int u;")};
        includes = {Write("util.h", "extern int u;")};
        // Sources and include get 10, load module and object 20, so the checks pass until a test
        // changes a stamp.
        for (const auto& f : sources)
            Stamp(f, 10);
        Stamp(includes[0], 10);
        Stamp(Write("app.lm", "load module"), 20);
        Stamp(Write("main.obj", "object"), 20);
    }
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = folder + "/" + name;
        fs::create_directories(fs::path(path).parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // caller stamps the file; a later flush would change the time again.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string ProjectFile() const override { return prj; }
    std::vector<std::string> SourceFiles() const override { return sources; }
    std::vector<std::string> IncludeFiles() const override { return includes; }
    std::string ToolFolder() const override { return tools; }

    // A request that passes the checks, with both paths filled in. Tests change the field they are
    // about, mostly `mode` or one path.
    DumpRequest LoadModule() const {
        return {folder + "/app.lm", folder + "/main.obj", sources[0], 1};
    }
    void Dump(const DumpRequest& r) { RunDumpTool(*this, r, messages, screen); }
    void Stack() { RunStackTool(*this, messages, screen); }
    bool Ran() const { return fs::exists(log); }
};

TEST(OtherFamilyTools, DumpRunsInTheProjectFolderAndKeepsTheLastResult) {
    Project p;
    ScopedEnv out("Q3V_FAKE_OUTPUT", "first dump");
    p.Dump(p.LoadModule());
    EXPECT_TRUE(p.messages.shown.empty());
    ExpectGolden(Read(p.log), p.dir.path(), "zdump.log");
    // The job itself is removed after the run, so the copy beside the log is what shows its
    // content.
    ExpectGolden(Read(p.log + ".zdump.job"), p.dir.path(), "zdump.job");
    EXPECT_FALSE(fs::exists(p.folder + "/zdump.job")) << "the job goes after the run";
    EXPECT_FALSE(fs::exists(p.folder + "/zdump.tmp"));
    EXPECT_EQ(Read(p.folder + "/app.dmp"), "first dump\n");
    // The running text comes first; the empty text clears it once the result is in place.
    EXPECT_EQ(p.status, (std::vector<std::string>{
                            "zdump を実行中です。中断する場合は、ESCを入力してください", ""}));
    EXPECT_EQ(p.opened, (std::vector<std::string>{p.folder + "/app.dmp"}));

    ScopedEnv again("Q3V_FAKE_OUTPUT", "second dump");
    p.Dump(p.LoadModule());
    EXPECT_EQ(Read(p.folder + "/app.dmp"), "second dump\n");
    // The second run moved the first result to the backup name. The third deletes that backup and
    // moves the second result there, so "first dump" is gone by then.
    EXPECT_EQ(Read(p.folder + "/app.dmp.bak"), "first dump\n");
    ScopedEnv third("Q3V_FAKE_OUTPUT", "third dump");
    p.Dump(p.LoadModule());
    EXPECT_EQ(Read(p.folder + "/app.dmp.bak"), "second dump\n")
        << "one backup, the previous result";

    // The object: its result is named after it, in the project folder.
    DumpRequest object = p.LoadModule();
    object.mode = 0;
    // The object lies in obj/, yet its dump is expected directly in the project folder.
    object.object = p.Write("obj/main.obj", "object");
    Stamp(object.object, 20);
    p.Dump(object);
    EXPECT_EQ(Read(p.log + ".zdump.job"), object.object + "\r\n");
    EXPECT_EQ(p.opened.back(), p.folder + "/main.dmp");
}

TEST(OtherFamilyTools, WithoutTargetsTheDumpJobHasNoLine) {
    Project p;
    DumpRequest r = p.LoadModule();
    // An empty path skips the existence and time checks, so the tool starts with an empty job and
    // no message appears.
    r.loadModule.clear();
    p.Dump(r);
    EXPECT_TRUE(p.messages.shown.empty());
    EXPECT_EQ(Read(p.log + ".zdump.job"), "");
    EXPECT_EQ(Read(p.folder + "/app.dmp"), "") << "the tool's empty output is the result";
}

TEST(OtherFamilyTools, DumpInputsMissingOrOutOfDateEndTheCommand) {
    struct Case {
        const char* what;
        int mode;
        std::string file; // touched (made newer) or removed
        // True deletes the file, false stamps it 30, later than the 20 of the load module and
        // object.
        bool remove;
        // The message expected, with "<prj>" for the project folder; empty means that the checks
        // pass and the tool runs.
        std::string want;
    } cases[] = {
        {"no load module", 1, "app.lm", true, "2257/4520 <prj>/app.lm"},
        {"a source newer than the load module", 1, "util.c", false, "2256/4570 <prj>/app.lm"},
        {"an include newer than the load module", 1, "util.h", false, "2256/4561 <prj>/app.lm"},
        {"no object", 0, "main.obj", true, "2237/4405 <prj>/main.obj"},
        {"the source newer than its object", 0, "main.c", false, "2243/4410 <prj>/main.obj"},
        {"another source does not date the object", 0, "util.c", false, ""},
    };
    for (const auto& c : cases) {
        // A new project for each case, since a log or a stamp left by the one before would change
        // what Ran() and the checks see.
        Project p;
        const std::string path = p.folder + "/" + c.file;
        if (c.remove)
            fs::remove(path);
        else
            Stamp(path, 30);
        DumpRequest r = p.LoadModule();
        r.mode = c.mode;
        p.Dump(r);
        std::vector<std::string> want;
        // The position comes from the original and the change goes into a copy; 5 is the length of
        // "<prj>". A text without that mark would make replace throw, so each non-empty `want`
        // must contain it.
        if (!c.want.empty())
            want.push_back(std::string(c.want).replace(c.want.find("<prj>"), 5, p.folder));
        EXPECT_EQ(p.messages.shown, want) << c.what;
        // A refused input must also keep the tool from starting, not just show a message.
        EXPECT_EQ(p.Ran(), c.want.empty()) << c.what;
    }
}

TEST(OtherFamilyTools, FailuresToWriteTheJobOrStartTheTool) {
    Project p;
    fs::create_directories(p.folder + "/zdump.job"); // a folder cannot be opened as the job
    p.Dump(p.LoadModule());
    // Opening the job failed, so the detail is the "not created" one and there is no argument.
    EXPECT_EQ(p.messages.shown, (std::vector<std::string>{"2176/3773"}));
    // With the folder gone the job can be written again, and the next run gets as far as starting
    // the tool.
    fs::remove(p.folder + "/zdump.job");

    p.messages.shown.clear();
    p.tools = p.dir / "no-plugin-folder";
    p.Dump(p.LoadModule());
    EXPECT_EQ(p.messages.shown, (std::vector<std::string>{"2165/3642 " + p.tools + "/zdump"}));
    // The running text was already shown when the start failed, so it has to be cleared.
    EXPECT_EQ(p.status.back(), "");
    EXPECT_TRUE(p.opened.empty());
    p.messages.shown.clear();
    p.Stack();
    // No setting names a folder, so main.s is expected beside the project file. The first source
    // without its file ends the command, which is why util.s is not reported.
    EXPECT_EQ(p.messages.shown, (std::vector<std::string>{"2236/4400 " + p.folder + "/main.s"}))
        << "the assembler files are looked for first";
    // Left unstamped, both files carry the current time and so are newer than their sources at 10.
    p.Write("main.s", "");
    p.Write("util.s", "");
    p.messages.shown.clear();
    p.Stack();
    EXPECT_EQ(p.messages.shown, (std::vector<std::string>{"2165/3641 " + p.tools + "/zstack"}));
}

TEST(OtherFamilyTools, EscEndsTheToolAndItsGroup) {
    Project p;
    // Far longer than the test waits, so the tool can end in time only through the cancel.
    ScopedEnv sleep("Q3V_FAKE_SLEEP", "30");
    ScopedEnv out("Q3V_FAKE_OUTPUT", "never");
    const std::string pidFile = p.dir / "pid";
    ScopedEnv pid("Q3V_FAKE_PIDFILE", pidFile.c_str());
    ui::ScriptedEscWatch esc;
    // The tool needs this delay to start and write its pid file, which the checks below read.
    esc.PressAfter(std::chrono::milliseconds(300));
    p.Dump(p.LoadModule());
    EXPECT_TRUE(p.Ran());
    // A missing pid file reads as "" and gives 0, which the next line stops before it is used as a
    // process group.
    const pid_t tool = static_cast<pid_t>(std::atoi(Read(pidFile).c_str()));
    ASSERT_GT(tool, 0);
    // Its sleeping child got the signal too (it may take a moment to go).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Polls every 20 ms for up to 3 seconds, so a quick end does not cost the full wait.
    while (platform::process_group_alive(tool) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(platform::process_group_alive(tool)) << "the tool's group outlived the cancel";
    EXPECT_EQ(p.status.back(), "zdump の実行を中断しました");
    EXPECT_TRUE(p.opened.empty());
    EXPECT_FALSE(fs::exists(p.folder + "/app.dmp"));
    // The job goes after a cancelled run just as after a finished one.
    EXPECT_FALSE(fs::exists(p.folder + "/zdump.job"));
}

TEST(OtherFamilyTools, StackJobListsTheAssemblerFilesAndTheResultKeepsABackup) {
    Project p;
    p.sources.push_back(p.Write("my src/part.c", "int p;"));
    p.sources.push_back(p.Write("start.S", "; own"));
    // Index 2 is part.c. start.S needs no stamp, because it is its own assembler file and is
    // compared with itself.
    Stamp(p.sources[2], 10);
    // main.c's own option names a folder; the compiler-wide one takes util.c's.
    p.Write("app.prj",
            "[Options.zcc main.c]\r\nAsmSrc0=asm\\\r\n[Options.zcc]\r\nAsmSrc0=\"my src\"\r\n");
    // 15 is later than the sources' 10. The four sources now lead to asm/main.s, my src/util.s, my
    // src/part.s and start.S; the two paths with a blank are the ones the job must quote.
    Stamp(p.Write("asm/main.s", ""), 15);
    Stamp(p.Write("my src/util.s", ""), 15);
    Stamp(p.Write("my src/part.s", ""), 15);
    ScopedEnv out("Q3V_FAKE_OUTPUT", "stack 1");
    p.Stack();
    EXPECT_TRUE(p.messages.shown.empty());
    // Read from the project folder directly, since the stack tool's job file is kept.
    ExpectGolden(Read(p.folder + "/zstack.job"), p.dir.path(), "zstack.job");
    ExpectGolden(Read(p.log), p.dir.path(), "zstack.log");
    EXPECT_EQ(Read(p.folder + "/app.stk"), "stack 1\n");
    EXPECT_EQ(p.opened, (std::vector<std::string>{p.folder + "/app.stk"}));
    ScopedEnv again("Q3V_FAKE_OUTPUT", "stack 2");
    p.Stack();
    EXPECT_EQ(Read(p.folder + "/app.stk"), "stack 2\n");
    EXPECT_EQ(Read(p.folder + "/app.stk.bak"), "stack 1\n");
    EXPECT_FALSE(fs::exists(p.folder + "/zstack.tmp"));

    // An out-of-date assembler file, a missing one, and one whose folder cannot be resolved.
    Stamp(p.folder + "/my src/util.s", 5);
    p.Stack();
    Stamp(p.folder + "/my src/util.s", 15);
    fs::remove(p.folder + "/asm/main.s");
    p.Stack();
    // A path with a drive letter cannot be resolved here, so there is no expected file to name.
    p.Write("app.prj", "[Options.zcc]\r\nAsmSrc0=C:\\asm\r\n");
    p.Stack();
    // Three runs but two messages: the one with the unresolvable folder ends without any.
    EXPECT_EQ(p.messages.shown,
              (std::vector<std::string>{"2242/4190 " + p.folder + "/my src/util.s",
                                        "2236/4400 " + p.folder + "/asm/main.s"}));
}

TEST(OtherFamilyTools, AssemblerFileOfASource) {
    struct Case {
        const char* what;
        // One case spells its section [options.ZCC a.c], which shows that section names match
        // without regard to case.
        std::string prj; // the project file's settings
        // Relative to the project folder. Most of these files are not created, as the search goes
        // by the name alone.
        std::string source;
        bool found;
        std::string out; // below the project folder; "-" for empty
    } cases[] = {
        {"an assembler source is its own", "", "start.S", true, "start.S"},
        {"the file's own folder", "[Options.zcc a.c]\nAsmSrc0=own\n[Options.zcc]\nAsmSrc0=all\n",
         "a.c", true, "own/a.s"},
        {"the file's own folder without the file", "[Options.zcc a.c]\nAsmSrc0=x\n", "b/a.c", false,
         "x/a.s"},
        {"the file's own setting names a file", "[options.ZCC a.c]\nAsmSrc0=x/named.s\n", "a.c",
         true, "x/named.s"},
        {"... that does not exist", "[Options.zcc a.c]\nAsmSrc0=x/none.s\n", "a.c", false,
         "x/none.s"},
        {"the compiler's folder", "[Options.zcc]\nAsmSrc0=all\n", "a.c", true, "all/a.s"},
        {"the compiler's file setting is passed over",
         "[Options.zcc]\nAsmSrc0=x/named.s\n[Options.zstruct]\nIntDir0=int\n", "a.c", true,
         "int/a.s"},
        {"the structured assembler's folder", "[Options.zstruct]\nIntDir0=int\n", "c.c", false,
         "int/c.s"},
        {"the project folder", "", "a.c", true, "a.s"},
        {"the project folder without the file", "", "c.c", false, "c.s"},
        {"an unresolvable folder", "[Options.zcc]\nAsmSrc0=D:\\asm\n", "a.c", false, "-"},
        {"an unresolvable file of its own",
         "[Options.zcc a.c]\nAsmSrc0=../../../../../../../../../../x\n", "a.c", false, "-"},
    };
    for (const auto& c : cases) {
        ScratchDir d;
        const std::string folder = d / "p";
        // An a.s exists in each candidate folder and in the project folder, so a wrong search
        // order shows as a wrong path. There is no c.s, so c.c gives the cases where the file is
        // missing.
        for (auto f : {"own/a.s", "all/a.s", "x/named.s", "int/a.s", "a.s", "start.S"}) {
            fs::create_directories(fs::path(folder + "/" + f).parent_path());
            std::ofstream(folder + "/" + f) << "";
        }
        std::ofstream(folder + "/app.prj") << c.prj;
        // A starting value that must not survive: the cases marked "-" expect `out` to be emptied.
        std::string out = "unchanged";
        EXPECT_EQ(FindAsmFileOfSource(folder + "/app.prj", folder + "/" + c.source, out), c.found)
            << c.what;
        EXPECT_EQ(out, c.out == "-" ? "" : folder + "/" + c.out) << c.what;
    }
}

TEST(OtherFamilyTools, ReplacingAResultWhoseBackupNameIsTooLong) {
    ScratchDir d;
    // Folder, slash and name come to 259 bytes. That is still a usable path, but ".bak" makes it
    // 263, over the limit of 260.
    const std::string longName = d / std::string(258 - d.path().size(), 'r');
    const std::string fresh = d.write("new", "new");
    std::ofstream(longName) << "old";
    EXPECT_FALSE(ReplaceFileWithBackup(fresh, longName));
    EXPECT_EQ(Read(longName), "old");
    // The refused call left the new file where it was, and the next call moves it.
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(ReplaceFileWithBackup(fresh, d / "short"));
    EXPECT_EQ(Read(d / "short"), "new");
    EXPECT_FALSE(fs::exists(d / "short.bak")) << "no earlier result, no backup";
}

} // namespace
} // namespace q3v::ide
