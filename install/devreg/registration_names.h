// The keys, entry texts and path rules the device registration shares.
#pragma once

#include <string>
#include <string_view>

#include "platform/registry.h"

namespace q3v::install {

inline constexpr std::string_view kDeviceRegistryKey = "Software\\KAV Tools\\KAVDEV";
inline constexpr std::string_view kDirValue = "Dir";
// Series device and IDE keys: series word + these.
inline constexpr std::string_view kDeviceKeySuffix = ".DEV";
inline constexpr std::string_view kIdeKeySuffix = ".OX";
// Key names this long or longer end an enumeration of the device registry.
inline constexpr size_t kMaxSeriesKeyName = 19;

std::string SeriesDeviceKey(std::string_view series_word);
std::string SeriesIdeKey(std::string_view series_word);
// The series word of a device key name ("Q3V0" of "Q3V0.DEV"), or "" when the text after
// the first '.' is not "DEV" in any case.
std::string SeriesOfDeviceKey(std::string_view key_name);

// The folder the tools are installed in: "RootDir" of the tool installer's settings key, else
// of the older key; "" when neither holds it.
std::string GetRootDir(platform::RootKey root);
// Where GetRootDir looks, for a message that it found nothing: "ROOT\KEY\RootDir".
std::string RootDirPlace(platform::RootKey root);

// "%-5s - %s" of series word and device name, and its parts again; false for a text without
// a blank.
std::string EntryText(std::string_view series_word, std::string_view device_name);
bool ParseEntryText(std::string_view entry, std::string& series_word, std::string& device_name);

// A registered value with a path separator ('/', or '\' of a Windows-made store) is a full
// path; '\' reads as '/'.
bool IsFullPathValue(std::string_view value);
std::string SlashPath(std::string_view value);
// The file a device value names: the full path, or Dir + the bare name.
std::string DeviceValuePath(std::string_view dir, std::string_view value);

// Folders equal in any case: the same folder on disk when both exist, else the texts
// without case and without trailing separators.
bool SameFolder(std::string_view a, std::string_view b);
// Texts equal without ASCII case.
bool EqualNoCase(std::string_view a, std::string_view b);
bool LessNoCase(std::string_view a, std::string_view b);

} // namespace q3v::install
