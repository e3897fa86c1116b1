// Reading a layered document file: the header and its repair, the settings section, the
// line records (read in blocks realigned to record starts), the member table and the member
// pass that ties each member layer to its source and reads newer sources back.
#include "ide/document/doc_messages.h"
#include "ide/document/member_source.h"
#include "ide/document/qlw_format.h"
#include "ide/document/quillo_doc.h"
#include "ide/util/file_util.h"
#include "platform/codepage.h"
#include "platform/open_file.h"

#include <algorithm>
#include <cerrno>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace q3v::ide {

namespace {

constexpr std::string_view kEnv = "Quillo_Env";

// Bytes that can't be converted are kept as they are, so an odd font name or caption doesn't fail
// the read.
std::string FromCp932(const std::string& cp) { return platform::cp932_to_utf8(cp).value_or(cp); }

// Repeats short and interrupted reads until n bytes have arrived. Returns less than n at the end
// of the file and -1 on an error, so a caller can tell a short file from a failing one.
long long ReadFully(int fd, void* buf, size_t n) {
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, static_cast<char*>(buf) + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return -1;
        if (r == 0) break;
        got += size_t(r);
    }
    return (long long)got;
}

// The decimal number of the leading digits (at most nine).
uint32_t ParseUInt(std::string_view s) {
    // Nine digits reach 999999999 at most, which fits 32 bits, so the sum can't overflow. "12ab"
    // gives 12; a text without leading digits gives 0.
    uint32_t v = 0;
    for (size_t i = 0; i < s.size() && i < 9 && s[i] >= '0' && s[i] <= '9'; ++i)
        v = v * 10 + uint32_t(s[i] - '0');
    return v;
}

// Reads zero-terminated strings and words from the settings section, never past its end.
class SettingsCursor {
  public:
    explicit SettingsCursor(std::string data) : d_(std::move(data)) {}
    // Fails only when the data is used up. An empty string succeeds, and a last string without its
    // zero ends with the data; the cursor then stands past the end and the next call fails.
    bool String(std::string& out) {
        if (p_ >= d_.size()) return false;
        const size_t z = d_.find('\0', p_);
        const size_t end = z == std::string::npos ? d_.size() : z;
        out = d_.substr(p_, end - p_);
        p_ = end + 1;
        return true;
    }
    bool Word(int32_t& out) {
        if (p_ + 4 > d_.size()) return false;
        // A word takes four bytes but its value is the first one, read as signed: FF 00 00 00
        // gives -1. On failure neither the cursor nor the output changes.
        out = int8_t(uint8_t(d_[p_]));
        p_ += 4;
        return true;
    }

  private:
    std::string d_;
    size_t p_ = 0;
};

} // namespace

// Builds the tree from lines in file order. Given the line read last, the new one becomes its next
// sibling at the same level, its child when deeper, or else the sibling of an ancestor. The new
// line must have its level set beforehand.
LINENODE* CQuilloDoc::AttachLineByLevel(LINENODE* previous, LINENODE* line) {
    if (!previous) return line;
    if (line->level == previous->level) {
        InsertLinesAfter(previous, line);
    } else if (previous->level < line->level) {
        InsertChildLines(previous, line, true);
    } else {
        LINENODE* p = previous;
        // Climbs until an ancestor is no deeper than the new line. After a line of level 3, a line
        // of level 1 goes past the level 2 parent and is placed behind the level 1 ancestor. The
        // walk limit and the check for a line being its own parent keep damaged links from
        // looping.
        for (int n = 0; p->level > line->level && n < kMaxWalk; ++n) {
            LINENODE* parent = GetParentLine(p);
            if (!parent || parent == p) break;
            p = parent;
        }
        InsertLinesAfter(p, line);
    }
    return line;
}

