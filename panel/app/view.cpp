// The grid view's geometry, selection, status texts and scrolling.
#include "panel/app/view.h"

#include <sys/stat.h>

namespace q3v::panel::app {

bool ZtViewEnv::FileExists(const std::string& path) const {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

ui::Rect GridGeometry::CellRect(int, int) const { return {}; }
ui::Rect GridGeometry::RangeRect(const GridRange&) const { return {}; }
GridCell GridGeometry::HitTest(int, int) const { return {}; }

CZtQ3VView::CZtQ3VView(ZtViewEnv& env) : m_env(env) {}
CZtQ3VView::~CZtQ3VView() = default;

GridGeometry CZtQ3VView::Geometry() const { return {kColumns, kRows}; }
GridCell CZtQ3VView::HitTestCell(ui::ViewPoint) const { return {}; }
ui::ViewPoint CZtQ3VView::ScrollPosition() const { return {}; }
ui::Rect CZtQ3VView::ToClient(const ui::Rect& r) const { return r; }
void CZtQ3VView::SetSelection(int, int, int, int) {}
GridRange CZtQ3VView::GetSelection() const { return {}; }
void CZtQ3VView::InvalidatePanel(int, int) {}
void CZtQ3VView::ShowJumperRelation() {}
void CZtQ3VView::OnSimulationStart() {}
void CZtQ3VView::OnSimulationStop() {}
void CZtQ3VView::UpdateRomStatus() {}
std::string CZtQ3VView::CellStatusText(int, int) { return {}; }
int CZtQ3VView::RomKilobytes(int) { return 0; }
std::string CZtQ3VView::RomStatusText(int) { return {}; }
void CZtQ3VView::OnInitialUpdate() {}
void CZtQ3VView::OnUpdate(ui::View*, std::intptr_t, void*) {}
bool CZtQ3VView::OnCmdMsg(unsigned, ui::CommandPhase, ui::CmdUI*) { return false; }
void CZtQ3VView::OnPaint(ui::DrawSurface*, const ui::ViewRect&) {}
void CZtQ3VView::OnDraw(GridSurface&) {}
void CZtQ3VView::OnSize(int, int) {}
void CZtQ3VView::OnHScroll(int, int) {}
void CZtQ3VView::OnVScroll(int, int) {}
bool CZtQ3VView::OnMouseWheel(unsigned, int, ui::ViewPoint) { return false; }
void CZtQ3VView::ScrollToPosition(ui::ViewPoint) {}
bool CZtQ3VView::OnPreparePrinting(ViewPrintInfo&) { return false; }
void CZtQ3VView::OnBeginPrinting() {}
void CZtQ3VView::OnEndPrinting() {}
void CZtQ3VView::OnPrepareDC(GridSurface&, ViewPrintInfo*) {}
void CZtQ3VView::OnPrint(GridSurface&, ViewPrintInfo&) {}
void CZtQ3VView::PrintPropertyList(GridSurface&, const ui::Rect&) {}
ui::Rect CZtQ3VView::PrintWindow() const { return {}; }
void CZtQ3VView::OnUpdateFilePrint(ui::CmdUI&) {}
void CZtQ3VView::OnLButtonDown(unsigned, ui::ViewPoint) {}
void CZtQ3VView::OnLButtonUp(unsigned, ui::ViewPoint) {}
void CZtQ3VView::OnLButtonDblClk(unsigned, ui::ViewPoint) {}
void CZtQ3VView::OnRButtonDown(unsigned, ui::ViewPoint) {}
void CZtQ3VView::OnMouseMove(unsigned, ui::ViewPoint) {}
void CZtQ3VView::OnKeyDown(unsigned, unsigned, unsigned) {}
void CZtQ3VView::OnHelpPanel() {}
void CZtQ3VView::OnUpdateHelpPanel(ui::CmdUI&) {}
void CZtQ3VView::OnHelpPaletteItem() {}
void CZtQ3VView::OnUpdateHelpPaletteItem(ui::CmdUI&) {}
std::string CZtQ3VView::HelpAddress(const CPanelCell&) const { return {}; }
bool CZtQ3VView::HelpAvailable(const CPanelCell&) const { return false; }
void RegisterViewStrings() {}

} // namespace q3v::panel::app
