/*
 * Runs a real MdiFrameWnd with children, a menu model, a command router and a status bar, and
 * checks what users of the frame can see: window order, list texts, routed commands, activation
 * news, placement and prompts. The fixture shows the frame first, and its Add helper puts in
 * children that write their activation changes to a shared log. Tests then act through the frame,
 * the router or events sent straight to a widget, and let the event loop run before reading
 * results that arrive late.
 */
#include "ui/core/menu_model.h"
#include "ui/core/string_table.h"
#include "ui/qt/mdi_child.h"
#include "ui/qt/mdi_frame.h"
#include "ui/qt/splitter_wnd.h"
#include "ui/qt/status_bar.h"
#include "ui/qt/status_service.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q3v::ui {
namespace {

// A child that records its activation changes and can refuse to close.
class RecordingChild : public MdiChildWnd {
public:
    // The title doubles as the child's name in the log and in the lists the tests compare, so a
    // test gives its children different titles.
    RecordingChild(const QString& title, std::vector<std::string>* log) : log_(log) {
        setWindowTitle(title);
        SetClient(new QLabel(title));
        resize(200, 150);
    }
    bool refuse_close = false;

protected:
    void OnMDIActivate(bool active, MdiChildWnd* other) override {
        // With b taking over from a, the leaving child writes "-a other=b" and the new one "+b
        // other=a".
        log_->push_back((active ? "+" : "-") + windowTitle().toStdString() + " other=" +
                        (other ? other->windowTitle().toStdString() : "none"));
    }
    bool OnClose() override { return !refuse_close; }

private:
    // Not owned; it must outlive the child.
    std::vector<std::string>* log_;
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.resize(800, 600);
        frame.show();
        // Needs a shown frame: a child counts as still open, and records its normal rectangle,
        // only while visible. A failed assertion here makes the test body be skipped.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }
    RecordingChild* Add(const char* title) {
        // Adding the child hands it to the MDI area, and AddChild sets it to delete itself on
        // close, so the returned pointer must not be used once a close was accepted and events
        // have run.
        auto* c = new RecordingChild(title, &log);
        frame.AddChild(c);
        QApplication::processEvents();
        return c;
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> t;
        for (MdiChildWnd* c : frame.WindowList()) t.push_back(c->windowTitle().toStdString());
        return t;
    }
    // The window list as the menu shows it: "text *" for the checked entry.
    std::vector<std::string> ListTexts() {
        std::vector<std::string> t;
        for (const auto& e : model.WindowListItems()) t.push_back(e.text + (e.checked ? " *" : ""));
        return t;
    }
    // Members are destroyed in reverse order: the frame goes first, with its children, while the
    // model, router and log they point to still exist.
    MenuModel model;
    CommandRouter router; // outlives the frame
    std::vector<std::string> log;
    MdiFrameWnd frame;
};

// Drags `urls` onto `target` and drops them there; whether the drop was taken.
bool DropOn(QWidget* target, const QList<QUrl>& urls) {
    QMimeData mime;
    mime.setUrls(urls);
    const QPointF at(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A drag refused on entry gets no drop event, as with a real drag, and counts as not taken.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

TEST_F(FrameTest, DroppedFilesReachTheFrameHookInDropOrder) {
    QTemporaryDir dir;
    std::vector<std::vector<std::string>> drops;
    frame.SetDropHandler([&](const std::vector<std::string>& paths) { drops.push_back(paths); });
    const QString d = dir.path();
    // Three local files in an order that is not alphabetical, one with a non-ASCII name, plus a
    // web address between them. The address must vanish without disturbing the order of the rest.
    const QList<QUrl> urls = {QUrl::fromLocalFile(d + "/b.c"), QUrl("https://example.invalid/x.c"),
                              QUrl::fromLocalFile(d + "/ソース.h"), QUrl::fromLocalFile(d + "/a.c")};
    // Frame and client area have a drop target each; the check for exactly one call shows that a
    // drop on one is not reported by the other as well.
    for (QWidget* target : {static_cast<QWidget*>(&frame), static_cast<QWidget*>(frame.MdiClient())}) {
        SCOPED_TRACE(target->objectName().toStdString());
        drops.clear();
        EXPECT_TRUE(DropOn(target, urls));
        const std::string s = d.toStdString();
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0], (std::vector<std::string>{s + "/b.c", s + "/ソース.h", s + "/a.c"}));
        // No local file: refused, the hook hears nothing.
        drops.clear();
        EXPECT_FALSE(DropOn(target, {QUrl("https://example.invalid/x.c")}));
        EXPECT_TRUE(drops.empty());
    }
}

TEST_F(FrameTest, WindowListFollowsTheZOrderWithTheActiveWindowFirst) {
    frame.SetWindowListModel(&model);
    RecordingChild* a = Add("a.c");
    Add("b.c");
    RecordingChild* cd = Add("c&d.c");
    // Newest first, since AddChild activates each newcomer and so raises it.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"c&d.c", "b.c", "a.c"}));
    // "&" in a title is shown, not taken as a mnemonic.
    EXPECT_EQ(ListTexts(), (std::vector<std::string>{"&1 c&&d.c *", "&2 b.c", "&3 a.c"}));
    frame.MDIActivate(a);
    EXPECT_EQ(frame.MDIGetActive(), a);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"a.c", "c&d.c", "b.c"}));
    EXPECT_EQ(ListTexts(), (std::vector<std::string>{"&1 a.c *", "&2 c&&d.c", "&3 b.c"}));
    // The order is a, c&d, b here, so offset 2 picks b.c, which moves to the front: b, a, c&d.
    // Offset 3 equals the list size and is refused.
    EXPECT_TRUE(frame.ActivateListEntry(kFirstMdiChild + 2));
    EXPECT_EQ(frame.MDIGetActive()->windowTitle(), "b.c");
    EXPECT_FALSE(frame.ActivateListEntry(kFirstMdiChild + 3));
    // A title change alone must refresh the menu; the entry keeps its place because the stacking
    // is unchanged.
    cd->setWindowTitle("e.c");
    EXPECT_EQ(ListTexts(), (std::vector<std::string>{"&1 b.c *", "&2 a.c", "&3 e.c"}));
    ASSERT_TRUE(cd->MDIDestroy());
    QApplication::processEvents();
    EXPECT_EQ(ListTexts(), (std::vector<std::string>{"&1 b.c *", "&2 a.c"}));
}

