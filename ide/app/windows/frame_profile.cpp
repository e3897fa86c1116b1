#include "ide/app/windows/frame_profile.h"

#include "platform/registry.h"

namespace q3v::ide::app {

namespace {

constexpr char kAppKey[] = "SOFTWARE\\KAV Tools\\Orvex\\";

std::string KeyOf(std::string_view section) { return kAppKey + std::string(section); }

} // namespace

int RegistryFrameProfile::GetInt(std::string_view section, std::string_view key, int fallback) {
    const auto v = platform::registry_get_dword(platform::RootKey::current_user, KeyOf(section), key);
    return v ? static_cast<int>(*v) : fallback;
}

void RegistryFrameProfile::WriteInt(std::string_view section, std::string_view key, int value) {
    platform::registry_set_dword(platform::RootKey::current_user, KeyOf(section), key, static_cast<uint32_t>(value));
}

void RegistryFrameProfile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    platform::registry_set(platform::RootKey::current_user, KeyOf(section), key, value);
}

std::optional<std::string> RegistryFrameProfile::GetBinary(std::string_view section, std::string_view key) {
    return platform::registry_get_binary(platform::RootKey::current_user, KeyOf(section), key);
}

void RegistryFrameProfile::WriteBinary(std::string_view section, std::string_view key, std::string_view bytes) {
    platform::registry_set_binary(platform::RootKey::current_user, KeyOf(section), key, bytes);
}

int MemoryFrameProfile::GetInt(std::string_view section, std::string_view key, int fallback) {
    const auto v = Value(section, key);
    if (!v) return fallback;
    try {
        return std::stoi(*v);
    } catch (...) {
        return fallback;
    }
}

void MemoryFrameProfile::WriteInt(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void MemoryFrameProfile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    values_[{std::string(section), std::string(key)}] = std::string(value);
    writes.push_back(std::string(section) + "/" + std::string(key) + "=" + std::string(value));
}

std::optional<std::string> MemoryFrameProfile::GetBinary(std::string_view section, std::string_view key) {
    return Value(section, key);
}

void MemoryFrameProfile::WriteBinary(std::string_view section, std::string_view key, std::string_view bytes) {
    values_[{std::string(section), std::string(key)}] = std::string(bytes);
    writes.push_back(std::string(section) + "/" + std::string(key) + "=<" + std::to_string(bytes.size()) + " bytes>");
}

std::optional<std::string> MemoryFrameProfile::Value(std::string_view section, std::string_view key) const {
    const auto it = values_.find({std::string(section), std::string(key)});
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

} // namespace q3v::ide::app
