// The CVS and SourceSafe commands with the fake clients `cvs` and `ss` first on PATH: what
// they were started with (their log of the folder and each argument) and what the commands
// made of their ends.
#include "ide/build/cvs_commands.h"
#include "ide/build/testing/engine_fakes.h"
#include "ide/build/vss_commands.h"
#include "ide/util/registry_keys.h"
#include "platform/codepage.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/busy_pump.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {
namespace {

using Lines = std::vector<std::string>;

// Binary mode keeps line ends as the client wrote them. A file that does not exist gives an empty
// string, the same as an empty one, so a test can compare with "" to show that no client ran.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// PATH with the fakes first, a log file and a clean client environment for each test.
class FakeClients : public ::testing::Test {
  protected:
    // Saves PATH before changing it, since the change holds for the whole process and TearDown has
    // to put the old value back.
    void SetUp() override {
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (std::string(FAKE_VCS_BIN) + ":" + oldPath).c_str(), 1);
        log = scratch / "client.log";
        ::setenv("FAKE_VCS_LOG", log.c_str(), 1);
        // The blank in the folder name ends up in every path built from it, so a command that
        // split its line at blanks would show extra arguments in the log.
        work = scratch / "my work";
        ::mkdir(work.c_str(), 0755);
        ASSERT_TRUE(::getcwd(cwd, sizeof cwd));
    }
    void TearDown() override {
        ::setenv("PATH", oldPath.c_str(), 1);
        // Environment variables outlive a test, and a failed ASSERT leaves the body before its own
        // unsetenv calls. A new FAKE_VCS_ variable has to be added to this list, or it changes the
        // tests that run later.
        for (const char* v :
             {"FAKE_VCS_LOG", "FAKE_VCS_LINE", "FAKE_VCS_EXIT", "FAKE_VCS_ASK", "FAKE_VCS_SLEEP_MS",
              "FAKE_VCS_LINE_project", "FAKE_VCS_LINE_workfold", "FAKE_VCS_EXIT_dir",
              "FAKE_VCS_EXIT_status", "FAKE_VCS_LINE_status"})
            ::unsetenv(v);
        char now[4096];
        // The process-wide folder never moves.
        EXPECT_STREQ(::getcwd(now, sizeof now), cwd);
    }
    // The log grows with each client run: a line with the client and its folder, one bracketed
    // line per argument, then "end". Tests that compare all of it truncate the file after their
    // setup commands.
    std::string Log() { return ReadFile(log); }

    platform::testing::ScratchDir scratch;
    std::string oldPath, log, work;
    char cwd[4096] = {};
};

// ---- CVS through the engine's single-command runner -----------------------------------

class CvsRun : public FakeClients {
  protected:
    // The base SetUp has to come first, because target is built from the work folder it creates.
    void SetUp() override {
        FakeClients::SetUp();
        engine.SetPollInterval(std::chrono::milliseconds(50));
        target = work + "/main.c";
        std::ofstream(target) << "int x;\n";
    }
    // Runs the queued callbacks on the test's own thread until the command is over. Both
    // conditions are needed: a command that has ended may still have output waiting in the queue.
    // Gives up with false after 20 seconds, so a hanging client fails the test.
    bool WaitForEnd() {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            dispatcher.RunPending();
            if (!engine.IsCommandRunning() && dispatcher.queued() == 0) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            // Sleeps until something is queued, but at most 50 ms, so the end of the command and
            // the time limit are still checked when nothing arrives.
            dispatcher.WaitForQueued(1, std::chrono::milliseconds(50));
        }
    }
    // Declaration order matters from here on: engine is built from ws and frame, so they have to
    // stand above it, and they are destroyed after it.
    ui::ManualDispatcher dispatcher;
    testing::FakeWorkspace ws;
    testing::RecordingFrame frame;
    CMakeEngine engine{ws, frame};
    std::string target;
};