TEST_F(FrameTest, WindowListShowsAtMostNineWindows) {
    frame.SetWindowListModel(&model);
    for (int i = 0; i < 11; ++i) Add(qPrintable(QString("w%1").arg(i)));
    // The frame hands over all eleven titles, w10 down to w0, and the model keeps the first nine.
    // The ninth is therefore w2, while w1 and w0 are left out.
    const auto texts = ListTexts();
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0], "&1 w10 *");
    EXPECT_EQ(texts[8], "&9 w2");
}

TEST_F(FrameTest, FrameAndActiveChildAreOnTheRouteAndServeTheWindowCommands) {
    frame.SetRouter(&router);
    EXPECT_EQ(router.Target(RouteLevel::main_frame), &frame);
    EXPECT_EQ(router.Target(RouteLevel::child_frame), nullptr);
    // Without a window the window commands are disabled and never run.
    EXPECT_FALSE(router.Update(kIdWindowCascade).enabled);
    // Disabled rather than unhandled: the frame is on the route and knows these commands, but its
    // update handlers switch them off when there is no child.
    EXPECT_EQ(router.Execute(kIdWindowCascade, CommandSource::menu), CommandResult::disabled);
    EXPECT_EQ(router.Execute(kFirstMdiChild, CommandSource::menu), CommandResult::disabled);
    RecordingChild* a = Add("a");
    RecordingChild* b = Add("b");
    EXPECT_EQ(router.Target(RouteLevel::child_frame), b);
    EXPECT_TRUE(router.Update(kIdWindowCascade).enabled);
    // List entry 2 is the window behind the active one.
    EXPECT_EQ(router.Update(kFirstMdiChild).check, 1);
    EXPECT_EQ(router.Update(kFirstMdiChild + 1).check, 0);
    EXPECT_FALSE(router.Update(kFirstMdiChild + 2).enabled);
    // The order is b, a, so offset 1 activates a, and the child-frame level of the route must
    // follow.
    EXPECT_EQ(router.Execute(kFirstMdiChild + 1, CommandSource::menu), CommandResult::ran);
    EXPECT_EQ(frame.MDIGetActive(), a);
    EXPECT_EQ(router.Target(RouteLevel::child_frame), a);
    EXPECT_EQ(router.Execute(kIdWindowTileVert, CommandSource::button), CommandResult::ran);
    // Vertical tiling calls MDITile(false), which makes columns: the tops agree and the left edges
    // differ.
    EXPECT_EQ(a->geometry().top(), b->geometry().top());
    // The split is the child's command: a child without a splitter cannot split.
    EXPECT_FALSE(router.Update(kIdWindowSplit).enabled);
    // Closing the active child first takes it off the route; the activation of the next one then
    // puts b there. After the last close nothing refills the level, so it stays null.
    ASSERT_TRUE(a->MDIDestroy());
    QApplication::processEvents();
    EXPECT_EQ(router.Target(RouteLevel::child_frame), b);
    ASSERT_TRUE(b->MDIDestroy());
    QApplication::processEvents();
    EXPECT_EQ(router.Target(RouteLevel::child_frame), nullptr);
}

