/*
 * Moves the focus between small widgets in a shown dialog and checks which text or identifier each
 * move leaves behind.
 */
#include "ide/util/windows/qlw_hint_button.h"
#include "ide/util/windows/qlw_radio_button.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The number reaches the widget only through its object name, so 1171 becomes "id1171". The owner
// needs its layout before the first call.
template <typename W> W* Add(QWidget& owner, int id) {
    auto* w = new W(&owner);
    w->setObjectName(QStringLiteral("id%1").arg(id));
    owner.layout()->addWidget(w);
    return w;
}

// A widget gets the focus only while its window is active, so this has to come before setFocus.
void ShowActive(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

TEST(CQlwHintButton, HintShowsWhileItHasTheFocus) {
    QWidget dialog;
    new QVBoxLayout(&dialog);
    auto* hint = Add<QLabel>(dialog, 1171);
    auto* first = Add<CQlwHintButton>(dialog, 1001);
    auto* second = Add<CQlwHintButton>(dialog, 1002);
    auto* plain = Add<QLineEdit>(dialog, 1003);
    first->set_owner(&dialog);
    first->set_hint("first hint");
    second->set_owner(&dialog);
    second->set_hint("second hint");
    ShowActive(dialog);

    first->setFocus();
    EXPECT_EQ(hint->text(), "first hint");
    second->setFocus(); // the next button's hint replaces it
    EXPECT_EQ(hint->text(), "second hint");
    plain->setFocus();
    EXPECT_EQ(hint->text(), "");

    // The window losing the focus as a whole keeps the hint.
    first->setFocus();
    QWidget other;
    ShowActive(other);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(hint->text(), "first hint");
}

TEST(CQlwHintButton, WithoutAnOwnerOrHintControlNothingHappens) {
    QWidget dialog;
    new QVBoxLayout(&dialog);
    auto* button = Add<CQlwHintButton>(dialog, 1001);
    auto* edit = Add<QLineEdit>(dialog, 1002);
    button->set_hint("lost");
    ShowActive(dialog);
    button->setFocus();
    edit->setFocus();
    EXPECT_EQ(edit->text(), "");
}

TEST(CQlwRadioButton, RecordsTheGroupsCheckedButtonOnFocus) {
    QWidget dialog;
    new QVBoxLayout(&dialog);
    QRadioButton* group[5];
    for (int i = 0; i < 4; ++i) group[i] = Add<QRadioButton>(dialog, 1017 + i);
    auto* radio = Add<CQlwRadioButton>(dialog, 1021);
    group[4] = radio;
    auto* outside = Add<QRadioButton>(dialog, 1022);
    // Auto-exclusive radio buttons under one parent uncheck each other, so without this the check
    // on group[2] would clear this one.
    outside->setAutoExclusive(false);
    outside->setChecked(true); // beyond the group: never the answer
    group[2]->setChecked(true);
    ShowActive(dialog);

    radio->setFocus();
    EXPECT_EQ(radio->checked_id(), 0); // no owner yet
    // The focus has to leave the button first: setting it again on the widget that has it sends no
    // new focus event.
    group[0]->setFocus();
    radio->set_second_owner(&dialog);
    radio->setFocus();
    EXPECT_EQ(radio->checked_id(), 1019);

    // A click focuses the button before it checks it: the earlier choice is recorded.
    radio->set_checked_id(0);
    group[0]->setFocus();
    group[1]->setChecked(true);
    QTest::mouseClick(radio, Qt::LeftButton);
    EXPECT_TRUE(radio->isChecked());
    // The press records group[1], which is 1017 + 1 = 1018, and the release then checks the button
    // itself.
    EXPECT_EQ(radio->checked_id(), 1018);

    // The first owner wins over the second; a group with nothing checked gives 0.
    QWidget empty;
    new QVBoxLayout(&empty);
    Add<QRadioButton>(empty, 1017);
    radio->set_first_owner(&empty);
    group[0]->setFocus();
    radio->setFocus();
    // The only button under the first owner is unchecked. The second owner has a checked one, so 0
    // shows that it was not asked.
    EXPECT_EQ(radio->checked_id(), 0);
}

} // namespace
