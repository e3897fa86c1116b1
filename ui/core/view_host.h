// The two sides of a view window, without Qt: the handlers a view object offers (ViewHandler,
// its On... members) and the requests it makes of its window (ViewHost). A view class with
// heavy algorithms stays plain C++; ui::ViewWindow is its Qt window, and tests drive the
// view with a recording host.
#pragma once

#include "ui/core/draw_surface.h"

#include <string>

namespace q3v::ui {

struct ViewPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ViewPoint&, const ViewPoint&) = default;
};

// Client coordinates; right and bottom are exclusive.
using ViewRect = Rect;

// Mouse and key flags that come with a mouse message.
enum MouseFlags : unsigned {
    kMkLButton = 0x01,
    kMkRButton = 0x02,
    kMkShift = 0x04,
    kMkControl = 0x08,
    kMkMButton = 0x10,
};

// Scroll bars and the scroll request codes of their notifications.
enum ScrollBar : int { kSbHorz = 0, kSbVert = 1 };
enum ScrollCode : int {
    kSbLineUp = 0,
    kSbLineDown = 1,
    kSbPageUp = 2,
    kSbPageDown = 3,
    kSbThumbPosition = 4,
    kSbThumbTrack = 5,
    kSbTop = 6,
    kSbBottom = 7,
    kSbEndScroll = 8,
};

// A scroll bar's range as the view sets it: positions min..max inclusive, a page of `page`
// positions, the thumb at `pos`.
struct ScrollInfo {
    int min = 0;
    int max = 0;
    int page = 0;
    int pos = 0;
    friend bool operator==(const ScrollInfo&, const ScrollInfo&) = default;
};

// The cursors a view asks for.
enum class ViewCursor {
    kArrow,
    kIBeam,
    kWait,
    kCross,
    kUpArrow,
    kSizeAll,
    kSizeNS,
    kSizeWE,
    kNo,
    kHand,
};

// The input-method composition window's font (face name in UTF-8, height in pixels).
struct ImeFont {
    std::string face;
    int height = 0;
    friend bool operator==(const ImeFont&, const ImeFont&) = default;
};

// What the view's window does for it.
class ViewHost {
public:
    virtual ~ViewHost() = default;
    virtual ViewRect ClientRect() const = 0;
    // Marks the rectangle (the whole client area when null) for painting.
    virtual void Invalidate(const ViewRect* rect = nullptr) = 0;
    // Moves the band's pixels by (dx, dy) and marks the uncovered part for painting.
    virtual void ScrollBand(int dx, int dy, const ViewRect& band) = 0;
    virtual void SetScrollInfo(int bar, const ScrollInfo& info) = 0;
    virtual ScrollInfo GetScrollInfo(int bar) const = 0;
    // The caret: created hidden (show count -1); each ShowCaret adds one up to 0, where it
    // shows and blinks; each HideCaret takes one away.
    virtual void CreateCaret(int width, int height) = 0;
    virtual void DestroyCaret() = 0;
    virtual void SetCaretPos(ViewPoint pos) = 0;
    virtual void ShowCaret() = 0;
    virtual void HideCaret() = 0;
    virtual void SetCursor(ViewCursor cursor) = 0;
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    virtual bool HasCapture() const = 0;
    virtual void SetTimer(int id, int milliseconds) = 0;
    virtual void KillTimer(int id) = 0;
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    // Where the input method shows its composition, and with which font.
    virtual void SetImeSpot(ViewPoint pos, const ImeFont& font) = 0;
    // Paints what is marked for painting now, not at the next pass.
    virtual void UpdateNow() {}
};

// The view's handlers; each does nothing unless the view overrides it.
class ViewHandler {
public:
    virtual ~ViewHandler() = default;
    // `surface` paints on the window (clipped to `dirty`); null where a host has none.
    virtual void OnPaint(DrawSurface* surface, const ViewRect& dirty) { (void)surface, (void)dirty; }
    virtual void OnSize(int cx, int cy) { (void)cx, (void)cy; }
    virtual void OnKeyDown(unsigned vk, unsigned repeat, unsigned mods) { (void)vk, (void)repeat, (void)mods; }
    virtual void OnKeyUp(unsigned vk, unsigned repeat, unsigned mods) { (void)vk, (void)repeat, (void)mods; }
    // One byte of a typed character: CP932 lead byte, then trail byte.
    virtual void OnChar(unsigned byte, unsigned repeat) { (void)byte, (void)repeat; }
    // A typed character with no CP932 form (the view beeps).
    virtual void OnCharUnmappable() {}
    virtual void OnMouseMove(unsigned flags, ViewPoint pt) { (void)flags, (void)pt; }
    virtual void OnLButtonDown(unsigned flags, ViewPoint pt) { (void)flags, (void)pt; }
    virtual void OnLButtonUp(unsigned flags, ViewPoint pt) { (void)flags, (void)pt; }
    virtual void OnLButtonDblClk(unsigned flags, ViewPoint pt) { (void)flags, (void)pt; }
    virtual void OnRButtonDown(unsigned flags, ViewPoint pt) { (void)flags, (void)pt; }
    virtual void OnRButtonUp(unsigned flags, ViewPoint pt) { (void)flags, (void)pt; }
    virtual void OnMButtonDown(unsigned flags, ViewPoint pt) { (void)flags, (void)pt; }
    // `delta` in wheel units (120 a notch), positive away from the user.
    virtual bool OnMouseWheel(unsigned flags, int delta, ViewPoint pt) { (void)flags, (void)delta, (void)pt; return false; }
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    virtual void OnHScroll(int code, int pos) { (void)code, (void)pos; }
    virtual void OnVScroll(int code, int pos) { (void)code, (void)pos; }
    virtual void OnTimer(int id) { (void)id; }
    virtual void OnImeStartComposition() {}
    virtual void OnImeEndComposition() {}
};

} // namespace q3v::ui