TEST_F(CvsRun, CommitMessageWithQuotesAndLineBreaksIsOneArgument) {
    frame.output = "old text";
    const std::string message = "say \"hi\" -m injected\nline two %f";
    ASSERT_TRUE(
        ExecuteCvs(engine, frame, ExpandCvsLine(CvsCommitDefaultLine(true), target, &message)));
    ASSERT_TRUE(WaitForEnd());
    // The client runs in the folder of the target file. The quotes, the "-m" and the line break
    // inside the message do not start a new argument.
    EXPECT_EQ(Log(), "cvs in " + work + "\n[commit]\n[-m]\n[say \"hi\" -m injected\nline two " +
                         target + "]\n[%f]\nend\n");
    // The window was cleared when the command started; it shows the echo and the output
    // (the window's text is CP932, the path in the echo too).
    EXPECT_EQ(frame.output, "cvs.exe commit -m \"say \"hi\" -m injected\nline two " +
                                *platform::utf8_to_cp932(target) + "\" \"%f\"\r\ncvs commit done\n");
}

// The 400 ms sleep keeps the first client alive while a second command and a build are tried; both
// must be turned away without a trace.
TEST_F(CvsRun, SecondCommandDroppedAndBuildRefusedWhileOneRuns) {
    ::setenv("FAKE_VCS_SLEEP_MS", "400", 1);
    ASSERT_TRUE(
        ExecuteCvs(engine, frame, ExpandCvsLine(CvsDefaultLine("log", true), target, nullptr)));
    EXPECT_TRUE(engine.IsCommandRunning());
    // Marks the window's text: starting a command clears it, so the mark survives only if the
    // second command is dropped before that step.
    frame.output += "kept";
    EXPECT_FALSE(ExecuteCvs(engine, frame, ExpandCvsLine(kCvsDiffTemplate, target, nullptr)));
    EXPECT_NE(frame.output.find("kept"), std::string::npos) << "a dropped command clears nothing";
    // A make file with a real rule, so that the refused build cannot be put down to having nothing
    // to build.
    ws.makefileText = "a : b\n\tcvs x\n";
    EXPECT_FALSE(engine.StartBuild(kBuildBuild, {}, true));
    ASSERT_TRUE(WaitForEnd());
    // One entry only: neither the diff nor the make file's command reached a client.
    EXPECT_EQ(Log(), "cvs in " + work + "\n[log]\n[" + target + "]\nend\n");
    // Once it ended, the next one runs.
    ::unsetenv("FAKE_VCS_SLEEP_MS");
    ASSERT_TRUE(ExecuteCvs(engine, frame, ExpandCvsLine(kCvsDiffTemplate, target, nullptr)));
    ASSERT_TRUE(WaitForEnd());
    // Searches instead of comparing, because the log still holds the earlier run.
    EXPECT_NE(Log().find("[diff]\n[" + target + "]"), std::string::npos);
}

TEST_F(CvsRun, MissingClientWritesF0003) {
    // Starting succeeds even though the program does not exist. The failure comes later as text in
    // the window, after the echoed line, so the test has to wait for the end first.
    ASSERT_TRUE(ExecuteCvs(engine, frame, ExpandCvsLine("nosuchcvs update %f", target, nullptr)));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(frame.output,
              "nosuchcvs update " + *platform::utf8_to_cp932(target) + "\r\n" +
                  *platform::utf8_to_cp932(kF0003Text));
}

// ---- SourceSafe ----------------------------------------------------------------------

class RecordingVssHost : public VssHost {
  public:
    VssSettings settings{"ss", "", true};
    // One line per call in the order the commands made them, so tests can check the sequence as
    // well as the calls. This is not the fixture's log, which is the path of the client's log
    // file.
    Lines log;
    std::map<VssDoc, std::string> paths;
    std::map<VssDoc, bool> modified;
    std::vector<VssDoc> open;
    // Scripted message box results, used up from the front: 2 is Cancel, 6 Yes and 7 No, as in
    // Windows.
    std::deque<int> answers;
    bool cancelDialog = false, keep = false;
    std::string comment;
    Lines unticked;
    std::string temp;
    std::function<bool()> escaped;

