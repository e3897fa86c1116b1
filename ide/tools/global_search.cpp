// The search across files: walk, kinds and readers, result lines and the run.
#include "ide/tools/global_search.h"

#include "ide/document/encoding.h"
#include "ide/document/line_reader.h"
#include "ide/document/qlw_ini.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/char_class.h"
#include "ide/editor/key_record.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/line_node.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/tools/search_tables.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace q3v::ide {

namespace {

// Folds ASCII letters only and does not depend on the locale; bytes from 0x80 up come back
// unchanged.
uint8_t Lower(uint8_t c) { return c >= 'A' && c <= 'Z' ? uint8_t(c + 32) : c; }

// Matching "*.c" against "a.c.c" first pairs ".c" with the middle part and runs out of pattern at
// the second dot. It then returns to the star, lets it take one byte more, and in the end pairs
// ".c" with the last two bytes.
bool GlobMatch(std::string_view p, std::string_view n) {
    // Iterative match with one back-track point for the last "*".
    size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || Lower(uint8_t(p[pi])) == Lower(uint8_t(n[ni])))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (star != std::string_view::npos) {
            // The last star takes one more byte and matching resumes right after it. An earlier
            // star need not be tried again, because whatever it could take the later star can take
            // as well.
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    // With the name used up, the rest of the pattern may only be stars, which were skipped above
    // and match nothing.
    return pi == p.size();
}

// Puts the value together byte by byte, lowest first, so neither the machine's byte order nor the
// alignment of p matters.
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reads up to n bytes at offset; the count read (a short read at the file's end).
size_t ReadAt(int fd, uint64_t offset, void* out, size_t n) {
    size_t got = 0;
    while (got < n) {
        // pread leaves the descriptor's own position alone, so a reader opened later on the same
        // descriptor still starts at the beginning. One call may give fewer bytes than asked,
        // hence the loop; an error ends it like the end of the file.
        const ssize_t r = pread(fd, static_cast<char*>(out) + got, n - got, off_t(offset + got));
        if (r <= 0) break;
        got += size_t(r);
    }
    return got;
}

// Owns one descriptor and closes it when it goes out of scope. Copying is forbidden because two
// owners would close the same number twice. A failed open leaves a negative value, which get()
// hands out for callers to test.
class Fd {
public:
    // O_NONBLOCK keeps the open itself from waiting when the path turns out to be a pipe without a
    // writer.
    explicit Fd(const std::string& path) : m_fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~Fd() {
        if (m_fd >= 0) close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    // Gives 0 when the file is not open, which the callers' bounds then treat as an empty file.
    uint64_t Size() const {
        struct stat st{};
        return m_fd >= 0 && fstat(m_fd, &st) == 0 ? uint64_t(st.st_size) : 0;
    }

private:
    int m_fd;
};

bool Exists(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FileNameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Works on Shift-JIS text, where a second byte can have the value of a small letter. In the pair
// 83 61 the 61 is half of a character and must stay, so both bytes of a pair are stepped over.
std::string UpperAscii(std::string s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const uint8_t c = uint8_t(s[i]);
        if (IsLeadByte(c) && i + 1 < s.size()) {
            ++i;
            continue;
        }
        if (c >= 'a' && c <= 'z') s[i] = char(c - 32);
    }
    return s;
}

// Texts of the result document, in the documents' character set.
std::string Cp932(std::string_view utf8) {
    std::string out;
    Utf8ToSjis(utf8, out, nullptr);
    return out;
}
// Converted once, on the first call, and then kept, so the reference stays valid for the whole
// run.
const std::string& TitleSuffix() {
    static const std::string s = Cp932("を検索しました。");
    return s;
}
const std::string& SummaryFormat() {
    static const std::string s = Cp932(" 個のﾌｧｲﾙを検索しました。");
    return s;
}
const std::string& UnnamedFormat() {
    static const std::string s = Cp932(" 個のﾌｧｲﾙは名前をShift-JISで表せないため検索しませんでした。");
    return s;
}

// The mark a generated source file carries on its first line: a "~" after the first byte,
// and after it the document's extension.
bool HasGeneratorMark(std::string_view line) {
    // The search starts at the second byte, so a "~" at the very start does not count. "// ~
    // a.qlw" is a mark, as the text after the "~" holds ".QLW" once it is in capitals. An empty
    // line gives npos and so false.
    const size_t tilde = line.find('~', 1);
    if (tilde == std::string_view::npos) return false;
    return UpperAscii(std::string(line.substr(tilde + 1))).find(".QLW") != std::string::npos;
}

// Single bytes the reader turns into spaces in Shift-JIS text (a trail byte keeps its value).
inline bool IsBlankedSingle(uint8_t b) { return b == 0x7F || b == 0x80 || b == 0xA0 || b >= 0xFD; }

// Works through chunks so that the inner loop has no branch and the scan still stops early. It
// does not tell second bytes of characters from single ones, so it may report true when nothing
// will be blanked. That costs time but no hits, because textOf looks at the pairs itself.
bool HasBlankedByte(const uint8_t* p, size_t n) {
    constexpr size_t kChunk = 4096;
    for (size_t at = 0; at < n; at += kChunk) {
        const size_t m = std::min(kChunk, n - at);
        unsigned any = 0;
        for (size_t i = 0; i < m; ++i) {
            const uint8_t b = p[at + i];
            any |= unsigned(b == 0x7F) | unsigned(b == 0x80) | unsigned(b == 0xA0) | unsigned(b >= 0xFD);
        }
        if (any) return true;
    }
    return false;
}

// Unlike UpperAscii this changes second bytes of two-byte characters too, so the result serves
// only to search with a needle folded in the same way. The length stays the same, so an offset in
// out is also an offset in the input. Bytes below 'a' wrap to large unsigned values and fail the
// test against 26.
void UpperAsciiBytes(const char* in, size_t n, std::string& out) {
    out.resize(n);
    char* o = out.data();
    for (size_t i = 0; i < n; ++i) {
        const uint8_t c = uint8_t(in[i]);
        o[i] = char(c - (unsigned(c - 'a') < 26u ? 32 : 0));
    }
}

int ReaderEncoding(int choice) {
    switch (choice) {
    case 1: return kEncSjis;
    case 2: return kEncEuc;
    case 3: return kEncJis;
    case 4: return kEncUnicode;
    case 5: return kEncUtf8;
    default: return kEncDetect;
    }
}

} // namespace

// ---- names and patterns ----

bool MatchFilePattern(std::string_view pattern, std::string_view name) {
    // These two take every name, also one without a dot such as "Makefile", which "*.*" would miss
    // if it were matched byte by byte.
    if (pattern == "*.*" || pattern == "*") return true;
    return GlobMatch(pattern, name);
}

// Empty parts are kept: "a;;b" gives three patterns and an empty text gives one. An empty pattern
// does no harm, since it matches no file name. Text after the last pattern allowed is ignored.
std::vector<std::string> SplitFilePatterns(std::string_view text) {
    std::vector<std::string> out;
    size_t from = 0;
    while (out.size() < kGlobalPatternsParsed) {
        const size_t semi = text.find(';', from);
        out.emplace_back(text.substr(from, semi == std::string_view::npos ? semi : semi - from));
        if (semi == std::string_view::npos) break;
        from = semi + 1;
    }
    return out;
}

bool FileNameLess(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const uint8_t x = Lower(uint8_t(a[i])), y = Lower(uint8_t(b[i]));
        if (x != y) return x < y;
    }
    // Names equal over the shorter length go by length. The final byte comparison separates names
    // that differ only in case, which gives the sort one fixed order: "A.c" comes before "a.c".
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

// The result includes the dot and is empty without one: "a.tar.gz" gives ".gz" and "/a.d/file"
// gives nothing, as the scan starts after the last slash. It points into path and must not outlive
// it.
std::string_view FileExtension(std::string_view path) {
    const size_t slash = path.rfind('/');
    const size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    size_t dot = std::string_view::npos;
    for (size_t i = start; i < path.size(); ++i) {
        const uint8_t c = uint8_t(path[i]);
        if (IsLeadByte(c) && i + 1 < path.size()) {
            ++i;
            continue;
        }
        if (c == '.') dot = i;
    }
    return dot == std::string_view::npos ? std::string_view{} : path.substr(dot, 256);
}

// ---- the folder walk ----

namespace {

struct DirEntry {
    std::string name;
    bool folder = false;  // a real folder, not a link to one
    bool linkedFolder = false;
    // Something a read can end: a regular file, or a link to one that cannot be read. A
    // pipe or device could hold the walk for ever.
    bool file = false;
};

// Callers build paths as folder + name, so folder must be empty (the current folder) or end in a
// slash. A folder that cannot be opened is listed as empty and does not stop the walk.
std::vector<DirEntry> ListFolder(const std::string& folder) {
    std::vector<DirEntry> out;
    DIR* d = opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return out;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        // The entry's type as the folder gives it saves a look-up per name.
        if (e->d_type == DT_DIR || e->d_type == DT_REG) {
            out.push_back(DirEntry{name, e->d_type == DT_DIR, false, e->d_type == DT_REG});
            continue;
        }
        // Links and entries whose type the file system does not report get here. lstat looks at
        // the entry itself, so a link to a folder is not taken for a folder.
        const std::string path = folder + name;
        struct stat ls{};
        if (lstat(path.c_str(), &ls) != 0) continue;
        DirEntry entry{name, S_ISDIR(ls.st_mode), false, S_ISREG(ls.st_mode)};
        if (S_ISLNK(ls.st_mode)) {
            struct stat ts{};
            const bool target = stat(path.c_str(), &ts) == 0;
            entry.linkedFolder = target && S_ISDIR(ts.st_mode);
            // A link counts as a file when its target is a regular file or cannot be reached; a
            // link to a pipe or device does not.
            entry.file = !target || S_ISREG(ts.st_mode);
        }
        out.push_back(std::move(entry));
    }
    closedir(d);
    // readdir gives names in no promised order; sorting makes the result lines come out the same
    // from run to run.
    std::sort(out.begin(), out.end(),
              [](const DirEntry& a, const DirEntry& b) { return FileNameLess(a.name, b.name); });
    return out;
}

} // namespace

// Sets up a new walk. With sub-folders the whole tree is listed here, before the first call of
// Next. If that is stopped or goes too deep the lists are emptied, so Next finds nothing and no
// partial tree is searched.
bool GlobalFolderWalk::Restart(std::string folder, bool subFolders, std::string_view patterns) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    m_subFolders = subFolders;
    m_folders.clear();
    m_listedFiles.clear();
    m_files.clear();
    m_folderIndex = 0;
    m_fileIndex = 0;
    m_folderDue = true;
    m_patterns = SplitFilePatterns(patterns);
    m_folders.push_back(folder);
    // No listing has been made in this case; CollectFolderFiles lists the single folder when its
    // turn comes.
    if (!subFolders) return true;
    if (!CollectFolders(folder, 0)) {
        m_folders.clear();
        m_listedFiles.clear();
        return false;
    }
    return true;
}