TEST_F(FrameTest, TheSplitCommandMakesAtMostTwoRows) {
    frame.SetRouter(&router);
    auto* c = new MdiChildWnd;
    // The splitter has to be the client itself, as Splitter() casts the child's widget and does
    // not search deeper.
    c->SetClient(new SplitterWnd([](int) { return new QLabel("pane"); }));
    frame.AddChild(c);
    QApplication::processEvents();
    EXPECT_TRUE(router.Update(kIdWindowSplit).enabled);
    EXPECT_EQ(router.Execute(kIdWindowSplit, CommandSource::key), CommandResult::ran);
    EXPECT_EQ(c->Splitter()->GetRowCount(), 2);
    // One row is below the limit and two are not, so the update handler disables the command and
    // the second Execute never reaches SplitRow.
    EXPECT_FALSE(router.Update(kIdWindowSplit).enabled);
    EXPECT_EQ(router.Execute(kIdWindowSplit, CommandSource::macro), CommandResult::disabled);
    EXPECT_EQ(c->Splitter()->GetRowCount(), 2);
}

TEST_F(FrameTest, ActivationTellsBothChildrenAndTheLastCloseTellsNone) {
    std::vector<MdiChildWnd*> seen;
    QObject::connect(&frame, &MdiFrameWnd::childActivated, [&](MdiChildWnd* c) { seen.push_back(c); });
    RecordingChild* a = Add("a");
    RecordingChild* b = Add("b");
    EXPECT_EQ(log, (std::vector<std::string>{"+a other=none", "-a other=b", "+b other=a"}));
    log.clear();
    // The list is b, a, and MDINext takes the entry behind the front one, which is a.
    frame.MDINext();
    EXPECT_EQ(frame.MDIGetActive(), a);
    EXPECT_EQ(log, (std::vector<std::string>{"-b other=a", "+a other=b"}));
    ASSERT_TRUE(b->MDIDestroy());
    QApplication::processEvents();
    ASSERT_TRUE(a->MDIDestroy());
    QApplication::processEvents();
    ASSERT_FALSE(seen.empty());
    // ChildGoing has already cleared the active child when the area reports null. The frame's
    // had_child_ flag still lets that report through, so the signal goes out with null.
    EXPECT_EQ(seen.back(), nullptr);
    EXPECT_EQ(frame.MDIGetActive(), nullptr);
    EXPECT_TRUE(frame.WindowList().empty());
}

TEST_F(FrameTest, ARefusedCloseKeepsTheWindow) {
    RecordingChild* a = Add("a");
    a->refuse_close = true;
    // OnClose returning false makes closeEvent ignore the event, so close() and with it MDIDestroy
    // give false.
    EXPECT_FALSE(a->MDIDestroy());
    QApplication::processEvents();
    EXPECT_EQ(frame.WindowList().size(), 1u);
    a->refuse_close = false;
    EXPECT_TRUE(a->MDIDestroy());
}

TEST_F(FrameTest, MaximiseRestoreAndPlacementKeepTheNormalRectangle) {
    RecordingChild* a = Add("a");
    const QRect normal(10, 20, 300, 200);
    a->SetPlacement({normal, false});
    EXPECT_EQ(a->GetPlacement(), (WindowPlacement{normal, false}));
    frame.MDIMaximize(a);
    bool maximized = false;
    EXPECT_EQ(frame.MDIGetActive(&maximized), a);
    EXPECT_TRUE(maximized);
    // Maximising resizes the child, but RememberNormal skips that state, so the placement still
    // gives 300 by 200.
    EXPECT_EQ(a->GetPlacement(), (WindowPlacement{normal, true}));
    frame.MDIRestore(a);
    EXPECT_FALSE(a->isMaximized());
    EXPECT_EQ(a->geometry(), normal);
    a->SetPlacement({QRect(5, 5, 100, 100), true});
    EXPECT_TRUE(a->isMaximized());
    EXPECT_EQ(a->GetPlacement().normal, QRect(5, 5, 100, 100));
}

