// What the option plug-ins need to know about the project's device file: which special
// function registers and named values it defines, its debug records and its first bank
// record. Every plug-in reads the file through this one reader, so every plug-in gives the
// same answer for the same device.
#pragma once

#include "formats/device_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::plugin {

class DeviceFeatures {
public:
    // Reads the file, dropping what an earlier load held. False when it cannot be read as
    // a device file (missing, too short, its directory past the end); the features are
    // then empty. An entry whose records run past the end of the file counts as absent.
    bool Load(const std::string& path);
    void Clear();

    // A register ("SN") named exactly so.
    bool HasRegister(std::string_view name) const;
    // A named value ("VN") named exactly so.
    bool HasNamedValue(std::string_view name) const;
    // The first bank record's bank byte is not 0 (the device has that many banks plus one).
    // The same byte says whether the device supports function-information files.
    bool HasBanks() const;
    bool HasFunctionInfoSupport() const { return HasBanks(); }

    // The end of the internal ROM (the last "MI" record of kind ROM), when the file has one.
    const std::optional<uint32_t>& rom_end() const { return rom_end_; }

    bool loaded() const { return loaded_; }
    const std::optional<formats::BankRecord>& first_bank() const { return first_bank_; }
    const std::vector<formats::DebugRecord>& debug_records() const { return debug_; }
    const std::vector<std::string>& registers() const { return registers_; }
    const std::vector<std::string>& named_values() const { return values_; }

private:
    bool loaded_ = false;
    std::vector<std::string> registers_;
    std::vector<std::string> values_;
    std::vector<formats::DebugRecord> debug_;
    std::optional<formats::BankRecord> first_bank_;
    std::optional<uint32_t> rom_end_;
};

} // namespace q3v::plugin
