#include "panel/app/signal_trace.h"

namespace q3v::panel::app {

int CSignalTrace::AddLine(const std::string& name) { m_names.push_back(name); m_samples.emplace_back(); return GetLineCount() - 1; }
int CSignalTrace::AppendSample(int, int) { return -1; }
void CSignalTrace::Clear() { m_names.clear(); m_samples.clear(); }
int CSignalTrace::GetFirstLineLength() const { return 0; }
bool CSignalTrace::OnScroll(bool, TraceScrollCode, int) { return false; }
void CSignalTrace::SetScrollPos(bool, int) {}
void CSignalTrace::Paint(ui::DrawSurface&, int, int) const {}

void COutputBarModel::Create(bool japanese) { m_japanese = japanese; }
void COutputBarModel::ShowTab(int n) { m_tab = n; }
COutputBarModel::HelpAction COutputBarModel::ShowHelp(const std::string&) { return m_help; }
void COutputBarModel::SetBuildText(std::string text) { m_text = std::move(text); }
void COutputBarModel::ClearAll() {}

} // namespace q3v::panel::app
