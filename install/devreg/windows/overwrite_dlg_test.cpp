/*
 * Drives the overwrite dialog in both languages, checking its texts, its preselected buttons and
 * the reply it gives. The first test only creates the dialog and inspects its controls. The others
 * run it modally, so they queue a timer beforehand that acts on the dialog from inside its own
 * event loop and closes it.
 */
#include "install/devreg/windows/overwrite_dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/qt/font_setup.h"
#include "ui/testing/fonts.h"
#include "ui/testing/shots.h"

namespace q3v::install {
namespace {

// The newer source has a version text in mixed case on purpose, so that the dialog's change to
// capitals shows: "e1.0aB" must appear as "E1.0AB".
OverwriteQuestion question(bool newer, int overwrite, int remaining) {
    OverwriteQuestion q;
    q.existing_path = "/opt/q3v0/dev/DQ3V0A12.DEV";
    q.source.device = 1;
    q.source.version_text = newer ? "e1.0aB" : "V1.02 ";
    q.existing.device = 1;
    q.existing.version_text = "V1.03 ";
    q.source_newer = newer;
    q.overwrite_choice = overwrite;
    q.remaining_choice = remaining;
    return q;
}

TEST(COverwriteDlg, BothLanguagesShowTheQuestionAndTheRememberedChoices) {
    struct Case {
        int language;
        bool newer;
        int overwrite, remaining;
        int checked_overwrite, checked_remaining;
    };
    // The choices are positions and the expected values control numbers: overwrite 2 is
    // kIdcOverwriteNever, remaining 1 is kIdcRemainingSame.
    const Case cases[] = {
        {0, true, 0, 0, kIdcOverwriteNewer, kIdcRemainingAsk},
        {kEnglishOffset, false, 2, 1, kIdcOverwriteNever, kIdcRemainingSame},
        {kEnglishOffset, true, 1, 0, kIdcOverwriteAlways, kIdcRemainingAsk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        COverwriteDlg dlg(question(c.newer, c.overwrite, c.remaining), c.language);
        ASSERT_TRUE(dlg.Create());
        // The language is added to the template number, so the English dialog is 148 + 10000 =
        // 10148.
        EXPECT_EQ(dlg.template_id(), kOverwriteTemplate + c.language);
        EXPECT_EQ(dlg.windowTitle().toStdString(), "devfilereg");
        EXPECT_EQ(dlg.ItemText(kIdcOverwriteMessage), OverwriteMessage(c.newer, c.language));
        EXPECT_EQ(dlg.ItemText(kIdcExistingPath), "/opt/q3v0/dev/DQ3V0A12.DEV");
        EXPECT_EQ(dlg.ItemText(kIdcSourceVersion), c.newer ? "E1.0AB" : "V1.02 ");
        EXPECT_EQ(dlg.ItemText(kIdcDestinationVersion), "V1.03 ");
        EXPECT_EQ(dlg.GetCheckedRadioButton(kIdcOverwriteNewer, kIdcOverwriteNever), c.checked_overwrite);
        EXPECT_EQ(dlg.GetCheckedRadioButton(kIdcRemainingAsk, kIdcRemainingSame), c.checked_remaining);
    }
    EXPECT_EQ(OverwriteMessage(false, kEnglishOffset),
              "Newer version file exist already. \nYou don't need to over-write.");
    EXPECT_EQ(OverwriteMessage(true, kEnglishOffset), "Older version file exist.\nYou should over-write the file.");
}

TEST(COverwriteDlg, OkAndCancelAnswerThePrompt) {
    struct Case {
        int button;
        int overwrite_radio, remaining_radio;
        OverwriteReply reply;
    };
    // Button 1 confirms and button 2 cancels. In the last row radios are set before the cancel,
    // and only ok is compared, since the choices mean nothing without it.
    const Case cases[] = {
        {1, kIdcOverwriteNever, kIdcRemainingSame, {true, 2, 1}},
        {1, kIdcOverwriteAlways, kIdcRemainingAsk, {true, 1, 0}},
        {2, kIdcOverwriteAlways, kIdcRemainingSame, {false, 0, 0}},
    };
    for (const auto& c : cases) {
        DialogOverwritePrompt prompt(nullptr, kEnglishOffset);
        // Has to be queued before Ask, which blocks until the dialog closes; the timer fires once
        // the dialog's event loop runs.
        QTimer::singleShot(0, [&] {
            auto* dlg = dynamic_cast<COverwriteDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->CheckRadioButton(kIdcOverwriteNewer, kIdcOverwriteNever, c.overwrite_radio);
            dlg->CheckRadioButton(kIdcRemainingAsk, kIdcRemainingSame, c.remaining_radio);
            dlg->ItemAs<QAbstractButton>(c.button)->click();
        });
        OverwriteReply r = prompt.Ask(question(true, 0, 0));
        EXPECT_EQ(r.ok, c.reply.ok);
        if (r.ok) {
            EXPECT_EQ(r.overwrite_choice, c.reply.overwrite_choice);
            EXPECT_EQ(r.remaining_choice, c.reply.remaining_choice);
        }
    }
}

TEST(COverwriteDlg, Shots) {
    // Skipped without the Japanese fonts, as the pictures would not show the real text.
    if (const QString missing = ui::testing::missing_japanese_fonts(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    ui::SetUpJapaneseUi(*QCoreApplication::instance());
    struct Shot {
        const char* name;
        int language;
        bool newer;
    };
    for (const Shot& s : {Shot{"japanese-older-exists", 0, true}, Shot{"english-newer-exists", kEnglishOffset, false}}) {
        // The older-exists picture preselects 0 and 0, the newer-exists one 2 and 1, so the two
        // show different buttons checked.
        COverwriteDlg dlg(question(s.newer, s.newer ? 0 : 2, s.newer ? 0 : 1), s.language);
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(ui::testing::save_shot("devreg-overwrite", s.name, dlg.grab().toImage()));
            // Without this click DoModal would not return and the test would hang.
            dlg.ItemAs<QAbstractButton>(2)->click();
        });
        dlg.DoModal();
    }
}

} // namespace
} // namespace q3v::install
