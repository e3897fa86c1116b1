/*
 * Works out where an editor window goes and what its activation records, without touching a
 * window. PlanFirstActivation turns the opening mode into a placement mode, or -1 for none, and a
 * way to show the window; PlaceWindow then turns the placement mode into a rectangle and a
 * maximised flag. The output window's position travels to text and back through FormatOutputPos
 * and ParseOutputPos, and OutputDefaultRect steps in when none is usable. Results come from the
 * arguments alone; the only lasting object is the idle recorder of NoRecorder.
 */
#include "ide/app/child_frame_rules.h"

#include "ide/editor/tag_jump.h"
#include "ide/util/command_ids.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <strings.h>

namespace q3v::ide::app {

namespace {

// The leading decimal digits of a field, at most nine.
int LeadingNumber(std::string_view field) {
    // Nine digits give at most 999999999, which fits an int, so the sum cannot overflow. "12x"
    // gives 12; "x" and "-5" give 0.
    int value = 0;
    for (size_t i = 0; i < field.size() && i < 9; ++i) {
        if (field[i] < '0' || field[i] > '9') break;
        value = value * 10 + (field[i] - '0');
    }
    return value;
}

// The result holds at least one field, even for an empty text, and a trailing comma adds an empty
// one. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> SplitCommas(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t comma = text.find(',');
        fields.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        text.remove_prefix(comma + 1);
    }
}

const RecentFileState* RecordFor(const RecentFileStates* recent, const std::string& path) {
    if (!recent || path.empty()) return nullptr;
    // The cast is needed to reach Records() through the const pointer; the records are only read.
    // Case is ignored, the first match wins, and the result points into the caller's lists.
    for (const RecentFileState& r : const_cast<RecentFileStates*>(recent)->Records())
        if (!r.path.empty() && strcasecmp(r.path.c_str(), path.c_str()) == 0) return &r;
    return nullptr;
}

} // namespace

WinRect OutputDefaultRect(const WinRect& inner) {
    WinRect r = inner;
    r.left += inner.Width() / 3;
    return r;
}

PlaceResult PlaceWindow(int mode, const PlacementInputs& in) {
    PlaceResult out;
    out.write = true;
    switch (mode) {
    case kPlaceUseDefault:
        out.rect = {kUseDefault, kUseDefault, 0, 0};
        break;
    case kPlaceRecentMaximized:
    case kPlaceRecent: {
        // The inner rectangle is set first, so each early break below falls back to it. A record
        // at left -5 loses its place but still passes on its maximised flag.
        out.rect = in.inner;
        const RecentFileState* r = RecordFor(in.recent, in.openingPath);
        if (!r) break;
        out.maximized = r->maximised ? 1 : 0;
        if (r->left < 0 || r->top < 0 || r->left >= in.inner.right || r->top >= in.inner.bottom)
            break;
        // A record that never held a window (a file listed but not shown) has no size.
        if (r->right <= r->left || r->bottom <= r->top) break;
        out.rect = {r->left, r->top, r->right, r->bottom};
        break;
    }
    case kPlaceInner:
        out.rect = in.inner;
        break;
    case kPlaceOutput:
        if (in.output) {
            out.rect = in.output->rect;
            out.maximized = in.output->maximized ? 1 : 0;
        } else {
            out.rect = OutputDefaultRect(in.inner);
        }
        break;
    case kPlaceWindowState: {
        // Edges that only touch do not overlap: a state with left 900 misses a client area whose
        // right is 900. A refused rectangle returns `write` false.
        const WinRect& s = in.stateRect;
        const bool overlaps = s.left < in.inner.right && in.inner.left < s.right &&
                              s.top < in.inner.bottom && in.inner.top < s.bottom;
        if (s.IsEmpty() || !overlaps) return {};
        out.rect = s;
        out.maximized = in.stateMaximized ? 1 : 0;
        break;
    }
    default:
        return {};
    }
    return out;
}