    VssSettings Settings() override { return settings; }
    void SetStatusText(const std::string& text) override { log.push_back("status " + text); }
    int ShowMessage(int id, const std::vector<std::string>& args) override {
        std::string line = "message " + std::to_string(id);
        for (const auto& a : args)
            line += " " + a;
        log.push_back(line);
        // With no scripted answer the box returns 1 (OK), so plain notices need no entry in
        // answers.
        if (answers.empty()) return 1;
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    bool Escaped() override { return escaped && escaped(); }
    std::vector<VssDoc> OpenDocuments() override { return open; }
    // A document missing from the map gets an empty path, as operator[] inserts a default value;
    // in the same way DocumentModified gives false.
    std::string DocumentPath(VssDoc doc) override { return paths[doc]; }
    bool DocumentModified(VssDoc doc) override { return modified[doc]; }
    // Only records the request: the modified flag stays set and no file is written.
    void SaveDocument(VssDoc doc) override { log.push_back("save " + paths[doc]); }
    void UpdateReadOnlyState(VssDoc doc) override {
        log.push_back("read-only state " + paths[doc]);
    }
    void ReloadFromDisk(VssDoc doc) override { log.push_back("reload " + paths[doc]); }
    // The list goes in with the files on offer and comes back with those still ticked. It is
    // logged before that, so the log shows the offer. A cancelled dialog leaves all three
    // arguments untouched.
    bool RunCheckInDialog(std::vector<std::string>& p, bool& k, std::string& c) override {
        std::string line = "dialog";
        for (const auto& x : p)
            line += " " + x;
        log.push_back(line);
        if (cancelDialog) return false;
        for (const auto& u : unticked)
            p.erase(std::remove(p.begin(), p.end(), u), p.end());
        k = keep;
        c = comment;
        return true;
    }
    std::string TempFolder() override { return temp; }
    void ShowText(const std::string& text) override { log.push_back("text " + text); }
};

class VssRun : public FakeClients {
  protected:
    // Prepare needs the database entry in the registry and the two client answers, so these are
    // set first. Afterwards the answers and both logs are cleared, and each test starts with a
    // prepared vss and nothing recorded.
    void SetUp() override {
        FakeClients::SetUp();
        host.temp = scratch.path();
        a = work + "/a.c";
        b = work + "/B.c";
        host.paths = {{&docA, a}, {&docB, b}};
        host.open = {&docA, &docB};
        CRegistryMicrosoft().WriteString("SourceSafe", "API Current Database", "/db/srcsafe.ini");
        ::setenv("FAKE_VCS_LINE_project", "$/demo", 1);
        ::setenv("FAKE_VCS_LINE_workfold", (work + "/").c_str(), 1);
        ASSERT_EQ(vss.Prepare(), 0);
        ::unsetenv("FAKE_VCS_LINE_project");
        ::unsetenv("FAKE_VCS_LINE_workfold");
        ::truncate(log.c_str(), 0);
        host.log.clear();
    }
    // The document opened in the working folder: under source control, checked out or not.
    void Open(VssDoc doc, bool checkedOutHere) {
        ::setenv("FAKE_VCS_EXIT_status", checkedOutHere ? "1" : "0", 1);
        ::setenv("FAKE_VCS_LINE_status",
                 ("a.c  " + VssAccountName() + "  Exc  12-30-26  7:05a  C:\\work").c_str(), 1);
        // Runs "dir" and then "status", which adds two entries to the client log. The exit code of
        // status decides: with 0 the document does not count as checked out, although the output
        // line names the current account. The variables are removed afterwards so that later
        // commands do not meet them.
        vss.CheckStatusOnOpen(doc, host.paths[doc]);
        ::unsetenv("FAKE_VCS_EXIT_status");
        ::unsetenv("FAKE_VCS_LINE_status");
    }
    // The argument that names the client's output file, as it appears in the log. Check-out,
    // status, project and workfold carry it; get, undo and check-in do not.
    std::string Out() { return "-O" + scratch.path() + "/vss.~tmp"; }

