// The font dialog, the print options dialog and the header and footer dialog, offscreen.
#include "ide/view/windows/font_dlg.h"
#include "ide/view/windows/quillo_print_dlg.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/testing/view_fixture.h"
#include "ui/core/prompt.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::ViewFixture;

// Swaps the static face source for a fixed list and puts the old one back on destruction, so the
// results do not depend on the fonts installed. The names with a leading @ are there to be
// filtered out: three names become two for fixed pitch, and five become three otherwise.
class FakeFaces {
  public:
    FakeFaces() {
        old_ = CFontDlg::faceSource;
        CFontDlg::faceSource = [](bool fixedOnly) {
            QStringList l = {"@Vertical Mono", "Alpha Mono", "Beta Mono"};
            if (!fixedOnly) l << "Gamma Sans" << "@Gamma Sans";
            return l;
        };
    }
    ~FakeFaces() { CFontDlg::faceSource = old_; }

  private:
    std::function<QStringList(bool)> old_;
};

QStringList Items(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

// The sizes show the cut to whole points: 105 gives 10 and 95 gives 9. 13 is not in the size list
// and is shown as typed text. Modes 1 to 3 lose the default button; mode 0 keeps it.
TEST(FontDialog, FacesSizesAndTheDefaultButton) {
    FakeFaces faces;
    struct Row {
        const char* face;
        int tenths;
        bool fixedOnly;
        int mode;
        QStringList list;
        int index;        // selected face, -1 typed text
        const char* size; // the size field's text
        bool defaultButton;
    } rows[] = {
        {"Alpha Mono", 120, true, 0, {"Alpha Mono", "Beta Mono"}, 0, "12", true},
        {"Missing Face", 105, true, 1, {"Alpha Mono", "Beta Mono"}, -1, "10", false},
        {"Gamma Sans", 95, false, 2, {"Alpha Mono", "Beta Mono", "Gamma Sans"}, 2, "9", false},
        {"Beta Mono", 130, true, 3, {"Alpha Mono", "Beta Mono"}, 1, "13", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.face);
        CFontDlg d(r.face, r.tenths, r.fixedOnly);
        // Has to come before Create, because OnInitDialog decides then whether the button stays.
        d.m_nDefaultButtonMode = r.mode;
        ASSERT_TRUE(d.Create());
        EXPECT_EQ(d.windowTitle().toStdString(), "ﾌｫﾝﾄ");
        auto* combo = d.ItemAs<QComboBox>(kIdcFontFace);
        EXPECT_EQ(Items(combo), r.list) << "no vertical-writing faces";
        EXPECT_EQ(combo->currentIndex(), r.index);
        EXPECT_EQ(combo->currentText().toStdString(), r.face) << "a missing face stays typed";
        EXPECT_EQ(d.ItemAs<QComboBox>(kIdcFontSize)->currentText().toStdString(), r.size);
        EXPECT_EQ(d.Item(kIdcSetAsDefault) != nullptr, r.defaultButton);
        for (int hidden : {1089, 1137, 1072, 1040, 1041, 1091, 1139, 1093})
            EXPECT_FALSE(d.Item(hidden)->isVisible()) << hidden;
        EXPECT_TRUE(d.Item(1092)->isVisible());
    }
}

TEST(FontDialog, SetAsDefaultAsksFirst) {
    FakeFaces faces;
    CFontDlg d("Alpha Mono", 100, true);
    ASSERT_TRUE(d.Create());
    {
        // Each prompt script lives in its own block, so it answers just the one click made there.
        ui::ScriptedPrompts prompts;
        prompts.Expect(kMsgSetDefaultFont, ui::kIdCancel);
        d.OnCommand(kIdcSetAsDefault, ui::kBnClicked);
        EXPECT_TRUE(prompts.done());
        EXPECT_NE(prompts.shown().front().text.find("Q2702: ﾌｫﾝﾄの既定値を変更します。"), std::string::npos);
    }
    // Refusing the prompt returns before the flag is set or OnOK is reached.
    EXPECT_FALSE(d.m_bSetAsDefault);
    EXPECT_TRUE(d.isVisible()) << "No leaves the dialog open";
    // Index 1 is Beta Mono; with 11 typed as the size, the accepted prompt has to store 110 tenths
    // through OnOK.
    d.ItemAs<QComboBox>(kIdcFontFace)->setCurrentIndex(1);
    d.ItemAs<QComboBox>(kIdcFontSize)->setEditText("11");
    {
        ui::ScriptedPrompts prompts;
        prompts.Expect(kMsgSetDefaultFont, ui::kIdOk);
        d.OnCommand(kIdcSetAsDefault, ui::kBnClicked);
    }
    EXPECT_TRUE(d.m_bSetAsDefault);
    EXPECT_EQ(d.result(), ui::kIdOk);
    EXPECT_EQ(d.m_face, "Beta Mono");
    EXPECT_EQ(d.m_size, 110);
}

TEST(FontDialog, OkWantsAFaceOfTheList) {
    FakeFaces faces;
    CFontDlg d("Missing Face", 100, true);
    ASSERT_TRUE(d.Create());
    // Missing Face stands in the edit field but is not in the list, so OK is refused and the
    // dialog stays open.
    d.OnCommand(1, ui::kBnClicked);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.m_face, "Missing Face");
    // Typing is enough: OnOK looks the text up in the list and does not ask for a selected item.
    d.ItemAs<QComboBox>(kIdcFontFace)->setEditText("Alpha Mono");
    d.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(d.result(), ui::kIdOk);
    EXPECT_EQ(d.m_face, "Alpha Mono");
}

