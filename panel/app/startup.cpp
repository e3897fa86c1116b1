/*
 * Turns the process's arguments and environment into a running configuration, or ends the start
 * with a prompt before any window exists. FromProcess gathers the inputs, and InitInstance then
 * works in a fixed order: language, store key, recent files, program folders, INI path, settings,
 * and last the target board. FindTarget tries candidates through TryTarget, which leaves the
 * chosen target, folder and board in the members. ExitInstance writes back under the key that
 * InitInstance stored, so it belongs after it. The current application object is a file-local
 * pointer kept by the constructor and destructor.
 */
#include "panel/app/startup.h"

#include "panel/app/board_folder.h"
#include "panel/app/zentro_strings.h"
#include "panel/model/strings.h"
#include "platform/registry.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::panel::app {

namespace {

using platform::RootKey;

CZtQ3VApp* g_app = nullptr;

// An unset variable reads as "", because a std::string must not be built from a null pointer;
// callers thus treat unset and empty alike.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// True when the messages' locale is Japanese (LC_ALL, then LC_MESSAGES, then LANG).
bool JapaneseLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string v = Env(name);
        // The first variable that is not empty decides, whatever it says: LC_ALL=C with
        // LANG=ja_JP.UTF-8 gives false.
        if (!v.empty()) return v.rfind("ja", 0) == 0;
    }
    return false;
}

// Compares file identity first, so two spellings or a symbolic link to one file match. When the
// files cannot be examined, for example because they are gone, the plain text decides.
bool SamePath(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    return a == b;
}

} // namespace

StartupEnv StartupEnv::FromProcess(int argc, char** argv) {
    StartupEnv env;
    for (int i = 1; i < argc; ++i) env.args.emplace_back(argv[i]);
    std::error_code ec;
    env.program_path = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    // Used when the link could not be read; argv[0] is resolved against the current directory, and
    // argc may be 0.
    if (env.program_path.empty() && argc > 0) env.program_path = std::filesystem::absolute(argv[0], ec).string();
    env.japanese_locale = JapaneseLocale();
    env.state_home = Env("XDG_STATE_HOME");
    env.home = Env("HOME");
    return env;
}

void CRecentFiles::Add(const std::string& path) {
    // The old entry goes before the new one is inserted, so that adding a known file moves it to
    // the front instead of listing it twice.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const std::string& e) { return SamePath(e, path); }),
                    m_entries.end());
    m_entries.insert(m_entries.begin(), path);
    if (m_entries.size() > static_cast<size_t>(kSize)) m_entries.resize(kSize);
}

void CRecentFiles::Remove(int index) {
    if (index >= 0 && index < static_cast<int>(m_entries.size()))
        m_entries.erase(m_entries.begin() + index);
}

// Gaps close up on loading: with only File1 and File3 stored, the list has two entries, and the
// next Save writes them as File1 and File2 and deletes File3.
void CRecentFiles::Load(const std::string& key) {
    m_entries.clear();
    const std::string section = key + "\\" + kSection;
    for (int i = 1; i <= kSize; ++i) {
        const auto v = platform::registry_get(RootKey::current_user, section, "File" + std::to_string(i));
        if (v && !v->empty()) m_entries.push_back(*v);
    }
}

// Values past the end of the list are deleted; otherwise a removed entry would come back at the
// next Load.
void CRecentFiles::Save(const std::string& key) const {
    const std::string section = key + "\\" + kSection;
    for (int i = 1; i <= kSize; ++i) {
        const std::string name = "File" + std::to_string(i);
        if (i <= static_cast<int>(m_entries.size()))
            platform::registry_set(RootKey::current_user, section, name, m_entries[static_cast<size_t>(i - 1)]);
        else
            platform::registry_delete_value(RootKey::current_user, section, name);
    }
}

CZtQ3VApp::CZtQ3VApp() { g_app = this; }

CZtQ3VApp::~CZtQ3VApp() {
    // The services are a member of this object, so the global pointer must not outlive it.
    // Services installed by another object are left alone.
    if (GetPanelAppServices() == &m_services) SetPanelAppServices(nullptr);
    if (g_app == this) g_app = nullptr;
}

CZtQ3VApp* GetZentroApp() { return g_app; }

std::string CZtQ3VApp::PrivateWorkFolder(const StartupEnv& env) {
    std::string base = env.state_home;
    if (base.empty()) {
        // With neither a state folder nor a home there is no place for the folder, and the result
        // is empty.
        if (env.home.empty()) return {};
        base = env.home + "/.local/state";
    }
    const std::string folder = base + "/q3v0/zentro/Work";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    ::chmod(folder.c_str(), 0700);
    return folder;
}

