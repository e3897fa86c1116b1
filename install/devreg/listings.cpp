/*
 * Builds the three device lists of the installer: devices in the registry, devices named by an ini
 * file, and device files found in a folder. Each listing pairs visible rows with a sorted list of
 * hidden entry texts, and the ini listing uses the registry's hidden list to leave out what is
 * already registered. Rows take their version and series from the file's header, read through
 * ReadDeviceFileInfo. All three work from the registration context and change neither registry nor
 * files.
 */
#include "install/devreg/listings.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "install/devreg/device_identity.h"
#include "install/devreg/registration_names.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace q3v::install {

namespace reg = platform;

namespace {

constexpr std::string_view kIniSeriesSection = "VorazorOvazeri";
// Stands in the version column when a registered device's file cannot be read.
constexpr std::string_view kNoVersion = "-----";

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The list must already be in LessNoCase order. An entry equal to an existing one goes in behind
// it, so duplicates are kept in order of arrival.
void insert_sorted(std::vector<std::string>& list, std::string entry) {
    auto at = std::upper_bound(list.begin(), list.end(), entry,
                               [](const std::string& a, const std::string& b) { return LessNoCase(a, b); });
    list.insert(at, std::move(entry));
}

bool holds_no_case(const std::vector<std::string>& list, std::string_view text) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& s) { return EqualNoCase(s, text); });
}

// The series device keys in enumeration order, up to the first over-long name.
std::vector<std::string> series_device_keys(const RegistrationContext& ctx) {
    std::vector<std::string> keys;
    for (const std::string& name : reg::registry_subkeys(ctx.root, kDeviceRegistryKey)) {
        // An over-long name ends the enumeration, so keys after it are not seen either; a key that
        // belongs to no series is merely skipped.
        if (name.size() > kMaxSeriesKeyName)
            break;
        if (!SeriesOfDeviceKey(name).empty())
            keys.push_back(name);
    }
    return keys;
}

enum class FileKind { other, read_only, read_write };

FileKind plain_file_kind(const std::string& path, std::string_view name) {
    if (name.empty() || name[0] == '.')
        return FileKind::other; // hidden
    // stat follows links, so a link to a regular file counts as one, while a dangling link does
    // not.
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return FileKind::other;
    // Read-only is the file's own mark (no write bit at all), not whether this user may
    // write it: a device file of a read-only medium or of another owner is still offered.
    return (st.st_mode & 0222) != 0 ? FileKind::read_write : FileKind::read_only;
}

// Matches the whole name, letter case ignored for A to Z. '?' takes exactly one character and '*'
// any number, including none.
bool match_from(std::string_view p, std::string_view n) {
    if (p.empty())
        return n.empty();
    if (p[0] == '*') {
        // The loop includes i equal to the length, so that a trailing '*' can match an empty rest.
        // Each further star multiplies the attempts, which suits short file names.
        for (size_t i = 0; i <= n.size(); ++i)
            if (match_from(p.substr(1), n.substr(i)))
                return true;
        return false;
    }
    if (n.empty())
        return false;
    if (p[0] != '?' && lower(p[0]) != lower(n[0]))
        return false;
    return match_from(p.substr(1), n.substr(1));
}

} // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    if (match_from(pattern, name))
        return true;
    // A final ".*" also accepts a name without any dot: "D*.*" fails on "DEVICE" at first, then
    // matches it as "D*".
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
        name.find('.') == std::string_view::npos)
        return match_from(pattern.substr(0, pattern.size() - 2), name);
    return false;
}

// Folders are appended to the caller's list, which is not cleared first, and one that is already
// there in another letter case is not added again.
DeviceListing ListRegisteredDevices(const RegistrationContext& ctx,
                                    std::vector<std::string>& folders) {
    DeviceListing out;
    for (const std::string& name : series_device_keys(ctx)) {
        std::string key = std::string(kDeviceRegistryKey) + "\\" + name;
        auto dir = reg::registry_get(ctx.root, key, kDirValue);
        // File names in a key are relative to its Dir value, so a key without one gives no rows.
        if (!dir)
            continue;
        std::string folder = SlashPath(*dir);
        if (!holds_no_case(folders, folder))
            folders.push_back(folder);
        auto values = reg::registry_values(ctx.root, key);
        std::string key_series = SeriesOfDeviceKey(name);
        for (const reg::RegistryValue& v : values.value_or(std::vector<reg::RegistryValue>{})) {
            // Besides Dir, the string values of the key are its devices: the value name is the
            // device, the data its file.
            if (v.name == kDirValue || v.type != reg::ValueType::sz)
                continue;
            std::string entry = EntryText(key_series, v.name);
            insert_sorted(out.hidden, entry);
            std::string path = DeviceValuePath(folder, v.data);
            std::string location = folder;
            // A value with a full path overrides the key's folder, so the row shows the folder of
            // the file itself.
            if (IsFullPathValue(v.data)) {
                location = std::string(platform::split_path(path).folder);
                // Drops the trailing slash, but leaves the root "/" as it is.
                if (location.size() > 1 && location.back() == '/')
                    location.pop_back();
            }
            CDeviceFileInfo info;
            if (ReadDeviceFileInfo(path, ctx.settings_file, info))
                out.rows.push_back({v.name, ListVersionText(info.version_word, info.version_letter),
                                    info.series_word, location, entry});
            else
                out.rows.push_back({v.name, std::string(kNoVersion), key_series, location, entry});
        }
    }
    return out;
}

