// What a start of devfilereg is asked to do: its command line, the language of the run, and
// the files it works on (the settings file beside the program, KAVDEV.INI in the Windows
// folder).
#pragma once

#include <string>
#include <vector>

#include "install/devreg/locale_language.h"

namespace q3v::install {

inline constexpr size_t kMaxSeriesFilter = 19;

struct InstallerOptions {
    // Empty: no unattended take-over; "*": every series.
    std::string series_filter;
    bool ask_before_take_over = false; // /B
    bool removable_search = true;      // /F turns it off
    int language = -1;                 // /LJ 0, /LE 10000, else -1 (the locale decides)
    bool wizard = false;               // /X was given
    std::string wizard_path;           // its text, as given
};

// Each argument is one token. A token beginning with "/" is an option named by its second
// character (upper-cased); the /A filter is upper-cased and cut at 19 characters, the /X path
// is kept as given. Other tokens and letters are ignored.
InstallerOptions ParseCommandLine(const std::vector<std::string>& args);

// The language offset of the run: the option's, else the locale's.
int RunLanguage(const InstallerOptions& options);

// The program's path with its extension replaced by ".ini" (added when it has none).
std::string SettingsFileBeside(const std::string& program_path);
// The folder KAVDEV.INI and the other Windows-folder files live in: $Q3V_WINDIR, else the
// installation's etc/q3v0.
std::string WindowsFolder();
std::string KavdevIniPath();

} // namespace q3v::install