bool CZtQ3VApp::InitInstance(const StartupEnv& env) {
    // Language: "-eng" anywhere on the command line wins over "-jpn"; else the locale.
    std::string raw;
    // The switches are searched as text in the joined arguments, so their order does not matter.
    for (const std::string& a : env.args) raw += " " + a;
    m_bJapanese = env.japanese_locale;
    m_bLanguageFromCommandLine = false;
    if (raw.find("-eng") != std::string::npos) {
        m_bJapanese = false;
        m_bLanguageFromCommandLine = true;
    } else if (raw.find("-jpn") != std::string::npos) {
        m_bJapanese = true;
        m_bLanguageFromCommandLine = true;
    }
    RegisterPanelStrings();
    ui::SetStringLanguage(m_bJapanese ? ui::StringLanguage::japanese : ui::StringLanguage::english);

    // The store key of every value, and the recent files.
    const std::string key = std::string("Software\\") + kStoreKey + "\\" + kAppName;
    m_settings.m_strKey = key;
    m_recent.Load(key);

    // Program folders.
    const std::filesystem::path program(env.program_path);
    m_strProgramName = program.stem().string();
    m_strProgramFolder = program.parent_path().string() + "/";

    const std::string folders = key + "\\Folders";
    platform::registry_set(RootKey::current_user, folders, "Me", m_strProgramFolder);
    platform::registry_set(RootKey::current_user, folders, "Work", PrivateWorkFolder(env));
    platform::registry_set(RootKey::current_user, folders, "Tools", m_strProgramFolder + "Tools");

    // The name follows the program and the language: a program file zentro reads zentro.ini in
    // Japanese and zentro_e.ini in English. The language must therefore be settled by now.
    m_settings.m_strIniPath = m_strProgramFolder + m_strProgramName + (m_bJapanese ? ".ini" : "_e.ini");
    m_settings.LoadSettings();

    m_board.m_bJapanese = m_bJapanese;
    // Set before FindTarget, because loading a board can already report errors.
    const auto report = [](int id) { ZentroPrompt(id, ui::kMbOk | ui::kMbIconStop); };
    m_board.m_inout.m_report = report;
    m_board.m_parts.m_report = report;
    // A failed start returns here, so the stored Board value keeps its old content and no services
    // are installed.
    if (!FindTarget()) return false;
    platform::registry_set(RootKey::current_user, folders, "Board", m_strBoardFolder);
    SetPanelAppServices(&m_services);

    // The command line's file: the first argument that is not a switch.
    m_strCommandFile.clear();
    for (const std::string& a : env.args)
        if (!a.empty() && a[0] != '-') {
            m_strCommandFile = a;
            break;
        }
    return true;
}

// On failure the target is cleared but m_strBoardFolder may still name the unreadable folder;
// FindTarget empties it when no candidate is left.
bool CZtQ3VApp::TryTarget(const std::string& target) {
    m_settings.m_strTarget = target;
    m_strBoardFolder = FindBoardFolder(m_strProgramFolder, target);
    if (m_strBoardFolder.empty() || !m_board.LoadBoardXml(m_strBoardFolder)) {
        m_settings.m_strTarget.clear();
        return false;
    }
    return true;
}

bool CZtQ3VApp::FindTarget() {
    // The argument refers to the very member that TryTarget assigns and clears, so TryTarget must
    // not read it after the clearing.
    if (!m_settings.m_strTarget.empty() && TryTarget(m_settings.m_strTarget)) return true;
    m_settings.m_strTarget.clear();
    if (m_settings.m_targets.empty()) {
        ZentroPrompt(kZsInvalidSetting, ui::kMbOk | ui::kMbIconStop);
        return false;
    }
    // Each target that fails is named with its reason, so that a start that ends here says
    // why before the program stops.
    std::string tried;
    for (const std::string& target : m_settings.m_targets) {
        if (TryTarget(target)) return true;
        // TryTarget gives one answer for both failures, so the folder is looked up again to tell a
        // missing one from an unreadable board.
        const bool found = !FindBoardFolder(m_strProgramFolder, target).empty();
        tried += "\n" + target + ": " +
                 ZentroText(found ? kZsBoardUnreadable : kZsBoardFolderMissing);
    }
    m_strBoardFolder.clear();
    ZentroPrompt(kZsNoTargetBoard, ui::kMbOk | ui::kMbIconStop, {tried});
    return false;
}

int CZtQ3VApp::ExitInstance() {
    m_recent.Save(m_settings.m_strKey);
    m_settings.SaveSettings();
    return 0;
}

std::string CZtQ3VApp::MainTitle(const std::string& documentTitle) const {
    std::string title = std::string(kAppName) + "  [ " + m_board.m_strBoardName + " ]";
    if (!documentTitle.empty()) title += " - " + documentTitle;
    return title;
}

} // namespace q3v::panel::app
