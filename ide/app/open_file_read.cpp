// Opening a file for reading, and reading a plain text file as level-1 lines.
#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/document/doc_messages.h"
#include "ide/document/quillo_doc.h"
#include "ide/util/file_util.h"
#include "platform/file_lock.h"

#include <algorithm>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace q3v::ide::app {

namespace {

// SplitPath gets nullptr for the folder because only the name is wanted. The messages built with
// this show the short name, while the not-found message carries the full path.
std::string FileNameOf(const std::string& path) {
    std::string name;
    CFileUtil::SplitPath(path, nullptr, &name);
    return name;
}

// Owns one descriptor and closes it on every way out of the scope. Copying is deleted because two
// owners would close the same number twice, and by the second close it could belong to another
// open file.
class FdCloser {
public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser() { ::close(fd_); }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

private:
    int fd_;
};

} // namespace

// Another process editing the file holds its lock; reading it is still safe, so the open
// goes on and only tells the user (the document then cannot be saved over the other's work).
int CQuilloApp::OpenFileForReading(CQuilloDoc& doc, const std::string& path, bool notify) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    // A directory can be opened with O_RDONLY, so a good descriptor is not enough. The type comes
    // from the descriptor itself, which leaves no gap between looking at the path and opening it.
    if (fd < 0 || ::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        if (fd >= 0) ::close(fd);
        m_messages.ShowMessageBox(kMsgFileNotFound, 0, {path}, 0);
        return -1;
    }
    // With notify false a locked file opens without a message and the buffer's state is left
    // alone. The descriptor is returned either way, and the caller must close it.
    if (platform::file_locked_by_other(path) && notify) {
        m_messages.ShowMessageBox(kMsgFileUsedByOther, 0, {FileNameOf(path)}, 0);
        doc.GetBuffer()->SetReadOnly(false);
    }
    return fd;
}

// Drives ReadTextFileConverted through its phases on one descriptor: kReadOpen, kReadNext once for
// each line, kReadClose. Returns 1 when the document is filled and 0 after a failure.
int CQuilloApp::ReadTextFile(CQuilloDoc& doc, ProgressBar* bar, const std::string& path,
                             int lineNumber) {
    const int fd = OpenFileForReading(doc, path, true);
    if (fd < 0) return 0;
    // Declared before readerCloser and so destroyed after it: the kReadClose call still gets an
    // open descriptor.
    FdCloser closer(fd);
    CQuilloBuffer& b = *doc.GetBuffer();
    struct stat st;
    if (::fstat(fd, &st) == 0) b.SetFileTime(st.st_mtime);
    if (!doc.ReadTextFileConverted(fd, bar, nullptr, kReadOpen, nullptr)) {
        m_messages.ShowMessageBox(kMsgOutOfMemory, 0, {}, 0);
        return 0;
    }
    // Built only after kReadOpen has succeeded, so each successful open phase is paired with one
    // close phase, on the error returns below as well.
    struct ReaderCloser {
        CQuilloDoc& doc;
        int fd;
        ~ReaderCloser() { doc.ReadTextFileConverted(fd, nullptr, nullptr, kReadClose, nullptr); }
    } readerCloser{doc, fd};

    std::vector<char> buf;
    try {
        buf.assign(kWorkBufferLineBytes, '\0');
    } catch (const std::bad_alloc&) {
        m_messages.ShowMessageBox(kMsgOutOfMemory, 0, {}, 0);
        return 0;
    }
    // Each line read goes after the one before; the document holds them from the first on,
    // so a failure part-way leaves them to the caller's discard.
    LINENODE* last = nullptr;
    int count = 0;
    // Links one more level-1 line at the end. The first one also becomes the first, top and caret
    // line of the buffer. A line is already linked and counted when storing its text fails.
    auto add = [&](const char* text) {
        LINENODE* line = doc.AllocLine();
        if (!line) return false;
        line->level = 1;
        if (last) {
            last->next = line;
            line->back = last;
        } else {
            b.firstLine = b.topLine = line;
            b.SetCaretLine(line, false);
        }
        last = line;
        ++count;
        return doc.SetLineText(line, 0, text) != 0;
    };
    int nul = 0, anyNul = 0;
    int res = kReadMore;
    while (res == kReadMore && count < kMaxWalk) {
        nul = 0;
        res = doc.ReadTextFileConverted(fd, nullptr, buf.data(), kReadNext, &nul);
        if (res == kReadFailed) {
            // A read error part-way must not pass for the whole file.
            m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, 0);
            return 0;
        }
        anyNul |= nul;
        if (!add(buf.data())) return 0;
        // Text that closes with a line end gets one more, empty line: "a\r\nb\r\n" becomes a, b
        // and an empty line, so count is 3.
        if (res == kReadLastThenEmpty && !add("")) return 0;
    }
    const ReadFindings findings = doc.LastReadFindings();
    doc.nulFound = anyNul != 0;
    doc.utf8Bom = findings.utf8Bom;
    doc.readLineEnd = doc.lineEnd;
    if (anyNul) {
        b.SetReadOnly(false);
        b.SetBinaryFile();
        m_messages.ShowMessageBox(kMsgBinaryFileRead, 0, {FileNameOf(path)}, 0);
    }
    // A character without a CP932 form would be lost by a save.
    if (findings.firstUnmappedLine) {
        b.SetReadOnly(false);
        m_messages.ShowMessageBox(kMsgUnmappedCharacter, 0,
                                  {path, std::to_string(findings.firstUnmappedLine)},
                                  kMbIconInformation);
    }
    if (findings.firstSplitLine)
        m_messages.ShowMessageBox(kMsgLinesSplit, 0,
                                  {path, std::to_string(findings.firstSplitLine)},
                                  kMbIconInformation);
    PlaceTextCaret(doc, path, lineNumber, count);
    if (m_services.SourceControlOn()) m_services.QueryVssStatus(doc, path);
    // The view starts at the top of the file even when the caret was placed further down.
    b.topLine = b.firstLine;
    b.SetTextDocument();
    b.tabWidth = EnvInt("Tab", b.tabWidth);
    return 1;
}

void CQuilloApp::PlaceTextCaret(CQuilloDoc& doc, const std::string& path, int lineNumber,
                                int lineCount) {
    CQuilloBuffer& b = *doc.GetBuffer();
    int line = 1, column = 0;
    if (lineNumber != 0) {
        if (lineNumber > 0 && lineNumber <= lineCount) line = lineNumber;
    } else {
        int recentLine = 0, recentColumn = -1;
        if (m_services.FindRecentRecord(path, recentLine, recentColumn) && recentLine > 0 &&
            recentColumn >= 0 && recentLine <= lineCount) {
            line = recentLine;
            column = std::min(recentColumn, kMaxLineBytes - 1);
        }
    }
    LINENODE* l = b.firstLine;
    for (int n = 1; n < line && l; ++n) l = l->next;
    b.SetCaretLine(l ? l : b.firstLine, false);
    b.SetCaretLineNumber(l ? line : 1);
    b.SetCaretColumn(column);
}

} // namespace q3v::ide::app