// Adds the folders below this one in depth-first order: a root with a/, a/b/ and c/ gives root,
// a/, a/b/, c/. On entry the folder itself must be the last element of m_folders, since its index
// is taken from there.
bool GlobalFolderWalk::CollectFolders(const std::string& folder, int depth) {
    // The starting folder has depth 0. One folder beyond the limit makes the whole collection
    // fail, not just its own branch.
    if (depth > kGlobalFolderDepth) return false;
    // The folder's files are kept from this listing for its turn in the walk.
    const size_t index = m_folders.size() - 1;
    if (m_listedFiles.size() < m_folders.size()) m_listedFiles.resize(m_folders.size());
    std::vector<std::string> files;
    for (const DirEntry& e : ListFolder(folder)) {
        if (Stopped()) return false;
        if (e.file) files.push_back(e.name);
        // Links to folders are not entered, so a link loop cannot hold the walk.
        if (!e.folder) continue;
        const std::string sub = folder + e.name + '/';
        m_folders.push_back(sub);
        if (!CollectFolders(sub, depth + 1)) return false;
    }
    if (m_listedFiles.size() < m_folders.size()) m_listedFiles.resize(m_folders.size());
    // Stored by index because the calls for sub-folders may have grown the vector and moved its
    // elements in the meantime.
    m_listedFiles[index] = std::move(files);
    return true;
}

void GlobalFolderWalk::CollectFolderFiles(size_t index) {
    m_files.clear();
    const std::string& folder = m_folders[index];
    std::vector<std::string> listed;
    if (index < m_listedFiles.size()) {
        // Takes the list out of its slot, so a folder's files can be collected only once per
        // Restart.
        listed = std::move(m_listedFiles[index]);
    } else {
        for (const DirEntry& e : ListFolder(folder))
            if (e.file) listed.push_back(e.name);
    }
    const size_t used = std::min(m_patterns.size(), kGlobalPatternsUsed);
    // The pattern is the outer loop, so "*.c;*.h" gives all .c files of the folder by name and
    // then its .h files. Patterns beyond kGlobalPatternsUsed were split off but are not applied.
    for (size_t p = 0; p < used && !Stopped(); ++p) {
        const std::string& pattern = m_patterns[p];
        if (folder.size() + pattern.size() > kGlobalPathBytes) continue;
        // A file that two patterns match is listed for each.
        for (const std::string& name : listed)
            if (MatchFilePattern(pattern, name)) m_files.push_back(name);
    }
}

// Goes on until it finds a file, so folders without a match are passed over in the same call.
// m_folderDue says that the current folder's files still have to be collected. At the end the
// index stays past the last folder, and further calls keep returning false.
bool GlobalFolderWalk::Next(std::string* folder, std::string* path) {
    for (;;) {
        if (m_folderDue) {
            if (m_folderIndex >= m_folders.size()) return false;
            CollectFolderFiles(m_folderIndex);
            m_fileIndex = 0;
            m_folderDue = false;
        }
        if (m_fileIndex < m_files.size()) {
            const std::string& f = m_folders[m_folderIndex];
            *folder = f;
            *path = f + m_files[m_fileIndex++];
            return true;
        }
        ++m_folderIndex;
        m_folderDue = true;
    }
}

