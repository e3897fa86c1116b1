// Tag jumps: the line grammar (POSIX names: '/' is part of a path, "./" and "../" lead
// relative names, '\' in lines made on Windows reads as '/'), the search for the named file
// by the longest existing prefix, the mapping into layered documents, and the commands.
#include "ide/editor/tag_jump.h"
#include "ide/util/ascii_case.h"
#include "ide/util/messages.h"

#include "ide/editor/atom_table.h"
#include "ide/editor/char_class.h"
#include "ide/util/file_util.h"
#include "platform/codepage.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

// A marker address, not a document: it may be compared but never dereferenced. FindTagJumpDocument
// returns it when the choice of a layered document ends without one, and the jump commands test
// for it as well as for null.
CQuilloDocCore* const TagJump::kCancelled = reinterpret_cast<CQuilloDocCore*>(-1);

namespace {

constexpr std::string_view kEnv = "Quillo_Env";
constexpr const char* kNameEnds = "\"<>*?|";
constexpr int kEndYes = 10;

bool Ascii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Document text (CP932) as a file name; "" when it has no UTF-8 form.
std::string AsPath(std::string_view cp932) {
    if (Ascii(cp932)) return std::string(cp932);
    return platform::cp932_to_utf8(cp932).value_or(std::string());
}

// The slash stays on the folder, so a name can be appended directly: "/a/b.c" gives "/a/", and a
// bare "b.c" gives "".
std::string FolderOf(const std::string& path) {
    const size_t s = path.rfind('/');
    return s == std::string::npos ? std::string() : path.substr(0, s + 1);
}

std::string LineTextOf(CQuilloDocCore& doc, LINENODE* line) {
    std::string t;
    if (line) doc.GetLineString(line, 0, t);
    return t;
}

std::string AtomPath(const LINENODE* l) {
    return l->fileAtom ? LocalAtoms().GetAtomName(l->fileAtom) : std::string();
}

} // namespace

bool TagJumpHost::IsReadOnlyFile(const std::string& path) { return CFileUtil::IsReadOnly(path); }

// Tells whether a regular file of exactly this name exists, from a listing of its folder that is
// read once and kept in m_listings. ParseTagLine asks for one prefix after another, mostly in the
// same folder, so a lookup in the set replaces a system call per prefix. A folder that cannot be
// opened is kept as an empty listing. The commands clear the listings when they start, so files
// created between two jumps are seen.
bool TagJump::Exists(const std::string& path) {
    const size_t s = path.rfind('/');
    const std::string folder = s == std::string::npos ? "." : path.substr(0, s + 1);
    const std::string name = s == std::string::npos ? path : path.substr(s + 1);
    if (name.empty()) return false;
    auto it = m_listings.find(folder);
    if (it == m_listings.end()) {
        std::unordered_set<std::string> names;
        if (DIR* d = ::opendir(folder.c_str())) {
            while (dirent* e = ::readdir(d)) {
                bool regular = e->d_type == DT_REG;
                // Some file systems report no entry type, and a link's own type says nothing about
                // its target. fstatat with flags 0 follows links, so a link to a regular file
                // counts as one.
                if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
                    struct stat st;
                    regular = ::fstatat(::dirfd(d), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
                }
                if (regular) names.insert(e->d_name);
            }
            ::closedir(d);
        }
        it = m_listings.emplace(folder, std::move(names)).first;
    }
    return it->second.count(name) > 0;
}

// The first open document whose name matches without regard to case, or that is the same file
// under another spelling of its path. An untitled document has no file behind it, so only its name
// is compared.
CQuilloDocCore* TagJump::FindOpen(const std::string& path) {
    for (CQuilloDocCore* d : m_host.OpenDocuments()) {
        const std::string name = m_host.DocumentName(*d);
        if (EqualNoCase(name, path) ||
            (!d->GetBuffer()->IsUntitled() && CFileUtil::IsSamePath(name, path)))
            return d;
    }
    return nullptr;
}