TEST(FontDialog, AFaceNotInstalledShowsItsStandInAndTheSampleFollows) {
    const auto old = CFontDlg::faceSource;
    CFontDlg::faceSource = [](bool) { return QStringList{"Alpha Mono", "IPAGothic"}; };
    CFontDlg d("ＭＳ ゴシック", 100, true);
    ASSERT_TRUE(d.Create());
    auto* faces = d.ItemAs<QComboBox>(kIdcFontFace);
    EXPECT_EQ(faces->currentText().toStdString(), "IPAGothic");
    EXPECT_TRUE(d.Item(kIdcFontNote)->isVisible());
    EXPECT_NE(d.GetItemText(kIdcFontNote).find("IPAGothic"), std::string::npos);
    EXPECT_EQ(d.Item(kIdcFontSample)->font().family().toStdString(), "IPAGothic");
    // Typing a size reaches the sample through the edit signal, with no item selected.
    d.ItemAs<QComboBox>(kIdcFontSize)->setEditText("14");
    EXPECT_EQ(d.Item(kIdcFontSample)->font().pointSize(), 14);
    // OK takes the face shown.
    d.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(d.result(), ui::kIdOk);
    EXPECT_EQ(d.m_face, "IPAGothic");
    EXPECT_EQ(d.m_size, 140);
    CFontDlg::faceSource = old;
}

// Gives each test an open view on a small document, with a print font of 10 points (100 tenths)
// that is in the fake face list. Messages meant for the frame are collected in posted, so a test
// can tell whether a preview was asked for.
class PrintDialog : public ::testing::Test {
  public:
    PrintDialog() {
        f.Load("+|A\n  |a1\n  |a2\n|B\n");
        view = f.Open();
        view->SetPrintFontName("Alpha Mono");
        view->SetPrintFontSize(100);
        view->m_printServices.postToFrame = [this](CQuilloView&, unsigned id) { posted.push_back(id); };
    }
    CQuilloBuffer& B() { return *f.doc.GetBuffer(); }
    DocPrintOptions& O() { return f.doc.printOptions; }
    FakeFaces faces;
    ViewFixture f;
    CQuilloView* view = nullptr;
    std::vector<unsigned> posted;
};

