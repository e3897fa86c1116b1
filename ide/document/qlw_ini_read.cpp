// The INI-style layered documents of earlier versions: an INI file naming the members, and
// one content file per member whose marker lines give its inner layers. They are read into
// the line store and saved natively; their files are never written.
#include "ide/document/doc_messages.h"
#include "ide/util/ascii_case.h"
#include "ide/util/messages.h"
#include "ide/document/member_source.h"
#include "ide/document/qlw_ini.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/char_class.h"
#include "ide/editor/line_functions.h"
#include "ide/util/file_util.h"
#include "platform/codepage.h"
#include "platform/open_file.h"
#include "platform/profile.h"

#include <algorithm>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

namespace {

// Reads an INI-style layered document into the line store: ReadIniDocument fills a fresh buffer,
// while ReadIniDocumentMode2 appends to whatever the buffer already holds. Both hand over to
// ReadIniBody, which makes the title line and lets ReadMultiFileDocument add one top-level line
// per member. Under that line ReadMemberContentLines builds the inner layers from the marker lines
// of the content file. One running line number, lineCount, passes through all these steps, because
// the closed-title list names titles by that number. The buffer's pathName and iniBackupCopy must
// be set before the body is read, since the content files are located through them.
constexpr std::string_view kEnv = "Quillo_Env";
// Counts marker and skipped lines too. At 2097152 lines reading stops, and what was read so far is
// kept as a success.
constexpr int kMaxContentLines = 0x200000;

// A decimal count of the file ("QLMNUM"): negative or unreadable gives 0, large values stop
// at 2^31 - 1.
int64_t IniCount(const IniReader& ini, std::string_view section, std::string_view key) {
    const std::string v = ini.Value(section, key, 32);
    int64_t n = 0;
    size_t i = 0;
    while (i < v.size() && (v[i] == ' ' || v[i] == '\t')) ++i;
    // The cap is applied at each digit, so n * 10 + 9 stays far inside 64 bits however long the
    // digit run is. "12abc" gives 12, and "-3" gives 0 because the loop stops at the sign.
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) n = std::min<int64_t>(n * 10 + (v[i] - '0'), 0x7FFFFFFF);
    return n;
}

std::string FolderOfPath(const std::string& path) {
    std::string folder;
    CFileUtil::SplitPath(path, &folder, nullptr);
    folder = CFileUtil::RemoveBackslash(folder);
    // A bare file name has no folder part. "." keeps later joins such as folder + "/" relative; an
    // empty string would turn them into paths at the root.
    return folder.empty() ? std::string(".") : folder;
}

// True for the extensions that ReadMemberContentFile gives to content files and their backup
// copies. ReadMultiFileDocument uses it to keep a member's source path off such a file.
bool HasSideExtension(const std::string& path) {
    std::string ext;
    CFileUtil::GetExtension(path, ext);
    return EqualNoCase(ext, ".qlm") || EqualNoCase(ext, ".bkm");
}

} // namespace

// --- escaped texts, numbers and lists ---

std::string DecodeIniEscapes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t c = uint8_t(text[i]);
        // Tested before the backslash, because the second byte of a CP932 character can itself be
        // 0x5C. Without this order such a character would be torn apart and read as an escape.
        if (IsLeadByte(c) && i + 1 < text.size()) {
            out += text.substr(i, 2);
            ++i;
        } else if (c == '\\' && i + 1 < text.size()) {
            const char n = text[i + 1];
            if (n == '\\') {
                out += '\\';
            } else if (n == 't') {
                out += '\t';
            } else if (n == 's') {
                out += ' ';
            } else {
                out += '\\';
                // Only the backslash is consumed here. The next byte goes through the loop again,
                // as it may be a lead byte that has to be copied together with its second byte.
                continue; // the other byte stands for itself
            }
            ++i;
        } else {
            out += char(c); // a trailing backslash is kept
        }
    }
    return out;
}

// DecodeIniEscapes undoes this exactly: "a b\" becomes "a\sb\\" and comes back as "a b\". The
// reverse does not hold for unknown escapes: "\q" decodes to "\q", but encodes to "\\q".
std::string EncodeIniEscapes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t c = uint8_t(text[i]);
        if (IsLeadByte(c) && i + 1 < text.size()) {
            out += text.substr(i, 2);
            ++i;
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == ' ') {
            out += "\\s";
        } else {
            out += char(c);
        }
    }
    return out;
}