// m_source may point to a document that has been closed since the last jump. It is therefore only
// looked up by address in the host's list, and forgotten when it is not there. Each command that
// goes on to use m_source calls this first or has just set it.
bool TagJump::SourceOpen() {
    if (!m_source) return false;
    const auto docs = m_host.OpenDocuments();
    if (std::find(docs.begin(), docs.end(), m_source) != docs.end()) return true;
    ForgetDocument(m_source);
    return false;
}

// The layered documents chosen in SelectQlwFileForTagJump last as long as their source document:
// another source drops them, while a repeated jump from the same one keeps them.
void TagJump::SetTagJumpSource(CQuilloDocCore* doc) {
    if (m_source && m_source != doc) m_pairs.erase(m_source);
    m_source = doc;
}

void TagJump::ForgetDocument(CQuilloDocCore* doc) {
    m_pairs.erase(doc);
    if (m_source == doc) {
        m_source = nullptr;
        m_tagLine = nullptr;
    }
}

// The quoted text is what SelectTagString later marks on the target line. A line with 'bar' and
// "baz" gives bar; one with it's and "baz" gives nothing, because the lone single quote ends the
// search.
void TagJump::ExtractQuotedText(const std::string& text) {
    m_tagQuote.clear();
    for (char q : {'\'', '"'}) {
        const size_t a = text.find(q);
        if (a == std::string::npos) continue;
        const size_t b = text.find(q, a + 1);
        if (b != std::string::npos) m_tagQuote = text.substr(a + 1, b - a - 1);
        return; // a single quote wins even without its closing one
    }
}

