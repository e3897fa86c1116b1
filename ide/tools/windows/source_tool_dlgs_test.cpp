// The keyword, comment-format and layering-rule dialogs, offscreen.
#include "ide/editor/testing/fake_host.h"
#include "ide/tools/windows/comment_symbol_dlg.h"
#include "ide/tools/windows/keyword_edit_dlg.h"
#include "ide/tools/windows/layer_rule_dlg.h"

#include "platform/codepage.h"
#include "ui/core/prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::ide::tools {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line ends as written, so a comparison can tell "\n" from "\r\n". A file
// that cannot be opened reads as "".
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder of its own for each test. rand() is not seeded here and repeats from process to
// process, so the process id keeps parallel runs apart. The destructor deletes the folder with all
// it holds.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("kwd-" + std::to_string(::getpid()) + "-" + std::to_string(rand()));
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// ---- comment format ----

TEST(CommentSymbolDialog, OnePlaceholderIsAcceptedOthersRefused) {
    // The placeholder counts in either case: "%S" alone is accepted, and "%s" with "%S" makes two
    // and gives 2055. No placeholder at all gives 2072.
    struct Row {
        const char* text;
        int message; // 0: accepted
    } rows[] = {{"/* %s */", 0}, {"; %S", 0}, {"-- none", 2072}, {"%s%s", 2055}, {"/* %s %S */", 2055}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        ui::ScriptedPrompts prompts;
        if (r.message) prompts.Expect(r.message, ui::kIdOk);
        CCommentSymbolDlg d;
        d.m_format = "old %s";
        ASSERT_TRUE(d.Create());
        EXPECT_EQ(d.ItemText(kIdcCommentFormat), "old %s");
        d.SetItemText(kIdcCommentFormat, r.text);
        d.OnCommand(1, ui::kBnClicked);
        EXPECT_TRUE(prompts.done());
        EXPECT_EQ(d.result() == ui::kIdOk, r.message == 0);
        // A refused text does not reach m_format, which keeps the value it had before Create.
        EXPECT_EQ(d.m_format, r.message ? "old %s" : r.text);
        if (r.message) {
            // The user reads one percent sign.
            EXPECT_NE(prompts.shown().at(0).text.find("\"%s\""), std::string::npos) << prompts.shown().at(0).text;
            // The refused text stays in the field and is wholly selected, ready to be typed over.
            EXPECT_EQ(d.ItemAs<QLineEdit>(kIdcCommentFormat)->selectedText().toStdString(), r.text);
        }
    }
}

