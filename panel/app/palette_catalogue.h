// A palette catalogue: the panels a palette bar offers, grouped into titled palettes, each
// entry a complete cell that placement copies.
#pragma once

#include "panel/model/panel_cell.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace q3v::panel::app {

// The message shown when a catalogue cannot be read.
inline constexpr int kCatalogueErrorMessage = 59445;

class CPaletteCatalogue {
  public:
    // False on any read error, after the error message; what was read before stays.
    bool LoadPaletteCatalogue(const std::string& path);
    void RemoveAll();

    int GetPageCount() const { return static_cast<int>(m_titles.size()); }
    std::string GetPageTitle(int index) const;
    // A walk over one palette; spacers are entries too. The cursor is shared by all callers.
    CPanelCell* GetFirstEntry(int page);
    CPanelCell* GetNextEntry(int page);
    // Every entry of every palette in order, spacers included; the catalogue owns them.
    std::vector<CPanelCell*> AllEntries() const;
    // The entry a location-file text belongs to, or null.
    CPanelCell* FindEntry(const std::string& text) const;

    // Shows a message by its string id; the designer installs its message box.
    std::function<void(int message)> m_report;

  private:
    bool Fail();

    int m_nCursor = 0;
    std::vector<std::string> m_titles;
    std::vector<std::vector<std::unique_ptr<CPanelCell>>> m_pages;
};

} // namespace q3v::panel::app
