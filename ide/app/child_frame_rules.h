// The child frame's decisions without a window: where a new editor window goes at its first
// activation (the opening mode "EditMaxSize" and the placement modes), the output window's
// stored position "OutputPos", and what a window activation or close records while key
// operations are recorded. The Qt frame (windows/child_frame.h) carries them out.
#pragma once

#include "ide/app/recent_lists.h"

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide::app {

// Left, top, right, bottom; right and bottom lie outside.
struct WinRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(const WinRect&, const WinRect&) = default;
};

// The position value that lets the window system choose the place.
inline constexpr int kUseDefault = INT_MIN;

// "EditMaxSize": 0 maximised, 1 the client area, 2 the system's default size, 3 the size of
// the last close, 4 the output window, 5 a window-state entry.
enum OpenMode : int {
    kOpenMaximized = 0,
    kOpenFillClient = 1,
    kOpenSystemDefault = 2,
    kOpenLastClosed = 3,
    kOpenOutputWindow = 4,
    kOpenWindowState = 5,
};

// Placement modes of PlaceWindow.
enum PlaceMode : int {
    kPlaceUseDefault = 0,
    kPlaceRecentMaximized = 1,
    kPlaceRecent = 2,
    kPlaceInner = 3,
    kPlaceOutput = 4,
    kPlaceWindowState = 5,
};

struct OutputPos {
    bool maximized = false;
    WinRect rect;
    friend bool operator==(const OutputPos&, const OutputPos&) = default;
};

// What the placement reads.
struct PlacementInputs {
    WinRect inner;                    // the MDI client's inner rectangle
    std::string openingPath;          // the file being opened
    const RecentFileStates* recent = nullptr;
    std::optional<OutputPos> output;  // LoadOutputPos's result; empty when nothing is stored
    // The window-state entry being restored (mode 5).
    WinRect stateRect;
    bool stateMaximized = false;
};

struct PlaceResult {
    bool write = false; // false: the window's placement stays as it is
    WinRect rect;
    int maximized = 0;  // the maximised flag found
};

// The normal-position rectangle of `mode` and the maximised flag found.
PlaceResult PlaceWindow(int mode, const PlacementInputs& in);

// The right two thirds of the inner rectangle: the output window's place by default.
WinRect OutputDefaultRect(const WinRect& inner);

// "max,top,bottom,left,right", the coordinates as unsigned 32-bit decimals.
std::string FormatOutputPos(const OutputPos& pos);
// Empty when `text` is empty; a position outside `inner` or with crossed edges becomes the
// right two thirds of `inner`, not maximised.
std::optional<OutputPos> ParseOutputPos(std::string_view text, const WinRect& inner);

// The state the first activation decides on.
struct FirstActivationState {
    int mode = kOpenFillClient;          // "EditMaxSize", or the opening's own mode
    bool documentsOpen = false;          // the list of open editor documents is not empty
    bool activeMaximized = false;        // the active child (or the frame) is maximised
    bool historyWindowOpening = false;   // the global replace opens its history window
    bool outputOrProjectWindow = false;  // the output or the project window exists
    bool recentRecordFound = false;      // a recent-file record matches the opening file
};

enum class ShowAs { restored, maximized, byPlacement };

struct FirstActivationPlan {
    int placeMode = -1; // -1: no PlaceWindow call
    ShowAs show = ShowAs::restored;
    friend bool operator==(const FirstActivationPlan&, const FirstActivationPlan&) = default;
};

FirstActivationPlan PlanFirstActivation(const FirstActivationState& s);

// The key-operation recorder as the frame uses it; the macro recorder implements it.
class OperationRecorder {
public:
    virtual ~OperationRecorder() = default;
    virtual bool IsKeyRecording() { return false; }
    // The command id the recorder took last (0 none).
    virtual unsigned LastRecordedCommand() { return 0; }
    // One operation: its keyword, text argument ("" none) and options.
    virtual void RecordOperation(const std::string& keyword, const std::string& text,
                                 const std::vector<std::string>& options) {
        (void)keyword, (void)text, (void)options;
    }
};
// Not recording, nothing there.
OperationRecorder& NoRecorder();

// The commands that open or switch documents themselves, after which an activation is not
// recorded.
bool CommandSwitchesDocuments(unsigned id);

// The recording of a window activation: "window" with the document's name, "readonly" and
// the copy number for a read-only copy. Nothing while not recording, when the windows are
// the same or after a command that switched documents itself.
void RecordActivation(OperationRecorder& rec, bool sameWindow, const std::string& name,
                      bool readOnly, int copyNumber);

} // namespace q3v::ide::app