void ConvertIniEscapes(std::string& text, bool toIni) {
    // Both functions build a separate string, so the view of `text` they read from stays valid
    // until the assignment.
    text = toIni ? EncodeIniEscapes(text) : DecodeIniEscapes(text);
}

int64_t ParseIniNumber(std::string_view text) {
    // Ten digits are enough for 2147483647, and the length limit keeps the sum within 64 bits.
    // Leading zeros count towards the length, and signs or blanks are refused: "007" gives 7, " 5"
    // gives -1.
    if (text.empty() || text.size() > 10) return -1;
    int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    // Ten digits can still exceed the range: "2147483648" gives -1.
    return n > 0x7FFFFFFF ? -1 : n;
}

// Unreadable items are skipped but still use up one of the 20 places. "5,x,12,0,7" appends 5 and
// 12, then the 0 ends the list, so 7 is not looked at and the result is false.
bool IniClosedList::AddValue(std::string_view value) {
    int items = 0;
    size_t pos = 0;
    // `pos` may equal the size: after a trailing comma, or for an empty value, one empty item is
    // parsed, gives -1 and is ignored. Once `pos` passes the size the value is used up.
    while (!m_ended && m_numbers.size() < kIniClosedListMax && items < kIniItemsPerValue &&
           pos <= value.size()) {
        size_t comma = value.find(',', pos);
        if (comma == std::string_view::npos) comma = value.size();
        const int64_t n = ParseIniNumber(value.substr(pos, comma - pos));
        ++items;
        if (n == 0) {
            m_ended = true;
        } else if (n > 0) {
            m_numbers.push_back(int32_t(n));
            // Inserting at the upper bound keeps m_sorted ordered, which the binary search in
            // Contains relies on. Duplicates are kept in both vectors.
            m_sorted.insert(std::upper_bound(m_sorted.begin(), m_sorted.end(), int32_t(n)),
                            int32_t(n));
        }
        pos = comma + 1;
    }
    return !m_ended && m_numbers.size() < kIniClosedListMax;
}

bool IniClosedList::Contains(int64_t number) const {
    // The range is checked before the cast to 32 bits; otherwise 4294967301 would wrap to 5 and
    // match a title that is not in the list.
    return number > 0 && number <= 0x7FFFFFFF &&
           std::binary_search(m_sorted.begin(), m_sorted.end(), int32_t(number));
}

IniClosedList ReadIniClosedList(const IniReader& ini) {
    IniClosedList list;
    for (int m = 1; m <= kIniStateKeysMax; ++m) {
        // Twenty items of ten digits with 19 commas take 219 bytes, so a full value fits in the
        // limit of 259 without a number being cut.
        const std::string v = ini.Value("Redume", "State" + std::to_string(m), kIniFolderBytes);
        if (v.empty() || !list.AddValue(v)) break;
    }
    return list;
}

// Markers count only at the very start of a line, and whatever follows the prefix is ignored. A
// line with a blank before ";~{" is ordinary text.
int ClassifyMemberLine(std::string_view line) {
    if (line.rfind(";~{", 0) == 0) return kMemberOpen;
    if (line.rfind(";~}", 0) == 0) return kMemberClose;
    if (line.rfind(";~ASM", 0) == 0) return kMemberSkipAsm;
    if (line.rfind(";~INCLUDE", 0) == 0) return kMemberSkipInclude;
    return kMemberText;
}

// --- names and values ---

