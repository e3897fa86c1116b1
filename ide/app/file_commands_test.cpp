/*
 * Runs Open, New, the Open filter and the restore of auto-saved copies against scripted hosts, so
 * no window or dialog is needed. ScriptedFiles plays the dialog and the window maker, the
 * fixture's app runs the command, and the checks read the document list, the buffers and the
 * recorded message boxes. The scripts have to be filled before the command runs, because the
 * command takes them while it works. A prompt such as "2085/0" begins with the message number, and
 * several prompts are joined by a blank.
 */
#include "ide/app/file_commands.h"
#include "ide/app/messages.h"
#include "ide/app/testing/file_command_host_fake.h"
#include "ide/app/testing/open_fixture.h"
#include "ide/editor/testing/tree_fixture.h"

#include <deque>
#include <filesystem>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

// The windows side scripted: Open dialog answers, new documents, auto-save records.
struct ScriptedFiles : testing::FakeFileCommandHost {
    // Filled in by the fixture's SetUp, since NewDoc belongs to the fixture. It has to be set
    // before CreateEditorDocument runs: calling an empty std::function throws.
    std::function<CQuilloDoc&()> make;
    std::deque<OpenChoice> answers;
    // The choices as they came in, stored before the answer is copied over them. This is how a
    // test sees what the command proposed to the user.
    std::vector<OpenChoice> offered;
    bool refuseNew = false;
    std::string projectFilter;
    std::string ProjectSourceFilter() override { return projectFilter; }
    // An empty queue acts as Cancel, so an Open without a script opens nothing but still leaves
    // its proposal in `offered`.
    int AskOpenFiles(OpenChoice& c) override {
        offered.push_back(c);
        if (answers.empty()) return kIdCancel;
        // Taken by value because pop_front destroys the element that front() refers to.
        const OpenChoice a = answers.front();
        answers.pop_front();
        c.paths = a.paths;
        c.codePosition = a.codePosition;
        c.readOnly = a.readOnly;
        c.layered = a.layered;
        c.oneWindow = a.oneWindow;
        c.filterIndex = a.filterIndex;
        return kIdOk;
    }
    // Null stands for a window that could not be made; the tests use it to reach the failure paths
    // of New and of the restore.
    CQuilloDoc* CreateEditorDocument() override { return refuseNew ? nullptr : &make(); }
};

struct FileCommands : testing::OpenFixture {
    ScriptedFiles files;
    void SetUp() override {
        services.activeView = &view;
        // The lambda keeps `this`, which is sound because `files` is a member of the same fixture
        // and ends with it.
        files.make = [this]() -> CQuilloDoc& { return NewDoc(); };
        app.SetFileCommandHost(&files);
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> t;
        for (CQuilloDoc* d : app.m_docList) t.push_back(d->GetTitle());
        return t;
    }
};

TEST_F(FileCommands, OpenOfThreeFilesWithOneMissing) {
    const std::string a = File("a.c", "int a;\r\n"), c = File("c.txt", "c\r\n");
    const std::string gone = dir / "b.c";
    OpenChoice pick;
    pick.paths = {a, gone, c};
    pick.codePosition = 2; // EUC
    pick.filterIndex = 3;
    files.answers = {pick};
    // The missing b.c is reported and passed over, and the loop goes on to c.txt: three paths give
    // one message and two documents.
    app.OnFileOpen();
    // An ASSERT, because the next line indexes shown[0].
    ASSERT_EQ(host.Shown(), "2085/0");
    // The message names the missing file by its full path.
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{gone});
    ASSERT_EQ(app.m_docList.size(), 2u);
    EXPECT_EQ(app.m_docList[0]->GetBuffer()->pathName, a);
    EXPECT_EQ(app.m_docList[1]->GetBuffer()->pathName, c);
    EXPECT_EQ(app.m_docList[0]->encoding, kEncEuc);
    EXPECT_EQ(app.m_fileOpenFilterIndex, 3);
    // The next Open starts at the remembered filter.
    app.OnFileOpen();
    // The script is used up, so this second Open is cancelled. Its proposal was recorded all the
    // same and holds the 3 picked before.
    EXPECT_EQ(files.offered.back().filterIndex, 3);
}

