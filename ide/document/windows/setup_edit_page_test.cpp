// The edit page offscreen: its controls and defaults, values outside their ranges, the
// smart-lookup controls' enabling, and the user's candidate words handed to the keyword
// dialog and back.
#include "ide/document/windows/setup_page_test_support.h"

#include "ide/tools/windows/keyword_edit_dlg.h"
#include "ide/util/messages.h"
#include "ui/testing/when_modal.h"

#include <QSpinBox>

namespace q3v::ide {
namespace {

using testing::Click;
using testing::Enabled;
using testing::Shown;

// The page belongs to the sheet, so a reference from page() is good only until the sheet is reset;
// the tests call page() afresh each time.
struct EditPage : testing::SheetOnPage {
    CQuilloSetupEdit& page() { return sheet->edit; }
};

// The last three numbers of a row are the member's default, the value stored and the value
// expected afterwards. In the row 5, 31, 30 a stored 31 passes through CorrectLoadedValues and
// comes out as the upper limit.
TEST_F(EditPage, ControlsShowTheSettingsAndValuesOutsideTheirRanges) {
    const testing::ValueRow<CQuilloSetupEdit> rows[] = {
        {kIdcEditNoLayerDelete, "NotLowDel", &CQuilloSetupEdit::NotLowDel, 1, 0, 0},
        {kIdcEditQuotedSelect, "TagStrSel", &CQuilloSetupEdit::TagStrSel, 1, 0, 0},
        {kIdcEditCaretStays, "CyaretNotMove", &CQuilloSetupEdit::CyaretNotMove, 0, 1, 1},
        {kIdcEditAutoIndent, "AutoIndent", &CQuilloSetupEdit::AutoIndent, 1, 0, 0},
        {kIdcEditResetSelection, "ResetSel", &CQuilloSetupEdit::ResetSel, 0, 1, 1},
        {kIdcEditBeep, "Beep", &CQuilloSetupEdit::Beep, 1, 0, 0},
        {kIdcEditClickLayer, "DblSel", &CQuilloSetupEdit::DblSel, 0, 1, 1},
        // The hidden third choice keeps a stored 2.
        {kIdcEditClickLayer, "DblSel", &CQuilloSetupEdit::DblSel, 0, 2, 2},
        {kIdcEditImageTabs, "ImgSave", &CQuilloSetupEdit::ImgSave, 1, 0, 0},
        {kIdcEditImageTabs, "ImgSave", &CQuilloSetupEdit::ImgSave, 1, 2, 0},
        {kIdcEditImageTabs, "ImgSave", &CQuilloSetupEdit::ImgSave, 1, -1, 0},
        {kIdcEditObjectResize, "DisableObjectResize", &CQuilloSetupEdit::DisableObjectResize, 1, 0,
         0},
        {kIdcEditObjectPaste, "ObjPaste", &CQuilloSetupEdit::ObjPaste, 0, 1, 1},
        {kIdcEditSmartLookup, "InTellisence", &CQuilloSetupEdit::InTellisence, 1, 0, 0},
        {kIdcEditFunctionCandidates, "ItsDispFncList", &CQuilloSetupEdit::ItsDispFncList, 1, 0, 0},
        {kIdcEditUserCandidates, "PasteReserveWord", &CQuilloSetupEdit::PasteReserveWord, 1, 0, 0},
        {kIdcEditCharCount, "InTellisenceChar", &CQuilloSetupEdit::InTellisenceChar, 5, -1, 1},
        {kIdcEditCharCount, "InTellisenceChar", &CQuilloSetupEdit::InTellisenceChar, 5, 0, 5},
        {kIdcEditCharCount, "InTellisenceChar", &CQuilloSetupEdit::InTellisenceChar, 5, 31, 30},
        {kIdcEditCharCount, "InTellisenceChar", &CQuilloSetupEdit::InTellisenceChar, 5, 30, 30},
        {kIdcEditCharCount, "InTellisenceChar", &CQuilloSetupEdit::InTellisenceChar, 5, 1, 1},
    };
    testing::CheckValueRows(*this, &CQuilloSetupSheet::edit, kSetupPageEdit, rows);
    // This control has an id on the page but no row in the field table, and is expected to stay
    // out of sight.
    EXPECT_TRUE(page().Item(kIdcEditTagJumpClick)->isHidden());
    auto* spin = page().ItemAs<QSpinBox>(kIdcEditCharCountSpin);
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), 30);
}

