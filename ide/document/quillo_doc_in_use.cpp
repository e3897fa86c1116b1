// Whether another program holds the document's file: it then holds the file's advisory
// lock (our own locks never count).
#include "ide/document/quillo_doc.h"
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
    inUseChecked = true;
    CQuilloBuffer* b = GetBuffer();
    std::error_code ec;
    if (b->IsUntitled() || b->pathName.empty() || !std::filesystem::exists(b->pathName, ec))
        return 0;
    if (!platform::file_locked_by_other(b->pathName)) {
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
    if (!inUseChecked && CheckDocFileInUse() == 2) return;
    if (editLock.Acquire(b.pathName)) b.SetFileLocked();
}

void CQuilloDoc::UnlockDocFile() {
    CQuilloBuffer& b = *GetBuffer();
    std::error_code ec;
    if (b.IsUntitled() || !b.IsFileLocked() || !std::filesystem::exists(b.pathName, ec)) return;
    editLock.Release();
    b.ClearFileLocked();
}

} // namespace q3v::ide