std::string IniFileName(std::string_view stored) {
    // Converted before "\" is replaced: in CP932 the byte 0x5C may be the second half of a
    // character, which must not become a slash. If the conversion fails, the stored bytes are used
    // as they are.
    std::string name = platform::cp932_to_utf8(stored).value_or(std::string(stored));
    std::replace(name.begin(), name.end(), '\\', '/');
    const bool drive = name.size() >= 2 && name[1] == ':' &&
                       ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (drive || (!name.empty() && name[0] == '/')) {
        // The colon is searched for as well, so a drive name without a separator is also cut:
        // "A:X.ASM" gives "X.ASM", and "C:\WORK\MAIN.ASM" gives "MAIN.ASM".
        const size_t slash = name.find_last_of("/:");
        name = name.substr(slash + 1);
    }
    // No climbing out of the folder the names are looked up in.
    if (name == ".." || name.rfind("../", 0) == 0 || name.find("/../") != std::string::npos ||
        (name.size() >= 3 && name.compare(name.size() - 3, 3, "/..") == 0)) {
        const size_t slash = name.find_last_of('/');
        name = slash == std::string::npos ? std::string() : name.substr(slash + 1);
        if (name == "..") name.clear();
    }
    return name;
}

std::string IniValue(const std::string& path, std::string_view section, std::string_view key,
                     size_t limit) {
    // A new reader is made for each call, so the file is read again each time. Code that needs
    // several values keeps an IniReader of its own.
    return IniReader(path).Value(section, key, limit);
}

namespace {

bool SameKey(std::string_view a, std::string_view b) { return EqualNoCase(a, b); }

// Walks from the start, since only that tells whether a byte is the first or second half of a
// character. With a limit of 3 and a two-byte character starting at offset 2, the result has 2
// bytes.
std::string CutAt(std::string v, size_t limit) {
    if (v.size() <= limit) return v;
    size_t keep = 0;
    while (keep < limit) {
        const size_t w = IsLeadByte(uint8_t(v[keep])) ? 2 : 1;
        if (keep + w > limit) break;
        keep += w;
    }
    v.resize(keep);
    return v;
}

} // namespace

const std::string* IniReader::Find(std::string_view section, std::string_view key) const {
    auto it = std::find_if(m_sections.begin(), m_sections.end(),
                           [&](const auto& s) { return SameKey(s.first, section); });
    // The section is stored whatever the read returned, so a section without values is not read
    // again either. Changes made to the file after that are not seen by this reader.
    if (it == m_sections.end()) {
        m_sections.emplace_back(std::string(section),
                                platform::profile_section_values(m_path, section));
        it = std::prev(m_sections.end());
    }
    // The pointer returned refers into m_sections and belongs to the reader. Value and Int take
    // what they need from it before they return.
    for (const auto& [k, v] : it->second)
        if (SameKey(k, key)) return &v;
    return nullptr;
}

std::string IniReader::Value(std::string_view section, std::string_view key, size_t limit) const {
    const std::string* v = Find(section, key);
    return v ? CutAt(*v, limit) : std::string();
}

