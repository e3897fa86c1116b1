#include "ide/build/device_file_reader.h"

#include "platform/codepage.h"
#include "ui/core/ini_text.h"
#include "platform/paths.h"

#include <cctype>
#include <cstring>

namespace q3v::ide {

namespace {

constexpr size_t kHeaderSize = 80;
constexpr size_t kEntrySize = 12;
constexpr size_t kSnRecord = 40;
constexpr size_t kSnRecord531 = 44;
constexpr size_t kS3Record = 60;
constexpr uint16_t kFormat531 = 531;
constexpr size_t kRegistryBuffer = 100;
constexpr const char* kProjectSection = "VorazorOvazeri";

uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A NUL-terminated text inside a fixed field (the field's end when no NUL comes).
std::string FieldText(const uint8_t* p, size_t field) {
    size_t n = 0;
    while (n < field && p[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(p), n);
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
        --e;
    return s.substr(b, e - b);
}

} // namespace

CDeviceFile::CDeviceFile(DeviceRegistry& registry, MessageSink* messages)
    : registry_(registry), messages_(messages) {}

CDeviceFile::CDeviceFile(DeviceRegistry& registry, MessageSink* messages,
                         const std::string& projectPath)
    : registry_(registry), messages_(messages), projectPath_(projectPath) {
    LocateFile();
}

CDeviceFile::~CDeviceFile() {
    Close();
}

void CDeviceFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool CDeviceFile::LocateFile() {
    CIniText ini;
    ini.Load(projectPath_.c_str());
    devicePath_.clear();
    const std::string series = ini.GetKey(kProjectSection, "Series", "");
    if (series.empty()) {
        locateState_ = 1;
        return false;
    }
    const std::string device = ini.GetKey(kProjectSection, "Device", "");
    if (device.empty()) {
        locateState_ = 2;
        return false;
    }
    locateState_ = 0;
    const std::string devKey = registry_.GetValue(series, "Dev");
    if (devKey.empty()) return true;
    const std::string dir = registry_.GetValue(devKey, "Dir");
    const std::string file = registry_.GetValue(devKey, device);
    // A value with a folder in it is the path as it stands.
    if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos)
        devicePath_ = file;
    else if (!file.empty())
        devicePath_ = platform::join_path(dir, file);
    return true;
}

bool CDeviceFile::OpenFile(const std::string& deviceFilePath) {
    devicePath_ = deviceFilePath;
    return ReadHeader();
}

bool CDeviceFile::OpenDevice(const std::string& projectPath) {
    projectPath_ = projectPath;
    return LocateFile() && ReadHeader();
}

int CDeviceFile::ReadBlock(void* buffer, size_t count) {
    if (!file_) return 0;
    const size_t got = std::fread(buffer, 1, count, file_);
    if (got == count) return 1;
    if (std::ferror(file_)) {
        if (messages_)
            messages_->ShowMessageBox(kMsgDeviceFileDamagedF0107, kDetailDeviceFileDamaged, {}, 0);
        return -1;
    }
    return 0;
}

bool CDeviceFile::Damaged() {
    if (messages_)
        messages_->ShowMessageBox(kMsgDeviceFileDamagedF0107, kDetailDeviceFileDamaged, {}, 0);
    return false;
}

bool CDeviceFile::ReadHeader() {
    if (ReadHeaderAndDirectory()) return true;
    // A file that failed hands out no names.
    Close();
    snCount_ = s3Count_ = 0;
    return false;
}

bool CDeviceFile::ReadHeaderAndDirectory() {
    Close();
    entryCount_ = snCount_ = s3Count_ = namesGiven_ = 0;
    snOffset_ = s3Offset_ = 0;
    file_ = devicePath_.empty() ? nullptr : std::fopen(devicePath_.c_str(), "rb");
    if (!file_) {
        devicePath_.clear();
        return false;
    }
    uint8_t h[kHeaderSize];
    const int r = ReadBlock(h, sizeof h);
    if (r < 0) return false;
    if (r == 0) return Damaged();
    // Not a device file at all: no message, the caller reports it.
    if (h[0] != 0x1A) return false;
    formatVersion_ = U16(h + 0x26);
    minorVersion_ = h[0x28];
    majorVersion_ = h[0x29];
    versionLetter_ = h[0x2A];
    coreCode_ = U16(h + 0x30);
    chipName_ = FieldText(h + 0x34, 0x44 - 0x34);
    secondName_ = FieldText(h + 0x44, 0x4C - 0x44);
    entryCount_ = U16(h + 0x4C);
    return ReadMemoryRecords();
}

bool CDeviceFile::ReadMemoryRecords() {
    for (int i = 0; i < entryCount_; ++i) {
        uint8_t e[kEntrySize];
        const int r = ReadBlock(e, sizeof e);
        if (r < 0) return false;
        // The header promised more entries than the file holds.
        if (r == 0) return Damaged();
        if (e[0] == 'S' && e[1] == 'N') {
            snCount_ = U16(e + 2);
            snOffset_ = U32(e + 4);
        } else if (e[0] == 'S' && e[1] == '3') {
            s3Count_ = U16(e + 2);
            s3Offset_ = U32(e + 4);
        }
    }
    return true;
}

bool CDeviceFile::ReadNextSfrName(std::string& name) {
    if (!file_) return false;
    if (namesGiven_ == 0 && snCount_ > 0) {
        if (std::fseek(file_, static_cast<long>(snOffset_), SEEK_SET) != 0) return Damaged();
    } else if (namesGiven_ == snCount_ && s3Count_ > 0) {
        if (std::fseek(file_, static_cast<long>(s3Offset_), SEEK_SET) != 0) return Damaged();
    }
    const bool inSn = namesGiven_ < snCount_;
    const size_t size =
        inSn ? (formatVersion_ == kFormat531 ? kSnRecord531 : kSnRecord) : kS3Record;
    uint8_t rec[kS3Record];
    const int r = ReadBlock(rec, size);
    if (r < 0) return false;
    // A record the directory lists lies beyond the file's end.
    if (r == 0) return Damaged();
    name = FieldText(rec, size);
    ++namesGiven_;
    return true;
}

std::vector<std::string> CDeviceFile::ReadAllSfrNames() {
    std::vector<std::string> names;
    std::string name;
    const int total = SfrCount();
    for (int i = 0; i < total && ReadNextSfrName(name); ++i)
        names.push_back(name);
    return names;
}

std::string CDeviceFile::GetVersionText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%x.%02x", versionLetter_ == 0 ? "V" : "E", majorVersion_,
                  minorVersion_);
    std::string text = buf;
    if (versionLetter_ != 0) text += static_cast<char>(versionLetter_);
    return text;
}

