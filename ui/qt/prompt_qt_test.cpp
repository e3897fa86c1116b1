/*
 * Checks message boxes in two ways: some are only built and inspected, others are shown through
 * the presenter and answered from inside their own event loop. For the second kind a zero timer is
 * set before the blocking call, finds the active modal box once the loop runs, and presses keys or
 * buttons on it. A recording help service shows what F1 asked for. The last test saves pictures of
 * the styles.
 */
#include "ui/qt/prompt_qt.h"

#include "ui/core/module_prompt.h"
#include "ui/core/services.h"
#include "ui/qt/font_setup.h"
#include "ui/testing/fonts.h"
#include "ui/testing/shots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

PromptRequest Request(int id, unsigned style, const char* text = "E1234: text") {
    PromptRequest r;
    r.id = id;
    r.style = style;
    r.text = text;
    return r;
}

// Sorted because buttons() does not promise the order of the row; the expected lists must
// therefore be written in ascending code order.
std::vector<int> Codes(const PromptBox& box) {
    std::vector<int> codes;
    for (QAbstractButton* b : box.buttons()) codes.push_back(box.CodeOf(b));
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Each style is the sum of its parts: 0x134 is 0x100 for the second button as default, 0x30 for
// the warning icon and 4 for Yes/No. The default is then No, and Esc has no button to press.
TEST(PromptBox, IconsButtonsDefaultAndEscapePerStyle) {
    struct Case {
        unsigned style;
        QMessageBox::Icon icon;
        std::vector<int> buttons; // codes, sorted
        int default_code;
        int escape_code; // kIdNone: Esc does nothing
    } cases[] = {
        {0x30, QMessageBox::Warning, {kIdOk}, kIdOk, kIdOk},
        {0x31, QMessageBox::Warning, {kIdOk, kIdCancel}, kIdOk, kIdCancel},
        {0x33, QMessageBox::Warning, {kIdCancel, kIdYes, kIdNo}, kIdYes, kIdCancel},
        {0x34, QMessageBox::Warning, {kIdYes, kIdNo}, kIdYes, kIdNone},
        {0x134, QMessageBox::Warning, {kIdYes, kIdNo}, kIdNo, kIdNone},
        {0x10, QMessageBox::Critical, {kIdOk}, kIdOk, kIdOk},
        {0x40, QMessageBox::Information, {kIdOk}, kIdOk, kIdOk},
        {0x41, QMessageBox::Information, {kIdOk, kIdCancel}, kIdOk, kIdCancel},
        {0x43, QMessageBox::Information, {kIdCancel, kIdYes, kIdNo}, kIdYes, kIdCancel},
        {0x44, QMessageBox::Information, {kIdYes, kIdNo}, kIdYes, kIdNone},
        {0x243, QMessageBox::Information, {kIdCancel, kIdYes, kIdNo}, kIdCancel, kIdCancel},
        {0x22, QMessageBox::Question, {kIdAbort, kIdRetry, kIdIgnore}, kIdAbort, kIdNone},
        {0x05, QMessageBox::NoIcon, {kIdCancel, kIdRetry}, kIdRetry, kIdCancel},
    };
    for (const Case& c : cases) {
        // The constructor alone sets the icon, buttons and default, so the box need not be shown
        // here.
        PromptBox box(Request(2105, c.style), nullptr);
        const std::string where = "style " + std::to_string(c.style);
        EXPECT_EQ(box.icon(), c.icon) << where;
        EXPECT_EQ(Codes(box), c.buttons) << where;
        ASSERT_NE(box.defaultButton(), nullptr) << where;
        EXPECT_EQ(box.CodeOf(box.defaultButton()), c.default_code) << where;
        // EscapeTarget() is null when Esc does nothing; kIdNone stands for that in the table.
        EXPECT_EQ(box.EscapeTarget() ? box.CodeOf(box.EscapeTarget()) : kIdNone, c.escape_code)
            << where;
        EXPECT_EQ(box.objectName(), "message-box");
        EXPECT_EQ(box.property("q3vMessageId").toInt(), 2105);
        EXPECT_EQ(box.text(), "E1234: text");
    }
}

// Runs `act` on the box once the presenter's box is up; answers what Present returned.
int PresentAndAct(const PromptRequest& request, std::function<void(PromptBox&)> act) {
    // The timer has to be started first, since Present() blocks. It fires in the event loop that
    // exec() runs, when the box is already the active modal widget. The action must end the box,
    // or Present() does not return.
    QTimer::singleShot(0, [act] {
        auto* box = dynamic_cast<PromptBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
    });
    // Built without the program flag, so it shows the box on the offscreen platform too instead of
    // answering by itself.
    QtPromptPresenter presenter;
    return presenter.Present(request);
}

TEST(QtPromptPresenter, AnswersTheButtonPressed) {
    QApplication::setApplicationDisplayName("Orvex");
    for (int code : {kIdYes, kIdNo, kIdCancel}) {
        // One box for each answer: a box ends with its first button and cannot be asked twice.
        EXPECT_EQ(PresentAndAct(Request(2077, 0x33),
                                [code](PromptBox& box) {
                                    EXPECT_EQ(box.windowTitle(), "Orvex");
                                    EXPECT_EQ(box.property("q3vMessageId").toInt(), 2077);
                                    box.ButtonFor(code)->click();
                                }),
                  code);
    }
}

TEST(QtPromptPresenter, EscapeFollowsTheButtonSet) {
    // Yes and No: Esc and the close button leave the box up.
    EXPECT_EQ(PresentAndAct(Request(2010, 0x34),
                            [](PromptBox& box) {
                                QTest::keyClick(&box, Qt::Key_Escape);
                                box.close();
                                // The visibility check is what proves the point: the box is
                                // answered with No afterwards, so an Esc wrongly taken as No would
                                // give the same result.
                                EXPECT_TRUE(box.isVisible());
                                box.ButtonFor(kIdNo)->click();
                            }),
              kIdNo);
    // An OK-only box: Esc counts as OK.
    EXPECT_EQ(PresentAndAct(Request(2019, 0x40),
                            [](PromptBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
              kIdOk);
    // With OK and Cancel in the box, Esc must choose Cancel although OK is the default button.
    EXPECT_EQ(PresentAndAct(Request(2056, 0x31),
                            [](PromptBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
              kIdCancel);
    // The close button takes the same way as Esc and ends in Cancel.
    EXPECT_EQ(PresentAndAct(Request(2203, 0x33), [](PromptBox& box) { box.close(); }),
              kIdCancel);
}

TEST(QtPromptPresenter, F1AsksForTheMessagesHelp) {
    RecordingHelp help;
    EXPECT_EQ(PresentAndAct(Request(2044, 0x33),
                            [](PromptBox& box) {
                                QTest::keyClick(&box, Qt::Key_F1);
                                // F1 must not end the box; the Yes that follows is the only
                                // answer.
                                EXPECT_TRUE(box.isVisible());
                                box.ButtonFor(kIdYes)->click();
                            }),
              kIdYes);
    // The environment's own message asks by its id, with an empty topic.
    EXPECT_EQ(help.requests(), (std::vector<RecordingHelp::Request>{{2044, {}}}));
}

// A plug-in numbers its messages on its own (several use 1300), so F1 on its box names the
// plug-in's page; the English box (id + 10000) asks for the same page as the Japanese one.
TEST(QtPromptPresenter, F1OnAPluginsBoxAsksForThePluginsPage) {
    RecordingHelp help;
    QtPromptPresenter presenter;
    // PromptFromModule() takes no presenter, so this one has to be installed for the prompts to
    // reach it. The previous one is kept for putting back.
    PromptPresenter* previous = SetPromptPresenter(&presenter);
    for (int id : {1300, 11300}) {
        // A single-shot timer fires once, so each round needs its own.
        QTimer::singleShot(0, [] {
            auto* box = dynamic_cast<PromptBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The module name is known to the box itself, which read it while the plug-in's prompt
            // was being raised.
            EXPECT_EQ(box->module(), "lkq3v0p");
            QTest::keyClick(box, Qt::Key_F1);
            // The box is still up after F1 and needs this click to end.
            box->ButtonFor(kIdOk)->click();
        });
        EXPECT_EQ(PromptFromModule("lkq3v0p", Request(id, 0x30)), kIdOk);
    }
    // Must happen before the local presenter goes out of scope, or the service would keep a
    // pointer to a dead object.
    SetPromptPresenter(previous);
    // The environment's own box after it asks by its id again.
    EXPECT_EQ(PresentAndAct(Request(2044, 0x30),
                            [](PromptBox& box) {
                                // The plug-in's name applied to its own prompts and is gone again
                                // here.
                                EXPECT_TRUE(box.module().empty());
                                QTest::keyClick(&box, Qt::Key_F1);
                                box.ButtonFor(kIdOk)->click();
                            }),
              kIdOk);
    // Requests in order: 1300 and 11300 give the same page, as 11300 % 10000 is 1300. The
    // environment's message carries its id and no topic.
    EXPECT_EQ(help.requests(), (std::vector<RecordingHelp::Request>{
                                   {0, "lkq3v0p/1300.html"}, {0, "lkq3v0p/1300.html"}, {2044, {}}}));
}

TEST(PromptBox, ButtonTextsComeFromTheJapaneseTranslation) {
    QTranslator translator;
    ASSERT_TRUE(translator.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // The translator is needed just while the box is built, since the standard buttons get their
    // texts then. It is removed before the checks, so a failing one cannot leave it installed for
    // other tests.
    QCoreApplication::installTranslator(&translator);
    PromptBox box(Request(2077, 0x33), nullptr);
    QCoreApplication::removeTranslator(&translator);
    const QString yes = box.ButtonFor(kIdYes)->text();
    const QString no = box.ButtonFor(kIdNo)->text();
    const QString cancel = box.ButtonFor(kIdCancel)->text();
    // Only part of the text is compared, as a translated button may also carry a shortcut letter.
    EXPECT_TRUE(yes.contains(QString::fromUtf8("はい"))) << yes.toStdString();
    EXPECT_TRUE(no.contains(QString::fromUtf8("いいえ"))) << no.toStdString();
    EXPECT_TRUE(cancel.contains(QString::fromUtf8("キャンセル"))) << cancel.toStdString();
}

// Every style of the message tables as a user sees it (build/gui-shots/prompt-styles/).
TEST(PromptBox, ShotsOfEveryStyle) {
    // Without Japanese fonts the pictures would not show the texts as a user sees them, so the
    // test is skipped, not failed.
    if (const QString missing = testing::missing_japanese_fonts(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    SetUpJapaneseUi(*QCoreApplication::instance());
    QApplication::setApplicationDisplayName("Orvex");
    struct Shot {
        unsigned style;
        const char* name;
        const char* text;
    } shots[] = {
        {0x10, "stop-ok", "F0202: ﾒﾓﾘが足りません。"},
        {0x30, "exclamation-ok", "E1012: \"%s\" は複数個含めることはできません。"},
        {0x31, "exclamation-ok-cancel", "Q2702: 続けますか?"},
        {0x33, "exclamation-yes-no-cancel", "Q2000: main.c への変更を保存しますか?"},
        {0x34, "exclamation-yes-no", "Q2006: ｷｰ割り当てを変更しました。\r\nﾚｼﾞｽﾄﾘに書き込みますか?"},
        {0x134, "exclamation-yes-no-default-no", "Q2204: 削除しますか?"},
        {0x40, "information-ok", "I3200: 文字列が見つかりません。"},
        {0x41, "information-ok-cancel", "E1017: 続けますか?"},
        {0x43, "information-yes-no-cancel", "ﾁｪｯｸｲﾝしますか?"},
        {0x44, "information-yes-no", "ﾁｪｯｸｱｳﾄしますか?"},
    };
    for (const Shot& s : shots) {
        PromptBox box(Request(2000, s.style, s.text), nullptr);
        // show() returns at once, unlike exec(), so the box can be grabbed without anyone
        // answering it.
        box.show();
        EXPECT_TRUE(testing::save_shot("prompt-styles", s.name, box.grab().toImage()));
        box.hide();
    }
    // The display name belongs to the whole application and would otherwise carry over into later
    // tests.
    QApplication::setApplicationDisplayName("");
}

} // namespace
} // namespace q3v::ui