int IniReader::Int(std::string_view section, std::string_view key, int fallback) const {
    const std::string* v = Find(section, key);
    if (!v) return fallback;
    size_t i = 0;
    bool negative = false;
    // Unlike IniCount, a leading blank is not skipped here: a value that starts with one gives the
    // fallback. A sign without a digit after it does too.
    if (i < v->size() && ((*v)[i] == '-' || (*v)[i] == '+')) negative = (*v)[i++] == '-';
    if (i >= v->size() || (*v)[i] < '0' || (*v)[i] > '9') return fallback;
    int64_t n = 0;
    // Capping at 2^32 prevents overflow on long digit runs and still lies outside the int range,
    // so the clamp below gives the proper limit: "-3000000000" becomes INT32_MIN.
    for (; i < v->size() && (*v)[i] >= '0' && (*v)[i] <= '9'; ++i)
        n = std::min<int64_t>(n * 10 + ((*v)[i] - '0'), int64_t(1) << 32);
    n = negative ? -n : n;
    return int(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

bool IsIniStyleDocument(const std::string& path) {
    const std::string id = IniValue(path, "QLW", "ID", 19);
    return EqualNoCase(id, "QLW") || EqualNoCase(id, "QLW3");
}

std::string IniSourceFolder(const std::string& iniPath) {
    const std::string stored = IniValue(iniPath, "ASM", "NAME", kIniFolderBytes);
    std::string name = platform::cp932_to_utf8(stored).value_or(stored);
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::string own = FolderOfPath(iniPath);
    // Generated sources are written where this names: only a folder below the document's
    // own is taken (drive paths of another system, absolute names and ".." are not).
    const bool climbs = name == ".." || name.rfind("../", 0) == 0 ||
                        name.find("/../") != std::string::npos ||
                        (name.size() >= 3 && name.compare(name.size() - 3, 3, "/..") == 0);
    const bool drive = name.size() >= 2 && name[1] == ':';
    if (name.empty() || name[0] == '/' || drive || climbs) return own;
    std::string full;
    if (!CFileUtil::GetAbsolutePath(full, own + "/", name)) return own;
    full = CFileUtil::RemoveBackslash(full);
    // A folder that does not exist is not created; the document's own folder is used instead.
    return platform::is_dir(full) ? full : own;
}

// Builds the paths from the same folder, keys and name limit as ReadMultiFileDocument, so that
// they agree with the members' assembler sources. Where two members share a source, the lower
// index is returned.
int GetIniMemberIndex(const std::string& iniPath, const std::string& sourcePath) {
    const std::string folder = IniSourceFolder(iniPath);
    const IniReader ini(iniPath);
    // A missing "SEPARATE" counts as 1, one source per member. ReadIniDocument uses the same
    // default for singleSource, and the two have to stay equal.
    if (ini.Int("ASM", "SEPARATE", 1) == 0) {
        const std::string single = IniFileName(ini.Value("AsmFile", "ASM1", kIniTextBytes));
        return !single.empty() && CFileUtil::IsSamePath(CFileUtil::AppendPath(folder, single), sourcePath)
                   ? 0
                   : -1;
    }
    const int count = CQuilloDoc::GetIniMemberCount(iniPath);
    for (int n = 1; n <= count; ++n) {
        const std::string name =
            IniFileName(ini.Value("AsmFile", "ASM" + std::to_string(n), kIniNameBytes));
        if (!name.empty() && CFileUtil::IsSamePath(CFileUtil::AppendPath(folder, name), sourcePath))
            return n - 1;
    }
    return -1;
}

// --- the reader ---

int CQuilloDoc::GetIniMemberCount(const std::string& path) {
    const IniReader ini(path);
    const int64_t declared = IniCount(ini, "QLW", "QLMNUM");
    int present = 0;
    for (int n = 1; n <= kIniMembersMax; ++n)
        if (!ini.Value("QLM", "QLM" + std::to_string(n), 255).empty()) ++present;
    // The smaller number wins, so neither a wrong "QLMNUM" nor stale entries add members: 5
    // declared with 3 present gives 3. A missing or unreadable "QLMNUM" gives 0, which ReadIniBody
    // reports as a broken file.
    return int(std::min<int64_t>(declared, present));
}

// Turns a flat run of text and marker lines into a tree. `current` is the last line that got text,
// and `pending` is the line waiting for the next text. For "A", ";~{", "B", ";~}", "C", the open
// marker hangs a line below A that B then fills, and the close marker makes C follow A at A's
// level. Gives 0 on failure, else 1.
int CQuilloDoc::ReadMemberContentLines(int fd, LINENODE* start, bool childFirst, bool applyList,
                                       int64_t& lineCount, const IniClosedList* list,
                                       ProgressBar* progress) {
    (void)progress;
    LINENODE* current = start;
    LINENODE* pending = nullptr;   // the line the next text goes into
    LINENODE* openedFor = nullptr; // the line an open marker placed
    // Sampled once, before any line is read, so the caller must have set or left out LF_OPEN on
    // the title by then. Below a closed title lineCount stands still.
    const bool counting = HasLineFlag(start, LF_OPEN);
    int texts = 0, closes = 0, baseLevel = 0, threshold = 3;
    bool openPending = false, noTextYet = true, firstText = true;
    // Frees the waiting line on every way out, unless an open marker has already placed it in the
    // tree. The members are references, so the guard sees the values at the time of return.
    struct Pending {
        CQuilloDoc& doc;
        LINENODE*& line;
        LINENODE*& placed;
        ~Pending() {
            if (line && line != placed) doc.FreeLine(line);
        }
    } guard{*this, pending, openedFor};
    std::string buf(kWorkBufferLineBytes, '\0');
    int res = kReadMore, lines = 0;
    // The last read returns something other than kReadMore, but its text is still handled, as the
    // result is only tested at the top of the loop.
    while (res == kReadMore && lines < kMaxContentLines) {
        int nul = 0;
        res = ReadTextFileConverted(fd, nullptr, buf.data(), kReadNext, &nul);
        if (res == kReadFailed) return 0;
        ++lines;
        const std::string_view text(buf.data());
        const int kind = ClassifyMemberLine(text);
        if (kind == kMemberSkipAsm || kind == kMemberSkipInclude) continue;
        if (!pending) {
            pending = AllocLine();
            if (!pending) return 0;
        }
        if (kind == kMemberOpen) {
            // An open marker before the first text has no line to hang a layer on and is ignored.
            // A second one in a row is ignored too, since the pending line is already placed.
            if (!noTextYet && pending != openedFor) {
                InsertChildLines(current, pending, true);
                openPending = true;
                openedFor = pending;
            }
            continue;
        }
        if (kind == kMemberClose) {
            // The level is taken at the first close marker of a run, and further ones count from
            // there. The test below keeps the target at level 1 or deeper: from level 3 at most
            // two closes have an effect.
            if (closes == 0) baseLevel = current->level;
            if (baseLevel - closes > 1) ++closes;
            continue;
        }
        noTextYet = false;
        if (firstText && childFirst) {
            InsertChildLines(current, pending, true);
        } else {
            if (closes > 0) {
                while (current && current->level > baseLevel - closes) current = current->back;
                if (!current) {
                    m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
                    return 0;
                }
                closes = 0;
            }
            // A line that an open marker placed is already in the tree; inserting it a second time
            // would break the links.
            if (!openPending)
                InsertLinesAfter(current, pending);
            else
                openPending = false;
        }
        firstText = false;
        LINENODE* line = pending;
        // From here the tree owns the line. Clearing `pending` before the text is set keeps the
        // guard from freeing a linked line if SetLineText fails.
        pending = nullptr;
        openedFor = nullptr;
        if (!SetLineText(line, 0, buf.data())) {
            m_messages.ShowMessageBox(kMsgOutOfMemory, 0, {}, kMbIconError);
            return 0;
        }
        ++texts;
        // Advanced before the list is asked, so that lineCount is this line's own number. Lines
        // hidden below an inner closed title are counted as well.
        if (counting) ++lineCount;
        if (applyList) {
            const bool closed = list && list->Contains(lineCount);
            // `threshold` is the deepest level that may still be opened. A closed title at level 2
            // sets it to 2, so its lines at level 3 stay unopened; the next unlisted line at level
            // 2 is opened and raises it to 3 again. Below a closed member title lineCount does not
            // move, so each line tests as closed and none is opened.
            if (!closed && line->level <= threshold) {
                AddLineFlags(line, LF_OPEN);
                threshold = line->level + 1;
            } else if (closed) {
                threshold = line->level;
            }
        }
        current = line;
    }
    // A content file of nothing but markers and skipped lines still gives its title one empty line
    // below it.
    if (texts == 0) {
        LINENODE* empty = AllocLine();
        if (!empty) return 0;
        InsertChildLines(current, empty, true);
        ++lineCount;
    }
    return 1;
}

int CQuilloDoc::ReadMemberContentFile(const std::string& contentName, LINENODE* title,
                                      bool noSideFile, bool childFirst, bool applyList,
                                      int64_t& lineCount, bool noDefaultExtension,
                                      const IniClosedList* list, ProgressBar* progress) {
    // Relies on pathName being the INI file at this moment; both document readers set it for the
    // duration of ReadIniBody.
    std::string path = CFileUtil::AppendPath(FolderOfPath(m_buffer->pathName), contentName);
    std::string ext;
    CFileUtil::GetExtension(path, ext);
    if (!noSideFile && iniBackupCopy) {
        // In a backup copy the stored extension is replaced: "MAIN.QLM" is looked for as
        // "MAIN.bkm" first, and as "MAIN.qlm" if there is none.
        const std::string side = CFileUtil::ChangeExtension(path, ".bkm");
        path = platform::find_nocase(side) ? side : CFileUtil::ChangeExtension(path, ".qlm");
    } else if (ext.empty() && !noDefaultExtension) {
        path += ".qlm";
    }
    const int fd = platform::open_read_fd(path);
    if (fd < 0) {
        m_messages.ShowMessageBox(kMsgVersion3Unreadable, 0, {}, kMbIconError);
        return 0;
    }
    // Closes the descriptor on every return below. It goes out of scope after the kReadClose call,
    // which still gets the open descriptor.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (!ReadTextFileConverted(fd, progress, nullptr, kReadOpen, nullptr)) {
        m_messages.ShowMessageBox(kMsgOutOfMemory, 0, {}, kMbIconError);
        return 0;
    }
    const int r = ReadMemberContentLines(fd, title, childFirst, applyList, lineCount, list, progress);
    ReadTextFileConverted(fd, nullptr, nullptr, kReadClose, nullptr);
    return r;
}

int CQuilloDoc::ReadIniMember(LINENODE* title, int64_t& lineCount, const IniClosedList& list,
                              const std::string& contentName, ProgressBar* progress) {
    if (contentName.empty()) return 1;
    // On entry lineCount is the number of this title. The flag has to be set before the content is
    // read, because ReadMemberContentLines decides from it whether to count lines.
    if (!list.Contains(lineCount)) AddLineFlags(title, LF_OPEN);
    if (!ReadMemberContentFile(contentName, title, false, true, true, lineCount, false, &list,
                               progress))
        return 0;
    // 2 tells the caller to add the declared line count; for a closed title the inner lines were
    // not counted. 0 is a failure.
    return list.Contains(1) || !HasLineFlag(title, LF_OPEN) ? 2 : 1;
}

// Gives a name no other member of this read has, and records it in `taken`. If two titles both
// lead to "main.c", the second gets "main0000.c". The result is empty once the numbers below 3000
// are used up.
std::string CQuilloDoc::MakeIniMemberPath(LINENODE* title, const std::string& ext,
                                          IniTakenNames& taken) {
    const std::string base = m_iniSourceBase.empty() ? m_buffer->pathName : m_iniSourceBase;
    std::string path = MakeMemberSourceName(base, ext, title, false);
    if (!path.empty() && taken.names.insert(path).second) return path;
    // Another member of this read already took the name: the next free numbered one (each
    // stem goes on from where it stopped, so many equal titles stay cheap).
    const std::string stem = path.empty() ? FolderOfPath(base) + "/"
                                          : path.substr(0, path.size() - ext.size());
    // A new entry starts at 0. The reference keeps the position for the next call; the number just
    // used is not skipped here, but is passed over next time because its name is in `names`.
    int& n = taken.next[stem + ext];
    for (; n < 3000; ++n) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%04d", n);
        const std::string candidate = stem + digits + ext;
        if (!taken.names.count(candidate) && !CFileUtil::IsFileExist(candidate)) {
            taken.names.insert(candidate);
            return candidate;
        }
    }
    return {};
}

