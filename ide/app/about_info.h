// What the About dialog shows besides its fixed texts: the program's own version line, the
// tools registered for the active project's series with the version records of their files,
// and the project's device file with its version.
//
// The project and the device file come through two small interfaces (the workspace and the
// device-file reader implement them); the tools come from the machine's device registration.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace q3v::ide::app {

// The workspace as the About dialog reads it.
class AboutProject {
public:
    virtual ~AboutProject() = default;
    // The active project's file path ("" without one); `full` asks for the full path.
    virtual std::string GetCurPrjFilePath(bool full) const = 0;
    // The active project's series ("" when the project names none).
    virtual std::string GetCurPrjSeries() const = 0;
};

// The project's device file as the About dialog reads it.
class AboutDeviceFile {
public:
    virtual ~AboutDeviceFile() = default;
    // Finds the project's device file through the device registration and reads its header.
    virtual bool OpenDevice(const std::string& project_path) = 0;
    // After a successful open: the header's device name and second name, the file's full
    // path, and its version text ("V1.02", "E1.02a").
    virtual std::string DeviceName() const = 0;
    virtual std::string SecondName() const = 0;
    virtual std::string FilePath() const = 0;
    virtual std::string GetVersionText() const = 0;
};

struct ToolRecord {
    std::string product_name;
    std::string comments;
    std::string path;
    bool operator==(const ToolRecord&) const = default;
};

// One top-level item of a tree with its one child.
struct AboutTreeItem {
    std::string text;
    std::string child;
    bool operator==(const AboutTreeItem&) const = default;
};

struct AboutData {
    std::vector<AboutTreeItem> tools;
    std::optional<AboutTreeItem> device;
};

// The root below HKEY_LOCAL_MACHINE of the device registration.
inline constexpr const char* kDeviceRegistrationKey = "Software\\KAV Tools\\KAVDEV\\";
// Paths longer than this are cut.
inline constexpr size_t kToolPathLimit = 260;

// The tools of the series, in the registration's value order. A file without a version
// record is skipped. No series, no "Dev" value with a '.', or no version key: message 2158
// or 2255 and no tools.
std::vector<ToolRecord> FillToolList(const AboutProject& project);

// Both trees; without an active project both stay empty and nothing is shown.
AboutData GatherAboutData(const AboutProject& project, AboutDeviceFile& device);

// "ProductName FileVersion" from the version record of the program file (the running
// program without one); empty when the file has no record.
std::string OwnVersionLine(const std::string& program_path = {});

} // namespace q3v::ide::app
