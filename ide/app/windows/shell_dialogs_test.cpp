/*
 * Drives the message dialog and the About dialog through their real modal loops and checks
 * buttons, end codes, layout and prompts. A zero timer queued before DoModal acts on the open
 * dialog and has to end it, or the call would not return; RunModal does this for message dialogs
 * and AboutWindow's Open for About. MessagesShown is global and registry values outlive a test, so
 * the two fixtures clean up after each one. The About tests also need the environment set by the
 * test launcher.
 */
#include "ide/app/message_box.h"
#include "ide/app/messages.h"
#include "ide/app/windows/about_dlg.h"
#include "ide/app/windows/message_dlg.h"
#include "ide/app/windows/message_scenario_hooks.h"
#include "ide/app/windows/recorded_prompts_for_tests.h"
#include "ide/app/windows/res/shell_templates.h"
#include "platform/registry.h"
#include "platform/version_record.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

// ---- the common message dialog ------------------------------------------------------------

const ui::FixedFontMetrics kMetrics(6, 12, 12);

// Runs the dialog modally; `act` runs once it is up.
int RunModal(CMessageDlg& dlg, std::function<void(CMessageDlg&)> act) {
    // The callback runs inside the modal loop, where the dialog must be both Qt's active modal
    // widget and the one CurrentMessageDialog reports. The code act ends the dialog with is what
    // RunModal returns.
    QTimer::singleShot(0, [&dlg, act] {
        EXPECT_EQ(QApplication::activeModalWidget(), &dlg);
        EXPECT_EQ(CurrentMessageDialog(), &dlg);
        act(dlg);
    });
    return dlg.DoModal();
}

void Click(CMessageDlg& dlg, int id) {
    auto* b = dlg.ItemAs<QAbstractButton>(id);
    // click() also works on a hidden button, so visibility is checked first; a test cannot press
    // what a user would not see.
    ASSERT_TRUE(b && b->isVisible()) << id;
    b->click();
}

// Labels of the visible buttons, taken in the order 1, 2, 3, so one comparison checks both which
// buttons show and what they say.
std::vector<std::string> ShownButtons(const CMessageDlg& dlg) {
    std::vector<std::string> labels;
    for (int id : {kIdcButton1, kIdcButton2, kIdcButton3})
        if (dlg.Item(id)->isVisible()) labels.push_back(dlg.ItemText(id));
    return labels;
}

struct MessageDlgWindow : ::testing::Test {
    // One test turns MessagesShown off; putting it back here rather than in the test body covers a
    // body that leaves early on a failed assertion.
    void TearDown() override { MessagesShown = true; }
};

TEST_F(MessageDlgWindow, KindFourButtonsEscAndCheckState) {
    {
        CMessageDlg dlg(nullptr, &kMetrics);
        dlg.m_nKind = 4;
        dlg.m_strText = "Q: update?";
        // Starts at 1 so that the 0 checked afterwards can only come from the dialog writing the
        // state back.
        dlg.m_nCheckState = 1;
        EXPECT_EQ(RunModal(dlg,
                      [](CMessageDlg& d) {
                          EXPECT_EQ(ShownButtons(d),
                                    (std::vector<std::string>{"はい(Y)", "いいえ(N)"}));
                          EXPECT_FALSE(d.Item(kIdcCheck)->isVisible());
                          QTest::keyClick(&d, Qt::Key_Escape); // ignored
                          EXPECT_TRUE(d.isVisible());
                          Click(d, kIdcButton2);
                      }),
                  kMessageDlgButton2);
        EXPECT_EQ(dlg.m_nCheckState, 0); // the hidden box was read: not ticked
    }
    {
        CMessageDlg dlg(nullptr, &kMetrics);
        dlg.m_nKind = 4;
        // The check box changes the button set of kind 4: without it there are two buttons, with
        // it a third, cancel, appears.
        dlg.m_bShowCheckBox = true;
        EXPECT_EQ(RunModal(dlg,
                      [](CMessageDlg& d) {
                          EXPECT_EQ(ShownButtons(d), (std::vector<std::string>{
                                                         "はい(Y)", "いいえ(N)", "ｷｬﾝｾﾙ"}));
                          EXPECT_EQ(d.ItemText(kIdcCheck), "すべての更新されたﾌｧｲﾙに適用(&A)");
                          d.ItemAs<QCheckBox>(kIdcCheck)->setChecked(true);
                          Click(d, kIdcButton2);
                      }),
                  kMessageDlgButton2);
        EXPECT_EQ(dlg.m_nCheckState, 1);
    }
    {
        // Kind 5: button 2 leaves the state as it came in; button 3 ends with 12 for 2228.
        CMessageDlg dlg(nullptr, &kMetrics);
        dlg.m_nKind = 5;
        dlg.m_bShowCheckBox = true;
        dlg.m_nCheckState = 0;
        RunModal(dlg, [](CMessageDlg& d) {
            d.ItemAs<QCheckBox>(kIdcCheck)->setChecked(true);
            Click(d, kIdcButton2);
        });
        EXPECT_EQ(dlg.m_nCheckState, 0);
        CMessageDlg third(nullptr, &kMetrics);
        third.m_nKind = 2228;
        third.m_bShowCheckBox = true;
        EXPECT_EQ(RunModal(third, [](CMessageDlg& d) { Click(d, kIdcButton3); }), kMessageDlgButton3);
    }
    EXPECT_EQ(CurrentMessageDialog(), nullptr);
}

