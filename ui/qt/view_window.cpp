/*
 * Connects a view, reached through handler_, with a Qt scroll area. Qt events are turned into
 * handler calls with the view's own points, flags and codes, and the view's requests for
 * scrolling, caret, mouse capture, timers and input method are carried out on the viewport. The
 * view owns the scroll state: info_ holds what it last set, and the bars are put back to that
 * after a request. The caret is kept here and drawn on top of the view's picture. handler_ may be
 * null, and the event functions then do nothing with the view.
 */
#include "ui/qt/view_window.h"

#include "ui/qt/key_translate.h"
#include "ui/qt/painter_surface.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimerEvent>
#include <QWheelEvent>

namespace q3v::ui {

namespace {

// Drops the fraction, so 10.7 becomes 10.
ViewPoint ToView(QPointF p) { return {static_cast<int>(p.x()), static_cast<int>(p.y())}; }

// A ViewRect excludes its right and bottom edge, while QRect's corner points are inclusive: {0, 0,
// 10, 5} becomes the corners (0, 0) and (9, 4), which is 10 x 5 pixels.
QRect ToQt(const ViewRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// The reverse of ToQt; the added 1 makes the edges exclusive again.
ViewRect ToView(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

unsigned FlagsOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    unsigned f = 0;
    if (buttons & Qt::LeftButton) f |= kMkLButton;
    if (buttons & Qt::RightButton) f |= kMkRButton;
    if (buttons & Qt::MiddleButton) f |= kMkMButton;
    if (mods & Qt::ShiftModifier) f |= kMkShift;
    if (mods & Qt::ControlModifier) f |= kMkControl;
    return f;
}

Qt::CursorShape CursorShapeOf(ViewCursor c) {
    // Without a default label compilers can warn when a new cursor has no case; the return below
    // the switch catches values outside the enumeration.
    switch (c) {
    case ViewCursor::kArrow: return Qt::ArrowCursor;
    case ViewCursor::kIBeam: return Qt::IBeamCursor;
    case ViewCursor::kWait: return Qt::WaitCursor;
    case ViewCursor::kCross: return Qt::CrossCursor;
    case ViewCursor::kUpArrow: return Qt::UpArrowCursor;
    case ViewCursor::kSizeAll: return Qt::SizeAllCursor;
    case ViewCursor::kSizeNS: return Qt::SizeVerCursor;
    case ViewCursor::kSizeWE: return Qt::SizeHorCursor;
    case ViewCursor::kNo: return Qt::ForbiddenCursor;
    case ViewCursor::kHand: return Qt::PointingHandCursor;
    }
    return Qt::ArrowCursor;
}

// The scroll request of a scroll-bar action; -1 for none.
int ScrollCodeOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return kSbLineUp;
    case QAbstractSlider::SliderSingleStepAdd: return kSbLineDown;
    case QAbstractSlider::SliderPageStepSub: return kSbPageUp;
    case QAbstractSlider::SliderPageStepAdd: return kSbPageDown;
    case QAbstractSlider::SliderToMinimum: return kSbTop;
    case QAbstractSlider::SliderToMaximum: return kSbBottom;
    case QAbstractSlider::SliderMove: return kSbThumbTrack;
    default: return -1;
    }
}

} // namespace

ViewWindow::ViewWindow(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Without tracking Qt reports moves only while a button is held, and the view would get no
    // OnMouseMove for hovering.
    viewport()->setMouseTracking(true);
    // Promises Qt that paintEvent covers every pixel it is asked for, so Qt does not erase first.
    // The fill in paintEvent keeps that promise.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int bar : {kSbHorz, kSbVert}) {
        QScrollBar* sb = bar == kSbHorz ? horizontalScrollBar() : verticalScrollBar();
        sb->setRange(0, 0);
        connect(sb, &QAbstractSlider::actionTriggered, this, [this, bar](int a) { OnScrollAction(bar, a); });
        // The end of a drag: the view gets the final position, then the end of scrolling. Only
        // then is the thumb put back to info_, which the handler may have changed through
        // SetScrollInfo.
        connect(sb, &QAbstractSlider::sliderReleased, this, [this, bar, sb] {
            if (!handler_) return;
            const int pos = sb->sliderPosition();
            (bar == kSbHorz) ? handler_->OnHScroll(kSbThumbPosition, pos) : handler_->OnVScroll(kSbThumbPosition, pos);
            (bar == kSbHorz) ? handler_->OnHScroll(kSbEndScroll, 0) : handler_->OnVScroll(kSbEndScroll, 0);
            sb->setSliderPosition(info_[bar].pos);
        });
    }
    // The flash time covers one on and one off phase, so half of it is one phase: 1000 ms gives a
    // 500 ms timer.
    blink_.setInterval(std::max(100, QApplication::cursorFlashTime() / 2));
    connect(&blink_, &QTimer::timeout, this, &ViewWindow::BlinkCaret);
}

