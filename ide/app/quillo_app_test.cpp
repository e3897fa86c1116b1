/*
 * Checks the application's list of open documents, the Untitled numbering built on it, and what
 * happens when a file to be opened is open already. The tests call CQuilloApp directly, while the
 * fixture stands in for its surroundings: host gives scripted answers and records the messages
 * shown, services holds the switches the code asks about, and log records window calls in order.
 * Several tests run a table of cases against one application object, so whatever state a case
 * leaves behind has to be reset at the top of the loop.
 */
#include "ide/app/messages.h"
#include "ide/app/testing/open_fixture.h"

#include <filesystem>

namespace q3v::ide::app {
namespace {

using testing::OpenFixture;

// Adds nothing to the fixture; it gives the tests that need no file prepared in advance a suite
// name.
struct AppDocs : OpenFixture {};

TEST_F(AppDocs, RegisteringKeepsOrderAndEachDocumentOnce) {
    CQuilloDoc& a = NewDoc();
    CQuilloDoc& b = NewDoc();
    app.RegisterDocument(a);
    app.RegisterDocument(b);
    // The second registration of a must neither add an entry nor move a behind b.
    app.RegisterDocument(a);
    EXPECT_EQ(app.m_docList, (std::vector<CQuilloDoc*>{&a, &b}));
    app.UnregisterDocument(a);
    EXPECT_EQ(app.m_docList, (std::vector<CQuilloDoc*>{&b}));
}

TEST_F(AppDocs, DocumentIdsAreNeverGivenTwice) {
    CQuilloDoc& a = NewDoc();
    CQuilloDoc& b = NewDoc();
    app.RegisterDocument(a);
    app.RegisterDocument(b);
    const uint64_t idA = app.DocumentId(&a), idB = app.DocumentId(&b);
    EXPECT_NE(idA, 0u);
    EXPECT_NE(idA, idB);
    EXPECT_EQ(app.DocumentById(idB), &b);
    // The same object registered again (as a document made at a closed one's address would
    // be) is another document: the old id names nothing.
    app.UnregisterDocument(a);
    EXPECT_EQ(app.DocumentId(&a), 0u);
    EXPECT_EQ(app.DocumentById(idA), nullptr);
    app.RegisterDocument(a);
    // The counter never goes back. If a and b were given 1 and 2, a comes back as 3, and the old 1
    // stays unused.
    EXPECT_NE(app.DocumentId(&a), idA);
    EXPECT_EQ(app.DocumentById(idA), nullptr);
    // Removing a moved b to the front of the list, and registering a again put it behind b. The id
    // of b must follow it through both changes.
    EXPECT_EQ(app.DocumentById(idB), &b);
    EXPECT_EQ(app.DocumentById(0), nullptr);
}

// Open Untitled documents' numbers (in list order), the counter before, the counter after.
struct UntitledCase {
    const char* name;
    std::vector<int> open;
    // m_untitledNumber as it is set before the call and as expected after it.
    int before, after;
};

// From 1 with 2 and 3 open, the counter goes to 2, then 3, then 4, since each document in turn
// holds the number just reached. From 99 with 1 open it wraps to 1, finds that taken and ends at
// 2.
const UntitledCase kUntitled[] = {
    {"after 99 comes 1", {}, 99, 1},
    {"2 and 3 taken in that order", {2, 3}, 1, 4},
    {"one pass: 3 then 2 leaves 3 taken", {3, 2}, 1, 3},
    {"free number", {5}, 1, 2},
    {"99 taken wraps past it", {1}, 99, 2},
};

TEST_F(AppDocs, FreeUntitledNumber) {
    for (const auto& c : kUntitled) {
        SCOPED_TRACE(c.name);
        // Empties only the document list. m_docIds keeps the ids of earlier cases, which does no
        // harm here because the numbering does not read ids.
        app.m_docList.clear();
        for (int n : c.open) {
            CQuilloDoc& d = NewDoc();
            d.GetBuffer()->SetUntitled();
            // Set after SetUntitled, so that the number of the case is the one that stands.
            d.GetBuffer()->untitledNumber = n;
            app.RegisterDocument(d);
        }
        app.m_untitledNumber = c.before;
        app.GetFreeUntitledNumber();
        EXPECT_EQ(app.m_untitledNumber, c.after);
    }
}

struct UnusedCase {
    const char* name;
    int number;
    bool untitled, modified;
    int viewKind;
    int documents;
    bool closes;
};

// Each later row differs from the first in a single property, so a failing row points at the one
// condition in CloseUnusedUntitled that no longer holds.
const UnusedCase kUnused[] = {
    {"the untouched Untitled 1", 1, true, false, 1, 1, true},
    {"number 2", 2, true, false, 1, 1, false},
    {"modified", 1, true, true, 1, 1, false},
    {"output window active", 1, true, false, 2, 1, false},
    {"a file of its own", 1, false, false, 1, 1, false},
    {"two documents open", 1, true, false, 1, 2, false},
};

TEST_F(AppDocs, CloseUnusedUntitled) {
    for (const auto& c : kUnused) {
        SCOPED_TRACE(c.name);
        app.m_docList.clear();
        log.calls.clear();
        for (int i = 0; i < c.documents; ++i) {
            CQuilloDoc& d = NewDoc();
            CQuilloBuffer& b = *d.GetBuffer();
            if (c.untitled) b.SetUntitled();
            if (c.modified) b.SetModified();
            b.untitledNumber = c.number;
            app.RegisterDocument(d);
        }
        services.activeViewKind = c.viewKind;
        app.CloseUnusedUntitled();
        // The whole log is compared, so this also fixes the order, window first and document
        // second. An empty text means neither call was made.
        EXPECT_EQ(log.Text(),
                  c.closes ? "CloseDocumentWindow(no-ask,missing) DiscardDocument" : "");
    }
}

// Writes a real A.c for each test, since the path comparison is also tried through a symbolic link
// to it.
struct ActivateOpen : OpenFixture {
    std::string path;
    void SetUp() override { path = File("A.c", "int a;\n"); }
};

// Each answer to Q2002 (unmodified match) and Q2003 (modified match).
struct AnswerCase {
    // result is the return value, calls the window calls expected, copies the copyCount of the
    // open document afterwards, and readOnlyCopy the application's flag.
    const char* name;
    bool modified;
    int answer;
    int result;
    const char* calls;
    int copies;
    unsigned char readOnlyCopy;
};

// OK on an unmodified match and Yes on a modified one both give 3, but only the latter raises the
// read-only flag.
const AnswerCase kAnswers[] = {
    {"Q2002 OK", false, kIdOk, 3, "", 1, 0},
    {"Q2002 Cancel", false, kIdCancel, 2, "ActivateDocWindow", 0, 0},
    {"Q2003 Yes", true, kIdYes, 3, "", 1, 1},
    {"Q2003 No", true, kIdNo, 1, "CloseDocumentWindow(no-ask,missing) DiscardDocument", 0, 0},
    {"Q2003 Cancel", true, kIdCancel, 2, "ActivateDocWindow", 0, 0},
};

TEST_F(ActivateOpen, EveryAnswer) {
    for (const auto& c : kAnswers) {
        SCOPED_TRACE(c.name);
        // The rows share one path. A document left from the row before would be found first and
        // take the match from the new one.
        app.m_docList.clear();
        // ActivateOpenFile raises this flag but never lowers it, so the Yes row would otherwise
        // show through in the rows after it.
        app.m_readOnlyCopy = 0;
        log.calls.clear();
        host.shown.clear();
        CQuilloDoc& open = OpenDoc(path, c.modified);
        host.answers = {c.answer};
        CQuilloDoc* found = nullptr;
        EXPECT_EQ(app.ActivateOpenFile(path, &found, 0), c.result);
        // An ASSERT, because the next lines read shown[0].
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].id, c.modified ? kMsgAskOpenReadOnly : kMsgOpenReadOnly);
        EXPECT_EQ(host.shown[0].args, std::vector<std::string>{"A.c"});
        std::string calls = log.Text();
        // The log adds details after the call's name; they are cut off so that the table needs
        // only the name.
        if (calls.starts_with("ActivateDocWindow")) calls = "ActivateDocWindow";
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(open.GetBuffer()->copyCount, c.copies);
        EXPECT_EQ(found, c.result == 3 ? &open : nullptr);
        EXPECT_EQ(app.m_readOnlyCopy, c.readOnlyCopy);
    }
}