bool CQuilloDoc::ReadMultiFileDocument(LINENODE* titleLine, const std::string& path, int count,
                                       const IniClosedList& list, ProgressBar* progress) {
    const std::string asmFolder = IniSourceFolder(path);
    const IniReader ini(path);
    // Number 1 is the document's title line, so the first member's title is number 2.
    int64_t lineCount = 1;
    LINENODE* previous = titleLine;
    IniTakenNames taken;
    for (int n = 1; n <= count; ++n) {
        const std::string num = std::to_string(n);
        std::string entry = ini.Value("QLM", "QLM" + num, kIniTextBytes);
        int64_t declared = 0;
        // An entry is a file name with an optional line count: "MAIN.QLM,120" gives 120 and
        // "MAIN.QLM". An unreadable count becomes 0. A comma byte cannot be half of a CP932
        // character, whose second bytes start at 0x40.
        if (const size_t comma = entry.find(','); comma != std::string::npos) {
            declared = std::max<int64_t>(ParseIniNumber(entry.substr(comma + 1)), 0);
            entry.resize(comma);
        }
        const std::string content = IniFileName(entry.substr(0, kIniNameBytes));
        ++lineCount;
        LINENODE* line = AllocLine();
        if (!line) return false;
        if (!SetLineString(line, 0, DecodeIniEscapes(ini.Value("QLM", "Title" + num, kIniTextBytes)).substr(0, kIniTextBytes))) {
            // The line is not linked into the tree yet, so it has to be freed here.
            FreeLine(line);
            return false;
        }
        // After the last top-level line so far: a line that surplus close markers put at
        // the top level stays right after its member's lines.
        InsertLinesAfter(GetLastSibling(previous), line);
        line->level = 1;
        previous = line;
        const std::string asmName =
            IniFileName(ini.Value("AsmFile", "ASM" + num, kIniNameBytes));
        // A member without a content name stays a plain line: no title flag, no source, and
        // ReadIniMember returns at once without reading.
        if (!content.empty()) {
            RemoveLineFlags(line, LF_COMMENT_STYLE);
            std::string memberPath;
            uint32_t style = kStyleC;
            if (asmName.empty()) {
                // A C member: its content file stays as it is; the member gets a source of
                // its own.
                memberPath = MakeIniMemberPath(line, ".c", taken);
            } else {
                memberPath = CFileUtil::AppendPath(asmFolder, asmName);
                if (ini.Int("AsmFile", "ControlType" + num, 1) == 0)
                    style = kStyleAsm;
                // A source path with a content file's extension could name the very file the
                // member is read from, so the member gets a made name instead.
                if (HasSideExtension(memberPath))
                    memberPath = MakeIniMemberPath(line, style == kStyleAsm ? ".asm" : ".c", taken);
            }
            AddLineFlags(line, style | LF_TITLE);
            // Empty when MakeIniMemberPath found no free name; the member is then kept without a
            // source path.
            if (!memberPath.empty()) {
                SetLineAtomText(line, memberPath);
                memberSources.push_back(memberPath);
                // Names given by the INI file are recorded too, so that names made for later
                // members avoid them.
                taken.names.insert(memberPath);
            }
        }
        const int r = ReadIniMember(line, lineCount, list, content, progress);
        if (r == 0) return false;
        // Example: a closed title is number 2 and declares 40 lines. lineCount goes from 2 to 42,
        // and the next title becomes 43, as if the lines had been counted.
        if (r == 2) lineCount += declared;
    }
    CountVisibleLines();
    return true;
}

