// The keyword page offscreen against the real registry store: what it shows for stored and
// missing values, the RTOS row without a project, the word lists and colours OK writes.
#include "ide/macro/testing/golden.h"
#include "ide/macro/windows/testing/fake_custom_host.h"
#include "ide/tools/windows/keyword_edit_dlg.h"
#include "ide/util/registry_keys.h"
#include "platform/registry.h"
#include "ui/testing/dialog_script.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace q3v::ide::macro {
namespace {

using platform::RootKey;
// The key Dump lists; it must match the place where CRegistry puts the section, or the dump comes
// out empty.
const std::string kKey = "SOFTWARE\\KAV Tools\\Orvex\\Keyword";
// Zero-based index of the page in the sheet's tab order, where the keyword page is added fifth.
constexpr int kKeywordTab = 4;

// Runs the page inside the whole sheet, as the application does. The sheet keeps references to
// host and remembered, so it is declared after them and destroyed first. page points into the
// sheet and holds only until the next Open or TearDown.
struct KeywordPage : ::testing::Test {
    CRegistry reg{"Orvex"};
    testing::FakeCustomHost host;
    int remembered = kKeywordTab;
    std::unique_ptr<CUserCustomSheet> sheet;
    CUserCustomKeyword* page = nullptr;

    void SetUp() override {
        // Removes the whole subtree, so each test begins with nothing stored.
        platform::registry_delete_key(RootKey::current_user, "SOFTWARE");
        host.registry = &reg;
    }
    void TearDown() override {
        // The sheet goes first, while the store and host it refers to still exist.
        sheet.reset();
        platform::registry_delete_key(RootKey::current_user, "SOFTWARE");
    }
    // Builds a new sheet, which reads the store again, and drops the previous one. Values to be
    // loaded must therefore be stored before this call.
    void Open() {
        sheet = std::make_unique<CUserCustomSheet>(host, remembered);
        sheet->SetStartPage(kKeywordTab);
        sheet->Create();
        page = &sheet->keyword();
        ASSERT_TRUE(page->initialized());
    }
    bool Enabled(int id) { return page->Item(id)->isEnabled(); }
    // One line per stored value: numbers in decimal, text in quotes, so that a value of the wrong
    // type shows up in the comparison. A missing key gives an empty string.
    std::string Dump() {
        std::string out;
        for (const platform::RegistryValue& v :
             platform::registry_values(RootKey::current_user, kKey)
                 .value_or(std::vector<platform::RegistryValue>{})) {
            out += v.name + "=";
            out += v.type == platform::ValueType::dword
                       ? std::to_string(platform::dword_value(v.data))
                       : "\"" + v.data + "\"";
            out += "\n";
        }
        return out;
    }
};

// The arrays follow the row order: C words, comments, RTOS, SFR, user keywords. Without stored
// flags the defaults are 1, 1, 0, 1, 0. colourEnabled covers the controls beside the check box,
// which need both an available row and a set flag.
TEST_F(KeywordPage, RowsShowTheStoredFlagsAndTheRtosRowNeedsAProject) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, uint32_t>> stored;
        const char* wrongType; // a flag stored as text reads as missing
        bool rtos;
        std::array<int, 5> checks;
        std::array<bool, 5> checkEnabled;
        std::array<bool, 5> colourEnabled;
    } cases[] = {
        {"nothing stored",
         {},
         nullptr,
         false,
         {1, 1, 0, 1, 0},
         {true, true, false, true, true},
         {true, true, false, true, false}},
        {"RTOS stored on, no project",
         {{"Keyword_Rtos", 1}, {"Keyword_C", 0}},
         nullptr,
         false,
         {0, 1, 1, 1, 0},
         {true, true, false, true, true},
         {false, true, false, true, false}},
        {"RTOS with a project",
         {{"Keyword_Rtos", 1}, {"Keyword_User", 1}},
         nullptr,
         true,
         {1, 1, 1, 1, 1},
         {true, true, true, true, true},
         {true, true, true, true, true}},
        {"a flag of the wrong type",
         {{"Keyword_Com", 0}},
         "Keyword_Sfr",
         false,
         {1, 0, 0, 1, 0},
         {true, true, false, true, true},
         {true, false, false, true, false}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty store, otherwise flags of the case before would be read.
        platform::registry_delete_key(RootKey::current_user, "SOFTWARE");
        for (const auto& [name, value] : c.stored)
            reg.WriteDword(kKeywordSection, name, value);
        // The text "0" must not count as a cleared flag: the SFR row keeps its default of 1 in
        // that case.
        if (c.wrongType) reg.WriteString(kKeywordSection, c.wrongType, "0");
        host.rtos = c.rtos;
        Open();
        for (size_t k = 0; k < 5; ++k) {
            const KeywordKind& kind = kKeywordKinds[k];
            EXPECT_EQ(page->IsButtonChecked(kind.check), c.checks[k]) << c.name << " " << kind.flag;
            EXPECT_EQ(Enabled(kind.check), c.checkEnabled[k]) << c.name << " " << kind.flag;
            for (int id : {kind.field, kind.button, kind.label, kind.edit}) {
                // Rows without an edit button have 0 here, and there is no control to look up.
                if (id == 0) continue;
                EXPECT_EQ(Enabled(id), c.colourEnabled[k])
                    << c.name << " " << kind.flag << " " << id;
            }
        }
        // Building the sheet hands the stored colours to the application.
        EXPECT_EQ(host.colors,
                  (std::array<uint32_t, 5>{0xFF0000, 0x008000, 0xFF0000, 0xFF0000, 0xFF0000}))
            << c.name;
        // Cancel leaves the store as the case set it up.
        sheet->PressButton(ui::kIdCancel);
    }
}

