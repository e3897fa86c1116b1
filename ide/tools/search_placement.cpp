// Where the search dialogs (and a few others) were last placed: one process-wide table,
// kept in "Position" below the environment's key.
#include "ide/tools/search_engine.h"

#include "platform/registry.h"

#include <array>

namespace q3v::ide {

namespace {

using platform::RootKey;

const std::string kPositionKey = "Software\\KAV Tools\\Orvex\\Position";
constexpr int kDefaultXY = 5;
constexpr int kKinds = 8;
// Index of the Funcview row in kKindRows, the one kind whose size is stored along with its place.
constexpr int kSizedKind = 4;

struct KindRow {
    const char* x;
    const char* y;
    const char* remembered;  // editor setting; null: the caller's flag
};
// Indexed by the dialog kind, so the order is fixed. The last kind has no value names: its place
// lives only in memory, and the caller decides whether it is kept.
constexpr KindRow kKindRows[kKinds] = {
    {"SearchX", "SearchY", "RecWndSrch"},
    {"SearchMiniX", "SearchMiniY", "RecWndSrch"},
    {"ReplaceX", "ReplaceY", "RecWndRep"},
    {"ReplaceMiniX", "ReplaceMiniY", "RecWndRep"},
    {"FuncviewX", "FuncViewY", "RecWndFnc"},
    {"FileCompareX", "FileCompareY", "RecWndCompare"},
    {"FileVisualX", "FileVisualY", "RecWndVisual"},
    {nullptr, nullptr, nullptr},
};
// Despite the names, the stored values are a width and a height, not the right and bottom edges.
constexpr const char* kSizeWidth = "FuncViewRig";
constexpr const char* kSizeHeight = "FuncViewBtm";

// A rectangle at 5, 5 without size stands for a place not yet known. `open` is not owned;
// kPlaceApply sets it and kPlaceSave clears it.
struct Placement {
    DialogRect rect{kDefaultXY, kDefaultXY, kDefaultXY, kDefaultXY};
    PlacedDialog* open = nullptr;
};
std::array<Placement, kKinds> g_placements;

int ReadInt(const char* name, int fallback) {
    const auto v = platform::registry_get_dword(RootKey::current_user, kPositionKey, name);
    // Going through int32_t brings back negative coordinates, which kPlaceSave stores as unsigned
    // values.
    return v ? int(int32_t(*v)) : fallback;
}

} // namespace

void CSearchEngine::ResetPlacementsForTest() { g_placements = {}; }

PlacedDialog* CSearchEngine::OpenPlacedDialog(int kind) {
    return kind >= 0 && kind < kKinds ? g_placements[size_t(kind)].open : nullptr;
}

// The operations follow a dialog's life: load the stored place, apply it on opening, keep the
// current place, save on closing. Returns 0 for an unknown kind or operation, or when there is
// nothing to apply or report.
int CSearchEngine::KeepDialogPosition(DialogRect* rect, PlacedDialog* dialog, int kind,
                                      int operation, bool rememberKind7) {
    if (kind < 0 || kind >= kKinds) return 0;
    Placement& p = g_placements[size_t(kind)];
    const KindRow& row = kKindRows[kind];
    // Without a host the editor setting counts as off, so nothing is kept or saved for the named
    // kinds.
    const bool remembered =
        row.remembered ? (m_host && m_host->GetEnvInt(row.remembered, 0) != 0) : rememberKind7;
    switch (operation) {
    case kPlaceLoad: {
        if (!row.x) return 1;
        const int left = ReadInt(row.x, kDefaultXY);
        const int top = ReadInt(row.y, kDefaultXY);
        // Other kinds load with size 0; kPlaceApply then uses the window's present size.
        const int w = kind == kSizedKind ? ReadInt(kSizeWidth, 0) : 0;
        const int h = kind == kSizedKind ? ReadInt(kSizeHeight, 0) : 0;
        p.rect = {left, top, left + w, top + h};
        return 1;
    }
    case kPlaceApply: {
        const int w0 = p.rect.right - p.rect.left, h0 = p.rect.bottom - p.rect.top;
        if (p.rect.left == kDefaultXY && p.rect.top == kDefaultXY && w0 == 0 && h0 == 0) return 0;
        p.open = dialog;
        if (!dialog) return 1;
        const DialogRect cur = dialog->WindowRect();
        const int w = kind == kSizedKind ? w0 : cur.right - cur.left;
        const int h = kind == kSizedKind ? h0 : cur.bottom - cur.top;
        // At least 40 units must stay on the desktop at the left, right and bottom, and the top
        // may be at most 15 above it. With the fallback desktop and a width of 300, left may run
        // from -260 to 1240.
        const DialogRect desk = m_host ? m_host->DesktopRect() : DialogRect{0, 0, 1280, 1024};
        const int left = p.rect.left, top = p.rect.top;
        // A place that would leave the dialog off the desktop is ignored.
        if (left <= desk.right - 40 && left + w >= desk.left + 40 && top >= desk.top - 15 &&
            top <= desk.bottom - 40)
            dialog->MoveTo(left, top, w, h);
        return 1;
    }
    case kPlaceKeep:
        if (remembered && dialog) p.rect = dialog->WindowRect();
        return 1;
    case kPlaceSave:
        if (remembered && row.x) {
            platform::RegistryBatch batch(RootKey::current_user);
            batch.set_dword(kPositionKey, row.x, uint32_t(p.rect.left));
            batch.set_dword(kPositionKey, row.y, uint32_t(p.rect.top));
            if (kind == kSizedKind) {
                batch.set_dword(kPositionKey, kSizeWidth, uint32_t(p.rect.right - p.rect.left));
                batch.set_dword(kPositionKey, kSizeHeight, uint32_t(p.rect.bottom - p.rect.top));
            }
            batch.commit();
        }
        // Cleared even when nothing is stored, so the table does not hold on to a dialog that has
        // closed.
        p.open = nullptr;
        return 1;
    case kPlaceRect:
        if (!p.open) return 0;
        if (rect) *rect = p.rect;
        return 1;
    case kPlaceDialog:
        return p.open ? 1 : 0;
    default:
        return 0;
    }
}

} // namespace q3v::ide
