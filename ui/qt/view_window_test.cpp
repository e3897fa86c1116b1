/*
 * Drives a shown ViewWindow with Qt events and direct ViewHost calls, then checks what the view
 * was told and what the window reports back. RecordingView turns handler calls into short text
 * lines; the fixture connects it to the window and empties its log once start-up is over. Where
 * the order of calls matters, a test compares Take() with an exact list. Take() also empties the
 * log, so a check covers just the calls since the one before. Paints are counted instead of
 * logged, so repaints cannot disturb those lists.
 */
#include "ui/qt/view_window.h"

#include "ui/core/keys.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q3v::ui {
namespace {

// Pads to two upper-case digits, so 0x0D reads "0D" and matches the byte notation of the expected
// logs.
std::string Hex(unsigned v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02X", v);
    return b;
}

// A view that writes down every handler call.
class RecordingView : public ViewHandler {
public:
    std::vector<std::string> log;
    ViewRect last_dirty;
    int paints = 0;
    // Not owned; the fixture sets it before it attaches the view, and OnVScroll needs it once
    // follow_scroll is on.
    ViewHost* host = nullptr;
    // False leaves scroll requests unanswered, which lets a test see that the bar does not move by
    // itself.
    bool follow_scroll = false;

    void OnPaint(DrawSurface* surface, const ViewRect& dirty) override {
        ++paints;
        last_dirty = dirty;
        // The red block stays at the top left whatever the dirty rectangle is, so pixels from x =
        // 20 on show the window's own background.
        if (surface) surface->FillRect({0, 0, 20, 10}, Color::Rgb(255, 0, 0));
    }
    void OnSize(int cx, int cy) override { Add("size " + std::to_string(cx) + "x" + std::to_string(cy)); }
    void OnKeyDown(unsigned vk, unsigned, unsigned mods) override { Add("down " + std::to_string(vk) + " m" + std::to_string(mods)); }
    void OnKeyUp(unsigned vk, unsigned, unsigned mods) override { Add("up " + std::to_string(vk) + " m" + std::to_string(mods)); }
    void OnChar(unsigned byte, unsigned) override { Add("char " + Hex(byte)); }
    void OnCharUnmappable() override { Add("char none"); }
    void OnMouseMove(unsigned f, ViewPoint p) override { Mouse("move", f, p); }
    void OnLButtonDown(unsigned f, ViewPoint p) override { Mouse("ldown", f, p); }
    void OnLButtonUp(unsigned f, ViewPoint p) override { Mouse("lup", f, p); }
    void OnLButtonDblClk(unsigned f, ViewPoint p) override { Mouse("ldbl", f, p); }
    void OnRButtonDown(unsigned f, ViewPoint p) override { Mouse("rdown", f, p); }
    void OnRButtonUp(unsigned f, ViewPoint p) override { Mouse("rup", f, p); }
    bool OnMouseWheel(unsigned f, int delta, ViewPoint p) override {
        Mouse("wheel " + std::to_string(delta), f, p);
        return true;
    }
    void OnSetFocus() override { Add("setfocus"); }
    void OnKillFocus() override { Add("killfocus"); }
    void OnVScroll(int code, int pos) override {
        Add("vscroll " + std::to_string(code) + " " + std::to_string(pos));
        // Moves the position by one through the host while the request is still being handled, as
        // a scrolling view would; pos from the request is not used.
        if (follow_scroll && code == kSbLineDown) {
            ScrollInfo i = host->GetScrollInfo(kSbVert);
            ++i.pos;
            host->SetScrollInfo(kSbVert, i);
        }
    }
    void OnHScroll(int code, int pos) override { Add("hscroll " + std::to_string(code) + " " + std::to_string(pos)); }
    void OnTimer(int id) override { Add("timer " + std::to_string(id)); }
    void OnImeStartComposition() override { Add("ime start"); }
    void OnImeEndComposition() override { Add("ime end"); }

private:
    void Add(std::string s) { log.push_back(std::move(s)); }
    // Builds lines such as "ldown f5 10,20": the event, the flags in decimal, then the client
    // point.
    void Mouse(const std::string& what, unsigned f, ViewPoint p) {
        Add(what + " f" + std::to_string(f) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
};

class ViewWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Host and handler are connected before show(), so the view is ready for the first events;
        // the log is cleared last to drop the size and focus lines of start-up.
        view.host = &window;
        window.SetHandler(&view);
        window.resize(320, 240);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setFocus();
        QApplication::processEvents();
        view.log.clear();
    }
    // The calls made since the last Take, without mouse moves.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // rfind from position 0 can match only at the start, so this is a prefix test. Moves are
        // dropped because the real pointer may add some.
        for (auto& s : view.log)
            if (s.rfind("move", 0) != 0) out.push_back(s);
        view.log.clear();
        return out;
    }
    using Log = std::vector<std::string>;
    // Declared before the window and so destroyed after it: the window's handler pointer stays
    // valid while the window is torn down.
    RecordingView view;
    ViewWindow window;
};

