// What an installation leaves besides the files: the series' registration entries, the
// program-group shortcuts (desktop entries) and the uninstall entry, each recorded in the
// package file list when the product has an uninstaller.
#pragma once

#include <string>

#include "install/devreg/setup_info.h"
#include "platform/registry.h"

namespace q3v::install {

struct EntryPlaces {
    platform::RootKey root = platform::RootKey::local_machine; // the registration's root
    std::string windows_folder;                                // token 90
    std::string system_folder;                                 // token 91
};

// The folder tokens "(%n)" replaced: 0 the device root, 1 .. folder count - 1 the root and
// that [DirName] folder, 90 the Windows folder, 91 the system folder; others stay.
std::string ExpandDirMacros(const CSetupInfo& info, const EntryPlaces& places, std::string_view text);

// The registry entries of the selected parts. Only the product's own series device key is
// written, with "Dir" and device values naming bare file names; any other entry, a key that
// cannot be made or a package-list line that cannot be written makes the result false.
bool WriteRegistEntries(const CSetupInfo& info, const EntryPlaces& places,
                        const std::string& destination_folder);

// The shortcuts of the selected parts, as desktop entries in the group folder below the
// applications folder. False when the folders cannot be found or made, a shortcut cannot be
// written (then it gets no [Files] line) or a package-list line cannot be written.
bool DoIconSet(const CSetupInfo& info, const EntryPlaces& places);
// One desktop entry: an application for an executable target, else a link to the file.
bool CreateShellLink(const std::string& target, const std::string& shortcut_file,
                     const std::string& description);
// The folder the program groups live in: "Common Programs" of the store's shell folders when
// set, else $XDG_DATA_HOME/applications (default ~/.local/share/applications).
std::string ProgramsFolder();

// The [Product] lines and the uninstall entry; false when a package-list line fails.
bool WriteUninstallEntry(const CSetupInfo& info);
inline constexpr std::string_view kUninstallKeyPrefix =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\KAV ";

} // namespace q3v::install
