// Member sources: their names, header lines and comment forms, the test that a file is one
// of this document's, and reading a source file as a member layer.
#include "ide/document/member_source.h"
#include "ide/util/ascii_case.h"
#include "ide/util/messages.h"

#include "ide/document/doc_messages.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/char_class.h"
#include "ide/util/file_util.h"
#include "platform/codepage.h"
#include "platform/open_file.h"

#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

namespace {

// Names the source file of a member from its title, builds and recognises the "~" comments that
// tie such a file to its layered document, and turns a source file into a layer. A title's flags
// give the comment style, while file-name atoms hold text: the source path on the title and the
// user comment format on its first child. Line text is CP932 and paths are UTF-8, so they are
// converted where they meet. The confirmed indentation is shared by the whole process and
// overrides the settings until it is reset.
constexpr std::string_view kEnv = "Quillo_Env";
std::optional<SourceIndent> g_confirmedIndent;

// Text that cannot be converted comes back as its UTF-8 bytes, so a caller gets no sign of the
// failure.
std::string ToCp932(const std::string& utf8) {
    return platform::utf8_to_cp932(utf8).value_or(utf8);
}

} // namespace

std::string MakeRelativePath(const std::string& from, const std::string& to) {
    if (from.empty()) return to;
    if (to.empty()) return {};
    return CFileUtil::GetRelativePath(from, to);
}

int64_t GetFileModifyTime(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return 0;
    // Reduced to 32 unsigned bits, the width of the time in a member record.
    return int64_t(uint32_t(st.st_mtime));
}

std::string CommentForm(uint32_t style, const std::string& userFormat, const std::string& text) {
    const std::string t = "~" + text;
    switch (style & LF_COMMENT_STYLE) {
    case kStyleCLine: return "//" + t;
    case kStyleAsm: return ";" + t;
    case kStyleHash: return "#" + t;
    case kStyleUser: {
        const std::string f = userFormat.substr(0, 16);
        std::string out;
        bool replaced = false;
        for (size_t i = 0; i < f.size(); ++i) {
            // Each "%s" or "%S" takes the text: "-- %s" with "x" gives "-- ~x". The bound on i + 1
            // keeps a "%" that the cut left last as a plain character.
            if (f[i] == '%' && i + 1 < f.size() && (f[i + 1] == 's' || f[i + 1] == 'S')) {
                out += t;
                replaced = true;
                ++i;
            } else {
                out += f[i];
            }
        }
        // A format without a placeholder is a prefix: "REM " with "x" gives "REM ~x".
        return replaced ? out : out + t;
    }
    default: return "/*" + t + " */";
    }
}

std::string MarkerFormatOf(uint32_t style, const std::string& userFormat) {
    switch (style & LF_COMMENT_STYLE) {
    case kStyleCLine: return "//~";
    case kStyleAsm: return ";~";
    case kStyleHash: return "#~";
    case kStyleUser: {
        std::string f = userFormat.substr(0, 16);
        // "%s" is looked for first, so it wins even over an earlier "%S". Just one placeholder
        // gets the "~": "-- %s" becomes "-- ~%s".
        size_t p = f.find("%s");
        if (p == std::string::npos) p = f.find("%S");
        if (p == std::string::npos) return f + "~";
        return f.insert(p, "~");
    }
    default: return "/*~%s*/";
    }
}

// A confirmed value is returned as it was set; the ranges are enforced just on values from the
// settings, where a "LayerIndent" of 5 becomes 2.
SourceIndent GetSourceIndent(SettingsReader& settings) {
    if (g_confirmedIndent) return *g_confirmedIndent;
    SourceIndent s;
    s.mode = std::clamp(settings.GetInt(kEnv, "LayerIndent", 2), 0, 2);
    s.levels = std::clamp(settings.GetInt(kEnv, "NoReplaceLayer", 1), 0, 127);
    return s;
}

void SetSourceIndent(const SourceIndent& indent) { g_confirmedIndent = indent; }
void ResetSourceIndent() { g_confirmedIndent.reset(); }