TEST(CommentSymbolDialog, EmptyFormatKeepsOkDisabledAndTheLimitIsSixteen) {
    CCommentSymbolDlg d;
    ASSERT_TRUE(d.Create());
    EXPECT_FALSE(d.Item(1)->isEnabled());
    auto* edit = d.ItemAs<QLineEdit>(kIdcCommentFormat);
    QTest::keyClick(edit, Qt::Key_X);
    // The pending events are run before the button is checked, in case the update of OK is queued.
    QApplication::processEvents();
    EXPECT_TRUE(d.Item(1)->isEnabled());
    QTest::keyClick(edit, Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_FALSE(d.Item(1)->isEnabled());
    // A text put in by a script counts as typed.
    d.SetItemText(kIdcCommentFormat, "; %s");
    EXPECT_TRUE(d.Item(1)->isEnabled());
    d.SetItemText(kIdcCommentFormat, "");
    EXPECT_FALSE(d.Item(1)->isEnabled());
    EXPECT_EQ(d.ItemAs<QLineEdit>(kIdcCommentFormat)->maxLength(), 16);
    EXPECT_EQ(d.windowTitle().toStdString(), "ｺﾒﾝﾄ記号のﾕｰｻﾞｰ設定");
}

// ---- keywords ----

std::vector<std::string> Words(const char* prefix, int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(prefix + std::to_string(i));
    return v;
}

TEST(KeywordDialog, DefaultsPerKind) {
    // The defaults are there from the constructor on: the words and m_baseList are read before
    // Create. There are 33 reserved words (0 to 32) and 15 preprocessor words (0 to 14), and the
    // next index returns false. The user kind has no defaults.
    CKeywordEditDlg reserved(kKeywordKindReserved), completion(kKeywordKindCompletion), user(kKeywordKindUser);
    std::string w;
    ASSERT_TRUE(reserved.GetDefaultKeyword(0, w));
    EXPECT_EQ(w, "__asm");
    ASSERT_TRUE(reserved.GetDefaultKeyword(32, w));
    EXPECT_EQ(w, "while");
    EXPECT_FALSE(reserved.GetDefaultKeyword(33, w));
    ASSERT_TRUE(completion.GetDefaultPreprocessorWord(14, w));
    EXPECT_EQ(w, "#endasm");
    EXPECT_FALSE(completion.GetDefaultPreprocessorWord(15, w));
    EXPECT_EQ(completion.m_baseList.size(), 15u);
    EXPECT_FALSE(user.GetDefaultKeyword(0, w));

    // The reserved words with an empty first field start as the defaults: 32 on page 1,
    // "while" on page 2; reading and saving are hidden.
    ASSERT_TRUE(reserved.Create());
    EXPECT_EQ(reserved.windowTitle().toStdString(), "C言語予約語の編集");
    EXPECT_EQ(reserved.ItemText(kIdcKeywordFirst), "__asm");
    // A page has 32 fields, so the last one is first + 31. The 33rd word, "while", goes over to
    // page 2.
    EXPECT_EQ(reserved.ItemText(kIdcKeywordFirst + 31), "volatile");
    EXPECT_EQ(reserved.m_page2, std::vector<std::string>{"while"});
    // isHidden is asked because isVisible would be false for every control while the dialog itself
    // is not shown.
    EXPECT_TRUE(reserved.Item(kIdcKeywordRead)->isHidden());
    EXPECT_TRUE(reserved.Item(kIdcKeywordSave)->isHidden());
    reserved.OnNextPage();
    EXPECT_EQ(reserved.ItemText(kIdcKeywordPage), "Page : 2/2");
    EXPECT_EQ(reserved.ItemText(kIdcKeywordFirst), "while");

    ASSERT_TRUE(completion.Create());
    EXPECT_EQ(completion.windowTitle().toStdString(), "ﾕｰｻﾞｰ設定");
    EXPECT_EQ(completion.ItemText(kIdcKeywordFileLabel), "設定ﾌｧｲﾙ  :");
    EXPECT_EQ(completion.ItemText(kIdcKeywordFirst + 14), "#endasm");
}

TEST(KeywordDialog, CollectingDropsRepeatsAndEmptyFieldsAndPagesWrap) {
    CKeywordEditDlg d(kKeywordKindUser);
    d.m_page1 = {"alpha", "beta"};
    d.m_page2 = {"gamma"};
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.ItemText(kIdcKeywordPage), "Page : 1/2");
    // A gap, a repeat of a page-2 word and a repeat on this page.
    d.SetItemText(kIdcKeywordFirst + 1, "");
    // The fields now read alpha, three empty ones, gamma, delta, alpha. Page 2 still holds gamma.
    d.SetItemText(kIdcKeywordFirst + 4, "gamma");
    d.SetItemText(kIdcKeywordFirst + 5, "delta");
    d.SetItemText(kIdcKeywordFirst + 6, "alpha");
    // Turning the page collects the fields of the page being left, which is what the next checks
    // rely on.
    d.OnPrevPage(); // from 1 to 2
    EXPECT_EQ(d.page(), 2);
    // gamma is dropped because page 2 has it, the second alpha because this page has it, and the
    // gaps close up, so delta moves from the sixth field to the second place.
    EXPECT_EQ(d.m_page1, (std::vector<std::string>{"alpha", "delta"}));
    EXPECT_EQ(d.ItemText(kIdcKeywordFirst), "gamma");
    EXPECT_EQ(d.ItemText(kIdcKeywordFirst + 1), "");
    d.OnNextPage(); // from 2 to 1
    EXPECT_EQ(d.page(), 1);
    d.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(d.result(), ui::kIdOk);
}

