// The designer's settings record: the values of the store's `Settings` and `Folders` keys
// below the designer's key, the target list and manual file of its INI file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::panel::app {

// The designer's key below HKEY_CURRENT_USER.
inline constexpr const char* kDesignerKey = "Software\\KAV Electronics Tools\\Zentro Lumo";

class CZtQ3VSettings {
  public:
    CZtQ3VSettings() = default;
    virtual ~CZtQ3VSettings() = default;

    // Both always succeed: missing values take their defaults, and folders that cannot be
    // made stay as chosen.
    bool LoadSettings();
    bool SaveSettings();

    // `Settings`
    int m_nLoad = 0;
    int m_nFixedIO = 0;
    int m_nWriteCOM = 0;
    int m_nWriteWait = 0;
    int m_bSaveBeforeCompile = 0;
    std::string m_strTarget;
    uint32_t m_dwIPAddress = 0;
    uint32_t m_dwIPMask = 0;
    int m_nSelectWriter = 0;
    std::string m_strWriter;
    std::string m_strWriterOptions;
    // `Folders`
    std::string m_strProject;
    std::string m_strSave;
    std::string m_strWork;

    // Set by the application before LoadSettings; never written.
    std::string m_strIniPath;
    std::vector<std::string> m_targets;
    std::string m_strMan;

    // The store key the record lives under (HKEY_CURRENT_USER).
    std::string m_strKey = kDesignerKey;
};

} // namespace q3v::panel::app