TagLine TagJump::ParseTagLine(CQuilloDocCore& doc, LINENODE* line) {
    TagLine out;
    m_tagText.clear();
    m_tagLine = line;
    std::string text = LineTextOf(doc, line);
    if (text.empty()) return out;
    ExtractQuotedText(text);
    size_t lead = 0;
    while (lead < text.size() && (text[lead] == ' ' || text[lead] == '\t')) ++lead;
    text.erase(0, lead);
    // A single-byte '\' (never the second byte of a double-byte character) reads as '/'.
    for (size_t i = 0; i < text.size();) {
        if (IsLeadByte(uint8_t(text[i])) && i + 1 < text.size()) {
            i += 2;
            continue;
        }
        if (text[i] == '\\') text[i] = '/';
        ++i;
    }
    size_t limit = std::min(text.find_first_of(kNameEnds), text.size());

    std::string base;
    CQuilloBuffer& b = *doc.GetBuffer();
    // Relative names start from the project folder in an output window and from the document's own
    // folder in a saved document. The current folder serves when neither gives a base.
    if (m_host.IsOutputWindow(&doc)) {
        base = m_host.CurrentProjectFolder();
        if (!base.empty() && base.back() != '/') base += '/';
    } else if (!b.IsUntitled() && !b.pathName.empty()) {
        if (b.pathName.size() >= PATH_MAX) {
            m_host.Messages().ShowMessageBox(kMsgNameTooLong, 2382, {}, 0);
            return out;
        }
        base = FolderOf(b.pathName);
    }
    if (base.empty()) {
        const std::string cwd = m_host.CurrentFolder();
        if (cwd.size() >= PATH_MAX - 1) {
            m_host.Messages().ShowMessageBox(kMsgNameTooLong, 2383, {}, 0);
            return out;
        }
        if (!cwd.empty()) base = cwd.back() == '/' ? cwd : cwd + "/";
    }
    if (text.compare(0, 2, "./") == 0) {
        text.erase(0, 2);
        // limit is an offset into text, so it shrinks by the two bytes just erased.
        limit = limit >= 2 ? limit - 2 : 0;
    } else if (text.compare(0, 3, "../") == 0) {
        std::string full;
        const std::string rel = AsPath(std::string_view(text).substr(0, limit));
        if (rel.empty() || !CFileUtil::GetAbsolutePath(full, base.empty() ? "/" : base, rel))
            return out;
        const size_t s = full.rfind('/');
        // The folder of the resolved path becomes the new base and the last part goes back into
        // text. GetAbsolutePath was given a UTF-8 name, while the prefix search below steps
        // through CP932 bytes, hence the conversion back.
        base = full.substr(0, s + 1);
        text = platform::utf8_to_cp932(full.substr(s + 1)).value_or(full.substr(s + 1)) +
               text.substr(limit);
        limit = text.size();
    }
    // An absolute name needs no base; the prefix search then tests it as it stands.
    if (!text.empty() && text[0] == '/') base.clear();

    std::vector<std::string> openNames;
    // The names are gathered once because isOpen runs for each prefix that is not found on disk.
    for (CQuilloDocCore* d : m_host.OpenDocuments()) openNames.push_back(m_host.DocumentName(*d));
    auto isOpen = [&](const std::string& name) {
        return std::any_of(openNames.begin(), openNames.end(),
                           [&](const std::string& n) { return EqualNoCase(n, name); });
    };
    // Lead bytes of double-byte characters: a candidate never ends on one.
    std::vector<bool> leadAt(text.size(), false);
    for (size_t i = 0; i < text.size();) {
        if (IsLeadByte(uint8_t(text[i])) && i + 1 < text.size()) {
            leadAt[i] = true;
            i += 2;
        } else {
            ++i;
        }
    }
    size_t own = 0;
    std::string file;
    // Names may hold blanks and brackets, so no character marks where one ends. The loop tries
    // each length and does not stop at a hit, which lets the longest one win: with both "a.c" and
    // "a.c.bak" in the folder, the line "a.c.bak 3" ends on the second. own counts bytes of text,
    // not of the converted name, as the number is looked for from there.
    for (size_t k = 1; k <= limit && base.size() + k < PATH_MAX; ++k) {
        if (leadAt[k - 1]) continue;
        // The folder is the file system's (UTF-8), the name the document's text (CP932).
        const std::string name = AsPath(text.substr(0, k));
        if (name.empty()) continue;
        const std::string candidate = base + name;
        if (Exists(candidate) || isOpen(candidate)) {
            file = candidate;
            own = k;
        }
    }
    if (file.empty()) {
        // An open document named without a folder (an untitled one, "Untitled2(7)").
        std::string last = text.substr(0, limit);
        // The name is cut at the first colon, then after the last slash, then at a blank or
        // bracket. "tmp/Untitled2(7): x" leaves "Untitled2" with own = 13, so the number 7 is
        // still found behind it.
        last = last.substr(0, std::min(last.find(':'), last.size()));
        const size_t slash = last.rfind('/');
        const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
        std::string name = last.substr(nameStart);
        name = name.substr(0, std::min(name.find_first_of(" ()"), name.size()));
        const std::string asPath = AsPath(name);
        if (name.empty() || !isOpen(asPath)) return out;
        file = asPath;
        own = nameStart + name.size();
    }
    while (!file.empty() && (file.back() == ' ' || file.back() == '\t')) file.pop_back();
    // Result 3 makes OnTagJump stop and FindNextTagLine pass on to the next line.
    if (EndsWithNoCase(file, ".EXE")) {
        out.result = 3;
        return out;
    }
    out.file = file;
    size_t p = std::min(own, text.size());
    const size_t end = std::min(text.size(), size_t(kMaxLineBytes));
    while (p < end && (text[p] == ' ' || text[p] == '\t' || text[p] == '(' || text[p] == ')')) ++p;
    const size_t digits = p;
    while (p < end && text[p] >= '0' && text[p] <= '9') ++p;
    m_tagText = text.substr(p, end - p);
    if (p > digits) {
        uint32_t v = 0;
        // At most nine digits are used, so the value stays below 2^31: "1234567890" reads as
        // 123456789. p has already passed the whole run, so surplus digits do not show up in the
        // tag text.
        for (size_t i = digits; i < p && i < digits + 9; ++i) v = v * 10 + uint32_t(text[i] - '0');
        out.line = int(v);
        out.result = 2;
    } else {
        out.line = 1;
        out.result = 1;
    }
    return out;
}

