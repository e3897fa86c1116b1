// The one close of a document's window: the order of its questions, what each answer keeps
// or lets go, and what the application is told.
#include "ide/document/testing/null_document_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "ide/editor/testing/fake_host.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>

namespace q3v::ide {
namespace {

using testing::RecordingHost;

// One object stands for both the application and its close services, so the document and its close
// see the same state. Each recorded event starts with a space, which lets a test compare the whole
// string for order or search it for a single event.
struct CloseLog : NullDocumentHost, NullDocumentCloseHost {
    std::string log;
    bool playing = false;
    bool frame = true;
    bool output = false;
    int openCount = 0;
    std::map<std::string, std::string> autoSave;
    std::vector<std::string> rescanned;

    DocumentCloseHost& CloseServices() override { return *this; }
    std::string GetAutoSaveRecord(const std::string& key) override {
        auto it = autoSave.find(key);
        return it == autoSave.end() ? std::string() : it->second;
    }
    void DeleteAutoSaveRecord(const std::string& key) override {
        autoSave.erase(key);
        log += " delete-record:" + key;
    }
    bool HasFrame(CQuilloDoc&) override { return frame; }
    bool IsMacroPlaying() override { return playing; }
    bool IsOutputDocument(CQuilloDoc&) override { return output; }
    // Counts down and stops at zero, so a test that starts with openCount 1 closes the last
    // document, and one that starts with 2 leaves another open.
    void UnregisterDocument(CQuilloDoc&) override {
        log += " unregister";
        if (openCount > 0) --openCount;
    }
    int OpenEditorDocumentCount() override { return openCount; }
    void CloseFindDialogs() override { log += " close-find"; }
    void ResetPositionPanes() override { log += " reset-panes"; }
    void StopCommentScan(CQuilloDoc&) override { log += " stop-scan"; }
    void RescanFunctionInfo(std::vector<std::string>& files) override {
        log += " rescan";
        // The list arrives by reference and is emptied below, so it must be copied first; in the
        // other order the test would see no files.
        rescanned = files;
        files.clear();
    }
};

// A document whose saves are scripted.
struct ScriptedDoc : CQuilloDoc {
    using CQuilloDoc::CQuilloDoc;
    int saveResult = 1, saveAsResult = 1;
    std::string* log = nullptr;
    std::function<void()> duringSave;
    int OnFileSave() override {
        *log += " save";
        // The hook runs while the outer close still waits for its save, and before the modified
        // flag is cleared.
        if (duringSave) duringSave();
        if (saveResult == 1) GetBuffer()->ClearModified();
        return saveResult;
    }
    int OnFileSaveAs() override {
        *log += " save-as";
        return saveAsResult;
    }
};

struct CloseFixture : ::testing::Test {
    RecordingHost host;
    CloseLog app;
    testing::ScratchDir dir;
    ScriptedDoc doc{host, host, app};