// ---- kinds ----

SearchFileClass ClassifySearchFile(const std::string& folder, const std::string& path,
                                   std::string_view backupExtension) {
    // The extension decides first: anything but a native document, a backup or a .tmp file is
    // plain, with its own path as the only member. For the others the content decides between the
    // binary form, the INI form and an unknown one.
    SearchFileClass out;
    const std::string_view ext = FileExtension(path);
    // Without the test for an empty setting, a file with no extension would equal it and be taken
    // for a backup.
    const bool isBackup = !backupExtension.empty() && EqualNoCase(ext, backupExtension);
    const bool isTmp = EqualNoCase(ext, ".tmp");
    if (!EqualNoCase(ext, ".qlw") && !isBackup && !isTmp) {
        out.members.push_back(path);
        return out;
    }

    // The binary form first: its header must not be read as INI text.
    uint8_t head[kNativeHeaderBytes] = {};
    uint64_t size = 0;
    size_t got = 0;
    {
        Fd fd(path);
        if (fd.get() < 0) {
            out.kind = kSearchKindUnknownNative;
            return out;
        }
        size = fd.Size();
        got = ReadAt(fd.get(), 0, head, sizeof head);
    }
    // A file shorter than the header leaves zeros in the rest of head, so the count of bytes read
    // is checked before the signature.
    const bool binary = got >= 4 && std::memcmp(head, "QLW\x04", 4) == 0;

    if (!binary) {
        IniReader ini(path);
        const std::string id = ini.Value("QLW", "ID", kIniNameBytes);
        if (EqualNoCase(id, "QLW") || EqualNoCase(id, "QLW3")) {
            // The count comes from the file, so it is held within bounds before it drives the
            // loop.
            const int n = std::clamp(ini.Int("QLW", "QLMNUM", 0), 0, kGlobalIniMembers);
            for (int i = 1; i <= n; ++i) {
                std::string v = ini.Value("QLM", "QLM" + std::to_string(i), kIniNameBytes);
                if (v.empty()) continue;
                // Only the part before the first comma is the name. If nothing stands there, the
                // empty name is still stored below: its title is searched, and only the reading of
                // a file is left out.
                v = v.substr(0, v.find(','));
                if (!v.empty()) {
                    if (isBackup && !Exists(folder + v)) v += backupExtension;
                    else v += ".qlm";
                }
                out.members.push_back(std::move(v));
            }
            out.kind = out.members.empty() ? kSearchKindEmptyNative : kSearchKindIniNative;
            return out;
        }
        // A .tmp file that is no document is searched as plain text, while the same content under
        // .qlw or the backup extension is an unknown document.
        if (isTmp) {
            out.members.push_back(path);
            return out;
        }
        out.kind = kSearchKindUnknownNative;
        return out;
    }

    out.kind = kSearchKindBinaryNative;
    // A nonzero field here returns no member names. The records are still searched, but their hit
    // lines name no source.
    if (U32(head + 0x6C) != 0) return out;
    out.sourceSwitchMode = int(U32(head + 0x74));
    const uint64_t tableAt = U32(head + 0x20);
    uint64_t n = U32(head + 0x10);
    // No more entries than the file can hold.
    const uint64_t room = tableAt < size ? (size - tableAt) / kNativeSourceEntryBytes : 0;
    // With 3 whole entries between the table's offset and the end of the file, a stored count of
    // 1000 becomes 3. A table offset beyond the end gives 0.
    n = std::min(n, room);
    Fd fd(path);
    std::vector<uint8_t> entry(kNativeSourceEntryBytes);
    for (uint64_t i = 0; i < n; ++i) {
        if (ReadAt(fd.get(), tableAt + i * kNativeSourceEntryBytes, entry.data(), entry.size()) !=
            entry.size())
            break;
        const char* name = reinterpret_cast<const char*>(entry.data() + kNativeSourceNameOffset);
        const size_t room2 = kNativeSourceEntryBytes - kNativeSourceNameOffset;
        // A name that fills its field has no closing zero, so the length is bounded by what is
        // left of the entry.
        out.members.emplace_back(name, strnlen(name, room2));
    }
    return out;
}

// Streams the records through one block without loading the file. A record is four flag bytes, a
// level byte, the text and an end byte 0xFF. The result is false only when the file cannot be
// opened; it stays true when the callback ends the reading. The callback gets the same record
// object each time, so it must copy any text it wants to keep.
bool ReadNativeRecords(const std::string& path,
                       const std::function<bool(const NativeRecord&)>& each) {
    Fd fd(path);
    if (fd.get() < 0) return false;
    const uint64_t size = fd.Size();
    uint8_t head[kNativeHeaderBytes] = {};
    ReadAt(fd.get(), 0, head, sizeof head);
    const uint64_t end = std::min<uint64_t>(U32(head + 0x20), size);
    // Both offsets come from the file. Holding end to the size and pos to end keeps the unsigned
    // difference end - pos from wrapping.
    uint64_t pos = std::min<uint64_t>(U32(head + 0x1C), end);

    std::vector<uint8_t> block(kNativeBlockBytes);
    size_t len = 0, at = 0;
    NativeRecord rec;
    constexpr size_t kRecordHead = 5;
    for (;;) {
        // Keep at least one whole record in the block while the body has more.
        const size_t want = kRecordHead + size_t(kLineTextBytes) + 1;
        if (len - at < want && pos < end) {
            // The unread rest moves to the front and the block is filled up behind it, so a record
            // cut by the block's end becomes whole again.
            std::memmove(block.data(), block.data() + at, len - at);
            len -= at;
            at = 0;
            const size_t n = size_t(std::min<uint64_t>(block.size() - len, end - pos));
            const size_t got = ReadAt(fd.get(), pos, block.data() + len, n);
            if (got == 0) break;
            len += got;
            pos += got;
        }
        if (len - at < kRecordHead) break;
        const uint8_t* r = block.data() + at;
        rec.flags = U32(r);
        rec.level = r[4];
        const size_t textFrom = at + kRecordHead;
        const size_t limit = std::min(len, textFrom + size_t(kLineTextBytes));
        // Looks one byte past the longest text, because a text of exactly that length has its end
        // byte there.
        const uint8_t* stop =
            static_cast<const uint8_t*>(std::memchr(block.data() + textFrom, 0xFF,
                                                    std::min(len, limit + 1) - textFrom));
        size_t textEnd, next;
        if (stop) {
            textEnd = size_t(stop - block.data());
            next = textEnd + 1;
        } else {
            // No end byte where one must be: the text ends at its longest length.
            textEnd = limit;
            next = limit;
        }
        rec.text.assign(reinterpret_cast<const char*>(block.data() + textFrom), textEnd - textFrom);
        at = next;
        if (!each(rec)) break;
    }
    return true;
}

