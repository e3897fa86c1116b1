// A view window for tests: it records every request the view makes (one line each), keeps
// the state a real window would (client size, scroll bars, caret, cursor, capture, timers,
// focus, input-method spot) and paints the view on a RecordingSurface.
#pragma once

#include "ui/core/draw_surface.h"
#include "ui/core/view_host.h"

#include <map>
#include <string>
#include <vector>

namespace q3v::ide::testing {

class RecordingViewWindow : public ui::ViewHost {
  public:
    RecordingViewWindow(int width = 640, int height = 480) : client_{0, 0, width, height} {}

    ui::ViewRect ClientRect() const override { return client_; }
    void Invalidate(const ui::ViewRect* rect = nullptr) override;
    void ScrollBand(int dx, int dy, const ui::ViewRect& band) override;
    void SetScrollInfo(int bar, const ui::ScrollInfo& info) override;
    ui::ScrollInfo GetScrollInfo(int bar) const override { return scroll_[bar ? 1 : 0]; }
    void CreateCaret(int width, int height) override;
    void DestroyCaret() override;
    void SetCaretPos(ui::ViewPoint pos) override;
    void ShowCaret() override;
    void HideCaret() override;
    void SetCursor(ui::ViewCursor cursor) override;
    void SetCapture() override;
    void ReleaseCapture() override;
    bool HasCapture() const override { return capture_; }
    void SetTimer(int id, int milliseconds) override;
    void KillTimer(int id) override;
    void SetFocus() override;
    bool HasFocus() const override { return focus_; }
    void SetImeSpot(ui::ViewPoint pos, const ui::ImeFont& font) override;
    void UpdateNow() override;

    void SetClientSize(int width, int height) { client_ = {0, 0, width, height}; }
    void SetFocusState(bool on) { focus_ = on; }

    // Runs the view's paint handler over `dirty` (the whole client area when null) and
    // gives what it drew.
    std::string Paint(ui::ViewHandler& view, const ui::ViewRect* dirty = nullptr);

    // The requests in order, e.g. "invalidate 0,16-640,480", "caret-show", "scroll-info v
    // 0..99 page 30 pos 0"; cleared by TakeLog.
    const std::vector<std::string>& Log() const { return log_; }
    std::string TakeLog();
    // The invalidated rectangles since the last TakeInvalidated ("all" for the whole area).
    std::string TakeInvalidated();

    bool caretExists = false;
    int caretShow = -1;
    int caretWidth = 0, caretHeight = 0;
    ui::ViewPoint caretPos{};
    ui::ViewCursor cursor = ui::ViewCursor::kArrow;
    std::map<int, int> timers;
    ui::ViewPoint imeSpot{};
    ui::ImeFont imeFont;
    int updates = 0;

  private:
    void Note(std::string line) { log_.push_back(std::move(line)); }

    ui::ViewRect client_;
    ui::ScrollInfo scroll_[2];
    bool capture_ = false;
    bool focus_ = false;
    std::vector<std::string> log_;
    std::vector<std::string> invalidated_;
};

// "l,t-r,b".
std::string RectText(const ui::Rect& r);

} // namespace q3v::ide::testing