bool IsDebuggerValueName(const std::string& name) {
    if (name.size() <= 8 || name.compare(0, 8, "Debugger") != 0) return false;
    for (size_t i = 8; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

namespace {

// The bytes a text takes in the registry's code page (CP932), where the buffers are counted;
// a text without a CP932 form counts as it stands.
size_t RegistryBytes(const std::string& text) {
    const auto cp932 = platform::utf8_to_cp932(text);
    return cp932 ? cp932->size() : text.size();
}

} // namespace

void EnumDeviceRegistryValues(DeviceRegistry& registry, std::vector<DebuggerRecord>& records,
                              const std::string& series) {
    for (const DeviceRegistry::Value& v : registry.GetValues(series)) {
        // The reader's buffers hold 99 bytes and the terminator; a longer value ends the list.
        if (RegistryBytes(v.name) >= kRegistryBuffer || RegistryBytes(v.text) >= kRegistryBuffer)
            break;
        if (!IsDebuggerValueName(v.name)) continue;
        const size_t bar = v.text.find('|');
        DebuggerRecord r;
        r.path = Trim(bar == std::string::npos ? v.text : v.text.substr(0, bar));
        r.name = Trim(bar == std::string::npos ? v.text : v.text.substr(bar + 1));
        records.push_back(std::move(r));
    }
}

} // namespace q3v::ide
