// Handed-over and dropped files against a recording host: workspaces and projects go to the
// workspace open, other files to the document open, with the messages of each refusal.
#include "ide/app/windows/hand_over_receiver.h"

#include "ide/app/handover.h"
#include "ide/app/messages.h"

#include <gtest/gtest.h>

#include <set>

namespace q3v::ide::app {
namespace {

using Log = std::vector<std::string>;

// Logs the calls that act and answers the queries from its fields, mostly without logging them, so
// an expected log reads as the sequence of visible effects.
class RecordingReceiver : public ReceiverHost {
public:
    Log log;
    bool versionControl = false;
    bool programRunning = false;
    bool workspaceOpens = true;
    // Grows with every dropped document that opens, which lets a test reach the limit in the
    // middle of a drop.
    int documents = 0;
    bool skipReadOnly = false;
    std::set<std::string> openFiles, readOnlyFiles, unreadable;

    void BringMainWindowToFront() override { log.push_back("front"); }
    void CheckActiveViewFile() override { log.push_back("check view"); }
    bool OpenWorkSpace(const std::string& path, int flag) override {
        log.push_back("workspace " + path + " " + std::to_string(flag));
        return workspaceOpens;
    }
    bool OpenFile(const std::string& path, bool last) override {
        log.push_back("open " + path + " " + std::to_string(last));
        return !unreadable.count(path);
    }
    void OpenFileAtLine(const std::string& path, uint32_t line, int column) override {
        log.push_back("line " + path + " " + std::to_string(line) + " " + std::to_string(column));
    }
    bool VersionControlMode() override { return versionControl; }
    void CloseUnusedUntitled() override { log.push_back("close untitled"); }
    bool IsUserProgramRunning() override { return programRunning; }
    void ShowMessage(int id, const std::vector<std::string>& args) override {
        std::string m = "message " + std::to_string(id);
        for (const std::string& a : args) m += " " + a;
        log.push_back(m);
    }
    int EditorDocumentCount() override { return documents; }
    void SetLastOpenedPath(const std::string&) override {}
    // Answers 0 or 2 but never 3, so no test here covers a document linked to one already open.
    int ActivateOpenFileEx(const std::string& path, CQuilloDoc**) override {
        if (!openFiles.count(path)) return 0;
        log.push_back("activate " + path);
        return 2;
    }
    bool SkipReadOnlyCheck() override { return skipReadOnly; }
    void ClearSkipReadOnlyCheck() override { skipReadOnly = false; }
    bool IsReadOnlyFile(const std::string& path) override { return readOnlyFiles.count(path) > 0; }
    // The attempt is logged before the failure is decided: an unreadable file appears in the log
    // but does not raise the count.
    bool OpenDroppedDocument(const std::string& path, CQuilloDoc*, bool readOnly) override {
        log.push_back("document " + path + (readOnly ? " read-only" : ""));
        if (unreadable.count(path)) return false;
        ++documents;
        return true;
    }
};

TEST(HandOverReceiver, WorkspaceToTheWorkspaceOpenFileWithItsLine) {
    struct Case {
        HandOverFile file;
        bool versionControl;
        Log log;
    };
    const std::vector<Case> cases = {
        {{7, "/w/b.prw"}, false, {"front", "check view", "workspace /w/b.prw 0"}},
        {{0, "/w/P.PRJ"}, false, {"front", "check view", "workspace /w/P.PRJ 0"}},
        {{120, "/w/a.c"}, false, {"front", "check view", "open /w/a.c 1", "line /w/a.c 120 0"}},
        {{0, "/w/a.c"}, false, {"front", "check view", "open /w/a.c 1"}},
        {{5, "/w/a.c"}, true, {"front", "check view", "open /w/a.c 0", "line /w/a.c 5 0"}},
        {{5, "/w/missing.c"}, false, {"front", "check view", "open /w/missing.c 1"}},
    };
    for (const Case& c : cases) {
        RecordingReceiver host;
        host.versionControl = c.versionControl;
        host.unreadable = {"/w/missing.c"};
        // A copy, because the cases are const and the call empties what it is given.
        HandOverFile file = c.file;
        ReceiveHandOver(host, &file);
        EXPECT_EQ(host.log, c.log) << c.file.path;
        EXPECT_TRUE(file.path.empty());
        EXPECT_EQ(file.line, 0u);
    }
}

// What a second `orvex a.c -L120 b.prw c.prj d.h` sends, received message by message.
TEST(HandOverReceiver, TheSecondStartsFilesArriveAsItSendsThem) {
    CQuilloCommandLineInfo cmd;
    cmd.ParseCommandLine({"a.c", "-L120", "b.prw", "c.prj", "d.h"});
    RecordingReceiver host;
    for (const HandOverFile& sent : FilesToHandOver(cmd, "/w")) {
        // Encoding and decoding each file as a bus message also shows that path and line survive
        // the trip.
        std::optional<HandOverFile> got = platform::decode_hand_over(platform::encode_hand_over(sent));
        ASSERT_TRUE(got);
        ReceiveHandOver(host, &*got);
    }
    // The null file stands for the raise that follows the files and accounts for the last "front"
    // in the log.
    ReceiveHandOver(host, nullptr);
    EXPECT_EQ(host.log, (Log{"front", "check view", "open /w/a.c 1", "line /w/a.c 120 0", "front", "check view",
                             "workspace /w/b.prw 0", "front", "check view", "open /w/d.h 1", "front"}));
}

// Without a file the function returns before the view check, so no "check view" follows.
TEST(HandOverReceiver, ARaiseAloneOnlyBringsTheFrameToTheFront) {
    RecordingReceiver host;
    ReceiveHandOver(host, nullptr);
    EXPECT_EQ(host.log, Log{"front"});
}

// With two workspace files neither opens, but the drop goes on: the loop starts at index 2, where
// a.c stands after sorting.
TEST(DroppedFiles, TwoWorkspacesShowE1035AndTheOtherFileStillOpens) {
    RecordingReceiver host;
    OpenDroppedFiles(host, {"/w/x.prw", "/w/a.c", "/w/y.prw"});
    EXPECT_EQ(host.log, (Log{"front", "close untitled", "check view", "message 2281", "document /w/a.c", "front"}));
}

// Although a.c was dropped first, the workspace is dealt with before any document, and the refusal
// returns before the loop. The closing "front" is missing for the same reason.
TEST(DroppedFiles, AProjectWhileTheProgramRunsShowsE1036AndOpensNothing) {
    RecordingReceiver host;
    host.programRunning = true;
    OpenDroppedFiles(host, {"/w/a.c", "/w/p.prj"});
    EXPECT_EQ(host.log, (Log{"front", "close untitled", "check view", "message 2292"}));
}

// The sort puts p.PRW ahead of a.c despite the drop order and the capitals. When the workspace
// open fails, the function returns at once, so neither a.c nor the second "front" follows.
TEST(DroppedFiles, OneWorkspaceOpensFirstAndAFailedOneEndsTheDrop) {
    RecordingReceiver host;
    OpenDroppedFiles(host, {"/w/a.c", "/w/p.PRW"});
    EXPECT_EQ(host.log, (Log{"front", "close untitled", "check view", "workspace /w/p.PRW 0", "document /w/a.c",
                             "front"}));
    RecordingReceiver failing;
    failing.workspaceOpens = false;
    OpenDroppedFiles(failing, {"/w/a.c", "/w/p.prw"});
    EXPECT_EQ(failing.log, (Log{"front", "close untitled", "check view", "workspace /w/p.prw 0"}));
}

// Each file takes a different way through the drop. The open one is activated and skips the
// read-only check, the unreadable one is tried without ending the drop, and the read-only one is
// announced by its bare name before it opens.
TEST(DroppedFiles, OpenFileActivatedReadOnlyFileToldUnreadableFileSkipped) {
    RecordingReceiver host;
    host.openFiles = {"/w/open.c"};
    host.readOnlyFiles = {"/w/ro.h"};
    host.unreadable = {"/w/bad.c"};
    OpenDroppedFiles(host, {"/w/open.c", "/w/bad.c", "/w/ro.h", "/w/z.c"});
    EXPECT_EQ(host.log, (Log{"front", "close untitled", "check view", "activate /w/open.c", "document /w/bad.c",
                             "message " + std::to_string(kMsgFileReadOnly) + " ro.h", "document /w/ro.h read-only",
                             "document /w/z.c", "front"}));
    // Just ro.h and z.c count: open.c was activated rather than opened, and bad.c could not be
    // read.
    EXPECT_EQ(host.documents, 2);
}

// The flag is used up by a.h, which opens as writable although it is read-only. The check is back
// for b.h.
TEST(DroppedFiles, TheSkipFlagSparesOneReadOnlyCheck) {
    RecordingReceiver host;
    host.readOnlyFiles = {"/w/a.h", "/w/b.h"};
    host.skipReadOnly = true;
    OpenDroppedFiles(host, {"/w/a.h", "/w/b.h"});
    // Entries 0 to 2 are the fixed start of a drop. a.h follows at 3 without a message, then the
    // message for b.h at 4 and its document at 5.
    EXPECT_EQ(host.log[3], "document /w/a.h");
    EXPECT_EQ(host.log[5], "document /w/b.h read-only");
}

// The limit is tested before each file and ends the loop when reached, so three files give one
// message instead of three. The final "front" still comes, because the loop is left by a break and
// not by a return.
TEST(DroppedFiles, SixtyFourDocumentsShowF0201OnceAndOpenNone) {
    RecordingReceiver full;
    full.documents = 64;
    OpenDroppedFiles(full, {"/w/a.c", "/w/b.c", "/w/c.c"});
    EXPECT_EQ(full.log, (Log{"front", "close untitled", "check view",
                             "message " + std::to_string(kMsgTooManyWindows), "front"}));
    // Starting from 63, a.c still fits and brings the count to 64; b.c then meets the limit and
    // c.c is not tried.
    RecordingReceiver nearly;
    nearly.documents = 63;
    OpenDroppedFiles(nearly, {"/w/a.c", "/w/b.c", "/w/c.c"});
    EXPECT_EQ(nearly.log, (Log{"front", "close untitled", "check view", "document /w/a.c",
                               "message " + std::to_string(kMsgTooManyWindows), "front"}));
}

} // namespace
} // namespace q3v::ide::app