// ---- result lines ----

std::string CutResultLine(std::string line) {
    if (line.size() <= size_t(kLineTextBytes)) return line;
    // Counted from the start of the line, because whether a byte begins a character depends on the
    // bytes before it. A two-byte character that would cross the limit is left out whole, so the
    // result can be one byte shorter than allowed.
    size_t keep = 0;
    while (keep < size_t(kLineTextBytes)) {
        const size_t w = IsLeadByte(uint8_t(line[keep])) ? 2 : 1;
        if (keep + w > size_t(kLineTextBytes)) break;
        keep += w;
    }
    line.resize(keep);
    return line;
}

// The document starts out holding one line, and the first text goes into that line instead of
// behind it.
void GlobalResultDocument::Append(std::string_view text, int level) {
    const std::string cut = CutResultLine(std::string(text));
    if (m_firstLine) {
        m_firstLine = false;
        m_lines.front() = {level, cut};
        return;
    }
    m_lines.push_back({level, cut});
}

std::string GlobalResultDocument::Dump() const {
    std::string out;
    for (const ResultLine& l : m_lines) {
        out += std::to_string(l.level);
        out += '\t';
        out += l.text;
        out += '\n';
    }
    return out;
}

// Turns the flat list into the editor's two-level tree. Level-1 lines are chained through next,
// and the level-2 lines after each hang below it through firstChild. A first child's back points
// to its title, any other line's back to the line before it on its own level.
bool FillResultDocument(CQuilloDocCore& doc, const std::vector<ResultLine>& lines) {
    CQuilloBuffer& b = *doc.GetBuffer();
    if (b.firstLine) doc.FreeLines(b.firstLine);
    // The old lines are gone, so every pointer into them is cleared before an allocation below can
    // fail and return.
    b.firstLine = b.topLine = b.caretLine = b.blockStartLine = b.blockEndLine = nullptr;
    LINENODE* first = nullptr;
    LINENODE* title = nullptr;  // the last level-1 line
    LINENODE* child = nullptr;  // the last line of its layer
    LINENODE* previous = nullptr;
    LINENODE* beforeLast = nullptr;
    for (const ResultLine& r : lines) {
        LINENODE* n = doc.AllocLine();
        if (!n) return false;
        doc.SetLineString(n, 0, r.text);
        SetLineFlags(n, 0);
        // A deeper line with no title before it cannot hang anywhere and becomes a level-1 line
        // itself.
        if (r.level >= 2 && title) {
            n->level = 2;
            if (child) {
                child->next = n;
                n->back = child;
            } else {
                title->firstChild = n;
                n->back = title;
                AddLineFlags(title, LF_TITLE | LF_OPEN);
            }
            child = n;
        } else {
            n->level = 1;
            if (title) {
                title->next = n;
                n->back = title;
            } else {
                first = n;
            }
            title = n;
            // The next hit must open a new layer below this title and not join the one before it.
            child = nullptr;
        }
        beforeLast = previous;
        previous = n;
    }
    // An empty list still gives one blank line, so the pointers set below have a line to refer to.
    if (!first) {
        first = doc.AllocLine();
        if (!first) return false;
        first->level = 1;
    }
    b.firstLine = b.topLine = first;
    // The caret goes to the line before the last: of four lines to the third, of a single line to
    // that line.
    b.caretLine = beforeLast ? beforeLast : (previous ? previous : first);
    doc.CountVisibleLines();
    return true;
}

// ---- macro records ----

namespace {

// Keyword numbers for the options of one command. display is indexed by dispFileName (0 to 2) and
// encoding by the encoding choice, with 0 for automatic.
struct GrepKeywords {
    uint16_t subFolder, word, matchCase, zen, special, source, display[3], encoding[5];
};
// "grepedit" has no sub-folder or encoding keywords.
constexpr GrepKeywords kGrepFileKeywords = {102, 103, 104, 105, 106, 107, {108, 109, 110},
                                            {111, 112, 113, 114, 115}};
constexpr GrepKeywords kGrepEditKeywords = {0, 117, 118, 119, 120, 121, {122, 123, 124},
                                            {0, 0, 0, 0, 0}};

} // namespace

// Writes the search into the macro being recorded. The texts go in the order search string, file
// patterns, folder, and TakePlayedGlobalSearch takes them back in that order, so the two must be
// changed together. A project search is recorded as its keyword alone.
void RecordGlobalSearch(const CSearchEngine& engine, const GlobalSearchOptions& options,
                        GlobalSearchKind kind) {
    if (!IsKeyRecording()) return;
    KeyRecord r;
    if (kind == GlobalSearchKind::project) {
        r.keyword = kKwFindInProject;
        RecordOperation(r);
        return;
    }
    const bool files = kind == GlobalSearchKind::files;
    const GrepKeywords& k = files ? kGrepFileKeywords : kGrepEditKeywords;
    r.keyword = files ? kKwGrepFile : kKwGrepEdit;
    r.codes.push_back(kMacroTextArg);
    r.texts.push_back(engine.m_searchString);
    if (files) {
        r.codes.push_back(kMacroTextArg);
        r.texts.push_back(engine.m_fileNamePattern);
        r.codes.push_back(kMacroTextArg);
        r.texts.push_back(engine.m_folder);
        if (options.subFolders) r.codes.push_back(k.subFolder);
    }
    if (engine.m_wWholeWord) r.codes.push_back(k.word);
    if (engine.m_wMatchCase) r.codes.push_back(k.matchCase);
    if (engine.m_wDouble) r.codes.push_back(k.zen);
    if (engine.m_wSpecial) r.codes.push_back(k.special);
    if (options.dispSrc) r.codes.push_back(k.source);
    // Always recorded, also for mode 0, and clamped because the value indexes a table of three.
    r.codes.push_back(k.display[std::clamp(options.dispFileName, 0, 2)]);
    // The macro language has no word for UTF-8: the automatic choice reads it too.
    if (files) r.codes.push_back(k.encoding[options.encoding >= 1 && options.encoding <= 4 ? options.encoding : 0]);
    RecordOperation(r);
}

