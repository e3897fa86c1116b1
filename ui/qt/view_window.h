// The Qt window of a plain C++ view: paint, key, character, mouse, wheel, focus, scroll-bar,
// size and timer events go to the view's On... handlers (ui/core/view_host.h); the view's
// requests (invalidate, band scrolls, scroll info, caret, cursor, capture, timers, the
// input-method spot) are carried out here.
#pragma once

#include "ui/core/ime.h"
#include "ui/core/view_host.h"
#include "ui/qt/export.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QRect>
#include <QTimer>

#include <map>

namespace q3v::ui {

class Q3V_UI_API ViewWindow : public QAbstractScrollArea, public ViewHost {
    Q_OBJECT
public:
    explicit ViewWindow(QWidget* parent = nullptr);
    ~ViewWindow() override;

    // The view that gets the events (not owned; null: events are dropped).
    void SetHandler(ViewHandler* handler) { handler_ = handler; }
    ViewHandler* Handler() const { return handler_; }

    // ViewHost
    ViewRect ClientRect() const override;
    void Invalidate(const ViewRect* rect = nullptr) override;
    void ScrollBand(int dx, int dy, const ViewRect& band) override;
    void SetScrollInfo(int bar, const ScrollInfo& info) override;
    ScrollInfo GetScrollInfo(int bar) const override;
    void CreateCaret(int width, int height) override;
    void DestroyCaret() override;
    void SetCaretPos(ViewPoint pos) override;
    void ShowCaret() override;
    void HideCaret() override;
    void SetCursor(ViewCursor cursor) override;
    void SetCapture() override;
    void ReleaseCapture() override;
    bool HasCapture() const override;
    void SetTimer(int id, int milliseconds) override;
    void KillTimer(int id) override;
    void SetFocus() override;
    bool HasFocus() const override;
    void SetImeSpot(ViewPoint pos, const ImeFont& font) override;
    void UpdateNow() override;

    // State for tests and the owner.
    bool CaretExists() const { return caret_exists_; }
    int CaretShowCount() const { return caret_show_; }
    bool CaretVisible() const { return caret_exists_ && caret_show_ >= 0; }
    QRect CaretRect() const { return caret_rect_; }
    bool CaretBlinkOn() const { return caret_on_; }
    ViewCursor Cursor() const { return cursor_; }
    QRect ImeSpot() const { return ime_spot_; }
    bool Composing() const { return ime_.Composing(); }
    // Shows or hides one of the scroll bars (the child frame's "HScroll"/"VScroll" settings).
    void ShowScrollBar(int bar, bool show);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    void OnScrollAction(int bar, int action);
    void ForwardText(const QString& text);
    void BlinkCaret();
    void UpdateCaretArea();

    ViewHandler* handler_ = nullptr;
    ScrollInfo info_[2];
    bool caret_exists_ = false;
    int caret_show_ = -1;
    bool caret_on_ = false;
    QRect caret_rect_;
    QTimer blink_;
    ViewCursor cursor_ = ViewCursor::kArrow;
    bool captured_ = false;
    QRect ime_spot_;
    QFont ime_font_;
    Ime ime_;
    std::map<int, int> timers_; // view's timer id -> Qt timer id
};

} // namespace q3v::ui