TEST_F(FileCommands, CodeListPositionsGiveEncodings) {
    // The array index is the position in the dialog's list, so the order of these entries is the
    // thing under test.
    const int expected[] = {kEncDetect, kEncSjis, kEncEuc, kEncJis, kEncUnicode, kEncUtf8};
    for (int p = 0; p < 6; ++p) EXPECT_EQ(EncodingOfCodePosition(p), expected[p]) << p;
}

TEST_F(FileCommands, TheFilterGainsTheUsersTypes) {
    std::string filter;
    // Only the second user type is set. Its label keeps the number 2 although no first type is
    // listed.
    host.strings["UserExt2"] = "*.abc";
    // The filter has six entries and the text entry is the fifth. Without a user type there are
    // five, and the next test expects 4, again the place of the text entry.
    EXPECT_EQ(app.BuildFileFilter(filter), 5);
    // An entry is a label and its patterns, each closed by a bar; one more bar closes the whole
    // list.
    EXPECT_EQ(filter, "ｿｰｽ ﾌｧｲﾙ(*.c;*.cpp;*.asm;*.s)|*.c;*.cpp;*.asm;*.s|"
                      "ｲﾝｸﾙｰﾄﾞ ﾌｧｲﾙ(*.h;*.inc)|*.h;*.inc|qlwﾌｧｲﾙ(*.qlw)|*.qlw|"
                      "ﾕｰｻﾞ指定2(*.abc)|*.abc|"
                      "ﾃｷｽﾄ ﾌｧｲﾙ(*.txt)|*.txt|すべて表示(*.*)|*.*||");
}

TEST_F(FileCommands, TheCurrentProjectsSourceTypesComeFirst) {
    struct Case {
        const char* project;
        const char* first;
        int a30Index; // the type a Save As of x.a30 preselects
    } cases[] = {
        {"", "ｿｰｽ ﾌｧｲﾙ(*.c;*.cpp;*.asm;*.s)|*.c;*.cpp;*.asm;*.s|", 4},
        // The project's closing bar goes, so the include entry follows as its own.
        {"ｿｰｽ(*.c;*.a30)|*.c;*.a30||", "ｿｰｽ(*.c;*.a30)|*.c;*.a30|", 1},
        // A filter of one character is nothing once its bar is gone: the default stands.
        {"|", "ｿｰｽ ﾌｧｲﾙ(*.c;*.cpp;*.asm;*.s)|*.c;*.cpp;*.asm;*.s|", 4},
    };
    // The project's entry replaces the default source entry instead of being added to it, so the
    // number returned is 4 in every case.
    for (const Case& c : cases) {
        files.projectFilter = c.project;
        std::string filter;
        EXPECT_EQ(app.BuildFileFilter(filter), 4) << c.project;
        EXPECT_EQ(filter, std::string(c.first) + "ｲﾝｸﾙｰﾄﾞ ﾌｧｲﾙ(*.h;*.inc)|*.h;*.inc|"
                                                 "qlwﾌｧｲﾙ(*.qlw)|*.qlw|"
                                                 "ﾃｷｽﾄ ﾌｧｲﾙ(*.txt)|*.txt|すべて表示(*.*)|*.*||")
            << c.project;
        // With *.a30 among the project's patterns the first entry matches and gives 1. With the
        // default entry no listed extension fits x.a30 and the result is 4, the text entry.
        EXPECT_EQ(CQuilloDoc::GetFilterIndexForFile("x.a30", filter), c.a30Index)
            << c.project;
    }
}

// Several files into one window, through a reader of the layer form put in the table: the
// reader inserts each file's name as a line, and refuses a file named "bad.c".
struct InsertedFile {
    // Compared for identity only, to show that the files went to the same window.
    CQuilloDoc* doc;
    std::string name;
};
// The reader is a free function that gets no fixture, so its calls are noted here. SetUp and each
// case empty the list.
std::vector<InsertedFile> g_inserted;

