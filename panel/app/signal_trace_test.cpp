// The signal trace (lines, samples, scroll ranges, painting) and the output bar's tabs.
#include "panel/app/signal_trace.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace q3v::panel::app {
namespace {

TEST(SignalTrace, AddLineNumbersLinesAndWidensTheVerticalRange) {
    CSignalTrace trace;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(i, trace.AddLine("line " + std::to_string(i)));
        // The maximum is the index of the last line, not the number of lines, and the position
        // stays at 0 while lines are added.
        EXPECT_EQ((TraceScroll{0, i, 1, 0}), trace.Vert());
    }
    EXPECT_EQ(3, trace.GetLineCount());
    EXPECT_EQ("line 2", trace.GetLineName(2));
    trace.Clear();
    EXPECT_EQ(0, trace.GetLineCount());
    EXPECT_EQ(0, trace.GetFirstLineLength());
    // Three lines had widened the range to 0..2, and that maximum outlives the lines themselves.
    EXPECT_EQ(2, trace.Vert().max) << "clearing leaves the ranges";
}

TEST(SignalTrace, AppendSampleCountsAndRefusesLinesBeyondTheLast) {
    CSignalTrace trace;
    for (int i = 0; i < 5; ++i) trace.AddLine("L");
    struct Case {
        int line, value, result;
    } cases[] = {{0, 1, 1}, {0, 0, 2}, {4, 1, 1}, {5, 1, -1}, {-1, 0, -1}, {0, 1, 3}};
    for (const Case& c : cases) EXPECT_EQ(c.result, trace.AppendSample(c.line, c.value)) << c.line;
    EXPECT_EQ((std::vector<uint8_t>{1, 0, 1}), trace.GetSamples(0));
    EXPECT_EQ(3, trace.GetFirstLineLength());
}

TEST(SignalTrace, HorizontalRangeGrowsPerHundredSamplesUpToTheLimit) {
    CSignalTrace trace;
    trace.AddLine("A");
    int changes = 0;
    // Set after AddLine, which also calls this callback, so the counter sees only the horizontal
    // changes.
    trace.m_onScrollChanged = [&] { ++changes; };
    // The steps stand on both sides of a full hundred: 99 samples leave the maximum at 0, 100
    // raise it to 1, and 199 still leave it there.
    struct Step {
        int samples_after, range_max;
    } steps[] = {{99, 0}, {100, 1}, {150, 1}, {199, 1}, {200, 2}, {1000, 10}};
    int count = 0;
    for (const Step& s : steps) {
        while (count < s.samples_after) count = trace.AppendSample(0, count & 1);
        EXPECT_EQ(s.range_max, trace.Horz().max) << s.samples_after;
        // The page stays 0 until the first widening sets it to 1.
        EXPECT_EQ(s.range_max > 0 ? 1 : 0, trace.Horz().page);
    }
    // The steps end at 1000 samples, and 1000 / 100 gives ten calls.
    EXPECT_EQ(10, changes) << "one widening per hundred samples";
    // The line keeps samples while a page can be scrolled to, then stops growing.
    const int full = (CSignalTrace::kHorzLimit + 1) * CSignalTrace::kSamplesPerPage;
    while (count < full) count = trace.AppendSample(0, 1);
    EXPECT_EQ(CSignalTrace::kHorzLimit, trace.Horz().max);
    // The line is full at 3,276,800 samples, so this call returns the same count and the size
    // checked next does not grow.
    EXPECT_EQ(full, trace.AppendSample(0, 0));
    EXPECT_EQ(static_cast<size_t>(full), trace.GetSamples(0).size());
}

TEST(SignalTrace, ScrollCodesMoveWithinTheRange) {
    CSignalTrace trace;
    for (int i = 0; i < 5; ++i) trace.AddLine("L");
    // Five lines give positions 0 to 4, and each case starts where the one before it stopped. The
    // second page_up is already at 0 and stays there, the thumb at 9 is clamped to 4, and the code
    // other leaves the position alone.
    struct Case {
        TraceScrollCode code;
        int thumb, pos;
    } cases[] = {
        {TraceScrollCode::line_down, 0, 1}, {TraceScrollCode::page_down, 0, 2}, {TraceScrollCode::line_up, 0, 1},
        {TraceScrollCode::page_up, 0, 0},   {TraceScrollCode::page_up, 0, 0},   {TraceScrollCode::thumb_track, 3, 3},
        {TraceScrollCode::thumb_position, 9, 4}, {TraceScrollCode::other, 0, 4},
    };
    for (const Case& c : cases) {
        trace.OnScroll(false, c.code, c.thumb);
        EXPECT_EQ(c.pos, trace.Vert().pos) << static_cast<int>(c.code);
    }
}

