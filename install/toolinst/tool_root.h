// Where the tools are (the RootDir their setup programs registered), and the folders of the
// media programs: the Windows folder with the hand-over file, the temporary folder.
#pragma once

#include <string>
#include <string_view>

namespace q3v::toolinst {

struct ToolRoot {
    std::string folder;
    bool missing = false; // no RootDir: no tools are installed yet
    std::string settings_key; // the key RootDir was looked for in, below HKEY_LOCAL_MACHINE
};

// The settings key of a tool root text.
std::string ToolSettingsKey(std::string_view tool_root_text);

// RootDir of HKEY_LOCAL_MACHINE "Software\KAV Tools\Installer\Settings" for the text
// "KAVTools32" (exactly), else of "Software\KAV Electronics Tools\Installer\Settings".
// Without it: "/opt/q3v0" ("/opt/KAVTools32" for the old layout), missing.
ToolRoot GetToolRootFolder(std::string_view tool_root_text);

// The machine-wide store of the installation in `folder` (folder/etc/q3v0/registry).
std::string InstallationStore(std::string_view folder);
// Makes that store the one this program and the programs it starts read and write
// ($Q3V_MACHINE_REGISTRY): an installation from a medium registers into the tree it
// installs, not beside the medium.
void UseInstallationStore(std::string_view folder);

// $Q3V_WINDIR, else $XDG_CONFIG_HOME/q3v0 (~/.config/q3v0).
std::string MediaWindowsFolder();
// The Windows folder + "/KAVCDINS.INI".
std::string HandOverFilePath();
// $TMPDIR, else /tmp.
std::string TempFolder();

} // namespace q3v::toolinst