// Returns 1 when the name went in and 0 when it did not. The call is noted before the refusal, so
// "bad.c" appears among the calls but not among the lines.
int InsertNameAsLine(CQuilloApp& app, CQuilloDoc& doc, ProgressBar*, const std::string& path,
                     int) {
    const std::string name = std::filesystem::path(path).filename().string();
    g_inserted.push_back({&doc, name});
    if (name == "bad.c") {
        app.Messages().ShowMessageBox(2006, 0, {}, 0);
        return 0;
    }
    // Only the first file finds a document without lines. The empty line made here is the leading
    // "" in the expected lines.
    if (!doc.HasLines() && !app.InitEmptyDocument(doc)) return 0;
    LINENODE* line = doc.AllocLine();
    doc.SetLineString(line, 0, name);
    // Each name goes behind the last line, so the order of the lines is the order in which the
    // files were read.
    doc.InsertLinesAfter(doc.GetLastLine(true), line);
    return 1;
}

struct SeveralIntoOne : FileCommands {
    FormReaderFn was = nullptr;
    void SetUp() override {
        FileCommands::SetUp();
        g_inserted.clear();
        // The reader that stood in the table is kept in `was`, so that TearDown can put it back.
        was = CQuilloApp::ReplaceReaderForTest(FileForm::plainText, 2, InsertNameAsLine);
        // The slot must have held a reader already, or the test would be filling a gap instead of
        // replacing the reader that Open uses.
        ASSERT_NE(was, nullptr);
    }
    // The table is reached through a static call and is not part of the fixture; a reader left in
    // it would still be there for the tests that run next.
    void TearDown() override { CQuilloApp::ReplaceReaderForTest(FileForm::plainText, 2, was); }
    // Walks from the first line until there is no next one; a buffer without lines gives an empty
    // vector.
    std::vector<std::string> Lines(CQuilloDoc& doc) {
        std::vector<std::string> out;
        for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true)) {
            std::string t;
            doc.GetLineString(l, 0, t);
            out.push_back(t);
        }
        return out;
    }
};

TEST_F(SeveralIntoOne, TheFilesGoInOrderIntoOneUntitledWindow) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::string> inserted; // the reader's calls
        std::vector<std::string> lines;    // empty: no window is left
        std::string prompts;
    } cases[] = {
        {"three files", {"a.c", "b.c", "c.c"}, {"a.c", "b.c", "c.c"}, {"", "a.c", "b.c", "c.c"}, ""},
        {"a refused file ends the loop; what went in stays", {"a.c", "bad.c", "c.c"},
         {"a.c", "bad.c"}, {"", "a.c"}, "2006/0"},
        {"a missing file too", {"a.c", "gone.c", "c.c"}, {"a.c"}, {"", "a.c"}, "2085/0"},
        {"nothing went in: no window", {"bad.c", "c.c"}, {"bad.c"}, {}, "2006/0"},
    };
    // All cases share one fixture, so the list, the recorders and the log are emptied first. What
    // an earlier case left would otherwise be counted in the next.
    for (const Case& c : cases) {
        app.m_docList.clear();
        g_inserted.clear();
        host.shown.clear();
        log.calls.clear();
        // Set again for each case so that the expected title is Untitled4 each time, whatever
        // number the previous case used up.
        app.m_untitledNumber = 4;
        OpenChoice pick;
        // "gone.c" gets a path but no file on disk; the other names are written with File.
        for (const std::string& n : c.names)
            pick.paths.push_back(n == "gone.c" ? dir / n : File(n, "x\r\n"));
        pick.oneWindow = true;
        pick.readOnly = true; // dropped for several files in one window
        files.answers = {pick};
        app.OnFileOpen();
        EXPECT_EQ(host.Shown(), c.prompts) << c.what;
        std::vector<std::string> inserted;
        for (const InsertedFile& f : g_inserted) {
            inserted.push_back(f.name);
            // With oneWindow set, each call of the reader must get the document that the first
            // call got.
            EXPECT_EQ(f.doc, g_inserted.front().doc) << c.what;
        }
        // In the second case "bad.c" is refused by the reader itself, so it counts as a call. In
        // the third "gone.c" is reported with 2085 before the reader is reached, so "a.c" is the
        // only call. In both, "c.c" is not read any more.
        EXPECT_EQ(inserted, c.inserted) << c.what;
        // When the very first file fails there is nothing to show: the new document must be
        // discarded, not left as an empty window.
        if (c.lines.empty()) {
            EXPECT_TRUE(app.m_docList.empty()) << c.what;
            EXPECT_TRUE(log.Has("DiscardDocument")) << c.what;
            continue;
        }
        ASSERT_EQ(app.m_docList.size(), 1u) << c.what;
        CQuilloDoc& doc = *app.m_docList[0];
        EXPECT_EQ(Lines(doc), c.lines) << c.what;
        // The text came from files but belongs to none of them, so the window has an Untitled
        // number, counts as modified and has no path.
        EXPECT_EQ(doc.GetTitle(), "Untitled4 (変更)") << c.what;
        EXPECT_TRUE(doc.GetBuffer()->IsUntitled()) << c.what;
        EXPECT_TRUE(doc.GetBuffer()->IsModified()) << c.what;
        EXPECT_FALSE(doc.GetBuffer()->IsReadOnly()) << c.what;
        EXPECT_EQ(doc.GetBuffer()->pathName, "") << c.what;
        EXPECT_FALSE(log.Has("DiscardDocument")) << c.what;
    }
}