std::string IndentPrefix(const SourceIndent& indent, int level, int indentWidth) {
    if (indent.mode == 2 || level <= indent.levels) return {};
    const int n = level - indent.levels;
    if (indent.mode == 0) return std::string(size_t(n), '\t');
    // With levels 1, a line of level 3 and width 4 gets 2 * 4 = 8 blanks. A negative width counts
    // as 0, since its conversion to size_t would ask for a huge string.
    return std::string(size_t(n) * size_t(std::max(indentWidth, 0)), ' ');
}

std::string ExpandTabsForSource(const std::string& text, int tabWidth) {
    if (tabWidth <= 0) tabWidth = 8;
    std::string out;
    out.reserve(text.size() + 16);
    size_t col = 0;
    for (size_t i = 0; i < text.size();) {
        const uint8_t b = uint8_t(text[i]);
        if (b == '\t') {
            // The next multiple of the tab width after col: with width 8, column 5 goes to 8 (3
            // blanks) and column 8 goes to 16, so a tab gives at least one blank.
            const size_t to = (col / size_t(tabWidth) + 1) * size_t(tabWidth);
            out.append(to - col, ' ');
            col = to;
            ++i;
        } else if (IsLeadByte(b) && i + 1 < text.size()) {
            if (b == 0x81 && uint8_t(text[i + 1]) == 0x40) {
                out += "  ";
            } else {
                out.append(text, i, 2);
            }
            col += 2;
            i += 2;
        } else {
            // Also takes a lead byte that ends the text without its second byte; it counts as one
            // column.
            out += char(b);
            ++col;
            ++i;
        }
    }
    return out;
}

bool HasObjectMarker(std::string_view text) {
    const size_t p = text.find(kObjectMarker);
    return p != std::string_view::npos && p >= 1;
}

std::string LineAtomText(const LINENODE* line) {
    return line && line->fileAtom ? LocalAtoms().GetAtomName(line->fileAtom) : std::string();
}

// The line must not be null here, unlike in LineAtomText. Atom 0 stands for no text, so the old
// atom is released first and an empty text leaves 0 behind.
void SetLineAtomText(LINENODE* line, const std::string& text) {
    if (line->fileAtom) LocalAtoms().DeleteAtom(line->fileAtom);
    line->fileAtom = text.empty() ? 0 : LocalAtoms().AddAtom(text);
}

// --- the document's side ---

std::string CQuilloDoc::MakeMarkerComment(LINENODE* title, const std::string& text) {
    const uint32_t style = title ? GetLineFlags(title) & LF_COMMENT_STYLE : 0;
    std::string user;
    if (singleSource)
        user = singleSourceComment;
    else if (title && title->firstChild)
        user = LineAtomText(title->firstChild);
    return CommentForm(style, user, text);
}

