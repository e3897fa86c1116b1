#include "panel/app/startup.h"

namespace q3v::panel::app {

namespace {
CZtQ3VApp* g_app = nullptr;
}

StartupEnv StartupEnv::FromProcess(int, char**) { return {}; }
void CRecentFiles::Add(const std::string& path) { m_entries.insert(m_entries.begin(), path); }
void CRecentFiles::Remove(int) {}
void CRecentFiles::Load(const std::string&) {}
void CRecentFiles::Save(const std::string&) const {}
CZtQ3VApp::CZtQ3VApp() { g_app = this; }
CZtQ3VApp::~CZtQ3VApp() { if (g_app == this) g_app = nullptr; }
bool CZtQ3VApp::InitInstance(const StartupEnv&) { return false; }
int CZtQ3VApp::ExitInstance() { return 0; }
std::string CZtQ3VApp::MainTitle(const std::string&) const { return {}; }
std::string CZtQ3VApp::PrivateWorkFolder(const StartupEnv&) { return {}; }
bool CZtQ3VApp::FindTarget() { return false; }
bool CZtQ3VApp::TryTarget(const std::string&) { return false; }
CZtQ3VApp* GetZentroApp() { return g_app; }

} // namespace q3v::panel::app
