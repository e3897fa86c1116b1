/*
 * Tests the docking bars in real, shown main frames, because the sizes come from Qt's dock layout
 * and its events. Framed builds an 800 x 600 frame with one bar, and Settle lets pending layout
 * work finish before sizes are read. The CDockingBar tests cover creation, drags on each side,
 * floating, layout requests and command updates; the last test covers the tabs of CTabDockingBar.
 * The expected numbers follow from the bar's 160 x 120 start size and its 32 x 32 minimum.
 */
#include "ide/util/windows/docking_bar.h"
#include "ide/util/windows/tab_docking_bar.h"

#include "ui/core/command.h"
#include "ui/qt/small_controls.h"
#include "ui/qt/win_app.h"

#include <QLabel>
#include <QWindow>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace q3v::ide::util;

// A shown frame of 800 x 600 with a central widget and one docking bar of 160 x 120.
template <class Bar>
struct Framed {
    QMainWindow frame;
    // Create makes the frame its parent, so the frame deletes it; Framed must not.
    Bar* bar = new Bar;

    explicit Framed(Qt::DockWidgetArea area) {
        frame.setCentralWidget(new QLabel("central"));
        frame.resize(800, 600);
        EXPECT_TRUE(bar->Create(&frame, 160, 120, 0xE803, 0x7000F000));
        // A bar that brings its own content, as the tabbed one may, keeps it; otherwise a label
        // fills it.
        bar->setWidget(bar->widget() ? bar->widget() : new QLabel("content"));
        frame.addDockWidget(area, bar);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        Settle();
    }
    // Resizes and layouts arrive through the event loop, so sizes read without these waits could
    // be the old ones.
    void Settle() {
        for (int i = 0; i < 5; ++i) QTest::qWait(10);
    }
    // Sizes the bar across its side the way the dock separator does.
    void DragTo(int extent) {
        const bool across = bar->Side() == Qt::TopDockWidgetArea ||
                            bar->Side() == Qt::BottomDockWidgetArea;
        // Qt resizes docks along one orientation: the height for the top and bottom areas, the
        // width for the left and right ones.
        frame.resizeDocks({bar}, {extent}, across ? Qt::Vertical : Qt::Horizontal);
        Settle();
    }
};

TEST(CDockingBar, CreateKeepsBarBitsAndOneSizeForAll) {
    QMainWindow frame;
    // Declared after the frame, so it is destroyed first and leaves the frame's children before
    // the frame would delete them.
    CDockingBar bar;
    EXPECT_EQ(bar.sizes(), DockingSizes{});
    EXPECT_FALSE(bar.Create(nullptr, 10, 10, 1, 0));
    ASSERT_TRUE(bar.Create(&frame, 150, 90, 59500, 0xFFFFFFFF));
    // All bits were passed in; only those of the control-bar mask survive.
    EXPECT_EQ(bar.bar_style(), 0x40FFFFu);
    EXPECT_EQ(bar.sizes().horz, (BarSize{150, 90}));
    EXPECT_EQ(bar.sizes().vert, (BarSize{150, 90}));
    EXPECT_EQ(bar.sizes().floating, (BarSize{150, 90}));
    // Create leaves the minimum at its default.
    EXPECT_EQ(bar.sizes().minimum, (BarSize{32, 32}));
    EXPECT_EQ(bar.objectName(), "id59500");
    EXPECT_EQ(bar.parentWidget(), &frame);
}

TEST(CDockingBar, DockedAtTopTakesItsHeightAndKeepsDrags) {
    Framed<CDockingBar> f(Qt::TopDockWidgetArea);
    EXPECT_EQ(f.bar->dock_bar_id(), 59419);
    EXPECT_EQ(f.bar->height(), 120);
    // The edge lies on the side that faces the central area: for a top bar 120 high, the lowest 6
    // pixels, 114 to 120. The border on that same side is dropped.
    EXPECT_EQ(f.bar->edge(), (Rect{0, 114, f.bar->width(), 120}));
    EXPECT_EQ(f.bar->bar_style() & kBarBorderAny, unsigned(kBarBorderAny & ~kBarBorderBottom));
    // Docked horizontally it asks for 4 more than the frame is wide.
    EXPECT_EQ(f.bar->CalcFixedLayout(false, true), QSize(804, 120));
    // A stretched request ignores the frame's width and asks for 32767, while the height stays the
    // kept one.
    EXPECT_EQ(f.bar->CalcFixedLayout(true, true), QSize(32767, 120));

    f.DragTo(170);
    EXPECT_EQ(f.bar->height(), 170);
    EXPECT_EQ(f.bar->sizes().horz.cy, 170);
    EXPECT_EQ(f.bar->sizes().vert, (BarSize{160, 120})) << "other sides keep theirs";
    f.DragTo(40);
    // The content may stop Qt short of 40, so the test asks only that the kept and the real height
    // agree and respect the minimum.
    EXPECT_EQ(f.bar->sizes().horz.cy, f.bar->height());
    EXPECT_GE(f.bar->height(), 32);
}

