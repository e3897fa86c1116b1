#include "panel/app/document.h"

namespace q3v::panel::app {

DocumentHost::~DocumentHost() = default;
DocumentView::~DocumentView() = default;

CZtQ3VDoc::CZtQ3VDoc(DocumentHost* host) : m_host(host) {}
CZtQ3VDoc::~CZtQ3VDoc() = default;
void CZtQ3VDoc::SetModifiedFlag(bool modified) { ui::Document::SetModifiedFlag(modified); m_bBuildNeeded = true; }
bool CZtQ3VDoc::SaveModified() { return true; }
bool CZtQ3VDoc::OnNewDocument() { return true; }
bool CZtQ3VDoc::OnOpenDocument(const std::string&) { return true; }
bool CZtQ3VDoc::OnSaveDocument(const std::string&) { return true; }
void CZtQ3VDoc::UpdateMainTitle() {}
void CZtQ3VDoc::AttachBoardToBars() {}
void CZtQ3VDoc::RefreshBars() {}
void CZtQ3VDoc::MoveAllPanels(char) {}
void CZtQ3VDoc::RepeatPanel(char) {}
void CZtQ3VDoc::DeleteSelection() {}
void CZtQ3VDoc::CutSelection() {}
void CZtQ3VDoc::CopySelection() {}
void CZtQ3VDoc::PasteAtSelection() {}
void CZtQ3VDoc::Undo() {}
void CZtQ3VDoc::RotateSelection() {}
bool CZtQ3VDoc::CanUndo() const { return false; }
bool CZtQ3VDoc::CanPaste() const { return false; }
int CZtQ3VDoc::CountSelectedPanels() const { return 0; }
CPanelCell* CZtQ3VDoc::GetCell(int x, int y) const { return m_panelBoard.FindCell(x, y); }
bool CZtQ3VDoc::EditPanel(int, int) { return false; }
void CZtQ3VDoc::StartSimulation() {}
void CZtQ3VDoc::SimulationTick(int) {}
void CZtQ3VDoc::StopSimulation() {}
void CZtQ3VDoc::OnFileOpen() {}
void CZtQ3VDoc::OnFileSave() {}
void CZtQ3VDoc::OnFileSaveAs() {}
void CZtQ3VDoc::OnBuild() {}
bool CZtQ3VDoc::CanFileOpen() const { return true; }
bool CZtQ3VDoc::CanFileSave() const { return true; }
bool CZtQ3VDoc::CanFileSaveAs() const { return true; }
bool CZtQ3VDoc::CanBuild() const { return true; }
GridSelection CZtQ3VDoc::Selection() const { return {}; }
bool CZtQ3VDoc::SaveAsChosen(const std::string&) { return false; }
std::string BuildDeviceName(const std::string& device) { return device; }
bool IsLocationFileName(const std::string&) { return true; }

} // namespace q3v::panel::app