TEST_F(FileCommands, TheDocumentLimit) {
    // Fills the list up to the limit of 64, so that each of the three calls below asks for
    // document 65.
    for (int n = 0; n < 64; ++n) OpenDoc(dir / ("d" + std::to_string(n)));
    const std::string a = File("a.c", "x\r\n");
    EXPECT_FALSE(app.OpenFile(nullptr, a, kEncDetect, 1, false, false, true));
    app.OnFileNew();
    OpenChoice pick;
    pick.paths = {a};
    files.answers = {pick};
    app.OnFileOpen();
    // One 2002 each from OpenFile, New and Open.
    EXPECT_EQ(host.Shown(), "2002/0 2002/0 2002/0");
    // Open checks the limit before it shows the dialog: an answer was waiting, yet no proposal was
    // recorded.
    EXPECT_TRUE(files.offered.empty());
    EXPECT_EQ(app.m_docList.size(), 64u);
}

TEST_F(FileCommands, NewTakesAFreeUntitledNumber) {
    CQuilloDoc& taken = OpenDoc("");
    taken.GetBuffer()->SetUntitled();
    taken.GetBuffer()->untitledNumber = 1;
    taken.GetBuffer()->SetModified(); // not an unused Untitled window
    app.m_untitledNumber = 2;         // the counter after Untitled1 was made
    app.OnFileNew();
    ASSERT_EQ(app.m_docList.size(), 2u);
    EXPECT_EQ(app.m_docList[1]->GetTitle(), "Untitled2");
    // Taking number 2 moves the counter on to 3.
    EXPECT_EQ(app.m_untitledNumber, 3);
    // From here the host hands out no document, and New must report 2155.
    files.refuseNew = true;
    app.OnFileNew();
    EXPECT_EQ(host.Shown(), "2155/0");
}

TEST_F(FileCommands, AReadOnlyFileOpensReadOnlyWithI3004) {
    const std::string p = File("ro.c", "x\r\n");
    // Leaves the owner the right to read and takes away the right to write.
    std::filesystem::permissions(p, std::filesystem::perms::owner_read);
    if (::access(p.c_str(), W_OK) == 0) GTEST_SKIP() << "running with rights over every file";
    ASSERT_TRUE(app.OpenFile(nullptr, p, kEncDetect, 1, false, false, true));
    // The file is still opened; the message only tells the user about it.
    EXPECT_EQ(host.Shown(), "2026/0");
    // This message carries the bare file name, not the full path that the missing-file message
    // shows.
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{"ro.c"});
    EXPECT_TRUE(app.m_docList[0]->GetBuffer()->IsReadOnly());
}