TEST_F(ViewWindowTest, PaintGetsTheDirtyRectangleAndInvalidateAsksForIt) {
    const int before = view.paints;
    // ViewRect holds edges while repaint() takes a size: 50 - 10 and 60 - 20 give the 40 by 40
    // below.
    const ViewRect r{10, 20, 50, 60};
    window.Invalidate(&r);
    // repaint() paints before it returns, so last_dirty can be read without running the event
    // loop.
    window.viewport()->repaint(10, 20, 40, 40);
    EXPECT_GT(view.paints, before);
    EXPECT_EQ(view.last_dirty, r);
    window.Invalidate();
    QApplication::processEvents();
    window.viewport()->repaint();
    EXPECT_EQ(view.last_dirty, window.ClientRect());
    EXPECT_EQ(window.ClientRect().width(), window.viewport()->width());
}

TEST_F(ViewWindowTest, TheViewPaintsOnTheWindowAndTheCaretIsDrawnOverIt) {
    window.CreateCaret(2, 8);
    // The caret covers x 30 to 31 and y 0 to 7, clear of the red block; (25, 5) lies between the
    // two and shows plain background.
    window.SetCaretPos({30, 0});
    window.ShowCaret();
    const QImage image = window.viewport()->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(25, 5)), window.palette().color(QPalette::Base));
    // The caret inverts what lies below it.
    const QColor base = window.palette().color(QPalette::Base);
    EXPECT_EQ(QColor(image.pixel(30, 4)), QColor(255 - base.red(), 255 - base.green(), 255 - base.blue()));
}

TEST_F(ViewWindowTest, KeysComeAsVirtualKeysAndCharactersAsBytes) {
    QTest::keyClick(&window, Qt::Key_A);
    QTest::keyClick(&window, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Tab); // a key of the view, not a focus move
    QTest::keyClick(&window, Qt::Key_Delete);
    // In the mask Control is 1 and Shift is 2. A modifier key counts itself on its press but no
    // longer on its release, hence "down 16 m2" and "up 16 m0". Left and Delete type no character.
    EXPECT_EQ(Take(), (Log{"down 65 m0", "char 61", "up 65 m0",
                           "down 16 m2", "down 37 m2", "up 37 m2", "up 16 m0",
                           "down 13 m0", "char 0D", "up 13 m0",
                           "down 9 m0", "char 09", "up 9 m0",
                           "down 46 m0", "up 46 m0"}));
    EXPECT_TRUE(window.hasFocus());
 // Ctrl+S types 0x13 on the platform, whatever text the event carries
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    // 83 is 0x53, the letter S; Control keeps its low five bits, which gives 0x13.
    EXPECT_EQ(Take(), (Log{"down 17 m1", "down 83 m1", "char 13", "up 83 m1", "up 17 m0"}));
}

TEST_F(ViewWindowTest, TypedTextBecomesCp932BytesLeadThenTrail) {
    QInputMethodEvent compose(QString::fromUtf8("か"), {});
    QApplication::sendEvent(&window, &compose);
    QInputMethodEvent commit;
    // One character of each kind: a double-byte kanji (8A BF), a half-width katakana (B6), ASCII
    // (61), and one outside CP932. The last is a surrogate pair in the QString but must give a
    // single "char none".
    commit.setCommitString(QString::fromUtf8("漢ｶa\U0001F600"));
    QApplication::sendEvent(&window, &commit);
    EXPECT_EQ(Take(), (Log{"ime start", "char 8A", "char BF", "char B6", "char 61", "char none", "ime end"}));
}