bool CQuilloDoc::ReadIniBody(const std::string& path, LINENODE* first, ProgressBar* progress) {
    const IniReader ini(path);
    const IniClosedList list = ReadIniClosedList(ini);
    std::string title = DecodeIniEscapes(ini.Value("QLW", "Title", kIniTextBytes));
    if (!SetLineString(first, 0, title.substr(0, kIniTextBytes))) return false;
    const int count = GetIniMemberCount(path);
    if (count == 0) {
        m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
        return false;
    }
    if (!ReadMultiFileDocument(first, path, count, list, progress)) return false;
    // If no line can be had here, the document still counts as read; it only lacks the empty line
    // below its title.
    if (LINENODE* empty = AllocLine()) {
        InsertChildLines(first, empty, true);
        CloseTitle(first);
    }
    return true;
}

int CQuilloDoc::IniTabWidth(const std::string& path) {
    const IniReader ini(path);
    const int64_t tab = IniCount(ini, "QLW", "TabSpc");
    const std::string raw = ini.Value("QLW", "TabSpc", 32);
    // Tested apart from the number, because IniCount gives 0 for a missing value as well as for an
    // unreadable one. Missing gives 4, while "abc" gives 2.
    if (raw.empty()) return 4;
    if (tab <= 2) return 2;
    if (tab >= 8) return 8;
    // Only 3 to 7 arrive here: 3, 4 and 5 give 4, while 6 and 7 give 8. The result is thus 2, 4 or
    // 8.
    return tab == 4 ? 4 : tab < 6 ? 4 : 8;
}

