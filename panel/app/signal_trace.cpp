/*
 * Stores the samples of a simulation's signal lines, paints them as two-level traces, and keeps
 * the state of the output bar around them. Names and samples sit in two parallel vectors that grow
 * and empty together, and the scroll positions choose the first line and the first sample that
 * Paint draws. The output bar model changes its pane and tab state first and then calls its change
 * callback, so a listener reads finished state.
 */
#include "panel/app/signal_trace.h"

#include "panel/app/zentro_strings.h"
#include "ui/core/prompt.h"

#include <algorithm>

namespace q3v::panel::app {

namespace {

constexpr ui::Color kTraceText = ui::Color::Rgb(255, 255, 0);
constexpr ui::Color kTraceBack = ui::Color::Rgb(0, 0, 64);
constexpr ui::Color kTracePen = ui::Color::Rgb(255, 255, 0);
// The samples a line keeps: every page the horizontal range can reach.
constexpr size_t kMaxSamples = static_cast<size_t>(CSignalTrace::kHorzLimit + 1) * CSignalTrace::kSamplesPerPage;

bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

int CSignalTrace::AddLine(const std::string& name) {
    m_names.push_back(name);
    m_samples.emplace_back();
    const int index = GetLineCount() - 1;
    // With a page of 1 the highest position equals max, so the last line can be scrolled to the
    // top row.
    m_vert.min = 0;
    m_vert.max = index;
    m_vert.page = 1;
    if (m_onScrollChanged) m_onScrollChanged();
    return index;
}

int CSignalTrace::AppendSample(int line, int value) {
    if (line < 0 || line >= GetLineCount()) return -1;
    std::vector<uint8_t>& samples = m_samples[static_cast<size_t>(line)];
    // A full line holds (32767 + 1) * 100 = 3,276,800 samples; further ones are dropped and the
    // unchanged count is returned.
    if (samples.size() >= kMaxSamples) return static_cast<int>(samples.size());
    samples.push_back(static_cast<uint8_t>(value));
    const int count = static_cast<int>(samples.size());
    // The range moves only on full hundreds: max becomes 1 at 100 samples and 2 at 200. It reaches
    // 32767 at 3,276,700 samples, and the last hundred a line accepts fills that final page.
    if (count % kSamplesPerPage == 0 && m_horz.max < kHorzLimit) {
        m_horz.min = 0;
        m_horz.max = count / kSamplesPerPage;
        m_horz.page = 1;
        if (m_onScrollChanged) m_onScrollChanged();
    }
    return count;
}

// The scroll ranges and positions keep their values, and no callback is made.
void CSignalTrace::Clear() {
    m_names.clear();
    m_samples.clear();
}

int CSignalTrace::GetFirstLineLength() const {
    return m_samples.empty() ? 0 : static_cast<int>(m_samples.front().size());
}

void CSignalTrace::SetScrollPos(bool horizontal, int pos) {
    TraceScroll& bar = horizontal ? m_horz : m_vert;
    // The highest position is max - page + 1, with a page of 0 counted as 1: max 4 and page 1 give
    // 4. The outer std::max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    const int top = std::max(bar.min, bar.max - std::max(bar.page, 1) + 1);
    bar.pos = std::clamp(pos, bar.min, top);
}

bool CSignalTrace::OnScroll(bool horizontal, TraceScrollCode code, int thumb) {
    TraceScroll& bar = horizontal ? m_horz : m_vert;
    const int before = bar.pos;
    int pos = bar.pos;
    switch (code) {
    // Line and page codes both move by one unit, which is one line vertically and 100 samples
    // horizontally.
    case TraceScrollCode::line_up:
    case TraceScrollCode::page_up: pos -= 1; break;
    case TraceScrollCode::line_down:
    case TraceScrollCode::page_down: pos += 1; break;
    case TraceScrollCode::thumb_position:
    case TraceScrollCode::thumb_track: pos = thumb; break;
    case TraceScrollCode::other: break;
    }
    SetScrollPos(horizontal, pos);
    // Compared after clamping, so a step against the end of the range reports no change.
    return bar.pos != before;
}

void CSignalTrace::Paint(ui::DrawSurface& surface, int width, int height) const {
    surface.FillRect({0, 0, width, height}, kTraceBack);
    surface.SetTextColor(kTraceText);
    surface.SetBackColor(kTraceBack);
    // Position 2 starts at sample 200, which is drawn at kFirstSampleX.
    const size_t first = static_cast<size_t>(std::max(m_horz.pos, 0)) * kSamplesPerPage;
    // Samples right of the client area cannot show: the walk stops at the right edge.
    const size_t columns = width > kFirstSampleX ? static_cast<size_t>(width - kFirstSampleX) + 1 : 0;
    for (int i = std::max(m_vert.pos, 0); i < GetLineCount(); ++i) {
        const int r = i - m_vert.pos;
        // The first visible row has its high level at y 20 and its low level at y 40; each further
        // row lies 40 lower.
        const int high = kRowHeight * r + 20, low = kRowHeight * r + 40;
        if (high > height) break; // the rows below the client area cannot show either
        surface.DrawTextBox({0, high, kNameWidth, kRowHeight * r + 80}, m_names[static_cast<size_t>(i)],
                            ui::DrawSurface::kBoxWordBreak | ui::DrawSurface::kBoxEndEllipsis |
                                ui::DrawSurface::kBoxVCenter);
        const std::vector<uint8_t>& samples = m_samples[static_cast<size_t>(i)];
        // The name is already drawn, so a line too short for this page still shows its label.
        if (first >= samples.size()) continue;
        const size_t end = std::min(samples.size(), first + columns);
        // Runs of one level are drawn as one segment; a level change is the one-pixel
        // slope from the last sample of the run to the next sample. A sample that is
        // neither 0 nor 1 draws nothing: the pen goes on from the last drawn sample.
        bool pen = false;
        int px = 0, py = 0;       // pen position (the last drawn sample)
        int run_x = 0;            // start of the current level run
        for (size_t s = first; s < end; ++s) {
            const uint8_t v = samples[s];
            if (v > 1) continue;
            const int x = static_cast<int>(s - first) + kFirstSampleX;
            const int y = v ? high : low;
            if (!pen) {
                pen = true;
                px = run_x = x;
                py = y;
                continue;
            }
            if (y != py) {
                // A run of a single sample has no length, so only its slopes are drawn. The new
                // run starts at x, where the slope ends.
                if (px > run_x) surface.DrawLine(run_x, py, px, py, kTracePen);
                surface.DrawLine(px, py, x, y, kTracePen);
                run_x = x;
            }
            px = x;
            py = y;
        }
        // The loop draws a run only when the level changes, so the last run is drawn here. A lone
        // sample draws nothing.
        if (pen && px > run_x) surface.DrawLine(run_x, py, px, py, kTracePen);
    }
}

void COutputBarModel::Create(bool japanese) {
    m_japanese = japanese;
    m_tabs = {ZentroText(kZsTabBuild, japanese), ZentroText(kZsTabSimulate, japanese)};
    if (japanese) m_tabs.push_back(ZentroText(kZsTabHelp, japanese));
    // The labels must be in place before this call, because ShowTab checks the tab number against
    // their count.
    ShowTab(kTabBuild);
}

void COutputBarModel::ShowTab(int n) {
    // The panes switch even when the bar has no such tab: Help in English shows the browser and
    // sets m_top to 2 while m_tab stays. Other numbers change nothing, yet the callback still
    // runs.
    switch (n) {
    case kTabBuild:
        m_browser = PaneShow::minimised, m_build = PaneShow::shown, m_trace = PaneShow::hidden;
        m_top = n;
        break;
    case kTabSimulate:
        m_browser = PaneShow::minimised, m_build = PaneShow::hidden, m_trace = PaneShow::shown;
        m_top = n;
        break;
    case kTabHelp:
        m_browser = PaneShow::shown, m_build = PaneShow::hidden, m_trace = PaneShow::hidden;
        m_top = n;
        break;
    default: break;
    }
    // A tab that is not there (Help in English) leaves the selection.
    if (n >= 0 && n < static_cast<int>(m_tabs.size())) m_tab = n;
    Changed();
}

COutputBarModel::HelpAction COutputBarModel::ShowHelp(const std::string& address) {
    HelpAction action;
    if (StartsWith(address, "http:") || StartsWith(address, "https:")) {
        action.shell_url = address;
        action.pane_text = ui::FormatMessageText(ZentroText(kZsWebAddressShell, m_japanese), {address});
    } else {
        std::string path = address;
        std::replace(path.begin(), path.end(), '\\', '/');
        action.pane_url = StartsWith(path, "file:") ? path : "file://" + path;
    }
    // Stored before ShowTab, whose callback may lead a listener to read Help().
    m_help = action;
    ShowTab(kTabHelp);
    return action;
}

void COutputBarModel::SetBuildText(std::string text) {
    m_text = std::move(text);
    Changed();
}

void COutputBarModel::ClearAll() {
    m_text.clear();
    // Clearing the trace does not notify the bar, so the single Changed() below covers both the
    // text and the trace.
    m_signal.Clear();
    Changed();
}

} // namespace q3v::panel::app