bool CQuilloDoc::ReadNativeSettings(int fd, const QlwHeader& h) {
    const uint32_t body = h.U32(kQlwBodyOffset);
    // A body that starts inside the header would make the unsigned subtraction below wrap to a
    // huge size.
    if (body < kQlwHeaderBytes) return false;
    std::string data(body - kQlwHeaderBytes, '\0');
    // pread leaves the file position alone, and anything short of the full section counts as
    // failure.
    if (::pread(fd, data.data(), data.size(), off_t(kQlwHeaderBytes)) != ssize_t(data.size()))
        return false;
    CQuilloBuffer& b = *m_buffer;
    SettingsCursor c(std::move(data));
    std::string s;
    c.String(s); // the keyword file, kept for information
    // Each history has ten slots. An empty slot is not added but is still consumed, or the strings
    // and words after it would be read from the wrong place.
    for (auto* list : {&b.findHistory, &b.replaceHistory})
        for (int i = 0; i < 10; ++i)
            if (c.String(s) && !s.empty()) list->push_back(s);
    PrintSettings& p = b.print;
    int32_t w = 0;
    // From here on the order of the fields is the file's layout. A section that ends early is no
    // error: the fields read so far are set, the remaining ones keep what they had.
    if (c.String(s)) p.headerText = FromCp932(s); else return true;
    if (c.Word(w)) p.headerPosition = w; else return true;
    if (c.Word(w)) p.headerRule = w; else return true;
    if (c.Word(w)) p.headerFullPath = w; else return true;
    if (c.String(s)) p.footerText = FromCp932(s); else return true;
    if (c.Word(w)) p.footerPosition = w; else return true;
    if (c.Word(w)) p.footerRule = w; else return true;
    if (c.Word(w)) p.footerFullPath = w; else return true;
    if (c.String(s)) b.caption = FromCp932(s); else return true;
    if (c.Word(w)) p.headerSourceFullPath = w; else return true;
    if (c.Word(w)) p.footerSourceFullPath = w;
    return true;
}

bool CQuilloDoc::ReadNativeBody(int fd, const QlwHeader& h, ProgressBar* progress, bool append,
                                bool* sawObjects) {
    CQuilloBuffer& b = *m_buffer;
    // The first line exists before any record is read, so a body without records still leaves the
    // document with one line.
    LINENODE* first = AllocLine();
    if (!first) return false;
    first->level = 1;
    if (!b.firstLine) {
        b.firstLine = b.topLine = first;
    } else if (append) {
        // A document that already holds lines gets the run after its last top-level line.
        InsertLinesAfter(GetLastSibling(b.firstLine), first);
    }
    // Set before the records are read, so the mark stands even if the read breaks off halfway.
    if (append) appendedContent = true;
    b.SetCaretLine(first, false);
    b.SetNativeDocument();
    return ReadNativeRecords(fd, h, progress, first, sawObjects);
}