// Each case sets the three members before the page is shown, then clicks boxes, so both the first
// enabling in OnInitDialog and the later one in the click handlers are covered.
TEST_F(EditPage, SmartLookupEnablesItsCandidateControls) {
    // One bit for each group of controls that is enabled together. The character count, its spin
    // and its label share kCount.
    enum : unsigned { kFnc = 1, kCount = 2, kUser = 4, kButton = 8 };
    struct Case {
        const char* name;
        int smart, functions, users;
        // Boxes clicked after the page is shown. A click toggles, so a case starting with lookup
        // at 1 and clicking it once ends with lookup off.
        std::vector<int> clicks;
        unsigned enabled;
    } cases[] = {
        {"off: every candidate control disabled", 0, 1, 1, {}, 0},
        {"on with both kinds", 1, 1, 1, {}, kFnc | kCount | kUser | kButton},
        {"on with functions only", 1, 1, 0, {}, kFnc | kCount | kUser},
        {"on with user words only", 1, 0, 1, {}, kFnc | kCount | kUser | kButton},
        {"on with neither: no character count", 1, 0, 0, {}, kFnc | kUser},
        {"switched on with neither", 0, 0, 0, {kIdcEditSmartLookup}, kFnc | kUser},
        {"switched on with both", 0, 1, 1, {kIdcEditSmartLookup}, kFnc | kCount | kUser | kButton},
        {"switched off", 1, 1, 1, {kIdcEditSmartLookup}, 0},
        {"functions switched off, users off", 1, 1, 0, {kIdcEditFunctionCandidates}, kFnc | kUser},
        {"functions switched on", 1, 0, 0, {kIdcEditFunctionCandidates}, kFnc | kCount | kUser},
        {"users switched on", 1, 0, 0, {kIdcEditUserCandidates}, kFnc | kCount | kUser | kButton},
        {"users switched off, functions on",
         1,
         1,
         1,
         {kIdcEditUserCandidates},
         kFnc | kCount | kUser},
    };
    for (const Case& c : cases) {
        // A new sheet for each case keeps the clicks of one case from reaching the next. The
        // members must be set between Make and Show, because the page reads them while it opens.
        sheet.reset();
        Make();
        page().InTellisence = c.smart;
        page().ItsDispFncList = c.functions;
        page().PasteReserveWord = c.users;
        Show(kSetupPageEdit);
        for (const int id : c.clicks)
            EXPECT_TRUE(Click(page(), id)) << c.name;
        // The mask gives 0 or the bit's own value, such as 4 for kUser, so it is turned into a
        // bool before the comparison.
        EXPECT_EQ(Enabled(page(), kIdcEditFunctionCandidates), bool(c.enabled & kFnc)) << c.name;
        for (const int id : {kIdcEditCharCount, kIdcEditCharCountSpin, kIdcEditCharCountLabel})
            EXPECT_EQ(Enabled(page(), id), bool(c.enabled & kCount)) << c.name << " " << id;
        EXPECT_EQ(Enabled(page(), kIdcEditUserCandidates), bool(c.enabled & kUser)) << c.name;
        EXPECT_EQ(Enabled(page(), kIdcEditUserSettings), bool(c.enabled & kButton)) << c.name;
        // The main box must stay enabled even when lookup is off, or it could not be switched on
        // again.
        EXPECT_TRUE(Enabled(page(), kIdcEditSmartLookup)) << c.name;
    }
}

// A typed number is treated differently from a stored one: a stored 31 is quietly shown as 30,
// while a typed 31 brings up a message and keeps the user on the page.
TEST_F(EditPage, CharacterCountOutsideOneToThirtyIsRefused) {
    Show(kSetupPageEdit);
    page().SetItemText(kIdcEditCharCount, "31");
    // The answer is lined up before Leave, since the message appears during that call.
    prompts.Expect(kMsgNumberRange, ui::kIdOk);
    EXPECT_FALSE(Leave());
    EXPECT_EQ(LastPrompt(), "1 から 30 までの整数を入力してください。");
    page().SetItemText(kIdcEditCharCount, "12");
    EXPECT_TRUE(Leave());
    EXPECT_EQ(page().InTellisenceChar, 12);
}

// What the keyword dialog showed on its two pages.
struct KeywordDialogView {
    std::vector<std::string> first, second;
    std::string title;
    unsigned help = 0;
};

// Reads the fields of the page now showing, whose ids run on from kIdcKeywordFirst. Empty fields
// are skipped, so the size of the result is the number of words and a gap between words does not
// show.
std::vector<std::string> Fields(tools::CKeywordEditDlg& d) {
    std::vector<std::string> out;
    for (int i = 0; i < tools::kKeywordsPerPage; ++i)
        if (std::string t = d.ItemText(tools::kIdcKeywordFirst + i); !t.empty()) out.push_back(t);
    return out;
}