ViewWindow::~ViewWindow() = default;

// --- requests of the view -------------------------------------------------------------

ViewRect ViewWindow::ClientRect() const { return ToView(viewport()->rect()); }

void ViewWindow::Invalidate(const ViewRect* rect) {
    // Only queues a paint, and Qt merges several requests into one event. A null rect means the
    // whole client area.
    if (rect) viewport()->update(ToQt(*rect));
    else viewport()->update();
}

// Paints the whole viewport before it returns. Calling it from OnPaint would recurse.
void ViewWindow::UpdateNow() { viewport()->repaint(); }

// Moves pixels already on the screen; Qt sends a paint event for the strip this uncovers.
void ViewWindow::ScrollBand(int dx, int dy, const ViewRect& band) { viewport()->scroll(dx, dy, ToQt(band)); }

void ViewWindow::SetScrollInfo(int bar, const ScrollInfo& info) {
    if (bar != kSbHorz && bar != kSbVert) return;
    // Stored as given, page included, so GetScrollInfo returns the view's own numbers even where
    // the bar limits them.
    info_[bar] = info;
    QScrollBar* sb = bar == kSbHorz ? horizontalScrollBar() : verticalScrollBar();
    const QSignalBlocker block(sb);
    // The view's range is inclusive with a page; the bar's maximum is the last top position.
    const int page = std::max(1, info.page);
    sb->setRange(info.min, std::max(info.min, info.max - page + 1));
    sb->setPageStep(page);
    sb->setSingleStep(1);
    sb->setValue(info.pos);
}

ScrollInfo ViewWindow::GetScrollInfo(int bar) const {
    return bar == kSbHorz || bar == kSbVert ? info_[bar] : ScrollInfo{};
}

void ViewWindow::ShowScrollBar(int bar, bool show) {
    // Showing a bar only permits it: Qt still hides it while its range is empty.
    const Qt::ScrollBarPolicy p = show ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (bar == kSbHorz) setHorizontalScrollBarPolicy(p);
    else if (bar == kSbVert) setVerticalScrollBarPolicy(p);
}

void ViewWindow::CreateCaret(int width, int height) {
    // Clears the old caret's area while its old size is still known; the new caret keeps the old
    // position.
    UpdateCaretArea();
    caret_exists_ = true;
    // A show count of 0 means shown and anything below means hidden, so a new caret stays hidden
    // until ShowCaret is called.
    caret_show_ = -1;
    caret_on_ = false;
    blink_.stop();
    caret_rect_ = QRect(caret_rect_.topLeft(), QSize(std::max(1, width), std::max(1, height)));
}

void ViewWindow::DestroyCaret() {
    // Must come before caret_exists_ is cleared, because UpdateCaretArea does nothing without a
    // caret.
    UpdateCaretArea();
    caret_exists_ = false;
    caret_show_ = -1;
    caret_on_ = false;
    blink_.stop();
}

void ViewWindow::SetCaretPos(ViewPoint pos) {
    // The old place is repainted here and the new one at the end; without the first update the old
    // caret would stay on the screen. The position is kept even while there is no caret.
    UpdateCaretArea();
    caret_rect_.moveTopLeft(QPoint(pos.x, pos.y));
    if (CaretVisible()) {
        // A moved caret shows at once and starts its blink again.
        caret_on_ = true;
        blink_.start();
    }
    UpdateCaretArea();
}

void ViewWindow::ShowCaret() {
    // Shows do not pile up beyond 0, but hides do: after two HideCaret calls the count is -2, and
    // it takes two ShowCaret calls to bring the caret back.
    if (!caret_exists_ || caret_show_ >= 0) return;
    if (++caret_show_ == 0) {
        caret_on_ = true;
        blink_.start();
        UpdateCaretArea();
    }
}

void ViewWindow::HideCaret() {
    if (!caret_exists_) return;
    // The old count is compared, so only the step from 0 to -1 stops the blinking; further hides
    // just count down.
    if (caret_show_-- == 0) {
        blink_.stop();
        caret_on_ = false;
        UpdateCaretArea();
    }
}

void ViewWindow::BlinkCaret() {
    caret_on_ = !caret_on_;
    UpdateCaretArea();
}

void ViewWindow::UpdateCaretArea() {
    if (caret_exists_) viewport()->update(caret_rect_);
}

void ViewWindow::SetCursor(ViewCursor cursor) {
    cursor_ = cursor;
    viewport()->setCursor(CursorShapeOf(cursor));
}