TEST_F(FileCommands, AutoSaveRestore) {
    const std::string own = File("own.c", "on disk\r\n");
    const std::string copyA = File("copyA.tmp", "restored a\r\n");
    const std::string copyU = File("copyU.tmp", "restored u\r\n");
    // A record's value is the path of the copy, a semicolon and the path of the document's own
    // file. Nothing before the semicolon means there is no copy; nothing after it means the
    // document was untitled.
    files.records = {
        {"TempFileName1", ";" + own},                   // no copy: nothing to give back
        {"TempFileName2", copyA + ";" + own},           // a titled document
        {"TempFileName3", dir / "gone.tmp;" + own},     // its copy is gone
        {"TempFileName5", copyU + ";"},                 // an untitled document
    };
    // Two of the four records can be reopened, and that is enough for true; the missing copy does
    // not stop the records after it.
    ASSERT_TRUE(app.RestoreAutoSavedFiles());
    ASSERT_EQ(app.m_docList.size(), 2u);
    CQuilloDoc& a = *app.m_docList[0];
    CQuilloDoc& u = *app.m_docList[1];
    // The text is that of the copy, while the path below is that of own.c, whose text on disk is
    // "on disk".
    EXPECT_EQ(ide::testing::DumpTree(a), "|restored a\n|\n");
    EXPECT_EQ(a.GetBuffer()->pathName, own);
    EXPECT_EQ(a.GetTitle(), own + " (復元したﾌｧｲﾙ) (変更)");
    EXPECT_FALSE(a.GetBuffer()->IsUntitled());
    // Two blanks stand before the restored mark here, but only one in the title of a document with
    // a path.
    EXPECT_EQ(u.GetTitle(), "Untitled1  (復元したﾌｧｲﾙ) (変更)");
    EXPECT_TRUE(u.GetBuffer()->IsUntitled());
    EXPECT_TRUE(u.GetBuffer()->IsModified());
    EXPECT_EQ(u.GetBuffer()->untitledNumber, 1);
    // The reopened copies keep their records and files until their documents are saved;
    // the record whose copy is gone stays for a later start.
    EXPECT_EQ(a.GetBuffer()->autoSaveName, "TempFileName2");
    EXPECT_EQ(u.GetBuffer()->autoSaveName, "TempFileName5");
    // A record without a copy has nothing to offer a later start, so the restore removes it.
    EXPECT_EQ(files.records.count("TempFileName1"), 0u);
    EXPECT_EQ(files.records.count("TempFileName2"), 1u);
    EXPECT_EQ(files.records.count("TempFileName3"), 1u);
    EXPECT_TRUE(std::filesystem::exists(copyA));
    // The restore writes nothing to the document's own file; the restored text so far exists only
    // in the window and in the copy.
    EXPECT_EQ(ide::testing::ReadFile(own), "on disk\r\n");
}

TEST_F(FileCommands, AFailedReopenKeepsTheRecord) {
    const std::string copy = dir / "dir.tmp";
    // The path exists, so this is not the case of a copy that is gone; it just cannot be read as a
    // file.
    std::filesystem::create_directory(copy); // not a file: cannot reopen
    files.records = {{"TempFileName4", copy + ";" + (dir / "x.c")}};
    EXPECT_FALSE(app.RestoreAutoSavedFiles());
    EXPECT_EQ(files.records.size(), 1u);
    // Now the copy is readable but no window can be made for it. The record has to stay here too,
    // since it is what leads back to the copy.
    files.records = {{"TempFileName4", File("bad.tmp", "x\r\n") + ";"}};
    files.refuseNew = true;
    EXPECT_FALSE(app.RestoreAutoSavedFiles());
    EXPECT_EQ(files.records.size(), 1u);
}