// Fills the engine and the options from the macro being played, in place of a dialog. It returns
// false when no macro is playing, when the keyword is neither of the two, or when a text is
// missing.
bool TakePlayedGlobalSearch(CSearchEngine& engine, GlobalSearchOptions& options, bool* inEdit) {
    KeyRecordSink* sink = GetKeyRecordSink();
    if (!sink || !sink->IsMacroPlaying()) return false;
    const uint16_t keyword = sink->PlayingKeyword();
    if (keyword != kKwGrepFile && keyword != kKwGrepEdit) return false;
    const bool files = keyword == kKwGrepFile;
    const GrepKeywords& k = files ? kGrepFileKeywords : kGrepEditKeywords;
    std::string text;
    if (!sink->NextPlayedText(text)) return false;
    engine.m_searchString = text;
    engine.SetSearchBuffer(text);
    if (files) {
        std::string patterns, folder;
        if (!sink->NextPlayedText(patterns) || !sink->NextPlayedText(folder)) return false;
        engine.m_fileNamePattern = patterns;
        engine.m_folder = folder;
        // The walk takes the file system's names.
        options.patterns.clear();
        options.folder.clear();
        // The engine keeps the patterns and folder in the macro's Shift-JIS, while the options get
        // them in UTF-8.
        SjisToUtf8(patterns, options.patterns);
        SjisToUtf8(folder, options.folder);
        options.subFolders = sink->PlayedOption(k.subFolder);
        engine.m_SubFolder = options.subFolders ? 1 : 0;
        options.encoding = 0;
        for (int e = 1; e <= 4; ++e)
            if (sink->PlayedOption(k.encoding[e])) options.encoding = e;
    }
    engine.m_WholeWord = sink->PlayedOption(k.word);
    engine.m_MatchCase = sink->PlayedOption(k.matchCase);
    engine.m_Double = sink->PlayedOption(k.zen);
    engine.m_Special = sink->PlayedOption(k.special);
    options.dispSrc = sink->PlayedOption(k.source);
    engine.m_DispSrc = options.dispSrc ? 1 : 0;
    // Neither keyword, or the one for mode 0, leaves 0; if both others were given, mode 1 wins.
    options.dispFileName = sink->PlayedOption(k.display[1]) ? 1 : sink->PlayedOption(k.display[2]) ? 2 : 0;
    engine.m_DispFileName = options.dispFileName;
    if (inEdit) *inEdit = !files;
    engine.m_InEdit = files ? 0 : 1;
    return true;
}

// ---- the run ----

bool GlobalSearchRun::Stopped() {
    // The stop is kept once seen: the callback is not asked again, and every loop of the run ends,
    // until m_interrupt is cleared at the start of a search.
    if (!m_interrupt && interrupted && interrupted()) m_interrupt = true;
    return m_interrupt;
}

// Mode 0 titles every file before its search, mode 1 only a file with a hit, and mode 2 writes no
// titles at all.
void GlobalSearchRun::WriteFileLine(const std::string& path, bool found) {
    if (m_options.dispFileName == 0 || (m_options.dispFileName == 1 && found))
        m_result.Append(path + " " + (m_inEdit ? std::string() : TitleSuffix()), 1);
}

void GlobalSearchRun::WriteHitLine(std::string_view text, const std::string& name) {
    m_fileHit = true;
    // The replace wants to know only whether the file holds the string, so no result line is
    // written.
    if (m_replaceMode) {
        m_foundAny = true;
        return;
    }
    const bool native = m_kind == kSearchKindIniNative || m_kind == kSearchKindBinaryNative;
    if (m_options.dispFileName == 1 || m_options.dispFileName == 2) {
        const std::string& titled = native ? m_currentPath : name;
        // Hits in one file share a title, so it is written only when the name changes. For a
        // native document that name is the document's own path.
        if (!EqualNoCase(titled, m_lastTitled)) {
            WriteFileLine(titled, true);
            m_lastTitled = titled;
        }
    }
    // A hit reads like "/p/a.c(12): text", and the number becomes "(12*)" in an open plain-text
    // document. For a native document the source's file name in capitals may follow in brackets of
    // its own.
    std::string line = m_currentPath + "(" + std::to_string(m_lineCounter) +
                       (m_inEdit && m_plainDocument ? "*)" : ")");
    if (native && m_options.dispSrc && !m_sourceName.empty() && !m_titleSearch)
        line += "(" + UpperAscii(FileNameOf(m_sourceName)) + ")";
    line += ": ";
    line.append(text);
    // In mode 2 there is no title to hang a hit under, so it goes on level 1 itself.
    m_result.Append(line, m_options.dispFileName == 2 ? 1 : 2);
    m_foundAny = true;
}

// Decides whether a line holds a match, with cheap tests first and the engine last. The early
// tests may only reject lines that surely cannot match; a line that passes them is still decided
// by MatchInLine.
bool GlobalSearchRun::MatchText(std::string_view text) {
    // Without folding a match holds the pattern's bytes as they stand: a line without them
    // needs no column map and no matcher.
    if (m_literal && (text.size() < m_engine.Pattern().size() ||
                      !memmem(text.data(), text.size(), m_engine.Pattern().data(), m_engine.Pattern().size())))
        return false;
    // Folding only ASCII case: both sides upper-cased byte by byte hold a match's bytes too.
    if (m_upperLiteral) {
        if (text.size() < m_upperPattern.size()) return false;
        m_upperLine.resize(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            m_upperLine[i] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        }
        if (!memmem(m_upperLine.data(), m_upperLine.size(), m_upperPattern.data(), m_upperPattern.size()))
            return false;
    }
    // A regular expression: one pass over the line for whether a match can start anywhere.
    if (m_scanLines &&
        !m_engine.Machine().MayMatch(text, m_engine.m_wMatchCase ? nullptr : CaseTable(true)))
        return false;
    const int length = m_engine.LoadText(text, 0);
    int column = 0, regexLength = 0;
    return m_engine.MatchInLine(&column, &regexLength, length, 0) == kMatchFound;
}

// True means that the file surely has no match and can be left out. Every doubt gives false, which
// costs only a normal line-by-line search: a file too large, a failed read, or bytes the reader
// would change.
bool GlobalSearchRun::CannotHold(int fd) {
    // An ASCII pattern matched without folding (or folding ASCII case only) reads the same
    // in every encoding but UTF-16, whose files hold zero bytes: a file of another
    // encoding whose bytes lack the pattern has no line that holds it.
    if (!m_asciiLiteral) return false;
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kWholeFileCheckBytes) return false;
    m_fileBytes.resize(size_t(st.st_size));
    size_t got = 0;
    while (got < m_fileBytes.size()) {
        const ssize_t n = pread(fd, m_fileBytes.data() + got, m_fileBytes.size() - got, off_t(got));
        if (n <= 0) return false;
        got += size_t(n);
    }
    if (memchr(m_fileBytes.data(), 0, got)) return false;
    // The reader drops end-of-file bytes and JIS shifts, turns some bytes into spaces and
    // characters without a Shift-JIS form into '?': the file's bytes then do not tell.
    if (memchr(m_fileBytes.data(), 0x1A, got) || memchr(m_fileBytes.data(), 0x1B, got)) return false;
    const std::string& needle = m_literal ? m_engine.Pattern() : m_upperPattern;
    if (needle.find_first_of(" ?") != std::string::npos &&
        std::any_of(m_fileBytes.begin(), m_fileBytes.end(), [](char c) { return uint8_t(c) >= 0x7F; }))
        return false;
    // Folds the buffer in place, so it no longer holds the file's bytes. The line reader takes
    // them from the descriptor again.
    if (m_upperLiteral)
        for (char& c : m_fileBytes)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return !memmem(m_fileBytes.data(), got, needle.data(), needle.size());
}

