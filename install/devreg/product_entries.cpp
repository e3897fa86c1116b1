/*
 * Writes what belongs to an installed product apart from its files: registry values for its
 * series, shortcut files and an uninstall key. WriteRegistEntries and DoIconSet handle only
 * entries whose part is selected, while WriteUninstallEntry records the choice made for each part.
 * All three add lines to the package list when an uninstaller is named, so info.package_list_path
 * must be set before they run. Text passes through escaping or token helpers on its way into a
 * desktop entry or a registry value.
 */
#include "install/devreg/product_entries.h"

#include <sys/stat.h>

#include <cstdio>
#include <cctype>
#include <cstdlib>

#include "install/devreg/package_copy.h"
#include "install/devreg/registration_names.h"
#include "install/devreg/versioned_copy.h"
#include "platform/output_file.h"
#include "platform/paths.h"

namespace q3v::install {

namespace reg = platform;

namespace {

constexpr std::string_view kShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// The order matters: the first key that has a Group value decides.
constexpr std::string_view kGroupKeys[] = {
    "Software\\KAV Electronics Tools\\Installer\\Settings",
    "Software\\KAV Tools\\Installer\\Settings",
};

// A part number outside the list, such as -1, counts as not selected, so its entries are skipped
// rather than reported.
bool selected(const CSetupInfo& info, int part) {
    return part >= 0 && static_cast<size_t>(part) < info.parts.size() &&
           info.parts[static_cast<size_t>(part)].selected == 1;
}

// Desktop-entry string value: backslash, line breaks and tabs escaped.
std::string entry_text(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out;
}

// One quoted Exec argument: inside double quotes '"', '`', '$' and '\' take a backslash,
// '%' is doubled; the whole is then a string value.
std::string exec_argument(std::string_view path) {
    std::string q = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            q += '\\';
        if (c == '%')
            q += '%';
        q += c;
    }
    q += '"';
    // The two layers of escaping add up. The path /opt/a$b 5% first becomes "/opt/a\$b 5%%", and
    // entry_text then doubles the backslash, giving "/opt/a\\$b 5%%".
    return entry_text(q);
}

std::string file_url(std::string_view path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string group_name(platform::RootKey root) {
    for (std::string_view key : kGroupKeys)
        if (auto g = reg::registry_get(root, key, "Group"))
            return *g;
    return "";
}

// The one key a product may write, and whether an entry keeps to it.
bool allowed_entry(const CSetupInfo& info, const SetupRegistEntry& e) {
    if (!EqualNoCase(e.key, info.series + std::string(kDeviceKeySuffix)))
        return false;
    // One value that fails rejects the entry before any part of it is written.
    for (const SetupRegistValue& v : e.values)
        if (v.name.empty() || !IsPlainName(v.text))
            return false;
    return true;
}

} // namespace

// Scans once from left to right, and text put in for a token is not scanned again. With device
// root /k and dirs[1].folder "bin", "(%1)/x" yields the token "1" and then /k/bin/x. A "(%"
// without a closing bracket is copied as plain text.
std::string ExpandDirMacros(const CSetupInfo& info, const EntryPlaces& places, std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t close;
        if (text.compare(i, 2, "(%") == 0 && (close = text.find(')', i + 2)) != std::string_view::npos) {
            std::string token(text.substr(i + 2, close - i - 2));
            int n = FieldNumber(token);
            std::string replacement;
            bool replaced = true;
            if (n == 0)
                replacement = info.device_root;
            else if (n >= 1 && static_cast<size_t>(n) < info.dirs.size())
                replacement = platform::join_path(info.device_root, info.dirs[static_cast<size_t>(n)].folder);
            else if (n == 90)
                replacement = places.windows_folder;
            else if (n == 91)
                replacement = places.system_folder;
            else
                replaced = false;
            out += replaced ? replacement : std::string(text.substr(i, close - i + 1));
            i = close + 1;
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool WriteRegistEntries(const CSetupInfo& info, const EntryPlaces& places,
                        const std::string& destination_folder) {
    bool listed = !info.uninstaller.empty();
    // A rejected entry is remembered here while the others are still written. A failing store or
    // list write returns at once and leaves what was written before it.
    bool ok = true;
    for (const SetupRegistEntry& e : info.regist) {
        if (!selected(info, e.part))
            continue;
        if (!allowed_entry(info, e)) {
            ok = false; // not written: a product registers only its own series' devices
            continue;
        }
        std::string key = std::string(kDeviceRegistryKey) + "\\" + e.key;
        if (!reg::registry_create_key(places.root, key))
            return false;
        // The key is listed as soon as it exists, so it stays on record even if one of its values
        // fails later.
        if (listed && !WritePackageLine(info, "Registry", "$Entry", key))
            return false;
        // An entry without a folder text leaves the key's folder value alone. A given destination
        // folder takes the place of the product's text and is written without token expansion.
        if (!e.dir.empty()) {
            std::string dir = destination_folder.empty() ? ExpandDirMacros(info, places, e.dir)
                                                         : destination_folder;
            if (!reg::registry_set(places.root, key, kDirValue, dir))
                return false;
        }
        for (const SetupRegistValue& v : e.values) {
            if (!reg::registry_set(places.root, key, v.name, ExpandDirMacros(info, places, v.text)))
                return false;
            if (listed && !WritePackageLine(info, "Registry", v.name, "1"))
                return false;
        }
    }
    return ok;
}

std::string ProgramsFolder() {
    if (auto f = reg::registry_get(reg::RootKey::local_machine, kShellFolders, "Common Programs"))
        return *f;
    // A relative XDG_DATA_HOME is passed over, as the base directory specification asks, and HOME
    // is tried next.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/')
        return std::string(x) + "/applications";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::string(h) + "/.local/share/applications";
    // An empty result means that no folder is known; DoIconSet then fails before it makes
    // anything.
    return "";
}

bool CreateShellLink(const std::string& target, const std::string& shortcut_file,
                     const std::string& description) {
    struct stat st{};
    // The target must be in place already, with its execute bit set. If shortcuts were made before
    // the files are copied, a program would get a link entry instead of an application entry.
    bool program = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111);
    std::string text = "[Desktop Entry]\n";
    text += program ? "Type=Application\n" : "Type=Link\n";
    text += "Name=" + entry_text(description) + "\n";
    text += program ? "Exec=" + exec_argument(target) + "\n" : "URL=" + entry_text(file_url(target)) + "\n";
    platform::OutputFile out;
    if (!out.open(shortcut_file))
        return false;
    if (std::fwrite(text.data(), 1, text.size(), out.stream()) != text.size())
        return false;
    return out.commit();
}

bool DoIconSet(const CSetupInfo& info, const EntryPlaces& places) {
    std::string programs = ProgramsFolder();
    std::string group = group_name(places.root);
    // Checked ahead of the loop, so a missing group is a failure even when no icon is selected.
    // The group becomes a folder name below the programs folder and must be a plain name.
    if (programs.empty() || !IsPlainName(group))
        return false;
    std::string group_folder = platform::join_path(programs, group);
    bool made = false;
    bool listed = !info.uninstaller.empty();
    for (const SetupIcon& icon : info.icons) {
        if (!selected(info, icon.part))
            continue;
        if (icon.section < 0 || static_cast<size_t>(icon.section) >= info.sections.size())
            return false;
        const SetupInfSection& s = info.sections[static_cast<size_t>(icon.section)];
        // Builds the path the section's files are installed under: root /k, folder "bin",
        // subfolder "en" and file a.exe give /k/bin/en/a.exe. A folder number out of range adds no
        // level.
        std::string target = info.device_root;
        if (s.folder >= 0 && static_cast<size_t>(s.folder) < info.dirs.size())
            target = platform::join_path(target, info.dirs[static_cast<size_t>(s.folder)].folder);
        if (!s.subfolder.empty())
            target = platform::join_path(target, s.subfolder);
        target = platform::join_path(target, SlashPath(icon.file));
        // The group folder is made at the first selected icon, so a product without one leaves no
        // empty folder behind.
        if (!made && !CreateFolderChain(group_folder))
            return false;
        made = true;
        std::string shortcut = platform::join_path(group_folder, icon.name + ".desktop");
        if (!CreateShellLink(target, shortcut, icon.name))
            return false;
        if (listed && !WritePackageLine(info, "Files", shortcut, "1"))
            return false;
    }
    return true;
}

bool WriteUninstallEntry(const CSetupInfo& info) {
    if (info.uninstaller.empty())
        return true;
    // Each part gets a line whether chosen or not: a selected first part and an unselected second
    // one give Product0=1 and Product1=0.
    for (size_t n = 0; n < info.parts.size(); ++n)
        if (!WritePackageLine(info, "Product", "Product" + std::to_string(n),
                              info.parts[n].selected == 1 ? "1" : "0"))
            return false;
    std::string key = std::string(kUninstallKeyPrefix) + info.product_name;
    if (!reg::registry_create_key(reg::RootKey::local_machine, key))
        return true; // no uninstall entry; the product is installed all the same
    // This must match the place copy_uninstaller copies to, the setup folder plus the bare file
    // name, or the command would point at nothing.
    std::string program = platform::join_path(
        platform::join_path(info.device_root, "setup"),
        std::string(platform::split_path(SlashPath(info.uninstaller)).name));
    // The quotes keep a path with spaces together as one argument of the uninstall command.
    auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
    reg::registry_set(reg::RootKey::local_machine, key, "DisplayName", "KAV " + info.product_name);
    reg::registry_set(reg::RootKey::local_machine, key, "UninstallString",
                      quoted(program) + " " + quoted(info.package_list_path));
    return true;
}

} // namespace q3v::install
