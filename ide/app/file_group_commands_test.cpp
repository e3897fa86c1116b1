// The commands over all open documents: who is saved, who is closed, who stays, what is
// asked, and the refreshes once at the end.
#include "ide/document/testing/null_document_host.h"
#include "ide/app/file_group_commands.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/testing/fake_host.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>

namespace q3v::ide::app {
namespace {

// Keeps its own list of open documents and writes the calls that matter into one string. A single
// comparison then checks what was done and also in which order the saves, closes, flag changes and
// refreshes came.
struct Group : DocumentGroupHost {
    ide::testing::RecordingHost prompts;
    NullDocumentHost docHost;
    // Keeps the documents alive after they are closed: closing takes a pointer out of `open` only,
    // so the pointers in the sets stay valid.
    std::vector<std::unique_ptr<CQuilloDoc>> owned;
    std::vector<CQuilloDoc*> open;
    std::set<CQuilloDoc*> special, debugger, workspace, failingSave;
    CQuilloDoc* output = nullptr;
    std::deque<int> closeAnswers; // Q2000's answers for closes that ask
    std::string log;
    bool groupFlag = false;
    bool projectWindow = false;

    // The name is put under "/w/", and Name cuts those three characters off again: "/w/a.c" is
    // logged as "a.c".
    CQuilloDoc& Add(const std::string& name, bool modified = false, bool readOnly = false) {
        owned.push_back(std::make_unique<CQuilloDoc>(prompts, prompts, docHost));
        CQuilloDoc& d = *owned.back();
        d.GetBuffer()->SetPathName("/w/" + name);
        if (modified) d.GetBuffer()->SetModified();
        if (readOnly) d.GetBuffer()->SetReadOnly(true);
        open.push_back(&d);
        return d;
    }
    std::string Name(CQuilloDoc& d) { return d.GetBuffer()->pathName.substr(3); }
    std::string Open() {
        std::string s;
        for (CQuilloDoc* d : open) s += (s.empty() ? "" : " ") + Name(*d);
        return s;
    }

