// The signal trace of a running simulation (one two-level line per row of every input and
// output panel, one sample per step) and the output bar's state: its tabs, the build text
// and the help page. The Qt windows show what these hold.
#pragma once

#include "ui/core/draw_surface.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace q3v::panel::app {

// A scroll bar's range and position.
struct TraceScroll {
    int min = 0, max = 0, page = 0, pos = 0;
    bool operator==(const TraceScroll&) const = default;
};

// Scroll codes of the trace's scroll bars.
enum class TraceScrollCode { line_up, line_down, page_up, page_down, thumb_position, thumb_track, other };

class CSignalTrace {
  public:
    // The trace's geometry.
    static constexpr int kSamplesPerPage = 100;  // one horizontal scroll unit
    static constexpr int kHorzLimit = 32767;     // the horizontal range stops growing here
    static constexpr int kRowHeight = 40;
    static constexpr int kNameWidth = 100;
    static constexpr int kFirstSampleX = 101;

    int AddLine(const std::string& name);
    // -1 when `line` is not below the number of lines; else the line's new sample count.
    // A line stops growing once its samples fill the horizontal scroll limit.
    int AppendSample(int line, int value);
    void Clear();
    int GetFirstLineLength() const;
    int GetLineCount() const { return static_cast<int>(m_names.size()); }
    const std::string& GetLineName(int line) const { return m_names[static_cast<size_t>(line)]; }
    const std::vector<uint8_t>& GetSamples(int line) const { return m_samples[static_cast<size_t>(line)]; }

    const TraceScroll& Horz() const { return m_horz; }
    const TraceScroll& Vert() const { return m_vert; }
    // Scroll-bar message: moves the position, clamped to the range; true when it changed.
    bool OnScroll(bool horizontal, TraceScrollCode code, int thumb = 0);
    void SetScrollPos(bool horizontal, int pos);

    // Paints the client area `width` × `height` (the window paints into an off-screen
    // image and copies it).
    void Paint(ui::DrawSurface& surface, int width, int height) const;

    // Called after the scroll ranges changed (the window redraws its scroll bars).
    std::function<void()> m_onScrollChanged;

  private:
    std::vector<std::string> m_names;
    std::vector<std::vector<uint8_t>> m_samples;
    TraceScroll m_horz, m_vert;
};

// Tabs of the output bar.
enum OutputTab : int { kTabBuild = 0, kTabSimulate = 1, kTabHelp = 2 };

// How a child window of the output bar is shown.
enum class PaneShow { hidden, shown, minimised };

class COutputBarModel {
  public:
    // The tab labels: Build, Simulate, and Help only in Japanese.
    void Create(bool japanese);
    const std::vector<std::string>& TabLabels() const { return m_tabs; }

    void ShowTab(int n);
    void ShowBuildTab() { ShowTab(kTabBuild); }
    void ShowSimulateTab() { ShowTab(kTabSimulate); }
    // A page in the help folder shows in the pane as a file:// URL; an http: address goes
    // to the desktop (the returned action) and the pane says so.
    struct HelpAction {
        std::string pane_url;    // what the pane shows ("" when it shows pane_text)
        std::string pane_text;   // text shown instead of a page
        std::string shell_url;   // handed to ui::Shell ("" for none)
    };
    HelpAction ShowHelp(const std::string& address);
    void SetBuildText(std::string text);
    void ClearAll();

    int CurrentTab() const { return m_tab; }          // the tab control's selection
    PaneShow BuildTextShow() const { return m_build; }
    PaneShow TraceShow() const { return m_trace; }
    PaneShow BrowserShow() const { return m_browser; }
    // The window put at the top of the z-order by the last ShowTab (0, 1, 2; -1 none).
    int TopWindow() const { return m_top; }
    const std::string& BuildText() const { return m_text; }
    const HelpAction& Help() const { return m_help; }
    CSignalTrace& Trace() { return m_signal; }
    const CSignalTrace& Trace() const { return m_signal; }

    // Called after any change the windows show.
    std::function<void()> m_onChanged;

  private:
    void Changed() const { if (m_onChanged) m_onChanged(); }

    std::vector<std::string> m_tabs;
    bool m_japanese = false;
    int m_tab = 0;
    int m_top = -1;
    PaneShow m_build = PaneShow::hidden, m_trace = PaneShow::hidden,
             m_browser = PaneShow::shown;
    std::string m_text;
    HelpAction m_help;
    CSignalTrace m_signal;
};

} // namespace q3v::panel::app
