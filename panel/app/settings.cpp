#include "settings.h"

#include "documents_folder.h"
#include "platform/profile.h"
#include "platform/registry.h"

#include <filesystem>
#include <variant>

namespace q3v::panel::app {
namespace {

using platform::RootKey;
using IntField = int CZtQ3VSettings::*;
using NumberField = uint32_t CZtQ3VSettings::*;
using TextField = std::string CZtQ3VSettings::*;

struct SettingsValue {
    const char* name;
    std::variant<IntField, NumberField, TextField> field;
    uint32_t default_value; // for the numbers; texts default to empty
};

// The `Settings` values in the order they are read and written.
const SettingsValue kSettingsValues[] = {
    {"Load", &CZtQ3VSettings::m_nLoad, 1},
    {"FixedIO", &CZtQ3VSettings::m_nFixedIO, 1},
    {"WriteCOM", &CZtQ3VSettings::m_nWriteCOM, 0},
    {"WriteWait", &CZtQ3VSettings::m_nWriteWait, 2},
    {"SaveBeforeCompile", &CZtQ3VSettings::m_bSaveBeforeCompile, 0},
    {"Target", &CZtQ3VSettings::m_strTarget, 0},
    {"IPAddress", &CZtQ3VSettings::m_dwIPAddress, 0},
    {"IPMask", &CZtQ3VSettings::m_dwIPMask, 0},
    {"SelectWriter", &CZtQ3VSettings::m_nSelectWriter, 0},
    {"Writer", &CZtQ3VSettings::m_strWriter, 0},
    {"WriterOptions", &CZtQ3VSettings::m_strWriterOptions, 0},
};

struct FolderValue {
    const char* name;
    TextField field;
};

const FolderValue kFolderValues[] = {{"Project", &CZtQ3VSettings::m_strProject},
                                     {"Save", &CZtQ3VSettings::m_strSave},
                                     {"Work", &CZtQ3VSettings::m_strWork}};

constexpr const char* kIniSection = "zentro";
constexpr size_t kTargetBuffer = 1024;
constexpr size_t kManBuffer = 260;

struct FolderDefaults {
    std::string project;
    std::string save;
};

// Both stay empty when there is no documents folder.
FolderDefaults ComputeFolderDefaults() {
    const auto docs = DocumentsFolder();
    if (!docs) return {};
    return {*docs + "/Zentro Lumo/Project", *docs + "/Zentro Lumo/Save"};
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

// A folder value that names no folder becomes the default, made with every missing parent.
void SettleFolder(std::string& value, const std::string& fallback) {
    if (IsFolder(value)) return;
    value = fallback;
    std::error_code ec;
    if (!value.empty()) std::filesystem::create_directories(value, ec);
}

std::string IniText(const std::string& file, const std::string& key, size_t buffer) {
    std::string out(buffer, '\0');
    out.resize(platform::profile_get_string(file, kIniSection, key, "", out.data(), buffer));
    return out;
}

} // namespace

bool CZtQ3VSettings::LoadSettings() {
    const std::string settings = m_strKey + "\\Settings";
    for (const auto& v : kSettingsValues) {
        std::visit(
            [&](auto field) {
                using T = std::decay_t<decltype(this->*field)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    this->*field =
                        platform::registry_get(RootKey::current_user, settings, v.name).value_or("");
                } else {
                    const uint32_t n = platform::registry_get_dword(RootKey::current_user, settings,
                                                                    v.name)
                                           .value_or(v.default_value);
                    this->*field = static_cast<T>(n);
                }
            },
            v.field);
    }

    m_targets.clear();
    for (int i = 1;; ++i) {
        std::string name = IniText(m_strIniPath, "Target" + std::to_string(i), kTargetBuffer);
        if (name.empty()) break;
        m_targets.push_back(std::move(name));
    }
    m_strMan = IniText(m_strIniPath, "Man", kManBuffer);

    const std::string folders = m_strKey + "\\Folders";
    for (const auto& f : kFolderValues)
        this->*f.field = platform::registry_get(RootKey::current_user, folders, f.name).value_or("");

    // The installation's own Project and Save folders never exist here, so an empty value
    // goes straight to the documents-folder default below.
    const FolderDefaults defaults = ComputeFolderDefaults();
    SettleFolder(m_strProject, defaults.project);
    SettleFolder(m_strSave, defaults.save);
    return true;
}

bool CZtQ3VSettings::SaveSettings() {
    platform::RegistryBatch batch(RootKey::current_user);
    const std::string settings = m_strKey + "\\Settings";
    for (const auto& v : kSettingsValues) {
        std::visit(
            [&](auto field) {
                const auto& value = this->*field;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    batch.set(settings, v.name, value);
                else
                    batch.set_dword(settings, v.name, static_cast<uint32_t>(value));
            },
            v.field);
    }

    const FolderDefaults defaults = ComputeFolderDefaults();
    if (m_strProject.empty()) m_strProject = defaults.project;
    if (m_strSave.empty()) m_strSave = defaults.save;
    const std::string folders = m_strKey + "\\Folders";
    for (const auto& f : kFolderValues) batch.set(folders, f.name, this->*f.field);
    batch.commit();
    return true;
}

} // namespace q3v::panel::app