TEST_F(ActivateOpen, NoQuestionForAModifiedMatchGivesACopy) {
    CQuilloDoc& open = OpenDoc(path, true);
    CQuilloDoc* found = nullptr;
    // The last argument is noQuestion. No answer is scripted, and the empty message list below
    // proves that none was asked for.
    EXPECT_EQ(app.ActivateOpenFile(path, &found, 1), 3);
    EXPECT_EQ(host.Shown(), "");
    EXPECT_EQ(found, &open);
    EXPECT_EQ(app.m_readOnlyCopy, 1);
    EXPECT_EQ(open.GetBuffer()->copyCount, 1);
}

TEST_F(ActivateOpen, FurtherCopiesAreSkipped) {
    CQuilloDoc& primary = NewDoc();
    CQuilloDoc& copy = OpenDoc(path);
    // The one document with this path is marked as a copy of another, so both searches must pass
    // it over and leave found null.
    copy.GetBuffer()->primaryDoc = &primary;
    CQuilloDoc* found = nullptr;
    EXPECT_EQ(app.ActivateOpenFile(path, &found, 0), 0);
    EXPECT_FALSE(app.ActivateOpenFileByName(path.c_str(), &found));
    EXPECT_EQ(host.Shown(), "");
    EXPECT_EQ(found, nullptr);
}

