// The designer's application object without its windows: language, store key, program
// folders, INI file, settings record, the target board and its fallback, the command-line
// file, the recent-file list and what is saved at exit. The `zentro` program makes one,
// runs InitInstance and then builds the frame, document and view.
#pragma once

#include "panel/app/board_info.h"
#include "panel/app/board_services.h"
#include "panel/app/settings.h"

#include <memory>
#include <string>
#include <vector>

namespace q3v::panel::app {

// What start-up takes from the process; tests give fixture values.
struct StartupEnv {
    std::vector<std::string> args;   // the arguments after the program name
    std::string program_path;        // full path of the running program file
    bool japanese_locale = false;    // the user's default language is Japanese
    std::string state_home;          // $XDG_STATE_HOME ("" → $HOME/.local/state)
    std::string home;                // $HOME

    // The process's own values (argv, /proc/self/exe, LANG/LC_ALL/LC_MESSAGES, XDG).
    static StartupEnv FromProcess(int argc, char** argv);
};

// The four entries of the File menu, most recent first; store section "Recent File List",
// values "File1" … "File4" below the designer's key.
class CRecentFiles {
  public:
    static constexpr int kSize = 4;
    static constexpr const char* kSection = "Recent File List";
    void Add(const std::string& path);
    void Remove(int index);
    const std::vector<std::string>& Entries() const { return m_entries; }
    void Load(const std::string& key);
    void Save(const std::string& key) const;

  private:
    std::vector<std::string> m_entries;
};

class CZtQ3VApp {
  public:
    static constexpr const char* kAppName = "Zentro Lumo";
    static constexpr const char* kStoreKey = "KAV Electronics Tools";

    // The one application object; installs itself as current while it lives.
    CZtQ3VApp();
    ~CZtQ3VApp();
    CZtQ3VApp(const CZtQ3VApp&) = delete;
    CZtQ3VApp& operator=(const CZtQ3VApp&) = delete;

    // Everything of start-up before the windows: language, strings, folders, INI path,
    // settings, target board (with its fallback and message 59446), the command-line file.
    // False ends the program before any window appears.
    bool InitInstance(const StartupEnv& env);
    // Saves the recent-file list and the settings record.
    int ExitInstance();

    // "Zentro Lumo  [ <board> ]", then " - <document title>" when that is not empty.
    std::string MainTitle(const std::string& documentTitle) const;
    // The settings record's `Man` file for the manual command (opened by ui::Shell).
    std::string ManualFile() const { return m_settings.m_strMan; }
    std::string HelpFolder() const { return m_strProgramFolder + "help"; }

    bool m_bJapanese = false;
    bool m_bLanguageFromCommandLine = false;
    CZtQ3VSettings m_settings;
    CBoardInfo m_board;
    std::string m_strProgramName;
    std::string m_strProgramFolder; // ends with '/'
    std::string m_strBoardFolder;
    // The location file named on the command line ("" for a new document).
    std::string m_strCommandFile;
    CRecentFiles m_recent;
    // The panel model's services over m_board, installed by InitInstance.
    BoardServices m_services{m_board};

    // The private work folder, made with mode 0700.
    static std::string PrivateWorkFolder(const StartupEnv& env);

  private:
    bool FindTarget();
    bool TryTarget(const std::string& target);
};

// The running application object (null before one is made).
CZtQ3VApp* GetZentroApp();

} // namespace q3v::panel::app
