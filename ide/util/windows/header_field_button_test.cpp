/*
 * Sends synthetic mouse and key events to CHeaderFieldButton and checks the text, focus, beeps and
 * click signals that follow. The field-code cases build a HeaderFooterDialog, in which slots 0 to
 * 4 write to the header box and slots 5 to 9 to the footer box. The other cases wire buttons to a
 * list owner that counts its refills, or to nothing at all. The dialog has to be shown and active
 * before events are sent, because the focus checks read the application-wide focus widget.
 */
#include "ide/util/windows/header_field_button.h"

#include "ide/util/windows/default_beep.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The header/footer dialog: header 1211, footer 1014 and the ten field buttons.
struct HeaderFooterDialog {
    // Parent of the boxes and buttons below, which are deleted with it; the raw pointers own
    // nothing.
    QWidget dialog;
    QLineEdit* header;
    QLineEdit* footer;
    CHeaderFieldButton* buttons[10];
    QPushButton* other;

    HeaderFooterDialog() {
        auto* layout = new QVBoxLayout(&dialog);
        header = new QLineEdit(&dialog);
        header->setObjectName("id1211");
        footer = new QLineEdit(&dialog);
        footer->setObjectName("id1014");
        layout->addWidget(header);
        layout->addWidget(footer);
        const int ids[10] = {1212, 1214, 1013, 1213, 1371, 1215, 1216, 1217, 1218, 1015};
        for (int i = 0; i < 10; ++i) {
            buttons[i] = new CHeaderFieldButton(&dialog);
            buttons[i]->setObjectName(QStringLiteral("id%1").arg(ids[i]));
            // The slot is the position in the array, not the control number: buttons[6] is slot 6,
            // the second of the footer group, and so writes "%d".
            buttons[i]->SetFieldButton(i, &dialog);
            layout->addWidget(buttons[i]);
        }
        other = new QPushButton("other", &dialog);
        layout->addWidget(other);
        dialog.show();
        dialog.activateWindow();
        // QApplication::focusWidget() answers for the active window, so the focus checks would
        // fail if the tests ran on before activation.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
};

TEST(CHeaderFieldButton, EverySlotAppendsItsCodeToItsBox) {
    HeaderFooterDialog d;
    // Slots are clicked in ascending order, so each box receives its five codes in sequence; a
    // code written anywhere but at the end would change the order.
    for (int i = 0; i < 10; ++i) QTest::mouseClick(d.buttons[i], Qt::LeftButton);
    EXPECT_EQ(d.header->text(), "%p%d%t%f%s");
    EXPECT_EQ(d.footer->text(), "%p%d%t%f%s");
}

TEST(CHeaderFieldButton, MouseReleaseMovesTheFocusWithoutSelection) {
    HeaderFooterDialog d;
    d.footer->setText("Page ");
    // With the whole text selected, a code that replaced the selection would leave "%d" alone;
    // "Page %d" proves it goes to the end.
    d.footer->selectAll();
    int clicks = 0;
    QObject::connect(d.buttons[6], &QPushButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(d.buttons[6], Qt::LeftButton);
    EXPECT_EQ(d.footer->text(), "Page %d");
    EXPECT_EQ(QApplication::focusWidget(), d.footer);
    EXPECT_FALSE(d.footer->hasSelectedText());
    EXPECT_EQ(clicks, 1); // the owner still hears the click
    EXPECT_EQ(d.header->text(), "");
}

TEST(CHeaderFieldButton, SpaceAppendsWithoutMovingTheFocus) {
    HeaderFooterDialog d;
    // The button takes the focus first so that the later check can tell a focus left alone from
    // one moved to the footer.
    d.buttons[6]->setFocus();
    int clicks = 0;
    QObject::connect(d.buttons[6], &QPushButton::clicked, [&] { ++clicks; });
    QTest::keyClick(d.buttons[6], Qt::Key_Space);
    EXPECT_EQ(d.footer->text(), "%d");
    EXPECT_EQ(QApplication::focusWidget(), d.buttons[6]);
    EXPECT_EQ(clicks, 1);
    // Other keys write nothing; a held space's repeats write once, at its release.
    QTest::keyClick(d.buttons[6], Qt::Key_A);
    // The last argument marks the event as an auto-repeat. It is built by hand because keyClick
    // sends a plain press and release.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(d.buttons[6], &repeat);
    EXPECT_EQ(d.footer->text(), "%d");
}

TEST(CHeaderFieldButton, ReleaseOutsideTheButtonStillWrites) {
    HeaderFooterDialog d;
    int clicks = 0;
    QObject::connect(d.buttons[0], &QPushButton::clicked, [&] { ++clicks; });
    // Press and release are sent apart so that they can have different positions; mouseClick would
    // use one point for both.
    QTest::mousePress(d.buttons[0], Qt::LeftButton);
    // The release lands on the button (it holds the mouse) but far outside it.
    QTest::mouseRelease(d.buttons[0], Qt::LeftButton, {}, QPoint(-50, -50));
    EXPECT_EQ(d.header->text(), "%p");
    EXPECT_EQ(QApplication::focusWidget(), d.header);
    EXPECT_EQ(clicks, 0); // no click outside the button
    // A right button release writes nothing.
    QTest::mouseClick(d.buttons[0], Qt::RightButton);
    EXPECT_EQ(d.header->text(), "%p");
}

TEST(CHeaderFieldButton, AFullBoxBeepsAndKeepsItsText) {
    HeaderFooterDialog d;
    int beeps = 0;
    // The handler refers to the local counter, so the previous one must be put back before this
    // test returns.
    auto previous = q3v::ide::util::SetBeepHandler([&] { ++beeps; });
    d.header->setText(QString(257, 'x'));
    QTest::mouseClick(d.buttons[2], Qt::LeftButton); // 257 + 2 = 259 still fits
    EXPECT_EQ(d.header->text().size(), 259);
    EXPECT_TRUE(d.header->text().endsWith("%t"));
    EXPECT_EQ(beeps, 0);
    // The box is at 259 now, and 259 + 2 = 261 is over the limit: the whole code is refused, not
    // cut to fit.
    QTest::mouseClick(d.buttons[3], Qt::LeftButton);
    EXPECT_EQ(d.header->text().size(), 259);
    EXPECT_TRUE(d.header->text().endsWith("%t"));
    EXPECT_EQ(beeps, 1);
    // 258 + 2 = 260 is one over the limit, so not even the single character that would fit is
    // written.
    d.footer->setText(QString(258, QChar(0x30A2))); // counted in characters, not bytes
    d.buttons[5]->setFocus();
    QTest::keyClick(d.buttons[5], Qt::Key_Space);
    EXPECT_EQ(d.footer->text().size(), 258);
    EXPECT_EQ(beeps, 2);
    q3v::ide::util::SetBeepHandler(previous);
}

// Counts the refill requests in place of a real list.
class FunctionList : public HeaderFieldListOwner {
public:
    int fills = 0;
    void FillList() override { ++fills; }
};

TEST(CHeaderFieldButton, OnlyTheSortOrderButtonRefillsTheFunctionList) {
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    FunctionList list;
    CHeaderFieldButton* buttons[5];
    for (int i = 0; i < 5; ++i) {
        buttons[i] = new CHeaderFieldButton(&dialog);
        buttons[i]->SetListButton(i, &list);
        layout->addWidget(buttons[i]);
    }
    dialog.show();
    for (int i : {0, 1, 3, 4}) QTest::mouseClick(buttons[i], Qt::LeftButton);
    EXPECT_EQ(list.fills, 0);
    // One refill from the mouse and one from the space bar make the expected two.
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    buttons[2]->setFocus();
    QTest::keyClick(buttons[2], Qt::Key_Space);
    EXPECT_EQ(list.fills, 2);
}

TEST(CHeaderFieldButton, AButtonWithoutWiringDoesNothing) {
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    // Neither SetFieldButton nor SetListButton is called, so the release finds no owner; the
    // ordinary click signal must still come.
    auto* button = new CHeaderFieldButton(&dialog);
    layout->addWidget(button);
    dialog.show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

} // namespace
