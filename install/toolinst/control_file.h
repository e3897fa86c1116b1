// The tool installer's control file INSTALL.INI and what is built from it: the program-wide
// values, the product table (with its end entry), the device-file packages of [DF] and the
// device list of the search dialog. The reader stops at the first fault with a stop message
// and answers -1; what was read before stays in the tables.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "install/toolinst/toolinst_strings.h"

namespace q3v::toolinst {

// The limits of the tables: rows the dialog keeps check states for, the highest table index
// a link may name, and the size of a [Package] or [DF] section as a profile section read
// gives it (each line and its terminator, then one more terminator).
inline constexpr int kMaxProducts = 200;
inline constexpr int kMaxLinkIndex = 127;
inline constexpr size_t kMaxSectionBytes = 16000;

struct ProductEntry {
    int package = -1;         // -1 in the end entry
    std::string name;
    std::string setup_folder; // program folder + Path, in the first product of a package only
    std::string size_text;    // FileSize / 1000, decimal
    std::string explanation;  // Explain0, Explain1, ... each followed by CR LF
    std::string menu;         // the package's Menu, in the first product of a package only
    std::string selected = "0"; // "1" selected, "0" not
    std::vector<int> parents;   // table indexes; the first one is the tree's parent
    std::vector<int> children;  // table indexes
};

struct DeviceFilePackage {
    std::string description_file; // the KAVSETUP.INI or __VSETUP.INI read
    std::string display_name;     // [ToolInfo] Name after its first comma
    std::string device_list_text; // " " then "%-14s" per name, "\r\n " after every fourth
    std::string note;             // the [DF] line after its first ';'
    std::vector<std::string> device_names; // in first-met order, each once
};

// The entry of the device-file combo box: display name, one blank, note.
std::string ComboText(const DeviceFilePackage& package);

struct DeviceEntry {
    std::string name;
    int package = 0; // position in the package table
};

// What the start-up and the control file set, read by the dialog and the run.
struct InstallerControl {
    int language = kEnglish;
    std::string program_folder;           // ends in '/'
    std::vector<std::string> own_arguments; // the command line as given, handed to the registrar
    bool device_group = true;             // [CD] DEVFILEREG non-empty, or no control file
    bool preselect_first_package = false; // [CD] TK non-empty
    std::string control_file;             // the file found, "" for none
    std::string base;                     // [CD] BASE
    std::string registrar = "DEVFILEREG.EXE";
    std::string product_column_size = "300";
    std::string tool_root = "Program Files";
    std::vector<ProductEntry> products;   // the products, then the end entry
    int product_count = 0;
    std::vector<DeviceFilePackage> packages;
    std::vector<DeviceEntry> devices;
    // The missing flag of GetToolRootFolder: no tools are installed yet.
    bool tools_not_registered = false;
};

// program folder + base + extension when it exists, else program folder + base + "_E" (or
// "_J") + extension, else "". File names are matched without case.
std::string GetLocalizedIniPath(const InstallerControl& control, std::string_view base,
                                std::string_view extension);

// Finds the control file and reads [CD] DEVFILEREG and TK into the start-up values; -1 when
// there is no control file (the device-file group then stays present).
int ReadStartupKeys(InstallerControl& control);

// ReadProducts, then (with the device-file group, after a good ReadProducts)
// ReadDeviceFilePackages. 0 or -1; the caller shows "ReadIni Error" on -1.
int ReadInstallIni(InstallerControl& control);
int ReadProducts(InstallerControl& control, const std::string& file);
int ReadDeviceFilePackages(InstallerControl& control, const std::string& file);

// The key's value; when empty the key + "_eg" (English) or "_jp" (Japanese); else `fallback`.
std::string ReadLocalizedKey(const InstallerControl& control, const std::string& file,
                             std::string_view section, std::string_view key,
                             std::string_view fallback);
// The key formed by the name and the decimal number.
std::string ReadNumberedKey(const std::string& file, std::string_view section,
                            std::string_view key, unsigned number, std::string_view fallback);

} // namespace q3v::toolinst
