// What the grid view's tests share: a recording window, a recording environment with a
// real board, and catalogue-like panel cells.
#pragma once

#include "panel/app/view.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace q3v::panel::app::testing {

// The window: a 700 × 600 client area, scroll bars as the view sets them, and a log of
// what the view asked for.
class RecordingHost : public ui::ViewHost {
  public:
    ui::Rect client{0, 0, 700, 600};
    ui::ScrollInfo info[2];
    std::vector<std::string> log;
    bool captured = false;
    ui::ViewCursor cursor = ui::ViewCursor::kArrow;
    int updates = 0;
    int whole_invalidations = 0;

    ui::ViewRect ClientRect() const override { return client; }
    void Invalidate(const ui::ViewRect* rect) override {
        if (!rect) ++whole_invalidations;
        log.push_back(rect ? "invalidate " + std::to_string(rect->left) + "," +
                                 std::to_string(rect->top) + "-" + std::to_string(rect->right) +
                                 "," + std::to_string(rect->bottom)
                           : "invalidate all");
    }
    void ScrollBand(int, int, const ui::ViewRect&) override {}
    void SetScrollInfo(int bar, const ui::ScrollInfo& i) override { info[bar] = i; }
    ui::ScrollInfo GetScrollInfo(int bar) const override { return info[bar]; }
    void CreateCaret(int, int) override {}
    void DestroyCaret() override {}
    void SetCaretPos(ui::ViewPoint) override {}
    void ShowCaret() override {}
    void HideCaret() override {}
    void SetCursor(ui::ViewCursor c) override { cursor = c; }
    void SetCapture() override { captured = true; }
    void ReleaseCapture() override { captured = false; }
    bool HasCapture() const override { return captured; }
    void SetTimer(int, int) override {}
    void KillTimer(int) override {}
    void SetFocus() override {}
    bool HasFocus() const override { return true; }
    void SetImeSpot(ui::ViewPoint, const ui::ImeFont&) override {}
    void UpdateNow() override { ++updates; }
};

// The document, frame and bars: a real board, a palette "selection" (a catalogue cell the
// copies are made from), and records of what the view asked for.
class RecordingEnv : public ZtViewEnv {
  public:
    CPanelBoard board;
    bool simulating = false;
    bool busy = false;
    int modified = 0;
    std::map<int, std::string> panes;
    const CPanelCell* palette = nullptr;
    int palette_clears = 0;
    int refreshes = 0;
    std::vector<std::string> help_pages;
    std::vector<std::vector<unsigned>> menus;
    std::set<std::string> files;

    RecordingEnv() { board.InitGrid(); }
    CPanelBoard* Board() override { return &board; }
    bool IsSimulating() const override { return simulating; }
    void SetModifiedFlag() override { ++modified; }
    std::string DocumentTitle() const override { return "design.loc"; }
    bool IsBusy() const override { return busy || simulating; }
    void SetPaneText(int pane, const std::string& text) override { panes[pane] = text; }
    bool HasPaletteSelection() const override { return palette != nullptr; }
    std::unique_ptr<CPanelCell> CopySelectedPaletteItem() override {
        return palette ? std::make_unique<CPanelCell>(*palette) : nullptr;
    }
    void ClearPaletteSelection() override {
        palette = nullptr;
        ++palette_clears;
    }
    void RefreshPaletteStates() override { ++refreshes; }
    void ShowHelpPage(const std::string& address) override { help_pages.push_back(address); }
    void TrackContextMenu(const ui::Menu& popup, ui::ViewPoint) override {
        std::vector<unsigned> ids;
        for (const ui::MenuItem& i : popup.items())
            ids.push_back(i.id);
        menus.push_back(ids);
    }
    std::string HelpFolder() const override { return "/opt/q3v/bin/help"; }
    bool FileExists(const std::string& path) const override { return files.count(path) != 0; }
};

// A panel cell as a catalogue would give it: its location text, palette item id, name
// and help file.
inline std::unique_ptr<CPanelCell> Entry(const std::string& text, unsigned id,
                                         const std::string& name = "Panel",
                                         const std::string& help = "") {
    auto cell = std::make_unique<CPanelCell>(text);
    cell->SetPaletteId(id);
    if (CPanelPart* p = cell->GetPart()) {
        p->palette_name = name;
        p->help_file = help;
        p->UpdateCaption();
        if (p->caption.empty()) p->caption = name;
    }
    return cell;
}

} // namespace q3v::panel::app::testing