    // Only the addresses matter, as document handles; the values are not used.
    int docA = 0, docB = 0;
    std::string a, b;
    RecordingVssHost host;
    // Built from host, which therefore has to be declared above it.
    CVssCommands vss{host};
};

TEST_F(VssRun, StartUpTakesProjectWorkingFolderAndAccountName) {
    CVssCommands fresh(host);
    ::setenv("FAKE_VCS_LINE_project", "$/demo", 1);
    ::setenv("FAKE_VCS_LINE_workfold", (work + "/").c_str(), 1);
    ASSERT_EQ(fresh.Prepare(), 0);
    EXPECT_EQ(fresh.Values().project, "$/demo");
    // The client answered with a slash at the end; the stored folder has none.
    EXPECT_EQ(fresh.Values().workingFolder, work);
    EXPECT_EQ(fresh.Values().user, VssAccountName());
    // Without this, the comparison above would also pass if both names were empty.
    EXPECT_FALSE(fresh.Values().user.empty());
    // The working folder is not known until these two have run, so they start in the process's
    // current folder.
    EXPECT_EQ(Log(), "ss in " + std::string(cwd) + "\n[project]\n[" + Out() + "]\nend\nss in " +
                         std::string(cwd) + "\n[workfold]\n[" + Out() + "]\nend\n");
    // Without a registered database: the message box text and nothing run.
    CRegistryMicrosoft().DeleteValue("SourceSafe", "API Current Database");
    host.log.clear();
    CVssCommands none(host);
    // The result is 0 here too, so 0 alone does not show that a database was found; the empty
    // working folder does.
    EXPECT_EQ(none.Prepare(), 0);
    EXPECT_EQ(host.log, (Lines{std::string("text ") + kVssNotFoundText}));
    EXPECT_TRUE(none.Values().workingFolder.empty());
}

TEST_F(VssRun, ArgumentVectorsOfCheckOutUndoGetAndCheckIn) {
    Open(&docA, false);
    EXPECT_TRUE(vss.UnderSourceControl(&docA));
    EXPECT_FALSE(vss.CheckedOut(&docA));
    EXPECT_TRUE(vss.CanCheckOut(&docA));
    ::truncate(log.c_str(), 0);
    host.log.clear();

    vss.CheckOut(&docA);
    EXPECT_TRUE(vss.CheckedOut(&docA));
    EXPECT_FALSE(vss.CanCheckOut(&docA));
    vss.GetLatest(&docA);
    // With unsaved changes, each undo asks with message 2106 first. The answer 7 ends it there,
    // while 6 lets the client run.
    host.modified[&docA] = true;
    host.answers = {7};
    vss.UndoCheckOut(&docA); // No: nothing runs
    host.answers = {6};
    vss.UndoCheckOut(&docA);
    EXPECT_FALSE(vss.CheckedOut(&docA));
    vss.CheckOut(&docA);
    // Quotes, a line break and words that look like options all have to stay inside the one -C
    // argument.
    host.comment = "line one \"quoted\"\n-K -I-Y";
    EXPECT_EQ(vss.CheckIn(&docA), kVssCheckInRun);
    EXPECT_FALSE(vss.CheckedOut(&docA));

    const std::string in = "ss in " + work + "\n";
    EXPECT_EQ(Log(), in + "[checkout]\n[a.c]\n[" + Out() + "]\n[-I-]\n[-GF]\nend\n" +     //
                         in + "[get]\n[a.c]\nend\n" +                                     //
                         in + "[undocheckout]\n[a.c]\n[-I-Y]\n[-GF]\nend\n" +             //
                         in + "[checkout]\n[a.c]\n[" + Out() + "]\n[-I-]\n[-GF]\nend\n" + //
                         in + "[checkin]\n[a.c]\n[-Cline one \"quoted\"\n-K -I-Y]\nend\n");
    // Get and undo reload the document, check-out and check-in only refresh its read-only state.
    // The first 2106 is followed by no status line, as the answer was No. Checking in one named
    // document saves it and opens the dialog without asking 2134.
    EXPECT_EQ(host.log,
              (Lines{"status ﾁｪｯｸｱｳﾄ : a.c", "read-only state " + a,
                     "status 最新ﾊﾞｰｼﾞｮﾝの取得 : a.c", "reload " + a, "message 2106 " + a,
                     "message 2106 " + a, "status ﾁｪｯｸｱｳﾄの取り消し : a.c", "read-only state " + a,
                     "reload " + a, "status ﾁｪｯｸｱｳﾄ : a.c", "read-only state " + a, "save " + a,
                     "dialog " + a, "status ﾁｪｯｸｲﾝ : ", "read-only state " + a}));
    // Check-in options: keep, empty comment.
    EXPECT_EQ(VssCheckInOptions(true, ""), (Lines{"-K", "-I-Y", "-C-"}));
    // A given comment is joined to -C with no blank. An empty one becomes -I-Y and -C-, as in the
    // line above.
    EXPECT_EQ(VssCheckInOptions(false, "c"), (Lines{"-Cc"}));
}

TEST_F(VssRun, RefusedCheckOutShowsTheFirstOutputLine) {
    Open(&docA, false);
    host.log.clear();
    ::setenv("FAKE_VCS_EXIT", "100", 1);
    ::setenv("FAKE_VCS_LINE", "a.c is checked out by someone else", 1);
    vss.CheckOut(&docA);
    EXPECT_FALSE(vss.CheckedOut(&docA));
    // No "read-only state" line follows, unlike after a check-out that worked.
    EXPECT_EQ(host.log,
              (Lines{"status ﾁｪｯｸｱｳﾄ : a.c", "message 2121 a.c is checked out by someone else"}));
    struct stat st;
    EXPECT_NE(::stat((scratch.path() + "/vss.~tmp").c_str(), &st), 0)
        << "the output file is removed";
}

TEST_F(VssRun, StatusOnOpen) {
    const std::string user = VssAccountName();
    std::string upper = user;
    // The cast matters: toupper is undefined for negative values, which a plain char may hold.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The lines that count have one colon in the time and one in the drive: "7:05a  C:\w" passes,
    // while "7:05a" alone does not. The user's name is compared without regard to case.
    const struct {
        const char* what;
        std::string line;
        const char* user;
        bool checkedOut;
    } cases[] = {
        {"the user's name", "a.c  taro  Exc  12-30-26  7:05a  C:\\w", "taro", true},
        {"a capitalised user", "a.c  Taro  Exc  12-30-26  7:05a  C:\\w", "TARO", true},
        {"another user", "a.c  hanako  Exc  12-30-26  7:05a  C:\\w", "taro", false},
        {"a bracket after the first colon", "a.c:  taro [Exc]  7:05a  C:\\w", "taro", false},
        {"one colon only", "a.c  taro  Exc  7:05a", "taro", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VssStatusShowsCheckedOut(c.line, c.user), c.checkedOut) << c.what;
    EXPECT_TRUE(VssStatusShowsCheckedOut("x  " + upper + "  Exc  1:0  C:\\w", user));

    Open(&docA, true);
    EXPECT_TRUE(vss.CheckedOut(&docA));
    // "dir" comes first and settles whether the document is under source control; only "status"
    // writes to the output file.
    EXPECT_EQ(Log(), "ss in " + work + "\n[dir]\n[a.c]\nend\nss in " + work +
                         "\n[status]\n[a.c]\n[" + Out() + "]\nend\n");
    // Refused by dir: not under source control.
    ::setenv("FAKE_VCS_EXIT_dir", "100", 1);
    vss.CheckStatusOnOpen(&docB, b);
    EXPECT_FALSE(vss.UnderSourceControl(&docB));
    EXPECT_FALSE(vss.CanCheckOut(&docB));
    // Outside the working folder nothing runs.
    ::truncate(log.c_str(), 0);
    // The path is one level above the working folder, so the check ends before a client is
    // started.
    vss.CheckStatusOnOpen(&docB, scratch.path() + "/other.c");
    EXPECT_EQ(Log(), "");
}

TEST_F(VssRun, QuestionEndsAtOnceAndEscEndsAWait) {
    Open(&docA, false);
    host.log.clear();
    // A question meets the end of its input: ss ends with 1, which check-out takes as done.
    ::setenv("FAKE_VCS_ASK", "1", 1);
    vss.CheckOut(&docA);
    EXPECT_TRUE(vss.CheckedOut(&docA));
    ::unsetenv("FAKE_VCS_ASK");

    // A long run is waited for beyond five seconds' worth of slices until Esc.
    ::setenv("FAKE_VCS_SLEEP_MS", "60000", 1);
    ui::CountingBusyPump pump;
    // Esc is reported from the 120th pump on. At 6000 ms for 120 pumps, that is 50 ms a slice. The
    // lambda refers to the local pump, so it must not be called after this body returns.
    host.escaped = [&pump] { return pump.pumps() >= 120; };
    host.log.clear();
    vss.GetLatest(&docA);
    EXPECT_GE(pump.slept(), std::chrono::milliseconds(6000));
    // A get ended by Esc shows message 2123 and does not reload the document.
    EXPECT_EQ(host.log, (Lines{"status 最新ﾊﾞｰｼﾞｮﾝの取得 : a.c", "message 2123"}));
}

// With nullptr, check-in covers the open documents that are checked out and first asks with
// message 2134. Cancel there or in the dialog gives kVssCheckInCancelled, No gives
// kVssCheckInNone.
TEST_F(VssRun, CheckInOfEveryCheckedOutDocument) {
    Open(&docA, true);
    Open(&docB, true);
    host.log.clear();
    host.answers = {2};
    EXPECT_EQ(vss.CheckIn(nullptr), kVssCheckInCancelled);
    host.answers = {7};
    EXPECT_EQ(vss.CheckIn(nullptr), kVssCheckInNone);
    host.cancelDialog = true;
    host.answers = {6};
    EXPECT_EQ(vss.CheckIn(nullptr), kVssCheckInCancelled);
    // The third round saves both documents before the dialog opens, so they stay saved even though
    // the dialog is cancelled. Neither was marked as modified.
    EXPECT_EQ(host.log, (Lines{"message 2134", "message 2134", "message 2134", "save " + a,
                               "save " + b, "dialog " + a + " " + b}));
    ::truncate(log.c_str(), 0);
    host.cancelDialog = false;
    host.unticked = {a};
    host.answers = {6};
    EXPECT_EQ(vss.CheckIn(nullptr), kVssCheckInRun);
    // Only the file still ticked is passed on, by its bare name and in its own spelling.
    EXPECT_EQ(Log(), "ss in " + work + "\n[checkin]\n[B.c]\n[-I-Y]\n[-C-]\nend\n");
    // Several documents: their marks stay as they were.
    EXPECT_TRUE(vss.CheckedOut(&docB));
    // Check-in on close off: nothing is offered.
    host.settings.checkinOnClose = false;
    host.log.clear();
    // docB is still marked as checked out, so the result comes from the setting and not from a
    // lack of documents.
    EXPECT_EQ(vss.CheckIn(nullptr), kVssCheckInNone);
    EXPECT_TRUE(host.log.empty());
}

} // namespace
} // namespace q3v::ide