// The numbered entries Series1, Series2 and so on are read until the first one that is missing, so
// a gap in the numbering ends the list.
DeviceListing ListIniDevices(const RegistrationContext& ctx, const std::string& filter,
                             const DeviceListing& registered) {
    DeviceListing out;
    const std::string& ini = ctx.kavdev_ini;
    for (int n = 1;; ++n) {
        std::string section =
            platform::profile_get_string(ini, kIniSeriesSection, "Series" + std::to_string(n), "");
        if (section.empty())
            break;
        // The series is the part before the first dot; without a dot, find returns npos and the
        // whole section name is taken.
        std::string series = section.substr(0, section.find('.'));
        // An empty filter or "*" lets every series through. Any other filter must match exactly,
        // letter case included.
        if (!filter.empty() && filter != "*" && series != filter)
            continue;
        std::string name = platform::profile_get_string(ini, section, "Name", "");
        std::string dev = platform::profile_get_string(ini, section, "Dev", "");
        std::string dir = platform::profile_get_string(ini, dev, "Dir", "");
        std::vector<std::string> keys = dev.empty() ? std::vector<std::string>{} : platform::profile_keys(ini, dev);
        // An incomplete section ends the whole listing, while a filtered one above is just passed
        // over.
        if (name.empty() || dev.empty() || dir.empty() || keys.empty())
            break;
        for (const std::string& device : keys) {
            if (device == kDirValue || device.empty() || device[0] == ';')
                continue;
            std::string entry = EntryText(series, device);
            // Compared by entry text without regard to case, so a device that the registry already
            // has is not offered a second time.
            if (holds_no_case(registered.hidden, entry))
                continue;
            // Added before the file is read, so hidden may hold entries that have no row.
            insert_sorted(out.hidden, entry);
            std::string path = DeviceValuePath(dir, platform::profile_get_string(ini, dev, device, ""));
            CDeviceFileInfo info;
            if (ReadDeviceFileInfo(path, ctx.settings_file, info))
                out.rows.push_back({info.device_name, ListVersionText(info.version_word, info.version_letter),
                                    info.series_word, path, entry});
        }
    }
    return out;
}

// Sorts the folder's matching files into rows, for writable files with a valid header, and
// left_out, with the reason for each other one. A folder that cannot be opened gives an empty
// listing.
DeviceListing ScanDeviceFolder(const RegistrationContext& ctx, const std::string& folder) {
    DeviceListing out;
    // The settings file may replace the pattern; "D*.*" applies when it has none.
    std::string pattern = platform::profile_get_string(ctx.settings_file, "Options", "DFWildCard", "D*.*");
    DIR* d = ::opendir(folder.c_str());
    if (!d)
        return out;
    std::vector<std::string> names, read_only;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (!WildcardMatch(pattern, name))
            continue;
        const FileKind kind = plain_file_kind(platform::join_path(folder, name), name);
        if (kind == FileKind::read_write)
            names.push_back(name);
        else if (kind == FileKind::read_only)
            read_only.push_back(name);
    }
    ::closedir(d);
    // Files already registered in this folder are dropped without a reason being given. The sorted
    // insert also puts the rows below in name order.
    for (std::string& name : names)
        if (!IsRegisteredInFolder(ctx, folder, name))
            insert_sorted(out.hidden, std::move(name));
    std::vector<std::string> unreadable;
    // A name whose header is refused stays in hidden as well, so hidden and rows need not have the
    // same length.
    for (const std::string& name : out.hidden) {
        CDeviceFileInfo info;
        if (ReadDeviceFileInfo(platform::join_path(folder, name), ctx.settings_file, info))
            out.rows.push_back({info.device_name, ListVersionText(info.version_word, info.version_letter),
                                info.series_word, name, name});
        else
            unreadable.push_back(name);
    }
    // Read-only files are reported without their header being read, so this reason says nothing
    // about whether they are device files.
    for (std::string& name : read_only)
        if (!IsRegisteredInFolder(ctx, folder, name))
            out.left_out.push_back({std::move(name), LeftOutReason::read_only});
    for (std::string& name : unreadable)
        out.left_out.push_back({std::move(name), LeftOutReason::not_a_device_file});
    // The two groups were appended one after the other; sorting merges them into one list by name.
    std::sort(out.left_out.begin(), out.left_out.end(),
              [](const LeftOutFile& a, const LeftOutFile& b) { return LessNoCase(a.name, b.name); });
    return out;
}

bool IsRegisteredInFolder(const RegistrationContext& ctx, const std::string& folder,
                          const std::string& name) {
    for (const std::string& key_name : series_device_keys(ctx)) {
        std::string key = std::string(kDeviceRegistryKey) + "\\" + key_name;
        auto dir = reg::registry_get(ctx.root, key, kDirValue);
        if (!dir)
            return false;
        // Several series keys may point at the same folder, so the search goes on through the
        // other keys after a folder that does not match.
        if (!SameFolder(*dir, folder))
            continue;
        for (const reg::RegistryValue& v : reg::registry_values(ctx.root, key).value_or(std::vector<reg::RegistryValue>{}))
            if (v.name != kDirValue && v.type == reg::ValueType::sz && v.data == name)
                return true;
    }
    return false;
}

} // namespace q3v::install