void ViewWindow::SetCapture() {
    captured_ = true;
    // Qt lets only visible widgets grab the mouse. captured_ is set either way, so HasCapture
    // tells what the view asked for.
    if (viewport()->isVisible()) viewport()->grabMouse();
}

void ViewWindow::ReleaseCapture() {
    if (!captured_) return;
    captured_ = false;
    viewport()->releaseMouse();
}

bool ViewWindow::HasCapture() const { return captured_; }

void ViewWindow::SetTimer(int id, int milliseconds) {
    // Starting a timer with an id in use replaces the old one, so a view id occurs at most once in
    // timers_.
    KillTimer(id);
    // The map goes from Qt's id to the view's id, the direction timerEvent needs. startTimer
    // returns 0 on failure, and then nothing is recorded. The minimum of 1 avoids a zero timer,
    // which would fire on every pass of the event loop.
    if (const int qt_id = startTimer(std::max(1, milliseconds))) timers_[qt_id] = id;
}

void ViewWindow::KillTimer(int id) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->second == id) {
            killTimer(it->first);
            timers_.erase(it);
            // The erased iterator must not be advanced, and there is no second entry to look for.
            return;
        }
}

void ViewWindow::SetFocus() { setFocus(Qt::OtherFocusReason); }

bool ViewWindow::HasFocus() const { return hasFocus(); }

void ViewWindow::SetImeSpot(ViewPoint pos, const ImeFont& font) {
    ime_spot_ = QRect(QPoint(pos.x, pos.y), QSize(1, std::max(1, font.height)));
    ime_font_ = QFont(QString::fromStdString(font.face));
    // Qt accepts only pixel sizes above 0; otherwise the font keeps its default size.
    if (font.height > 0) ime_font_.setPixelSize(font.height);
    // Without focus there is no need to tell the input method, as it asks through inputMethodQuery
    // when it needs the values.
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImFont);
}

QVariant ViewWindow::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled: return true;
    // The spot is kept in viewport coordinates, but Qt asks in those of this widget. With the
    // viewport at (1, 1) a spot at (10, 20) is reported as (11, 21).
    case Qt::ImCursorRectangle: return QRectF(ime_spot_.translated(viewport()->pos()));
    case Qt::ImFont: return ime_font_;
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// --- events to the view ---------------------------------------------------------------

bool ViewWindow::viewportEvent(QEvent* event) {
    // The view is told of size changes of its client area, not of the frame around it.
    if (event->type() == QEvent::Resize && handler_)
        handler_->OnSize(viewport()->width(), viewport()->height());
    // The base class passes the viewport's paint and mouse events on to the functions below, so
    // this call must not be skipped.
    return QAbstractScrollArea::viewportEvent(event);
}

void ViewWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    // Gives a background to the pixels the view leaves alone.
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    if (handler_) {
        PainterSurface surface(painter);
        handler_->OnPaint(&surface, ToView(event->rect()));
    }
    if (CaretVisible() && caret_on_) {
        // XOR with white inverts the pixels below, so the caret shows on dark and light ground. It
        // is drawn after the view, on freshly painted pixels, so an off phase needs no second XOR
        // to remove it.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(caret_rect_, Qt::white);
    }
}

void ViewWindow::keyPressEvent(QKeyEvent* event) {
    if (!handler_) return QAbstractScrollArea::keyPressEvent(event);
    const KeyStroke k = TranslateKey(*event);
    // The key-down goes first and the characters follow, so the view sees both for one press. A
    // key without a code in the view's terms may still type text.
    if (k.vk != 0) handler_->OnKeyDown(k.vk, 1, k.mods);
    // Characters come with the key, as the platform's character messages follow a key-down;
    // Alt combinations are menu keys, Delete has no character.
    if (event->modifiers() & Qt::AltModifier) return;
    QString text = event->text();
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+letter types its control character; other Ctrl keys type only a control
        // character their event already carries. Synthetic events carry the plain letter.
        const int key = event->key();
        // Ctrl+A gives 1 and Ctrl+Z gives 26. For other keys a carried 0x1B is kept, while a plain
        // "1" is cleared.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) text = QChar(key - Qt::Key_A + 1);
        else if (text.size() != 1 || text[0].unicode() >= 0x20) text.clear();
    }
    // Qt gives the Delete key the text 0x7F, which is filtered here.
    if (!text.isEmpty() && text != QString(QChar(0x7f))) ForwardText(text);
}

void ViewWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!handler_) return QAbstractScrollArea::keyReleaseEvent(event);
    const KeyStroke k = TranslateKey(*event);
    if (k.vk != 0) handler_->OnKeyUp(k.vk, 1, k.mods);
}