TEST_F(MessageDlgWindow, EndCodesAndEsc) {
    // Each case gives the kind, what the user does and the code DoModal must return. The same key
    // can count differently by kind: Esc ends kind 3 but not kind 2111.
    struct Case {
        int kind;
        std::function<void(CMessageDlg&)> act;
        int code;
    } cases[] = {
        {0, [](CMessageDlg& d) { Click(d, kIdcButton1); }, kMessageDlgButton1},
        {3, [](CMessageDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, kMessageDlgEsc},
        {3, [](CMessageDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }, kMessageDlgButton1},
        {2101, [](CMessageDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, kMessageDlgEsc},
        {2111,
         [](CMessageDlg& d) {
             // Neither Esc nor closing the window ends kind 2111; the dialog must still be up
             // after both, and button 1 is the way out used here.
             QTest::keyClick(&d, Qt::Key_Escape);
             d.close();
             EXPECT_TRUE(d.isVisible());
             Click(d, kIdcButton1);
         },
         kMessageDlgButton1},
        // A kind outside the tables: no text, no buttons, only Esc closes it.
        {77,
         [](CMessageDlg& d) {
             EXPECT_TRUE(ShownButtons(d).empty());
             // The loop below sets the text to "text" for this kind too, so the empty item shows
             // that an unknown kind drops it.
             EXPECT_EQ(d.ItemText(kIdcMessageText), "");
             // With no button shown, Return has nothing to press and the dialog stays.
             QTest::keyClick(&d, Qt::Key_Return);
             EXPECT_TRUE(d.isVisible());
             QTest::keyClick(&d, Qt::Key_Escape);
         },
         kMessageDlgEsc},
    };
    for (const Case& c : cases) {
        CMessageDlg dlg(nullptr, &kMetrics);
        dlg.m_nKind = c.kind;
        dlg.m_strText = "text";
        EXPECT_EQ(RunModal(dlg, c.act), c.code) << c.kind;
    }
}

TEST_F(MessageDlgWindow, KindTwoEndsWithTheRepeatCommand) {
    CMessageDlg dlg(nullptr, &kMetrics);
    dlg.m_nKind = 2;
    dlg.m_nRepeatCommand = 30430;
    EXPECT_EQ(RunModal(dlg,
                  [](CMessageDlg& d) {
                      // 30431 is one off the repeat command, so it is not handled and the dialog
                      // stays; 30430 matches and itself becomes the result of DoModal.
                      EXPECT_FALSE(d.OnCommand(30431, 0));
                      EXPECT_TRUE(d.isVisible());
                      d.OnCommand(30430, 0);
                  }),
              30430);
    // Another kind ignores the command.
    CMessageDlg other(nullptr, &kMetrics);
    other.m_nKind = 8;
    other.m_nRepeatCommand = 30430;
    EXPECT_EQ(RunModal(other,
                  [](CMessageDlg& d) {
                      d.OnCommand(30430, 0);
                      EXPECT_TRUE(d.isVisible());
                      Click(d, kIdcButton2);
                  }),
              kMessageDlgButton2);
}

TEST_F(MessageDlgWindow, NameListKindsAreDroppedWhileMessagesAreOff) {
    MessagesShown = false;
    for (int kind : {2181, 2206}) {
        CMessageDlg dlg(nullptr, &kMetrics);
        dlg.m_nKind = kind;
        dlg.m_bShowFileList = true;
        dlg.m_astrFiles = {"a.c"};
        // DoModal is called without a queued timer: a dropped dialog returns kMessageDlgDropped
        // without being shown, so there is nothing to click.
        EXPECT_EQ(dlg.DoModal(), kMessageDlgDropped) << kind;
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(CurrentMessageDialog(), nullptr);
    }
    CMessageDlg shown(nullptr, &kMetrics); // other kinds still show
    shown.m_nKind = 2113;
    EXPECT_EQ(RunModal(shown, [](CMessageDlg& d) { Click(d, kIdcButton1); }), kMessageDlgButton1);
}

TEST_F(MessageDlgWindow, LayoutFollowsTheText) {
    CMessageDlg one(nullptr, &kMetrics);
    one.m_nKind = 9;
    // kMetrics counts 6 pixels a character, so 30 characters are 180 wide; the message item adds
    // 20 and gets 200. One line is 12 high.
    one.m_strText = std::string(30, 'a');
    RunModal(one, [](CMessageDlg& d) {
        const QRect message = d.Item(kIdcMessageText)->geometry();
        EXPECT_EQ(message.top(), 28);
        // QRect::right() is left + width - 1, so the + 1 gives the first pixel past the icon; the
        // gap to the text is 20 pixels.
        EXPECT_EQ(message.left(), d.Item(kIdcMessageIcon)->geometry().right() + 1 + 20);
        EXPECT_EQ(message.width(), 180 + 20);
        EXPECT_EQ(message.height(), 12);
        EXPECT_EQ(d.width(), d.layout().client_width);
        EXPECT_EQ(d.height(), d.layout().client_height);
        const QRect ok = d.Item(kIdcButton1)->geometry();
        EXPECT_EQ(ok.left() + ok.width() / 2, d.layout().client_width / 2);
        // Centred on the screen without an owner.
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // Two pixels of slack absorb the rounding of halved widths and heights.
        EXPECT_LE(std::abs(d.frameGeometry().center().x() - centre.x()), 2);
        EXPECT_LE(std::abs(d.frameGeometry().center().y() - centre.y()), 2);
        Click(d, kIdcButton1);
    });

    CMessageDlg two(nullptr, &kMetrics);
    two.m_nKind = 1;
    // The line break makes two lines of 12, so the height is 24, and the text starts at 18 instead
    // of 28. The item itself holds a plain \n where the input had \r\n.
    two.m_strText = "E1234: first line\r\nsecond line";
    two.m_bShowFileList = true; // with no names: list and label stay hidden
    RunModal(two, [](CMessageDlg& d) {
        EXPECT_EQ(d.Item(kIdcMessageText)->geometry().top(), 18);
        EXPECT_EQ(d.Item(kIdcMessageText)->geometry().height(), 24);
        EXPECT_EQ(d.ItemText(kIdcMessageText), "E1234: first line\nsecond line");
        EXPECT_FALSE(d.Item(kIdcFileList)->isVisible());
        EXPECT_FALSE(d.Item(kIdcListLabel)->isVisible());
        Click(d, kIdcButton1);
    });

    CMessageDlg list(nullptr, &kMetrics);
    list.m_nKind = 2181;
    list.m_strText = "E1023: files are missing";
    list.m_bShowFileList = true;
    list.m_astrFiles = {"/w/a.c", "/w/b.c"};
    RunModal(list, [](CMessageDlg& d) {
        auto* names = d.ItemAs<QListWidget>(kIdcFileList);
        ASSERT_TRUE(names && names->isVisible());
        EXPECT_EQ(names->count(), 2);
        EXPECT_EQ(names->item(1)->text(), "/w/b.c");
        // The list ends 15 pixels before the right edge of the dialog; + 1 again turns Qt's
        // inclusive right edge into an exclusive one.
        EXPECT_EQ(names->geometry().right() + 1, d.width() - 15);
        EXPECT_TRUE(d.Item(kIdcListLabel)->isVisible());
        EXPECT_EQ(d.ItemText(kIdcListLabel), "見つからなかったﾌｧｲﾙ(&F) :");
        Click(d, kIdcButton1);
    });
}

TEST_F(MessageDlgWindow, ScenarioWordsFillTheDialog) {
    CMessageDlg dlg(nullptr, &kMetrics);
    // FillMessageDlg returns an error or nothing, so false means success. The first word is the
    // text, with \n turned into \r\n; the rest are key=value options, and files= is split at the
    // bar.
    EXPECT_FALSE(FillMessageDlg(dlg, "2181", {"line 1\nline 2", "check=1", "files=a.c|b.c",
                                              "repeat=30430"}));
    EXPECT_EQ(dlg.m_nKind, 2181);
    EXPECT_EQ(dlg.m_strText, "line 1\r\nline 2");
    // check=1 does two things: it shows the box and sets its state to 1.
    EXPECT_TRUE(dlg.m_bShowCheckBox);
    EXPECT_EQ(dlg.m_nCheckState, 1);
    EXPECT_EQ(dlg.m_astrFiles, (std::vector<std::string>{"a.c", "b.c"}));
    EXPECT_EQ(dlg.m_nRepeatCommand, 30430);
    // The kind must be a number; the returned message quotes the word that was refused.
    const auto bad_kind = FillMessageDlg(dlg, "four", {});
    ASSERT_TRUE(bad_kind);
    EXPECT_NE(bad_kind->message.find("bad kind 'four'"), std::string::npos);
    // The first word may be free text, but a second one that is no known option is refused.
    const auto extra = FillMessageDlg(dlg, "4", {"text", "more text"});
    ASSERT_TRUE(extra);
    EXPECT_NE(extra->message.find("unknown option 'more text'"), std::string::npos);
}

// ---- About --------------------------------------------------------------------------------

struct FakeProject : AboutProject {
    // path and series are plain fields so that a test can empty one: an empty path stands for no
    // open project, an empty series for a project without one.
    std::string path = "/w/demo/demo.prj";
    std::string series = "Q3V0";
    std::string GetCurPrjFilePath(bool) const override { return path; }
    std::string GetCurPrjSeries() const override { return series; }
};

// Opens whatever it is asked for, so the device tree does not depend on a real file. With
// SecondName empty, the expected line is the device name and the version: Q3V0A12 V1.02.
struct FakeDevice : AboutDeviceFile {
    bool OpenDevice(const std::string&) override { return true; }
    std::string DeviceName() const override { return "Q3V0A12"; }
    std::string SecondName() const override { return ""; }
    std::string FilePath() const override { return "/opt/q3v0/dev/dq3v0a12.q3v"; }
    std::string GetVersionText() const override { return "V1.02"; }
};

// An unset Q3V_STAGE gives /bin/ and the program; the check is needed because a std::string must
// not be built from a null pointer.
std::string Staged(const char* program) {
    const char* stage = std::getenv("Q3V_STAGE");
    return std::string(stage ? stage : "") + "/bin/" + program;
}

// Flattens a tree into pairs of a top line and its child's text. An entry without exactly one
// child gets "?", so a wrong shape fails the comparison instead of crashing on child(0).
std::vector<std::pair<std::string, std::string>> Items(QTreeWidget* tree) {
    std::vector<std::pair<std::string, std::string>> items;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        items.emplace_back(top->text(0).toStdString(),
                           top->childCount() == 1 ? top->child(0)->text(0).toStdString() : "?");
    }
    return items;
}

struct AboutWindow : ::testing::Test {
    void SetUp() override {
        RegisterStrings();
        // A failed assertion in SetUp keeps the test body from running, so no dialog opens without
        // the launcher's registry.
        ASSERT_TRUE(std::getenv("Q3V_REGISTRY")) << "runs under the test launcher";
        using platform::RootKey;
        const std::string kav = kDeviceRegistrationKey;
        platform::registry_set(RootKey::local_machine, kav + "Q3V0", "Dev", "Q3V0A.12.x");
        // The values are named 1 and 2, and the tool tree is expected in that order: ocq3v0 first,
        // then raq3v0.
        platform::registry_set(RootKey::local_machine, kav + "Q3V0A.VER", "1", Staged("ocq3v0"));
        platform::registry_set(RootKey::local_machine, kav + "Q3V0A.VER", "2", Staged("raq3v0"));
    }
    void TearDown() override {
        platform::registry_delete_key(platform::RootKey::local_machine, "Software\\KAV Tools");
    }
    // Opens the dialog, hands it to `look`, closes it with OK.
    void Open(AboutProject& project, std::function<void(CAboutDlg&)> look) {
        FakeDevice device;
        CAboutDlg dlg(nullptr, project, device, Staged("lkq3v0"));
        // Capturing by reference works because DoModal returns before Open's locals go. Item 1 is
        // OK, and its click must give kIdOk.
        QTimer::singleShot(0, [&] {
            look(dlg);
            dlg.ItemAs<QAbstractButton>(1)->click();
        });
        EXPECT_EQ(dlg.DoModal(), ui::kIdOk);
    }
};

TEST_F(AboutWindow, TreesVersionLineAndTexts) {
    FakeProject project;
    // Recording starts before the dialog opens, so a prompt raised on the way up would be caught;
    // a full registration must raise none.
    testing::PromptRecording prompts;
    Open(project, [](CAboutDlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Orvexのﾊﾞｰｼﾞｮﾝ情報");
        // The product name is read from raq3v0's version record yet expected in front of both
        // tools, so the two programs must carry the same name.
        const std::string product =
            platform::read_version_record(Staged("raq3v0"))->at("ProductName");
        EXPECT_EQ(Items(d.ItemAs<QTreeWidget>(kIdcToolTree)),
                  (std::vector<std::pair<std::string, std::string>>{
                      {product + " ocq3v0", Staged("ocq3v0")},
                      {product + " raq3v0", Staged("raq3v0")}}));
        EXPECT_EQ(Items(d.ItemAs<QTreeWidget>(kIdcDeviceTree)),
                  (std::vector<std::pair<std::string, std::string>>{
                      {"Q3V0A12 V1.02", "/opt/q3v0/dev/dq3v0a12.q3v"}}));
        // These labels are looked up by their text among the dialog's QLabel children, not by item
        // id.
        QStringList labels;
        for (auto* l : d.findChildren<QLabel*>()) labels << l->text();
        EXPECT_TRUE(labels.contains(QString::fromStdString(OwnVersionLine(Staged("lkq3v0")))))
            << labels.join(" / ").toStdString();
        EXPECT_TRUE(labels.contains("Integrated Development Environment Platform"));
        EXPECT_TRUE(labels.contains("ﾂｰﾙ情報："));
    });
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(AboutWindow, NoProjectAndMissingRegistration) {
    FakeProject none;
    // Without a project both trees stay empty, the device tree included.
    none.path.clear();
    Open(none, [](CAboutDlg& d) {
        EXPECT_EQ(d.ItemAs<QTreeWidget>(kIdcToolTree)->topLevelItemCount(), 0);
        EXPECT_EQ(d.ItemAs<QTreeWidget>(kIdcDeviceTree)->topLevelItemCount(), 0);
    });

    testing::PromptRecording prompts;
    FakeProject no_series;
    // Without a series the tool tree is empty, but the device entry still shows. This opening
    // gives the first recorded prompt, kMsgNoDeviceInfo.
    no_series.series.clear();
    Open(no_series, [](CAboutDlg& d) {
        EXPECT_EQ(d.ItemAs<QTreeWidget>(kIdcToolTree)->topLevelItemCount(), 0);
        EXPECT_EQ(d.ItemAs<QTreeWidget>(kIdcDeviceTree)->topLevelItemCount(), 1);
    });
    // Now the series is known but the version key is gone: the tool tree is empty again and the
    // second prompt is kMsgNoVersionKey. The order of the two openings fixes the order checked
    // below.
    platform::registry_delete_key(platform::RootKey::local_machine,
                                  std::string(kDeviceRegistrationKey) + "Q3V0A.VER");
    FakeProject project;
    Open(project, [](CAboutDlg& d) {
        EXPECT_EQ(d.ItemAs<QTreeWidget>(kIdcToolTree)->topLevelItemCount(), 0);
    });
    // ASSERT rather than EXPECT, because the lines below index both entries.
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown()[0].id, kMsgNoDeviceInfo);
    EXPECT_EQ(prompts.shown()[0].text.substr(0, 7), "E1412: ");
    EXPECT_EQ(prompts.shown()[1].id, kMsgNoVersionKey);
    EXPECT_EQ(prompts.shown()[1].text.substr(0, 7), "E1717: ");
}

} // namespace
} // namespace q3v::ide::app