// The selection decides which choice is disabled: 1071 for kSelNone and kSelChars, 1072 for
// kSelLinesEndMoves. The stored range decides which one is checked, and no row pairs a stored
// range with its own disabled choice.
TEST_F(PrintDialog, RangeChoicesFollowTheSelection) {
    struct Row {
        int range;
        uint16_t selection;
        int checked, disabled;
    } rows[] = {
        {kPrintRangeSelection, kSelLinesEndMoves, 1071, 1072},
        {kPrintRangeAll, kSelNone, 1070, 1071},
        {kPrintRangeAll, kSelChars, 1070, 1071},
        {kPrintRangeAll, kSelLinesEndMoves, 1070, 1072},
        {kPrintRangeCaretLayer, kSelNone, 1072, 1071},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.checked);
        // The dialog reads the options and the selection when it is made, so both are set first.
        O().range = r.range;
        B().selectionMode = r.selection;
        CQuilloPrintDlg d(&f.doc);
        ASSERT_TRUE(d.Create());
        EXPECT_EQ(d.GetCheckedRadioButton(1070, 1072), r.checked);
        EXPECT_FALSE(d.Item(r.disabled)->isEnabled());
        for (int id : {1154, 1056, 1152, 1153, 1040, 1041, 1058, 1057, 9999})
            EXPECT_FALSE(d.Item(id)->isVisible()) << id;
        // 1154 is among the hidden controls above, yet it still has to hold its text.
        EXPECT_EQ(d.ItemText(1154), "1");
        EXPECT_EQ(d.ItemText(1207), "Alpha Mono");
        // The size is kept in tenths: 100 is shown as 10 point.
        EXPECT_EQ(d.ItemText(1208), "10 point");
    }
}

TEST_F(PrintDialog, TheRenumberingFollowsTheLineNumbers) {
    // Both options are on at the start, so 1042 opens enabled and checked, and the test can watch
    // it lose both.
    O().lineNumbers = true;
    O().restartNumbering = true;
    CQuilloPrintDlg d(&f.doc);
    ASSERT_TRUE(d.Create());
    EXPECT_TRUE(d.Item(1042)->isEnabled());
    EXPECT_EQ(d.IsButtonChecked(1042), 1);
    // CheckButton sets the box, and OnCommand delivers the click that the dialog reacts to; the
    // pair stands for one user action.
    d.CheckButton(1053, 0);
    d.OnCommand(1053, ui::kBnClicked);
    EXPECT_EQ(d.IsButtonChecked(1042), 0);
    EXPECT_FALSE(d.Item(1042)->isEnabled());
    d.CheckButton(1053, 1);
    d.OnCommand(1053, ui::kBnClicked);
    EXPECT_TRUE(d.Item(1042)->isEnabled());
    EXPECT_EQ(d.IsButtonChecked(1042), 0) << "enabled again, unchecked";
    // The header and footer button follows its check box.
    EXPECT_FALSE(d.Item(1166)->isEnabled());
    d.CheckButton(1345, 1);
    d.OnCommand(1345, ui::kBnClicked);
    EXPECT_TRUE(d.Item(1166)->isEnabled());
}

// Digits are read up to the first other character, so 12abc gives 12. Text with no leading digits
// gives 127, while a typed 0 stays 0. At most eight digits count, so 123456789 becomes 12345678.
// Within that there is no upper limit: 300 is stored as it is.
TEST_F(PrintDialog, TheLevelLimitIsStoredAsTyped) {
    struct Row {
        const char* text;
        int level;
    } rows[] = {{"", 127}, {"0", 0}, {"5", 5}, {"300", 300}, {"12abc", 12}, {"abc", 127}, {"123456789", 12345678}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // The parser is checked alone and then through the dialog, so a failure shows which of the
        // two went wrong.
        EXPECT_EQ(ParseLevelLimit(r.text), r.level);
        CQuilloPrintDlg d(&f.doc);
        ASSERT_TRUE(d.Create());
        d.SetItemText(1167, r.text);
        d.OnCommand(1, ui::kBnClicked);
        EXPECT_EQ(d.result(), ui::kIdOk);
        EXPECT_EQ(O().levelLimit, r.level);
    }
}