TEST_F(FrameTest, TilingLaysTheWindowsSideBySideOrAboveEachOther) {
    Add("a");
    Add("b");
    const QRect area = frame.MdiClient()->viewport()->rect();
    frame.MDITile(false);
    // Creation order is the order in which tiling hands out places, so list[0] is the left or
    // upper window whichever is active.
    auto list = frame.MdiClient()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0]->geometry().left(), area.left());
    // The last window takes what the division leaves over: a width of 797 would give columns of
    // 398 and 399, so the right edge is met exactly.
    EXPECT_EQ(list[1]->geometry().right(), area.right());
    EXPECT_EQ(list[0]->geometry().height(), area.height());
    frame.MDITile(true);
    EXPECT_EQ(list[0]->geometry().top(), area.top());
    EXPECT_EQ(list[1]->geometry().bottom(), area.bottom());
    EXPECT_EQ(list[1]->geometry().width(), area.width());
}

TEST_F(FrameTest, MenuPromptsGoThroughTheStatusBarTextAndItsLock) {
    auto* bar = new StatusBar;
    // QMainWindow takes ownership of the bar here, so the test does not delete it.
    frame.SetFrameStatusBar(bar);
    ASSERT_TRUE(bar->SetIndicators({{0, ""}, {106, "Xcoord"}}));
    QStatusTipEvent tip("prompt of the item");
    QApplication::sendEvent(&frame, &tip);
    EXPECT_EQ(bar->Text(), "prompt of the item");
    bar->SetTextLock(true);
    QStatusTipEvent second("refused");
    QApplication::sendEvent(&frame, &second);
    // The frame passes on both prompts alike; it is the bar that turns the second away while
    // locked.
    EXPECT_EQ(bar->Text(), "prompt of the item");
}

TEST_F(FrameTest, TheIdleMessageComesBackWhenTheFramesMenuCloses) {
    static const StringEntry kIdle[] = {{kIdsIdleMessage, "idle text"}};
    RegisterStrings(kIdle);
    auto* bar = new StatusBar;
    frame.SetFrameStatusBar(bar);
    ASSERT_TRUE(bar->SetIndicators({{0, ""}}));
    bar->SetText("prompt of an item");
    QMenu* menu = frame.menuBar()->addMenu("menu");
    menu->addAction("item");
    menu->popup(QPoint(10, 10));
    QApplication::processEvents();
    menu->hide();
    // The idle text is set by a zero timer started on the hide, so the event loop must run before
    // the check.
    QTest::qWait(20);
    EXPECT_EQ(bar->Text(), "idle text");
    // The command of the item chosen writes its own text after the menu hid: that stays.
    bar->SetText("prompt of an item");
    menu->popup(QPoint(10, 10));
    QApplication::processEvents();
    menu->hide();
    // The text at the time of the hide was the prompt; the timer finds a different one and leaves
    // it.
    bar->SetText("the command's result");
    QTest::qWait(20);
    EXPECT_EQ(bar->Text(), "the command's result");
    // A menu of another window leaves the pane alone.
    bar->SetText("kept");
    // Without a parent, the walk up from this menu never meets the frame, and no timer is started.
    QMenu other;
    other.addAction("x");
    other.popup(QPoint(10, 10));
    QApplication::processEvents();
    other.hide();
    QTest::qWait(20);
    EXPECT_EQ(bar->Text(), "kept");
}

TEST(FramePlacement, TheMainFrameRemembersItsNormalRectangleWhileMaximised) {
    MdiFrameWnd frame;
    frame.SetPlacement({QRect(40, 50, 640, 480), false});
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.SetPlacement({QRect(40, 50, 640, 480), true});
    const WindowPlacement p = frame.GetPlacement();
    EXPECT_TRUE(p.maximized);
    // Position is not compared, since the platform's window manager may move a top-level window.
    EXPECT_EQ(p.normal.size(), QSize(640, 480));
}

} // namespace
} // namespace q3v::ui
