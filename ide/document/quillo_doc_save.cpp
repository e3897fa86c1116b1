// Writing a document as a plain-text file: into a temporary beside the target, then put in
// place by the commit.
#include "ide/document/doc_messages.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/temp_writer.h"
#include "ide/document/work_buffers.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <cstring>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace q3v::ide {

namespace {

constexpr std::string_view kEnv = "Quillo_Env";

} // namespace

// Cuts the blanks at the end of a Shift-JIS text: spaces, tabs and the two-byte full-width space.
// runStart marks where the current run of blanks began and is reset by any other character, so
// only a run reaching the end is cut: "ab \t" becomes "ab", and a text of blanks becomes empty.
// The walk goes forward because bytes cannot be paired from the end: in 82 81 40 the last two look
// like a full-width space but are the second half of one character and an "@".
void TrimTrailingBlanks(std::string& text) {
    size_t runStart = std::string::npos;
    for (size_t i = 0; i < text.size();) {
        const uint8_t b = uint8_t(text[i]);
        if (b == ' ' || b == '\t') {
            if (runStart == std::string::npos) runStart = i;
            ++i;
        } else if (IsSjisLead(b) && i + 1 < text.size()) {
            // 81 40 is the full-width space. A lead byte with nothing after it never gets here and
            // counts as ordinary text.
            if (b == 0x81 && uint8_t(text[i + 1]) == 0x40) {
                if (runStart == std::string::npos) runStart = i;
            } else {
                runStart = std::string::npos;
            }
            i += 2;
        } else {
            runStart = std::string::npos;
            ++i;
        }
    }
    if (runStart != std::string::npos) text.resize(runStart);
}

// Replaces the line, held in Shift-JIS, by its bytes in the document's encoding. The result is 1
// for EUC, JIS and UTF-8 and 0 for UTF-16 and for text left as it is; it is not a sign of success.
// byteCount is written only in the two cases that return 0.
int CQuilloDoc::ConvertLineForSave(std::string& line, int* byteCount, bool firstLine) {
    std::string out;
    switch (encoding) {
    case kEncEuc:
        SjisToEuc(line, out);
        line.swap(out);
        return 1;
    case kEncJis:
        SjisToJis(line, out);
        line.swap(out);
        return 1;
    case kEncUnicode:
        // The byte order mark is put into `out` before the conversion, which relies on the
        // converter appending to it.
        if (firstLine) out = "\xff\xfe";
        SjisToUtf16(line, out);
        line.swap(out);
        if (byteCount) *byteCount = int(line.size()) + 2;
        return 0;
    case kEncUtf8:
        if (firstLine && utf8Bom) out = "\xef\xbb\xbf";
        SjisToUtf8(line, out);
        line.swap(out);
        return 1;
    default:
        if (byteCount) *byteCount = 0;
        return 0;
    }
}

// Leaves out CR only for an LF document and LF only for a CR document; without useDocumentStyle
// both are written. In UTF-16 each is followed by a zero byte, low byte first. The result is the
// length of the whole text, not of what was added.
int CQuilloDoc::AppendLineEnd(std::string& text, bool useDocumentStyle) {
    const bool unicode = encoding == kEncUnicode;
    auto put = [&](char c) {
        text += c;
        if (unicode) text += '\0';
    };
    if (!(useDocumentStyle && lineEnd == kEolLf)) put('\r');
    if (!(useDocumentStyle && lineEnd == kEolCr)) put('\n');
    return int(text.size());
}

// Gives the number, from 1, of the first line that EUC cannot hold; badLine is left alone when all
// lines pass.
bool CQuilloDoc::TargetLinesEucSafe(int* badLine) {
    int n = 0;
    std::string text;
    for (LINENODE* l = m_buffer->firstLine; l && n < kMaxWalk; l = GetNextLine(l, true)) {
        ++n;
        GetLineString(l, 0, text);
        if (!EucCanCarry(text)) {
            *badLine = n;
            return false;
        }
    }
    return true;
}

// With error 0 the message names the path alone, without a system reason.
void CQuilloDoc::ShowWriteFailure(const std::string& path, int error) {
    std::vector<std::string> details{path};
    if (error != 0) details.push_back(std::strerror(error));
    m_messages.ShowMessageBox(kMsgDiskWriteFailed, 0, details, kMbIconError);
}