// Opens a file that is not open yet, after checking the document limit and that the path is a
// regular file. readOnlyNoticeOff skips the read-only query along with its message, so
// OpenDocument then gets false; it holds for one open and is cleared once the checks have passed.
CQuilloDocCore* TagJump::OpenDocumentForTagJump(const std::string& path) {
    MessageSink& msg = m_host.Messages();
    if (m_host.OpenDocuments().size() >= size_t(kMaxTagDocuments)) {
        msg.ShowMessageBox(kMsgTooManyWindows, 1041, {}, 0);
        return nullptr;
    }
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        msg.ShowMessageBox(kMsgFileNotFound, 2300, {path}, 0);
        return nullptr;
    }
    lastOpenedPath = path;
    bool readOnly = false;
    if (!readOnlyNoticeOff && m_host.IsReadOnlyFile(path)) {
        readOnly = true;
        std::string name;
        CFileUtil::SplitPath(path, nullptr, &name);
        msg.ShowMessageBox(kMsgFileReadOnly, 1430, {name}, 0);
    }
    readOnlyNoticeOff = false;
    return m_host.OpenDocument(path, readOnly);
}

CQuilloDocCore* TagJump::OpenSource(CQuilloDocCore* open, const std::string& path) {
    return open ? open : OpenDocumentForTagJump(path);
}

// Finds the layered document for a generated source by asking the user, once per source file. It
// returns 1 with layered filled in, kQlwOpenSource when the source itself is to be opened, and 0
// or kQlwCancelled when the jump ends. Answers are kept under m_source in two parallel lists, so
// an entry must be added to both together.
int TagJump::SelectQlwFileForTagJump(const std::string& source, std::string& layered) {
    MessageSink& msg = m_host.Messages();
    Pairs& pairs = m_pairs[m_source];
    for (size_t i = 0; i < pairs.sources.size(); ++i) {
        if (pairs.sources[i] != source) continue;
        layered = pairs.layered[i];
        // An empty entry records the choice to open the source itself, so that choice is not asked
        // for again either.
        if (layered.empty()) return kQlwOpenSource;
        struct stat st;
        return ::stat(layered.c_str(), &st) == 0 ? 1 : 0;
    }
    msg.ShowMessageBox(kMsgTagNoQlwFile, 1680, {}, 0);
    // An unsuitable choice brings the dialog back after its message; the bound ends the loop if
    // the host keeps returning such choices.
    for (int shown = 0; shown < 260; ++shown) {
        std::string chosen;
        const int answer = m_host.ChooseQlwFile(chosen);
        if (answer == kQlwChosen) {
            if (!EndsWithNoCase(chosen, ".qlw")) {
                msg.ShowMessageBox(kMsgTagNotItsMember, 1920, {}, 0);
                continue;
            }
            struct stat st;
            if (::stat(chosen.c_str(), &st) != 0) {
                msg.ShowMessageBox(kMsgTagQlwMissing, 1940, {}, 0);
                continue;
            }
            if (m_host.GetMemberIndex(chosen, source) == -1) {
                msg.ShowMessageBox(kMsgTagNotItsMember, 1921, {}, 0);
                continue;
            }
            layered = chosen;
            pairs.sources.push_back(source);
            pairs.layered.push_back(chosen);
            return 1;
        }
        if (answer == kQlwOpenSource) {
            struct stat st;
            // The file must exist before the answer is remembered; otherwise the same failing
            // answer would be reused on later jumps.
            if (::stat(source.c_str(), &st) != 0) return 0;
            layered.clear();
            pairs.sources.push_back(source);
            pairs.layered.push_back("");
            return kQlwOpenSource;
        }
        return kQlwCancelled;
    }
    return 0;
}