// A record is four bytes of flags, low byte first, one byte of level, the text and an end byte.
// The caller has already linked the first line into the document; the lines made here are tied to
// the line before them.
bool CQuilloDoc::ReadNativeRecords(int fd, const QlwHeader& h, ProgressBar* progress,
                                   LINENODE* first, bool* sawObjects) {
    const uint32_t bodyOffset = h.U32(kQlwBodyOffset), tableOffset = h.U32(kQlwTableOffset);
    const uint64_t bodySize = tableOffset - bodyOffset;
    // The loop reads on from the file position, so that position and pos have to start equal and
    // move together.
    if (::lseek(fd, off_t(bodyOffset), SEEK_SET) < 0) return false;
    std::vector<uint8_t> block(kQlwReadBlockBytes, 0);
    uint64_t pos = bodyOffset;
    uint64_t done = 0;
    int steps = 0;
    const uint64_t sizeForSteps = bodySize ? bodySize : 1;
    LINENODE* prev = nullptr;
    std::string text;
    auto broken = [&] {
        m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
        return false;
    };
    while (pos < tableOffset) {
        // The block stops at the table, so bytes of the member table can't be taken for records.
        const size_t want = size_t(std::min<uint64_t>(kQlwBlockBytes, tableOffset - pos));
        const long long got = ReadFully(fd, block.data(), want);
        if (got < 0) return broken();
        if (got == 0) return broken(); // the file ends before its table
        const size_t n = size_t(got);
        size_t p = 0;
        bool realign = false;
        while (p < n) {
            const uint8_t* r = block.data() + p;
            // The search skips the five bytes of flags and level, since one of them may equal the
            // end byte. The smallest record is six bytes with an empty text, hence the test for
            // more than five.
            const void* end = n - p > 5 ? std::memchr(r + 5, kQlwRecordEnd, n - p - 5) : nullptr;
            if (!end) {
                // A record cut by the end of a full block is read again from its start.
                if (n == kQlwBlockBytes && pos + n < tableOffset) {
                    // Reading again from the same start would bring the same block, and the loop
                    // would not end.
                    if (p == 0) return broken(); // a full block without a record end
                    uint32_t newPos = 0;
                    if (!SeekBackToMarker(fd, block.data() + n - 1, int(n), &newPos))
                        return broken();
                    // The next read starts at this offset, so pos must follow it; the records
                    // before the cut are already in the tree and aren't read twice.
                    pos = newPos;
                    realign = true;
                    break;
                }
                return broken(); // the body ends inside a record
            }
            const size_t len = size_t(static_cast<const uint8_t*>(end) - (r + 5));
            // The bytes 10 00 00 00 give the flags 0x10.
            const uint32_t flags = (uint32_t(r[0]) | uint32_t(r[1]) << 8 | uint32_t(r[2]) << 16 |
                                    uint32_t(r[3]) << 24) &
                                   ~(LF_GROUPED | LF_READ_ONLY | LF_MODIFIED); // never stored
            // A level of 0 becomes 1 and one above kMaxLevel becomes kMaxLevel, so the tree's
            // depth stays within bounds whatever the file holds.
            const int level = std::clamp(int(r[4]), 1, kMaxLevel);
            // An overlong text is cut here, but the step to the next record below uses the full
            // length, so the records stay aligned.
            text.assign(reinterpret_cast<const char*>(r + 5), std::min<size_t>(len, kMaxLineBytes));
            LINENODE* line = prev ? AllocLine() : first;
            if (!line) return false;
            // The first line keeps level 1 even if its record says otherwise: nothing stands above
            // it that it could hang from.
            if (prev) line->level = uint8_t(level);
            SetLineFlags(line, flags);
            // The text of an object record is the number of its item, not text for the line. Line
            // and number go into two parallel lists, which have to stay equal in length and order
            // until the objects are read.
            if (flags & LF_OBJECT) {
                objectLines.push_back(line);
                objectNumbers.push_back(ParseUInt(text));
                if (sawObjects) *sawObjects = true;
            } else if (!SetLineString(line, 0, text)) {
                // The new line isn't linked yet and would leak. The first one already belongs to
                // the document and must not be freed here.
                if (line != first) FreeLine(line);
                return false;
            }
            if (prev) AttachLineByLevel(prev, line);
            prev = line;
            p += 5 + len + 1;
        }
        // After a realignment pos has its new value already; adding n would skip records.
        if (!realign) pos += n;
        done = pos - bodyOffset;
        // The bar has 100 steps: with 300 of 1200 bytes done it stands at 25. The steps taken are
        // kept outside the loop, so going back for a cut record doesn't move it backwards.
        if (progress)
            for (; steps < int(std::min<uint64_t>(100, done * 100 / sizeForSteps)); ++steps)
                progress->StepIt();
    }
    // An empty body never enters the loop above, and the bar still has to reach its end.
    if (progress)
        for (; steps < 100; ++steps) progress->StepIt();
    return true;
}

