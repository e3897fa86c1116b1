// Reading a document's own file again in place: a new line buffer is filled by the reader of
// the file's form while the old one is kept aside, so that a failed read leaves the document
// exactly as it was. The views stop what walks the old lines before the swap and take their
// places back by line number afterwards.
#include "ide/document/doc_messages.h"
#include "ide/util/ascii_case.h"
#include "ide/document/qlw_format.h"
#include "ide/document/qlw_ini.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/util/file_util.h"
#include "platform/open_file.h"
#include "ide/util/messages.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

namespace {

constexpr std::string_view kEnv = "Quillo_Env";

} // namespace

DocumentFileForm DecideDocumentFileForm(const std::string& path, const std::string& backupExt) {
    std::string ext;
    if (!CFileUtil::GetExtension(path, ext)) ext.clear();
    const bool tmp = EqualNoCase(ext, ".TMP");
    // (An empty backup extension makes every name without one a candidate.)
    if (!EqualNoCase(ext, ".qlw") && !EqualNoCase(ext, backupExt) && !tmp)
        return DocumentFileForm::plainText;
    if (IsIniStyleDocument(path)) return DocumentFileForm::iniLayered;
    const int fd = platform::open_read_fd(path);
    if (fd < 0) return DocumentFileForm::unopenable;
    uint8_t head[10] = {};
    const long long got = ReadAt(fd, head, sizeof head, 0);
    ::close(fd);
    if (got >= 4 && IsQlwMagic(head, 4)) return DocumentFileForm::nativeLayered;
    return tmp ? DocumentFileForm::plainText : DocumentFileForm::notLayered;
}

bool CQuilloDoc::ReloadFromDisk(ProgressBar* progress) {
    const std::string path = m_buffer->pathName;
    if (path.empty()) return false;
    const DocumentFileForm form =
        DecideDocumentFileForm(path, m_settings.GetString(kEnv, "BkFileExt_QLW", ".bkl"));
    if (form == DocumentFileForm::unopenable || form == DocumentFileForm::notLayered) {
        m_messages.ShowMessageBox(kMsgFileBroken, 0, {}, kMbIconError);
        return false;
    }
    if (form == DocumentFileForm::plainText && !platform::is_file(path)) {
        m_messages.ShowMessageBox(kMsgFileNotFound, 0, {path}, kMbIconError);
        return false;
    }

    // Nothing may walk the old lines while they are replaced: the views stop their scans
    // and note their places by line number; the old pictures leave their lines.
    if (s_pViewLinks) s_pViewLinks->BeforeBufferSwap(*this);
    if (s_lineWatch) s_lineWatch->LinesReplaced(*this);
    const int32_t oldSavedUndo = SavedUndoPosition();
    std::unique_ptr<CQuilloBuffer> old =
        SwapBuffer(std::make_unique<CQuilloBuffer>(this), 0);
    CQuilloBuffer& n = *m_buffer;
    n.SetPathName(old->pathName);
    n.SetAutoSaveName(old->autoSaveName);
    n.indentWidth = old->indentWidth;
    n.tabWidth = old->tabWidth;
    n.groupResultDoc = old->groupResultDoc;
    n.groupSourceDoc = old->groupSourceDoc;
    // What belongs to the windows rather than to the text: the status display, the views'
    // size in rows and columns and their left column, and the links of read-only copies.
    n.SetCaretStatus(old->GetCaretStatus());
    n.rows = old->rows;
    n.columns = old->columns;
    n.leftColumn = old->leftColumn;
    n.primaryDoc = old->primaryDoc;
    n.copyCount = old->copyCount;
    n.copyNumber = old->copyNumber;

    // What the readers set in the document itself, kept for a failed read.
    std::vector<std::unique_ptr<CQuilloCntrItem>> oldItems = std::move(objectItems);
    objectItems.clear();
    const std::vector<std::string> oldSources = std::move(memberSources);
    memberSources.clear();
    const bool oldSingle = singleSource, oldLinked = linkedSources;
    const int oldNoGeneration = noSourceGeneration;
    const std::string oldSinglePath = singleSourcePath, oldSingleComment = singleSourceComment;
    objectLines.clear();
    objectNumbers.clear();

    bool ok = false;
    switch (form) {
    case DocumentFileForm::plainText:
        ok = LoadTextFile(path, progress);
        break;
    case DocumentFileForm::nativeLayered:
        ok = AllocInitialBlocks() && ReadNativeFile(path, progress, true, 0);
        break;
    case DocumentFileForm::iniLayered:
        ok = AllocInitialBlocks() && ReadIniDocument(path, progress, true, 0);
        break;
    default:
        break;
    }
    if (!ok) {
        objectItems = std::move(oldItems);
        memberSources = oldSources;
        singleSource = oldSingle;
        linkedSources = oldLinked;
        noSourceGeneration = oldNoGeneration;
        singleSourcePath = oldSinglePath;
        singleSourceComment = oldSingleComment;
        objectLines.clear();
        objectNumbers.clear();
        DiscardBuffer(SwapBuffer(std::move(old), oldSavedUndo));
        if (s_pViewLinks) s_pViewLinks->AfterBufferSwap(*this, false);
        return false;
    }

    m_host.AddRecentName(path);
    // The caret returns to its line number among the visible lines.
    const int number = old->caretLineNumber;
    LINENODE* line = n.firstLine;
    int count = 1;
    while (line && count < number) {
        line = GetNextLine(line, false);
        ++count;
    }
    if (line && number >= 1) {
        n.SetCaretLine(line, false);
        n.caretLineNumber = number;
    } else {
        n.SetCaretLine(n.firstLine, false);
        n.caretLineNumber = 1;
    }
    n.topLine = n.firstLine;
    CountVisibleLines();
    if (old->IsReadOnly()) n.SetReadOnly(false);
    DiscardBuffer(std::move(old));
    oldItems.clear();
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) n.SetFileTime(st.st_mtime);
    UpdateTitle(path, 11);
    if (s_pViewLinks) s_pViewLinks->AfterBufferSwap(*this, true);
    return true;
}

} // namespace q3v::ide
