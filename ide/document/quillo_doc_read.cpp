// Reading plain-text files into a document.
#include "ide/document/doc_messages.h"
#include "ide/document/quillo_doc.h"
#include "ide/util/file_util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

// Reads a plain-text file into the document's line buffer. LoadTextFile drives m_reader through
// ReadTextFileConverted in the order open, next for each line, close, and builds a separate chain
// of lines from the results. The chain goes into the buffer only once the whole read has
// succeeded; path, file time and findings are set after that, and the messages come last.
CQuilloDoc::CQuilloDoc(MessageSink& messages, SettingsReader& settings, DocumentHost& host)
    : CQuilloDocCore(messages, settings), m_host(host), m_ops(&RealFileOps()) {}

// Only the open call uses the descriptor and the progress bar; only the next call uses the line
// buffer and the NUL flag. An unknown mode returns 0.
int CQuilloDoc::ReadTextFileConverted(int fd, ProgressBar* progress, char* lineBuffer, int mode,
                                      int* nulFlag) {
    switch (mode) {
    case kReadOpen: return m_reader.Open(fd, progress);
    case kReadNext: return m_reader.ReadLine(lineBuffer, nulFlag, encoding, lineEnd);
    case kReadClose: return m_reader.Close();
    default: return 0;
    }
}

bool CQuilloDoc::LoadTextFile(const std::string& path, ProgressBar* progress) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (!AllocInitialBlocks()) return false;
    if (!ReadTextFileConverted(fd, progress, nullptr, kReadOpen, nullptr)) return false;
    LINENODE* first = nullptr;
    LINENODE* last = nullptr;
    bool ok = true;
    // Adds one line at level 1 to the end of the chain. A line whose text cannot be stored is
    // freed here because it is not linked yet, so FreeLines(first) would miss it.
    auto append = [&](const char* text) {
        LINENODE* l = AllocLine();
        if (!l || !SetLineText(l, 0, text)) {
            if (l) FreeLine(l);
            return false;
        }
        l->level = 1;
        if (last) {
            last->next = l;
            l->back = last;
        } else {
            first = l;
        }
        last = l;
        return true;
    };
    char buf[kWorkBufferLineBytes];
    int nul = 0;
    int res = kReadMore;
    for (int lines = 0; res == kReadMore && lines < kMaxWalk; ++lines) {
        res = ReadTextFileConverted(fd, nullptr, buf, kReadNext, &nul);
        if (res == kReadFailed || !append(buf)) {
            ok = false;
            break;
        }
        // A file that ends in an empty line delivers its last text and that empty line in one
        // result, so a second line is added for it.
        if (res == kReadLastThenEmpty && !append("")) ok = false;
    }
    ReadTextFileConverted(fd, nullptr, nullptr, kReadClose, nullptr);
    if (!ok) {
        // The chain is not part of the buffer yet, so it has to be freed here.
        FreeLines(first);
        return false;
    }
    CQuilloBuffer& b = *m_buffer;
    b.firstLine = b.topLine = b.caretLine = first;
    b.SetCaretLineNumber(1);
    CountVisibleLines();
    b.SetTextDocument();
    b.SetPathName(path);
    struct stat st;
    // The time comes from the open descriptor, so it belongs to the file that was read even if the
    // path has been replaced meanwhile.
    if (::fstat(fd, &st) == 0) b.SetFileTime(st.st_mtime);
    nulFound = nul != 0;
    const ReadFindings& f = LastReadFindings();
    utf8Bom = f.utf8Bom;
    readLineEnd = lineEnd;
    // A binary file is read as an open reads it: shown, never to be saved over.
    if (nulFound) {
        b.SetReadOnly(false);
        b.SetBinaryFile();
        std::string name;
        CFileUtil::SplitPath(path, nullptr, &name);
        m_messages.ShowMessageBox(kMsgBinaryFileRead, 0, {name}, kMbIconInformation);
    }
    if (f.firstUnmappedLine) {
        b.SetReadOnly(false);
        m_messages.ShowMessageBox(kMsgUnmappedCharacter, 0,
                                  {path, std::to_string(f.firstUnmappedLine)},
                                  kMbIconInformation);
    }
    if (f.firstSplitLine)
        m_messages.ShowMessageBox(kMsgLinesSplit, 0, {path, std::to_string(f.firstSplitLine)},
                                  kMbIconInformation);
    return true;
}

} // namespace q3v::ide