// A copy older than its file, not the size it was recorded with, or unreadable is reopened
// only when the user, shown both dates, says Yes; No keeps the copy and its record.
TEST_F(FileCommands, DoubtfulCopiesAreAskedAboutWithBothDates) {
    struct Case {
        const char* name;
        int message;
        int answer;
        bool reopened;
    };
    const Case cases[] = {
        {"older", kMsgAutoSaveOlder, kIdNo, false},
        {"older", kMsgAutoSaveOlder, kIdYes, true},
        {"truncated", kMsgAutoSaveTruncated, kIdNo, false},
        {"truncated", kMsgAutoSaveTruncated, kIdYes, true},
        {"unreadable", kMsgAutoSaveUnreadable, kIdNo, false},
    };
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // Both answers are tried on the same file names, so each pass writes the files again and sets
    // their times anew.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.answer == kIdYes ? " yes" : " no"));
        host.shown.clear();
        host.answers = {c.answer};
        // Loops over a copy of the list, because unregistering a document changes the list itself.
        for (CQuilloDoc* d : std::vector<CQuilloDoc*>(app.m_docList)) app.UnregisterDocument(*d);
        const std::string copy = File(std::string(c.name) + ".tmp", "copy text\r\n");
        const std::string own = File(std::string(c.name) + ".c", "file text\r\n");
        // A std::string, so that the comparisons with c.name below compare characters and not the
        // addresses of two literals.
        const std::string older = "older";
        // The copy from 2026-01-02 03:04:05, its file from half a year later.
        const struct timespec copyTime[2] = {{1767323045, 0}, {1767323045, 0}};
        const struct timespec fileTime[2] = {{1782961445, 0}, {1782961445, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, copy.c_str(), copyTime, 0), 0);
        if (c.name == older) {
            ASSERT_EQ(::utimensat(AT_FDCWD, own.c_str(), fileTime, 0), 0);
        }
        // The copy holds 11 bytes, "copy text" and its line end, so a recorded size of 400 marks
        // it as cut short.
        if (c.message == kMsgAutoSaveTruncated) files.copySizes["TempFileName7"] = 400;
        else files.copySizes.clear();
        if (c.message == kMsgAutoSaveUnreadable) {
            ::chmod(copy.c_str(), 0);
            if (::access(copy.c_str(), R_OK) == 0) continue; // running with rights over every file
        }
        files.records = {{"TempFileName7", copy + ";" + own}};
        EXPECT_EQ(app.RestoreAutoSavedFiles(), c.reopened);
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].id, c.message);
        // 1767323045 seconds is 2026-01-02 03:04:05 in UTC, which is why the time zone is set
        // before the loop. For the unreadable copy the date shown is accepted as it is.
        const std::string copyDate = c.message == kMsgAutoSaveUnreadable ? host.shown[0].args[1]
                                                                         : "2026/01/02 03:04:05";
        // Outside the "older" case the file keeps the time at which it was just written. That
        // cannot be known beforehand, so the date is taken from the message itself.
        const std::string fileDate = c.name == older ? "2026/07/02 03:04:05" : host.shown[0].args[2];
        // The arguments come in the order file path, date of the copy, date of the file.
        EXPECT_EQ(host.shown[0].args, (std::vector<std::string>{own, copyDate, fileDate}));
        EXPECT_EQ(app.m_docList.size(), c.reopened ? 1u : 0u);
        // Either way the copy and its record stay until the document is saved or closed.
        EXPECT_EQ(files.records.count("TempFileName7"), 1u);
        EXPECT_TRUE(std::filesystem::exists(copy));
        if (c.reopened) {
            EXPECT_EQ(ide::testing::DumpTree(*app.m_docList[0]), "|copy text\n|\n");
        }
        ::chmod(copy.c_str(), 0600);
    }
}

} // namespace
} // namespace q3v::ide::app
