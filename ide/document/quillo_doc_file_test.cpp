/*
 * Runs the document's file commands against a scripted host: saving, auto-save, titles, the filter
 * index, the archive and the question about missing source folders. A typical test loads a small
 * tree through the fixture, queues the answers, calls a command and then checks its result, the
 * messages, the files in a scratch folder and what the host recorded. Text goes to real files,
 * while the layered writer is replaced by one that notes its calls. Dialog steps are taken from
 * the front of their queue, so they must be queued in the order the dialogs come up.
 */
#include "ide/document/testing/null_document_host.h"
#include "ide/document/doc_messages.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/testing/tree_fixture.h"

#include <deque>
#include <map>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace q3v::ide {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// One scripted answer of the Save As dialog.
struct DialogStep {
    int answer;
    std::string path;
    bool layered = false;
    int encoding = kEncSjis;
    int lineEnd = kEolCrLf;
    int noSource = -1;     // the "create source files" box's choice; -1 leaves it
    bool pressRename = false; // the source-rename button pressed before OK
};

struct ScriptedHost : NullDocumentHost {
    std::deque<DialogStep> dialog;
    std::vector<SaveAsChoice> offered; // what each dialog was shown with
    std::vector<CQuilloDoc*> docs;
    std::map<std::string, std::string> records;
    std::vector<std::string> log;
    std::string tempFolder;
    int temps = 0;
    bool fullPath = false;
    bool diskCheck = true;

    int AskSaveAs(SaveAsChoice& c) override {
        // Stored before the answer is filled in, so a test sees what was proposed and not what was
        // chosen.
        offered.push_back(c);
        // An empty script answers Cancel, which also ends the loop in AcceptSaveAsName when the
        // last scripted name was refused.
        if (dialog.empty()) return kIdCancel;
        const DialogStep s = dialog.front();
        dialog.pop_front();
        c.path = s.path;
        c.layered = s.layered;
        c.encoding = s.encoding;
        c.lineEnd = s.lineEnd;
        if (s.noSource >= 0) c.noSourceGeneration = s.noSource;
        // The button works while the dialog is still open, so its step runs whatever the answer
        // turns out to be.
        if (s.pressRename && c.renameSource) c.renameSource();
        return s.answer;
    }
    std::vector<CQuilloDoc*> OpenDocuments() override { return docs; }
    std::string GetAutoSaveRecord(const std::string& k) override {
        auto it = records.find(k);
        return it == records.end() ? std::string() : it->second;
    }
    void SetAutoSaveRecord(const std::string& k, const std::string& v) override {
        // The copy must already be complete when its record is written.
        const std::string copy = v.substr(0, v.find(';'));
        // The copy is read at the moment its record is set; if the record came first, the log
        // would show an empty or partial text.
        log.push_back("record " + k + " copy " + ReadFile(copy));
        records[k] = v;
    }
    void DeleteAutoSaveRecord(const std::string& k) override { records.erase(k); }
    std::string MakeTempFile() override {
        // The number rises with each call, also for a copy whose write fails later, so the names
        // tell how many were asked for.
        const std::string p = tempFolder + "/auto" + std::to_string(++temps) + ".tmp";
        WriteFile(p, "");
        return p;
    }
    // Returns the earlier state, which DiskCheckPause needs to put the right one back.
    bool SetDiskCheck(bool on) override {
        const bool was = diskCheck;
        diskCheck = on;
        log.push_back(on ? "check on" : "check off");
        return was;
    }
    bool DisplayFullPath() override { return fullPath; }
    // The workspace's side of the candidates' rebuild after a save.
    bool projectWindow = false, workspaceDocument = false;
    int rebuilds = 0;
    bool ProjectWindowOpen() override { return projectWindow; }
    bool IsWorkspaceDocument(CQuilloDoc&) override { return workspaceDocument; }
    void RebuildCompletionCandidates() override { ++rebuilds; }
    void ForgetOutputWindow(const CQuilloDoc*) override { log.push_back("forget output"); }

    // The view's rename step: its pending renames and its answer when a save runs it.
    std::vector<SourceRename> renames;
    int renameAnswer = kIdOk;
    int renameRuns = 0, renameClears = 0;
    std::vector<SourceRename> PendingSourceRenames(CQuilloDoc&) override { return renames; }
    int RenameSourceOnSave(CQuilloDoc&) override {
        ++renameRuns;
        return renameAnswer;
    }
    void ClearSourceRenameLists(CQuilloDoc&) override {
        ++renameClears;
        renames.clear();
    }
};

