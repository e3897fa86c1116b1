/*
 * Drives the real dialog through its modal loop and checks its texts, its read-only path field and
 * the code it ends with, in Japanese (offset 0) and English (offset 10000). A zero-delay timer is
 * queued before each DoModal call, and its callback inspects the dialog and clicks a button, which
 * lets DoModal return. The second test saves a picture of each language instead of checking texts.
 */
#include "plugins/compiler/dialogs/apply_to_source_dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/qt/font_setup.h"
#include "ui/testing/fonts.h"
#include "ui/testing/shots.h"

namespace q3v::ccq3v0p {
namespace {

TEST(CApplyToSourceDlg, EachButtonEndsWithItsCode) {
    struct Case {
        int language;
        int button;
        int result;
        const char* text;
    };
    const Case cases[] = {{0, 1, 1, "はい(&Y)"},
                          {0, kIdYesToAll, 607, "全てはい"},
                          {10000, 2, 2, "&NO"},
                          {10000, kIdNoToAll, 609, "N&o to All"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        CApplyToSourceDlg dlg("/project/src/my main.c", c.language);
        // DoModal blocks, so the checks must be queued first. Capturing by reference works because
        // dlg and c outlive the DoModal call below.
        QTimer::singleShot(0, [&] {
            // The language offset is added to the template number: 1040 for Japanese, 11040 for
            // English.
            EXPECT_EQ(dlg.template_id(), kApplyToSourceTemplate + c.language);
            EXPECT_EQ(dlg.windowTitle().toStdString(),
                      c.language ? "Compiler Options" : "コンパライオプションの設定");
            EXPECT_EQ(dlg.ItemText(kIdcApplySource), "/project/src/my main.c");
            auto* edit = dlg.ItemAs<QLineEdit>(kIdcApplySource);
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->isReadOnly());
            auto* button = dlg.ItemAs<QAbstractButton>(c.button);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text().toStdString(), c.text);
            button->click();
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
    }
}

TEST(CApplyToSourceDlg, Shots) {
    // Without Japanese fonts the pictures would not show the text properly, so the test is skipped
    // and the reason is given.
    if (const QString missing = ui::testing::missing_japanese_fonts(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    ui::SetUpJapaneseUi(*QCoreApplication::instance());
    for (const int language : {0, 10000}) {
        CApplyToSourceDlg dlg("/project/src/main.c", language);
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(ui::testing::save_shot("cc-apply-to-source",
                                               language ? "english" : "japanese",
                                               dlg.grab().toImage()));
            // Button 2 is No; it is clicked only to end the modal loop, after the picture is
            // taken.
            dlg.ItemAs<QAbstractButton>(2)->click();
        });
        dlg.DoModal();
    }
}

} // namespace
} // namespace q3v::ccq3v0p
