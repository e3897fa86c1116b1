#include "ide/editor/key_record.h"
#include "ide/editor/line_functions.h"
#include "ide/view/testing/view_fixture.h"
#include "ide/tools/keyword_grouping.h"
#include "ide/tools/mark_list.h"
#include "ide/tools/testing/memory_mark_store.h"
#include "ide/tools/search_strings.h"
#include "ui/core/string_table.h"

#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace q3v::ide {
namespace {

using testing::DumpTree;
using testing::LineAt;
using testing::ViewFixture;

std::string Sj(std::string_view utf8) { return platform::utf8_to_cp932(utf8).value(); }
// A dump's \xHH escapes back to bytes, then the CP932 to UTF-8.
std::string Utf(const std::string& dump) {
    std::string sj;
    for (size_t i = 0; i < dump.size(); ++i) {
        if (dump[i] == '\\' && i + 3 < dump.size() && dump[i + 1] == 'x') {
            sj += char(std::stoi(dump.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            sj += dump[i];
        }
    }
    return platform::cp932_to_utf8(sj).value_or(sj);
}

// Documents in recording views; grouping windows are new fixtures.
struct Host : GroupingHost {
    Host() { Open(); }
    ViewFixture& Open() {
        docs.push_back(std::make_unique<ViewFixture>());
        ViewFixture& f = *docs.back();
        f.Load("|\n");
        f.Open();
        f.doc.GetBuffer()->untitledNumber = int(docs.size()) + 1;
        return f;
    }
    CQuilloDocCore* SourceDocument() override { return active; }
    CQuilloDocCore* OpenGroupingWindow() override {
        if (noWindow) return nullptr;
        ++opened;
        return &Open().doc;
    }
    void CloseGroupingWindow(CQuilloDocCore& w) override {
        log += "close;";
        for (auto it = docs.begin(); it != docs.end(); ++it)
            if (&(*it)->doc == &w) {
                docs.erase(it);
                break;
            }
    }
    void SetWindowTitle(CQuilloDocCore&, const std::string& t) override { title = t; }
    int AskDelete(bool* dontAsk) override {
        log += "Q2100;";
        *dontAsk = tickDontAsk;
        return answer;
    }
    void ShowMessage(int id) override { log += "msg " + std::to_string(id) + ";"; }
    bool DeleteLine(CQuilloDocCore& d, LINENODE* l) override {
        for (auto& f : docs)
            if (&f->doc == &d) {
                d.SelectLineRange(l, l, kSelLinesEndMoves);
                f->views[0]->DeleteLineRange(&f->doc, true, nullptr);
                d.GetBuffer()->SetSelectionMode(kSelNone);
                return true;
            }
        return false;
    }
    ViewFixture& Src() { return *docs[0]; }
    CQuilloDocCore* active = nullptr;
    std::vector<std::unique_ptr<ViewFixture>> docs;
    std::string title, log;
    int answer = kAnswerGroupYes;
    bool tickDontAsk = false;
    bool noWindow = false;
    int opened = 0;
};

class Grouping : public ::testing::Test {
  protected:
    void Load(std::string_view fixture) {
        ASSERT_TRUE(host.Src().Load(fixture));
        host.active = &host.Src().doc;
        host.Src().doc.GetBuffer()->SetSelectionMode(kSelNone);
    }
    int Group(std::string_view text, bool toWindow = false) {
        engine.m_searchString = std::string(text);
        return engine.GroupByKeyword(host, toWindow);
    }
    // The tree with a 'g' after the marks of grouped lines.
    static std::string Tree(CQuilloDocCore& d) {
        std::string out;
        int n = 0;
        std::istringstream in(DumpTree(d));
        std::string row;
        for (LINENODE* l = d.GetBuffer()->firstLine; l && std::getline(in, row); l = GetNextLine(l, true), ++n) {
            std::string clean;
            bool marks = true;
            for (char c : row) {
                if (c == '|') marks = false;
                if (marks && c == 'm') continue;
                clean += c;
            }
            if (HasLineFlag(l, LF_GROUPED)) clean.insert(clean.find('|'), "g");
            out += clean + "\n";
        }
        return Utf(out);
    }
    std::string SrcTree() { return Tree(host.Src().doc); }
    CSearchEngine engine;
    Host host;
};

TEST_F(Grouping, LineModeFindsEveryOrAllKeywords) {
    struct Case {
        int andMode;
        const char* tree;
    } cases[] = {
        {1, "+|foo;bar\n  |foo bar\n|a foo\n|b bar\ng|foo bar\n|none\n"},
        {0, "+|foo;bar\n  |a foo\n  |b bar\n  |foo bar\ng|a foo\ng|b bar\ng|foo bar\n|none\n"},
    };
    for (const Case& c : cases) {
        Load("|a foo\n|b bar\n|foo bar\n|none\n");
        engine.m_grouping.andMode = c.andMode;
        EXPECT_EQ(Group("foo;bar"), 1);
        EXPECT_EQ(SrcTree(), c.tree) << c.andMode;
    }
}

TEST_F(Grouping, HiraganaFindsKatakanaOfEitherWidthWhenWidthIsFolded) {
    Load(Sj("|カナ全角\n|ｶﾅ半角\n|かな\n|漢字\n"));
    engine.m_grouping.distinguishWidth = 0;
    engine.m_grouping.afterAction = 2;
    EXPECT_EQ(Group(Sj("かな")), 1);
    EXPECT_EQ(SrcTree(), "+|かな\n  |カナ全角\n  |ｶﾅ半角\n  |かな\n|カナ全角\n|ｶﾅ半角\n|かな\n|漢字\n");
    engine.m_grouping.distinguishWidth = 1;
    engine.m_grouping.afterAction = 0;
    Load(Sj("|カナ全角\n|ｶﾅ半角\n|かな\n"));
    EXPECT_EQ(Group(Sj("かな")), 1);
    EXPECT_EQ(SrcTree(), "+|かな\n  |かな\n|カナ全角\n|ｶﾅ半角\ng|かな\n");
}

TEST_F(Grouping, ALineSelectionLimitsTheRangeIncludingItsLastLine) {
    Load("|x1\n|x2\n|x3\n|x4\n");
    CQuilloDocCore& d = host.Src().doc;
    d.SelectLineRange(LineAt(d, 1), LineAt(d, 2), kSelLinesEndMoves);
    engine.m_grouping.afterAction = 2;
    EXPECT_EQ(Group("x"), 1);
    EXPECT_EQ(SrcTree(), "+|x\n  |x2\n  |x3\n|x1\n|x2\n|x3\n|x4\n");
}

TEST_F(Grouping, NewGroupsGoOnTopAndOneWindowServesTheDocument) {
    Load("|foo 1\n|bar 2\n");
    engine.m_grouping.afterAction = 2;
    EXPECT_EQ(Group("foo"), 1);
    EXPECT_EQ(Group("bar"), 1);
    EXPECT_EQ(SrcTree(), "+|bar\n  |bar 2\n+|foo\n  |foo 1\n|foo 1\n|bar 2\n");

    Load("|foo 1\n|bar 2\n");
    EXPECT_EQ(Group("foo", true), 1);
    EXPECT_EQ(host.title, "ｸﾞﾙｰﾌﾟ化 - foo Untitled3");
    EXPECT_EQ(Group("bar", true), 1);
    EXPECT_EQ(host.opened, 1);
    ASSERT_EQ(host.docs.size(), 2u);
    CQuilloDocCore& w = host.docs[1]->doc;
    EXPECT_EQ(Tree(w), "+|bar\n  |bar 2\n+|foo\n  |foo 1\n") << "the empty line was replaced";
    EXPECT_EQ(SrcTree(), "|foo 1\n|bar 2\n");
    EXPECT_EQ(host.Src().doc.GetBuffer()->groupResultDoc, &w);
    EXPECT_EQ(w.GetBuffer()->groupSourceDoc, &host.Src().doc);
    // From the grouping window itself, into a window: the same window, the same source.
    host.active = &w;
    EXPECT_EQ(Group("2", true), 1);
    EXPECT_EQ(host.opened, 1);
    EXPECT_EQ(Tree(w).substr(0, 13), "+|2\n  |bar 2\n");
}

TEST(GroupingTexts, TheDeletionQuestionAndTheWindowTitle) {
    RegisterSearchStrings();
    EXPECT_EQ(ui::LoadString(kMsgGroupAskDelete).value_or(""),
              "Q2100: ｸﾞﾙｰﾌﾟ化後の処理で削除するを指定しました。\r\n"
              "[はい]を選択すると削除してｱﾝﾄﾞｩ･ﾊﾞｯﾌｧをｸﾘｱします。\r\n[いいえ]を選択すると削除しません。");
    EXPECT_EQ(ui::LoadString(kStrGroupingTitle).value_or(""), "ｸﾞﾙｰﾌﾟ化 - %s");
}

TEST_F(Grouping, AWindowThatGoesTakesItsLinks) {
    Load("|foo\n");
    engine.m_grouping.afterAction = 2;
    ASSERT_EQ(Group("foo", true), 1);
    host.docs.pop_back();
    EXPECT_EQ(host.Src().doc.GetBuffer()->groupResultDoc, nullptr);
    EXPECT_EQ(Group("foo", true), 1);
    EXPECT_EQ(host.opened, 2);
    // The source going first leaves the window without a source.
    auto window = std::move(host.docs.back());
    host.docs.pop_back();
    host.docs.front().reset();
    EXPECT_EQ(window->doc.GetBuffer()->groupSourceDoc, nullptr);
    host.docs.front() = std::move(window);
}

TEST_F(Grouping, NothingFoundClosesTheWindowItOpened) {
    Load("|a\n");
    EXPECT_EQ(Group("zzz", true), 0);
    EXPECT_EQ(host.log, "close;msg 2019;");
    EXPECT_EQ(host.docs.size(), 1u);
    EXPECT_EQ(host.Src().doc.GetBuffer()->groupResultDoc, nullptr);
    host.log.clear();
    host.noWindow = true;
    EXPECT_EQ(Group("a", true), 0);
    EXPECT_EQ(host.log, "") << "F0201 was told by the window service";
}

TEST_F(Grouping, DeletingEmptiesTitlesAndRemovesOtherLines) {
    Load("-|key title\n  |child\n|key line\n|other\n");
    engine.m_grouping.afterAction = 1;
    EXPECT_EQ(Group("key"), 1);
    EXPECT_EQ(host.log, "Q2100;");
    EXPECT_EQ(SrcTree(), "+|key\n  |key title\n  |key line\n-|\n  |child\n|other\n");
    EXPECT_FALSE(host.Src().doc.CanUndo());

    // No still builds the group and leaves the lines.
    host.log.clear();
    host.answer = 7;
    Load("|key line\n|other\n");
    EXPECT_EQ(Group("key"), 1);
    EXPECT_EQ(SrcTree(), "+|key\n  |key line\n|key line\n|other\n");
    for (LINENODE* l = host.Src().doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true))
        EXPECT_FALSE(HasLineFlag(l, LF_GROUP_DELETE));

    // The choice not to ask again holds for the run.
    host.answer = kAnswerGroupYes;
    host.tickDontAsk = true;
    Load("|key\n");
    EXPECT_EQ(Group("key"), 1);
    host.log.clear();
    Load("|key\n|x\n");
    EXPECT_EQ(Group("key"), 1);
    EXPECT_EQ(host.log, "");
    EXPECT_EQ(SrcTree(), "+|key\n  |key\n|x\n");
}

TEST_F(Grouping, ReadOnlyDocumentsTakeColourOnly) {
    struct Case {
        const char* what;
        int colorOnly, afterAction;
        bool toWindow;
        int result;
    } cases[] = {
        {"into itself", 0, 0, false, 0},
        {"deleting into a window", 0, 1, true, 0},
        {"into a window", 0, 0, true, 1},
        {"colour only", 1, 0, false, 1},
    };
    for (const Case& c : cases) {
        Load("|k1\n|x\n");
        host.Src().doc.GetBuffer()->SetReadOnly(true);
        engine.m_grouping.colorOnly = c.colorOnly;
        engine.m_grouping.afterAction = c.afterAction;
        host.log.clear();
        EXPECT_EQ(Group("k", c.toWindow), c.result) << c.what;
        EXPECT_EQ(host.log, "") << c.what;
        host.Src().doc.GetBuffer()->ClearReadOnly(true);
        while (host.docs.size() > 1) host.docs.pop_back();
        host.Src().doc.GetBuffer()->groupResultDoc = nullptr;
    }
    // Colour only inserts nothing.
    Load("|k1\n|x\n");
    engine.m_grouping.colorOnly = 1;
    EXPECT_EQ(Group("k"), 1);
    EXPECT_EQ(SrcTree(), "g|k1\n|x\n");
    engine.RestoreGroupColor(host, &host.Src().doc);
    EXPECT_EQ(SrcTree(), "|k1\n|x\n");
}

// The paragraphs of a layered text and the golden trees they make.
TEST_F(Grouping, ParagraphModeCopiesWholeParagraphs) {
    const char* source =
        "|intro\n"
        "|alpha one\n"
        "+|alpha two\n"
        "  +|deep alpha\n"
        "    |deeper\n"
        "  |beta child\n"
        "|\n"
        "|beta start\n"
        "|gamma\n"
        "|\n"
        "|last beta\n";
    struct Case {
        const char* name;
        const char* text;
        int andMode;
    } cases[] = {{"or alpha;beta", "alpha;beta", 0}, {"and alpha;beta", "alpha;beta", 1}, {"gamma", "gamma", 0}};
    std::string out;
    for (const Case& c : cases) {
        Load(source);
        engine.m_grouping.paragraph = 1;
        engine.m_grouping.andMode = c.andMode;
        engine.m_grouping.afterAction = 0;
        EXPECT_EQ(Group(c.text), 1) << c.name;
        out += std::string("## ") + c.name + "\n" + SrcTree();
    }
    std::ifstream in(std::string(Q3V_TOOLS_TESTDATA) + "/grouping/paragraphs.txt");
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(out, golden.str());
}

// A played "grouping" takes every setting from its options; a grouping while recording
// writes them back in the same order.
struct Recorder : KeyRecordSink {
    bool recording = true, playing = false;
    std::vector<KeyRecord> records;
    std::vector<uint16_t> options;
    std::string text;
    bool IsKeyRecording() override { return recording; }
    void Record(const KeyRecord& r) override { records.push_back(r); }
    bool IsMacroPlaying() override { return playing; }
    bool IsMacroSelecting() override { return false; }
    uint16_t PlayingKeyword() override { return groupkw::grouping; }
    bool NextPlayedText(std::string& t) override {
        t = text;
        return true;
    }
    bool PlayedOption(uint16_t k) override {
        return std::find(options.begin(), options.end(), k) != options.end();
    }
};

TEST_F(Grouping, MacrosPlayAndRecordEveryOption) {
    Recorder rec;
    KeyRecordSink* old = SetKeyRecordSink(&rec);
    using namespace groupkw;
    const std::vector<std::vector<uint16_t>> forms = {
        {window, andMode, paragraph, matchcase, zen, coloronly, undocolor},
        {orMode, del},
        {window, orMode, matchcase, none, undocolor},
        {andMode, zen, color},
    };
    for (const auto& form : forms) {
        Load("|k one\n|k two\n");
        while (host.docs.size() > 1) host.docs.pop_back();
        host.Src().doc.GetBuffer()->groupResultDoc = nullptr;
        rec.playing = true;
        rec.options = form;
        rec.text = "k";
        rec.records.clear();
        EXPECT_EQ(Group("ignored"), 1);
        ASSERT_EQ(rec.records.size(), 1u);
        EXPECT_EQ(rec.records[0].keyword, grouping);
        EXPECT_EQ(rec.records[0].texts, std::vector<std::string>{"k"});
        std::vector<uint16_t> expected = {kMacroTextArg};
        std::vector<uint16_t> played = form;
        if (std::find(played.begin(), played.end(), coloronly) != played.end() &&
            std::find(played.begin(), played.end(), window) != played.end())
            played.erase(std::find(played.begin(), played.end(), window)); // colour only stays in place
        expected.insert(expected.end(), played.begin(), played.end());
        EXPECT_EQ(rec.records[0].codes, expected);
    }
    SetKeyRecordSink(old);
}

// Grouping's deletion takes the marks of the lines it deletes.
TEST_F(Grouping, DeletedLinesTakeTheirMarks) {
    testing::MemoryMarkStore store;
    MarkHost mhost;
    CMarkList marks(store, mhost);
    CQuilloDocCore::s_lineWatch = &marks;
    Load("|key a\n|keep\n");
    CQuilloDocCore& d = host.Src().doc;
    d.GetBuffer()->SetPathName("/x.c");
    d.GetBuffer()->SetCaretLine(LineAt(d, 0), false);
    ASSERT_TRUE(marks.Add_MarkJump(&d, "a"));
    d.GetBuffer()->SetCaretLine(LineAt(d, 1), false);
    ASSERT_TRUE(marks.Add_MarkJump(&d, "keep"));
    engine.m_grouping.afterAction = 1;
    EXPECT_EQ(Group("key"), 1);
    EXPECT_EQ(marks.Count(), 1);
    EXPECT_EQ(marks.At(0)->name, "keep");
    EXPECT_TRUE(marks.IsLineInDocument(*marks.At(0)));
    CQuilloDocCore::s_lineWatch = nullptr;
}

} // namespace
} // namespace q3v::ide