// Takes the stem from the title, shortens it to fit the folder, then looks for a name not yet on
// disk. Nothing is created, so a second call before the file is written can return the same path.
std::string CQuilloDoc::MakeMemberSourceName(const std::string& docPath, const std::string& ext,
                                             LINENODE* title, bool nameOnly) {
    std::string text;
    if (title) GetLineString(title, 0, text);
    // The first of the first ten words that is neither blanks nor single-byte symbols.
    std::string stem;
    size_t pos = 0;
    for (int words = 0; words < 10 && pos < text.size() && pos < kWordScanLimit; ++words) {
        int w = 1;
        const int cls = GetCharClass(text, pos, &w);
        size_t end = pos + size_t(w);
        while (end < text.size()) {
            int w2 = 1;
            if (GetCharClass(text, end, &w2) != cls) break;
            end += size_t(w2);
        }
        if (cls != kClassBlank && cls != kClassOtherByte) {
            stem = text.substr(pos, end - pos);
            break;
        }
        pos = end;
    }
    // At most 256 bytes, never cutting a double-byte character.
    std::string cut;
    for (size_t i = 0; i < stem.size() && cut.size() < 256;) {
        const bool lead = IsLeadByte(uint8_t(stem[i])) && i + 1 < stem.size();
        // A double-byte character may not start at byte 245 or later, so a stem made up of them
        // alone ends at 246 bytes, short of the general limit of 256.
        if (lead && i >= 245) break;
        const size_t w = lead ? 2 : 1;
        if (cut.size() + w > 256) break;
        cut.append(stem, i, w);
        i += w;
    }
    std::string name = platform::cp932_to_utf8(cut).value_or(std::string());
    if (nameOnly)
        return CFileUtil::ChangeExtension(name.empty() ? std::string("Untitled") : name, ext);
    std::string folder;
    CFileUtil::SplitPath(docPath, &folder, nullptr);
    folder = CFileUtil::RemoveBackslash(folder);
    if (folder.empty()) folder = ".";
    // With a folder of 200 bytes, a name of more than 54 bytes is cut to 256 - 205 = 51. The
    // subtraction is signed so that a very long folder leaves an empty name instead of wrapping
    // round.
    if (folder.size() + 5 + name.size() > 259) {
        const long keep = 256 - long(folder.size() + 5);
        name = keep > 0 ? name.substr(0, size_t(keep)) : std::string();
        // A cut UTF-8 character is dropped whole.
        while (!name.empty() && (uint8_t(name.back()) & 0xC0) == 0x80) name.pop_back();
        if (!name.empty() && uint8_t(name.back()) >= 0xC0) name.pop_back();
    }
    const std::string stemPath = CFileUtil::AppendPath(folder, name);
    const std::string plain = stemPath + ext;
    if (!name.empty() && !CFileUtil::IsFileExist(plain)) return plain;
    // When "util.c" exists, "util0000.c" to "util2999.c" are tried in turn; an empty name gives
    // "0000.c" and so on. If all are taken the result is "", which the caller must handle.
    for (int n = 0; n < 3000; ++n) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04d", n);
        const std::string candidate = (name.empty() ? folder + "/" : stemPath) + digits + ext;
        if (!CFileUtil::IsFileExist(candidate)) return candidate;
    }
    return {};
}

bool CQuilloDoc::IsCBlock(LINENODE* title) {
    std::string text;
    int n = 0;
    for (LINENODE* l = title; l && n < 300; l = GetNextLine(l, true), ++n) {
        // The title is exempt from the level test because its own level may be 1; the next line
        // below level 2 ends the member.
        if (l != title && l->level < 2) break;
        GetLineString(l, 0, text);
        if (text.find("//") != std::string::npos || text.find("/*") != std::string::npos)
            return true;
    }
    return false;
}

bool CQuilloDoc::IsOwnMemberSource(const std::string& path) {
    const int fd = platform::open_read_fd(path);
    if (fd < 0) return false;
    std::string line(10238, '\0');
    ssize_t got = 0;
    // One read may return less than asked, so reading goes on until the buffer is full, the file
    // ends or a read fails.
    while (got < ssize_t(line.size())) {
        const ssize_t r = ::read(fd, line.data() + got, line.size() - size_t(got));
        if (r <= 0) break;
        got += r;
    }
    ::close(fd);
    line.resize(size_t(std::max<ssize_t>(got, 0)));
    // Without a line end the search gives npos, and the minimum then keeps all that was read.
    line.resize(std::min(line.find_first_of("\r\n"), line.size()));
    const std::string low = LowerAscii(line);
    const size_t tilde = low.find('~');
    if (tilde == std::string::npos || tilde >= 520) return false;
    const size_t q = low.rfind(".qlw");
    if (q == std::string::npos || q + 3 <= tilde || q + 3 < 5) return false;
    std::string rel = line.substr(tilde + 1, q + 4 - (tilde + 1));
    rel = platform::cp932_to_utf8(rel).value_or(rel);
    // Done after the conversion, because the byte 0x5C can also be the second half of a CP932
    // double-byte character.
    std::replace(rel.begin(), rel.end(), '\\', '/');
    std::string full;
    if (!CFileUtil::GetAbsolutePath(full, path, rel)) return false;
    // The name as the disk spells it.
    if (auto found = platform::find_nocase(full)) full = *found;
    const std::string& self = m_memberDocPath.empty() ? m_buffer->pathName : m_memberDocPath;
    return CFileUtil::IsSamePath(full, self) ||
           (!m_buffer->pathName.empty() && CFileUtil::IsSamePath(full, m_buffer->pathName));
}

