/*
 * Runs the save of all project documents against a fake host and checks which documents were
 * saved, how, and in what order. Project supplies the open documents and the project's sources,
 * while FakeDoc replaces Save As and the native save by log entries with preset results. Both
 * write to the log in Project, so one string shows the whole sequence. Plain-text documents go
 * through the real writer into a scratch folder, where the tests read them back. Any document can
 * start the run, because it works through the host's list and not on itself.
 */
#include "ide/document/testing/null_document_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <set>

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

struct Project : NullDocumentHost {
    std::set<std::string> sources;
    std::vector<CQuilloDoc*> docs;
    std::vector<std::string> log;
    bool CurPrjHasSourceFile(const std::string& p) override { return sources.count(p) > 0; }
    std::vector<CQuilloDoc*> OpenDocuments() override { return docs; }
    void AddRecentName(const std::string& p) override { log.push_back("recent " + p); }
    void RebuildCompletionCandidates() override { log.push_back("completion"); }
    void RefreshProjectView() override { log.push_back("refresh"); }
};

struct FakeDoc : CQuilloDoc {
    using CQuilloDoc::CQuilloDoc;
    // Results the replaced methods give back, 1 for saved; a test sets 2 here to play a cancelled
    // Save As.
    int saveAsResult = 1;
    int nativeResult = 1;
    // Has to be set before either replaced method runs; Add points it at the log in Project.
    std::vector<std::string>* log = nullptr;
    int OnFileSaveAs() override {
        log->push_back("save as " + GetBuffer()->pathName);
        return saveAsResult;
    }
    int SaveNativeFile(const std::string& p, ProgressBar*, bool) override {
        log->push_back("native " + p);
        return nativeResult;
    }
};

struct SaveAll : ::testing::Test {
    testing::RecordingHost host;
    Project project;
    testing::ScratchDir dir;
    // Declared last and so destroyed first, while the host and the project that the documents were
    // built with still exist.
    std::vector<std::unique_ptr<FakeDoc>> docs;
    void SetUp() override { host.ints["BuckUpFile"] = 0; }
    // Creates the document in memory only; nothing is written under `name`, so a file found there
    // later comes from the save. It starts as a text document, and a test that wants a layered one
    // switches it afterwards.
    FakeDoc& Add(const std::string& name, const char* tree, bool modified, bool inProject) {
        auto d = std::make_unique<FakeDoc>(host, host, project);
        d->log = &project.log;
        EXPECT_TRUE(testing::LoadTree(*d, tree));
        d->GetBuffer()->SetTextDocument();
        d->GetBuffer()->SetPathName(dir / name);
        if (modified) d->GetBuffer()->SetModified();
        if (inProject) project.sources.insert(dir / name);
        // The plain pointer stays valid when the vector grows, since only the owning pointers move
        // and not the documents.
        project.docs.push_back(d.get());
        docs.push_back(std::move(d));
        return *docs.back();
    }
    std::string Log() {
        std::string s;
        for (auto& l : project.log) {
            std::string e = l;
            // The scratch folder differs from run to run, so it is shown as "@" to give a fixed
            // text to compare with.
            if (e.find(dir.path()) != std::string::npos) e.replace(e.find(dir.path()), dir.path().size(), "@");
            s += e + "; ";
        }
        return s;
    }
};

TEST_F(SaveAll, SavesOnlyModifiedProjectFiles) {
    Add("x.c", "|x\n", true, false);
    Add("main.c", "|m\n", true, true);
    Add("util.c", "|u\n", false, true);
    EXPECT_EQ(docs[0]->SaveProjectDocuments(), 1);
    EXPECT_EQ(testing::ReadFile(dir / "main.c"), "m\r\n");
    // ReadFile gives "<missing>" for a file that does not exist, so these two documents were never
    // written.
    EXPECT_EQ(testing::ReadFile(dir / "x.c"), "<missing>");
    EXPECT_EQ(testing::ReadFile(dir / "util.c"), "<missing>");
    EXPECT_EQ(Log(), "recent @/main.c; completion; refresh; ");
    EXPECT_FALSE(docs[1]->GetBuffer()->IsModified());
}

TEST_F(SaveAll, LayeredDocumentsAreChosenByTheirMembers) {
    FakeDoc& d = Add("doc.qlw", "+|main.c\n  |int x;\n", true, false);
    d.GetBuffer()->SetNativeDocument();
    // The document's own name is not among the sources; this path on the title is what brings it
    // into the project.
    d.GetBuffer()->firstLine->fileAtom = LocalAtoms().AddAtom(dir / "main.c");
    project.sources.insert(dir / "main.c");
    EXPECT_EQ(d.SaveProjectDocuments(), 1);
    EXPECT_EQ(Log(), "native @/doc.qlw; recent @/doc.qlw; completion; refresh; ");
}

TEST_F(SaveAll, SaveAsCasesAndCancel) {
    FakeDoc& untitled = Add("u.c", "|u\n", true, true);
    untitled.GetBuffer()->SetUntitled();
    // A text document with a layer cannot be saved in place, so the layer check sends it to Save
    // As and shows the one message expected below.
    FakeDoc& layers = Add("l.c", "-|t\n  |c\n", true, true);
    FakeDoc& after = Add("a.c", "|a\n", true, true);
    EXPECT_EQ(untitled.SaveProjectDocuments(), 1);
    EXPECT_EQ(Log(), "save as @/u.c; save as @/l.c; recent @/a.c; completion; refresh; ");
    EXPECT_EQ(host.Shown(), "2014/0");
    project.log.clear();
    // The first run saved this document and cleared its mark. Marked again, it would be saved if
    // the loop went on, so its absence from the second log shows that the cancel stopped the run,
    // refreshes included.
    after.GetBuffer()->SetModified();
    layers.saveAsResult = 2;
    EXPECT_EQ(untitled.SaveProjectDocuments(), 2);
    EXPECT_EQ(Log(), "save as @/u.c; save as @/l.c; ");
}

TEST_F(SaveAll, AFailedWriteIsAnsweredAndTheRestAreSaved) {
    // The folder "gone" does not exist, so no temporary can be created beside the target and the
    // write fails before anything reaches the disk.
    Add("gone/a.c", "|a\n", true, true);
    Add("b.c", "|b\n", true, true);
    EXPECT_EQ(docs[0]->SaveProjectDocuments(), 0);
    // The document after the failed one is still saved, though the run as a whole answers 0.
    EXPECT_EQ(testing::ReadFile(dir / "b.c"), "b\r\n");
    EXPECT_EQ(host.Shown(), "2005/0");
}

} // namespace
} // namespace q3v::ide
