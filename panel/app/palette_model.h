// The two palette bars without their windows: pages (one per catalogue palette), items at
// their places with ids, four images and availability, selection and the mouse rules. The
// Qt bars show the current page's items and forward clicks as item hits.
#pragma once

#include "panel/model/panel_bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace q3v::panel {
class CPanelBoard;
class CPanelCell;
} // namespace q3v::panel

namespace q3v::panel::app {

class CPaletteCatalogue;

// The four images of an item: 0 normal, 1 selected, 2 not available, 3 not available and
// selected. Image i is the left (even i) or right (odd i) half of the frame bitmap with the
// labelled picture — `normal` for 0 and 1, `grey` for 2 and 3 — OR-combined at (2, 2),
// taking `source_width` pixels of the picture from `normal_source_x` / `grey_source_x`.
struct PaletteImages {
    int frame_bitmap = 0;      // 201 (inputs/outputs) or 203 (process panels)
    int width = 0, height = 0; // one image: 68 × 36 or 36 × 36
    PanelImage normal;
    PanelImage grey;
    int normal_source_x = 0;
    int grey_source_x = 0;
    int source_width = 0;      // 64 or 32
    int picture = 0;           // the picture id the images were made from
};

struct PaletteItem {
    unsigned id = 0;
    bool enabled = true;
    int image = 0;        // the image shown (0-3)
    int control_id = 0;   // the picture id of the catalogue entry
    Rect rect;            // in the bar's client coordinates (the tab page's origin)
    bool visible = false; // shown while its page is the current one
    CPanelCell* cell = nullptr; // the catalogue's cell (not owned)
    PaletteImages images;
};

struct PalettePage {
    int tab = 0;
    std::string title;
    std::vector<PaletteItem> items; // in catalogue order
};

// What the bars ask of the main window.
class PaletteHost {
  public:
    virtual ~PaletteHost();
    virtual bool IsBusy() const = 0;
    virtual bool IsJapanese() const = 0;
    // Clears the selection of both bars.
    virtual void ClearPaletteSelection() = 0;
    // The program's help folder ("<program folder>/help").
    virtual std::string HelpFolder() const = 0;
};

class CPaletteBar {
  public:
    static constexpr int kWidth = 108;
    virtual ~CPaletteBar();

    CPaletteCatalogue* m_pCatalogue = nullptr;
    CPanelBoard* m_pBoard = nullptr;
    PaletteHost* m_pHost = nullptr;
    // Device flags of the current target (the analog-input and PWM-output panels).
    bool m_bAnalog = true;
    bool m_bPwm = true;

    virtual void Fill() {}
    void RemoveAll();
    void RefreshStates();
    bool HasSelection() const { return m_nSelectedId > 0; }
    void SelectItem(int id);
    void ClearSelection();
    // A copy of the selected item's catalogue cell; null without a selection.
    std::unique_ptr<CPanelCell> CreateSelectedCell() const;
    // The enabled item of the current page whose rectangle holds (x, y), else -1.
    int HitTestItem(int x, int y) const;
    void SelectPage(int index);

    // Mouse on the bar (ignored while the host is busy).
    void OnLButtonDown(int x, int y);
    void OnLButtonUp(int x, int y);
    // Right press: selects like the left button; answers the help page of the palette
    // popup (Japanese only, the page must exist), nullopt when no popup is shown.
    std::optional<std::string> OnRButtonDown(int x, int y);

    int GetSelectedId() const { return m_nSelectedId; }
    int GetCurPage() const { return m_nCurPage; }
    bool IsReclick() const { return m_bReclick; }
    const std::vector<PalettePage>& Pages() const { return m_pages; }
    const PaletteItem* FindItem(int id) const;

    // Called after any change the window shows (items, images, pages, selection).
    std::function<void()> m_onChanged;

  protected:
    virtual PaletteImages CreateItemImages(int picture, int templ, int frame, const CPanelCell* cell) const;
    PaletteItem* Find(int id);
    void Changed() const { if (m_onChanged) m_onChanged(); }
    void ShowImage(PaletteItem& item);
    void RegisterLimit(const PaletteItem& item);
    // Restarts the id counters (RemoveAll).
    virtual void ResetIds() {}

    int m_nSelectedId = -1;
    int m_nCurPage = 0;
    bool m_bReclick = false;
    std::vector<PalettePage> m_pages;
};

// Inputs from 1, outputs from 50; both counters restart with RemoveAll.
class CInOutPaletteBar : public CPaletteBar {
  public:
    static constexpr unsigned kFirstInputId = 1;
    static constexpr unsigned kFirstOutputId = 50;
    void Fill() override;

  protected:
    PaletteImages CreateItemImages(int picture, int templ, int frame, const CPanelCell* cell) const override;
    void ResetIds() override { m_nextInput = kFirstInputId; m_nextOutput = kFirstOutputId; }

  private:
    unsigned m_nextInput = kFirstInputId;
    unsigned m_nextOutput = kFirstOutputId;
};

// Process panels from 100, two columns; the counter restarts with RemoveAll.
class CPartsPaletteBar : public CPaletteBar {
  public:
    static constexpr unsigned kFirstId = 100;
    void Fill() override;

  protected:
    PaletteImages CreateItemImages(int picture, int templ, int frame, const CPanelCell* cell) const override;
    void ResetIds() override { m_next = kFirstId; }

  private:
    unsigned m_next = kFirstId;
};

} // namespace q3v::panel::app
