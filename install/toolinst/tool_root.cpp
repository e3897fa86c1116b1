/*
 * Answers where things are from the registry and the environment, read afresh at each call, so a
 * changed variable counts from the next call on. The tool root text selects one settings key, and
 * that key and the fallback folder go back together in ToolRoot. The hand-over file's path builds
 * on the Windows folder.
 */
#include "install/toolinst/tool_root.h"

#include <cstdlib>

#include "platform/paths.h"
#include "platform/registry.h"

namespace q3v::toolinst {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    // An empty variable counts as an unset one, so callers test for "" only.
    return v && *v ? v : "";
}

} // namespace

std::string ToolSettingsKey(std::string_view tool_root_text) {
    return tool_root_text == "KAVTools32" ? "Software\\KAV Tools\\Installer\\Settings"
                                          : "Software\\KAV Electronics Tools\\Installer\\Settings";
}

ToolRoot GetToolRootFolder(std::string_view tool_root_text) {
    const bool old_layout = tool_root_text == "KAVTools32";
    const std::string key = ToolSettingsKey(tool_root_text);
    // A registered value is returned as it stands; `missing` says only that the value is absent,
    // not whether the folder exists.
    if (auto dir = platform::registry_get(platform::RootKey::local_machine, key, "RootDir"))
        return {*dir, false, key};
    return {old_layout ? "/opt/KAVTools32" : "/opt/q3v0", true, key};
}

std::string InstallationStore(std::string_view folder) {
    return platform::join_path(platform::join_path(folder, "etc"), "q3v0/registry");
}

void UseInstallationStore(std::string_view folder) {
    ::setenv("Q3V_MACHINE_REGISTRY", InstallationStore(folder).c_str(), 1);
}

std::string MediaWindowsFolder() {
    if (std::string w = env("Q3V_WINDIR"); !w.empty())
        return w;
    // A relative XDG_CONFIG_HOME is passed over and ~/.config is used; Q3V_WINDIR has no such
    // test.
    if (std::string c = env("XDG_CONFIG_HOME"); !c.empty() && c[0] == '/')
        return platform::join_path(c, "q3v0");
    return platform::join_path(platform::join_path(env("HOME"), ".config"), "q3v0");
}

std::string HandOverFilePath() { return platform::join_path(MediaWindowsFolder(), "KAVCDINS.INI"); }

std::string TempFolder() {
    std::string t = env("TMPDIR");
    return t.empty() ? "/tmp" : t;
}

} // namespace q3v::toolinst
