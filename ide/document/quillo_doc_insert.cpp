// Inserting a file at the caret line: plain text, a layered document file (its pictures
// renumbered after the document's), an INI-style document or one member content file. Each
// form builds a detached run of lines that goes in front of the caret line as one undo step;
// a failure frees the run and leaves the document as it was.
#include "ide/document/doc_messages.h"
#include "ide/util/ascii_case.h"
#include "ide/document/qlw_format.h"
#include "ide/document/qlw_ini.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/undo_record.h"
#include "ide/util/file_util.h"
#include "platform/open_file.h"
#include "ide/util/messages.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

namespace {

constexpr std::string_view kEnv = "Quillo_Env";
// The first line counts towards this limit of 2,097,152 lines.
constexpr int kMaxInsertLines = 0x200000;

// Closes the descriptor on every way out of the scope. It must not be copied, since each copy
// would close the same descriptor.
struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

// The buffer's path names the inserted file while its members or records are read.
struct PathSwap {
    CQuilloBuffer& b;
    // A copy, not a reference, because the constructor overwrites the buffer's path right after
    // taking it.
    std::string own;
    PathSwap(CQuilloBuffer& buffer, const std::string& path) : b(buffer), own(buffer.pathName) {
        b.pathName = path;
    }
    // The callers end this scope before FinishInsert, so the title update and the view notice
    // there run with the document's own path back in place.
    ~PathSwap() { b.pathName = own; }
};

} // namespace

// The extension alone, compared without regard to case, picks the reader. Anything unknown, and a
// file with no extension, is read as text.
bool CQuilloDoc::InsertFile(const std::string& path, bool layer, ProgressBar* progress) {
    std::string ext;
    if (!CFileUtil::GetExtension(path, ext)) ext.clear();
    const std::string backupExt = m_settings.GetString(kEnv, "BkFileExt_QLW", ".bkl");
    CQuilloBuffer& b = *m_buffer;
    // Without the test for an empty ext, a blank backup setting would match every file that has no
    // extension.
    if (EqualNoCase(ext, ".qlw") || (!ext.empty() && EqualNoCase(ext, backupExt))) {
        // Copied because the readers swap b.pathName while they still use this value; a reference
        // would turn into the inserted file's path.
        const std::string own = b.pathName;
        if (IsIniStyleDocument(path)) return InsertIniDocument(path, own, progress, layer);
        return InsertNativeFile(path, own, progress, layer);
    }
    if (EqualNoCase(ext, ".qlm") || EqualNoCase(ext, ".bkm"))
        return InsertMultiFileDocument(path, progress, layer);
    return InsertTextFile(path, progress, layer);
}

// Takes a detached run of siblings starting at head. On false the run still belongs to the caller,
// which must free it; on true it is part of the document.
bool CQuilloDoc::FinishInsert(LINENODE* head, bool layer) {
    CQuilloBuffer& b = *m_buffer;
    // Found before linking: afterwards the siblings would run on into the document's own lines,
    // and the selection and the undo record would cover too much.
    LINENODE* last = GetLastSibling(head);
    const bool caretWasTop = b.caretLine && b.caretLine == b.topLine;
    if (!InsertLineBlock(head)) {
        m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
        return false;
    }
    // The range is selected only for the host's layering call, and the block marks are dropped
    // straight after it.
    if (layer) {
        SelectLineRange(head, last, 0);
        m_host.AutoLayerInsertedLines(*this);
        b.blockStartLine = b.blockEndLine = nullptr;
    }
    if (!IsRecordingOff()) {
        UNDOREC r;
        InitUndoRecord(r);
        r.kind = kUndoInsertLines;
        // Read after linking, when head->back is set by the run's place in the document; the
        // detached head has no such neighbour.
        r.anchorLine = head->back;
        r.runFirst = head;
        r.runLast = last;
        AddUndoRecord(r);
    }
    b.caretX = 0;
    b.SetSelectionMode(kSelNone);
    CountVisibleLines();
    // The caret line was the top one, so the new lines in front of it would lie above the view;
    // starting the view at head shows them.
    if (caretWasTop) b.topLine = head;
    b.caretColumn = 0;
    b.caretLineNumber = VisibleLineNumber(b.caretLine);
    b.SetModified();
    UpdateTitle();
    if (s_pViewLinks) s_pViewLinks->LinesInserted(*this, head, caretWasTop);
    return true;
}

