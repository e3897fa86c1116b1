/*
 * Gathers the texts of the About dialog from version records, the registry and the project's
 * device file. The tool lookup goes from the series to its Dev value, from that to a version key,
 * and from the key's string values to the files whose records are read. GatherAboutData builds the
 * tools first and the device after, and either half may be missing without the other.
 * OwnVersionLine stands apart and reads a single program file.
 */
#include "ide/app/about_info.h"

#include "ide/app/message_box.h"
#include "ide/app/messages.h"
#include "platform/registry.h"
#include "platform/version_record.h"

namespace q3v::ide::app {

namespace {

using platform::RootKey;

std::string Field(const platform::VersionRecord& record, const char* key) {
    const auto it = record.find(key);
    return it == record.end() ? std::string() : it->second;
}

} // namespace

std::vector<ToolRecord> FillToolList(const AboutProject& project) {
    const std::string series = project.GetCurPrjSeries();
    if (series.empty()) {
        ShowMessageBox(kMsgNoDeviceInfo, 0);
        return {};
    }
    const std::string dev = platform::registry_get(RootKey::local_machine,
                                                   kDeviceRegistrationKey + series, "Dev")
                                .value_or(std::string());
    // Only the part before the first dot counts: "Q3V0A.12.std" leads to the key "Q3V0A.VER". A
    // missing Dev value became an empty string above and ends here too.
    const size_t dot = dev.find('.');
    if (dot == std::string::npos) {
        ShowMessageBox(kMsgNoDeviceInfo, 0);
        return {};
    }
    const std::string version_key = kDeviceRegistrationKey + dev.substr(0, dot) + ".VER";
    if (!platform::registry_key_exists(RootKey::local_machine, version_key)) {
        ShowMessageBox(kMsgNoVersionKey, 0);
        return {};
    }
    const auto values = platform::registry_values(RootKey::local_machine, version_key);
    if (!values) return {};
    std::vector<ToolRecord> tools;
    for (const platform::RegistryValue& v : *values) {
        if (v.type != platform::ValueType::sz) continue;
        // The cut comes before the read, so the path shown is the one that was read.
        const std::string path = v.data.substr(0, kToolPathLimit);
        const auto record = platform::read_version_record(path);
        if (!record) continue;
        tools.push_back({Field(*record, "ProductName"), Field(*record, "Comments"), path});
    }
    return tools;
}

AboutData GatherAboutData(const AboutProject& project, AboutDeviceFile& device) {
    AboutData data;
    const std::string project_path = project.GetCurPrjFilePath(true);
    // Leaving before FillToolList matters, since that would show a message box for a missing
    // series.
    if (project_path.empty()) return data;
    for (const ToolRecord& t : FillToolList(project))
        data.tools.push_back({t.product_name + " " + t.comments, t.path});
    if (!device.OpenDevice(project_path)) return data;
    std::string text = device.DeviceName();
    if (const std::string second = device.SecondName(); !second.empty())
        text += "(" + second + ")";
    text += " " + device.GetVersionText();
    data.device = AboutTreeItem{text, device.FilePath()};
    return data;
}

std::string OwnVersionLine(const std::string& program_path) {
    const auto record =
        platform::read_version_record(program_path.empty() ? "/proc/self/exe" : program_path);
    if (!record) return {};
    const std::string product = Field(*record, "ProductName");
    const std::string version = Field(*record, "FileVersion");
    // A lone part is returned without the joining space.
    if (version.empty()) return product;
    return product.empty() ? version : product + " " + version;
}

} // namespace q3v::ide::app
