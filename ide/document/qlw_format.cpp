// The native file's records: header repair, block realignment and the member table.
#include "ide/document/qlw_format.h"

#include "ide/document/doc_messages.h"
#include "ide/document/qlw_ini.h"
#include "ide/editor/editor_host.h"
#include "ide/util/file_util.h"
#include "platform/codepage.h"
#include "platform/open_file.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

// Reads the fixed records of a layered file by offset and keeps the counts and offsets found there
// within the file's real size. The header is repaired where a wrong value can be replaced and
// refused where the body or table offsets make no sense. Member records are decoded into strings
// that are still CP932; a lookup turns their paths into absolute UTF-8 ones and compares them with
// a source path.
long long ReadAt(int fd, void* buf, size_t n, uint64_t off) {
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, static_cast<char*>(buf) + got, n - got, off_t(off + got));
        // An interrupted call is repeated. Since pread leaves the file position alone,
        // ReadQlwHeader has to set it with lseek.
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return -1;
        if (r == 0) break;
        got += size_t(r);
    }
    return (long long)got;
}

namespace {

// Stops at the first zero byte, or after n bytes when there is none. The callers pass the field
// size less one, so a field's last byte is never part of the text.
std::string Field(const uint8_t* p, size_t n) {
    const void* z = std::memchr(p, 0, n);
    return std::string(reinterpret_cast<const char*>(p),
                       z ? size_t(static_cast<const uint8_t*>(z) - p) : n);
}

} // namespace

bool IsQlwMagic(const uint8_t* head, size_t n) {
    return n >= 4 && head[0] == 'Q' && head[1] == 'L' && head[2] == 'W' &&
           (head[3] == 4 || head[3] == 5);
}

bool ReadQlwHeader(int fd, QlwHeader& h) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    if (ReadAt(fd, h.raw, kQlwHeaderBytes, 0) != (long long)kQlwHeaderBytes || !IsQlwMagic(h.raw, 4))
        return false;
    SanitizeNativeHeader(h);
    const uint32_t body = h.U32(kQlwBodyOffset), table = h.U32(kQlwTableOffset);
    // Checked after the repair, which leaves both offsets as they were. A table that starts
    // exactly at the file's end is accepted.
    if (body < kQlwHeaderBytes || table < body || uint64_t(table) > uint64_t(st.st_size)) return false;
    return ::lseek(fd, off_t(kQlwHeaderBytes), SEEK_SET) >= 0;
}

bool SanitizeNativeHeader(QlwHeader& h) {
    for (size_t off : {kQlwScreenFontFace, kQlwPrintFontFace, kQlwHeaderFontFace,
                       kQlwFooterFontFace})
        if (!std::memchr(h.raw + off, 0, kQlwFaceBytes)) h.raw[off + kQlwFaceBytes - 1] = 0;
    const uint8_t tab = h.raw[kQlwTabWidth];
    // A width of 3 becomes 8, for example. The indent width below may also be 0.
    if (tab != 2 && tab != 4 && tab != 8) h.raw[kQlwTabWidth] = 8;
    const uint8_t indent = h.raw[kQlwIndentWidth];
    if (indent != 0 && indent != 2 && indent != 4 && indent != 8) h.raw[kQlwIndentWidth] = 4;
    if (h.U16(kQlwCaretColumn) >= 0x13FF) h.Put16(kQlwCaretColumn, 0);
    if (h.U32(kQlwCaretLine) >= 0x200000) h.Put32(kQlwCaretLine, 0);
    return true;
}

// k counts the bytes after the last record end. For a block ending FF 41 42 it is 2, so the next
// read starts at 41. The file position must be just behind `last`, with maxBack bytes readable up
// to it.
bool SeekBackToMarker(int fd, const uint8_t* last, int maxBack, uint32_t* newPos) {
    int k = 0;
    while (k < maxBack && last[-k] != kQlwRecordEnd) ++k;
    if (k >= maxBack) return false;
    const off_t pos = ::lseek(fd, -off_t(k), SEEK_CUR);
    if (pos < 0) return false;
    if (newPos) *newPos = uint32_t(pos);
    return true;
}