// Walks the top-level lines from start and gives the next table record to each member layer it
// meets. Either the layer just notes its path and times, or its lines are replaced by those of a
// newer source. In single-source mode the whole document is one member.
void CQuilloDoc::ReadMemberPass(const std::string& path, const std::vector<QlwMember>& members,
                                LINENODE* start, bool mode2) {
    CQuilloBuffer& b = *m_buffer;
    const bool generate = noSourceGeneration == 0;
    const bool compare = m_settings.GetInt(kEnv, "ComparativeFile", 1) != 0;
    const int layerOption = m_settings.GetInt(kEnv, "LayerOptionUpdate", 1);
    // Stands for a layer beyond the last record: an empty path and comment, so r is valid for any
    // index.
    const QlwMember none;
    // Cleared for each pass, so that nothing set during an earlier one applies to this document.
    readAllNewerMembers = skipAllNewerMembers = false;
    // A single source is handled at the very first line, even if that line is no title with
    // children.
    bool pending = !mode2 && singleSource;
    size_t i = 0;
    int steps = 0;
    for (LINENODE* L = start; L && steps < kMaxWalk; L = L->next, ++steps) {
        const QlwMember& r = i < members.size() ? members[i] : none;
        if (pending) {
            singleSourceComment = r.comment;
            singleSourcePath = ResolveQlwMemberPath(path, r.path);
        }
        const bool handled = (IsTitleLine(L) && L->firstChild) || pending;
        if (!handled) continue;
        pending = false;
        const bool split = mode2 || !singleSource;
        if (split && L->firstChild) {
            const std::string member = ResolveQlwMemberPath(path, r.path);
            // The title line carries the source's path and its first child carries the comment;
            // both are read back from there below.
            SetLineAtomText(L, member);
            if (!member.empty()) memberSources.push_back(member);
            SetLineAtomText(L->firstChild, r.comment);
        }
        const std::string memberPath = split ? LineAtomText(L) : singleSourcePath;
        if (compare) {
            const std::string format =
                MarkerFormatOf(GetLineFlags(L) & LF_COMMENT_STYLE,
                               split ? r.comment : singleSourceComment);
            LINENODE* run = nullptr;
            // Without a path, in a read-only buffer or with source generation switched off, the
            // document's own lines stay.
            if (generate && !b.IsReadOnly() && !memberPath.empty())
                run = ReloadNewerMemberSource(memberPath, format, r.time);
            if (!run) {
                // The check time is the one stored in the document and the write time is the
                // file's present one, so the two may differ here.
                L->memberCheckTime = r.time;
                L->memberWriteTime = GetFileModifyTime(memberPath);
            } else {
                // Has to come first, while the old lines are still linked, because their layers
                // serve as the pattern for the new ones.
                if (!mode2 && layerOption == 1) RestoreMemberLayers(L, run);
                // A split member is one layer; a single source reaches to the last top-level line,
                // in which case nothing follows it.
                LINENODE* last = split ? L : GetLastSibling(L);
                LINENODE* after = last->next;
                // The old lines go; object lines among them leave the document's lists.
                std::unordered_set<const LINENODE*> old;
                // Collected before the links are changed, as the walk needs them to find its end.
                // The set then tells which of the document's pointers lead to lines about to be
                // freed.
                for (LINENODE* x = L; x && x != after; x = GetNextLine(x, true)) old.insert(x);
                for (size_t k = 0; k < objectLines.size();) {
                    if (old.count(objectLines[k])) {
                        // Both lists lose the same index, or the remaining lines would be bound to
                        // other lines' pictures.
                        objectLines.erase(objectLines.begin() + long(k));
                        if (k < objectNumbers.size()) objectNumbers.erase(objectNumbers.begin() + long(k));
                    } else {
                        ++k;
                    }
                }
                LINENODE* before = L->back;
                // The back link leads to the sibling before or, for a first child, to the parent.
                // This decides which link of that line must point at the new run.
                const bool wasFirstChild = before && before->firstChild == L;
                // Cuts the old lines off at both ends, so that freeing them later can't follow a
                // link into lines that stay.
                last->next = nullptr;
                L->back = nullptr;
                // New lines may come with other levels; the run takes the place of top-level lines
                // and so has to begin at level 1.
                SetRunLevel(run, 1, kMaxLevel);
                LINENODE* runLast = GetLastSibling(run);
                runLast->next = after;
                if (after) after->back = runLast;
                run->back = before;
                if (!before)
                    b.firstLine = run;
                else if (wasFirstChild)
                    before->firstChild = run;
                else
                    before->next = run;
                // Caret and top line must leave the old lines before these are freed. The first
                // line was already updated above, so it is a valid replacement here even when the
                // replaced member opened the document.
                if (b.caretLine && old.count(b.caretLine)) b.SetCaretLine(run, false);
                if (b.topLine && old.count(b.topLine)) b.topLine = b.firstLine;
                // The comment style belongs to the member and is carried over from the old title,
                // because the next save picks its marker format by it. The modified flag shows
                // that these lines no longer match the stored document.
                SetLineFlags(run, (GetLineFlags(run) & ~LF_COMMENT_STYLE) |
                                      (GetLineFlags(L) & LF_COMMENT_STYLE) | LF_MODIFIED);
                // The member path stays with the layer in both open modes, so that the next
                // save writes the same source.
                SetLineAtomText(run, LineAtomText(L));
                if (run->firstChild && L->firstChild)
                    SetLineAtomText(run->firstChild, LineAtomText(L->firstChild));
                // The texts are cleared after they have been copied to the new lines and before
                // the old ones are freed.
                SetLineAtomText(L, "");
                if (L->firstChild) SetLineAtomText(L->firstChild, "");
                FreeLines(L);
                b.SetModified();
                b.SetFunctionListStale(true);
                // Layers by the rules instead of the old layer's: the new lines alone.
                if (!mode2 && layerOption == 2) {
                    // The host works on the marked block, so it is set to the new lines for this
                    // call and cleared right after it, leaving no selection behind.
                    b.blockStartLine = run;
                    b.blockEndLine = runLast;
                    b.SetSelectionMode(8);
                    m_host.AutoLayerInsertedLines(*this);
                    b.blockStartLine = b.blockEndLine = nullptr;
                    b.SetSelectionMode(0);
                }
                // After a reload document and source agree, so both times become the file's
                // present one.
                const int64_t now = GetFileModifyTime(memberPath);
                run->memberWriteTime = run->memberCheckTime = now;
                // The old L is freed; the marking below and the step to the next line need a live
                // one.
                L = run;
            }
        }
        // Counts handled layers alone. Ordinary top-level lines between the members use up no
        // record.
        ++i;
        if (generate && !memberPath.empty() && CFileUtil::IsReadOnly(memberPath)) {
            // A source that can't be written locks its lines in the editor: the title and all
            // lines of level 2 or deeper after it, closed layers included, up to the next
            // top-level line.
            AddLineFlags(L, LF_READ_ONLY);
            int n = 0;
            for (LINENODE* x = GetNextLine(L, true); x && x->level >= 2 && n < kMaxWalk;
                 x = GetNextLine(x, true), ++n)
                AddLineFlags(x, LF_READ_ONLY);
        }
        // The one member of a single source covers the whole document, so there is nothing more to
        // pair.
        if (!split) break;
    }
}