// Searches a whole Shift-JIS file in memory, finding the needle across all its bytes and running
// the matcher only on lines it falls in. False means that the line reader has to do the file.
// Every such return comes before the first line is counted or written, so nothing is reported
// twice.
bool GlobalSearchRun::SearchFileBlock(int fd, int kind) {
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kBlockSearchBytes) return false;
    const size_t n = size_t(st.st_size);
    m_fileBytes.resize(n);
    if (ReadAt(fd, 0, m_fileBytes.data(), n) != n) return false;
    const auto* data = reinterpret_cast<const uint8_t*>(m_fileBytes.data());

    // The reader's choice of encoding, made on its first piece.
    int encoding = ReaderEncoding(m_options.encoding);
    if (encoding == kEncDetect) {
        if (n >= 2 && data[0] == 0xFF && data[1] == 0xFE) return false;
        // Detection sees no more than one reading piece, as with the reader, so both ways of
        // searching come to the same encoding.
        encoding = DetectEncoding(data, std::min(n, kReadPiece), kEolUnknown, n >= kReadPiece);
    }
    if (encoding != kEncSjis) return false;
    // A zero byte becomes a space (and marks a binary file), an end-of-file byte is dropped:
    // such files take the reader.
    if (memchr(data, 0, n) || memchr(data, 0x1A, n)) return false;
    const bool blanked = HasBlankedByte(data, n);
    const bool hasCr = memchr(data, '\r', n) != nullptr;

    // Without a needle, or when a blanked byte could make a space the needle holds, every
    // line is matched.
    const bool filter = !m_needle.empty() && !(blanked && m_needle.find(' ') != std::string::npos);
    const char* hay = m_fileBytes.data();
    // The folded copy has the length of the original, so hits in it are valid offsets in the
    // file's bytes. The matcher still gets the original text.
    if (filter && m_needleFolded) {
        UpperAsciiBytes(m_fileBytes.data(), n, m_foldedBytes);
        hay = m_foldedBytes.data();
    }
    auto find = [&](size_t from) -> size_t {
        if (from >= n) return SIZE_MAX;
        const void* hit = memmem(hay + from, n - from, m_needle.data(), m_needle.size());
        return hit ? size_t(static_cast<const char*>(hit) - hay) : SIZE_MAX;
    };
    // Offset of the first needle hit not yet passed. A line that ends before it is counted but not
    // matched.
    size_t candidate = filter ? find(0) : 0;
    // A native document's member goes on counting in the next member: count to its end.
    const bool countAll = kind == kSearchKindIniNative;

    // Gives the line as the reader would. Without blanked bytes it points straight into the file's
    // bytes; otherwise it points into m_pieceText, which the next call overwrites.
    auto textOf = [&](size_t from, size_t to) -> std::string_view {
        const char* p = m_fileBytes.data();
        if (!blanked) return {p + from, to - from};
        m_pieceText.assign(p + from, to - from);
        for (size_t i = 0; i < m_pieceText.size(); ++i) {
            const uint8_t b = uint8_t(m_pieceText[i]);
            if (IsSjisLead(b) && i + 1 < m_pieceText.size()) ++i;
            else if (IsBlankedSingle(b)) m_pieceText[i] = ' ';
        }
        return m_pieceText;
    };

    // Counts the lines read, including those skipped without a line number, and goes on from the
    // members before, so that the limit holds for the document as a whole.
    long visits = m_lineCounter;
    size_t pos = 0;
    for (int line = 0;; ++line) {
        if (line % 5 == 0 && Stopped()) break;
        // No needle hit is left, so no later line can match and the rest of the file need not be
        // split.
        if (filter && candidate == SIZE_MAX && !countAll) break;
        // The line (or the piece of a long line) from pos: its end and where the next starts.
        size_t eol;
        if (!hasCr) {
            const void* lf = memchr(data + pos, '\n', n - pos);
            eol = lf ? size_t(static_cast<const uint8_t*>(lf) - data) : n;
        } else {
            const void* lf = memchr(data + pos, '\n', n - pos);
            const size_t lfAt = lf ? size_t(static_cast<const uint8_t*>(lf) - data) : n;
            // Looks for CR only up to the LF already found, so the earlier of the two ends the
            // line.
            const void* cr = memchr(data + pos, '\r', lfAt - pos);
            eol = cr ? size_t(static_cast<const uint8_t*>(cr) - data) : lfAt;
        }
        size_t end = eol, next;
        bool ended = false;
        if (eol - pos > size_t(kLineTextBytes)) {
            // Cut between characters at the longest piece a document line holds.
            size_t width = 0;
            end = pos;
            for (;;) {
                const uint8_t b = data[end];
                // A lead byte right before a line break counts as a single byte, so the break is
                // not swallowed as its second half.
                const size_t w = IsSjisLead(b) && end + 1 < n && data[end + 1] != '\r' &&
                                         data[end + 1] != '\n' ? 2 : 1;
                if (width + w > size_t(kLineTextBytes)) break;
                width += w;
                end += w;
            }
            // The next piece starts where this one was cut, with no break to skip. Each piece
            // counts as a line of its own.
            next = end;
        } else if (eol < n) {
            ended = true;
            // CR LF is one break of two bytes; a CR or LF alone is a break of one.
            next = eol + (data[eol] == '\r' && eol + 1 < n && data[eol + 1] == '\n' ? 2 : 1);
        } else {
            next = n;
        }
        const bool last = next >= n;
        if (++visits > kGlobalMaxLine) break;
        // Lines of a member file that begin with ";~" are not searched and do not raise the line
        // number.
        if (kind == kSearchKindIniNative && end - pos >= 2 && data[pos] == ';' && data[pos + 1] == '~') {
            if (last) break;
            pos = next;
            continue;
        }
        ++m_lineCounter;
        if (!filter || candidate < end) {
            const std::string_view text = textOf(pos, end);
            if (MatchText(text)) WriteHitLine(text, m_currentPath);
        }
        // Moves to the first hit at or after the next line. With a line from 40 to 60, the next at
        // 61 and a hit at 50, the search goes on from 61; further hits in the same line were left
        // to the matcher.
        if (filter && candidate != SIZE_MAX && candidate < next) candidate = find(next);
        if (last) {
            // A file that ends with a line break has an empty last line when its first line
            // break is CR LF or CR.
            if (ended) {
                // Cannot run past the end: ended is set only when a line break was found, so there
                // is a first one.
                size_t first = 0;
                while (data[first] != '\r' && data[first] != '\n') ++first;
                if (data[first] == '\r' && ++visits <= kGlobalMaxLine) {
                    ++m_lineCounter;
                    if (MatchText({})) WriteHitLine({}, m_currentPath);
                }
            }
            break;
        }
        pos = next;
    }
    return true;
}

