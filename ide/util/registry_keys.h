// CRegistry: registry values below one fixed base key. Each call joins the base path with
// the sub-key it is given (without a separator), reads or writes one value and keeps no
// handle. Strings are REG_SZ, numbers REG_DWORD; a value of another type reads as missing,
// so the default comes back.
#pragma once

#include "platform/registry.h"

#include <cstdint>
#include <string>

class CRegistry {
public:
    using Root = q3v::platform::RootKey;

    // HKEY_CURRENT_USER, "SOFTWARE\KAV Tools\" + name + "\" ("KavDev" for a null or empty
    // name).
    explicit CRegistry(const char* name);
    CRegistry();
    // The root and the path as given (the caller ends it with '\').
    CRegistry(Root root, std::string path);
    virtual ~CRegistry();

    // Writes the text; a null text deletes the value (0 when it is missing).
    int WriteString(const char* sub_key, const char* name, const char* text);
    int WriteDword(const char* sub_key, const char* name, uint32_t value);
    // The text, or the default (empty for a null default) when the key or value is missing,
    // the value is empty or not a string.
    std::string GetString(const char* sub_key, const char* name, const char* default_value) const;
    uint32_t GetDword(const char* sub_key, const char* name, uint32_t default_value) const;
    int DeleteValue(const char* sub_key, const char* name);
    uint32_t GetValueCount(const char* sub_key) const;
    int KeyExists(const char* sub_key) const;

    const std::string& base_path() const { return base_; }
    Root root() const { return root_; }

protected:
    void InitBasePath(const char* name);
    Root root_ = Root::current_user;
    std::string base_;

private:
    std::string key(const char* sub_key) const;
};

// HKEY_LOCAL_MACHINE, SOFTWARE\KAV Tools\KavDev\ (the device registration).
class CRegistryMachine : public CRegistry {
public:
    CRegistryMachine();
    ~CRegistryMachine() override;

protected:
    void InitBasePath(const char* name);
};

// HKEY_LOCAL_MACHINE, SOFTWARE\Microsoft\ (where the source-control database is named).
class CRegistryMicrosoft : public CRegistryMachine {
public:
    CRegistryMicrosoft();
    ~CRegistryMicrosoft() override;
};