// Decides which document a jump to file and line ends in. A source whose first line holds no '~'
// is opened as it is. Otherwise the layered document it came from is looked for, and when that is
// used, file and line are rewritten to its path and a line within it. Null means there is nothing
// left to jump to, kCancelled that the choice gave no document.
CQuilloDocCore* TagJump::FindTagJumpDocument(std::string& file, int& line) {
    MessageSink& msg = m_host.Messages();
    // The external editor does the whole jump; the null makes the commands stop before they
    // activate a window or move a caret.
    if (m_host.UseExternalEditor()) {
        m_host.OpenFileAtLine(file, line);
        return nullptr;
    }
    CQuilloDocCore* open = FindOpen(file);
    std::string first;
    if (open) {
        // An open document is judged by its text in memory, which may differ from the file on
        // disk.
        first = LineTextOf(*open, open->GetBuffer()->firstLine);
    } else {
        struct stat st;
        if (::stat(file.c_str(), &st) != 0) {
            msg.ShowMessageBox(kMsgFileNotFound, 2310, {file}, 0);
            return nullptr;
        }
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            msg.ShowMessageBox(kMsgFileBroken, 1123, {}, 0);
            return nullptr;
        }
        char buf[280];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        ::close(fd);
        // A failed read gives -1, taken here as an empty first line. The file then counts as a
        // plain source and goes on to OpenSource.
        first.assign(buf, size_t(std::max<ssize_t>(n, 0)));
        first = first.substr(0, std::min(first.find_first_of("\r\n"), first.size()));
    }
    const size_t tilde = first.find('~');
    if (tilde == std::string::npos) return OpenSource(open, file);

    // A generated source: the layered document named by its header line.
    std::string low = first;
    for (char& c : low)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    // Only A to Z were lowered, one byte for one, so offsets in low also hold in first. For "//
    // ~main.qlw" the tilde is at 3 and ".qlw" at 8, and the 8 bytes from 4 on give "main.qlw".
    const size_t q = low.rfind(".qlw");
    std::string name;
    if (q != std::string::npos && q > tilde) name = first.substr(tilde + 1, q + 4 - tilde - 1);
    std::string layered;
    if (!name.empty()) {
        std::string rel = AsPath(name);
        // This replacement comes after the conversion on purpose: in CP932 the second byte of a
        // character can equal '\', in UTF-8 it cannot.
        std::replace(rel.begin(), rel.end(), '\\', '/');
        std::string base = FolderOf(file);
        if (base.empty()) base = m_host.CurrentFolder() + "/";
        if (rel.empty() || !CFileUtil::GetAbsolutePath(layered, base, rel))
            return OpenSource(open, file);
    }
    CQuilloDocCore* layeredDoc = layered.empty() ? nullptr : FindOpen(layered);
    // An open layered document in this mode is searched in memory, so a title line edited since
    // the last save counts. If no level-1 title names the file, the source is opened instead.
    if (layeredDoc && m_host.SourceSplitMode(*layeredDoc) == 0) {
        bool member = false;
        int n = 0;
        for (LINENODE* l = layeredDoc->GetBuffer()->firstLine; l && n < kMaxWalk && !member;
             l = GetNextLine(l, true), ++n)
            member = l->level == 1 && IsTitleLine(l) && CFileUtil::IsSamePath(AtomPath(l), file);
        if (!member) return OpenSource(open, file);
    }
    // Only noted here, since the target may still fail to open; the commands report it once they
    // have a document.
    if (m_host.IsOutputWindow(m_source) && line == 1) m_pendingE1013 = true;
    struct stat st;
    const bool layeredExists = !layered.empty() && ::stat(layered.c_str(), &st) == 0;
    // The header's name is used only if that file exists and lists this source as a member. A
    // missing, stale or unreadable name leads to the user's choice.
    if (!(layeredExists && m_host.GetMemberIndex(layered, file) != -1)) {
        std::string chosen;
        const int r = SelectQlwFileForTagJump(file, chosen);
        if (r == kQlwOpenSource) return OpenSource(open, file);
        if (r != 1) return kCancelled;
        layered = chosen;
        layeredDoc = FindOpen(layered);
    }
    // A remembered choice was only checked for existence, so membership is tested again before the
    // layered document is used.
    if (m_host.GetMemberIndex(layered, file) == -1) return OpenSource(open, file);
    if (!layeredDoc) {
        layeredDoc = OpenDocumentForTagJump(layered);
        // If the layered document cannot be opened, the jump falls back to the source file with
        // its line unchanged.
        if (!layeredDoc) return OpenDocumentForTagJump(file);
    }
    if (m_host.SourceSplitMode(*layeredDoc) == 1) {
        if (line > 1 && !m_host.IsIniLayeredFile(layered)) --line;
        file = layered;
        return layeredDoc;
    }
    // A file per member: line L of the source lands L - 2 lines below the member's title,
    // never past the member's last line (the count, 0-based, serves as the 1-based number).
    if (line > 0) --line;
    int count = 0;
    LINENODE* l = layeredDoc->GetBuffer()->firstLine;
    for (; l && count < kMaxWalk; l = GetNextLine(l, true), ++count)
        if (l->level == 1 && IsTitleLine(l) && CFileUtil::IsSamePath(AtomPath(l), file)) break;
    LINENODE* after = l && count < kMaxWalk ? GetNextLine(l, true) : nullptr;
    if (!after) {
        // Without a matching title, or with no line after it, the jump goes to the document's
        // first line.
        count = 1;
    } else {
        l = after;
        ++count;
        if (line > 0) --line;
        while (line > 0 && count < kMaxWalk && l && !(l->level == 1 && IsTitleLine(l))) {
            --line;
            l = GetNextLine(l, true);
            ++count;
        }
    }
    line = count;
    file = layered;
    return layeredDoc;
}

