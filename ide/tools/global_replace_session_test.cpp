// The replace across files as its dialog drives it, on real files and documents built from
// them: the history document, the counts, the questions, the saves and Abort; and the
// search of an open document.
#include "ide/tools/global_replace_session.h"

#include "ide/editor/line_functions.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/script_doc.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/tools/testing/scripted_search_host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;
using testing::ScriptDoc;

// An engine with a borrowed host. The destructor takes the host away first, so the base destructor
// runs without it.
struct HostedEngine : CSearchEngine {
    explicit HostedEngine(SearchHost* h) : CSearchEngine(nullptr) { m_host = h; }
    ~HostedEngine() override { m_host = nullptr; }
};

// Binary mode keeps the line ends as they are on disk, which the byte comparisons need. A file
// that does not open reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole content. The stream is a temporary, so it is closed and the bytes are written
// out before the function returns.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Documents are the files' lines; a save writes them back with "\n" after a backup of the
// old bytes (`name.bak`), or fails when told to.
class ReplaceHost : public GlobalReplaceHost, public testing::ScriptedSearchHost {
    // Fixed answers for the parts these tests do not examine: each block is accepted and no
    // document is undivided.
    bool AskSourceBlock(const std::string&, bool*) override { return true; }
    void ShowHistory(const GlobalResultDocument&) override {}
    void SetProgress(const std::string&) override {}
    bool KeepsSourceUndivided(CQuilloDocCore&) override { return false; }
    std::string UndividedSourceName(CQuilloDocCore&) override { return {}; }
  public:
    // Looks up the exact path, so a test must enter it in `open` as the walk spells it. OpenFile
    // does not add to this map.
    CQuilloDocCore* FindOpenDocument(const std::string& path) override {
        auto it = open.find(path);
        return it == open.end() ? nullptr : it->second;
    }
    void ActivateDocument(CQuilloDocCore& d) override { doc = &d; }
    // Each line of the file becomes a plain "|" line of a tree fixture. The document is owned by
    // `docs` and its path is remembered for the save and the close.
    CQuilloDocCore* OpenFile(const std::string& path) override {
        log += "open " + Name(path) + "; ";
        auto d = std::make_unique<ScriptDoc>(docHost, docHost);
        std::string fixture, line;
        std::istringstream in(ReadFile(path));
        while (std::getline(in, line)) fixture += "|" + line + "\n";
        if (!testing::LoadTree(*d, fixture)) return nullptr;
        paths[d.get()] = path;
        doc = d.get();
        docs.push_back(std::move(d));
        return doc;
    }
    // Logged before the failure is decided, so a failed save shows in the log too. It returns
    // before anything is written, which leaves the file, the backup and the modified flag as they
    // were.
    bool SaveWithBackup(CQuilloDocCore& d) override {
        const std::string path = paths.at(&d);
        log += "save " + Name(path) + "; ";
        if (failSave) return false;
        // The backup is taken first, while the file still has its old bytes.
        WriteFile(path + ".bak", ReadFile(path));
        std::string text;
        for (LINENODE* l = d.GetBuffer()->firstLine; l; l = GetNextLine(l, true))
            text += testing::LineText(d, l) + "\n";
        WriteFile(path, text);
        d.GetBuffer()->ClearModified();
        return true;
    }
    // The document is only logged as closed and stays alive in `docs`, so pointers that a test or
    // the session still holds remain valid.
    void CloseDocument(CQuilloDocCore& d) override {
        log += "close " + Name(paths.at(&d)) + "; ";
        if (doc == &d) doc = nullptr;
    }
    // Logs the id and the first text, then gives the next queued answer. With none queued it
    // answers 7, which the session takes as No.
    int ShowMessage(int id, const std::vector<std::string>& args) override {
        log += std::to_string(id) + (args.empty() ? "" : " " + args.front()) + "; ";
        if (answers.empty()) return 7;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void LineReplaced(CQuilloDocCore& d, LINENODE* line) override {
        // The editor's edit marks the document modified; these documents leave it to us.
        d.GetBuffer()->SetModified();
        if (session) session->LineReplaced(d, line);
    }
    static std::string Name(const std::string& path) { return fs::path(path).filename().string(); }

    // Declared before `docs` because the documents are built on it: members are destroyed in
    // reverse order, so it outlives them.
    testing::RecordingHost docHost;
    std::vector<std::unique_ptr<ScriptDoc>> docs;
    std::map<CQuilloDocCore*, std::string> paths;
    std::map<std::string, CQuilloDocCore*> open;
    GlobalReplaceSession* session = nullptr;
    bool failSave = false;
    // The calls in order, such as "open a.c; save a.c; ", so a test can check the sequence and
    // also that a call did not happen.
    std::string log;
};

class ReplaceSessionTest : public ::testing::Test {
  protected:
    // Makes a fresh folder with four files. a.c has three matches in two lines, b.c and c.c have
    // one each, and d.txt has one that the pattern "*.c" must keep out of reach.
    void SetUp() override {
        // mkdtemp writes the folder's final name into this array, so it cannot be a string
        // constant.
        char pattern[] = "/tmp/q3v_replace_session_XXXXXX";
        root = mkdtemp(pattern);
        WriteFile(root + "/a.c", "int alpha = 1;\nint twice = alpha + alpha;\n");
        WriteFile(root + "/b.c", "/* b */\nreturn alpha;\n");
        WriteFile(root + "/c.c", "alpha c;\n");
        WriteFile(root + "/d.txt", "no alpha here\n");
        // The session takes the host when it is built, so the way back is set here. Without it
        // LineReplaced would not reach the session and its replaced count would stay 0.
        host.session = &session;
        engine.m_quiet = 1;
        Strings("alpha", "beta");
    }
    void TearDown() override { fs::remove_all(root); }
    // Sets the engine and the options together: the session passes its options to the walk but
    // leaves the engine's search string to the caller.
    void Strings(const std::string& find, const std::string& replace, const std::string& patterns = "*.c") {
        engine.m_searchString = find;
        engine.m_replaceString = replace;
        engine.SetSearchBuffer(find);
        engine.PrepareSearchString(true);
        session.options.folder = root;
        session.options.patterns = patterns;
        session.options.replaceString = replace;
    }
    std::string History() {
        std::string dump = session.History().Dump();
        // The folder name differs from run to run, so it becomes ROOT. The loop ends because ROOT
        // does not contain the folder's path.
        for (size_t p; (p = dump.find(root)) != std::string::npos;) dump.replace(p, root.size(), "ROOT");
        return dump;
    }

