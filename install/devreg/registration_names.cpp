/*
 * Builds and splits the key names, entry texts and paths that the registration code and its tests
 * share. The functions keep no state: GetRootDir reads the store, SameFolder asks the disk, and
 * the others work on the text alone. Comparisons ignore case for ASCII letters only, through one
 * helper, so that equality and order agree.
 */
#include "install/devreg/registration_names.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "platform/paths.h"

namespace q3v::install {

namespace {
// The tool installer writes the first key; older installations hold the second.
constexpr std::string_view kSettingsKeys[] = {
    "Software\\KAV Electronics Tools\\Installer\\Settings",
    "Software\\KAV Tools\\Installer\\Settings",
};

// Independent of the locale; bytes outside A-Z pass unchanged.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string trimmed_folder(std::string_view f) {
    std::string s = SlashPath(f);
    // The size check keeps the root folder "/" from becoming an empty text.
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}
} // namespace

std::string SeriesDeviceKey(std::string_view series_word) {
    return std::string(kDeviceRegistryKey) + "\\" + std::string(series_word) +
           std::string(kDeviceKeySuffix);
}

std::string SeriesIdeKey(std::string_view series_word) {
    return std::string(kDeviceRegistryKey) + "\\" + std::string(series_word) +
           std::string(kIdeKeySuffix);
}

// Takes the bare key name, not the whole path, and keeps the case of the word. A name such as
// ".DEV" also gives "".
std::string SeriesOfDeviceKey(std::string_view key_name) {
    size_t dot = key_name.find('.');
    if (dot == std::string_view::npos || !EqualNoCase(key_name.substr(dot + 1), "DEV"))
        return "";
    return std::string(key_name.substr(0, dot));
}

std::string GetRootDir(platform::RootKey root) {
    for (std::string_view key : kSettingsKeys)
        if (auto dir = platform::registry_get(root, key, "RootDir"))
            return *dir;
    return "";
}

std::string RootDirPlace(platform::RootKey root) {
    return std::string(platform::root_key_name(root)) + "\\" + std::string(kSettingsKeys[0]) +
           "\\RootDir";
}

std::string EntryText(std::string_view series_word, std::string_view device_name) {
    std::string s(series_word);
    // Pads but never cuts: "Q3V0" gets one blank here and a second from " - ".
    if (s.size() < 5)
        s.resize(5, ' ');
    return s + " - " + std::string(device_name);
}

bool ParseEntryText(std::string_view entry, std::string& series_word, std::string& device_name) {
    size_t blank = entry.find(' ');
    if (blank == std::string_view::npos)
        return false;
    series_word = std::string(entry.substr(0, blank));
    // Searching from the blank skips a dash inside the series word, and taking the first one keeps
    // later dashes in the device name: "Q3V0  - A-B" gives "A-B". For "Q3V0 -" the dash is at 5
    // and 7 exceeds the size 6, so the name is empty.
    size_t dash = entry.find('-', blank);
    device_name = dash == std::string_view::npos || dash + 2 > entry.size()
                      ? std::string()
                      : std::string(entry.substr(dash + 2));
    return true;
}

bool IsFullPathValue(std::string_view value) {
    return value.find_first_of("/\\") != std::string_view::npos;
}

std::string SlashPath(std::string_view value) {
    std::string s(value);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string DeviceValuePath(std::string_view dir, std::string_view value) {
    // One separator anywhere is enough, so "sub/DA.DEV" is not joined to Dir.
    if (IsFullPathValue(value))
        return SlashPath(value);
    return platform::join_path(SlashPath(dir), value);
}

bool SameFolder(std::string_view a, std::string_view b) {
    std::string x = trimmed_folder(a), y = trimmed_folder(b);
    struct stat sx{}, sy{};
    // Device and inode also match when a link leads to the folder. If either folder is missing the
    // texts decide, so an existing "/t/DEV" equals a missing "/t/dev".
    if (::stat(x.c_str(), &sx) == 0 && ::stat(y.c_str(), &sy) == 0)
        return sx.st_dev == sy.st_dev && sx.st_ino == sy.st_ino;
    return EqualNoCase(x, y);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool LessNoCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Unsigned, so that bytes from 0x80 up sort after ASCII whether or not char is signed.
        return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y));
    });
}

} // namespace q3v::install
