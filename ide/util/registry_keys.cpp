/*
 * Maps registry reads and writes onto the platform functions under one root and one base path. The
 * constructors fix both, and every access appends its sub-key to the base through key(). Writes
 * and deletes answer 1 or 0, and reads of a value fall back to the caller's default. A null value
 * name is passed on as an empty one.
 */
#include "ide/util/registry_keys.h"

namespace reg = q3v::platform;

CRegistry::CRegistry(const char* name) {
    InitBasePath(name);
}

CRegistry::CRegistry() : CRegistry(nullptr) {}

CRegistry::CRegistry(Root root, std::string path) : root_(root), base_(std::move(path)) {}

CRegistry::~CRegistry() = default;

void CRegistry::InitBasePath(const char* name) {
    root_ = Root::current_user;
    // A null or empty name gives the fallback folder; the final backslash lets key() append the
    // sub-key directly.
    base_ = std::string("SOFTWARE\\KAV Tools\\") + (name && *name ? name : "KavDev") + "\\";
}

std::string CRegistry::key(const char* sub_key) const {
    return base_ + (sub_key ? sub_key : "");
}

int CRegistry::WriteString(const char* sub_key, const char* name, const char* text) {
    const std::string n = name ? name : "";
    // A null text deletes the value, and 0 comes back when there was none.
    if (!text) {
        if (!reg::registry_get_value(root_, key(sub_key), n)) return 0;
        return reg::registry_delete_value(root_, key(sub_key), n) ? 1 : 0;
    }
    return reg::registry_set(root_, key(sub_key), n, text) ? 1 : 0;
}

int CRegistry::WriteDword(const char* sub_key, const char* name, uint32_t value) {
    return reg::registry_set_dword(root_, key(sub_key), name ? name : "", value) ? 1 : 0;
}

std::string CRegistry::GetString(const char* sub_key, const char* name,
                                 const char* default_value) const {
    const auto v = reg::registry_get(root_, key(sub_key), name ? name : "");
    // A stored empty text counts as missing here, unlike a stored 0 in GetDword, which is
    // returned.
    if (v && !v->empty()) return *v;
    return default_value ? default_value : "";
}

uint32_t CRegistry::GetDword(const char* sub_key, const char* name, uint32_t default_value) const {
    return reg::registry_get_dword(root_, key(sub_key), name ? name : "").value_or(default_value);
}

int CRegistry::DeleteValue(const char* sub_key, const char* name) {
    const std::string n = name ? name : "";
    if (!reg::registry_get_value(root_, key(sub_key), n)) return 0;
    return reg::registry_delete_value(root_, key(sub_key), n) ? 1 : 0;
}

uint32_t CRegistry::GetValueCount(const char* sub_key) const {
    return uint32_t(reg::registry_value_count(root_, key(sub_key)));
}

int CRegistry::KeyExists(const char* sub_key) const {
    return reg::registry_key_exists(root_, key(sub_key)) ? 1 : 0;
}

CRegistryMachine::CRegistryMachine() {
    InitBasePath(nullptr);
}

CRegistryMachine::~CRegistryMachine() = default;

void CRegistryMachine::InitBasePath(const char* name) {
    CRegistry::InitBasePath(name);
    // The base version sets current_user, so the root must be changed after it.
    root_ = Root::local_machine;
}

CRegistryMicrosoft::CRegistryMicrosoft() {
    // Only the base path is replaced; the root stays as the base constructor set it.
    base_ = "SOFTWARE\\Microsoft\\";
}

CRegistryMicrosoft::~CRegistryMicrosoft() = default;
