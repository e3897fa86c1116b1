// The three device lists as row data: the registered devices, the devices of KAVDEV.INI not
// registered yet, and the device files of a folder not registered there.
#pragma once

#include <string>
#include <vector>

#include "install/devreg/registration.h"

namespace q3v::install {

struct DeviceRow {
    std::string device_name;
    std::string version;  // "V1.02 ", or "-----" when the file cannot be read
    std::string series;
    std::string location; // folder (registry), path (KAVDEV.INI) or file name (folder)
    std::string entry;    // what the operations are given for this row
};

// Why a file of a scanned folder that the pattern names is not offered.
enum class LeftOutReason { read_only, not_a_device_file };

struct LeftOutFile {
    std::string name;
    LeftOutReason reason;
};

struct DeviceListing {
    std::vector<DeviceRow> rows;
    // Every entry of the list, sorted without case: the order the operations process them in.
    std::vector<std::string> hidden;
    // Files of a scanned folder that match the pattern but are not offered, and why (hidden
    // files, folders and the folder's registered files are not among them), sorted.
    std::vector<LeftOutFile> left_out;
};

// Adds each series folder to `folders` unless a text equal in any case is there.
DeviceListing ListRegisteredDevices(const RegistrationContext& ctx,
                                    std::vector<std::string>& folders);
// `filter`: a series word, or "" and "*" for all; entries `registered` holds are left out.
DeviceListing ListIniDevices(const RegistrationContext& ctx, const std::string& filter,
                             const DeviceListing& registered);
// `pattern`: "DFWildCard" of the settings file.
DeviceListing ScanDeviceFolder(const RegistrationContext& ctx, const std::string& folder);
bool IsRegisteredInFolder(const RegistrationContext& ctx, const std::string& folder,
                          const std::string& name);

// '*' and '?' without case; a pattern ending in ".*" also matches a name without a dot.
bool WildcardMatch(std::string_view pattern, std::string_view name);

} // namespace q3v::install