// Covers both ends of the slot scheme: the limit on writing and the gap that stops reading.
TEST_F(KeywordPage, WordListsAreStoredUpTo64AndAnEmptyWordEndsTheNextLoad) {
    Open();
    std::vector<std::string> words;
    // Six words more than there are slots, w0 to w69; w64 to w69 must be dropped.
    for (int i = 0; i < 70; ++i)
        words.push_back("w" + std::to_string(i));
    page->values().userWords = words;
    // The empty word at index 4 gets no stored value, but "void" is still written to slot 5.
    page->values().cWords = {"int", "char", "long", "short", "", "void"};
    sheet->PressButton(ui::kIdOk);
    EXPECT_EQ(ReadKeywordWords(reg, "Keyword_User").size(), 64u);
    // Slot 63 is the last one, and no value may appear for slot 64.
    EXPECT_EQ(reg.GetString(kKeywordSection, "Keyword_User63", ""), "w63");
    EXPECT_EQ(reg.GetString(kKeywordSection, "Keyword_User64", "missing"), "missing");
    EXPECT_EQ(reg.GetString(kKeywordSection, "Keyword_C4", "missing"), "missing");
    EXPECT_EQ(reg.GetString(kKeywordSection, "Keyword_C5", ""), "void");
    // Reading stops at the missing slot 4, so "void" is in the store but not in the list.
    EXPECT_EQ(ReadKeywordWords(reg, "Keyword_C"),
              (std::vector<std::string>{"int", "char", "long", "short"}));
    // One OK makes the application reload its lists exactly once.
    EXPECT_EQ(host.reloads, 1);

    // A shorter list leaves nothing of the longer one behind.
    Open();
    // The reopened page holds the four words before the gap.
    EXPECT_EQ(page->values().cWords.size(), 4u);
    page->values().userWords = {"only"};
    sheet->PressButton(ui::kIdOk);
    EXPECT_EQ(ReadKeywordWords(reg, "Keyword_User"), (std::vector<std::string>{"only"}));
    // The first OK filled slots 0 to 63; the shorter list must also clear the slots it no longer
    // uses.
    EXPECT_EQ(reg.GetString(kKeywordSection, "Keyword_User1", "missing"), "missing");
}

// Starts with the C row off and one stored word, so the test can tell a kept list from one
// replaced by the defaults.
TEST_F(KeywordPage, SwitchingCWordsOnFillsTheDefaultsOnlyWhenTheApplicationHasNone) {
    reg.WriteDword(kKeywordSection, "Keyword_C", 0);
    reg.WriteString(kKeywordSection, "Keyword_C0", "mine");
    // The second pass finds the same store, because the first one ends with Cancel.
    for (bool has : {true, false}) {
        host.cKeywords = has;
        Open();
        // The edit button follows the flag, which is stored as 0; the press below switches it on
        // through OnCheck.
        EXPECT_FALSE(Enabled(kIdcEditCWords));
        page->Press(kKeywordKinds[kKindC].check);
        EXPECT_TRUE(Enabled(kIdcEditCWords));
        const std::vector<std::string>& words = page->values().cWords;
        if (has) {
            EXPECT_EQ(words, (std::vector<std::string>{"mine"}));
        } else {
            // Checks a plausible range and one certain word instead of the whole built-in list.
            // The upper bound is the number of slots.
            ASSERT_GT(words.size(), 30u);
            EXPECT_LE(words.size(), 64u);
            EXPECT_NE(std::find(words.begin(), words.end(), "while"), words.end());
        }
        sheet->PressButton(ui::kIdCancel);
    }
}