// Returns 1 when the file is in place and 0 after a failure. A failing close is thrown as
// std::system_error instead, so callers need to catch it, as SaveInPlace does.
int CQuilloDoc::SaveTextFile(const std::string& path, ProgressBar* progress, bool noBackup) {
    WorkBufferLease work(AppWorkBuffers());
    if (!work) return 0;
    // Checked before the lock is let go and before a temporary exists, so a refusal has nothing to
    // undo.
    if (encoding == kEncEuc) {
        int bad = 0;
        if (!TargetLinesEucSafe(&bad)) {
            m_messages.ShowMessageBox(kMsgEucCannotCarry, 0, {std::to_string(bad)}, kMbIconError);
            return 0;
        }
    }
    // The edit lock is let go for the save and taken again on every way out.
    struct Relock {
        // Path and state are copied before Release. Being declared before the temporary's guard,
        // this object is destroyed after it, so the temporary is dealt with before the lock is
        // taken again.
        EditLock& lock;
        std::string path;
        bool held;
        ~Relock() {
            if (held) lock.Acquire(path);
        }
    } relock{editLock, editLock.Path(), editLock.Held()};
    editLock.Release();

    int fd = -1;
    const std::string temp = CreateTempBeside(path, &fd);
    if (temp.empty()) {
        ShowWriteFailure(path, errno);
        return 0;
    }
    // Closes and removes the temporary on every early way out, a thrown error included, until
    // `keep` says that the commit has dealt with it.
    struct TempGuard {
        FileOps& ops;
        std::string path;
        int fd;
        bool keep = false;
        ~TempGuard() {
            if (fd >= 0) ::close(fd);
            if (!keep) ops.Unlink(path.c_str());
        }
    } guard{*m_ops, temp, fd};
    // Read before the commit replaces the target, because the new file takes over the old
    // permission bits.
    struct stat old;
    const bool hadTarget = ::stat(path.c_str(), &old) == 0;

    int total = 0;
    for (LINENODE* l = m_buffer->firstLine; l && total < kMaxWalk; l = GetNextLine(l, true))
        ++total;
    const bool trim = m_settings.GetInt(kEnv, "SpcTabDel", 0) && !autoSaving;
    TempWriter out(fd, m_writeFault);
    int done = 0, steps = 0;
    std::string text;
    const int rule = readLineEnd != kEolUnknown ? readLineEnd : lineEnd;
    for (LINENODE* l = m_buffer->firstLine; l && done < kMaxWalk; l = GetNextLine(l, true)) {
        ++done;
        // Steps follow the percentage of lines done: with three lines the bar stands at 33, 66 and
        // 100.
        if (progress)
            for (; steps < done * 100 / total && steps < 100; ++steps) progress->StepIt();
        GetLineString(l, 0, text);
        if (trim) {
            const size_t before = text.size();
            TrimTrailingBlanks(text);
            // The trimmed text goes back into the document too, so that it matches the file. The
            // caret may then lie past the end of its line, which SaveInPlace corrects.
            if (text.size() != before) SetLineString(l, 0, text);
        }
        const bool last = GetNextLine(l, true) == nullptr;
        // An empty last line stands for the line end of the line before it (the reader's
        // result 3), so nothing is written for it.
        const bool skip = last && text.empty() && (rule == kEolCrLf || rule == kEolCr);
        if (skip) text.clear();
        // Also run for a skipped line: a document of one empty line still gets its byte order mark
        // this way.
        ConvertLineForSave(text, nullptr, done == 1);
        if (!skip) {
            // This escape switches back to ASCII, so that no line leaves a two-byte set active for
            // its line end or the next line.
            if (encoding == kEncJis) text += "\x1b(B";
            AppendLineEnd(text, true);
        }
        out.Put(text);
    }
    // With no lines at all the loop never ran, so the byte order mark, if the encoding has one, is
    // written here.
    if (!m_buffer->firstLine) {
        text.clear();
        ConvertLineForSave(text, nullptr, true);
        out.Put(text);
    }
    out.Flush();
    if (progress)
        for (; steps < 100; ++steps) progress->StepIt();
    ::fchmod(fd, hadTarget ? (old.st_mode & 07777) : (0666 & ~[] {
        // The mask can be read only by setting it, so it is set to 0 and put back at once. A new
        // file gets 0666 without the masked bits, for instance 0644 under a mask of 022.
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }()));
    // A write error may be reported only on closing, so the result is checked before the commit.
    // The guard's descriptor is cleared before the throw, which keeps it from closing twice while
    // it still removes the temporary.
    const int closed = ::close(fd);
    guard.fd = -1;
    if (closed != 0) throw std::system_error(errno, std::generic_category(), "close");

    const bool backup = m_settings.GetInt(kEnv, "BuckUpFile", 1) && !noBackup && !autoSaving;
    const std::string ext = m_settings.GetString(kEnv, "BkFileExt_TEXT", ".bak");
    CommitContext ctx{m_messages, m_settings, *m_ops};
    // Cleared so that a commit failing without a system error does not show the reason of some
    // earlier call.
    errno = 0;
    if (!CommitTempFile(ctx, path, temp, backup, ext)) {
        guard.keep = true; // the commit has removed it
        ShowWriteFailure(path, errno);
        return 0;
    }
    guard.keep = true;

    CQuilloBuffer& b = *m_buffer;
    if (!autoSaving && !b.autoSaveName.empty()) {
        const std::string rec = m_host.GetAutoSaveRecord(b.autoSaveName);
        // The record holds the copy's path up to the first semicolon; without one the whole record
        // is the path.
        const std::string copy = rec.substr(0, rec.find(';'));
        // Removing the copy needs no change of its permissions.
        if (!copy.empty()) ::unlink(copy.c_str());
        m_host.DeleteAutoSaveRecord(b.autoSaveName);
        b.SetAutoSaveName("");
    }
    b.ClearAutoSavePending();
    b.SetTextDocument();
    // An automatic save leaves the document marked as modified, since the user has not saved it.
    if (!autoSaving) {
        b.ClearModified();
        UpdateTitle();
    }
    m_host.RefreshFunctionInfo(path);
    if (!autoSaving) {
        if (m_settings.GetInt(kEnv, "SaveUndoClr", 0) || m_settings.GetInt(kEnv, "SpcTabDel", 0))
            ClearUndo();
        else
            m_savedUndoPos = b.GetUndoPosition();
    }
    return 1;
}

} // namespace q3v::ide