// Pixels set through FillRect, which the base surface's lines end in.
class PixelSurface : public ui::DrawSurface {
  public:
    void SetTextColor(const ui::Color&) override {}
    void SetBackColor(const ui::Color&) override {}
    void DrawText(int, int, std::string_view) override {}
    void FillRect(const ui::Rect& r, const ui::Color& c) override {
        // The background fill arrives through the same method as the lines, so it is told apart by
        // its colour. Without this test the set would hold the whole client area.
        if (c == ui::Color::Rgb(0, 0, 64)) return; // the background
        // Right and bottom are exclusive, so a rectangle from 101 to 102 covers one column.
        for (int x = r.left; x < r.right; ++x)
            for (int y = r.top; y < r.bottom; ++y) pixels.insert({x, y});
    }
    bool DrawBitmap(int, int, int, int, int) override { return true; }
    void DrawFocusRect(const ui::Rect&) override {}
    void DrawTextBox(const ui::Rect& r, std::string_view text, unsigned flags) override {
        boxes.push_back({r, std::string(text) + "|" + std::to_string(flags)});
    }
    std::set<std::pair<int, int>> pixels;
    std::vector<std::pair<ui::Rect, std::string>> boxes;
};

// The trace of one line drawn sample by sample: a move to the first sample, then a line to
// every next sample (one pixel to the right), at y 20 for high and 40 for low.
std::set<std::pair<int, int>> SampleBySample(const std::vector<int>& shown, int row) {
    // This is the plain reference for Paint, which joins samples of one level into longer
    // segments. Comparing pixels instead of calls lets the two draw differently as long as the
    // picture is the same.
    PixelSurface s;
    int px = 0, py = 0;
    for (size_t j = 0; j < shown.size(); ++j) {
        const int x = static_cast<int>(j) + 101, y = 40 * row + (shown[j] ? 20 : 40);
        // The first sample only sets the pen position, so a line needs two samples before anything
        // shows.
        if (j > 0) s.DrawLine(px, py, x, y, ui::Color::Rgb(255, 255, 0));
        px = x, py = y;
    }
    return s.pixels;
}

TEST(SignalTrace, PaintShowsThePageOfTheHorizontalPositionFromX101) {
    CSignalTrace trace;
    trace.AddLine("IN\r\nrow");
    std::vector<int> samples;
    // The level changes every seven samples, so the page holds both flat runs and slopes. 250
    // samples widen the range to 2, which makes position 2 reachable.
    for (int i = 0; i < 250; ++i) samples.push_back((i / 7) % 2);
    for (int v : samples) trace.AppendSample(0, v);
    trace.SetScrollPos(true, 2);
    ASSERT_EQ(2, trace.Horz().pos);

    PixelSurface surface;
    trace.Paint(surface, 800, 200);
    // Position 2 skips 2 * 100 samples and leaves 50, drawn from x 101 to x 150.
    const std::vector<int> shown(samples.begin() + 200, samples.end());
    EXPECT_EQ(SampleBySample(shown, 0), surface.pixels);
    // The set is ordered by x first, so its first and last elements give the leftmost and
    // rightmost columns drawn.
    EXPECT_EQ(101, surface.pixels.begin()->first) << "sample 200 at x = 101";
    EXPECT_EQ(101 + 49, surface.pixels.rbegin()->first) << "sample 249 the last";
}

TEST(SignalTrace, PaintStartsAtTheVerticalPosition) {
    CSignalTrace trace;
    for (int i = 0; i < 5; ++i) {
        trace.AddLine("line " + std::to_string(i));
        for (int k = 0; k < 3; ++k) trace.AppendSample(i, i % 2);
    }
    trace.SetScrollPos(false, 3);
    // Here the calls themselves are compared, so their order and the joining of equal samples into
    // one segment are fixed too.
    ui::RecordingSurface surface;
    trace.Paint(surface, 400, 300);
    EXPECT_EQ("fill 0,0-400,300 0,0,64\n"
              "text-color 255,255,0\n"
              "back-color 0,0,64\n"
              "textbox 0,20-100,80 0x8014 line 3\n"
              "line 101,20-103,20 255,255,0\n"
              "textbox 0,60-100,120 0x8014 line 4\n"
              "line 101,80-103,80 255,255,0\n",
              surface.Dump());
}

