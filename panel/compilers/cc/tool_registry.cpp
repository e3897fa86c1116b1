/*
 * Picks the newest registered compiler and works out the folders a build needs. SetupToolFolders
 * does the work: a version with a recorded root takes its compiler, include and program folders
 * from there, otherwise the older installer's root or the running installation fills in. It also
 * changes PATH for the whole process, so it must run before the tools are started, and each
 * further call puts the folders in front again.
 */
#include "panel/compilers/cc/tool_registry.h"

#include "platform/install_layout.h"
#include "platform/registry.h"

#include <cstdlib>

namespace q3v::panel::cc {
namespace {

using platform::RootKey;

constexpr const char* kVersionsKey = "SOFTWARE\\KAV Electronics Tools\\KAVDEV\\Q3V0.LIB\\CC";
constexpr const char* kInstallerKey = "SOFTWARE\\KAV Electronics Tools\\Installer\\Settings";
constexpr const char* kOldInstallerKey = "SOFTWARE\\KAV Tools\\Installer\\Settings";
// The designer's own key first: it is where its network page stores the values.
constexpr const char* kNetworkKeys[] = {"Software\\KAV Electronics Tools\\Zentro Lumo\\Settings",
                                        "Software\\KAV Tools\\Zentro Lumo\\Settings"};

// Skips the leading letter, so "V4.00" is 4; an empty name is 0, below any positive version.
double version_number(const std::string& name) {
    return name.empty() ? 0 : std::strtod(name.c_str() + 1, nullptr);
}

// A lone "/" is kept, since cutting it would leave an empty path.
std::string without_trailing_slash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

void prepend_path(const std::string& folders) {
    const char* old = std::getenv("PATH");
    // With PATH unset or empty no ':' is added, as an empty entry would mean the current folder.
    // The value is built before setenv, which may make `old` invalid.
    const std::string value = old && *old ? folders + ":" + old : folders;
    setenv("PATH", value.c_str(), 1);
}

std::optional<std::string> versioned_root(const std::string& version) {
    if (version.empty()) return std::nullopt;
    const auto root = platform::registry_get(RootKey::local_machine, kInstallerKey, "RootDir");
    if (!root || root->empty()) return std::nullopt;
    return without_trailing_slash(*root);
}

} // namespace

std::string FindCompilerVersion() {
    std::string best;
    for (const std::string& name : platform::registry_subkeys(RootKey::local_machine, kVersionsKey)) {
        if (name.size() > 9) continue;
        const double candidate = version_number(name), held = version_number(best);
        // The higher number wins. On a tie V replaces any letter and W any but V, so V4.00 and
        // W4.00 give V4.00 in either order.
        if (candidate > held || (candidate == held && (name[0] == 'V' || (name[0] == 'W' && (best.empty() || best[0] != 'V')))))
            best = name;
    }
    return best;
}

std::string SetupToolEnvironment(const std::string& version) {
    return SetupToolFolders(version).compiler;
}

ToolFolders SetupToolFolders(const std::string& version) {
    ToolFolders f;
    if (const auto root = versioned_root(version)) {
        f.compiler = *root + "/CCQ3V0/" + version;
        f.include = f.compiler + "/incq3v0";
        f.programs = f.compiler + "/bin:" + *root + "/RAQ3V0/" + version + "/bin";
    } else {
        // The programs come from the installation even when the older installer's root supplies
        // the compiler folder.
        f.programs = without_trailing_slash(platform::installed_folder("bin"));
        if (const auto old = platform::registry_get(RootKey::local_machine, kOldInstallerKey, "RootDir");
            old && !old->empty()) {
            f.compiler = *old;
            f.include = without_trailing_slash(*old) + "/incq3v0";
        } else {
            f.compiler = without_trailing_slash(platform::installed_folder(""));
            f.include = without_trailing_slash(platform::compiler_include_folder());
        }
    }
    prepend_path(f.programs);
    f.library = GetLibraryFolder(version);
    f.device = platform::installed_folder("dev");
    return f;
}

std::string GetLibraryFolder(const std::string& version) {
    if (!version.empty()) {
        const auto lib = platform::registry_get(RootKey::local_machine, std::string(kVersionsKey) + "\\" + version, "LibFolder");
        // Slashes at the end are cut first, so exactly one remains.
        if (lib && !lib->empty()) return without_trailing_slash(*lib) + "/";
    }
    return platform::compiler_library_folder();
}

uint32_t NetworkSetting(const char* name) {
    // Searched per value: the address may come from one key and the mask from the other. A stored
    // 0 also ends the search.
    for (const char* key : kNetworkKeys)
        if (const auto v = platform::registry_get_dword(RootKey::current_user, key, name)) return *v;
    return 0;
}

} // namespace q3v::panel::cc