// Of the 70 words the first 64 stay, w0 to w31 on page 1 and w32 to w63 on page 2, and page 2 is
// shown afterwards. In the second content the repeated a, the empty line and the comment line give
// no word. The cut is made exactly at "//", so "c " keeps its blank, and the tab in "d\te" does
// not split the word.
TEST(KeywordDialog, ReadingTakesSixtyFourDistinctWordsAndCommentsAreCut) {
    TempDir dir;
    struct Row {
        std::string content;
        size_t page1, page2;
        int page;
        const char* first;
    } rows[] = {
        {[] {
             std::string s;
             for (int i = 0; i < 70; ++i) s += "w" + std::to_string(i) + "\n";
             return s;
         }(),
         32, 32, 2, "w32"},
        {"a\nb\na\n\n// note\nc // trailing\nd\te//x\n", 4, 0, 1, "a"},
    };
    for (const Row& r : rows) {
        const fs::path file = dir.path / "in.kwd";
        std::ofstream(file, std::ios::binary) << r.content;
        CKeywordEditDlg d(kKeywordKindUser);
        testing::RecordingHost host;
        d.m_messages = &host;
        // Takes the place of the file dialog: it checks that a file is to be opened, hands over
        // the path and returns true for a choice made.
        d.m_chooseFile = [&](bool open, std::string& path) {
            EXPECT_TRUE(open);
            path = file.string();
            return true;
        };
        ASSERT_TRUE(d.Create());
        d.OnReadFile();
        EXPECT_EQ(d.m_page1.size(), r.page1);
        EXPECT_EQ(d.m_page2.size(), r.page2);
        EXPECT_EQ(d.page(), r.page);
        EXPECT_EQ(d.ItemText(kIdcKeywordFirst), r.first);
        EXPECT_EQ(d.m_fileName, file.string());
        if (r.page2 == 0) {
            EXPECT_EQ(d.m_page1, (std::vector<std::string>{"a", "b", "c ", "d\te"}));
        } else {
            EXPECT_EQ(d.m_page2.back(), "w63");
        }
    }
}

// The word lists hold CP932, while the fields and the saved file are UTF-8; both directions are
// checked with a Japanese word.
TEST(KeywordDialog, SavedFileIsUtf8OneWordALineAndACp932FileReadsBack) {
    TempDir dir;
    const fs::path file = dir.path / "new.kwd"; // need not exist
    CKeywordEditDlg d(kKeywordKindUser);
    testing::RecordingHost host;
    d.m_messages = &host;
    d.m_chooseFile = [&](bool, std::string& path) {
        path = file.string();
        return true;
    };
    const std::string kanji = *platform::utf8_to_cp932("割込み");
    d.m_page1 = {"TIMER", kanji};
    d.m_page2 = {"UART"};
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.ItemText(kIdcKeywordFirst + 1), "割込み");
    d.OnSaveFile();
    // Page 1 is written before page 2, with a bare "\n" after each word, the last included, and no
    // byte order mark.
    EXPECT_EQ(ReadFile(file), "TIMER\n割込み\nUART\n");
    // The label shows the whole path while it is shorter than 32 bytes, else the name alone. The
    // length of the temporary folder varies between machines, so both outcomes are allowed for.
    EXPECT_EQ(d.ItemText(kIdcKeywordFileName), file.string().size() < 32 ? file.string() : "new.kwd");

    // A file written in CP932 by an older version reads as the same words.
    const fs::path old = dir.path / "old.kwd";
    std::ofstream(old, std::ios::binary) << kanji << "\r\nPORT\r\n";
    CKeywordEditDlg r(kKeywordKindCompletion);
    r.m_messages = &host;
    r.m_chooseFile = [&](bool, std::string& path) {
        path = old.string();
        return true;
    };
    ASSERT_TRUE(r.Create());
    r.OnReadFile();
    // The CP932 bytes come back unchanged, and the "\r" of the line ends is not part of the words.
    EXPECT_EQ(r.m_page1, (std::vector<std::string>{kanji, "PORT"}));
    EXPECT_EQ(r.ItemText(kIdcKeywordFirst), "割込み");
}