// The order matters: the header gives the offsets and modes, the body the lines, the lines the
// limit for the member table, and the table the member pass. Caret and pictures come last because
// that pass may still replace lines.
bool CQuilloDoc::ReadNativeFile(const std::string& path, ProgressBar* progress, bool reloading,
                                int lineNumber) {
    std::string opened;
    const int fd = platform::open_read_fd(path, &opened);
    if (fd < 0) return false;
    // Closes the file on each of the many early returns.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    CQuilloBuffer& b = *m_buffer;
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    b.SetFileTime(st.st_mtime);
    QlwHeader h;
    auto broken = [&] {
        m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
        return false;
    };
    if (!ReadQlwHeader(fd, h)) return broken();

    // With TabSpcQLW set the document's own tab width counts; otherwise the user's setting does,
    // with 4 as its default.
    if (m_settings.GetInt(kEnv, "TabSpcQLW", 0))
        b.tabWidth = h.raw[kQlwTabWidth];
    else
        b.tabWidth = m_settings.GetInt(kEnv, "Tab", 4);
    b.indentWidth = h.raw[kQlwIndentWidth];
    NativeViewSettings view;
    view.screenSize = h.U16(kQlwScreenFontSize);
    view.screenFace = FromCp932(h.Face(kQlwScreenFontFace));
    view.printSize = h.U16(kQlwPrintFontSize);
    view.printFace = FromCp932(h.Face(kQlwPrintFontFace));
    view.headerSize = h.U16(kQlwHeaderFontSize);
    view.headerFace = FromCp932(h.Face(kQlwHeaderFontFace));
    view.footerSize = h.U16(kQlwFooterFontSize);
    view.footerFace = FromCp932(h.Face(kQlwFooterFontFace));
    view.printHeaderFooter = h.U32(kQlwPrintHeaderFooter) != 0;
    view.wrapPrinting = h.U32(kQlwWrapPrinting) != 0;
    view.resultView = h.U32(kQlwResultView) != 0;
    m_host.ApplyNativeViewSettings(*this, view);
    // Both modes have to be known before the member pass, which decides by them whether sources
    // are looked at and how the document is split.
    noSourceGeneration = h.U32(kQlwNoSourceGeneration) ? 1 : 0;
    singleSource = h.U32(kQlwSingleSource) != 0;

    if (!ReadNativeSettings(fd, h)) return false;
    bool objects = false;
    if (!ReadNativeBody(fd, h, progress, false, &objects)) return false;

    int titles = 0;
    bool allTitles = true;
    // Counts the top-level title lines and notes whether there are others between them.
    for (LINENODE* l = b.firstLine; l && titles < kMaxWalk; l = l->next) {
        if (IsTitleLine(l))
            ++titles;
        else
            allTitles = false;
    }
    // Read as signed, so a stored FFFFFFFF is -1 and counts as missing. The number is then taken
    // from the lines: three titles and nothing else at the top level give 3, a mixture gives 1.
    int64_t count = int32_t(h.U32(kQlwMemberCount));
    if (count < 1) count = allTitles ? titles + (singleSource ? 1 : 0) : 1;
    // Never more records than the document has member layers.
    const int64_t limit = singleSource ? 1 : std::max(titles, 1);
    std::vector<QlwMember> members;
    if (!ReadQlwMembers(fd, h.U32(kQlwTableOffset), count, limit, members)) return broken();
    std::string self;
    // Member paths are resolved against the document's, so that has to be absolute; if it can't be
    // made so, the path as opened is used.
    if (!CFileUtil::GetAbsolutePath(self, CFileUtil::GetCurrentFolder() + "/", opened))
        self = opened;
    // Valid for the duration of the member pass only, and cleared right after it.
    m_memberDocPath = self;
    ReadMemberPass(self, members, b.firstLine, false);
    m_memberDocPath.clear();
    linkedSources = noSourceGeneration == 0 && !memberSources.empty();

    // The caret: the stored line (visible lines counted) and column.
    const int column = h.U16(kQlwCaretColumn);
    // A line number given by the caller, such as 12, takes precedence over the one stored in the
    // file; 0 means none was given.
    const int stored = lineNumber > 0 ? lineNumber : int(h.U32(kQlwCaretLine));
    LINENODE* caret = b.firstLine;
    int number = 1, col = 0;
    // CaretTop puts the caret at the start on a plain open. A reload or a requested line still
    // goes to its place.
    if (!(m_settings.GetInt(kEnv, "CaretTop", 0) && !reloading && lineNumber == 0)) {
        col = column;
        if (stored > 0) {
            LINENODE* l = b.firstLine;
            int k = 1;
            // Lines are numbered from 1 and those in closed layers aren't counted. If the document
            // has fewer lines than the stored number, the walk ends on null and the caret stays on
            // the first line.
            while (l && k < stored) {
                l = GetNextLine(l, false);
                ++k;
            }
            if (l) {
                caret = l;
                number = stored;
            }
        }
    }
    b.SetCaretLine(caret, false);
    b.caretLineNumber = number;
    b.caretColumn = col;
    b.topLine = b.firstLine;

    // Done after the member pass, which drops the object lines of replaced members from the lists;
    // binding earlier would tie pictures to lines about to be freed.
    if (objects) ReadEmbeddedObjects(fd, opened, h.U32(kQlwObjectOffset));
    std::string ext;
    CFileUtil::GetExtension(opened, ext);
    // The configured extension includes the dot and is compared without regard to case, so "A.BKL"
    // counts as a backup too.
    const std::string backupExt = m_settings.GetString(kEnv, "BkFileExt_QLW", ".bkl");
    if (!ext.empty() && ::strcasecmp(ext.c_str(), backupExt.c_str()) == 0)
        b.SetBackupCopyDocument();
    return true;
}

