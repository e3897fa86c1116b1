// The two description files of a device-file product disk and what the installation
// makes of them: KAVSETUP.INI (parts, folders, sections, shortcuts, registry entries,
// uninstaller) and SETUP.INF (disks and files). One object holds both, the user's
// selection and the paths of the current installation.
//
// Product disks are outside input: a name that would lead out of its folder ("..", a root,
// a separator where one name is expected) makes the reading fail, and every problem is
// kept in problems() for the wizard to show.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace q3v::install {

inline constexpr unsigned kMaxProducts = 8;
inline constexpr unsigned kMaxDirs = 9;
inline constexpr unsigned kMaxInfSections = 30;
inline constexpr unsigned kMaxIcons = 10;
inline constexpr unsigned kMaxRegistEntries = 10;
inline constexpr unsigned kMaxSourceDisks = 10;
// KAVSETUP.INI values are read with room for this many characters.
inline constexpr size_t kSetupValueLength = 199;

struct SetupProduct {
    std::string name;
    int kind = 0;
    int selected = 1;
    std::string destination;
    int exclusive = 0;
};

struct SetupDir {
    std::string first;
    std::string folder; // below the device root
};

struct SetupInfSection {
    int part = 0;
    std::string section;
    int folder = 0;
    std::string subfolder;
};

struct SetupIcon {
    int part = 0;
    std::string name;
    int section = 0;
    std::string file;
};

struct SetupRegistValue {
    std::string name;
    std::string text;
};

struct SetupRegistEntry {
    int part = 0;
    std::string key;
    std::string dir;
    std::vector<SetupRegistValue> values;
};

struct SourceDisk {
    std::string label;
    std::string tag_file;
    std::string folder; // relative to the source folder
};

struct CopyFileEntry {
    int disk = 0; // 0-based
    std::string section;
    std::string source; // may begin with a subfolder
    std::string install_name; // empty: the source name's last component
    int64_t size = 0;
    std::string destination;
};

// Field n of a comma-separated value (CP932 aware), blanks and tabs trimmed, "@" empty.
std::string GetListField(std::string_view value, int n);
int FieldNumber(std::string_view field);

// True when `name` is one plain name: not empty, no separator, not "." or "..".
bool IsPlainName(std::string_view name);
// True when `path` is relative, with plain names between its separators.
bool IsRelativeBelow(std::string_view path);

class CSetupInfo {
  public:
    // False when [ToolInfo] Name or Group is missing, or a name leads out of its folder.
    bool ReadSetupIni(const std::string& file);
    // -1 when the file cannot be opened or is invalid; else the rounded size total.
    int64_t ReadSetupInf(const std::string& file, const std::string& destination_folder);
    std::string GetSectionDestination(const std::string& section,
                                      const std::string& destination_folder);
    // The series' registered device folder, else the device root + "/DEV".
    std::string GetDefaultDeviceFolder(platform::RootKey root) const;

    unsigned part_count() const { return static_cast<unsigned>(parts.size()); }
    void SetSelected(unsigned part, bool on) {
        if (part < parts.size())
            parts[part].selected = on ? 1 : 0;
    }

    std::string series;
    std::string product_name;
    std::string group;
    std::string uninstaller;
    std::vector<SetupProduct> parts;
    std::vector<SetupDir> dirs;
    std::vector<SetupInfSection> sections;
    std::vector<SetupIcon> icons;
    std::vector<SetupRegistEntry> regist;
    std::vector<SourceDisk> disks; // index = disk number - 1
    unsigned disk_count = 0;
    std::vector<CopyFileEntry> files;
    std::string device_root;
    std::string package_list_path;

    // What the last reading refused or cut short ("Too Many Product in KAVSETUP.INI!" ...).
    const std::vector<std::string>& problems() const { return problems_; }

    // The file being copied: source, line feed, destination. Each call gives a copy.
    std::string progress_text() const;
    void set_progress_text(std::string text);

  private:
    void clear_ini();
    std::vector<std::string> problems_;
    mutable std::mutex progress_mutex_;
    std::string progress_text_;
};

// The value of key name + n, cut to `size` - 1 characters; "" when missing.
std::string ReadNumberedKey(const std::string& file, std::string_view section,
                            std::string_view name, int n, size_t size = kSetupValueLength + 1);

} // namespace q3v::install
