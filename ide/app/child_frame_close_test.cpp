// The close of a child window: the check-in question, read-only copies, the document's own
// questions, the recent-file state, the output window's position and what is recorded.
#include "ide/document/testing/null_document_host.h"
#include "ide/app/child_frame_close.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/testing/fake_host.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace q3v::ide::app {
namespace {

// Writes each operation as a space, keyword, text and comma-led options, so a close without saving
// reads " closefile,nosave". Switching `recording` off keeps the close from reaching
// RecordOperation.
struct FakeRecorder : OperationRecorder {
    bool recording = true;
    std::string log;
    bool IsKeyRecording() override { return recording; }
    void RecordOperation(const std::string& k, const std::string& t,
                         const std::vector<std::string>& o) override {
        log += " " + k + t;
        for (const auto& x : o) log += "," + x;
    }
};

// The files of these documents are all there.
struct FilesThere : NullDocumentHost, NullDocumentCloseHost {
    // The document asks its host for the close services, and the same object answers for both
    // roles.
    DocumentCloseHost& CloseServices() override { return *this; }
    bool FileExists(const std::string&) override { return true; }
};

// A host that answers from plain fields and appends its actions to `log`, so that one string shows
// both what ran and in which order. The documents are declared after `prompts` and `docHost`, on
// which they are built, and are therefore destroyed before them.
struct Close : ChildCloseHost {
    ide::testing::RecordingHost prompts;
    FilesThere docHost;
    std::vector<std::unique_ptr<CQuilloDoc>> owned;
    // What the close sees as open, apart from ownership: CloseDocument takes a document off this
    // list, while `owned` keeps the object alive for later checks.
    std::vector<CQuilloDoc*> open;
    CQuilloDoc* output = nullptr;
    bool vss = false, checkedOut = false, checkinOnClose = true;
    FakeRecorder recorder;
    std::string log;

