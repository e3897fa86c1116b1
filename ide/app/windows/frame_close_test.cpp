// The close and shut-down query of the main frame against a recording host: every refusal
// stops at its place, the passes over the documents keep their order, and what is stored
// comes last.
#include "ide/document/testing/null_document_host.h"
#include "ide/app/windows/frame_close.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/testing/fake_host.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace q3v::ide::app {
namespace {

// One scripted document. The answer counts only while modified is true, because AskSave returns OK
// early for the others.
struct Doc {
    std::string name;
    bool modified = false;
    bool output = false;
    int answer = kIdOk; // the save question's answer
};

// Answers the queries from public switches that a test sets before the call, and appends one line
// to log for nearly every action. Comparing the whole log therefore checks order as well as
// content: an extra, missing or swapped step fails the test.
class RecordingCloseHost : public CloseHost {
public:
    // Creates real CQuilloDoc objects, since the host interface passes references to them, and
    // keeps the scripted data beside them, keyed by address. open_ follows the order of the
    // argument, which is the order the passes walk.
    explicit RecordingCloseHost(std::vector<Doc> docs) {
        for (Doc& d : docs) {
            auto doc = std::make_unique<CQuilloDoc>(env_, env_, docHost_);
            info_[doc.get()] = d;
            open_.push_back(doc.get());
            docs_.push_back(std::move(doc));
        }
    }
    std::vector<std::string> log;
    int buildState = kBuildIdle;
    bool analysisBusy = false;
    bool workspaceOpen = false;
    bool workspaceRefuses = false;
    bool projectDocument = false;
    bool versionControl = false;
    // Differs from kCloseCancelled (2), so a check-in lets the close go on unless a test changes
    // it.
    int checkIn = 1;
    bool keysChanged = false;
    bool keysOk = true;