TEST_F(ViewWindowTest, ImeCompositionReachesTheViewAndCommitGivesSixBytes) {
    QInputMethodEvent start(QString::fromUtf8("にほんご"), {});
    QApplication::sendEvent(&window, &start);
    EXPECT_TRUE(window.Composing());
    QInputMethodEvent convert(QString::fromUtf8("日本語"), {});
    QApplication::sendEvent(&window, &convert);
    // The second pre-edit text changes the running composition, so no further "ime start" appears
    // and no bytes are sent before the commit.
    EXPECT_EQ(Take(), (Log{"ime start"}));
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("日本語"));
    QApplication::sendEvent(&window, &commit);
    // Three characters of two bytes each; "ime end" comes after the last byte, not before the
    // text.
    EXPECT_EQ(Take(), (Log{"char 93", "char FA", "char 96", "char 7B", "char 8C", "char EA", "ime end"}));
    EXPECT_FALSE(window.Composing());

    // A composition given up with an empty pre-edit ends too; an unpaired surrogate beeps.
    QInputMethodEvent again(QString::fromUtf8("x"), {});
    QApplication::sendEvent(&window, &again);
    QInputMethodEvent cancel(QString(), {});
    QApplication::sendEvent(&window, &cancel);
    // No composition is open here, so the commit brings characters without start or end lines, and
    // the "a" after the bad unit still arrives.
    QInputMethodEvent lone;
    lone.setCommitString(QString(QChar(0xD800)) + "a");
    QApplication::sendEvent(&window, &lone);
    EXPECT_EQ(Take(), (Log{"ime start", "ime end", "char none", "char 61"}));
}