    void SetUp() override {
        doc.log = &app.log;
        app.openCount = 1;
    }
    // The document of a file that exists (or was deleted), modified or not.
    void File(bool exists, bool modified) {
        const std::string path = dir / "a.c";
        if (exists) testing::WriteFile(path, "int a;\r\n");
        doc.GetBuffer()->SetPathName(path);
        if (modified) doc.GetBuffer()->SetModified();
    }
};

// Q2005 comes before Q2000 and its No stands for the changes too; Cancel and a failed save
// keep the window, whatever came before.
TEST_F(CloseFixture, QuestionsAndAnswersInTheirOrder) {
    struct Case {
        const char* name;
        bool exists, modified, ask, skipMissing;
        std::deque<int> answers;
        int saveResult, saveAsResult;
        const char* shown;
        int result;
        bool unregistered;
        // True when OnFileSave was called, whether or not it worked: the row with saveResult 0
        // expects true here and kIdCancel as the result.
        bool saved;
    };
    // Yes to 2044 leads to Save As, and there both 2 (cancelled) and 0 (not written) come back as
    // kIdCancel, so the window stays. With skipMissing the missing file, and without ask the
    // changes, pass without a question and the result is kIdYes.
    const Case cases[] = {
        {"gone: No stands for both", false, true, true, false, {kIdNo}, 1, 1, "2044/0", kIdNo, true, false},
        {"gone: Cancel keeps", false, true, true, false, {kIdCancel}, 1, 1, "2044/0", kIdCancel, false, false},
        {"gone: Save As cancelled", false, false, true, false, {kIdYes}, 1, 2, "2044/0", kIdCancel, false, false},
        {"gone: Save As failed to write", false, false, true, false, {kIdYes}, 1, 0, "2044/0", kIdCancel, false, false},
        {"gone, skipped", false, false, true, true, {}, 1, 1, "", kIdYes, true, false},
        {"changed: Yes saves", true, true, true, false, {kIdYes}, 1, 1, "2007/0", kIdYes, true, true},
        {"changed: the save failed", true, true, true, false, {kIdYes}, 0, 1, "2007/0", kIdCancel, false, true},
        {"changed: Cancel keeps", true, true, true, false, {kIdCancel}, 1, 1, "2007/0", kIdCancel, false, false},
        {"changed: No lets go", true, true, true, false, {kIdNo}, 1, 1, "2007/0", kIdNo, true, false},
        {"changed, not asked", true, true, false, false, {}, 1, 1, "", kIdYes, true, false},
        {"unchanged", true, false, true, false, {}, 1, 1, "", kIdYes, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost h;
        CloseLog a;
        a.openCount = 1;
        testing::ScratchDir d;
        ScriptedDoc x{h, h, a};
        x.log = &a.log;
        x.saveResult = c.saveResult;
        x.saveAsResult = c.saveAsResult;
        const std::string path = d / "a.c";
        if (c.exists) testing::WriteFile(path, "int a;\r\n");
        x.GetBuffer()->SetPathName(path);
        if (c.modified) x.GetBuffer()->SetModified();
        h.answers = c.answers;
        EXPECT_EQ(x.CloseDocumentWindow(c.ask, c.skipMissing), c.result);
        EXPECT_EQ(h.Shown(), c.shown);
        EXPECT_EQ(a.log.find("unregister") != std::string::npos, c.unregistered) << a.log;
        // A search for " save" also finds " save-as", so the second condition takes those logs out
        // again. For a log of " save-as" alone the first test holds, the second fails, and saved
        // is false.
        EXPECT_EQ(a.log.find(" save") != std::string::npos &&
                      a.log.find(" save-as") == std::string::npos,
                  c.saved)
            << a.log;
        // Down again after every outcome, including those that keep the window open for a later
        // close.
        EXPECT_FALSE(x.closing);
    }
}

TEST_F(CloseFixture, TheSaveQuestionNamesTheFileWithoutItsFolderOrTheUntitledNumber) {
    File(true, true);
    host.answers = {kIdNo};
    doc.CloseDocumentWindow(true, false);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{"a.c"});

    ScriptedDoc untitled{host, host, app};
    untitled.log = &app.log;
    untitled.GetBuffer()->SetUntitled();
    untitled.GetBuffer()->untitledNumber = 3;
    untitled.GetBuffer()->SetModified();
    host.answers = {kIdNo};
    untitled.CloseDocumentWindow(true, false);
    // The host gathers the questions of both documents, so the second one is read from the end;
    // untitledNumber 3 gives the name "Untitled3".
    EXPECT_EQ(host.shown.back().args, std::vector<std::string>{"Untitled3"});
}

// The output window and a document without a frame never ask about a missing file.
TEST_F(CloseFixture, NoMissingFileQuestionForTheOutputWindowAndNothingWithoutAFrame) {
    File(false, false);
    app.output = true;
    EXPECT_EQ(doc.CloseDocumentWindow(true, false), kIdYes);
    EXPECT_EQ(host.Shown(), "");

    ScriptedDoc frameless{host, host, app};
    frameless.log = &app.log;
    app.frame = false;
    // The first document's close has left its events in the log; they are removed so that the
    // empty string below speaks for the frameless one alone.
    app.log.clear();
    EXPECT_EQ(frameless.CloseDocumentWindow(true, false), kIdCancel);
    EXPECT_EQ(app.log, "");
}

TEST_F(CloseFixture, ASecondCloseDuringTheFirstReturnsAtOnce) {
    File(true, true);
    int inner = 0;
    doc.duringSave = [&] { inner = doc.CloseDocumentWindow(true, false); };
    host.answers = {kIdYes};
    EXPECT_EQ(doc.CloseDocumentWindow(true, false), kIdYes);
    // The inner call comes back with kIdNo while the outer one still ends with kIdYes. A single
    // 2007 is shown, so the inner call asked nothing.
    EXPECT_EQ(inner, kIdNo);
    EXPECT_EQ(host.Shown(), "2007/0");
}

// The answer not to save outlives the close only while a macro plays back.
TEST_F(CloseFixture, TheDiscardFlagKeepsTheMacrosAnswerOnlyDuringPlayback) {
    File(true, true);
    app.SetDiscardFlag(true);
    app.playing = true;
    // The document is modified and the first argument allows questions, yet the flag answers in
    // the user's place: no 2007, and the result is kIdYes.
    EXPECT_EQ(doc.CloseDocumentWindow(true, false), kIdYes);
    EXPECT_EQ(host.Shown(), "");

    ScriptedDoc other{host, host, app};
    other.log = &app.log;
    other.GetBuffer()->SetPathName(dir / "a.c");
    other.GetBuffer()->SetModified();
    app.playing = false;
    // Set anew, so that the two halves differ in playing: without playback the flag does not count
    // and 2007 is asked.
    app.SetDiscardFlag(true);
    host.answers = {kIdNo};
    EXPECT_EQ(other.CloseDocumentWindow(true, false), kIdNo);
    EXPECT_EQ(host.Shown(), "2007/0");
}

TEST_F(CloseFixture, NoToTheSaveQuestionRescansThePlainDocumentsFile) {
    File(true, true);
    host.answers = {kIdNo};
    doc.CloseDocumentWindow(true, false);
    EXPECT_EQ(app.rescanned, std::vector<std::string>{dir / "a.c"});
}

TEST_F(CloseFixture, TheAutoSaveCopyAndItsRecordGo) {
    File(true, false);
    const std::string copy = dir / "copy.tmp";
    testing::WriteFile(copy, "x");
    // The copy is read-only; its own mode must not keep the close from removing it.
    std::filesystem::permissions(copy, std::filesystem::perms::owner_read);
    // A record has the form copy;path, as AutoSave writes it, so the part before the semicolon is
    // the file that has to go.
    app.autoSave["TempFileName2"] = copy + ";" + (dir / "a.c");
    doc.GetBuffer()->SetAutoSaveName("TempFileName2");
    doc.CloseDocumentWindow(true, false);
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_TRUE(app.autoSave.empty());
    EXPECT_EQ(doc.GetBuffer()->autoSaveName, "");
}

// The last document closes the find dialogs and resets the position panes; one of two does
// not. The group partners forget the closed document.
TEST_F(CloseFixture, TheLastDocumentClosesTheFindDialogsAndPartnersForgetIt) {
    File(true, false);
    ScriptedDoc partner{host, host, app};
    partner.GetBuffer()->groupResultDoc = &doc;
    doc.GetBuffer()->groupSourceDoc = &partner;
    // Unregistering brings the count from 2 to 1, so another document is still open after the
    // first close.
    app.openCount = 2;
    doc.CloseDocumentWindow(true, false);
    EXPECT_EQ(app.log.find("close-find"), std::string::npos);
    // A pointer left here would lead the partner to a document that is already closed.
    EXPECT_EQ(partner.GetBuffer()->groupResultDoc, nullptr);

    partner.log = &app.log;
    app.log.clear();
    partner.CloseDocumentWindow(true, false);
    // The whole string fixes the order: the scan is stopped before the document is unregistered,
    // and the dialogs and panes are touched only after it.
    EXPECT_EQ(app.log, " stop-scan unregister close-find reset-panes");
}

} // namespace
} // namespace q3v::ide