bool CQuilloDoc::ReadIniDocument(const std::string& path, ProgressBar* progress, bool reloading,
                                 int lineNumber) {
    CQuilloBuffer& b = *m_buffer;
    iniBackupCopy = false;
    std::string opened = path;
    if (auto found = platform::find_nocase(path)) opened = *found;
    LINENODE* first = AllocLine();
    if (!first) return false;
    first->level = 1;
    // The first line is hung into the buffer before the body is read, so that the inserts and the
    // counting of visible lines work on a complete document.
    b.firstLine = first;
    b.topLine = first;
    b.SetCaretLine(first, false);
    b.SetNativeDocument();
    std::string ext;
    CFileUtil::GetExtension(opened, ext);
    const std::string backupExt = m_settings.GetString(kEnv, "BkFileExt_QLW", ".bkl");
    if (!ext.empty() && EqualNoCase(ext, backupExt)) {
        // Has to be set before ReadIniBody, as ReadMemberContentFile chooses the extension of the
        // content files by it.
        iniBackupCopy = true;
        b.SetBackupCopyDocument();
    } else {
        b.SetFileTime(GetFileModifyTime(opened));
    }
    b.tabWidth = IniTabWidth(opened);
    const IniReader ini(opened);
    singleSource = ini.Int("ASM", "SEPARATE", 1) == 0;
    singleSourcePath.clear();
    const std::string single = IniFileName(ini.Value("AsmFile", "ASM1", kIniTextBytes));
    if (!single.empty()) singleSourcePath = CFileUtil::AppendPath(IniSourceFolder(opened), single);
    // The members' content files are looked up beside the INI file.
    const std::string own = b.pathName;
    b.pathName = opened;
    const bool ok = ReadIniBody(opened, first, progress);
    // Restored before the result is tested, so that a failed read does not leave the INI file's
    // path in the buffer.
    b.pathName = own;
    if (!ok) return false;

    int line = 1, column = 0;
    if (!(m_settings.GetInt(kEnv, "CaretTop", 0) && !reloading)) {
        // The cast keeps the low 16 bits: 65537 becomes 1. A missing "y" gives 0, which is no line
        // number and leads to the first line below.
        line = int(uint16_t(ini.Int("Caret", "y", 0)));
        column = int(uint16_t(ini.Int("Caret", "x", 0)));
    }
    // A line asked for by the caller wins over the stored one, but the column still comes from the
    // file.
    if (lineNumber != 0) line = lineNumber;
    LINENODE* caret = first;
    int k = 1;
    while (caret && k < line) {
        caret = GetNextLine(caret, false);
        ++k;
    }
    // A number past the last line leaves `caret` null. Together with 0 and negative numbers this
    // ends at the start of the document.
    if (caret && line >= 1) {
        b.SetCaretLine(caret, false);
        b.caretLineNumber = line;
        b.caretColumn = std::min(column, kMaxLineBytes);
    } else {
        b.SetCaretLine(first, false);
        b.caretLineNumber = 1;
        b.caretColumn = 0;
    }
    // Counted again because ReadIniBody adds and closes a line after ReadMultiFileDocument has
    // counted.
    CountVisibleLines();
    return true;
}