// The user drags the separator between the bar and the central area with the mouse.
TEST(CDockingBar, SeparatorDragsAreKeptWithinTheLimits) {
    Framed<CDockingBar> f(Qt::TopDockWidgetArea);
    f.bar->setWidget(new QWidget); // content that lets Qt go below the bar's minimum
    f.Settle();
    const int x = f.frame.width() / 2;
    const auto drag = [&](int dy) {
        // The frame's separators take the mouse at its window, as the user's mouse comes.
        const QPoint at(x, f.bar->geometry().bottom() + 2);
        QWindow* window = f.frame.windowHandle();
        // Mouse events go to the window handle in window coordinates, so the point is mapped from
        // the frame first.
        const QPoint offset = f.frame.mapTo(f.frame.window(), QPoint());
        QTest::mousePress(window, Qt::LeftButton, {}, at + offset);
        // Moves in two steps, so that the separator sees a drag under way before it reaches the
        // final position.
        QTest::mouseMove(window, at + offset + QPoint(0, dy / 2));
        QTest::mouseMove(window, at + offset + QPoint(0, dy));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at + offset + QPoint(0, dy));
        f.Settle();
    };
    drag(50);
    // 120 + 50 = 170.
    EXPECT_EQ(f.bar->height(), 170);
    EXPECT_EQ(f.bar->sizes().horz.cy, 170);
    // Proves that the content would let Qt go below 32; otherwise the limit checked next could be
    // Qt's and not the bar's.
    ASSERT_LT(f.bar->minimumSizeHint().height(), 32);
    drag(-500);
    EXPECT_EQ(f.bar->sizes().horz.cy, 32) << "the bar's own minimum";
    EXPECT_EQ(f.bar->height(), 32) << "laid out again at the kept size";
}

// Left and right share the vertical size, top and bottom the horizontal one. The bar moves left,
// bottom, right to show that a width dragged on the left survives the bottom and returns on the
// right.
TEST(CDockingBar, EachSideKeepsItsOwnSize) {
    Framed<CDockingBar> f(Qt::LeftDockWidgetArea);
    EXPECT_EQ(f.bar->dock_bar_id(), 59420);
    EXPECT_EQ(f.bar->width(), 160);
    // A left bar has its drag edge along its right side.
    EXPECT_EQ(f.bar->edge().left, f.bar->width() - kDockEdgeWidth);
    f.DragTo(230);
    EXPECT_EQ(f.bar->sizes().vert.cx, 230);

    f.frame.addDockWidget(Qt::BottomDockWidgetArea, f.bar);
    f.Settle();
    EXPECT_EQ(f.bar->dock_bar_id(), 59422);
    // The horizontal size was not touched by the drag to 230, so the height is still the one given
    // to Create.
    EXPECT_EQ(f.bar->height(), 120);
    // At the bottom the edge runs along the top of the bar.
    EXPECT_EQ(f.bar->edge(), (Rect{0, 0, f.bar->width(), kDockEdgeWidth}));

    f.frame.addDockWidget(Qt::RightDockWidgetArea, f.bar);
    f.Settle();
    EXPECT_EQ(f.bar->dock_bar_id(), 59421);
    EXPECT_EQ(f.bar->width(), 230) << "the vertical size came back";
}

TEST(CDockingBar, FloatingHasNoEdgeAndKeepsItsSize) {
    Framed<CDockingBar> f(Qt::TopDockWidgetArea);
    f.bar->setFloating(true);
    f.Settle();
    EXPECT_EQ(f.bar->dock_bar_id(), 0);
    EXPECT_EQ(f.bar->edge(), Rect{});
    EXPECT_EQ(f.bar->size(), QSize(160, 120));
    f.bar->resize(310, 140);
    f.Settle();
    EXPECT_EQ(f.bar->sizes().floating, (BarSize{310, 140}));
    // Resizing the floating bar must not reach the docked sizes.
    EXPECT_EQ(f.bar->sizes().horz, (BarSize{160, 120}));
    // Docked again, the docked height is the one kept before.
    f.bar->setFloating(false);
    f.Settle();
    EXPECT_EQ(f.bar->dock_bar_id(), 59419);
    EXPECT_EQ(f.bar->height(), 120);
    EXPECT_EQ(f.bar->sizes().floating, (BarSize{310, 140}));
}