// The converting reader is driven by one function in three modes: kReadOpen once, kReadNext for
// each line, kReadClose at the end. The run grows line by line from head, and the document is not
// touched until FinishInsert.
bool CQuilloDoc::InsertTextFile(const std::string& path, ProgressBar* progress, bool layer) {
    const int fd = platform::open_read_fd(path);
    if (fd < 0) {
        m_messages.ShowMessageBox(kMsgFileNotFound, 0, {path}, kMbIconError);
        return false;
    }
    FdCloser closer{fd};
    if (!ReadTextFileConverted(fd, progress, nullptr, kReadOpen, nullptr)) {
        m_messages.ShowMessageBox(kMsgOutOfMemory, 0, {}, kMbIconError);
        return false;
    }
    // Declared after closer and so destroyed before it: the reader is closed while the descriptor
    // is still open.
    struct ReaderCloser {
        CQuilloDoc& doc;
        int fd;
        ~ReaderCloser() { doc.ReadTextFileConverted(fd, nullptr, nullptr, kReadClose, nullptr); }
    } readerCloser{*this, fd};
    std::string buf(kWorkBufferLineBytes, '\0');
    LINENODE* head = nullptr;
    auto fail = [&] {
        if (head) FreeLines(head);
        return false;
    };
    int nul = 0;
    auto next = [&] {
        // Zeroed before each read, so a short line can't keep the tail of a longer one before it.
        buf.assign(kWorkBufferLineBytes, '\0');
        return ReadTextFileConverted(fd, nullptr, buf.data(), kReadNext, &nul);
    };
    head = AllocLine();
    if (!head) return false;
    head->level = 1;
    int r = next();
    // The header line of a member source names its document: it is not inserted.
    {
        std::string upper(buf.data());
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        // Both marks must be in the first line, in any letter case. The following line then
        // becomes the head of the run.
        if (r != kReadFailed && upper.find('~') != std::string::npos &&
            upper.find(".QLW") != std::string::npos)
            r = next();
    }
    // Covers the first read as well as the second one made after a skipped header.
    if (r == kReadFailed) {
        m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
        return fail();
    }
    if (!SetLineText(head, 0, buf.data())) return fail();
    // A file's last line end (the reader's empty line after a CR LF or CR file) is not a
    // line of its own here: the inserted lines stand in front of the caret line, which ends
    // the last of them. So a file inserts the same lines whatever its line ends.
    LINENODE* prev = head;
    int taken = 1;
    // r belongs to the line read last and tells whether another follows. If the reader answers
    // kReadMore for lines one and two but not for three, the loop runs twice and taken ends at 3.
    while (r == kReadMore && taken < kMaxInsertLines) {
        LINENODE* l = AllocLine();
        if (!l) return fail();
        r = next();
        if (r == kReadFailed || !SetLineText(l, 0, buf.data())) {
            // l is not linked into the run yet, so fail() would not free it.
            FreeLine(l);
            if (r == kReadFailed) m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
            return fail();
        }
        InsertLinesAfter(prev, l);
        prev = l;
        ++taken;
    }
    if (!FinishInsert(head, layer)) return fail();
    return true;
}

bool CQuilloDoc::InsertNativeFile(const std::string& path, const std::string& ownPath,
                                  ProgressBar* progress, bool layer) {
    CQuilloBuffer& b = *m_buffer;
    std::string opened;
    const int fd = platform::open_read_fd(path, &opened);
    if (fd < 0) {
        m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
        return false;
    }
    FdCloser closer{fd};
    QlwHeader h;
    // Only a sound layered document file of ours is read as records.
    if (!ReadQlwHeader(fd, h)) {
        m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
        return false;
    }
    LINENODE* head = AllocLine();
    if (!head) return false;
    head->level = 1;
    // These two lists are filled afresh for the inserted file, while objectItems keeps the
    // document's own pictures and is only added to.
    objectLines.clear();
    objectNumbers.clear();
    const size_t itemsBefore = objectItems.size();
    // Takes back only what this insert added: with 4 pictures before and 7 now, the last 3 go and
    // the first 4 stay.
    auto dropNewItems = [&] {
        while (objectItems.size() > itemsBefore) objectItems.pop_back();
    };
    {
        PathSwap swap(b, opened);
        bool objects = false;
        if (!ReadNativeRecords(fd, h, progress, head, &objects)) {
            objectLines.clear();
            objectNumbers.clear();
            FreeLines(head);
            return false;
        }
        if (objects) {
            std::string section;
            ReadObjectSection(fd, h.U32(kQlwObjectOffset), section);
            // The file's pictures follow the document's own in number; a foreign section
            // costs only the inserted object lines.
            BindEmbeddedObjects(section, true, false);
        }
    }
    (void)ownPath;
    // The pictures are already bound at this point, so a refused insert has to undo them as well
    // as the lines.
    if (!FinishInsert(head, layer)) {
        dropNewItems();
        FreeLines(head);
        return false;
    }
    return true;
}

