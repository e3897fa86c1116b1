// Whether another program holds the document's file: it then holds the file's advisory
// lock (our own locks never count); the edit lock, and the bookkeeping of a changed line
// that takes it.
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/line_watch.h"
#include "ide/util/messages.h"
#include "ide/editor/quillo_buffer.h"
#include "platform/file_lock.h"

#include <filesystem>

namespace q3v::ide {

namespace {

inline constexpr int kDetailHeldByOther = 1980;
inline constexpr int kHeldByOther = 2;

} // namespace

int CQuilloDoc::CheckDocFileInUse() {
    // Set before any early return, so even a check that finds nothing to test counts as done, and
    // LockDocFile then skips its own check.
    inUseChecked = true;
    CQuilloBuffer* b = GetBuffer();
    std::error_code ec;
    if (b->IsUntitled() || b->pathName.empty() || !std::filesystem::exists(b->pathName, ec))
        return 0;
    if (!platform::file_locked_by_other(b->pathName)) {
        // Finding the file free ends the stretch, so the next program to take the lock is reported
        // again.
        b->inUseWarned = 0;
        return 0;
    }
    if (!b->inUseWarned) {
        Messages().ShowMessageBox(kMsgFileInUse, kDetailHeldByOther, {}, kMbIconError);
        b->inUseWarned = 1;
        b->SetReadOnly(false);
        UpdateTitle();
    }
    return kHeldByOther;
}

void CQuilloDoc::LockDocFile() {
    CQuilloBuffer& b = *GetBuffer();
    std::error_code ec;
    if (b.IsUntitled() || b.IsFileLocked() || b.IsReadOnly() || b.pathName.empty() ||
        !std::filesystem::exists(b.pathName, ec))
        return;
    // This check runs only if none has run yet. After that, a lock held elsewhere shows up only as
    // a failed Acquire below, with no message.
    if (!inUseChecked && CheckDocFileInUse() == 2) return;
    if (editLock.Acquire(b.pathName)) b.SetFileLocked();
}

void CQuilloDoc::UnlockDocFile() {
    CQuilloBuffer& b = *GetBuffer();
    std::error_code ec;
    // If the file is gone, both the mark and the lock stay as they are.
    if (b.IsUntitled() || !b.IsFileLocked() || !std::filesystem::exists(b.pathName, ec)) return;
    editLock.Release();
    b.ClearFileLocked();
}

// Called with null, it marks the document changed and tries for the edit lock, but skips the work
// for a single line.
void CQuilloDoc::NoteLineChanged(LINENODE* line) {
    CQuilloBuffer& b = *GetBuffer();
    b.SetAutoSavePending();
    if (b.SetModified()) UpdateTitle();
    if (!b.IsFileLocked()) LockDocFile();
    if (!line) return;
    MarkLineModified(line);
    if (s_lineWatch) s_lineWatch->LineChanged(*this, line);
}

// Both ends are included. If last is null or never reached, the walk goes on until GetNextLine
// returns null.
void CQuilloDoc::MarkLinesChanged(LINENODE* first, LINENODE* last) {
    for (LINENODE* l = first; l; l = GetNextLine(l, true)) {
        NoteLineChanged(l);
        if (l == last) break;
    }
}

} // namespace q3v::ide