// Moves the caret to the 1-based line n, counted through closed layers, and marks the quoted text
// there. A number past the end stops at the last line, 0 only refreshes the caret and a negative
// one does nothing. The parent layers are opened before ShowLine because the target may lie inside
// a closed one.
void TagJump::JumpToLineNumber(int n, CQuilloDocCore* doc) {
    if (!doc || n < 0) return;
    if (n == 0) {
        m_host.RefreshCaret(*doc);
        return;
    }
    n = n > kMaxWalk ? kMaxWalk : n - 1;
    LINENODE* line = doc->GetBuffer()->firstLine;
    for (int i = 0; line && i < n; ++i) {
        LINENODE* next = GetNextLine(line, true);
        if (!next) break;
        line = next;
    }
    if (!line) return;
    doc->UpdateChangedLines();
    doc->OpenParentLayers(line);
    m_host.ShowLine(*doc, line);
    doc->GetBuffer()->SetCaretColumn(0);
    m_host.RefreshCaret(*doc);
    SelectTagString(line, *doc);
}

// Marks the text quoted on the tag line in the target line, unless the TagStrSel setting is 0. For
// "count" in "counter = count;" the match at 0 is refused because a letter follows it, and the one
// at 10 is taken.
void TagJump::SelectTagString(LINENODE* line, CQuilloDocCore& doc) {
    if (!m_host.Settings().GetInt(kEnv, "TagStrSel", 1) || m_tagQuote.empty()) return;
    const std::string text = LineTextOf(doc, line);
    const std::string& q = m_tagQuote;
    // Whole words first, by the classes of the characters at both ends.
    long found = -1;
    for (size_t p = text.find(q); p != std::string::npos; p = text.find(q, p + 1)) {
        const int first = GetCharClass(text, p), last = GetCharClass(q, q.size() - 1);
        bool startOk = p == 0;
        if (!startOk) {
            size_t prev = 0;
            // The character before p is found by stepping from the line's start, since the byte at
            // p - 1 may be the second half of a double-byte character.
            for (size_t i = 0; i < p;) {
                prev = i;
                i += (IsLeadByte(uint8_t(text[i])) && i + 1 < text.size()) ? 2 : 1;
            }
            startOk = GetCharClass(text, prev) != first;
        }
        const bool endOk = p + q.size() >= text.size() || GetCharClass(text, p + q.size()) != last;
        if (startOk && endOk) {
            found = long(p);
            break;
        }
    }
    // Text that mixes character classes, such as a name with punctuation, is also accepted at its
    // first plain occurrence. Text of a single class is not, so "count" is never marked inside
    // "counter".
    if (found < 0) {
        bool mixed = false;
        const int c0 = GetCharClass(q, 0);
        for (size_t i = 0; i < q.size();) {
            int w = 1;
            if (GetCharClass(q, i, &w) != c0) mixed = true;
            i += size_t(w);
        }
        if (mixed) {
            const size_t p = text.find(q);
            if (p != std::string::npos) found = long(p);
        }
    }
    if (found < 0) return;
    doc.SelectInLine(nullptr, line, int(found), int(q.size()));
    m_host.RefreshCaret(doc);
}