TEST(KeywordDialog, CompletionWordsWithSeparatorsAreRefusedOnlyOnTheShownPage) {
    ui::ScriptedPrompts prompts;
    prompts.Expect(kMsgSeparatorInKeyword, ui::kIdOk);
    CKeywordEditDlg d(kKeywordKindCompletion);
    d.m_page1 = {"#define"};
    // This word holds a blank and a bracket, yet the OK at the end succeeds, because page 2 is not
    // the page shown.
    d.m_page2 = {"not checked ("};
    d.m_fileName = "/x/set.kwd";
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.ItemText(kIdcKeywordFileName), "/x/set.kwd");
    // The blank at the end is enough for a refusal, since a blank is the first of the separators
    // listed in the message.
    d.SetItemText(kIdcKeywordFirst + 3, "name ");
    d.OnCommand(1, ui::kBnClicked);
    EXPECT_NE(d.result(), ui::kIdOk);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_NE(prompts.shown()[0].text.find(" ()+-/;={}<*?:%^~|&[]<!>.@\"'$\\"), std::string::npos);
    d.SetItemText(kIdcKeywordFirst + 3, "name");
    d.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(d.result(), ui::kIdOk);
    // The word typed in the fourth field moves up to second place, as the empty fields between are
    // dropped when collecting.
    EXPECT_EQ(d.m_page1, (std::vector<std::string>{"#define", "name"}));
}

// For the user kind, initialising empties the words and forgets the file name. For the completion
// kind it also forgets the file name but fills the pages again.
TEST(KeywordDialog, InitialisingPerKind) {
    CKeywordEditDlg user(kKeywordKindUser);
    user.m_page1 = {"a"};
    user.m_fileName = "/k/u.kwd";
    ASSERT_TRUE(user.Create());
    user.OnInitialize();
    EXPECT_TRUE(user.m_page1.empty());
    EXPECT_TRUE(user.m_fileName.empty());
    EXPECT_EQ(user.ItemText(kIdcKeywordFirst), "");

    CKeywordEditDlg completion(kKeywordKindCompletion);
    // 40 words are more than one page holds, so the pages must come out as 32 and 8; the old word
    // x is gone.
    completion.m_baseList = Words("b", 40);
    completion.m_page1 = {"x"};
    completion.m_fileName = "/k/c.kwd";
    ASSERT_TRUE(completion.Create());
    completion.OnInitialize();
    EXPECT_EQ(completion.m_page1.size(), 32u);
    EXPECT_EQ(completion.m_page2.size(), 8u);
    EXPECT_EQ(completion.ItemText(kIdcKeywordFirst), "#define");
    EXPECT_TRUE(completion.m_fileName.empty());
}

// ---- layering rules ----

TEST(LayerRuleDialog, RangeChoiceByCaller) {
    // Called from the open dialog, the range box is hidden and unticked even though a range was
    // marked. Otherwise it is shown, and it can be used only with a marked range.
    struct Row {
        bool fromOpen;
        bool marked;
        bool shown, enabled;
        int checked;
    } rows[] = {{true, true, false, false, 0}, {false, false, true, false, 0}, {false, true, true, true, 1}};
    for (const Row& r : rows) {
        CLayerRuleDlg d;
        bool marked = r.marked;
        d.m_markedRange = &marked;
        d.m_fromOpenDialog = r.fromOpen;
        d.m_rangeOnly = r.marked ? 1 : 0;
        ASSERT_TRUE(d.Create());
        EXPECT_EQ(!d.Item(kIdcLayerRangeOnly)->isHidden(), r.shown);
        if (r.shown) {
            EXPECT_EQ(d.Item(kIdcLayerRangeOnly)->isEnabled(), r.enabled);
        }
        EXPECT_EQ(d.IsButtonChecked(kIdcLayerRangeOnly), r.checked);
        if (r.fromOpen) {
            // The dialog has written false through m_markedRange, so the caller's own flag no
            // longer claims a range.
            EXPECT_FALSE(marked);
        }
    }
}

