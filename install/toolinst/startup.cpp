/*
 * Brings the installer up in a fixed order: the lock, then the language, the string table and at
 * last the keys of the control file. The lock comes first, so a second instance leaves before it
 * has switched strings or read a file. The language and the program folder are put into the
 * control before ReadStartupKeys gets it, because the control file is found by both.
 */
#include "install/toolinst/startup.h"

#include "install/devreg/locale_language.h"
#include "platform/named_mutex.h"
#include "platform/paths.h"
#include "platform/runtime_dir.h"

namespace q3v::toolinst {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

} // namespace

int LanguageOption(const std::vector<std::string>& args) {
    int language = -1;
    for (const std::string& a : args) {
        // The length test comes first, so that a[2] exists. Only the first three characters count:
        // "/ljx" selects Japanese, and "/LX" leaves an earlier choice standing.
        if (a.size() < 3 || a[0] != '/' || upper(a[1]) != 'L')
            continue;
        if (upper(a[2]) == 'J')
            language = kJapanese;
        else if (upper(a[2]) == 'E')
            language = kEnglish;
    }
    return language;
}

std::string ProgramFolder(const std::string& program_path) {
    const size_t slash = program_path.rfind('/');
    return slash == std::string::npos ? std::string("./") : program_path.substr(0, slash + 1);
}

int DialogTemplate(const InstallerControl& control) {
    // English without the device group gives 102 + 35 + 10000 = 10137.
    return 102 + (control.device_group ? 0 : 35) + control.language;
}

std::optional<InstallerControl> StartUp(const std::vector<std::string>& args,
                                        const std::string& program_path) {
    // Held as long as the process lives; a folder that cannot be used takes no lock.
    static std::optional<platform::NamedMutex> lock;
    static std::string lock_folder;
    const platform::RuntimeDir dir = platform::open_runtime_dir();
    // A later call in the same process keeps the lock it already holds as long as the runtime
    // folder is the same; a changed folder takes a new one.
    if (dir.ok() && !(lock && lock->held() && lock_folder == dir.path)) {
        platform::NamedMutex::Result result = platform::NamedMutex::Result::failed;
        lock = platform::NamedMutex::try_acquire(dir.path, kProgramLock, &result);
        lock_folder = dir.path;
        // Only a lock held elsewhere stops the start; any other result lets it go on.
        if (result == platform::NamedMutex::Result::held_by_other)
            return std::nullopt;
    }
    InstallerControl control;
    control.own_arguments = args;
    const int option = LanguageOption(args);
    // Japanese is 0, so the test has to be >= 0; only -1 asks the locale.
    control.language = option >= 0 ? option : install::LocaleIsJapanese() ? kJapanese : kEnglish;
    control.program_folder = ProgramFolder(program_path);
    UseToolinstStrings(control.language);
    ReadStartupKeys(control);
    return control;
}

} // namespace q3v::toolinst