    std::vector<CQuilloDoc*> Documents() override { return open; }
    bool IsOutputDocument(CQuilloDoc& d) override { return &d == output; }
    bool HasSpecialView(CQuilloDoc& d) override { return special.count(&d) > 0; }
    bool OpenedByDebugger(CQuilloDoc& d) override { return debugger.count(&d) > 0; }
    int SaveDocument(CQuilloDoc& d) override {
        // A save made while the group flag is off is marked, so the log shows if a command saved
        // without it.
        log += " save:" + Name(d) + (groupFlag ? "" : "(outside)");
        // A failed save leaves the document modified, as the text has not been written.
        if (failingSave.count(&d)) return 0;
        d.GetBuffer()->ClearModified();
        return 1;
    }
    int CloseDocument(CQuilloDoc& d, bool ask) override {
        if (ask && d.GetBuffer()->IsModified()) {
            // Without a scripted answer a question is answered with Yes. The number goes into the
            // log: 6 is Yes, 7 is No and 2 is Cancel.
            const int a = closeAnswers.empty() ? kIdYes : closeAnswers.front();
            if (!closeAnswers.empty()) closeAnswers.pop_front();
            log += " ask:" + Name(d) + "=" + std::to_string(a);
            if (a == kIdCancel) return kIdCancel;
            if (a == kIdYes) SaveDocument(d);
        }
        log += " close:" + Name(d);
        // Taking the document out of `open` is what lets WalkClosing move on, since it reads the
        // list again at each turn.
        std::erase(open, &d);
        return kIdYes;
    }
    // The brackets show in the log which calls fell between switching the flag on and off.
    void SetGroupOperation(bool on) override {
        groupFlag = on;
        log += on ? " [" : " ]";
    }
    void RefreshProjectView() override { log += " refresh"; }
    bool IsWorkspaceDocument(CQuilloDoc& d) override { return workspace.count(&d) > 0; }
    void BuildCandidates(CQuilloDoc& d) override { log += " candidates:" + Name(d); }
    bool ProjectWindowOpen() override { return projectWindow; }
    void RescanFunctionInfo(std::vector<std::string>& files) override {
        log += " rescan";
        for (const auto& f : files) log += ":" + f;
        // Keeps the host's promise to hand the list back empty.
        files.clear();
    }
    void SetProjectRebuild() override { log += " rebuild-tree"; }
    bool HasMainWindow() override { return true; }
    // Goes to the recording host and not into `log`, so this question is checked through
    // prompts.Shown() and answered from prompts.answers.
    int Ask(int id, const std::vector<std::string>& args) override {
        return prompts.ShowMessageBox(id, 0, args, 0);
    }
};

TEST(FileGroup, CloseAllGoesOnAfterACancelAndKeepsThatDocument) {
    Group g;
    g.Add("a.c", true);
    g.Add("b.c", true);
    g.Add("c.c", true);
    g.closeAnswers = {kIdYes, kIdCancel, kIdNo};
    OnFileCloseAll(g);
    // b.c is cancelled and stays, yet c.c is still asked about. The No for c.c closes it without a
    // save, and the refresh comes once, after the closing bracket.
    EXPECT_EQ(g.log, " [ ask:a.c=6 save:a.c close:a.c ask:b.c=2 ask:c.c=7 close:c.c ] refresh");
    EXPECT_EQ(g.Open(), "b.c");
    EXPECT_FALSE(g.groupFlag);
}

// Read-only and debugger-opened documents are closed without a question and never saved.
TEST(FileGroup, ProtectedDocumentsCloseWithoutQuestionsAndAreNeverSaved) {
    Group g;
    // Modified on purpose: it is neither saved nor closed, and that must not be because it had no
    // changes.
    g.output = &g.Add("OutPut", true);
    g.Add("ro.c", true, true);
    g.special.insert(&g.Add("dbg.c", true));
    g.Add("x.c", true);
    g.failingSave.insert(&g.Add("full.c", true));
    OnFileSaveCloseAll(g);
    // ro.c and dbg.c close without a save although both are modified. The save of full.c fails, so
    // no close follows it and it stays open.
    EXPECT_EQ(g.log, " [ close:ro.c close:dbg.c save:x.c close:x.c save:full.c ] refresh");
    EXPECT_EQ(g.Open(), "OutPut full.c");

    Group h;
    h.Add("ro.c", true, true);
    h.special.insert(&h.Add("dbg.c", true));
    OnFileCloseAll(h);
    // No "ask" appears for either modified document, because Close All passes askSave as false for
    // protected ones.
    EXPECT_EQ(h.log, " [ close:ro.c close:dbg.c ] refresh");
}

TEST(FileGroup, SaveAllSavesTheEligibleOnesAndRebuildsTheWorkspaceCandidatesOnce) {
    struct Case {
        const char* name;
        bool modifiedOnly;
        bool projectWindow;
        const char* log;
    };
    // w1.c and w2.c both belong to the workspace. Saving all rebuilds through w2.c, the later one,
    // and leaves that to the project window when it is open; with modified documents only, w1.c is
    // the one saved and so the one used.
    const Case cases[] = {
        {"all", false, false,
         " [ save:a.c save:w1.c save:w2.c ] refresh candidates:a.c candidates:w2.c"},
        {"all, the project window rebuilds", false, true,
         " [ save:a.c save:w1.c save:w2.c ] refresh candidates:a.c"},
        {"modified only", true, false, " [ save:w1.c ] refresh candidates:w1.c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case, so the logs do not run together.
        Group g;
        g.output = &g.Add("OutPut", true);
        g.Add("a.c");
        g.workspace.insert(&g.Add("w1.c", true));
        g.workspace.insert(&g.Add("w2.c"));
        g.Add("ro.c", true, true);
        g.special.insert(&g.Add("dbg.c", true));
        g.projectWindow = c.projectWindow;
        c.modifiedOnly ? OnFileSaveModified(g) : OnFileSaveAll(g);
        EXPECT_EQ(g.log, c.log);
    }
}

TEST(FileGroup, NothingModifiedStillRefreshesAndOnlyTheOutputWindowIsLeftAlone) {
    Group g;
    g.Add("a.c");
    OnFileSaveModified(g);
    // The empty brackets show that the walk took place and found nothing to save.
    EXPECT_EQ(g.log, " [ ] refresh");

    Group out;
    out.output = &out.Add("OutPut", true);
    OnFileSaveAll(out);
    OnFileSaveModified(out);
    OnFileSaveCloseAll(out);
    OnFileCloseAll(out);
    OnFileDiscardCloseAll(out);
    // The log is not empty here, because the walks and refreshes still happen. So it is searched
    // for the two words that must not occur in it.
    EXPECT_EQ(out.log.find("save"), std::string::npos);
    EXPECT_EQ(out.log.find("close"), std::string::npos);
    EXPECT_EQ(out.Open(), "OutPut");

    Group none;
    OnFileCloseAll(none);
    OnFileSaveAll(none);
    // Without any document the commands return before they set the flag, so there is neither a
    // bracket nor a refresh.
    EXPECT_EQ(none.log, "");
}

TEST(FileGroup, DiscardClosesWithoutQuestionsAndRescansTheFilesAfterwards) {
    Group g;
    g.output = &g.Add("OutPut", true);
    g.Add("a.c", true);
    g.Add("b.c", true);
    OnFileDiscardCloseAll(g);
    // Both documents are modified and neither is asked about or saved. The rescan comes after the
    // bracket, gets the full paths gathered before the closes, and takes the place of the refresh.
    EXPECT_EQ(g.log, " [ close:a.c close:b.c ] rescan:/w/a.c:/w/b.c");
    EXPECT_EQ(g.prompts.Shown(), "");
}

TEST(FileGroup, SaveAllSourcesWritesWithTheFlagAndAsksForTheTreeRebuild) {
    Group g;
    CQuilloDoc& d = g.Add("a.qlw");
    OnFileSaveAllSources(g, d);
    // This command deals with one document and does not set the group flag, hence "(outside)".
    EXPECT_EQ(g.log, " save:a.qlw(outside) rebuild-tree");
    // The flag must be down again, or the next plain save of this document would still carry it.
    EXPECT_FALSE(d.writeAllSources);
}

TEST(CloseAllDocuments, Q2009FirstUnlessQuietOrOnlyTheOutputAndDebuggerWindows) {
    struct Case {
        const char* name;
        bool quiet;
        // Adds a.c, the one document here that is neither the output nor the debugger's, and so
        // the one that brings up the question.
        bool withEditor;
        std::deque<int> answers;
        const char* shown;
        const char* left;
    };
    const Case cases[] = {
        {"asked, Yes", false, true, {kIdYes}, "2105/0", "OutPut"},
        {"asked, No", false, true, {kIdNo}, "2105/0", "OutPut dbg.c a.c"},
        {"quiet", true, true, {}, "", "OutPut"},
        {"only output and debugger windows", false, false, {}, "", "OutPut"},
    };
    // The output document is left in every case. dbg.c never causes the question, but it closes
    // with the others once the closing goes ahead.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Group g;
        g.output = &g.Add("OutPut");
        g.debugger.insert(&g.Add("dbg.c"));
        if (c.withEditor) g.Add("a.c");
        g.prompts.answers = c.answers;
        CloseAllDocuments(g, c.quiet);
        EXPECT_EQ(g.prompts.Shown(), c.shown);
        EXPECT_EQ(g.Open(), c.left);
    }
    // With the output document alone the function returns before asking or closing.
    Group only;
    only.output = &only.Add("OutPut");
    CloseAllDocuments(only, false);
    EXPECT_EQ(only.log, "");
}

} // namespace
} // namespace q3v::ide::app