// Moves the settings away from their starting values and expects a single OK to write them to
// three places: the document's print options, the view and the buffer.
TEST_F(PrintDialog, OkStoresEverythingAtOnce) {
    B().SetHeaderText("old head");
    CQuilloPrintDlg d(&f.doc);
    ASSERT_TRUE(d.Create());
    d.CheckButton(1053, 1);
    d.OnCommand(1053, ui::kBnClicked);
    d.CheckButton(1042, 1);
    d.CheckButton(1222, 1);
    d.CheckButton(1221, 0);
    d.CheckButton(1220, 0);
    d.CheckButton(1001, 1);
    d.CheckButton(1009, 1);
    d.CheckButton(1345, 1);
    d.CheckRadioButton(1070, 1072, 1072);
    // Changes the dialog's own copy of the header directly, in place of a run of the header and
    // footer dialog.
    d.m_header.text = "new head %p";
    d.m_header.position = 2;
    d.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(d.result(), ui::kIdOk);
    EXPECT_TRUE(O().lineNumbers && O().restartNumbering && O().pagePerTopLayer && O().layerMarks);
    EXPECT_FALSE(O().closedLayers || O().indentLayers);
    EXPECT_EQ(O().range, kPrintRangeCaretLayer);
    EXPECT_TRUE(view->m_bPrintWrap && view->m_bPrintHeaderFooter);
    EXPECT_EQ(B().GetHeaderText(), "new head %p");
    EXPECT_EQ(B().GetHeaderAlign(), 2);
    EXPECT_EQ(view->GetHeaderFontName(), "Alpha Mono") << "an empty header face opened as the print font";
    // A plain OK must not ask for a preview; the Preview button differs from it in these two
    // results.
    EXPECT_TRUE(posted.empty());
    EXPECT_FALSE(f.env.PrintState().previewFromDialog);
}

TEST_F(PrintDialog, PreviewStoresLikeOkAndAsksForThePreview) {
    CQuilloPrintDlg d(&f.doc);
    ASSERT_TRUE(d.Create());
    d.CheckButton(1053, 1);
    d.SetItemText(1167, "3");
    // Button 10 stores the options as OK does, and also sets the preview flag and posts the
    // command to the frame.
    d.OnCommand(10, ui::kBnClicked);
    EXPECT_TRUE(O().lineNumbers);
    EXPECT_EQ(O().levelLimit, 3);
    EXPECT_TRUE(f.env.PrintState().previewFromDialog);
    EXPECT_EQ(posted, std::vector<unsigned>{kIdFilePrintPreview});
    // The result is read only after the event queue has run, whereas the stored options and the
    // posted command are checked straight after the click.
    QCoreApplication::processEvents();
    EXPECT_EQ(d.result(), ui::kIdOk);
}

TEST_F(PrintDialog, CancelInTheHeaderDialogKeepsTheCopies) {
    B().SetHeaderText("kept");
    B().SetFooterText("foot");
    // Button 1166 follows the header and footer check box, so the option is switched on for the
    // script to be able to press it.
    view->m_bPrintHeaderFooter = true;
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    // Scripts are tied to dialog ids. The print dialog's script presses 1166, which opens the
    // header and footer dialog; that one's script types a text and cancels, and the print dialog
    // is then accepted.
    scripts.For(kIddHeaderFooter).SetText(1211, "changed").Press(2);
    scripts.For(kIddPrint).Press(1166).Press(1);
    CQuilloPrintDlg d(&f.doc);
    EXPECT_EQ(d.DoModal(), ui::kIdOk);
    EXPECT_EQ(B().GetHeaderText(), "kept");
    EXPECT_EQ(B().GetFooterText(), "foot");
    // Shows that the inner dialog really ran; without this, the unchanged texts would prove
    // nothing.
    EXPECT_EQ(scripts.runs(kIddHeaderFooter), 1);
}