void TagJump::ReportPendingE1013(int detail) {
    if (!m_pendingE1013) return;
    m_pendingE1013 = false;
    m_host.Messages().ShowMessageBox(kMsgTagControlComment, detail, {}, 0);
}

// Looks only at how the caret line begins and searches for no file, so a true here does not
// promise that OnTagJump finds a target.
bool TagJump::CanTagJump(CQuilloDocCore* doc) {
    if (!doc || !doc->GetBuffer()->caretLine) return false;
    const std::string text = LineTextOf(*doc, doc->GetBuffer()->caretLine);
    const size_t p = text.find_first_not_of(" \t");
    if (p == std::string::npos) return false;
    if (std::strchr(kNameEnds, text[p])) return false;
    // A comment line does not jump; "/" alone starts an absolute name.
    return text.compare(p, 2, "//") != 0 && text.compare(p, 2, "/*") != 0;
}

// False only when there is no open source, or when the caret is already on its tag line there.
bool TagJump::CanBackTagJump(CQuilloDocCore* doc) {
    return SourceOpen() && (m_source != doc || m_tagLine != m_source->GetBuffer()->caretLine);
}

// With wrapping allowed, an open source is enough. Otherwise there must be another line in that
// direction, whether or not it holds a tag.
bool TagJump::CanNextTagJump(bool upward) {
    if (!SourceOpen()) return false;
    LINENODE* caret = m_source->GetBuffer()->caretLine;
    if (m_host.Settings().GetInt(kEnv, "SrchFinishTopEnd", 1)) return true;
    return caret && (upward ? GetPrevLine(caret, false) : GetNextLine(caret, false)) != nullptr;
}

// Jumps from the caret line of doc to the file it names. doc becomes the source only once its line
// has parsed, so a failed attempt keeps the earlier source. It must be set before
// FindTagJumpDocument, which reads m_source for the remembered choices and the output-window test.
bool TagJump::OnTagJump(CQuilloDocCore& doc) {
    m_listings.clear();
    TagLine t = ParseTagLine(doc, doc.GetBuffer()->caretLine);
    if (t.result == 0 || t.result == 3) return false;
    SetTagJumpSource(&doc);
    m_pendingE1013 = false;
    m_host.RefreshCaret(doc);
    CQuilloDocCore* target = FindTagJumpDocument(t.file, t.line);
    if (!target || target == kCancelled) return false;
    ReportPendingE1013(2500);
    m_host.ActivateDocWindow(*target);
    JumpToLineNumber(t.line, target);
    m_host.ShowTagText(m_tagText);
    m_host.RecordKeyword(kKeywordTagJump);
    return true;
}