// Rules not set here start switched on, as box 1173 shows. Unticking 1173 clears ifRule, ticking
// 1175 sets funcRule, and 1178 is not touched, so caseRule stays false.
TEST(LayerRuleDialog, ChecksFollowTheRulesAndOkReadsThemBack) {
    CLayerRuleDlg d;
    d.m_rules.caseRule = false;
    d.m_rules.funcRule = false;
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.IsButtonChecked(1178), 0);
    EXPECT_EQ(d.IsButtonChecked(1175), 0);
    EXPECT_EQ(d.IsButtonChecked(1173), 1);
    d.CheckButton(1173, 0);
    d.CheckButton(1175, 1);
    d.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(d.result(), ui::kIdOk);
    EXPECT_FALSE(d.m_rules.ifRule);
    EXPECT_TRUE(d.m_rules.funcRule);
    EXPECT_FALSE(d.m_rules.caseRule);
}

TEST(LayerRuleDialog, TheFocusedRuleShowsItsSampleAndOkEmptiesIt) {
    CLayerRuleDlg d;
    ASSERT_TRUE(d.Create());
    d.show();
    d.activateWindow();
    // Focus changes are delivered to the active window only, so the samples could not follow the
    // focus before this point.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* preview = d.ItemAs<QLabel>(kIdcLayerPreview);
    ASSERT_NE(preview, nullptr);
    for (const LayerRuleRow& r : LayerRuleRows()) {
        SCOPED_TRACE(r.key);
        d.Item(r.id)->setFocus();
        QApplication::processEvents();
        std::string sample = r.sample;
        // The samples use "\r\n" but the label holds "\n". Each round replaces one pair, so the
        // loop ends when none is left.
        for (size_t at; (at = sample.find("\r\n")) != std::string::npos;) sample.replace(at, 2, "\n");
        EXPECT_EQ(preview->text().toStdString(), sample);
    }
    // The OK button is no rule, so moving the focus to it must empty the preview.
    d.Item(1)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(preview->text().toStdString(), "");
}

TEST(LayerRuleDialog, TheTenSamplesAsTheyStand) {
    // Two of the ten written out in full: a rule title ">" and its layer "*", and the case
    // sample whose switch stays at the outer level.
    std::map<std::string, std::string> byKey;
    for (const LayerRuleRow& r : LayerRuleRows()) byKey[r.key] = r.sample;
    // A map keeps one entry per key, so a size of ten also shows that no two rows share a key.
    ASSERT_EQ(byKey.size(), 10u);
    EXPECT_EQ(byKey["While"], "> while( buf[nCnt] != NULL )\r\n    * {\r\n    *     SetText( buf );\r\n    *     "
                              "nCnt++;\r\n    * }");
    // rfind with position 0 can match only at the start, which makes this a test for the beginning
    // of the sample.
    EXPECT_EQ(byKey["Case"].rfind("* switch( state )\r\n*{\r\n>    case D1 :\r\n        *     state = D2;", 0), 0u);
    for (const auto& [key, sample] : byKey) {
        EXPECT_TRUE(sample[0] == '>' || sample[0] == '*') << key;
        // The first "\n" must come right after a "\r". A sample without a line break fails as
        // well: find gives npos on the left, while npos + 1 wraps round to 0 on the right.
        EXPECT_EQ(sample.find('\n'), sample.find("\r\n") + 1) << key;
    }
}

} // namespace
} // namespace q3v::ide::tools
