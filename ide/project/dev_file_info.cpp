/*
 * Loads a binary device file into byte records and answers queries on them. Load clears the
 * object, reads header and directory in file order, then walks kShapes: FindSection gives a
 * directory index, GetSectionCount and GetSectionOffset decode that entry, and ReadSection seeks
 * there and fills the matching list. Get16 and Get32 convert byte order only when a field is used,
 * so the stored bytes stay untouched. A load that fails part way keeps what it had read, so
 * callers must look at the status first.
 */
#include "ide/project/dev_file_info.h"

#include <cstring>

namespace q3v::ide {

namespace {

// memcpy is used because a field may start at an address not aligned for its type. The bytes 12 02
// give 0x0212, which is 530, on either kind of host.
uint16_t Get16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return IsHostBigEndian() ? SwapBytes16(v) : v;
}

uint32_t Get32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return IsHostBigEndian() ? SwapBytes32(v) : v;
}

struct SectionShape {
    const char* tag;
    size_t size;
    size_t subSize; // 0: no sub-records
    size_t subCountAt;
    size_t subOffsetAt;
};

// The rows must stay in the order of the Section enum, because Load uses one number for both
// kShapes and sections_.
constexpr SectionShape kShapes[CDevFileInfo::kSectionCount] = {
    {"SN", 40, 4, 24, 36}, {"VN", 24, 0, 0, 0}, {"VI", 24, 0, 0, 0},
    {"MI", 16, 0, 0, 0},   {"MC", 20, 0, 0, 0}, {"S6", 20, 0, 0, 0},
    {"S3", 60, 8, 28, 40}, {"V2", 40, 0, 0, 0}, {"V3", 40, 0, 0, 0},
};

constexpr size_t kFormatAt = 0x26;
constexpr size_t kDirCountAt = 0x4C;
constexpr uint8_t kMagic = 0x1A;

// The buffer gets its full size even when the read falls short, so only the result tells whether
// its bytes came from the file.
bool ReadBytes(std::FILE* file, std::vector<uint8_t>& out, size_t size) {
    out.resize(size);
    return size == 0 || std::fread(out.data(), 1, size, file) == size;
}

} // namespace

bool IsHostBigEndian() {
    const uint16_t probe = 1;
    uint8_t first;
    std::memcpy(&first, &probe, 1);
    return first == 0;
}

uint16_t SwapBytes16(uint16_t value) {
    return static_cast<uint16_t>((value >> 8) | (value << 8));
}

// Each mask keeps one middle byte after its shift: 0x11223344 gives 0x11, 0x2200, 0x330000 and
// 0x44000000, together 0x44332211.
uint32_t SwapBytes32(uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

void CDevFileInfo::Clear() {
    status_ = kLoaded;
    header_.clear();
    directory_.clear();
    for (RecordList& list : sections_)
        list.clear();
}

bool CDevFileInfo::ReadHeader(std::FILE* file) {
    return ReadBytes(file, header_, kHeaderSize);
}

// Reads from the current file position, so it must directly follow ReadHeader. The list grows
// entry by entry, and a count too large for the file fails at the first incomplete entry.
bool CDevFileInfo::ReadDirectory(std::FILE* file, int count) {
    directory_.clear();
    for (int i = 0; i < count; ++i) {
        std::array<uint8_t, kDirEntrySize> entry;
        if (std::fread(entry.data(), 1, kDirEntrySize, file) != kDirEntrySize) return false;
        directory_.push_back(entry);
    }
    return true;
}

// With two entries of the same tag the lower index wins. Only the first two characters of the tag
// are compared.
int CDevFileInfo::FindSection(const char* tag) const {
    for (size_t i = 0; i < directory_.size(); ++i) {
        if (directory_[i][0] == static_cast<uint8_t>(tag[0]) &&
            directory_[i][1] == static_cast<uint8_t>(tag[1]))
            return static_cast<int>(i);
    }
    return -1;
}

const uint8_t* CDevFileInfo::GetDirEntry(int index) const {
    if (index < 0 || index >= GetDirCount()) return nullptr;
    return directory_[index].data();
}

uint16_t CDevFileInfo::GetSectionCount(int index) const {
    const uint8_t* entry = GetDirEntry(index);
    return entry ? Get16(entry + 2) : 0;
}

uint32_t CDevFileInfo::GetSectionOffset(int index) const {
    const uint8_t* entry = GetDirEntry(index);
    return entry ? Get32(entry + 4) : 0;
}

bool CDevFileInfo::ReadSection(RecordList& list, std::FILE* file, int count, uint32_t offset,
                               size_t size, size_t subSize, size_t subCountAt, size_t subOffsetAt) {
    // An empty section succeeds before the seek, so its offset does not matter.
    if (count == 0) return true;
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return false;
    for (int i = 0; i < count; ++i) {
        Record record;
        if (!ReadBytes(file, record.bytes, size)) return false;
        if (subSize != 0) {
            const uint16_t subCount = Get16(record.bytes.data() + subCountAt);
            if (subCount != 0) {
                // The records lie one after another, but the sub-records lie elsewhere in the
                // file. The position after this record is kept so that the next one is read from
                // the right place.
                const long back = std::ftell(file);
                const uint32_t subOffset = Get32(record.bytes.data() + subOffsetAt);
                if (back < 0 || std::fseek(file, static_cast<long>(subOffset), SEEK_SET) != 0)
                    return false;
                for (uint16_t k = 0; k < subCount; ++k) {
                    std::vector<uint8_t> sub;
                    if (!ReadBytes(file, sub, subSize)) return false;
                    record.subRecords.push_back(std::move(sub));
                }
                if (std::fseek(file, back, SEEK_SET) != 0) return false;
            }
        }
        // A record joins the list only once its sub-records are complete, so a failure leaves
        // whole records only.
        list.push_back(std::move(record));
    }
    return true;
}

void CDevFileInfo::Load(const std::string& path) {
    Clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        status_ = kCannotOpen;
        return;
    }
    // The checks run in a lambda so that each early return still reaches the fclose below.
    status_ = [&] {
        if (!ReadHeader(file) || header_[0] != kMagic) return kNotDeviceFile;
        const uint16_t format = Get16(header_.data() + kFormatAt);
        if (format < 530 || format == 531) return kBadFormat;
        if (!ReadDirectory(file, Get16(header_.data() + kDirCountAt))) return kCannotRead;
        for (int s = 0; s < kSectionCount; ++s) {
            const SectionShape& shape = kShapes[s];
            const int index = FindSection(shape.tag);
            // A section missing from the directory is no error; its list stays empty.
            if (index < 0) continue;
            if (!ReadSection(sections_[s], file, GetSectionCount(index), GetSectionOffset(index),
                             shape.size, shape.subSize, shape.subCountAt, shape.subOffsetAt))
                return kCannotRead;
        }
        return kLoaded;
    }();
    std::fclose(file);
}

uint32_t CDevFileInfo::GetMemoryStart(int i) const {
    if (i < 0 || i >= GetMemoryCount()) return 0;
    return Get32(sections_[kMI][i].bytes.data());
}

uint32_t CDevFileInfo::GetMemoryEnd(int i) const {
    if (i < 0 || i >= GetMemoryCount()) return 0;
    return Get32(sections_[kMI][i].bytes.data() + 4);
}

uint16_t CDevFileInfo::GetMemoryAttribute(int i) const {
    if (i < 0 || i >= GetMemoryCount()) return 0;
    return Get16(sections_[kMI][i].bytes.data() + 8);
}

} // namespace q3v::ide
