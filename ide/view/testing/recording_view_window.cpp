/*
 * Stands in for a real window in tests. Most requests from the view both change the kept state and
 * append one line to the log through Note, so a test can check the end state or the exact order of
 * calls. Invalidated rectangles go to a second list as well, and each list is emptied only by its
 * own Take function. Painting bypasses the log: it runs the view's handler on a fresh surface and
 * returns that surface's dump.
 */
#include "ide/view/testing/recording_view_window.h"

namespace q3v::ide::testing {

std::string RectText(const ui::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// A null rectangle means the whole client area and is noted as "all". The text goes to both lists,
// so TakeInvalidated leaves the entry in the log and TakeLog leaves it in the rectangles.
void RecordingViewWindow::Invalidate(const ui::ViewRect* rect) {
    const std::string what = rect ? RectText(*rect) : "all";
    invalidated_.push_back(what);
    Note("invalidate " + what);
}

void RecordingViewWindow::ScrollBand(int dx, int dy, const ui::ViewRect& band) {
    Note("scroll " + std::to_string(dx) + "," + std::to_string(dy) + " " + RectText(band));
}

void RecordingViewWindow::SetScrollInfo(int bar, const ui::ScrollInfo& info) {
    scroll_[bar ? 1 : 0] = info;
    Note(std::string("scroll-info ") + (bar ? "v " : "h ") + std::to_string(info.min) + ".." +
         std::to_string(info.max) + " page " + std::to_string(info.page) + " pos " +
         std::to_string(info.pos));
}

void RecordingViewWindow::CreateCaret(int width, int height) {
    caretExists = true;
    // A new caret starts hidden at -1, so one ShowCaret brings it to 0, which counts as visible.
    caretShow = -1;
    caretWidth = width;
    caretHeight = height;
    Note("caret-create " + std::to_string(width) + "x" + std::to_string(height));
}

void RecordingViewWindow::DestroyCaret() {
    caretExists = false;
    caretShow = -1;
    Note("caret-destroy");
}

void RecordingViewWindow::SetCaretPos(ui::ViewPoint pos) {
    caretPos = pos;
    Note("caret-pos " + std::to_string(pos.x) + "," + std::to_string(pos.y));
}

void RecordingViewWindow::ShowCaret() {
    // The count stops at 0, so extra shows are not stored up, while HideCaret has no lower limit.
    // Two hides from 0 give -2, and two shows are then needed.
    if (caretExists && caretShow < 0) ++caretShow;
    Note("caret-show");
}

void RecordingViewWindow::HideCaret() {
    if (caretExists) --caretShow;
    Note("caret-hide");
}

void RecordingViewWindow::SetCursor(ui::ViewCursor c) {
    cursor = c;
    Note("cursor " + std::to_string(static_cast<int>(c)));
}

void RecordingViewWindow::SetCapture() {
    capture_ = true;
    Note("capture");
}

void RecordingViewWindow::ReleaseCapture() {
    capture_ = false;
    Note("release-capture");
}

void RecordingViewWindow::SetTimer(int id, int ms) {
    timers[id] = ms;
    Note("timer " + std::to_string(id) + " " + std::to_string(ms));
}

void RecordingViewWindow::KillTimer(int id) {
    timers.erase(id);
    Note("kill-timer " + std::to_string(id));
}

void RecordingViewWindow::SetFocus() {
    focus_ = true;
    Note("focus");
}

void RecordingViewWindow::SetImeSpot(ui::ViewPoint pos, const ui::ImeFont& font) {
    imeSpot = pos;
    imeFont = font;
    Note("ime-spot " + std::to_string(pos.x) + "," + std::to_string(pos.y) + " " + font.face +
         " " + std::to_string(font.height));
}

void RecordingViewWindow::UpdateNow() {
    ++updates;
    Note("update-now");
}

std::string RecordingViewWindow::Paint(ui::ViewHandler& view, const ui::ViewRect* dirty) {
    ui::RecordingSurface surface;
    view.OnPaint(&surface, dirty ? *dirty : client_);
    return surface.Dump();
}

std::string RecordingViewWindow::TakeLog() {
    std::string s;
    for (const std::string& l : log_) s += l + "\n";
    log_.clear();
    return s;
}

std::string RecordingViewWindow::TakeInvalidated() {
    std::string s;
    // Entries are joined by single blanks with none at the end, unlike TakeLog, which ends each
    // line with a line break.
    for (const std::string& l : invalidated_) s += (s.empty() ? "" : " ") + l;
    invalidated_.clear();
    return s;
}

} // namespace q3v::ide::testing