// Records the native writer's calls instead of writing the layered format.
struct Doc : CQuilloDoc {
    using CQuilloDoc::CQuilloDoc;
    std::vector<std::string> native;
    // The file is really created, so the code after the write finds it. A Save As is told from a
    // plain save by the " as" after the path.
    int SaveNativeFile(const std::string& p, ProgressBar*, bool saveAs) override {
        native.push_back(p + (saveAs ? " as" : ""));
        WriteFile(p, "native");
        return 1;
    }
};

struct DocFile : ::testing::Test {
    testing::RecordingHost host;
    ScriptedHost docHost;
    testing::ScratchDir dir;
    // Owns the documents, while docHost.docs holds plain pointers to them. unique_ptr keeps each
    // at its address when the vector grows, so the references from Open stay valid. Declared last,
    // it is destroyed before the hosts the documents use.
    std::vector<std::unique_ptr<Doc>> docs;

    void SetUp() override {
        host.ints["BuckUpFile"] = 0;
        docHost.tempFolder = dir.path();
    }
    // Makes a text document that is open in the host and, if named, has a file on disk. That file
    // holds "old", not the tree's text, so a test can tell whether a save wrote it. An empty name
    // gives an untitled document without a file.
    Doc& Open(const std::string& name, const char* tree = "|int a;\n|\n") {
        auto d = std::make_unique<Doc>(host, host, docHost);
        // EXPECT and not ASSERT, as a failing ASSERT returns without a value and this function has
        // to return a reference.
        EXPECT_TRUE(testing::LoadTree(*d, tree));
        CQuilloBuffer& b = *d->GetBuffer();
        b.SetTextDocument();
        if (name.empty()) {
            b.SetUntitled();
            d->SetTitle("Untitled1");
        } else {
            b.SetPathName(dir / name);
            WriteFile(dir / name, "old\r\n");
        }
        d->encoding = kEncSjis;
        d->lineEnd = kEolCrLf;
        docHost.docs.push_back(d.get());
        docs.push_back(std::move(d));
        return *docs.back();
    }
};