// Opens the dialog from the page, records both pages, and ends it with `button` after
// `edit` ran on it.
KeywordDialogView RunKeywordDialog(CQuilloSetupEdit& page, int button,
                                   std::function<void(tools::CKeywordEditDlg&)> edit = {}) {
    KeywordDialogView seen;
    // The steps are registered before the button is pressed, because that press returns only when
    // the dialog has ended. For the same reason the lambda can hold `seen` and `edit` by
    // reference.
    ui::testing::RunWhenModal<tools::CKeywordEditDlg>([&](tools::CKeywordEditDlg& d) {
        seen.title = d.windowTitle().toStdString();
        seen.help = d.help_context();
        seen.first = Fields(d);
        // Both pages are read through the same ids, so the dialog has to be turned to the second
        // page first. Turning back lets `edit` address the words of the first page.
        d.Press(tools::kIdcKeywordNext);
        seen.second = Fields(d);
        d.Press(tools::kIdcKeywordPrev);
        if (edit) edit(d);
        d.Press(button);
    });
    page.Press(kIdcEditUserSettings);
    return seen;
}

TEST_F(EditPage, FortyUserWordsShowAsThirtyTwoAndEightAndComeBackInOrder) {
    std::vector<std::string> words;
    for (int i = 0; i < 40; ++i)
        words.push_back("w" + std::to_string(i));
    // The one word outside ASCII, so that the trip to CP932 and back is tested on text it really
    // changes.
    words[5] = "関数";
    Make();
    page().Keyword_Paste = words;
    page().PasteReserveFileName = "/tmp/words.kwd";
    Show(kSetupPageEdit);

    const KeywordDialogView seen = RunKeywordDialog(page(), ui::kIdOk);
    EXPECT_EQ(seen.help, kCandidateWordsHelp);
    EXPECT_EQ(seen.first, std::vector<std::string>(words.begin(), words.begin() + 32));
    EXPECT_EQ(seen.second, std::vector<std::string>(words.begin() + 32, words.end()));
    // OK without an edit must give back the same 40 words, joined from the two pages in order.
    EXPECT_EQ(page().Keyword_Paste, words);
    EXPECT_EQ(page().PasteReserveFileName, "/tmp/words.kwd");

    // An edit in the dialog comes back; a cancelled one does not.
    RunKeywordDialog(page(), ui::kIdOk, [](tools::CKeywordEditDlg& d) {
        // Emptying the second field removes "w1"; the words behind it move up, leaving 39 with
        // "w2" in second place.
        d.SetItemText(tools::kIdcKeywordFirst + 1, "");
    });
    std::vector<std::string> less = words;
    less.erase(less.begin() + 1);
    EXPECT_EQ(page().Keyword_Paste, less);
    RunKeywordDialog(page(), ui::kIdCancel, [](tools::CKeywordEditDlg& d) {
        // The dialog's text is changed but the page must not see it, since OnUserSettings returns
        // before touching its list.
        d.SetItemText(tools::kIdcKeywordFirst, "gone");
    });
    EXPECT_EQ(page().Keyword_Paste, less);
}

TEST_F(EditPage, SixtyFourWordsAtMostAndAnEmptyListGetsTheDirectives) {
    std::vector<std::string> many;
    for (int i = 0; i < 70; ++i)
        many.push_back("k" + std::to_string(i));
    Make();
    page().Keyword_Paste = many;
    Show(kSetupPageEdit);
    const KeywordDialogView seen = RunKeywordDialog(page(), ui::kIdOk);
    EXPECT_EQ(seen.first.size() + seen.second.size(), 64u);
    // The words "k64" to "k69" were never handed to the dialog, so OK also drops them from the
    // page's list.
    EXPECT_EQ(page().Keyword_Paste, std::vector<std::string>(many.begin(), many.begin() + 64));

    page().Keyword_Paste.clear();
    const KeywordDialogView fresh = RunKeywordDialog(page(), ui::kIdOk);
    // Stops the test here if nothing was offered, since front() on an empty vector is undefined.
    ASSERT_FALSE(fresh.first.empty());
    EXPECT_EQ(fresh.first.front(), "#define");
    // The words the dialog offered for an empty list are taken over by OK like typed ones.
    EXPECT_EQ(page().Keyword_Paste.front(), "#define");
}

} // namespace
} // namespace q3v::ide
