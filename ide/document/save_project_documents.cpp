// Saving the open documents a build depends on, before the build starts.
#include "ide/document/doc_messages.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/atom_table.h"

#include <sys/stat.h>
#include <system_error>

namespace q3v::ide {

namespace {
// An empty path, as an unnamed document may have, never belongs to the project.
bool inProject(DocumentHost& h, const std::string& path) {
    return !path.empty() && (h.CurPrjHasSourceFile(path) || h.CurPrjHasIncludeFile(path) ||
                             h.CurPrjHasRelatedFile(path));
}
} // namespace

// A plain document is judged by its own path, a layered one by the paths on its top-level lines;
// one match is enough, and the name of the layered file itself does not count.
bool CQuilloDoc::IsProjectDocument() {
    if (!m_buffer->IsNativeDocument()) return inProject(m_host, m_buffer->pathName);
    int n = 0;
    for (LINENODE* l = m_buffer->firstLine; l && n < kMaxWalk; l = l->next, ++n)
        if (l->fileAtom && inProject(m_host, LocalAtoms().GetAtomName(l->fileAtom))) return true;
    return false;
}

// Turns each outcome into 1 or 0: a thrown write error is shown and becomes 0, and so does any
// result of the native save other than 1.
int CQuilloDoc::SaveInPlace() {
    CQuilloBuffer& b = *m_buffer;
    const std::string path = b.pathName;
    int r = 0;
    try {
        r = b.IsNativeDocument() ? SaveNativeFile(path, nullptr, false)
                                 : SaveTextFile(path, nullptr, false);
    } catch (const std::system_error& e) {
        ShowWriteFailure(path, e.code().value());
        r = 0;
    }
    if (r != 1) return 0;
    if (m_settings.GetInt("Quillo_Env", "SpcTabDel", 0) && b.caretLine) {
        std::string t;
        GetLineString(b.caretLine, 0, t);
        // Trailing blanks may have been cut by the save: with "ab  " now "ab", a caret at column 4
        // moves to 2.
        if (b.caretColumn > int(t.size())) b.SetCaretColumn(int(t.size()));
        RepaintViews();
    }
    struct stat st;
    // The buffer takes the time of the file just written, so that it matches what is on disk.
    if (::stat(path.c_str(), &st) == 0) b.SetFileTime(st.st_mtime);
    m_host.AddRecentName(path);
    return 1;
}

// Returns 1 when all went well, 0 when some document failed and 2 when a Save As was cancelled. A
// failure does not stop the loop, but a cancel returns at once and skips the refreshes below.
int CQuilloDoc::SaveProjectDocuments() {
    bool failed = false;
    for (CQuilloDoc* d : m_host.OpenDocuments()) {
        CQuilloBuffer& b = *d->GetBuffer();
        if (!d->IsProjectDocument() || !b.IsModified()) continue;
        // The layer check comes last because it can show a message; an untitled document or a
        // backup copy goes to Save As without it.
        bool saveAs = b.IsUntitled() || b.IsBackupCopyDocument() || d->CheckLayersForText(true, true);
        if (!saveAs && !b.IsTextDocument() && !d->singleSource) {
            int n = 0;
            // A layered document without a single source is saved in place only if each top-level
            // line is a title; one loose line sends it to Save As.
            for (LINENODE* l = b.firstLine; l && n < kMaxWalk; l = l->next, ++n)
                if (!IsTitleLine(l)) {
                    saveAs = true;
                    break;
                }
        }
        if (saveAs) {
            const int r = d->OnFileSaveAs();
            if (r == 2) return 2;
            if (r != 1) failed = true;
            continue;
        }
        if (!d->SaveInPlace()) failed = true;
    }
    if (!m_host.ProjectWindowOpen()) m_host.RebuildCompletionCandidates();
    if (!m_host.SuppressProjectRefresh()) m_host.RefreshProjectView();
    // A failed write is answered, so that the build can stop.
    return failed ? 0 : 1;
}

} // namespace q3v::ide