TEST_F(ActivateOpen, TheSameFileUnderAnotherName) {
    CQuilloDoc& open = OpenDoc(path);
    std::filesystem::create_symlink(path, dir / "link.c");
    const std::string spellings[] = {dir.path() + "/./A.c", dir.path() + "//A.c",
                                     dir / "link.c"};
    for (const auto& p : spellings) {
        SCOPED_TRACE(p);
        CQuilloDoc* found = nullptr;
        // The match is unmodified, so every turn asks a question and needs its own answer.
        host.answers = {kIdOk};
        EXPECT_EQ(app.ActivateOpenFile(p, &found, 0), 3);
        EXPECT_EQ(found, &open);
    }
    CQuilloDoc* found = nullptr;
    // A different file in the same folder is no match.
    EXPECT_EQ(app.ActivateOpenFile(File("B.c", ""), &found, 0), 0);
}

TEST_F(ActivateOpen, ByNameComparesTheTextWithoutCase) {
    CQuilloDoc& open = OpenDoc(path);
    CQuilloDoc* found = nullptr;
    std::string upper = path;
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(app.ActivateOpenFileByName(upper.c_str(), &found));
    EXPECT_EQ(found, &open);
    // The path search would accept this spelling of the same file; the comparison by text must
    // not.
    EXPECT_FALSE(app.ActivateOpenFileByName((dir.path() + "/./A.c").c_str(), &found));
    EXPECT_EQ(host.Shown(), "");
}

TEST_F(ActivateOpen, ExWithSourceControlOnlyActivates) {
    CQuilloDoc& open = OpenDoc(path, true);
    services.sourceControl = true;
    CQuilloDoc* found = nullptr;
    EXPECT_EQ(app.ActivateOpenFileEx(path.c_str(), &found), 2);
    EXPECT_EQ(found, &open);
    EXPECT_EQ(host.Shown(), "");
    // With source control off, the same call on the same modified document goes through
    // ActivateOpenFile, so it asks, and Yes gives 3 in place of 2.
    services.sourceControl = false;
    host.answers = {kIdYes};
    EXPECT_EQ(app.ActivateOpenFileEx(path.c_str(), &found), 3);
    EXPECT_EQ(host.Shown(), "2013/0");
}

} // namespace
} // namespace q3v::ide::app

namespace q3v::ide::app {
namespace {

TEST_F(AppDocs, UpdateAllTitlesShowsTheKeyRecording) {
    CQuilloDoc& a = OpenDoc("/w/a.c");
    CQuilloDoc& b = OpenDoc("/w/b.c");
    // Gives each document its title first. UpdateAllTitles passes an empty path, and the names
    // must still be there afterwards.
    a.UpdateTitle("/w/a.c", 11);
    b.UpdateTitle("/w/b.c", 11);
    a.keyRecording = b.keyRecording = true;
    app.UpdateAllTitles();
    EXPECT_EQ(a.GetTitle(), "a.c (記録中)");
    EXPECT_EQ(b.GetTitle(), "b.c (記録中)");
    // The mark follows the flag at the next update, so it has to vanish from a once recording is
    // off.
    a.keyRecording = false;
    app.UpdateAllTitles();
    EXPECT_EQ(a.GetTitle(), "a.c");
}

} // namespace
} // namespace q3v::ide::app