TEST(SignalTrace, SamplesOtherThanLowAndHighDrawNothing) {
    CSignalTrace trace;
    trace.AddLine("A");
    // The five samples lie at x 101 to 105. The 7 at x 103 is passed over but keeps its column, so
    // the slope runs from 102 to 104.
    for (int v : {0, 0, 7, 1, 1}) trace.AppendSample(0, v);
    ui::RecordingSurface surface;
    trace.Paint(surface, 400, 100);
    // From the second low sample the pen goes on to the first high one, two pixels on.
    EXPECT_NE(std::string::npos, surface.Dump().find("line 101,40-102,40 255,255,0\n"
                                                     "line 102,40-104,20 255,255,0\n"
                                                     "line 104,20-105,20 255,255,0\n"));
}

TEST(OutputBar, TabsAndWhichWindowEachShows) {
    COutputBarModel japanese, english;
    japanese.Create(true);
    english.Create(false);
    EXPECT_EQ((std::vector<std::string>{"ビルド", "シミュレーション", "ヘルプ"}), japanese.TabLabels());
    EXPECT_EQ((std::vector<std::string>{"Build", "Simulate"}), english.TabLabels());

    // The cases run in order on one model. The last one expects exactly what the case before it
    // left, so moving it would change its expected values.
    struct Case {
        int tab;
        PaneShow browser, build, trace;
        int top;
    } cases[] = {
        {2, PaneShow::shown, PaneShow::hidden, PaneShow::hidden, 2},
        {0, PaneShow::minimised, PaneShow::shown, PaneShow::hidden, 0}, // Build after Help
        {1, PaneShow::minimised, PaneShow::hidden, PaneShow::shown, 1},
        {7, PaneShow::minimised, PaneShow::hidden, PaneShow::shown, 1}, // no such tab: nothing moves
    };
    for (const Case& c : cases) {
        japanese.ShowTab(c.tab);
        EXPECT_EQ(c.browser, japanese.BrowserShow()) << c.tab;
        EXPECT_EQ(c.build, japanese.BuildTextShow()) << c.tab;
        EXPECT_EQ(c.trace, japanese.TraceShow()) << c.tab;
        EXPECT_EQ(c.top, japanese.TopWindow()) << c.tab;
    }
    // Tab 7 does not exist, so the selection is still the one made by the case before.
    EXPECT_EQ(1, japanese.CurrentTab());
}

TEST(OutputBar, HelpInEnglishShowsThePageButKeepsTheTab) {
    COutputBarModel bar;
    bar.Create(false);
    // Selects tab 1 first, so that a selection kept by ShowHelp differs from the initial 0.
    bar.ShowSimulateTab();
    const auto action = bar.ShowHelp("/opt/q3v/bin/help/lamp.html");
    EXPECT_EQ(PaneShow::shown, bar.BrowserShow());
    EXPECT_EQ(PaneShow::hidden, bar.TraceShow());
    // The English bar has two labels, so number 2 is out of range and the selection stays,
    // although the browser pane is now the one shown.
    EXPECT_EQ(1, bar.CurrentTab());
    EXPECT_EQ("file:///opt/q3v/bin/help/lamp.html", action.pane_url);
    EXPECT_TRUE(action.shell_url.empty());
}

TEST(OutputBar, HelpAddressesGoToThePaneOrTheDesktop) {
    struct Case {
        const char* address;
        const char* pane_url;
        const char* shell_url;
        const char* pane_text;
    } cases[] = {
        {"file:///p/help/a.html", "file:///p/help/a.html", "", ""},
        {"/p/help\\b.html", "file:///p/help/b.html", "", ""},
        {"http://example.com/x", "", "http://example.com/x", "http://example.com/x was handed to the desktop's browser."},
    };
    for (const Case& c : cases) {
        COutputBarModel bar;
        bar.Create(false);
        const auto action = bar.ShowHelp(c.address);
        EXPECT_EQ(c.pane_url, action.pane_url) << c.address;
        EXPECT_EQ(c.shell_url, action.shell_url) << c.address;
        EXPECT_EQ(c.pane_text, action.pane_text) << c.address;
        // The help window comes to the top for web addresses too, because the pane then shows the
        // text about the hand-over.
        EXPECT_EQ(kTabHelp, bar.TopWindow());
    }
}

TEST(OutputBar, ClearAllEmptiesBuildTextAndTrace) {
    COutputBarModel bar;
    bar.Create(true);
    int changes = 0;
    // Set after Create, which notifies through ShowTab, so that call is not counted.
    bar.m_onChanged = [&] { ++changes; };
    bar.SetBuildText("pass 1\r\n");
    bar.Trace().AddLine("A");
    bar.ClearAll();
    EXPECT_EQ("", bar.BuildText());
    EXPECT_EQ(0, bar.Trace().GetLineCount());
    // SetBuildText and ClearAll notify once each. AddLine goes straight to the trace, which does
    // not call the bar's callback.
    EXPECT_EQ(2, changes);
}

} // namespace
} // namespace q3v::panel::app
