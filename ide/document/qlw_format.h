// The binary layered document file (".qlw"): its fixed records, the repair of a header just
// read, the realignment of a read block to a record start and the member table as read
// from a file (bounded by what the file holds).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace q3v::ide {

class MessageSink;

inline constexpr size_t kQlwHeaderBytes = 256;
inline constexpr size_t kQlwMemberBytes = 280;
inline constexpr size_t kQlwMemberCommentBytes = 16;
inline constexpr size_t kQlwMemberPathBytes = 260;
inline constexpr size_t kQlwBlockBytes = 65534;
inline constexpr size_t kQlwReadBlockBytes = 65544;
inline constexpr size_t kQlwFaceBytes = 32;
inline constexpr uint8_t kQlwRecordEnd = 0xFF;
inline constexpr uint8_t kQlwVersion = 4;
// No document holds more members than lines.
inline constexpr int64_t kMaxQlwMembers = 0x200000;

// Header field offsets.
enum QlwHeaderField : size_t {
    kQlwMagic = 0x00,
    kQlwMemberCount = 0x10,
    kQlwTabWidth = 0x14,
    kQlwIndentWidth = 0x15,
    kQlwCaretColumn = 0x16,
    kQlwCaretLine = 0x18,
    kQlwBodyOffset = 0x1C,
    kQlwTableOffset = 0x20,
    kQlwScreenFontSize = 0x24,
    kQlwScreenFontFace = 0x26,
    kQlwPrintFontSize = 0x46,
    kQlwPrintFontFace = 0x48,
    kQlwPrintHeaderFooter = 0x68,
    kQlwNoSourceGeneration = 0x6C,
    kQlwKeywordMode = 0x70,
    kQlwSingleSource = 0x74,
    kQlwObjectOffset = 0x78,
    kQlwHeaderFontSize = 0x7C,
    kQlwHeaderFontFace = 0x7E,
    kQlwFooterFontSize = 0x9E,
    kQlwFooterFontFace = 0xA0,
    kQlwWrapPrinting = 0xC0,
    kQlwResultView = 0xC4,
};

struct QlwHeader {
    uint8_t raw[kQlwHeaderBytes] = {};

    uint32_t U32(size_t off) const {
        return uint32_t(raw[off]) | uint32_t(raw[off + 1]) << 8 | uint32_t(raw[off + 2]) << 16 |
               uint32_t(raw[off + 3]) << 24;
    }
    uint16_t U16(size_t off) const { return uint16_t(raw[off] | raw[off + 1] << 8); }
    void Put32(size_t off, uint32_t v) {
        for (int i = 0; i < 4; ++i) raw[off + i] = uint8_t(v >> (8 * i));
    }
    void Put16(size_t off, uint16_t v) {
        raw[off] = uint8_t(v);
        raw[off + 1] = uint8_t(v >> 8);
    }
    // A zero-terminated face name (at most 31 bytes) from its 32-byte field.
    std::string Face(size_t off) const {
        const void* z = std::memchr(raw + off, 0, kQlwFaceBytes);
        return std::string(reinterpret_cast<const char*>(raw + off),
                           z ? static_cast<const uint8_t*>(z) - (raw + off) : kQlwFaceBytes - 1);
    }
    void PutFace(size_t off, const std::string& face) {
        std::memset(raw + off, 0, kQlwFaceBytes);
        std::memcpy(raw + off, face.data(), std::min(face.size(), kQlwFaceBytes - 1));
    }
};

// True for the first four bytes of a native file ("QLW" and version 4 or 5).
bool IsQlwMagic(const uint8_t* head, size_t n);
// Reads n bytes at off; the number read (short at the end of the file), -1 on error.
long long ReadAt(int fd, void* buf, size_t n, uint64_t off);
// Repairs the face names, tab and indent width, caret column and caret line in place.
bool SanitizeNativeHeader(QlwHeader& header);
// The header of the layered file open on fd, read from its start and checked: the magic,
// the body after the header, the member table after the body and not beyond the file's
// end; then repaired (SanitizeNativeHeader). The file position is left after the header.
// False for a file that is not a sound layered file (or cannot be read).
bool ReadQlwHeader(int fd, QlwHeader& header);

// Looks back from `last` (the last byte of the block just read, at most maxBack bytes) for a
// record end; when found, moves the file position back so that the next read starts right
// after it and sets *newPos. False (position untouched) when none lies within maxBack bytes
// or the position cannot be moved.
bool SeekBackToMarker(int fd, const uint8_t* last, int maxBack, uint32_t* newPos);

// One member record as the file holds it (comment format and path in CP932 bytes).
struct QlwMember {
    std::string comment;
    uint32_t time = 0;
    std::string path;
};

// Reads `count` member records at `offset`, never more than the file holds from there and
// never more than `limit`; records beyond the file are empty. False on a read error.
bool ReadQlwMembers(int fd, uint32_t offset, int64_t count, int64_t limit,
                    std::vector<QlwMember>& out);
// A member path of the file as an absolute UTF-8 path against the layered file's path ("" when
// it cannot be resolved). A '\' reads as '/'.
std::string ResolveQlwMemberPath(const std::string& qlwPath, const std::string& stored);

// The index of the member of the layered file at qlwPath whose source is sourcePath, or -1.
// A file that cannot be read shows F0100 (2006) through `messages` when given.
int GetQlwMemberIndex(const std::string& qlwPath, const std::string& sourcePath,
                      MessageSink* messages);

} // namespace q3v::ide
