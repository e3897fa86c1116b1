#include "panel/app/palette_model.h"

#include "panel/model/panel_cell.h"

namespace q3v::panel::app {

PaletteHost::~PaletteHost() = default;
CPaletteBar::~CPaletteBar() = default;
void CPaletteBar::RemoveAll() {}
void CPaletteBar::RefreshStates() {}
void CPaletteBar::SelectItem(int id) { m_nSelectedId = id; }
void CPaletteBar::ClearSelection() { m_nSelectedId = -1; }
std::unique_ptr<CPanelCell> CPaletteBar::CreateSelectedCell() const { return nullptr; }
int CPaletteBar::HitTestItem(int, int) const { return -1; }
void CPaletteBar::SelectPage(int index) { m_nCurPage = index; }
void CPaletteBar::OnLButtonDown(int, int) {}
void CPaletteBar::OnLButtonUp(int, int) {}
std::optional<std::string> CPaletteBar::OnRButtonDown(int, int) { return std::nullopt; }
const PaletteItem* CPaletteBar::FindItem(int) const { return nullptr; }
PaletteImages CPaletteBar::CreateItemImages(int, int, int, const CPanelCell*) const { return {}; }
PaletteItem* CPaletteBar::Find(int) { return nullptr; }
void CPaletteBar::ShowImage(PaletteItem&) {}
void CPaletteBar::RegisterLimit(const PaletteItem&) {}
void CInOutPaletteBar::Fill() {}
PaletteImages CInOutPaletteBar::CreateItemImages(int, int, int, const CPanelCell*) const { return {}; }
void CPartsPaletteBar::Fill() {}
PaletteImages CPartsPaletteBar::CreateItemImages(int, int, int, const CPanelCell*) const { return {}; }

} // namespace q3v::panel::app