    CQuilloDoc& Add(const std::string& path) {
        owned.push_back(std::make_unique<CQuilloDoc>(prompts, prompts, docHost));
        owned.back()->GetBuffer()->SetPathName(path);
        open.push_back(owned.back().get());
        return *owned.back();
    }
    void ForgetSearchDocument(CQuilloDoc&) override { log += " forget-search"; }
    std::vector<CQuilloDoc*> OpenDocuments() override { return open; }
    bool SourceControlOn() override { return vss; }
    bool CheckedOutHere(CQuilloDoc&) override { return checkedOut; }
    bool CheckinOnClose() override { return checkinOnClose; }
    int Ask(int id, const std::vector<std::string>& args) override {
        // The check-in question goes through the same recorder as the document's own questions, so
        // both draw on one queue of answers and appear in one list.
        return prompts.ShowMessageBox(id, 0, args, 0);
    }
    void CheckInFile(CQuilloDoc&) override { log += " checkin"; }
    void SaveRecentFileState(CQuilloDoc&) override { log += " recent-state"; }
    bool IsOutputDocument(CQuilloDoc& d) override { return &d == output; }
    void SaveOutputWindowPos() override { log += " output-pos"; }
    void ForgetOutputWindow(CQuilloDoc&) override { log += " forget-output"; }
    void CloseDocument(CQuilloDoc& d) override {
        log += " close:" + d.GetBuffer()->pathName;
        std::erase(open, &d);
    }
    OperationRecorder& Recorder() override { return recorder; }
};

// The last three rows each switch off one of the three conditions for the check-in question. The
// document is never modified, so an empty `shown` means that no question came up at all.
TEST(ChildFrameClose, TheCheckInQuestionComesFirstAndCancelKeepsTheWindow) {
    struct Case {
        const char* name;
        bool vss, checkedOut, onClose;
        std::deque<int> answers;
        const char* shown;
        bool closes;
        const char* log;
    };
    const Case cases[] = {
        {"Yes checks in", true, true, true, {kIdYes}, "2125/0", true, " forget-search checkin recent-state"},
        {"No goes on", true, true, true, {kIdNo}, "2125/0", true, " forget-search recent-state"},
        {"Cancel keeps", true, true, true, {kIdCancel}, "2125/0", false, " forget-search"},
        {"not checked out here", true, false, true, {}, "", true, " forget-search recent-state"},
        {"CheckinOnClose off", true, true, false, {}, "", true, " forget-search recent-state"},
        {"no source control", false, true, true, {}, "", true, " forget-search recent-state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Close h;
        CQuilloDoc& d = h.Add("/w/a.c");
        h.vss = c.vss, h.checkedOut = c.checkedOut, h.checkinOnClose = c.onClose;
        h.recorder.recording = false;
        h.prompts.answers = c.answers;
        EXPECT_EQ(RunChildFrameClose(h, d), c.closes);
        EXPECT_EQ(h.prompts.Shown(), c.shown);
        EXPECT_EQ(h.log, c.log);
        // Rows without a question leave `shown` empty, and its first element may be read only when
        // one was asked. The argument is the bare file name, not the path.
        if (*c.shown) {
            EXPECT_EQ(h.prompts.shown[0].args, std::vector<std::string>{"a.c"});
        }
    }
}

TEST(ChildFrameClose, ReadOnlyCopiesCloseWithTheirDocumentAndTheCloseIsRecorded) {
    Close h;
    CQuilloDoc& d = h.Add("/w/a.c");
    CQuilloDoc& copy = h.Add("/w/a.c(2)");
    // Has no primary document, so it must survive the close of the first one and can be closed on
    // its own below.
    CQuilloDoc& other = h.Add("/w/b.c");
    copy.GetBuffer()->primaryDoc = &d;
    copy.GetBuffer()->SetReadOnly(true);
    // With a count of 0 the close would not look for copies at all, even though one points to this
    // document.
    d.GetBuffer()->copyCount = 1;
    d.GetBuffer()->SetModified();
    // One answer is enough, because the copy closes without asking; it goes to message 2007 for
    // the modified document.
    h.prompts.answers = {kIdNo};
    EXPECT_TRUE(RunChildFrameClose(h, d));
    // The copy goes before the recent-file state is saved, and no check-in appears because source
    // control is off by default here.
    EXPECT_EQ(h.log, " forget-search close:/w/a.c(2) recent-state");
    EXPECT_EQ(h.recorder.log, " closefile,nosave");
    EXPECT_EQ(h.prompts.Shown(), "2007/0");
    EXPECT_FALSE(d.IsModified());

    // The log only grows, so it is emptied to show the second close alone. That document is
    // unmodified, no question is asked, and the record therefore carries no "nosave".
    h.recorder.log.clear();
    EXPECT_TRUE(RunChildFrameClose(h, other));
    EXPECT_EQ(h.recorder.log, " closefile");
}

TEST(ChildFrameClose, TheOutputWindowKeepsItsPositionAndIsForgotten) {
    Close h;
    CQuilloDoc& out = h.Add("");
    h.output = &out;
    h.recorder.recording = false;
    EXPECT_TRUE(RunChildFrameClose(h, out));
    // The position is saved before the window is forgotten, and both come after the document's own
    // close.
    EXPECT_EQ(h.log, " forget-search recent-state output-pos forget-output");
}

TEST(DocumentRecordName, UntitledNumberFullPathOrFileName) {
    ide::testing::RecordingHost p;
    NullDocumentHost dh;
    CQuilloDoc d{p, p, dh};
    d.GetBuffer()->SetUntitled();
    d.GetBuffer()->untitledNumber = 4;
    EXPECT_EQ(DocumentRecordName(d), "Untitled4");
    CQuilloDoc e{p, p, dh};
    e.GetBuffer()->SetPathName("/w/x/a.c");
    // The full path is the default; only the explicit `true` cuts off the folder.
    EXPECT_EQ(DocumentRecordName(e), "/w/x/a.c");
    EXPECT_EQ(DocumentRecordName(e, true), "a.c");
}

} // namespace
} // namespace q3v::ide::app