std::string FormatOutputPos(const OutputPos& pos) {
    // The cast wraps negative values, so -2 is written as 4294967294.
    const auto u = [](int v) { return std::to_string(static_cast<uint32_t>(v)); };
    return std::string(pos.maximized ? "1" : "0") + "," + u(pos.rect.top) + "," +
           u(pos.rect.bottom) + "," + u(pos.rect.left) + "," + u(pos.rect.right);
}

std::optional<OutputPos> ParseOutputPos(std::string_view text, const WinRect& inner) {
    if (text.empty()) return std::nullopt;
    const std::vector<std::string_view> f = SplitCommas(text);
    // Missing fields read as 0 here; the size check below rejects them.
    const auto field = [&](size_t i) { return i < f.size() ? LeadingNumber(f[i]) : 0; };
    OutputPos pos;
    pos.maximized = f[0] == "1";
    pos.rect.top = field(1);
    pos.rect.bottom = field(2);
    pos.rect.left = field(3);
    pos.rect.right = field(4);
    const WinRect& r = pos.rect;
    // Touching edges and a rectangle without size pass, unlike in the window-state test above.
    const bool valid = f.size() >= 5 && r.top <= inner.bottom && r.bottom >= inner.top &&
                       r.bottom >= r.top && r.left <= inner.right && r.right >= inner.left &&
                       r.right >= r.left;
    if (!valid) return OutputPos{false, OutputDefaultRect(inner)};
    return pos;
}

FirstActivationPlan PlanFirstActivation(const FirstActivationState& s) {
    int mode = s.mode;
    // This comes first, so a maximised child also beats the history window's rule: mode 3 with
    // both set becomes mode 0, and the next line no longer applies.
    if (s.documentsOpen && s.activeMaximized) mode = kOpenMaximized;
    if (s.historyWindowOpening && mode == kOpenLastClosed) mode = kOpenSystemDefault;
    switch (mode) {
    case kOpenMaximized:
        return {kPlaceRecentMaximized, ShowAs::maximized};
    case kOpenSystemDefault:
        return {-1, ShowAs::restored};
    case kOpenLastClosed:
        if (s.outputOrProjectWindow && !s.recentRecordFound) return {-1, ShowAs::restored};
        return {kPlaceRecent, ShowAs::byPlacement};
    case kOpenOutputWindow:
        return {kPlaceOutput, ShowAs::byPlacement};
    case kOpenWindowState:
        return {kPlaceWindowState, ShowAs::byPlacement};
    default: // the client area, and any value the settings should not hold
        return {s.outputOrProjectWindow ? -1 : kPlaceInner, ShowAs::restored};
    }
}

OperationRecorder& NoRecorder() {
    // Created at the first call and shared by all callers; it can be shared because the base class
    // keeps no state.
    static OperationRecorder none;
    return none;
}

bool CommandSwitchesDocuments(unsigned id) {
    static constexpr std::array<unsigned, 13> kIds = {
        kIdGroupByKeyword, kIdGlobalSearch, kCmdTagJump, kCmdNextTagJump, kCmdBackTagJump,
        kCmdUpwardNextTagJump, kIdProjectSearch, kIdOpenWorkSpace, kIdCloseWorkSpace, kIdFileNew, kIdFileOpen,
        kIdFileClose, kIdAppExit
    };
    return std::find(kIds.begin(), kIds.end(), id) != kIds.end() || (id >= kIdFirstRecentFile && id <= 57631);
}

void RecordActivation(OperationRecorder& rec, bool sameWindow, const std::string& name,
                      bool readOnly, int copyNumber) {
    // The last command is asked for only while recording. A command that switches documents is
    // replayed as itself, so a "window" record after it would repeat the switch.
    if (sameWindow || !rec.IsKeyRecording() || CommandSwitchesDocuments(rec.LastRecordedCommand()))
        return;
    std::vector<std::string> options;
    if (readOnly) options = {"readonly", std::to_string(copyNumber)};
    rec.RecordOperation("window", name, options);
}

} // namespace q3v::ide::app
