// The environment's reader of a project's device file: finds the file through the device
// registration, reads its 80-byte header and directory, and hands out the register names
// ("SN" records, then "S3" records) for keyword colouring, the version text for the About
// box and the core code for the new-workspace wizard. It reads only the fields it needs,
// block by block, so a large file is never held whole.
//
// The debugger list of a series comes from the same registration: its values named
// "Debugger<digits>" hold "program path | display name".
#pragma once

#include "ide/build/tool_host.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace q3v::ide {

inline constexpr int kMsgDeviceFileDamagedF0107 = 2029;
inline constexpr int kDetailDeviceFileDamaged = 1500;

class CDeviceFile {
  public:
    // `messages` shows F0107 (none: nothing is shown).
    explicit CDeviceFile(DeviceRegistry& registry, MessageSink* messages = nullptr);
    CDeviceFile(DeviceRegistry& registry, MessageSink* messages, const std::string& projectPath);
    ~CDeviceFile();
    CDeviceFile(const CDeviceFile&) = delete;
    CDeviceFile& operator=(const CDeviceFile&) = delete;

    // Sets the device file path (possibly empty) from the project file; true when the
    // project names a series and a device.
    bool LocateFile();
    // Sets the path and reads the header.
    bool OpenFile(const std::string& deviceFilePath);
    // Sets the project, locates its device file and reads the header.
    bool OpenDevice(const std::string& projectPath);
    bool ReadHeader();
    bool ReadMemoryRecords();
    // 1 when `count` bytes were read, 0 when fewer, -1 on a read error (after F0107).
    int ReadBlock(void* buffer, size_t count);
    // The next register name; false when none could be read.
    bool ReadNextSfrName(std::string& name);
    // The names of both entries, as many as their counts add up to.
    std::vector<std::string> ReadAllSfrNames();
    std::string GetVersionText() const;
    bool IsCoreCode70FF() const { return coreCode_ == 0x70FF; }
    bool IsCoreCode70FCOr71EA() const { return coreCode_ == 0x70FC || coreCode_ == 0x71EA; }

    std::string DeviceName() const { return chipName_; }
    std::string SecondName() const { return secondName_; }
    std::string FilePath() const { return devicePath_; }
    // 0 located, 1 the project names no series, 2 no device.
    int LocateState() const { return locateState_; }
    uint16_t CoreCode() const { return coreCode_; }
    uint16_t FormatVersion() const { return formatVersion_; }
    int SfrCount() const { return snCount_ + s3Count_; }

  private:
    void Close();
    bool ReadHeaderAndDirectory();
    // A short read of what the header promised: the file is damaged.
    bool Damaged();

    DeviceRegistry& registry_;
    MessageSink* messages_;
    std::string projectPath_;
    std::string devicePath_;
    std::FILE* file_ = nullptr;
    int entryCount_ = 0;
    int snCount_ = 0, s3Count_ = 0;
    uint32_t snOffset_ = 0, s3Offset_ = 0;
    int namesGiven_ = 0;
    std::string chipName_, secondName_;
    uint8_t versionLetter_ = 0, minorVersion_ = 0, majorVersion_ = 0;
    int locateState_ = 0;
    uint16_t formatVersion_ = 0;
    uint16_t coreCode_ = 0;
};

// One debugger a series lists.
struct DebuggerRecord {
    std::string path;
    std::string name;
    std::string options;
    bool operator==(const DebuggerRecord&) const = default;
};

// "Debugger" followed by one or more digits and nothing else.
bool IsDebuggerValueName(const std::string& name);
// Appends the debuggers the device registration lists for `series`, in value order; the
// listing ends at a value whose name or data does not fit 100 bytes.
void EnumDeviceRegistryValues(DeviceRegistry& registry, std::vector<DebuggerRecord>& records,
                              const std::string& series);

} // namespace q3v::ide