TEST_F(PrintDialog, HeaderDialogOkChangesOnlyTheCopies) {
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    // The print dialog has no script in this test, as it is driven by hand below.
    scripts.AllowUnscripted(true);
    // Three kinds of change at once: the header text, its rule through box 1209, and the footer
    // position through list 1007.
    scripts.For(kIddHeaderFooter).SetText(1211, "head %p").Check(1209).Select(1007, 1).Press(1);
    CQuilloPrintDlg d(&f.doc);
    ASSERT_TRUE(d.Create());
    d.OnCommand(1166, ui::kBnClicked);
    EXPECT_EQ(d.m_header.text, "head %p");
    EXPECT_EQ(d.m_header.rule, 1);
    EXPECT_EQ(d.m_footer.position, 1);
    EXPECT_EQ(B().GetHeaderText(), "") << "nothing reaches the buffer before OK";
    // Only this second OK carries the copies over to the buffer.
    d.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(B().GetHeaderText(), "head %p");
    EXPECT_EQ(B().GetFooterAlign(), 1);
}

// Position 0 is left, 1 centre and 2 right. The header keeps the default 0 and the footer is given
// 2, so the first checks see both edges.
TEST(HeaderFooterDialog, PositionsRebuildTheEditsAndCodesGoToTheEnd) {
    CHeaderFooterDlg d;
    d.m_header.text = "Title";
    d.m_header.face = "Alpha Mono";
    d.m_header.size = 120;
    d.m_footer.text = "foot";
    d.m_footer.position = 2;
    ASSERT_TRUE(d.Create());
    auto* before = d.ItemAs<QLineEdit>(1211);
    // Valid only until the position changes, because the edit is then replaced; the test fetches
    // the control again after that.
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(d.ItemAs<QLineEdit>(1014)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(d.ItemText(1341), "Alpha Mono");
    EXPECT_EQ(d.ItemText(1342), "12 point");
    EXPECT_EQ(d.ItemText(1353), "ﾌｯﾀ内容(&F) :") << "the template's misspelt label is made again";
    // Centre: a new edit, centred, with the text kept.
    d.Select(1223, 1);
    // Delivers the selection change, which is what makes the dialog rebuild the edit.
    d.OnCommand(1223, ui::kCbnSelChange);
    auto* after = d.ItemAs<QLineEdit>(1211);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(after->text(), "Title");
    // A field code goes to the end of the text wherever the caret is.
    after->setCursorPosition(1);
    QTest::mouseClick(d.Item(1212), Qt::LeftButton);
    EXPECT_EQ(d.ItemText(1211), "Title%p");
    // Focus goes back to the edit, but a window that is not active, as can happen offscreen,
    // cannot show it, so that case is let through.
    EXPECT_TRUE(d.Item(1211)->hasFocus() || !d.isActiveWindow());
    // A second code lands after the first, so the codes keep the order in which they were pressed.
    QTest::mouseClick(d.Item(1013), Qt::LeftButton);
    EXPECT_EQ(d.ItemText(1211), "Title%p%t");
    // The space key on a field button does the same.
    QTest::keyClick(d.Item(1218), Qt::Key_Space);
    EXPECT_EQ(d.ItemText(1014), "foot%f");
    // Going back to the edit must not leave its text selected, or the next key typed would replace
    // it.
    EXPECT_FALSE(d.ItemAs<QLineEdit>(1211)->hasSelectedText());
    d.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(d.result(), ui::kIdOk);
    EXPECT_EQ(d.m_header.text, "Title%p%t");
    // 1 is the centre position chosen above; it is stored along with the text built up by the
    // buttons.
    EXPECT_EQ(d.m_header.position, 1);
    EXPECT_EQ(d.m_footer.text, "foot%f");
}

} // namespace
} // namespace q3v::ide