// The requests build on each other, so their order matters. The first only reads the floating
// size, the second asks for a height of 5 and is held at the minimum of 32, and the third sets the
// width to 222 and keeps that 32. The last is a docked request: it answers from the horizontal
// size, still 120 high, with the frame's 800 + 4 as its width.
TEST(CDockingBar, DynamicLayoutChangesTheFloatingSize) {
    Framed<CDockingBar> f(Qt::TopDockWidgetArea);
    EXPECT_EQ(f.bar->CalcDynamicLayout(0, kLmMruWidth), QSize(160, 120));
    EXPECT_EQ(f.bar->CalcDynamicLayout(5, kLmLengthY), QSize(160, 32));
    EXPECT_EQ(f.bar->CalcDynamicLayout(222, kLmCommit), QSize(222, 32));
    // The base class must have received the changed size too.
    EXPECT_EQ(f.bar->FloatSize(), QSize(222, 32));
    EXPECT_EQ(f.bar->CalcDynamicLayout(0, kLmHorzDock | kLmHorz), QSize(804, 120));
}

// Commands 40001 (disabled by its update handler) and 40002 (checked), no handler for 40003.
class BarCommands : public q3v::ui::CommandTarget {
public:
    bool OnCmdMsg(unsigned id, q3v::ui::CommandPhase phase, q3v::ui::CmdUI* cmd_ui) override;
    // Does nothing when run; it is there so that the command counts as handled.
    void OnRun() {}
    void OnUpdateOff(q3v::ui::CmdUI& ui) { ui.Enable(false); }
    void OnUpdateChecked(q3v::ui::CmdUI& ui) { ui.SetCheck(1); }
    static const q3v::ui::CommandEntry<BarCommands> kCommands[];
};
// The size of the table is known only from this definition, so OnCmdMsg, which passes the whole
// table on, is defined after it.
const q3v::ui::CommandEntry<BarCommands> BarCommands::kCommands[] = {
    q3v::ui::Command(40001, &BarCommands::OnRun, &BarCommands::OnUpdateOff),
    q3v::ui::Command(40002, &BarCommands::OnRun, &BarCommands::OnUpdateChecked),
};
bool BarCommands::OnCmdMsg(unsigned id, q3v::ui::CommandPhase phase, q3v::ui::CmdUI* cmd_ui) {
    return q3v::ui::DispatchCommand(this, kCommands, id, phase, cmd_ui);
}

TEST(CDockingBar, ControlsFollowTheirCommands) {
    q3v::ui::CommandRouter router;
    BarCommands commands;
    router.SetTarget(q3v::ui::RouteLevel::main_frame, &commands);
    // Runs once for each value of the flag, with a fresh bar and fresh buttons so that no state
    // carries over.
    for (bool disable : {false, true}) {
        SCOPED_TRACE(disable);
        CDockingBar bar;
        auto* body = new QWidget;
        std::map<int, QPushButton*> buttons;
        for (int id : {40001, 40002, 40003}) {
            buttons[id] = new QPushButton(body);
            buttons[id]->setObjectName(QStringLiteral("id%1").arg(id));
            buttons[id]->setCheckable(true);
        }
        bar.setWidget(body);
        bar.OnUpdateCmdUI(router, disable);
        EXPECT_FALSE(buttons[40001]->isEnabled());
        EXPECT_TRUE(buttons[40002]->isEnabled());
        EXPECT_TRUE(buttons[40002]->isChecked());
        EXPECT_FALSE(buttons[40001]->isChecked());
        // The one button the flag affects: it has no handler, so it is disabled with the flag and
        // left alone without it.
        EXPECT_EQ(buttons[40003]->isEnabled(), !disable);
    }
    // The router outlives the commands, which are destroyed first, so it must drop its pointer to
    // them here.
    router.Forget(&commands);
}

TEST(CDockingBar, TheIdlePassUpdatesTheControls) {
    // The bar is never given a router: it finds this object through WinApp::Get().
    q3v::ui::WinApp app(*qApp);
    BarCommands commands;
    app.router().SetTarget(q3v::ui::RouteLevel::main_frame, &commands);
    CDockingBar bar;
    auto* off = new QPushButton;
    off->setObjectName("id40001");
    bar.setWidget(off);
    // Shows that the idle pass, and not the setup, disables the button.
    ASSERT_TRUE(off->isEnabled());
    app.RunIdle();
    EXPECT_FALSE(off->isEnabled());
    app.router().Forget(&commands);
}