// Adds a file's layers behind those already in the document. The steps are those of a normal open,
// but the document's own view, path and file time stay and the stored caret is not used.
bool CQuilloDoc::ReadNativeFileMode2(const std::string& path, ProgressBar* progress) {
    std::string opened;
    const int fd = platform::open_read_fd(path, &opened);
    if (fd < 0) return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    CQuilloBuffer& b = *m_buffer;
    QlwHeader h;
    auto broken = [&] {
        m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
        return false;
    };
    if (!ReadQlwHeader(fd, h)) return broken();
    const bool empty = b.firstLine == nullptr;
    // Only a document without lines takes over the file's widths and generation mode; otherwise
    // those in force go on applying to old and new lines alike.
    if (empty) {
        b.tabWidth = m_settings.GetInt(kEnv, "TabSpcQLW", 0) ? h.raw[kQlwTabWidth]
                                                              : m_settings.GetInt(kEnv, "Tab", 4);
        b.indentWidth = h.raw[kQlwIndentWidth];
        noSourceGeneration = h.U32(kQlwNoSourceGeneration) ? 1 : 0;
        singleSource = false;
    }
    if (!ReadNativeSettings(fd, h)) return false;
    // Must be noted before the body is read, as it is the one way to find afterwards where the
    // appended lines begin.
    LINENODE* lastBefore = empty ? nullptr : GetLastSibling(b.firstLine);
    bool objects = false;
    // A broken body doesn't stop here. The lines read up to the damage stay and still get their
    // members and pictures; the failure is returned at the end.
    const bool bodyOk = ReadNativeBody(fd, h, progress, true, &objects);
    LINENODE* start = lastBefore ? lastBefore->next : b.firstLine;
    std::vector<QlwMember> members;
    // Only titles among the appended lines count, since the table describes none of the earlier
    // ones.
    int titles = 0;
    for (LINENODE* l = start; l && titles < kMaxWalk; l = l->next)
        if (IsTitleLine(l)) ++titles;
    if (!ReadQlwMembers(fd, h.U32(kQlwTableOffset), int32_t(h.U32(kQlwMemberCount)), titles, members))
        return false;
    std::string self;
    if (!CFileUtil::GetAbsolutePath(self, CFileUtil::GetCurrentFolder() + "/", opened))
        self = opened;
    m_memberDocPath = self;
    if (start) ReadMemberPass(self, members, start, true);
    m_memberDocPath.clear();
    if (objects) ReadEmbeddedObjects(fd, opened, h.U32(kQlwObjectOffset));
    // The caret goes to the top of the document, not to the appended part.
    b.SetCaretLine(b.firstLine, false);
    b.caretLineNumber = 1;
    b.caretColumn = 0;
    return bodyOk;
}

} // namespace q3v::ide
