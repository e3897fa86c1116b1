#include "ide/build/tool_host.h"

#include "platform/registry.h"

namespace q3v::ide {

namespace {

constexpr std::string_view kRoot = "Software\\KAV Tools\\KAVDEV\\";

std::string KeyOf(std::string_view key) {
    return std::string(kRoot) + std::string(key);
}

} // namespace

std::string MachineDeviceRegistry::GetValue(std::string_view key, std::string_view value) {
    return platform::registry_get(platform::RootKey::local_machine, KeyOf(key), value)
        .value_or(std::string());
}

std::vector<DeviceRegistry::Value> MachineDeviceRegistry::GetValues(std::string_view key) {
    std::vector<Value> out;
    auto values = platform::registry_values(platform::RootKey::local_machine, KeyOf(key));
    if (!values)
        return out;
    for (const platform::RegistryValue& v : *values)
        if (v.type == platform::ValueType::sz)
            out.push_back({v.name, v.data});
    return out;
}

} // namespace q3v::ide