// Derived from QLineEdit so that the search below has to match by base class.
class NamedEdit : public QLineEdit {};

TEST(CTabDockingBar, TabsSwitchTheViews) {
    Framed<CTabDockingBar> f(Qt::BottomDockWidgetArea);
    CTabDockingBar& bar = *f.bar;
    EXPECT_EQ(bar.FindViewOfClass<QWidget>(), nullptr);
    auto* label = new QLabel("one");
    auto* edit = new NamedEdit;
    auto* text = new QTextEdit;
    EXPECT_EQ(bar.AddView(label, "ﾋﾞﾙﾄﾞ"), 0);
    EXPECT_EQ(bar.AddView(edit, "検索", 1), 1);
    // The index returned is the position in order of adding. The optional third argument is the
    // image of the tab: tab 1 reports image 1 below.
    EXPECT_EQ(bar.AddView(text, "出力", 0), 2);
    f.Settle();
    ASSERT_EQ(bar.tab_ctrl()->objectName(), "id199");
    EXPECT_EQ(bar.tab_ctrl()->shape(), QTabBar::RoundedSouth);
    EXPECT_EQ(bar.images().count(), 2);
    EXPECT_EQ(bar.tab_ctrl()->ItemImage(1), 1);

    EXPECT_EQ(bar.FindViewOfClass<QLineEdit>(), edit);
    EXPECT_EQ(bar.FindViewOfClass<QAbstractScrollArea>(), text);
    // The label and the text edit both derive from QFrame; the one added first wins.
    EXPECT_EQ(bar.FindViewOfClass<QFrame>(), label) << "the first that derives";
    // The bar's own tab control is not one of the views.
    EXPECT_EQ(bar.FindViewOfClass<QTabBar>(), nullptr);

    QSignalSpy activated(&bar, &CTabDockingBar::viewActivated);
    // The first view added is active without any call to SetActiveView.
    EXPECT_EQ(bar.active_view(), label);
    EXPECT_TRUE(label->isVisible());
    EXPECT_FALSE(edit->isVisible());
    EXPECT_FALSE(edit->isEnabled());

    struct Step {
        const char* what;
        int index;
        int active;
        int notices;
    };
    // The steps run in order from tab 0, and each starts where the last one ended. Choosing the
    // active tab again, or an index outside 0 to 2, changes nothing and sends no notice.
    const Step steps[] = {
        {"tab 2", 2, 2, 1},
        {"the active tab again", 2, 2, 0},
        {"-1", -1, 2, 0},
        {"past the views", 3, 2, 0},
        {"tab 1", 1, 1, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        activated.clear();
        bar.SetActiveView(s.index);
        EXPECT_EQ(bar.active_tab(), s.active);
        EXPECT_EQ(bar.tab_ctrl()->GetCurSel(), s.active);
        EXPECT_EQ(activated.count(), s.notices);
        for (int i = 0; i < bar.ViewCount(); ++i) {
            // After each step exactly one view is visible and enabled, also after the refused
            // ones.
            EXPECT_EQ(bar.View(i)->isVisible(), i == s.active) << i;
            EXPECT_EQ(bar.View(i)->isEnabled(), i == s.active) << i;
        }
    }
    // A click on a tab goes the same way.
    activated.clear();
    // Tab 1 is active at this point, so a click on tab 0 is a real change and must give one
    // notice.
    QTest::mouseClick(bar.tab_ctrl(), Qt::LeftButton, {}, bar.tab_ctrl()->tabRect(0).center());
    EXPECT_EQ(bar.active_tab(), 0);
    EXPECT_EQ(activated.count(), 1);
    EXPECT_EQ(bar.active_view(), label);

    // The views fill the tab control above its tabs.
    const QWidget* body = bar.widget();
    const int usable = body->height() - 14;
    EXPECT_EQ(label->geometry(), QRect(9, 9, body->width() - 19, usable - 26));
    // QRect::bottom() is the last row inside the rectangle, so the tabs begin one further down.
    // With a body 100 high, usable is 86, the view is 60 high on rows 9 to 68, and the tabs start
    // at 69.
    EXPECT_EQ(bar.tab_ctrl()->geometry().top(), label->geometry().bottom() + 1);
}

} // namespace