    void RunPreviewClose() override {}
    int BuildState() override { return buildState; }
    bool AnalysisBusy() override { return analysisBusy; }
    void ShowMessage(int id) override { log.push_back("message " + std::to_string(id)); }
    bool WorkspaceOpen() override { return workspaceOpen; }
    bool CloseWorkspace() override {
        log.push_back("close workspace");
        return !workspaceRefuses;
    }
    void SaveBarLayout() override { log.push_back("save layout General"); }
    void SaveExTools() override { log.push_back("save ex-tools"); }
    void ClearExTools() override { log.push_back("clear ex-tools"); }
    bool HasProjectDocument() override { return projectDocument; }
    bool ProjectDocumentHasView() override { return true; }
    void SaveProjectWindowPosition() override { log.push_back("project window position"); }
    void CloseProjectDocument() override { log.push_back("close project document"); }
    bool VersionControlMode() override { return versionControl; }
    int VssCheckInFile() override {
        log.push_back("check in");
        return checkIn;
    }
    std::vector<CQuilloDoc*> Documents() override { return open_; }
    bool IsModified(CQuilloDoc& d) override { return info_[&d].modified; }
    bool IsOutputDocument(CQuilloDoc& d) override { return info_[&d].output; }
    int AskSave(CQuilloDoc& d) override {
        // Returns before logging, so an "ask" line in a log means that the document was modified.
        if (!info_[&d].modified) return kIdOk;
        log.push_back("ask " + info_[&d].name);
        return info_[&d].answer;
    }
    void SaveRecentFileState(CQuilloDoc& d) override { log.push_back("recent state " + info_[&d].name); }
    void CloseDocument(CQuilloDoc& d) override {
        log.push_back("close " + info_[&d].name);
        // Takes the document off the open list only. docs_ still owns it, so the pointers in the
        // list copy that the code under test is walking stay valid.
        std::erase(open_, &d);
    }
    void SaveOutputWindowPos(CQuilloDoc& d) override { log.push_back("output position " + info_[&d].name); }
    void ForgetOutputWindow() override { log.push_back("forget output"); }
    bool KeyAssignmentChanged() override { return keysChanged; }
    bool AskStoreKeyAssignments() override {
        log.push_back("ask keys");
        return keysOk;
    }
    void StoreKeyAssignments() override { log.push_back("store keys"); }
    void SaveFramePosition() override { log.push_back("frame position"); }
    void SetClosing() override { log.push_back("closing"); }

private:
    q3v::ide::testing::RecordingHost env_;
    NullDocumentHost docHost_;
    // Declared after env_ and docHost_, so the documents are destroyed before the hosts they were
    // built with.
    std::vector<std::unique_ptr<CQuilloDoc>> docs_;
    std::vector<CQuilloDoc*> open_;
    std::map<CQuilloDoc*, Doc> info_;
};

using Log = std::vector<std::string>;

// Each case expects exactly one log line, the message. The case with state 5 and a busy analysis
// expects 2131, which fixes that the build is tested before the analysis.
TEST(FrameClose, BusyBuildOrAnalysisStopsBeforeAnythingCloses) {
    struct Case {
        int build;
        bool analysis;
        std::string message;
    } cases[] = {
        {kBuildMakingMakefile, false, "message 2130"}, // E1501
        {2, false, "message 2131"},                    // E1500
        {5, true, "message 2131"},
        {kBuildIdle, true, "message 2219"},            // E1710
    };
    for (const Case& c : cases) {
        RecordingCloseHost host({{"a.c", true}});
        host.buildState = c.build;
        host.analysisBusy = c.analysis;
        // With an open workspace, a check made too late would show up as "close workspace" in the
        // log.
        host.workspaceOpen = true;
        EXPECT_FALSE(RunFrameClose(host));
        EXPECT_EQ(host.log, Log{c.message}) << c.build;
        EXPECT_EQ(host.Documents().size(), 1u);
    }
}

// The two refusals stop at different depths. A refusing workspace ends the close before anything
// is stored, while a cancelled check-in comes after the bars and ex-tools were saved and cleared;
// in both cases no document is touched.
TEST(FrameClose, ARefusingWorkspaceOrCancelledCheckInLeavesEverythingOpen) {
    RecordingCloseHost refusing({{"a.c"}});
    refusing.workspaceOpen = true;
    refusing.workspaceRefuses = true;
    EXPECT_FALSE(RunFrameClose(refusing));
    EXPECT_EQ(refusing.log, Log{"close workspace"});

    RecordingCloseHost vss({{"a.c"}});
    vss.versionControl = true;
    vss.checkIn = kCloseCancelled;
    EXPECT_FALSE(RunFrameClose(vss));
    EXPECT_EQ(vss.log, (Log{"save layout General", "save ex-tools", "clear ex-tools", "check in"}));
    EXPECT_EQ(vss.Documents().size(), 1u);
}

// All three belong to the first pass. a.c answers OK and is closed, b.c cancels and ends the walk,
// and c.c is never asked, so two documents remain open.
TEST(FrameClose, CancelAtTheSecondOfThreeModifiedDocumentsClosesOnlyTheFirst) {
    RecordingCloseHost host({{"a.c", true}, {"b.c", true, false, kIdCancel}, {"c.c", true}});
    EXPECT_FALSE(RunFrameClose(host));
    EXPECT_EQ(host.log, (Log{"save layout General", "save ex-tools", "clear ex-tools", "ask a.c",
                             "recent state a.c", "close a.c", "ask b.c"}));
    EXPECT_EQ(host.Documents().size(), 2u);
}

// The output document is listed first to show that the passes, not the list order, decide. The
// first pass takes b.c, the second a.c and c.c, and the last OutPut, which has its position stored
// and gets no "recent state" line.
TEST(FrameClose, ModifiedFirstThenTheOthersThenTheOutputWindow) {
    RecordingCloseHost host({{"OutPut", false, true}, {"a.c"}, {"b.c", true}, {"c.c"}});
    host.workspaceOpen = true;
    host.projectDocument = true;
    host.keysChanged = true;
    EXPECT_TRUE(RunFrameClose(host));
    EXPECT_EQ(host.log,
              (Log{"close workspace", "save layout General", "save ex-tools", "clear ex-tools",
                   "project window position", "close project document", "ask b.c", "recent state b.c",
                   "close b.c", "recent state a.c", "close a.c", "recent state c.c", "close c.c",
                   "output position OutPut", "forget output", "close OutPut", "ask keys", "store keys",
                   "frame position", "closing"}));
    EXPECT_TRUE(host.Documents().empty());
}

// Declining to store the keys is not a refusal to close: the call still returns true and the frame
// position is still saved.
TEST(FrameClose, KeyQuestionAnsweredCancelStoresNoKeys) {
    RecordingCloseHost host({});
    host.keysChanged = true;
    host.keysOk = false;
    EXPECT_TRUE(RunFrameClose(host));
    EXPECT_EQ(host.log, (Log{"save layout General", "save ex-tools", "clear ex-tools", "ask keys",
                             "frame position", "closing"}));
}

// There is a single walk in list order here, and the output document is treated like the others
// except that its window is forgotten first. No "output position" line is expected. In the second
// half the cancel at a.c leaves b.c unvisited and the frame position unsaved.
TEST(FrameClose, ShutdownQueryClosesEveryDocumentOrAnswersFalseOnCancel) {
    RecordingCloseHost host({{"a.c", true}, {"OutPut", false, true}});
    EXPECT_TRUE(RunShutdownQuery(host));
    EXPECT_EQ(host.log, (Log{"ask a.c", "recent state a.c", "close a.c", "forget output",
                             "recent state OutPut", "close OutPut", "frame position", "closing"}));

    RecordingCloseHost cancel({{"a.c", true, false, kIdCancel}, {"b.c"}});
    EXPECT_FALSE(RunShutdownQuery(cancel));
    EXPECT_EQ(cancel.log, Log{"ask a.c"});
}

} // namespace
} // namespace q3v::ide::app