bool CQuilloDoc::InsertIniDocument(const std::string& path, const std::string& ownPath,
                                   ProgressBar* progress, bool layer) {
    CQuilloBuffer& b = *m_buffer;
    iniBackupCopy = false;
    std::string opened = path;
    // Uses the name as found on disk when only the letter case differs; otherwise the given path
    // stands.
    if (auto found = platform::find_nocase(path)) opened = *found;
    LINENODE* head = AllocLine();
    if (!head) return false;
    head->level = 1;
    std::string ext;
    CFileUtil::GetExtension(opened, ext);
    if (!ext.empty() && EqualNoCase(ext, m_settings.GetString(kEnv, "BkFileExt_QLW", ".bkl")))
        iniBackupCopy = true;
    // Reading the members may add sources, so a failure cuts the list back to this length.
    const size_t sourcesBefore = memberSources.size();
    auto fail = [&] {
        memberSources.resize(sourcesBefore);
        FreeLines(head);
        return false;
    };
    {
        PathSwap swap(b, opened);
        // Source paths are based on the document's own path, or on the inserted file's when the
        // document has none.
        m_iniSourceBase = ownPath.empty() ? opened : ownPath;
        const IniReader ini(opened);
        const IniClosedList list = ReadIniClosedList(ini);
        const std::string title = DecodeIniEscapes(ini.Value("QLW", "Title", kIniTextBytes));
        bool ok = SetLineString(head, 0, title.substr(0, kIniTextBytes)) != 0;
        // A failed title leaves count at 0 but ok false, so the broken-file message below is kept
        // for a file that lists no members.
        const int count = ok ? GetIniMemberCount(opened) : 0;
        if (ok && count == 0) {
            m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
            ok = false;
        }
        ok = ok && ReadMultiFileDocument(head, opened, count, list, progress);
        // Cleared before ok is tested, so a failed read doesn't leave the base behind for a later
        // one.
        m_iniSourceBase.clear();
        if (!ok) return fail();
    }
    if (b.caretLine && b.caretLine->level == 1) {
        // If this allocation fails, the insert simply goes on without the empty child line.
        if (LINENODE* empty = AllocLine()) {
            InsertChildLines(head, empty, true);
            CloseTitle(head);
        }
    }
    if (!FinishInsert(head, layer)) return fail();
    return true;
}

bool CQuilloDoc::InsertMultiFileDocument(const std::string& path, ProgressBar* progress,
                                         bool layer) {
    const int fd = platform::open_read_fd(path);
    if (fd < 0) {
        m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
        return false;
    }
    FdCloser closer{fd};
    iniBackupCopy = false;
    // A temporary holder: the reader hangs the content lines on it, and it never reaches the
    // document itself.
    LINENODE* root = AllocLine();
    if (!root) return false;
    root->level = 1;
    if (!ReadTextFileConverted(fd, progress, nullptr, kReadOpen, nullptr)) {
        FreeLines(root);
        m_messages.ShowMessageBox(kMsgOutOfMemory, 0, {}, kMbIconError);
        return false;
    }
    int64_t count = 0;
    const int r = ReadMemberContentLines(fd, root, false, false, count, nullptr, progress);
    // Closed before r is looked at, so success and failure both end the reader.
    ReadTextFileConverted(fd, nullptr, nullptr, kReadClose, nullptr);
    if (!r) {
        FreeLines(root);
        m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
        return false;
    }
    // The run starts at the holder's next sibling if there is one, otherwise at its first child.
    LINENODE* head = root->next ? root->next : root->firstChild;
    // The holder is cut loose from the run before it is freed, and head->back is cleared because
    // it could still point at the freed holder.
    root->next = nullptr;
    root->firstChild = nullptr;
    FreeLine(root);
    head->back = nullptr;
    if (!FinishInsert(head, layer)) {
        FreeLines(head);
        return false;
    }
    return true;
}

} // namespace q3v::ide