    // The order matters: the engine is built on the host and the session on both, and they are
    // destroyed the other way round.
    std::string root;
    ReplaceHost host;
    HostedEngine engine{&host};
    GlobalReplaceSession session{engine, host};
};

// The lines that open each history, as level, tab and text. They are written as bytes because the
// history is kept in CP932.
const std::string kHeader =
    "1\t\x8C\x9F\x8D\xF5\x95\xB6\x8E\x9A\x97\xF1   : alpha\n"
    "1\t\x92\x75\x8A\xB7\x8C\xE3\x95\xB6\x8E\x9A\x97\xF1 : beta\n"
    "1\t\xCC\xA7\xB2\xD9\x82\xCC\x8E\xED\x97\xDE   : *.c\n"
    "1\t\x8C\x9F\x8D\xF5\xCC\xAB\xD9\xC0\xDE    : ROOT\n"
    "1\t\n";

// Follows one walk through three files: a.c is replaced as a whole, b.c match by match, and c.c is
// aborted with its match still selected.
TEST_F(ReplaceSessionTest, WalkReplaceWholeFileThenMatchByMatchThenAbort) {
    session.FindNext();
    ASSERT_TRUE(session.HasCurrentFile());
    EXPECT_TRUE(session.Walking());
    // FindNext stops at the first of the three matches in a.c and counts only that one.
    EXPECT_EQ(session.FoundCount(), 1);
    // The selected match is counted once, not twice.
    session.ReplaceAllInFile();
    EXPECT_EQ(ReadFile(root + "/a.c"), "int beta = 1;\nint twice = beta + beta;\n");
    EXPECT_EQ(ReadFile(root + "/a.c.bak"), "int alpha = 1;\nint twice = alpha + alpha;\n");
    session.ReplaceNext();  // b.c's one match, then on to c.c
    EXPECT_EQ(ReadFile(root + "/b.c"), "/* b */\nreturn beta;\n");
    ASSERT_TRUE(session.HasCurrentFile());
    // c.c has been opened and its match found, but nothing is replaced, so its line reports
    // Found:1 and the log has neither a save nor a close for it.
    session.Abort();
    EXPECT_FALSE(session.Walking());
    EXPECT_EQ(ReadFile(root + "/c.c"), "alpha c;\n");
    EXPECT_FALSE(fs::exists(root + "/c.c.bak"));
    EXPECT_EQ(host.log, "open a.c; save a.c; close a.c; open b.c; save b.c; close b.c; open c.c; ");
    // Two replaced lines but Replaced:3 for a.c, since its second line holds two of the
    // replacements and is written once.
    EXPECT_EQ(History(),
              kHeader +
                  "2\tROOT/a.c(1): int beta = 1;\n"
                  "2\tROOT/a.c(2): int twice = beta + beta;\n"
                  "2\t\xCC\xA7\xB2\xD9 ROOT/a.c \x82\xF0\x92\x75\x8A\xB7\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42 Replaced:3/Found:3\n"
                  "2\tROOT/b.c(2): return beta;\n"
                  "2\t\xCC\xA7\xB2\xD9 ROOT/b.c \x82\xF0\x92\x75\x8A\xB7\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42 Replaced:1/Found:1\n"
                  "2\t\xCC\xA7\xB2\xD9 ROOT/c.c \x82\xCC\x8F\x88\x97\x9D\x82\xF0\x92\x86\x92\x66\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42 Found:1\n");
}

// The first run is declined and must stop at the question. The second goes through all the
// matching files and on to the end of the walk.
TEST_F(ReplaceSessionTest, AllFilesAfterTheQuestionAndTheEndOfTheWalk) {
    host.answers = {7};  // Q2204 No: nothing happens
    EXPECT_FALSE(session.ReplaceInAllFiles());
    // The question is the only call, so no file was opened.
    EXPECT_EQ(host.log, "2111; ");
    host.log.clear();
    host.answers = {10};  // Yes (the message dialog's first button)
    EXPECT_TRUE(session.ReplaceInAllFiles());
    EXPECT_EQ(ReadFile(root + "/c.c"), "beta c;\n");
    // d.txt holds the search string but does not match the pattern.
    EXPECT_EQ(ReadFile(root + "/d.txt"), "no alpha here\n");
    EXPECT_FALSE(session.Walking());
    // The walk's end: I3205, and the summary closes the history.
    EXPECT_NE(host.log.find("close c.c; 2113; "), std::string::npos) << host.log;
    const auto& lines = session.History().Lines();
    ASSERT_GE(lines.size(), 2u);
    // The summary counts a.c, b.c and c.c, which gives 3; d.txt is not among them.
    EXPECT_EQ(lines.back().text.substr(0, 2), "3 ");
}

TEST_F(ReplaceSessionTest, FilesAlreadyOpenAskFirst) {
    // a.c is open with changes of its own: No passes it over (5039), Yes replaces in the
    // window and leaves it open and unsaved (5041).
    for (int answer : {7, 6}) {
        host.log.clear();
        // The second pass starts with new documents. The Abort at the end of the first made the
        // session forget its own, so it holds no pointer to those destroyed here.
        host.docs.clear();
        host.paths.clear();
        // Builds the document that the user is supposed to have open. The log is cleared again
        // afterwards, because this call is logged like one from the walk.
        CQuilloDocCore* a = host.OpenFile(root + "/a.c");
        host.open = {{root + "/a.c", a}};
        host.log.clear();
        host.answers = {answer};
        session.FindNext();
        if (answer == 7) {
            // The question must be the very first call, before any file is opened.
            EXPECT_EQ(host.log.substr(0, 5), "2115 ");
            EXPECT_NE(History().find("ROOT/a.c \x82\xCC\x92\x75\x8A\xB7\x82\xF0\xBD\xB7\xAF\xCC\xDF"),
                      std::string::npos)
                << History();
            // A No passes over only this file, and the same FindNext goes on to the match in b.c.
            EXPECT_NE(host.log.find("open b.c"), std::string::npos);
        } else {
            // The walk must work in the user's own document and not open a second copy of the
            // file.
            ASSERT_EQ(session.CurrentDocument(), a);
            session.ReplaceAllInFile();
            EXPECT_EQ(host.log.find("save a.c"), std::string::npos) << host.log;
            EXPECT_EQ(host.log.find("close a.c"), std::string::npos) << host.log;
            EXPECT_TRUE(a->GetBuffer()->IsModified());
            // The replacements are in the window only; the file on disk keeps its old text.
            EXPECT_EQ(ReadFile(root + "/a.c"), "int alpha = 1;\nint twice = alpha + alpha;\n");
            // Replaced lines of an open file name the file that holds them.
            EXPECT_NE(History().find("ROOT/a.c(1)(A.C): int beta = 1;"), std::string::npos) << History();
            EXPECT_NE(History().find("Replaced:3/Found:3"), std::string::npos);
        }
        session.Abort();
    }
}

// The replacements are made in the document, but the save is refused. The file must keep its
// bytes, and the document must stay open because it holds the only copy of the changes.
TEST_F(ReplaceSessionTest, AFailedSaveKeepsTheDocumentOpenAndTheFileAsItWas) {
    host.failSave = true;
    session.FindNext();
    session.ReplaceAllInFile();
    EXPECT_EQ(ReadFile(root + "/a.c"), "int alpha = 1;\nint twice = alpha + alpha;\n");
    EXPECT_EQ(host.log.find("close a.c"), std::string::npos) << host.log;
    // The failed save has a status line of its own, still with the full counts of 3 and 3.
    EXPECT_NE(History().find(" ROOT/a.c \x82\xF0\x95\xDB\x91\xB6\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1"
                             "\x82\xC5\x82\xB5\x82\xBD\x81\x42 Replaced:3/Found:3"),
              std::string::npos)
        << History();
}

// One case for each pattern error, and "*.Ini" to show that extensions are compared without case.
// In "*.c;abc*" the second pattern alone causes the refusal.
TEST_F(ReplaceSessionTest, RefusedPatternsTouchNoFile) {
    const struct {
        const char* patterns;
        int message;
    } cases[] = {{"*.qlw;*.c", 2116}, {"*.exe", 2117}, {"*.c;abc*", 2118}, {"*.Ini", 2117}};
    for (const auto& c : cases) {
        host.log.clear();
        Strings("alpha", "beta", c.patterns);
        session.FindNext();
        // The whole log is compared, so the message was the only call and no file was opened.
        EXPECT_EQ(host.log, std::to_string(c.message) + " " + c.patterns + "; ") << c.patterns;
        EXPECT_FALSE(session.Walking());
    }
    EXPECT_FALSE(fs::exists(root + "/a.c.bak"));
}

// ---- the search of an open document ----

class DocumentSearchTest : public ::testing::Test {
  protected:
    // Searches a new document for "needle" and returns the result lines as text. The return code
    // is handed out only when a test asks for it.
    std::string Run(std::string_view fixture, bool plain, int disp, bool src, int* rc = nullptr) {
        ScriptDoc doc(docHost, docHost);
        std::string error;
        EXPECT_TRUE(testing::LoadTree(doc, fixture, &error)) << error;
        engine.SetSearchBuffer("needle");
        GlobalSearchRun run(engine);
        GlobalSearchOptions o;
        o.dispFileName = disp;
        o.dispSrc = src;
        const int r = run.SearchDocument(doc, "Untitled3", plain, o);
        if (rc) *rc = r;
        return run.Result().Dump();
    }
    testing::RecordingHost docHost;
    testing::ScriptedSearchHost host;
    HostedEngine engine{&host};
};

// The end of a result for one document: an empty line, then the count of 1.
const std::string kSummaryOne =
    "1\t\n1\t1 \x8C\xC2\x82\xCC\xCC\xA7\xB2\xD9\x82\xF0\x8C\x9F\x8D\xF5\x82\xB5\x82\xDC\x82\xB5"
    "\x82\xBD\x81\x42\n";

TEST_F(DocumentSearchTest, PrefixesByDocumentKindAndClosedLayersIncluded) {
    // A closed layer's lines are searched too; a title's atom names the lines below it.
    const std::string layered = "|int a;\n|x = needle;\n-@main.c|main\n  |needle two\n";
    const struct {
        const char* fixture;
        bool plain;
        int disp;
        bool src;
        std::string expected;
    } cases[] = {
        {"|int a;\n|x = needle;\n", true, 1, false,
         "1\tUntitled3 \n2\tUntitled3(2*): x = needle;\n" + kSummaryOne},
        {layered.c_str(), false, 1, false,
         "1\tUntitled3 \n2\tUntitled3(2): x = needle;\n2\tUntitled3(4): needle two\n" + kSummaryOne},
        {layered.c_str(), false, 2, true,
         "1\tUntitled3(2): x = needle;\n1\tUntitled3(4)(MAIN.C): needle two\n" + kSummaryOne},
        {layered.c_str(), false, 0, false,
         "1\tUntitled3 \n2\tUntitled3(2): x = needle;\n2\tUntitled3(4): needle two\n" + kSummaryOne},
    };
    for (const auto& c : cases) EXPECT_EQ(Run(c.fixture, c.plain, c.disp, c.src), c.expected) << c.fixture;
    int rc = 0;
    // Without a hit there is no heading, but the document is still counted in the summary and the
    // result is 2.
    EXPECT_EQ(Run("|nothing\n", false, 1, false, &rc), "1\t\n1\t1 \x8C\xC2\x82\xCC\xCC\xA7\xB2\xD9\x82\xF0\x8C\x9F\x8D\xF5\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42\n");
    EXPECT_EQ(rc, 2);
}

// Level 2 lines become children of the level 1 line before them. "a.c x" therefore opens with two
// hits, while "b.c x" has none and stays a plain line. The caret lands on the empty line.
TEST(GlobalResultFill, TitlesOpenWithTheirHitsAndTheCaretAboveTheSummary) {
    testing::RecordingHost docHost;
    ScriptDoc doc(docHost, docHost);
    const std::vector<ResultLine> lines = {
        {1, "a.c x"}, {2, "a.c(1): one"}, {2, "a.c(2): two"}, {1, "b.c x"}, {1, ""}, {1, "2 files"}};
    ASSERT_TRUE(FillResultDocument(doc, lines));
    EXPECT_EQ(testing::DumpTree(doc, {.caret = true, .all = true}),
              "+|a.c x\n  |a.c(1): one\n  |a.c(2): two\n|b.c x\nc|\n|2 files\n");
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

// An ASCII pattern is first looked for in a file's bytes; a file of any encoding that holds
// it must still give its hits, one that does not gives none.
TEST(GlobalSearchAsciiPattern, EveryEncodingStillGivesItsHits) {
    char tmpl[] = "/tmp/q3v_ascii_hits_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    // The lengths are given because the text contains zero bytes, and a string built without a
    // length would end at the first one.
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("x\0\r\0\n\0N\0e\0e\0d\0l\0e\0\r\0\n\0", 20);
    WriteFile(root + "/a_sjis.c", "\x8C\x9F\x8D\xF5\r\nfind Needle\r\n");
    WriteFile(root + "/b_euc.c", "\xB8\xA1\xBA\xF7\nNeedle here\n");
    WriteFile(root + "/c_jis.c", "\x1B$B8!:w\x1B(B\rNeedle\r");
    WriteFile(root + "/d_utf16.c", utf16);
    WriteFile(root + "/e_utf8.c", "\xE6\xA4\x9C\xE7\xB4\xA2\nNeedle\n");
    // The letters of the word are all there but a line end divides them, so this file must give no
    // hit.
    WriteFile(root + "/f_split.c", "Nee\ndle\n");
    testing::ScriptedSearchHost host;
    HostedEngine engine(&host);
    // The second pass searches for "nEEDLE", a spelling that no file contains, so it finds
    // something only if case is ignored from the first look at the bytes onwards.
    for (int matchCase : {1, 0}) {
        engine.m_MatchCase = matchCase;
        engine.SetSearchBuffer(matchCase ? "Needle" : "nEEDLE");
        GlobalSearchRun run(engine);
        GlobalSearchOptions o;
        o.folder = root;
        o.patterns = "*.c";
        o.dispFileName = 2;
        ASSERT_EQ(run.SearchFiles(o), 3);
        std::string dump = run.Result().Dump();
        for (size_t p; (p = dump.find(root)) != std::string::npos;) dump.replace(p, root.size(), "R");
        EXPECT_EQ(dump,
                  "1\tR/a_sjis.c(2): find Needle\n1\tR/b_euc.c(2): Needle here\n1\tR/c_jis.c(2): Needle\n"
                  "1\tR/d_utf16.c(2): Needle\n1\tR/e_utf8.c(2): Needle\n1\t\n1\t6 "
                  "\x8C\xC2\x82\xCC\xCC\xA7\xB2\xD9\x82\xF0\x8C\x9F\x8D\xF5\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42\n")
            << "match case " << matchCase;
    }
    fs::remove_all(root);
}

} // namespace
} // namespace q3v::ide