TEST_F(DocFile, SaveTurnsIntoSaveAsWhereAPlainSaveCannotServe) {
    struct Case {
        const char* name;
        void (*prepare)(CQuilloBuffer&);
        const char* tree;
        std::string shown; // messages before the dialog
    };
    const Case cases[] = {
        {"untitled", [](CQuilloBuffer& b) { b.SetUntitled(); }, "|a\n", ""},
        {"backup copy", [](CQuilloBuffer& b) { b.SetBackupCopyDocument(); }, "|a\n", ""},
        {"text with layers", [](CQuilloBuffer&) {}, "+|t\n  |child\n", "2014/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.shown.clear();
        docHost.offered.clear();
        Doc& d = Open(std::string(c.name) + ".c", c.tree);
        c.prepare(*d.GetBuffer());
        EXPECT_EQ(d.OnFileSave(), 2); // the script is empty: the dialog is cancelled
        // 2014 appears once although both Save and Save As check the layers: the check in Save As
        // is silent.
        EXPECT_EQ(host.Shown(), c.shown);
        ASSERT_EQ(docHost.offered.size(), 1u);
        // Two pauses were nested in this save, one in each command, and the check is on again
        // after both.
        EXPECT_TRUE(docHost.diskCheck);
    }
    // The layered proposals carry ".qlw".
    EXPECT_EQ(docHost.offered.back().path, dir / "text with layers.qlw");
}

TEST_F(DocFile, ASaveRebuildsTheCandidatesUnlessTheProjectWindowServesTheWorkspace) {
    struct Case {
        bool projectWindow, workspaceDocument;
        int rebuilds; // after a Save and a Save As
    };
    const Case cases[] = {
        {false, false, 1}, {false, true, 1}, {true, false, 1}, {true, true, 0}};
    for (const Case& c : cases) {
        const std::string name =
            std::to_string(c.projectWindow) + std::to_string(c.workspaceDocument);
        SCOPED_TRACE(name);
        docHost.projectWindow = c.projectWindow;
        docHost.workspaceDocument = c.workspaceDocument;
        Doc& d = Open(name + ".c");
        docHost.rebuilds = 0;
        ASSERT_EQ(d.OnFileSave(), 1);
        EXPECT_EQ(docHost.rebuilds, c.rebuilds);
        // The new name differs from row to row because the documents of earlier rows stay open,
        // and a name in use would be refused.
        docHost.dialog.push_back({kIdOk, dir / (name + "-renamed.c")});
        ASSERT_EQ(d.OnFileSaveAs(), 1);
        EXPECT_EQ(docHost.rebuilds, 2 * c.rebuilds);
        // A read-only document is not saved and rebuilds nothing.
        d.GetBuffer()->SetReadOnly(false);
        EXPECT_EQ(d.OnFileSave(), 0);
        EXPECT_EQ(docHost.rebuilds, 2 * c.rebuilds);
        EXPECT_TRUE(docHost.diskCheck);
    }
}

TEST_F(DocFile, SaveOfAReadOnlyDocumentDoesNothing) {
    Doc& d = Open("ro.c");
    // The argument is not an on/off value: after SetReadOnly(false) the document is read-only, and
    // Save answers 0.
    d.GetBuffer()->SetReadOnly(false);
    d.GetBuffer()->SetModified();
    EXPECT_EQ(d.OnFileSave(), 0);
    EXPECT_TRUE(docHost.offered.empty());
    EXPECT_EQ(ReadFile(dir / "ro.c"), "old\r\n");
}

TEST_F(DocFile, AFailedWriteAnswersZeroAndKeepsTheOldFile) {
    Doc& d = Open("a.c", "|a long enough line\n|\n");
    d.GetBuffer()->SetModified();
    d.SetWriteFaultForTest(3);
    EXPECT_EQ(d.OnFileSave(), 0);
    EXPECT_EQ(host.Shown(), "2005/0");
    // The message names the file and the system's reason.
    EXPECT_EQ(host.shown[0].args, (std::vector<std::string>{dir / "a.c", std::strerror(EIO)}));
    EXPECT_EQ(ReadFile(dir / "a.c"), "old\r\n");
    EXPECT_EQ(dir.List(), "a.c"); // no temporary left
    EXPECT_TRUE(d.GetBuffer()->IsModified());

    // Save As to a new name: 0, and the document keeps its path, kind and encoding.
    docHost.dialog = {{kIdOk, dir / "b.txt", false, kEncEuc, kEolLf}};
    d.SetWriteFaultForTest(3);
    EXPECT_EQ(d.OnFileSaveAs(), 0);
    EXPECT_EQ(d.GetBuffer()->pathName, dir / "a.c");
    // The dialog's kEncEuc and kEolLf were put into the document before the write; its failure
    // brought the earlier pair back.
    EXPECT_EQ(d.encoding, kEncSjis);
    EXPECT_EQ(d.lineEnd, kEolCrLf);
    EXPECT_EQ(dir.List(), "a.c");
}

TEST_F(DocFile, RefusedNamesBringTheDialogBack) {
    Doc& other = Open("other.c");
    Doc& ro = Open("ro.c");
    ro.GetBuffer()->SetReadOnly(true);
    (void)other;
    Doc& d = Open("", "|int x;\n|\n");
    const std::string longName = dir / std::string(260, 'n');
    // Seven steps and six messages: each refusal shows one and takes the next step, and the last
    // name is accepted. longName has more than 255 bytes and no extension, hence 2089.
    docHost.dialog = {
        {kIdOk, dir / "other.c"},              // another open document
        {kIdOk, dir / "ro.c"},                 // another open document that is read-only
        {kIdOk, longName},                     // no extension and too long
        {kIdOk, dir / "x.txt", true},          // layered format needs ".qlw"
        {kIdOk, dir / "x.qlw", false},         // text must not be ".qlw"
        {kIdOk, dir / "x.bkl", false},         // nor the layered backup extension
        {kIdOk, dir / "x", false},             // text without extension stays so
    };
    EXPECT_EQ(d.OnFileSaveAs(), 1);
    EXPECT_EQ(host.Shown(), "2009/0 2156/0 2089/0 2092/0 2092/0 2092/0");
    EXPECT_EQ(host.shown[1].args, std::vector<std::string>{dir / "ro.c"});
    EXPECT_EQ(docHost.offered.size(), 7u);
    EXPECT_EQ(ReadFile(dir / "x"), "int x;\r\n");
    EXPECT_EQ(d.GetBuffer()->pathName, dir / "x");
    EXPECT_FALSE(d.GetBuffer()->IsUntitled());
    EXPECT_FALSE(d.writeAllSources);
}

TEST_F(DocFile, SaveAsProposalsAndFormats) {
    // Untitled: a name from its first line with ".c" (never the title, which carries the
    // modified marker), the source filter preselected.
    Doc& named = Open("", "|/* counter */\n|int n;\n");
    named.GetBuffer()->SetModified();
    named.UpdateTitle();
    // Makes sure that the title really carries a suffix; without it the check of the proposed name
    // would prove nothing.
    ASSERT_NE(named.GetTitle().find(" ("), std::string::npos);
    docHost.dialog = {{kIdCancel, ""}};
    EXPECT_EQ(named.OnFileSaveAs(), 2);
    ASSERT_EQ(docHost.offered.size(), 1u);
    EXPECT_EQ(docHost.offered[0].path, "counter.c");
    docHost.offered.clear();
    Doc& d = Open("", "|\n");
    docHost.dialog = {{kIdOk, dir / "plain", true}};
    EXPECT_EQ(d.OnFileSaveAs(), 1);
    // An empty first line leaves nothing for a name, so "Untitled" takes its place; ".c" then
    // selects the first filter entry.
    EXPECT_EQ(docHost.offered[0].path, "Untitled.c");
    EXPECT_EQ(docHost.offered[0].filterIndex, 1);
    // The layered format without extension writes the name with ".qlw".
    EXPECT_EQ(d.native, std::vector<std::string>{dir / "plain.qlw as"});
    EXPECT_TRUE(d.GetBuffer()->IsNativeDocument());
    EXPECT_EQ(d.GetTitle(), "plain.qlw");

    // A titled text document starts from its name, encoding and line end; the text
    // format writes the dialog's choices.
    Doc& t = Open("t.txt", "|\x93\xfa\x96\x7b\n");
    t.encoding = kEncEuc;
    t.lineEnd = kEolLf;
    docHost.dialog = {{kIdOk, dir / "t2.txt", false, kEncEuc, kEolLf}};
    EXPECT_EQ(t.OnFileSaveAs(), 1);
    EXPECT_EQ(docHost.offered[1].path, dir / "t.txt");
    EXPECT_EQ(docHost.offered[1].encoding, kEncEuc);
    EXPECT_EQ(docHost.offered[1].lineEnd, kEolLf);
    EXPECT_EQ(docHost.offered[1].filterIndex, 4);
    // The bytes differ from those in the tree because kEncEuc converts them on writing, and kEolLf
    // ends the line with a lone line feed.
    EXPECT_EQ(ReadFile(dir / "t2.txt"), "\xc6\xfc\xcb\xdc\n");
    EXPECT_TRUE(t.GetBuffer()->IsTextDocument());
}

TEST_F(DocFile, SaveAsMakesAReadOnlyDocumentWritableAndTheOutputWindowOrdinary) {
    Doc& d = Open("out.txt");
    d.outputWindow = true;
    d.GetBuffer()->SetReadOnly(false);
    d.UpdateTitle("", 11);
    EXPECT_EQ(d.GetTitle(), "OutPut");
    docHost.dialog = {{kIdOk, dir / "log.txt"}};
    EXPECT_EQ(d.OnFileSaveAs(), 1);
    EXPECT_FALSE(d.GetBuffer()->IsReadOnly());
    EXPECT_FALSE(d.outputWindow);
    EXPECT_EQ(d.GetTitle(), "log.txt");
    EXPECT_NE(std::find(docHost.log.begin(), docHost.log.end(), "forget output"),
              docHost.log.end());
}

TEST_F(DocFile, TitleSuffixes) {
    struct Case {
        const char* name;
        bool modified, readOnly, fullPath, freeTitle, untitled;
        int copy;
        const char* expected; // "$" stands for the folder
    };
    // Modified hides read-only and the copy number with it. A free title shows the text as given,
    // hence the full path, and no read-only suffix; an untitled document shows its text as given
    // too, so DisplayFullPath makes no difference there.
    const Case cases[] = {
        {"plain", false, false, false, false, false, 0, "a.c"},
        {"full path", false, false, true, false, false, 0, "$/a.c"},
        {"modified", true, false, false, false, false, 0, "a.c (変更)"},
        {"read-only", false, true, false, false, false, 0, "a.c (Read Only)"},
        {"copy 2", false, true, false, false, false, 2, "a.c (Read Only) (2)"},
        {"modified copy", true, true, false, false, false, 2, "a.c (変更)"},
        {"free title", false, true, false, true, false, 0, "$/a.c"},
        {"untitled", false, false, true, false, true, 0, "$/a.c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc& d = Open("a.c");
        CQuilloBuffer& b = *d.GetBuffer();
        if (c.modified) b.SetModified();
        if (c.readOnly) b.SetReadOnly(false);
        if (c.untitled) b.SetUntitled();
        d.freeTitle = c.freeTitle;
        b.copyNumber = c.copy;
        docHost.fullPath = c.fullPath;
        d.UpdateTitle(dir / "a.c", 11);
        std::string want = c.expected;
        if (want[0] == '$') want = dir.path() + want.substr(1);
        EXPECT_EQ(d.GetTitle(), want);
    }
    // Mode 12 keeps the name and renews the suffixes.
    Doc& d = Open("k.c");
    d.SetTitle("kept name (Read Only)");
    d.GetBuffer()->SetModified();
    d.UpdateTitle("ignored", 12);
    EXPECT_EQ(d.GetTitle(), "kept name (変更)");
    // A reopened auto-save copy keeps its mark while its suffixes are renewed.
    Doc& r = Open("r.c");
    r.freeTitle = true;
    r.GetBuffer()->SetModified();
    r.UpdateTitle("r.c (復元したﾌｧｲﾙ)", 11);
    // Mode 12 must take off the " (変更)" that the call before has added and put it on once, while
    // the restored mark stays; a cut at the first " (" would lose that mark.
    r.UpdateTitle("ignored", 12);
    EXPECT_EQ(r.GetTitle(), "r.c (復元したﾌｧｲﾙ) (変更)");
}

TEST_F(DocFile, AutoSaveRecordsTheCopyOnlyOnceItIsWritten) {
    Doc& d = Open("a.c", "|auto\n|\n");
    d.GetBuffer()->SetModified();
    ASSERT_TRUE(d.AutoSave());
    ASSERT_EQ(docHost.log.back(), "record TempFileName1 copy auto\r\n");
    EXPECT_EQ(docHost.records["TempFileName1"], dir / "auto1.tmp;" + dir / "a.c");
    EXPECT_EQ(ReadFile(dir / "a.c"), "old\r\n"); // the file itself is untouched
    // An auto-save is no save: the document still differs from its file.
    EXPECT_TRUE(d.GetBuffer()->IsModified());

    // The next auto-save reuses the record's copy.
    ASSERT_TRUE(d.AutoSave());
    // The count stays at 1: the key kept in the buffer leads to the record, and the file named
    // before its semicolon is written again.
    EXPECT_EQ(docHost.temps, 1);

    // A failed copy writes no record; an untitled document's record has no path.
    Doc& u = Open("");
    u.SetWriteFaultForTest(0);
    EXPECT_FALSE(u.AutoSave());
    EXPECT_EQ(docHost.records.size(), 1u);
    u.SetWriteFaultForTest(-1);
    ASSERT_TRUE(u.AutoSave());
    // The number is 3 because the failed attempt had already taken auto2.tmp. The key is
    // TempFileName2, as the failure left that slot free, and the path after the semicolon is
    // empty.
    EXPECT_EQ(docHost.records["TempFileName2"], dir / "auto3.tmp;");

    // A save removes the copy and the record; a reopened copy's title becomes the file's.
    d.GetBuffer()->SetModified();
    d.freeTitle = true;
    d.UpdateTitle("a.c (復元したﾌｧｲﾙ)", 11);
    EXPECT_EQ(d.OnFileSave(), 1);
    EXPECT_EQ(docHost.records.count("TempFileName1"), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir / "auto1.tmp"));
    EXPECT_EQ(d.GetTitle(), "a.c");
    EXPECT_FALSE(d.freeTitle);

    // Read-only documents are skipped.
    Doc& ro = Open("ro.c");
    ro.GetBuffer()->SetReadOnly(false);
    EXPECT_FALSE(ro.AutoSave());
}

TEST_F(DocFile, WithEveryRecordTakenTheDocumentWaits) {
    // The bound repeats kAutoSaveSlots from the command; with more slots there, one would stay
    // free and the document would not wait.
    for (int n = 1; n <= 64; ++n)
        docHost.records["TempFileName" + std::to_string(n)] = "/elsewhere/c" + std::to_string(n);
    Doc& d = Open("a.c");
    EXPECT_FALSE(d.AutoSave());
    EXPECT_EQ(docHost.records["TempFileName64"], "/elsewhere/c64");
    // The key is looked for before a temporary file is made, so a waiting document leaves none
    // behind.
    EXPECT_EQ(docHost.temps, 0);
    docHost.records.erase("TempFileName7");
    EXPECT_TRUE(d.AutoSave());
    EXPECT_EQ(d.GetBuffer()->autoSaveName, "TempFileName7");
}

TEST(FilterIndex, FirstDescriptionNamingTheExtensionElseTheNextToLast) {
    const std::string filter = "Sources (*.c;*.asm)|*.c;*.asm|Headers (*.H)|*.h|"
                               "Layered (*.qlw)|*.qlw|Text (*.txt)|*.txt|All (*.*)|*.*||";
    struct Case {
        const char* name;
        int index;
    };
    // Five descriptions make 4 the answer for an unknown extension and for none. "dir.x/plain" has
    // its dot in the folder, so it counts as having none.
    const Case cases[] = {{"a.c", 1},  {"b.ASM", 1}, {"c.h", 2},   {"d.qlw", 3},
                          {"e.txt", 4}, {"f.xyz", 4}, {"noext", 4}, {"dir.x/plain", 4}};
    for (const Case& c : cases)
        EXPECT_EQ(CQuilloDoc::GetFilterIndexForFile(c.name, filter), c.index) << c.name;
}

TEST_F(DocFile, TheArchiveStartsWithItsTagAndAnItemCount) {
    Doc& d = Open("a.c");
    std::string archive;
    d.Serialize(archive);
    // The length is given because the text contains zero bytes; without it the string would end
    // after the tag.
    EXPECT_EQ(archive, std::string("QLW_OBJECT\0\0\0\0", 14));
    EXPECT_TRUE(d.LoadSerialized(archive));
    // One character short of the tag, so the length test refuses it; the next one is long enough
    // but differs in the last letter.
    EXPECT_FALSE(d.LoadSerialized("QLW_OBJEC"));
    EXPECT_FALSE(d.LoadSerialized(std::string("QLW_OBJECX\0\0\0\0", 14)));
}

// A layered document that generates one source per level-1 title: a missing folder is asked
// about before the save, and the answer decides what is written where.
struct SourceFolders : DocFile {
    std::string Source(const char* title) {
        return LocalAtoms().GetAtomName(testing::FindLine(*layered, title)->fileAtom);
    }
    Doc* layered = nullptr;
    void Make(const std::string& missingFolder) {
        const std::string tree = "+@" + missingFolder + "/a.c|main\n  @/*|body\n+@" + dir.path() +
                                 "/b.c|sub\n  |x\n";
        layered = &Open("doc.qlw", tree.c_str());
        // Open makes every document a text; without this the layers would send the Save to Save
        // As.
        layered->GetBuffer()->SetNativeDocument();
        layered->GetBuffer()->SetModified();
    }
};

TEST_F(SourceFolders, AMissingFolderIsAskedAboutBeforeTheSave) {
    const std::string gone = dir / "gone";
    struct Case {
        const char* what;
        int answer;       // to E1018
        int renameAnswer; // of the view's rename step
        int result;
        bool written;
        std::string mainSource;
        int renameRuns;
    } cases[] = {
        {"cancel", kIdCancel, kIdOk, 2, false, gone + "/a.c", 0},
        {"rename, cancelled there", kIdYes, kIdCancel, 2, false, gone + "/a.c", 1},
        // The names chosen in the rename step are in the titles before the save.
        {"rename", kIdYes, kIdOk, 1, true, dir / "moved.c", 1},
        {"no: into the document's folder", kIdNo, kIdOk, 1, true, dir / "a.c", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(gone);
        host.shown.clear();
        host.answers = {c.answer};
        docHost.renameAnswer = c.renameAnswer;
        docHost.renameRuns = 0;
        LINENODE* main = testing::FindLine(*layered, "main");
        // The pending rename is there in each row, but it takes effect only where the question is
        // answered Yes and the rename step is confirmed; "cancel" and "no" leave moved.c unused.
        docHost.renames = {{main, GetLineFlags(main), "", gone + "/a.c", dir / "moved.c"}};
        layered->native.clear();
        EXPECT_EQ(layered->OnFileSave(), c.result);
        EXPECT_EQ(host.Shown(), "2100/0");
        EXPECT_EQ(layered->native.size(), c.written ? 1u : 0u);
        EXPECT_EQ(Source("main"), c.mainSource);
        EXPECT_EQ(Source("sub"), dir / "b.c"); // its folder is there
        EXPECT_EQ(docHost.renameRuns, c.renameRuns);
    }
}

TEST_F(SourceFolders, NoQuestionWithoutAMissingFolderOrWithoutSources) {
    struct Case {
        const char* what;
        bool existingFolder;
        int noSourceGeneration;
        bool text;
    } cases[] = {
        {"every folder there", true, 0, false},
        {"no sources generated", false, 1, false},
        {"a text document", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.existingFolder ? dir.path() : dir / "gone");
        layered->noSourceGeneration = c.noSourceGeneration;
        if (c.text) layered->GetBuffer()->SetTextDocument();
        host.shown.clear();
        layered->OnFileSave();
        // Only 2100 is looked for, since the text row has layers and so shows 2014 and turns to
        // Save As, where the empty script cancels.
        EXPECT_EQ(host.Shown().find("2100"), std::string::npos) << host.Shown();
    }
}

TEST_F(SourceFolders, TheSingleSourceMovesIntoTheFolderOfTheNewName) {
    Make(dir.path());
    layered->singleSource = true;
    // The folders of both titles exist here, so the question is about the single source alone.
    layered->singleSourcePath = dir / "gone/all.c";
    host.answers = {kIdNo};
    ::mkdir((dir / "new").c_str(), 0755);
    docHost.dialog = {{kIdOk, dir / "new/doc2.qlw", true}};
    EXPECT_EQ(layered->OnFileSaveAs(), 1);
    EXPECT_EQ(host.Shown(), "2100/0");
    // No moves it into the folder of the new name, not of the old one, because Save As hands the
    // new folder to the check.
    EXPECT_EQ(layered->singleSourcePath, dir / "new/all.c");
    EXPECT_EQ(layered->native, std::vector<std::string>{dir / "new/doc2.qlw as"});
    EXPECT_EQ(docHost.renameClears, 1);
}

TEST_F(SourceFolders, SaveAsTakesTheRenameStepsChoices) {
    Make(dir.path());
    layered->GetBuffer()->ClearModified();
    LINENODE* main = testing::FindLine(*layered, "main");
    LINENODE* sub = testing::FindLine(*layered, "sub");
    const uint32_t subFlags = GetLineFlags(sub);
    docHost.renames = {
        // A new comment format and a new name.
        {main, GetLineFlags(main), "//", dir / "a.c", dir / "main.c"},
        // The same name in other case, the same format: nothing changes.
        {sub, subFlags, "", dir / "b.c", dir / "B.C"},
        // The single source's entry.
        {nullptr, 0, ";", "", dir / "one.asm"},
    };
    docHost.dialog = {{kIdOk, dir / "renamed.qlw", true}};
    EXPECT_EQ(layered->OnFileSaveAs(), 1);
    EXPECT_EQ(Source("main"), dir / "main.c");
    // The new comment format is kept on the title's first child, not on the title itself.
    EXPECT_EQ(LocalAtoms().GetAtomName(main->firstChild->fileAtom), "//");
    // The mark is set on a line that really changed; sub, whose entry differs in letter case
    // alone, stays without it.
    EXPECT_TRUE(HasLineFlag(main, LF_MODIFIED));
    EXPECT_EQ(Source("sub"), dir / "b.c");
    EXPECT_FALSE(HasLineFlag(sub, LF_MODIFIED));
    EXPECT_EQ(layered->singleSourceComment, ";");
    EXPECT_EQ(layered->singleSourcePath, dir / "one.asm");
    EXPECT_TRUE(docHost.renames.empty()); // dropped after the save
    EXPECT_EQ(docHost.renameClears, 1);

    // A cancelled Save As drops them too, and applies nothing.
    docHost.renames = {{main, GetLineFlags(main), "//", dir / "main.c", dir / "other.c"}};
    // The dialog's script is used up, so it cancels; OnFileSaveAs returns before the renames are
    // applied, and its guard still drops them.
    EXPECT_EQ(layered->OnFileSaveAs(), 2);
    EXPECT_EQ(Source("main"), dir / "main.c");
    EXPECT_EQ(docHost.renameClears, 2);
}

TEST_F(SourceFolders, SaveAsKeepsTheSourceFileChoiceOfTheDialog) {
    struct Case {
        const char* what;
        int before;     // the document's choice
        int dialog;     // the box's answer (-1 left alone)
        const char* path;
        bool writeFails;
        int after;
    } cases[] = {
        {"switched off in the dialog", 0, 1, "off.qlw", false, 1},
        {"switched on in the dialog", 1, 0, "on.qlw", false, 0},
        {"left as it was", 1, -1, "kept.qlw", false, 1},
        {"a text save leaves the choice", 0, 1, "plain.c", false, 0},
        {"a failed write leaves the choice", 0, 1, "failed.qlw", true, 0},
    };
    struct Failing : Doc {
        using Doc::Doc;
        bool fail = false;
        int SaveNativeFile(const std::string& p, ProgressBar* bar, bool saveAs) override {
            return fail ? 0 : Doc::SaveNativeFile(p, bar, saveAs);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built here and not through Open, so it is not in the host's list of open documents and
        // no row meets the name of another.
        Failing d(host, host, docHost);
        ASSERT_TRUE(testing::LoadTree(d, "+|main\n  |x\n"));
        d.GetBuffer()->SetPathName(dir / "doc.qlw");
        d.GetBuffer()->SetNativeDocument();
        d.fail = c.writeFails;
        d.noSourceGeneration = c.before;
        docHost.offered.clear();
        // The format follows from the extension, as a pair that disagrees would be refused and the
        // dialog would come back.
        docHost.dialog = {{kIdOk, dir / c.path, std::string(c.path).find(".qlw") != std::string::npos, kEncSjis,
                           kEolCrLf, c.dialog}};
        d.OnFileSaveAs();
        ASSERT_EQ(docHost.offered.size(), 1u);
        EXPECT_EQ(docHost.offered[0].noSourceGeneration, c.before); // the box starts from it
        // A layered save takes over the box: 0 before and 1 in the dialog give 1. A text save does
        // not touch the choice, and the failed write sets 1 and then goes back to 0.
        EXPECT_EQ(d.noSourceGeneration, c.after);
    }
}

TEST_F(SourceFolders, SwitchingSourcesOffDropsTheReadOnlyMarksOfMemberLayers) {
    struct Case {
        const char* what;
        int before, dialog;
        bool marksKept;
    } cases[] = {
        {"switched off", 0, 1, false},
        {"kept on", 0, 0, true},
        {"already off", 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(dir.path());
        LINENODE* main = testing::FindLine(*layered, "main");
        LINENODE* body = testing::FindLine(*layered, "body");
        LINENODE* sub = testing::FindLine(*layered, "sub");
        AddLineFlags(main, LF_READ_ONLY);
        AddLineFlags(body, LF_READ_ONLY);
        layered->noSourceGeneration = c.before;
        const std::string saved = dir / (std::string(c.what) + ".qlw");
        docHost.dialog = {{kIdOk, saved, true, kEncSjis, kEolCrLf, c.dialog}};
        EXPECT_EQ(layered->OnFileSaveAs(), 1);
        // Only the change from 0 to 1 takes the marks away; with 1 before and 1 in the dialog
        // nothing is switched, so they stay.
        EXPECT_EQ(HasLineFlag(main, LF_READ_ONLY), c.marksKept);
        EXPECT_EQ(HasLineFlag(body, LF_READ_ONLY), c.marksKept);
        EXPECT_FALSE(HasLineFlag(sub, LF_READ_ONLY));
    }
}

TEST_F(SourceFolders, TheDialogsRenameButtonRunsTheViewsRenameStep) {
    Make(dir.path());
    docHost.renameRuns = 0;
    // The last value presses the button. The answer is Cancel, so the run counted below comes from
    // the button's callback and not from a save.
    docHost.dialog = {{kIdCancel, "", true, kEncSjis, kEolCrLf, -1, true}};
    EXPECT_EQ(layered->OnFileSaveAs(), 2);
    EXPECT_EQ(docHost.renameRuns, 1);
}

} // namespace
} // namespace q3v::ide