bool CQuilloDoc::ReadIniDocumentMode2(const std::string& path, ProgressBar* progress) {
    CQuilloBuffer& b = *m_buffer;
    iniBackupCopy = false;
    std::string opened = path;
    if (auto found = platform::find_nocase(path)) opened = *found;
    LINENODE* first = AllocLine();
    if (!first) return false;
    first->level = 1;
    const bool empty = b.firstLine == nullptr;
    if (empty) {
        b.firstLine = first;
        b.topLine = first;
        // The tab width is taken over only when the buffer was empty; an existing document keeps
        // its own.
        b.tabWidth = IniTabWidth(opened);
    } else {
        InsertLinesAfter(GetLastSibling(b.firstLine), first);
        first->level = 1;
    }
    std::string ext;
    CFileUtil::GetExtension(opened, ext);
    if (!ext.empty() && EqualNoCase(ext, m_settings.GetString(kEnv, "BkFileExt_QLW", ".bkl")))
        iniBackupCopy = true;
    const std::string own = b.pathName;
    b.pathName = opened;
    const bool ok = ReadIniBody(opened, first, progress);
    b.pathName = own;
    // From here on the steps run after a failed read too: the caret returns to the first line and
    // the visible lines are counted before the failure is passed on.
    appendedContent = true;
    b.SetCaretLine(b.firstLine, false);
    b.caretLineNumber = 1;
    b.caretColumn = 0;
    CountVisibleLines();
    return ok;
}

} // namespace q3v::ide