TEST_F(KeywordPage, ColoursCancelKeepsTheOldOneAndOkWritesTheSection) {
    Open();
    // An empty list makes the replaced colour dialog report Cancel; otherwise each call takes one
    // answer from the end.
    std::vector<uint32_t> answers;
    page->chooseColor = [&](uint32_t& color, CustomColors& custom) {
        if (answers.empty()) return false; // cancelled
        color = answers.back();
        answers.pop_back();
        // Goes into the comment row's own custom set, which the page passes by reference.
        custom[2] = 0x123456;
        return true;
    };
    const KeywordKind& comments = kKeywordKinds[kKindComment];
    page->Press(comments.button);
    // Nothing was chosen, so the default green must still be there.
    EXPECT_EQ(page->values().colors[kKindComment], 0x008000u);
    answers = {0x0000FF};
    page->Press(comments.button);
    EXPECT_EQ(page->values().colors[kKindComment], 0x0000FFu);
    // The field shows the colour as its background.
    EXPECT_EQ(page->ItemAs<QLineEdit>(comments.field)->palette().color(QPalette::Base),
              QColor(0xFF, 0, 0));
    EXPECT_EQ(page->Item(comments.field)->focusPolicy(), Qt::NoFocus);

    // The user keywords through the keyword dialog: 32 words on its first page.
    std::vector<std::string> words;
    // More than one page holds, so the split shows: 32 words and the remaining 8.
    for (int i = 0; i < 40; ++i)
        words.push_back("u" + std::to_string(i));
    page->values().userWords = words;
    page->editWords = [](int kind, std::vector<std::string>& p1, std::vector<std::string>& p2,
                         std::string& file) {
        EXPECT_EQ(kind, 1);
        EXPECT_EQ(p1.size(), 32u);
        EXPECT_EQ(p2.size(), 8u);
        // Fewer words than were passed in, with the first page only partly filled: the result must
        // be the two pages joined without a gap.
        p1 = {"alpha", "beta"};
        p2 = {"gamma"};
        file = "/home/user/words.kwd";
        return true;
    };
    // The user row is off by default and its edit button disabled. The state is set first and the
    // click sent after it, so that OnCheck reads the new state and enables the button.
    page->CheckButton(kKeywordKinds[kKindUser].check, 1);
    page->OnCommand(kKeywordKinds[kKindUser].check, ui::kBnClicked);
    page->Press(kIdcEditUserWords);
    EXPECT_EQ(page->values().userWords, (std::vector<std::string>{"alpha", "beta", "gamma"}));
    sheet->PressButton(ui::kIdOk);
    // The user flag is now 1, while the RTOS flag stays at its default of 0.
    EXPECT_EQ(host.flags, (std::array<int, 5>{1, 1, 0, 1, 1}));
    EXPECT_EQ(host.colors[kKindComment], 0x0000FFu);
    // Compares everything OK wrote to the section at once, so a stray or missing value also fails.
    testing::ExpectGolden(Dump(), Q3V_MACRO_WINDOWS_TESTDATA "/keyword_section.txt");
}

// Uses the real keyword dialog, not a replaced editWords, so the conversion to CP932 and back is
// exercised.
TEST_F(KeywordPage, TheKeywordDialogGetsAndGivesBackTheWordsAsTheyAreStored) {
    reg.WriteDword(kKeywordSection, "Keyword_User", 1);
    // Half-width katakana take three bytes each in UTF-8 and one in CP932, so a conversion left
    // out in either direction would show.
    reg.WriteString(kKeywordSection, "Keyword_User0", "ﾚｼﾞｽﾀ");
    reg.WriteString(kKeywordSection, "Keyword_User1", "timer");
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    scripts.For(kCustomSheetId); // the sheet is driven by hand
    Open();
    // The dialog shows the first word as typed; a third word is added.
    scripts.For(tools::kIddKeywordEdit).SetText(tools::kIdcKeywordFirst + 2, "ｶｳﾝﾀ").Press(1);
    page->Press(kIdcEditUserWords);
    EXPECT_EQ(page->values().userWords, (std::vector<std::string>{"ﾚｼﾞｽﾀ", "timer", "ｶｳﾝﾀ"}));
    sheet->PressButton(ui::kIdOk);
    // The words must come back from the store in UTF-8, including the one typed in the dialog.
    EXPECT_EQ(ReadKeywordWords(reg, "Keyword_User"),
              (std::vector<std::string>{"ﾚｼﾞｽﾀ", "timer", "ｶｳﾝﾀ"}));
}

} // namespace
} // namespace q3v::ide::macro
