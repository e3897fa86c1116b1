// CDevFileInfo: the environment's own reader of a device file. It checks the 80-byte header,
// reads the directory and loads nine tagged sections into lists of records held exactly as
// stored (little-endian); values are converted to host order when they are read. The
// new-workspace wizard uses only the memory-information records ("MI"), but a file whose
// other sections cannot be read is refused as a whole.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace q3v::ide {

bool IsHostBigEndian();
uint16_t SwapBytes16(uint16_t value);
uint32_t SwapBytes32(uint32_t value);

class CDevFileInfo {
  public:
    static constexpr size_t kHeaderSize = 80;
    static constexpr size_t kDirEntrySize = 12;

    // Status of the last load.
    static constexpr int kLoaded = 0;
    static constexpr int kNotDeviceFile = 1;
    static constexpr int kCannotOpen = 2;
    static constexpr int kCannotRead = 3;
    static constexpr int kBadFormat = 4;

    // One record as stored; "SN" and "S3" records also own their sub-records.
    struct Record {
        std::vector<uint8_t> bytes;
        std::vector<std::vector<uint8_t>> subRecords;
    };
    using RecordList = std::vector<Record>;

    // The sections in the order they are looked up and read.
    enum Section { kSN, kVN, kVI, kMI, kMC, kS6, kS3, kV2, kV3, kSectionCount };

    void Load(const std::string& path);
    int GetStatus() const { return status_; }

    bool ReadHeader(std::FILE* file);
    bool ReadDirectory(std::FILE* file, int count);
    int FindSection(const char* tag) const;
    const uint8_t* GetDirEntry(int index) const;
    uint16_t GetSectionCount(int index) const;
    uint32_t GetSectionOffset(int index) const;

    // Reads `count` records of `size` bytes from `offset`; with a sub-record size the
    // 16-bit count at `subCountAt` and the 32-bit offset at `subOffsetAt` of each record
    // locate its sub-records.
    static bool ReadSection(RecordList& list, std::FILE* file, int count, uint32_t offset,
                            size_t size, size_t subSize = 0, size_t subCountAt = 0,
                            size_t subOffsetAt = 0);

    int GetMemoryCount() const { return static_cast<int>(sections_[kMI].size()); }
    uint32_t GetMemoryStart(int i) const;
    uint32_t GetMemoryEnd(int i) const;
    uint16_t GetMemoryAttribute(int i) const;

    const std::vector<uint8_t>& GetHeader() const { return header_; }
    int GetDirCount() const { return static_cast<int>(directory_.size()); }
    const RecordList& GetSection(Section s) const { return sections_[s]; }

  private:
    void Clear();

    int status_ = kLoaded;
    std::vector<uint8_t> header_;
    std::vector<std::array<uint8_t, kDirEntrySize>> directory_;
    RecordList sections_[kSectionCount];
};

} // namespace q3v::ide
