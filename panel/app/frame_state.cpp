#include "panel/app/frame_state.h"

#include "panel/app/startup.h"
#include "panel/model/panel_cell.h"

namespace q3v::panel::app {

FrameWindow::~FrameWindow() = default;
FrameSize InitialFrameSize(int w, int h, int, int) { return {w, h}; }
std::string RomPaneText(int, bool) { return {}; }
CFrameState::CFrameState(CZtQ3VApp& app, CZtQ3VDoc& doc, FrameWindow* window) : m_app(app), m_doc(doc), m_window(window) {}
CFrameState::~CFrameState() = default;
void CFrameState::OnCreate() {}
void CFrameState::ToggleSimulation() {}
void CFrameState::OnTimer(unsigned) {}
void CFrameState::FillSignalTrace() {}
void CFrameState::RecordSignals() {}
bool CFrameState::OnClose() { return true; }
void CFrameState::OnDropFiles(const std::vector<std::string>&) {}
bool CFrameState::CanOpenRecent(int) const { return false; }
void CFrameState::OnOpenRecent(int) {}
void CFrameState::OnExit() {}
void CFrameState::OnBuildText(std::string) {}
void CFrameState::OnBuildDone(int) {}
void CFrameState::OnBuildRomSize(int) {}
std::unique_ptr<CPanelCell> CFrameState::CreateSelectedPaletteCell() const { return nullptr; }
void CFrameState::ClearPaletteSelection() {}
void CFrameState::RefreshAll() {}
void CFrameState::SetPaneText(int, const std::string&) {}
const std::string& CFrameState::PaneText(int) const { return m_title; }
void CFrameState::SetMainTitle(const std::string& title) { m_title = title; }
void CFrameState::ShowBuildText(const std::string&) {}
void CFrameState::AddRecentFile(const std::string&) {}
std::optional<std::string> CFrameState::ChooseOpenFile(const FileChoice&) { return std::nullopt; }
std::optional<std::string> CFrameState::ChooseSaveFile(const FileChoice&) { return std::nullopt; }
bool CFrameState::IsJapanese() const { return false; }
std::string CFrameState::HelpFolder() const { return {}; }
std::chrono::milliseconds CFrameState::Now() const { return {}; }

} // namespace q3v::panel::app