int CQuilloDoc::ReadSourceFileAsLayer(ProgressBar* progress, const std::string& path) {
    std::string opened;
    const int fd = platform::open_read_fd(path, &opened);
    if (fd < 0) return 0;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (!ReadTextFileConverted(fd, progress, nullptr, kReadOpen, nullptr)) {
        m_messages.ShowMessageBox(kMsgOutOfMemory, 0, {}, kMbIconError);
        return 0;
    }
    // Declared after `closer`, so it is destroyed first and the reader gets kReadClose while fd is
    // still open.
    struct ReaderCloser {
        CQuilloDoc& doc;
        int fd;
        ~ReaderCloser() { doc.ReadTextFileConverted(fd, nullptr, nullptr, kReadClose, nullptr); }
    } readerCloser{*this, fd};
    CQuilloBuffer& b = *m_buffer;
    std::string ext;
    CFileUtil::GetExtension(opened, ext);
    const std::string shown = ToCp932(opened);
    const std::string titleText =
        LowerAscii(ext) == ".asm" ? "; " + shown : "/* " + shown + " */";
    LINENODE* title = AllocLine();
    if (!title) return 0;
    title->level = 1;
    if (!SetLineString(title, 0, titleText.substr(0, kMaxLineBytes))) {
        FreeLine(title);
        return 0;
    }
    // From here the title is part of the document, so the later failures return 0 without freeing
    // it.
    if (b.firstLine)
        InsertLinesAfter(GetLastSibling(b.firstLine), title);
    else
        b.firstLine = title;
    SetLineAtomText(title, opened);
    b.SetCaretLine(title, false);

    std::string buf(kWorkBufferLineBytes, '\0');
    LINENODE* prev = nullptr;
    // The first line becomes the title's child and later ones follow `prev`, which keeps the
    // file's order. A line whose text cannot be set is not linked yet and must be freed here.
    auto add = [&](const char* text) {
        LINENODE* l = AllocLine();
        if (!l) return false;
        l->level = 2;
        if (!SetLineText(l, 0, text)) {
            FreeLine(l);
            return false;
        }
        if (prev)
            InsertLinesAfter(prev, l);
        else
            InsertChildLines(title, l, true);
        prev = l;
        return true;
    };
    int res = kReadMore, count = 0;
    int nul = 0;
    while (res == kReadMore && count < kMaxWalk) {
        res = ReadTextFileConverted(fd, nullptr, buf.data(), kReadNext, &nul);
        if (res == kReadFailed) {
            m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
            return 0;
        }
        // Added before the loop tests `res` again, because the call that reports the end also
        // delivers a line.
        if (!add(buf.data())) return 0;
        ++count;
        // The file's last line end makes no empty line: the member source written from the
        // layer ends every line, so a save and a read give the same lines.
    }
    CloseTitle(title);
    if (CFileUtil::IsReadOnly(opened)) {
        AddLineFlags(title, LF_READ_ONLY);
        for (LINENODE* l = title->firstChild; l && l->level >= 2; l = GetNextLine(l, true))
            AddLineFlags(l, LF_READ_ONLY);
    }
    b.topLine = b.firstLine;
    b.SetNativeDocument();
    b.SetCaretLine(b.firstLine, false);
    b.caretLineNumber = 1;
    b.caretColumn = 0;
    b.tabWidth = m_settings.GetInt(kEnv, "Tab", b.tabWidth);
    return 1;
}

} // namespace q3v::ide