TEST_F(ViewWindowTest, MouseAndWheelCarryClientPointsAndFlags) {
    QWidget* vp = window.viewport();
    QTest::mousePress(vp, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::ShiftModifier, QPoint(11, 21));
    QTest::mousePress(vp, Qt::RightButton, {}, QPoint(7, 8));
    QTest::mouseRelease(vp, Qt::RightButton, {}, QPoint(7, 8));
    // A bare event puts one double click in the log, with no press or release around it.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 6), vp->mapToGlobal(QPointF(5, 6)),
                    Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(vp, &dbl);
    // Left button + shift, then shift alone after the release.
    EXPECT_EQ(Take(), (Log{"ldown f5 10,20", "lup f4 11,21", "rdown f2 7,8", "rup f0 7,8", "ldbl f9 5,6"}));
    QWheelEvent wheel(QPointF(30, 40), vp->mapToGlobal(QPointF(30, 40)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vp, &wheel);
    EXPECT_EQ(Take(), (Log{"wheel -120 f8 30,40"}));
}

TEST_F(ViewWindowTest, CaretShowCountIsCountedAndOnlyZeroShows) {
    EXPECT_FALSE(window.CaretExists());
    window.ShowCaret(); // no caret: nothing happens
    EXPECT_EQ(window.CaretShowCount(), -1);
    window.CreateCaret(2, 16);
    EXPECT_FALSE(window.CaretVisible());
    window.ShowCaret();
    EXPECT_TRUE(window.CaretVisible());
    window.ShowCaret(); // does not count past visible
    EXPECT_EQ(window.CaretShowCount(), 0);
    window.HideCaret();
    window.HideCaret();
    // Hides do add up: from 0 two of them give -2, so the first ShowCaret below reaches only -1
    // and the second makes the caret visible.
    EXPECT_EQ(window.CaretShowCount(), -2);
    window.ShowCaret();
    EXPECT_FALSE(window.CaretVisible());
    window.ShowCaret();
    EXPECT_TRUE(window.CaretVisible());
    window.SetCaretPos({40, 32});
    EXPECT_EQ(window.CaretRect(), QRect(40, 32, 2, 16));
    EXPECT_TRUE(window.CaretBlinkOn());
    // It blinks while shown.
    bool went_off = false;
    // Polls for up to 40 x 50 ms, two seconds, and stops at the first off phase, so the test does
    // not depend on the exact blink rate.
    for (int i = 0; i < 40 && !went_off; ++i) {
        QTest::qWait(50);
        went_off = !window.CaretBlinkOn();
    }
    EXPECT_TRUE(went_off);
    window.DestroyCaret();
    EXPECT_FALSE(window.CaretVisible());
}

TEST_F(ViewWindowTest, ScrollBarsShowTheViewsPositionAndReportRequests) {
    window.SetScrollInfo(kSbVert, {0, 99, 10, 40});
    QScrollBar* sb = window.verticalScrollBar();
    // The bar's maximum is the last position that still fills a page: 99 - 10 + 1 = 90.
    EXPECT_EQ(sb->maximum(), 90);
    EXPECT_EQ(sb->pageStep(), 10);
    EXPECT_EQ(sb->value(), 40);
    EXPECT_EQ(window.GetScrollInfo(kSbVert), (ScrollInfo{0, 99, 10, 40}));
    sb->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Code 1 is a line down with the wanted position, 40 + 1; code 8 ends the scroll and carries
    // 0.
    EXPECT_EQ(Take(), (Log{"vscroll 1 41", "vscroll 8 0"}));
    EXPECT_EQ(sb->value(), 40); // the view did not move: neither does the bar
    view.follow_scroll = true;
    sb->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(sb->value(), 41);
    Take();
    sb->triggerAction(QAbstractSlider::SliderPageStepSub);
    // A page up from 41 asks for 41 - 10 = 31. The log was emptied before, so this request is its
    // first line.
    EXPECT_EQ(Take().front(), "vscroll 2 31");
    window.ShowScrollBar(kSbVert, false);
    EXPECT_EQ(window.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(ViewWindowTest, TimersFocusSizeAndTheInputMethodSpot) {
    window.SetTimer(7, 5);
    QTest::qWait(60);
    window.KillTimer(7);
    const Log ticks = Take();
    // The number of ticks depends on the machine's load, so one is enough; after KillTimer there
    // must be none.
    ASSERT_FALSE(ticks.empty());
    for (const auto& t : ticks) EXPECT_EQ(t, "timer 7");
    QTest::qWait(30);
    EXPECT_TRUE(Take().empty());

    // A second window takes the focus away, so that SetFocus has something to win back.
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.activateWindow();
    other.setFocus();
    QApplication::processEvents();
    window.activateWindow();
    window.SetFocus();
    QApplication::processEvents();
    const Log focus = Take();
    // Window activation may add other lines, so the loss is searched for anywhere, while the gain
    // must come last.
    EXPECT_NE(std::find(focus.begin(), focus.end(), "killfocus"), focus.end());
    EXPECT_EQ(focus.back(), "setfocus");

    window.resize(400, 300);
    QApplication::processEvents();
    const Log size = Take();
    ASSERT_FALSE(size.empty());
    EXPECT_EQ(size.back(), "size " + std::to_string(window.viewport()->width()) + "x" +
                               std::to_string(window.viewport()->height()));

    window.SetImeSpot({30, 40}, {"IPAGothic", 16});
    const QRectF spot = window.inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    // The spot is given in client coordinates but answered in those of the whole widget, so the
    // viewport's offset is added; the height comes from the font's 16 pixels.
    EXPECT_EQ(spot.topLeft(), QPointF(window.viewport()->pos() + QPoint(30, 40)));
    EXPECT_EQ(spot.height(), 16);
    const QFont font = window.inputMethodQuery(Qt::ImFont).value<QFont>();
    EXPECT_EQ(font.family(), "IPAGothic");
    EXPECT_EQ(font.pixelSize(), 16);

    window.SetCursor(ViewCursor::kIBeam);
    EXPECT_EQ(window.viewport()->cursor().shape(), Qt::IBeamCursor);
    window.SetCapture();
    EXPECT_TRUE(window.HasCapture());
    window.ReleaseCapture();
    EXPECT_FALSE(window.HasCapture());
}

} // namespace
} // namespace q3v::ui
