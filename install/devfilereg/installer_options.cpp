/*
 * Turns the tokens of a start into an InstallerOptions record, and works out the language and the
 * files of the run. Parsing has no error result: what it doesn't recognise leaves the options as
 * they were. RunLanguage reads the parsed record, while the path functions depend only on the
 * program path or the environment.
 */
#include "install/devfilereg/installer_options.h"

#include <cstdlib>

#include "install/devfilereg/installer_strings.h"
#include "platform/install_layout.h"
#include "platform/paths.h"

namespace q3v::install {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper(std::string s) {
    for (char& c : s)
        c = upper(c);
    return s;
}

} // namespace

InstallerOptions ParseCommandLine(const std::vector<std::string>& args) {
    InstallerOptions o;
    for (const std::string& a : args) {
        // The size test comes first so that a[1] and substr(2) are valid; "/B" has size 2 and
        // gives an empty text.
        if (a.size() < 2 || a[0] != '/')
            continue;
        std::string text = a.substr(2);
        switch (upper(a[1])) {
        case 'A':
            o.series_filter = text.empty() ? "*" : upper(text).substr(0, kMaxSeriesFilter);
            break;
        case 'B': o.ask_before_take_over = true; break;
        case 'F': o.removable_search = false; break;
        case 'L':
            // Another letter, or none, keeps what an earlier /L set: "/LJ /LX" still means
            // Japanese.
            if (!text.empty() && upper(text[0]) == 'J')
                o.language = kJapanese;
            else if (!text.empty() && upper(text[0]) == 'E')
                o.language = kEnglish;
            break;
        case 'X':
            o.wizard = true;
            o.wizard_path = text;
            break;
        default: break;
        }
    }
    return o;
}

int RunLanguage(const InstallerOptions& options) {
    // Zero must pass this test, since it is the Japanese offset; only -1 means unset.
    if (options.language >= 0)
        return options.language;
    return LocaleIsJapanese() ? kJapanese : kEnglish;
}

std::string SettingsFileBeside(const std::string& program_path) {
    auto parts = platform::split_path(program_path);
    return platform::join_path(parts.folder, std::string(parts.stem) + ".ini");
}

std::string WindowsFolder() {
    const char* v = std::getenv("Q3V_WINDIR");
    // A variable set to nothing counts as unset.
    if (v && *v)
        return v;
    return platform::installed_folder("etc") + "q3v0";
}

std::string KavdevIniPath() { return platform::join_path(WindowsFolder(), "kavdev.ini"); }

} // namespace q3v::install