// Walks from the source's caret line to the next line that has both a file and a number, and moves
// the caret there. Lines naming a file alone are passed over. The caret stays where it was when
// nothing is found or the user declines to wrap, and wrapping happens at most once.
bool TagJump::FindNextTagLine(bool upward, TagLine& found) {
    if (!m_source) return false;
    CQuilloBuffer& b = *m_source->GetBuffer();
    LINENODE* cur = b.caretLine;
    int steps = 0;
    bool wrapped = false;
    LINENODE* wrapLine = nullptr;
    int wrapNumber = 1;
    for (int guard = 0; cur && guard < 2 * kMaxWalk; ++guard) {
        cur = upward ? GetPrevLine(cur, false) : GetNextLine(cur, false);
        if (!cur) {
            if (wrapped || !m_host.Settings().GetInt(kEnv, "SrchFinishTopEnd", 1)) return false;
            const int code = m_host.AskWrap(upward ? kMsgWrapToBottom : kMsgWrapToTop);
            // The code of the running command also counts as yes, besides the dialog's own yes.
            const bool yes = code == kEndYes || code == (upward ? kCmdUpwardNextTagJump : kCmdNextTagJump);
            if (!yes) return false;
            if (upward) {
                wrapLine = b.firstLine;
                wrapNumber = 1;
                for (int n = 0; wrapLine && n < kMaxWalk; ++n) {
                    LINENODE* next = GetNextLine(wrapLine, false);
                    if (!next) break;
                    wrapLine = next;
                    ++wrapNumber;
                }
            } else {
                wrapLine = b.firstLine;
                wrapNumber = 1;
            }
            cur = wrapLine;
            // The wrap line is itself a candidate, so the increment below must bring its step
            // count to 0.
            steps = -1;
            wrapped = true;
        }
        ++steps;
        TagLine t = ParseTagLine(*m_source, cur);
        if (t.result != 2) continue;
        found = t;
        if (wrapped) {
            b.SetCaretLine(wrapLine, true);
            b.SetCaretLineNumber(wrapNumber);
        }
        b.SetCaretColumn(0);
        b.SetCaretLine(cur, true);
        b.SetCaretLineNumber(b.caretLineNumber + (upward ? -steps : steps));
        m_host.ShowLine(*m_source, cur);
        m_host.RefreshCaret(*m_source);
        return true;
    }
    return false;
}

// The source's caret has already moved to the found tag when the target is opened, so after a
// failed open the next call goes on from there.
bool TagJump::OnNextTagJump(bool upward) {
    if (!SourceOpen()) return false;
    m_listings.clear();
    TagLine t;
    if (!FindNextTagLine(upward, t)) return false;
    CQuilloDocCore* target = FindTagJumpDocument(t.file, t.line);
    if (!target || target == kCancelled) return false;
    ReportPendingE1013(upward ? 2502 : 2501);
    m_host.ActivateDocWindow(*target);
    JumpToLineNumber(t.line, target);
    m_host.ShowTagText(m_tagText);
    m_host.RecordKeyword(upward ? kKeywordUpwardNextTag : kKeywordNextTagJump);
    return true;
}

bool TagJump::OnBackTagJump() {
    if (!SourceOpen()) return false;
    m_host.ActivateDocWindow(*m_source);
    CQuilloBuffer& b = *m_source->GetBuffer();
    LINENODE* target = b.firstLine;
    int n = 0;
    // The tag line may have been deleted since the jump, so m_tagLine is only compared with the
    // lines that exist now, never followed. If it is gone, the return goes to the document's first
    // line.
    for (LINENODE* l = b.firstLine; l && n < kMaxWalk; l = GetNextLine(l, true), ++n)
        if (l == m_tagLine) {
            target = l;
            break;
        }
    if (!target) return false;
    m_source->UpdateChangedLines();
    m_source->OpenParentLayers(target);
    m_host.ShowLine(*m_source, target);
    b.SetCaretColumn(0);
    m_host.RefreshCaret(*m_source);
    m_host.RecordKeyword(kKeywordBackTagJump);
    return true;
}

} // namespace q3v::ide