void GlobalSearchRun::SearchFileLines(const std::string& path, int kind) {
    Fd fd(path);
    if (fd.get() < 0) return;
    // The replace does not take the fast way, since it has to notice zero bytes and the generator
    // mark, which only the loop below looks for. CannotHold never rejects a file with a zero byte,
    // so binary files reach that loop too.
    if (m_blockSearch && !m_replaceMode && SearchFileBlock(fd.get(), kind)) return;
    if (CannotHold(fd.get())) return;
    TextLineReader reader;
    if (!reader.Open(fd.get(), nullptr)) return;
    int encoding = ReaderEncoding(m_options.encoding);
    const int chosen = encoding;
    int lineEnd = kEolUnknown;
    long visits = m_lineCounter;
    for (int n = 0;; ++n) {
        if (n % 5 == 0 && Stopped()) break;
        int nul = 0;
        // With automatic choice the value left in encoding by the first line is carried on. A
        // fixed choice is put back before each read.
        encoding = chosen == kEncDetect && n > 0 ? encoding : chosen;
        const int r = reader.ReadLine(m_lineBuffer.data(), &nul, encoding, lineEnd);
        if (r == kReadFailed) break;
        // The buffer is read as a zero-terminated string, so the text ends at its first zero byte.
        const std::string_view text(m_lineBuffer.data());
        const bool last = r != kReadMore;
        if (++visits > kGlobalMaxLine) break;
        if (m_replaceMode && nul) {
            // A zero byte: a binary file, which the replace never opens.
            m_binaryMet = true;
            break;
        }
        // Applies to the first line only and skips it without counting it. The lines of an INI
        // document's members are exempt.
        if (m_replaceMode && n == 0 && kind != kSearchKindIniNative && HasGeneratorMark(text)) {
            if (last) break;
            continue;
        }
        if (kind == kSearchKindIniNative && text.substr(0, 2) == ";~") {
            if (last) break;
            continue;
        }
        ++m_lineCounter;
        if (MatchText(text)) WriteHitLine(text, m_currentPath);
        if (FileDone()) break;
        if (last) {
            // A file that ends with a line break has an empty last line.
            if (r == kReadLastThenEmpty && ++visits <= kGlobalMaxLine) {
                ++m_lineCounter;
                if (MatchText({})) WriteHitLine({}, m_currentPath);
            }
            break;
        }
    }
    reader.Close();
}

// Member 0 stands for the document's own title; any other number picks that member's title from
// the "QLM" section.
void GlobalSearchRun::SearchDocumentTitle(const std::string& docPath, int member) {
    IniReader ini(docPath);
    const std::string& name = m_currentPath;
    const std::string raw = member == 0
                                ? ini.Value("QLW", "Title", size_t(kLineTextBytes) + 1)
                                : ini.Value("QLM", "Title" + std::to_string(member),
                                            size_t(kLineTextBytes) + 1);
    // Escapes are decoded before matching, so the search sees the title's text and not its stored
    // form.
    const std::string title = DecodeIniEscapes(raw);
    // While this is set, a hit line names no source, as a title belongs to the document and not to
    // a member's file.
    m_titleSearch = true;
    if (MatchText(title)) WriteHitLine(title, name);
    m_titleSearch = false;
}

// Gives the members' names, in table order, to the level-1 records whose lowest flag bit is set.
// With members one.c and two.c, the first such record makes one.c the source and the second two.c.
// With sourceSwitchMode set, the first name stays for the whole file.
void GlobalSearchRun::SearchNativeFile(const std::string& path, const SearchFileClass& cls) {
    size_t nextSource = 0;
    bool tookName = false;
    m_sourceName.clear();
    int n = 0;
    ReadNativeRecords(path, [&](const NativeRecord& rec) {
        if (++n % 5 == 0 && Stopped()) return false;
        if (rec.level == 1 && (rec.flags & 1u)) {
            if (!(cls.sourceSwitchMode && tookName)) {
                m_sourceName = nextSource < cls.members.size() ? cls.members[nextSource] : "";
                ++nextSource;
                tookName = true;
            }
        }
        // Every record counts as one line, searched or not, and the limit ends the file.
        if (++m_lineCounter > kGlobalMaxLine) return false;
        if (MatchText(rec.text)) WriteHitLine(rec.text, m_currentPath);
        return !FileDone();
    });
    // Cleared so that a hit in the next file does not show this one's source.
    m_sourceName.clear();
}

void GlobalSearchRun::SearchOneFile(const std::string& folder, const std::string& path) {
    const SearchFileClass cls = ClassifySearchFile(folder, path, m_options.backupExtension);
    m_kind = cls.kind;
    m_lineCounter = 0;
    m_fileHit = false;
    m_binaryMet = false;
    if (cls.kind != kSearchKindEmptyNative) {
        // In mode 0 the title has to stand before the hits, so it is written before the file is
        // read. A document of unknown kind gets this line as well, though nothing of it is
        // searched.
        if (m_options.dispFileName == 0 && !m_replaceMode) WriteFileLine(m_currentPath, false);
        if (!cls.members.empty() && cls.kind == kSearchKindIniNative) m_lineCounter = 1;
    }
    if (cls.kind == kSearchKindIniNative) {
        SearchDocumentTitle(path, 0);
        ++m_lineCounter;
        for (size_t i = 0; i < cls.members.size() && !Stopped() && !FileDone(); ++i) {
            ++m_lineCounter;
            SearchDocumentTitle(path, int(i) + 1);
            if (cls.members[i].empty() || FileDone()) continue;
            // Member names are document text; the file system has them in UTF-8.
            m_sourceName = cls.members[i];
            std::string member;
            SjisToUtf8(cls.members[i], member);
            SearchFileLines(folder + member, cls.kind);
            m_sourceName.clear();
        }
    } else if (cls.kind == kSearchKindBinaryNative) {
        SearchNativeFile(path, cls);
    } else if (cls.kind == kSearchKindPlain) {
        SearchFileLines(path, cls.kind);
    }
}

// Clears what an earlier run left, the stop included, and must come before Prepare and the first
// result line. The line buffer gets its full size here, as the reader writes straight into it.
void GlobalSearchRun::Begin(const GlobalSearchOptions& options) {
    m_options = options;
    m_result = GlobalResultDocument();
    m_fileCount = 0;
    m_foundAny = false;
    m_interrupt = false;
    m_inEdit = false;
    m_plainDocument = false;
    m_lastTitled.clear();
    m_sourceName.clear();
    m_unnamedFiles = 0;
    m_lineBuffer.assign(kWorkBufferLineBytes, 0);
}

// An empty level-1 line sets the totals apart from the hits. The line on unnamed files appears
// only when there were some.
void GlobalSearchRun::WriteSummary() {
    m_result.Append({}, 1);
    m_result.Append(std::to_string(m_fileCount) + SummaryFormat(), 1);
    if (m_unnamedFiles) m_result.Append(std::to_string(m_unnamedFiles) + UnnamedFormat(), 1);
}