void ViewWindow::inputMethodEvent(QInputMethodEvent* event) {
    if (!handler_) return;
    const QString pre = event->preeditString();
    const QString commit = event->commitString();
    // The views point into `pre` and `commit`, which is why both strings are held in locals until
    // the call is over. Composition and committed text are handed over together.
    ime_.Input(*handler_, std::u16string_view(reinterpret_cast<const char16_t*>(pre.utf16()), pre.size()),
               std::u16string_view(reinterpret_cast<const char16_t*>(commit.utf16()), commit.size()));
    event->accept();
}

void ViewWindow::ForwardText(const QString& text) {
    // Needs a handler; keyPressEvent has checked that before it calls.
    Ime::Text(*handler_, std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

void ViewWindow::mousePressEvent(QMouseEvent* event) {
    if (!handler_) return;
    // On a press Qt's button state already includes the new button, so its flag is set.
    const unsigned f = FlagsOf(event->buttons(), event->modifiers());
    const ViewPoint pt = ToView(event->position());
    switch (event->button()) {
    case Qt::LeftButton: handler_->OnLButtonDown(f, pt); break;
    case Qt::RightButton: handler_->OnRButtonDown(f, pt); break;
    case Qt::MiddleButton: handler_->OnMButtonDown(f, pt); break;
    default: break;
    }
}

void ViewWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!handler_) return;
    // On a release the state no longer includes the button that went up, so its flag is missing
    // here.
    const unsigned f = FlagsOf(event->buttons(), event->modifiers());
    const ViewPoint pt = ToView(event->position());
    if (event->button() == Qt::LeftButton) handler_->OnLButtonUp(f, pt);
    else if (event->button() == Qt::RightButton) handler_->OnRButtonUp(f, pt);
}

void ViewWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!handler_) return;
    // Qt sends a double-click in place of the second press. For the other buttons it is passed on
    // as a press, or the view would miss every second quick click.
    if (event->button() == Qt::LeftButton)
        handler_->OnLButtonDblClk(FlagsOf(event->buttons(), event->modifiers()), ToView(event->position()));
    else mousePressEvent(event);
}

void ViewWindow::mouseMoveEvent(QMouseEvent* event) {
    if (handler_) handler_->OnMouseMove(FlagsOf(event->buttons(), event->modifiers()), ToView(event->position()));
}

void ViewWindow::wheelEvent(QWheelEvent* event) {
    if (!handler_) return QAbstractScrollArea::wheelEvent(event);
    // The delta is in eighths of a degree, so one notch of a common wheel is 120. An event the
    // view does not take is left unaccepted and goes on to the parent widget.
    const bool taken = handler_->OnMouseWheel(FlagsOf(event->buttons(), event->modifiers()),
                                              event->angleDelta().y(), ToView(event->position()));
    event->setAccepted(taken);
}

void ViewWindow::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (handler_) handler_->OnSetFocus();
}

void ViewWindow::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (handler_) handler_->OnKillFocus();
}

void ViewWindow::timerEvent(QTimerEvent* event) {
    const auto it = timers_.find(event->timerId());
    // Timers not started through SetTimer belong to the base class.
    if (it == timers_.end()) return QAbstractScrollArea::timerEvent(event);
    // The iterator is not used after this call, so the view may kill or restart the timer from
    // OnTimer.
    if (handler_) handler_->OnTimer(it->second);
}

void ViewWindow::scrollContentsBy(int, int) {
    // The view scrolls its own pixels (ScrollBand) when it handles the scroll request.
}

bool ViewWindow::focusNextPrevChild(bool) {
    // Tab is a key of the view, not a focus move.
    return false;
}

void ViewWindow::OnScrollAction(int bar, int action) {
    const int code = ScrollCodeOf(action);
    QScrollBar* sb = bar == kSbHorz ? horizontalScrollBar() : verticalScrollBar();
    if (code < 0 || !handler_) return;
    // When the action is signalled, Qt has moved the slider position but not yet the value, so
    // this is the position the action asks for.
    const int pos = sb->sliderPosition();
    if (bar == kSbHorz) handler_->OnHScroll(code, pos);
    else handler_->OnVScroll(code, pos);
    // A single step or page ends at once. During a drag the end is held back until the slider is
    // released, where the constructor's handler sends it.
    if (code != kSbThumbTrack) {
        if (bar == kSbHorz) handler_->OnHScroll(kSbEndScroll, 0);
        else handler_->OnVScroll(kSbEndScroll, 0);
    }
    // The bar shows what the view set, not where Qt would move it.
    sb->setSliderPosition(info_[bar].pos);
}

} // namespace q3v::ui
