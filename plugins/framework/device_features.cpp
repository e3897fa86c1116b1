#include "plugins/framework/device_features.h"

#include <algorithm>
#include <cstdint>

namespace q3v::plugin {

namespace {

// Each kind of record is read on its own pass, so a broken entry of one kind (records past
// the end of a truncated file) leaves the others readable. The plug-ins check nothing in
// the header: they only look the features up.
bool ReadTag(const std::vector<uint8_t>& bytes, uint32_t tag, formats::DeviceFile& out) {
    formats::DeviceReadSpec reading;
    reading.read_tags = tag;
    reading.lookup = formats::TagLookup::All;
    return formats::parse_device_file(bytes, reading, out).ok();
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

void DeviceFeatures::Clear() {
    *this = DeviceFeatures();
}

bool DeviceFeatures::Load(const std::string& path) {
    Clear();
    std::vector<uint8_t> bytes;
    if (path.empty() || formats::read_file_bytes(path, bytes) != formats::DeviceFault::None)
        return false;
    formats::DeviceFile dev;
    if (!ReadTag(bytes, 0, dev))
        return false;
    if (ReadTag(bytes, formats::kTagSN, dev))
        for (const auto& s : dev.sfrs)
            registers_.push_back(s.name);
    if (ReadTag(bytes, formats::kTagVN, dev))
        for (const auto& v : dev.values)
            values_.push_back(v.name);
    if (ReadTag(bytes, formats::kTagEV, dev))
        debug_ = dev.debug;
    if (ReadTag(bytes, formats::kTagMI, dev))
        for (const auto& m : dev.memory)
            if (m.kind_value() == formats::mi::rom)
                rom_end_ = m.high; // the last one counts, as for the converter
    if (ReadTag(bytes, formats::kTagBS, dev) && !dev.banks.empty())
        first_bank_ = dev.banks.front();
    loaded_ = true;
    return true;
}

bool DeviceFeatures::HasRegister(std::string_view name) const {
    return Contains(registers_, name);
}

bool DeviceFeatures::HasNamedValue(std::string_view name) const {
    return Contains(values_, name);
}

bool DeviceFeatures::HasBanks() const {
    return first_bank_ && first_bank_->n() != 0;
}

} // namespace q3v::plugin