// The loop shared by a folder search and a list search; next supplies one folder and path at a
// time and returns false at the end. Prepare must have succeeded, since Finish is called here. The
// result is 3 with a hit and 2 without; callers return 1 for a pattern that cannot be prepared.
int GlobalSearchRun::Walk(const GlobalSearchOptions& options,
                          const std::function<bool(std::string*, std::string*)>& next) {
    std::string folder, path;
    // Files passed over below use up this limit too, but do not count in the summary.
    for (int files = 0; files < kGlobalMaxFiles && !Stopped(); ++files) {
        if (!next(&folder, &path)) break;
        if (path.size() >= kGlobalPathBytes) continue;
        // Result lines are document text: a name without a Shift-JIS form cannot stand
        // in one, and its hits could not be jumped to.
        bool unmapped = false;
        m_currentPath.clear();
        Utf8ToSjis(path, m_currentPath, &unmapped);
        if (unmapped) {
            ++m_unnamedFiles;
            continue;
        }
        if (progress) progress(m_currentPath);
        SearchOneFile(folder, path);
        ++m_fileCount;
    }
    (void)options;
    WriteSummary();
    Finish();
    return m_foundAny ? 3 : 2;
}

int GlobalSearchRun::SearchFiles(const GlobalSearchOptions& options) {
    Begin(options);
    if (!Prepare()) return 1;
    GlobalFolderWalk walk;
    // The listing of folders shares the run's stop, so a long collection can be interrupted before
    // any file is opened.
    walk.interrupted = [this] { return Stopped(); };
    const bool walking = walk.Restart(options.folder, options.subFolders, options.patterns);
    return Walk(options, [&](std::string* folder, std::string* path) {
        // If the folders could not be collected, there are no files, but the summary is still
        // written and the engine's setting restored.
        return walking && walk.Next(folder, path);
    });
}

int GlobalSearchRun::SearchFileList(const std::vector<std::string>& paths,
                                    const GlobalSearchOptions& options) {
    Begin(options);
    if (!Prepare()) return 1;
    size_t i = 0;
    return Walk(options, [&](std::string* folder, std::string* path) {
        if (i >= paths.size()) return false;
        *path = paths[i++];
        // The folder keeps its slash, because member names are appended to it directly. A bare
        // file name gives an empty folder.
        const size_t slash = path->rfind('/');
        *folder = slash == std::string::npos ? std::string() : path->substr(0, slash + 1);
        return true;
    });
}

// Searches the lines of an open document in memory instead of a file, so unsaved changes are seen.
// It calls Finish itself, as it does not go through Walk.
int GlobalSearchRun::SearchDocument(CQuilloDocCore& doc, const std::string& name, bool plainText,
                                    const GlobalSearchOptions& options) {
    Begin(options);
    if (!Prepare()) return 1;
    m_inEdit = true;
    m_plainDocument = plainText;
    // The native kind lets hit lines name their source. For plain text m_sourceName stays empty,
    // so none is shown.
    m_kind = kSearchKindBinaryNative;
    m_lineCounter = 0;
    m_currentPath = name;
    if (progress) progress(name);
    WriteFileLine(name, false);
    std::string text;
    long visits = 0;
    for (LINENODE* line = doc.GetBuffer()->firstLine; line; line = GetNextLine(line, true)) {
        if (++visits > kGlobalMaxLine) break;
        if (visits % 5 == 0 && Stopped()) break;
        // Each level-1 title line switches to its own source, and a title without one clears the
        // name, so later lines do not keep the old source.
        if (line->level == 1 && (GetLineFlags(line) & LF_TITLE) && !plainText)
            m_sourceName = line->fileAtom ? LocalAtoms().GetAtomName(line->fileAtom) : "";
        const int length = m_engine.LoadLineText(doc, line, 0);
        ++m_lineCounter;
        int column = 0, regexLength = 0;
        if (length < 0 || m_engine.MatchInLine(&column, &regexLength, length, 0) != kMatchFound)
            continue;
        // The hit line as the document holds it, not as folded for matching.
        doc.GetLineString(line, 0, text);
        WriteHitLine(text, name);
    }
    m_fileCount = 1;
    m_sourceName.clear();
    WriteSummary();
    Finish();
    m_inEdit = false;
    return m_foundAny ? 3 : 2;
}

// Prepares the pattern and works out which quick rejections are valid for it. With "Word" and case
// ignored, the needle and the upper-cased pattern both become "WORD" and m_asciiLiteral is true.
// After success Finish has to be called to restore the engine's m_textFromFile; on failure it is
// restored here.
bool GlobalSearchRun::Prepare() {
    m_engine.TakeOptions();
    m_engine.m_wDirection = 1;
    m_savedTextFromFile = m_engine.m_textFromFile;
    m_engine.m_textFromFile = 1;
    m_engine.m_noFoldCheck = 0;
    if (m_engine.PreparePattern()) {
        // The quick byte tests need a pattern that is no expression, is not empty and is matched
        // without folding width, since otherwise a matching line may hold other bytes than the
        // pattern.
        const bool plain = !m_engine.m_wSpecial && m_engine.m_wDouble && !m_engine.Pattern().empty();
        m_literal = plain && m_engine.m_wMatchCase;
        m_upperLiteral = plain && !m_engine.m_wMatchCase;
        m_upperPattern = m_engine.Pattern();
        for (char& c : m_upperPattern)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        m_asciiLiteral = (m_literal || m_upperLiteral) &&
                         std::all_of(m_upperPattern.begin(), m_upperPattern.end(),
                                     [](char c) { return uint8_t(c) >= 0x20 && uint8_t(c) < 0x80; });
        // Folding width changes a line's bytes beyond ASCII case: no needle then.
        m_needle.clear();
        if (m_engine.m_wDouble && !m_engine.Pattern().empty())
            m_needle = m_engine.m_wSpecial ? m_engine.Machine().RequiredBytes() : m_engine.Pattern();
        m_needleFolded = !m_engine.m_wMatchCase;
        m_scanLines = m_engine.m_wSpecial && m_engine.m_wDouble && !m_engine.Pattern().empty();
        // The needle must be folded in the same way as the file's copy, or the two would never
        // meet.
        if (m_needleFolded) {
            std::string upper;
            UpperAsciiBytes(m_needle.data(), m_needle.size(), upper);
            m_needle = std::move(upper);
        }
        return true;
    }
    m_engine.m_textFromFile = m_savedTextFromFile;
    return false;
}

void GlobalSearchRun::Finish() { m_engine.m_textFromFile = m_savedTextFromFile; }

// Searches one file for the replace and writes no result lines. It returns -1 for a pattern that
// cannot be prepared, 2 for a binary file, 1 for a hit and 0 for none.
int GlobalSearchRun::SearchForReplace(const GlobalSearchOptions& options,
                                      const std::string& folder, const std::string& path) {
    m_options = options;
    m_interrupt = false;
    m_lineBuffer.assign(kWorkBufferLineBytes, 0);
    if (!Prepare()) return -1;
    // Set only after Prepare has succeeded, so the early return cannot leave the mode on for a
    // later search.
    m_replaceMode = true;
    bool unmapped = false;
    m_currentPath.clear();
    Utf8ToSjis(path, m_currentPath, &unmapped);
    SearchOneFile(folder, path);
    m_replaceMode = false;
    Finish();
    // Tested first, so a zero byte that was met outranks a hit.
    if (m_binaryMet) return 2;
    return m_fileHit ? 1 : 0;
}

} // namespace q3v::ide