bool ReadQlwMembers(int fd, uint32_t offset, int64_t count, int64_t limit,
                    std::vector<QlwMember>& out) {
    out.clear();
    if (count <= 0) return true;
    count = std::min(count, std::max<int64_t>(limit, 0));
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    // Whole records only: 700 bytes after the offset hold two records of 280, and the rest is
    // ignored.
    const int64_t held =
        st.st_size > int64_t(offset) ? (st.st_size - int64_t(offset)) / int64_t(kQlwMemberBytes) : 0;
    // Sized by the count and not by what the file holds, so indexes stay valid: a count of 5 with
    // two records held gives three empty members.
    out.resize(size_t(count));
    const int64_t reading = std::min(count, held);
    if (reading <= 0) return true;
    std::vector<uint8_t> table(size_t(reading) * kQlwMemberBytes);
    const long long got = ReadAt(fd, table.data(), table.size(), offset);
    if (got < 0) return false;
    // The read may still come up short if the file shrinks after fstat; a partly read record stays
    // empty.
    for (int64_t i = 0; i < reading && (long long)((i + 1) * kQlwMemberBytes) <= got; ++i) {
        const uint8_t* r = table.data() + size_t(i) * kQlwMemberBytes;
        QlwMember& m = out[size_t(i)];
        m.comment = Field(r, kQlwMemberCommentBytes - 1);
        // Put together from single bytes, lowest first, so the result does not depend on the
        // machine's byte order. The record is 16 + 4 + 260 = 280 bytes.
        m.time = uint32_t(r[16]) | uint32_t(r[17]) << 8 | uint32_t(r[18]) << 16 |
                 uint32_t(r[19]) << 24;
        m.path = Field(r + 20, kQlwMemberPathBytes - 1);
    }
    return true;
}

std::string ResolveQlwMemberPath(const std::string& qlwPath, const std::string& stored) {
    if (stored.empty()) return {};
    std::string text = platform::cp932_to_utf8(stored).value_or(stored);
    std::replace(text.begin(), text.end(), '\\', '/');
    std::string out;
    if (!CFileUtil::GetAbsolutePath(out, qlwPath, text)) return {};
    return out;
}

int GetQlwMemberIndex(const std::string& qlwPath, const std::string& sourcePath,
                      MessageSink* messages) {
    if (IsIniStyleDocument(qlwPath)) return GetIniMemberIndex(qlwPath, sourcePath);
    // Failure and "not found" both return -1; the message alone tells them apart.
    auto broken = [&] {
        if (messages) messages->ShowMessageBox(kMsgFileBroken, 0, {}, 0);
        return -1;
    };
    const int fd = platform::open_read_fd(qlwPath);
    if (fd < 0) return broken();
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    QlwHeader h;
    if (ReadAt(fd, h.raw, kQlwHeaderBytes, 0) != (long long)kQlwHeaderBytes) return broken();
    // Read as signed, so a count with the top bit set is negative and ReadQlwMembers returns no
    // members for it.
    const int32_t count = int32_t(h.U32(kQlwMemberCount));
    const uint32_t table = h.U32(kQlwTableOffset);
    struct stat st;
    if (::fstat(fd, &st) != 0) return broken();
    // The count is the file's word: only the records the file holds are looked at.
    const int64_t held = st.st_size > int64_t(table)
                             ? (st.st_size - int64_t(table)) / int64_t(kQlwMemberBytes)
                             : 0;
    std::vector<QlwMember> members;
    if (!ReadQlwMembers(fd, table, count, std::min<int64_t>(held, kMaxQlwMembers), members))
        return broken();
    for (size_t i = 0; i < members.size(); ++i) {
        const std::string path = ResolveQlwMemberPath(qlwPath, members[i].path);
        // A record whose path is empty or cannot be resolved never matches, and of several equal
        // paths the first index is returned.
        if (!path.empty() && CFileUtil::IsSamePath(path, sourcePath)) return int(i);
    }
    return -1;
}

} // namespace q3v::ide
