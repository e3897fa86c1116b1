/*
 * Checks which faces the font list offers, also after a font change, and that the dialog starts
 * from the given font and answers the edited one. The expectations rest on real installed fonts,
 * so the fixture stops a test early when the Japanese ones are missing.
 */
#include "ui/qt/font_dialog.h"

#include "ui/core/prompt.h"
#include "ui/testing/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

struct FontDialogTest : ::testing::Test {
    void SetUp() override {
        const QString missing = testing::missing_japanese_fonts();
        ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();
    }
};

TEST_F(FontDialogTest, OffersTheEditorFaceButNoProportionalOne) {
    // The editor's face reports no fixed pitch: it is offered for its columns.
    EXPECT_FALSE(QFontDatabase::isFixedPitch("IPAGothic"));
    EXPECT_TRUE(HasHalfWidthColumns("IPAGothic"));
    // The proportional sister face must fail the width test, or the list would let in fonts whose
    // columns drift.
    EXPECT_FALSE(HasHalfWidthColumns("IPAPGothic"));
    FixedFontComboBox box;
    const QStringList families = box.Families();
    EXPECT_TRUE(families.contains("IPAGothic")) << families.join(", ").toStdString();
    EXPECT_FALSE(families.contains("IPAPGothic")) << families.join(", ").toStdString();
    // Qt refills its list when the fonts change: the editor's face stays.
    emit qGuiApp->fontDatabaseChanged();
    EXPECT_TRUE(box.Families().contains("IPAGothic"));
    EXPECT_FALSE(box.Families().contains("IPAPGothic"));
    // Every face that reports fixed pitch is there too.
    for (const QString& f : QFontDatabase::families()) {
        // Private families are skipped because the list leaves them out even when they are fixed
        // pitch.
        if (QFontDatabase::isFixedPitch(f) && !QFontDatabase::isPrivateFamily(f)) {
            EXPECT_TRUE(families.contains(f)) << f.toStdString();
        }
    }
}

TEST_F(FontDialogTest, StartsAtTheGivenFontAndAnswersTheChosenOne) {
    QFont initial("IPAGothic");
    initial.setPointSize(12);
    FontDialog dialog(initial);
    EXPECT_EQ(dialog.faces()->currentText(), QString("IPAGothic"));
    EXPECT_EQ(dialog.size()->value(), 12);
    // Queued before DoModal, which blocks until the dialog ends; the change from 12 to 14 is made
    // inside its loop.
    QTimer::singleShot(0, [&] {
        dialog.size()->setValue(14);
        dialog.accept();
    });
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(dialog.SelectedFont().family(), QString("IPAGothic"));
    EXPECT_EQ(dialog.SelectedFont().pointSize(), 14);

    // The same dialog is run a second time, so the cancel must replace the earlier accepted
    // result.
    QTimer::singleShot(0, [&] { dialog.reject(); });
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
}

} // namespace
} // namespace q3v::ui
